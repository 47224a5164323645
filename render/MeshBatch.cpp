/*
 * Gathers successive meshes that can share a draw call into a run and draws the run when a mesh
 * does not fit or Flush is called. Meshes are drawn in the order they were added, so only
 * neighbours are merged. A run of one and blurred meshes go through their texture's own Draw;
 * longer runs are packed into a per-instance buffer. After the last Add the caller has to call
 * Flush, or the final run stays undrawn.
 */
#include "render/MeshBatch.h"

#include "render/Mesh.h"
#include "render/Shader.h"
#include "render/StreamBuffer.h"
#include "render/Texture.h"

namespace {

// Per instance: transform (16), tint (4), colour overlay (4), lighting mask (4),
// texture shift and quad UV scale (4), draw order (1), depth (1).
const int InstanceFloats = 34;

void PutVector(std::vector<float>& out, const Vector4& v)
{
    out.push_back(v.x);
    out.push_back(v.y);
    out.push_back(v.z);
    out.push_back(v.w);
}

} // namespace

MeshBatch::MeshBatch()
{
    quad_.Build(Vector2D(1.0f, 1.0f));
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(quad_.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei instanceStride = InstanceFloats * sizeof(float);
    // The first four entries are the matrix, one column per location, as a mat4 attribute takes
    // four. The sizes add up to 8 * 4 + 2 = 34, which has to equal InstanceFloats; tint starts at
    // float 16, byte 64.
    const GLint attributeSizes[10] = {4, 4, 4, 4, 4, 4, 4, 4, 1, 1};
    size_t offset = 0;
    for (GLuint i = 0; i < 10; ++i) {
        GLuint location = 3 + i;
        glVertexAttribPointer(location, attributeSizes[i], GL_FLOAT, GL_FALSE, instanceStride,
                              reinterpret_cast<void*>(offset * sizeof(float)));
        glEnableVertexAttribArray(location);
        // Advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
        offset += static_cast<size_t>(attributeSizes[i]);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

MeshBatch::~MeshBatch()
{
    quad_.Release();
    glDeleteBuffers(1, &instanceBuffer_);
}
// Reads mesh->texture unchecked, so Add has to reject meshes without one first. Opacity is not
// compared here; Add does that itself.
bool MeshBatch::Joins(const Mesh* mesh, const Shader* program) const
{
    return !run_.empty() && program == program_ && mesh->texture->ShownTexture() == image_ &&
           !(mesh->texture->QuadUV() != quadUV_);
}

bool MeshBatch::Solid(const Mesh* mesh, float opacity, bool alphaCovers)
{
    if (mesh->hidden || !mesh->texture || !mesh->texture->ShownTexture())
        return false;
    // Demands exactly 1: a tint alpha of 1 at opacity 0.99 is still blended.
    return alphaCovers && mesh->tint.w * opacity == 1.0f && mesh->texture->ShownOpaque();
}

void MeshBatch::Add(const Mesh* mesh, const Shader* program, float opacity, bool alphaCovers, float depth)
{
    if (mesh->hidden || !mesh->texture || !mesh->texture->ShownTexture())
        return;
    const float alpha = mesh->tint.w * opacity;
    // Where alpha means coverage, such a mesh would leave no mark; skipping it here also avoids
    // breaking the current run.
    if (alphaCovers && alpha <= 0.0f)
        return;
    const bool solid = Solid(mesh, opacity, alphaCovers);
    if (mesh->blurAmount > 0) {
        // The blur variant reads blurAmount from its uniform: such a mesh draws alone.
        Flush();
        DrawBlended(solid, [&] { DrawAlone(mesh, program, opacity, depth); });
        ++drawCalls_;
        return;
    }
    // Has to come before the state below is replaced, since Flush draws the old run with program_,
    // image_ and opacity_.
    if (!Joins(mesh, program) || opacity != opacity_)
        Flush();
    if (run_.empty()) {
        program_ = program;
        image_ = mesh->texture->ShownTexture();
        quadUV_ = mesh->texture->QuadUV();
        opacity_ = opacity;
        solid_ = solid;
    }
    // One mesh that needs blending makes the whole run blend, as the run is a single draw call.
    solid_ = solid_ && solid;
    // Only the pointer is kept and the mesh is read at Flush, so it has to stay alive and
    // unchanged until then.
    run_.push_back(mesh);
    depths_.push_back(depth);
}

// Blending is the renderer's standing state: it is only switched off around a solid draw.
template <typename Draw> void MeshBatch::DrawBlended(bool solid, Draw draw)
{
    if (solid)
        glDisable(GL_BLEND);
    draw();
    if (solid)
        glEnable(GL_BLEND);
}

void MeshBatch::Flush()
{
    if (run_.size() == 1) {
        DrawBlended(solid_, [this] { DrawAlone(run_.front(), program_, opacity_, depths_.front()); });
        ++drawCalls_;
    } else if (run_.size() > 1) {
        DrawBlended(solid_, [this] { DrawInstanced(); });
        ++drawCalls_;
    }
    // An empty run is also what tells Add to take the next mesh's program, image and opacity.
    run_.clear();
    depths_.clear();
}

void MeshBatch::DrawAlone(const Mesh* mesh, const Shader* program, float opacity, float depth)
{
    program->Use();
    program->SetFloat("depth", depth);
    mesh->texture->Draw(mesh, program, opacity);
}

void MeshBatch::DrawInstanced()
{
    instances_.clear();
    for (size_t i = 0; i < run_.size(); ++i) {
        const Mesh* mesh = run_[i];
        // The push order has to match the attribute order set up in the constructor, 34 floats per
        // mesh.
        instances_.insert(instances_.end(), mesh->model.m, mesh->model.m + 16);
        Vector4 tint = mesh->tint;
        // Applied to a copy, so the mesh keeps its own tint and the opacity is not multiplied in
        // again next frame.
        tint.w *= opacity_;
        PutVector(instances_, tint);
        PutVector(instances_, mesh->colorOverlay);
        PutVector(instances_, mesh->lightingMask);
        PutVector(instances_, Vector4(mesh->uvOffset.x, mesh->uvScale.y + mesh->uvOffset.y, quadUV_.x, quadUV_.y));
        instances_.push_back(static_cast<float>(mesh->drawOrder));
        instances_.push_back(depths_[i]);
    }
    program_->Use();
    program_->SetInt("instanced", 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, image_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    StreamBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(quad_.vertexArray);
    // Six indices are the quad's two triangles, repeated once for each mesh in the run.
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(run_.size()));
    glBindVertexArray(0);
}
