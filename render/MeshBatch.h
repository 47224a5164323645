#pragma once

#include <vector>

#include <GL/glew.h>

#include "core/Vector2D.h"
#include "render/SpriteQuad.h"

class Mesh;
class Shader;

// Draws runs of consecutive meshes that share a program, an image and a quad
// as one instanced call; a mesh that stands alone is drawn by its texture with
// the per-mesh uniforms. Draw order is kept: a run is drawn before any mesh after it.
// Where the program's output alpha is the sprite's (tint alpha x image alpha), a
// mesh at alpha 0 is left out (alpha blending leaves every pixel as it was) and a
// run of opaque images at alpha 1 is drawn without blending (the same pixels, no
// read of the target).
class MeshBatch {
public:
    MeshBatch();
    ~MeshBatch();
    MeshBatch(const MeshBatch&) = delete;
    MeshBatch& operator=(const MeshBatch&) = delete;

    // alphaCovers: the program writes the sprite's alpha and nothing else where it is 0.
    // depth: the mesh's depth for programs that test it (0 nearest, 1 farthest).
    void Add(const Mesh* mesh, const Shader* program, float opacity, bool alphaCovers, float depth = 0.0f);
    // The mesh would be drawn, and without blending: every pixel it covers is replaced.
    static bool Solid(const Mesh* mesh, float opacity, bool alphaCovers);
    void Flush();
    // Draw calls issued since the last reset (benchmark figures).
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    bool Joins(const Mesh* mesh, const Shader* program) const;
    void DrawInstanced();
    void DrawAlone(const Mesh* mesh, const Shader* program, float opacity, float depth);
    template <typename Draw> void DrawBlended(bool solid, Draw draw);

    const Shader* program_ = nullptr;
    GLuint image_ = 0;
    Vector2D quadUV_;
    float opacity_ = 1.0f;
    bool solid_ = false;
    std::vector<const Mesh*> run_;
    std::vector<float> depths_;
    std::vector<float> instances_;
    SpriteQuad quad_;
    GLuint instanceBuffer_ = 0;
    int drawCalls_ = 0;
};
