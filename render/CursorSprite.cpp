/*
 * Draws an animated mouse cursor from components built without an entity. The constructor loads
 * the sheet to learn its size, sets up the animator from embedded XML and fits the quad to one
 * cell; Draw then advances the animation and places the sprite.
 */
#include "render/CursorSprite.h"

#include <GL/glew.h>
#include <tinyxml2.h>

#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "world/Factories.h"

namespace {

constexpr const char* kSheet = "Sprites/assets/mouse_anim_cut.png";
// Must agree with Columns and Rows in the XML below: these size the sprite, those choose the cell.
constexpr int kColumns = 5;
constexpr int kRows = 4;

constexpr const char* kAnimation = R"(<Animator><ints>
    <Columns>5</Columns><Rows>4</Rows><Frame_Time>8</Frame_Time><Number_Of_Frames>20</Number_Of_Frames>
    <Default_State>0</Default_State><Persistent_State>-1</Persistent_State>
</ints></Animator>)";

} // namespace

CursorSprite::CursorSprite()
    : sprite_(CreateComponent(ComponentTypes::Mesh)), animation_(CreateComponent(ComponentTypes::Animator))
{
    mesh_ = static_cast<MeshC*>(sprite_.get());
    animator_ = static_cast<AnimatorC*>(animation_.get());
    Mesh& mesh = mesh_->GetMesh();
    mesh.SetPosition(Vector2D());
    mesh.textureName = kSheet;
    texture_ = std::make_unique<Texture>(&mesh);
    texture_->StartLoad();
    texture_->FinishLoad();
    Vector2D size = texture_->GetSize();

    tinyxml2::XMLDocument document;
    document.Parse(kAnimation);
    animator_->Load(document.FirstChildElement());
    animator_->SetMesh(mesh_);
    // One cell's pixels times 0.02: a 500 x 400 sheet has cells of 100 x 100 and gives a scale of
    // 2 x 2.
    mesh.SetScale(size.x / kColumns * 0.02f, size.y / kRows * 0.02f);
    animator_->Initialize();
    // The texture is the cursor's own, not bound to the mesh: its quad takes the animator's cell size here.
    texture_->ResizeQuad(mesh.uvScale);
    texture_->StartLoad();
    texture_->FinishLoad();
}

// Defined here because unique_ptr needs the complete types to delete them.
CursorSprite::~CursorSprite() = default;

void CursorSprite::SetAlpha(float alpha) { mesh_->GetMesh().tint.w = alpha; }

const Mesh& CursorSprite::GetMesh() const { return mesh_->GetMesh(); }

void CursorSprite::Draw(const Vector2D& cursor, const Shader* program)
{
    animator_->Update(0.0f);
    program->Use();
    program->SetMatrix4("view", Matrix4x4());
    Mesh& mesh = mesh_->GetMesh();
    Vector2D scale = mesh.GetScale();
    // Shifts by half the sprite so that the cursor point lies at its corner, not its centre.
    mesh.SetPosition(cursor + Vector2D(scale.x * Mesh::TileWidth / 2.0f, -scale.y * Mesh::TileHeight / 2.0f));
    texture_->Draw(&mesh, program, 1.0f);
    glBindVertexArray(0);
    glUseProgram(0);
}
