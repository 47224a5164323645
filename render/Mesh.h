/*
 * Holds what is needed to place and colour one sprite, plus the pointer that ties it to a view.
 * The fields are public, but the setters also rebuild the matrix or renew the registration, which
 * a direct write does not.
 */
#pragma once

#include <string>

#include "core/Matrix4x4.h"
#include "core/Vector2D.h"
#include "core/Vector4.h"

class Texture;

// The textured quad behind every sprite. Registered with a view while its
// texture pointer is set; it remembers that view, so it leaves the right one.
class Mesh {
public:
    // Size of a mesh at scale 1; scale (2, 2) gives 0.02918 by 0.05.
    static constexpr float TileWidth = 0.01459f;
    static constexpr float TileHeight = 0.025f;

    Mesh(float uvScaleX, float uvScaleY, const std::string& textureName);
    Mesh(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(const Mesh& other);
    Mesh& operator=(Mesh&& other) noexcept;
    ~Mesh();

    // Only sets a flag: the mesh stays registered, so Show needs no new registration.
    void Hide() { hidden = true; }
    void Show() { hidden = false; }
    Vector2D GetPosition() const { return position; }
    Vector2D GetScale() const { return scale; }
    void SetPosition(const Vector2D& p);
    void SetScale(float x, float y);
    void SetScale(const Vector2D& s) { SetScale(s.x, s.y); }
    void SetRotation(float radians);
    void SetDrawOrder(int order);
    void SetTexture(const std::string& name);
    void SetUVOffset(float x, float y) { uvOffset = Vector2D(x, y); }
    void SetUVScale(float x, float y);
    void SetTexturePointer(Texture* t) { texture = t; }
    // Does not tell the view, so the mesh has to be removed from it beforehand.
    void ClearTexture() { texture = nullptr; }
    void UpdateMatrix();
    bool IsRegistered() const { return texture != nullptr; }

    // Derived from position, scale and rotation; after writing one of those directly, call
    // UpdateMatrix.
    Matrix4x4 model;
    std::string textureName;
    Vector2D position;
    Vector2D scale{1.0f, 1.0f};
    Vector2D uvOffset;
    Vector2D uvScale;
    int drawOrder = 5;
    float rotation = 0.0f;
    int blurAmount = 0;
    bool hidden = false;
    bool culled = false;
    Texture* texture = nullptr;
    Vector4 tint{1.0f, 1.0f, 1.0f, 1.0f};
    Vector4 colorOverlay{0.0f, 0.0f, 0.0f, 0.0f};
    Vector4 lightingMask{0.0f, 0.0f, 0.0f, 0.0f};

private:
    void CopyLooks(const Mesh& other);
    void Reregister();
};
