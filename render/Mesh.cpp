/*
 * Keeps a sprite's matrix and its registration with a view in step with its properties. Setters
 * for position, scale and rotation rebuild the matrix, while those for draw order and texture name
 * leave and rejoin the view if the mesh is registered. Copying never registers the new mesh; move
 * construction passes the registration on.
 */
#include "render/Mesh.h"

#include "render/Graphics.h"
#include "render/Texture.h"

namespace {

// x is stretched to 16:9 before the rotation and squeezed back after it,
// so a rotated sprite keeps its proportions on the letterboxed screen.
Matrix4x4 ScaleX(float factor)
{
    Matrix4x4 scale;
    return Matrix4x4::Scale(scale, Vector3(factor, 1.0f, 1.0f));
}

// 16/9 and its inverse 9/16, so the two cancel out when the rotation is 0.
const Matrix4x4 Stretch = ScaleX(1.7777778f);
const Matrix4x4 Squeeze = ScaleX(0.5625f);

void LeaveView(Mesh& mesh)
{
    if (mesh.texture && Graphics::Current())
        Graphics::Current()->RemoveFromView(&mesh);
}

} // namespace

Mesh::Mesh(float uvScaleX, float uvScaleY, const std::string& name) : textureName(name), uvScale(uvScaleX, uvScaleY)
{
    UpdateMatrix();
}

Mesh::Mesh(const Mesh& other)
{
    // The texture pointer is not copied, so the copy starts outside any view.
    CopyLooks(other);
    UpdateMatrix();
}

Mesh::Mesh(Mesh&& other) noexcept
{
    CopyLooks(other);
    UpdateMatrix();
    if (other.texture) {
        // The view is given mesh addresses, so the old one has to leave before the new one joins.
        // Nulling the pointer then keeps the other's destructor from leaving again.
        LeaveView(other);
        other.texture = nullptr;
        if (Graphics::Current())
            Graphics::Current()->AddToView(this);
    }
}

Mesh& Mesh::operator=(const Mesh& other)
{
    if (this == &other)
        return *this;
    CopyLooks(other);
    UpdateMatrix();
    // The target keeps its own registration state, but its texture name or draw order may have
    // changed, so it joins anew.
    if (texture)
        Reregister();
    return *this;
}

Mesh& Mesh::operator=(Mesh&& other) noexcept
{
    if (this == &other)
        return *this;
    CopyLooks(other);
    UpdateMatrix();
    if (texture)
        Reregister();
    if (other.texture)
        LeaveView(other);
    return *this;
}

Mesh::~Mesh() { LeaveView(*this); }

// Leaves out texture, which stands for registration, and model, which callers rebuild with
// UpdateMatrix.
void Mesh::CopyLooks(const Mesh& other)
{
    position = other.position;
    rotation = other.rotation;
    scale = other.scale;
    hidden = other.hidden;
    tint = other.tint;
    drawOrder = other.drawOrder;
    uvOffset = other.uvOffset;
    uvScale = other.uvScale;
    textureName = other.textureName;
    colorOverlay = other.colorOverlay;
    lightingMask = other.lightingMask;
    blurAmount = other.blurAmount;
    culled = other.culled;
}

void Mesh::Reregister()
{
    Graphics* graphics = Graphics::Current();
    if (!graphics)
        return;
    graphics->RemoveFromView(this);
    texture = nullptr;
    graphics->AddToView(this);
}

void Mesh::SetPosition(const Vector2D& p)
{
    position = p;
    UpdateMatrix();
}

void Mesh::SetScale(float x, float y)
{
    scale = Vector2D(x, y);
    UpdateMatrix();
}

void Mesh::SetRotation(float radians)
{
    rotation = radians;
    UpdateMatrix();
}

void Mesh::SetDrawOrder(int order)
{
    drawOrder = order;
    if (texture)
        Reregister();
}

void Mesh::SetTexture(const std::string& name)
{
    textureName = name;
    if (texture)
        Reregister();
}

void Mesh::SetUVScale(float x, float y)
{
    uvScale = Vector2D(x, y);
    if (texture)
        texture->ResizeQuad(uvScale);
}

// The rightmost factor acts first: scale, stretch, rotate, squeeze, translate. Translating last
// keeps the position free of the aspect correction and the rotation.
void Mesh::UpdateMatrix()
{
    Matrix4x4 s, r, t, sr, srb, srba;
    Matrix4x4::Scale(s, Vector3(scale.x * TileWidth, scale.y * TileHeight, 1.0f));
    Matrix4x4::Rotation(r, rotation, Vector3(0.0f, 0.0f, 1.0f));
    Matrix4x4::Translation(t, Vector3(position.x, position.y, 0.0f));
    Matrix4x4::Concat(sr, Stretch, s);   // B × S
    Matrix4x4::Concat(srb, r, sr);         // R × B × S
    Matrix4x4::Concat(srba, Squeeze, srb); // A × R × B × S
    Matrix4x4::Concat(model, t, srba);     // T × A × R × B × S
}
