/*
 * Rasterises the 128 ASCII codes of a font file into one atlas texture, keeps a registry of texts
 * addressed by id, and draws them with a single vertex upload per frame. Load and Reload prepare
 * the projection, the glyphs and the vertex buffer; DrawAll then lays out the registered texts
 * through BuildQuads and issues a draw call per text that has quads. BuildQuads leaves one quad
 * count per text in list order, and DrawAll depends on that order to find each text's vertices.
 * The methods call OpenGL, so loading, drawing and destruction need a current context.
 */
#include "render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "core/Matrix4x4.h"
#include "render/GlyphAtlas.h"
#include "render/Graphics.h"
#include "render/RenderLog.h"
#include "render/Shader.h"
#include "render/StreamBuffer.h"

Font::~Font()
{
    ReleaseBuffer();
    if (atlas_)
        glDeleteTextures(1, &atlas_);
}

// The path is stored first because LoadGlyphs reads it from path_. Glyphs are rasterised only
// while glyphs_ is empty, so a Font keeps those of the first path that loads; Graphics::GetFont
// makes a new Font for each path.
void Font::Load(const std::string& path, const Shader* program)
{
    path_ = path;
    Reload(program);
}

// Glyphs are rasterised once; a reload after a resize only renews the
// projection and the vertex buffer.
void Font::Reload(const Shader* program)
{
    SetProjection(program);
    // A failed load leaves glyphs_ empty, so the next Reload tries the file again.
    if (glyphs_.empty())
        LoadGlyphs();
    ReleaseBuffer();
    BuildBuffer();
}

// Takes the window size from the current Graphics, which must therefore exist before a font is
// loaded. The program is left in use afterwards.
void Font::SetProjection(const Shader* program) const
{
    Vector2D window = Graphics::Current()->Host().WindowSize();
    Matrix4x4 projection;
    Matrix4x4::Ortho(projection, window.x, window.y);
    program->Use();
    program->SetMatrix4("projection", projection);
}

// Works in two passes: the first rasterises and packs the glyphs, the second turns their
// rectangles into texture coordinates. The second has to wait, because the atlas may grow in
// height with each glyph added.
void Font::LoadGlyphs()
{
    FT_Library library;
    if (FT_Init_FreeType(&library)) {
        RenderLog(LOG_CRITICAL, "FREETYPE: Could not init FreeType Library");
        return;
    }
    FT_Face face;
    if (FT_New_Face(library, path_.c_str(), 0, &face)) {
        RenderLog(LOG_CRITICAL, "FREETYPE: Failed to load font");
        FT_Done_FreeType(library);
        return;
    }
    // A width of 0 tells FreeType to use the same value as the height, 48 pixels.
    FT_Set_Pixel_Sizes(face, 0, 48);
    GlyphAtlas atlas;
    std::map<char, GlyphAtlas::Rect> rects;
    for (int code = 0; code < 128; ++code) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER)) {
            RenderLog(LOG_CRITICAL, "FREETYTPE: Failed to load Glyph");
            continue;
        }
        // The slot belongs to the face and is overwritten by the next FT_Load_Char, so the atlas
        // copies the bitmap now.
        const FT_GlyphSlot slot = face->glyph;
        Glyph glyph;
        glyph.character = static_cast<char>(code);
        rects[glyph.character] = atlas.Add(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows),
                                           slot->bitmap.buffer, slot->bitmap.pitch);
        glyph.size = Vector2D(static_cast<float>(slot->bitmap.width), static_cast<float>(slot->bitmap.rows));
        glyph.bearing = Vector2D(static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top));
        glyph.advance = static_cast<unsigned>(slot->advance.x);
        glyphs_.emplace(glyph.character, glyph);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    const Vector2D atlasSize(static_cast<float>(atlas.Width()), static_cast<float>(atlas.Height()));
    for (auto& [character, glyph] : glyphs_) {
        // With the default atlas width of 1024, a glyph 20 texels wide at x = 1 spans u from
        // 1/1024 to 21/1024. A blank glyph such as the space has an empty rectangle but still
        // keeps its advance.
        const GlyphAtlas::Rect& rect = rects[character];
        glyph.atlasMin = Vector2D(static_cast<float>(rect.x) / atlasSize.x, static_cast<float>(rect.y) / atlasSize.y);
        glyph.atlasMax = Vector2D(static_cast<float>(rect.x + rect.width) / atlasSize.x,
                                  static_cast<float>(rect.y + rect.height) / atlasSize.y);
    }
    UploadAtlas(atlas);
}

void Font::UploadAtlas(const GlyphAtlas& atlas)
{
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Rows of single-byte texels are tightly packed, while OpenGL by default expects each row to
    // start on a multiple of 4 bytes. The default is put back after the upload for other texture
    // code.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.Pixels().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default minifying filter reads mipmaps, which are not made here; without this setting
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Font::BuildBuffer()
{
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Room for one quad, 6 vertices of 4 floats (x, y, u, v); DrawAll replaces the contents with
    // the frame's data.
    glBufferData(GL_ARRAY_BUFFER, sizeof(float) * 24, nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
}

void Font::ReleaseBuffer()
{
    if (vertexArray_)
        glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_)
        glDeleteBuffers(1, &vertexBuffer_);
    // Zeroed names make a repeated call do nothing, as when the destructor runs after a release.
    vertexArray_ = vertexBuffer_ = 0;
}

// Freed ids are handed out again, oldest first: after ids 0, 1 and 2, removing 1 and then 0 makes
// the next texts 1, 0 and 3. A caller must drop an id once it is removed, since it may later name
// another text. The new entry goes last in the draw order even when its id is reused.
int Font::AddText(const std::string& text, const Vector2D& position, float scale)
{
    int id;
    if (!freedIds_.empty()) {
        id = freedIds_.front();
        freedIds_.erase(freedIds_.begin());
    } else {
        id = nextId_++;
    }
    TextEntry entry;
    entry.text = text;
    entry.x = position.x;
    entry.y = position.y;
    entry.scale = scale;
    entry.id = id;
    texts_.push_back(entry);
    return id;
}

// The reference stays valid while other texts come and go, because std::list does not move its
// entries. The detached entry is shared and reset by each failed lookup.
TextEntry& Font::GetText(int id)
{
    for (TextEntry& entry : texts_)
        if (entry.id == id)
            return entry;
    RenderLog(LOG_ERROR, "Lookup of id " + std::to_string(id) + " failed!");
    detached_ = TextEntry();
    return detached_;
}

void Font::RemoveText(int id)
{
    for (auto it = texts_.begin(); it != texts_.end(); ++it) {
        if (it->id == id) {
            texts_.erase(it);
            freedIds_.push_back(id);
            return;
        }
    }
    RenderLog(LOG_ERROR, "Cannot find text id " + std::to_string(id) + " to remove!");
}

// Lays out every glyph of every text; a text's quads follow the previous text's.
void Font::BuildQuads()
{
    quadVertices_.clear();
    textQuads_.clear();
    for (const TextEntry& entry : texts_) {
        const size_t first = quadVertices_.size();
        float penX = entry.x;
        float lineOffset = 0.0f;
        const float s = entry.scale;
        for (char c : entry.text) {
            if (c == '\n') {
                penX = entry.x;
                lineOffset += 50.0f;
                continue;
            }
            auto found = glyphs_.find(c);
            if (found == glyphs_.end())
                continue;
            const Glyph& glyph = found->second;
            float left = penX + glyph.bearing.x * s;
            // The bearing's y is the height of the bitmap's top above the baseline. At scale 1 and
            // y = 100, a bitmap 40 high with a bearing of 30 runs from 90 to 130. A second line
            // lies 50 times the scale lower.
            float bottom = entry.y - (glyph.size.y - glyph.bearing.y) * s - lineOffset * s;
            float width = glyph.size.x * s;
            float height = glyph.size.y * s;
            const float u0 = glyph.atlasMin.x, v0 = glyph.atlasMin.y, u1 = glyph.atlasMax.x, v1 = glyph.atlasMax.y;
            const float vertices[24] = {
                left, bottom + height, u0, v0, left, bottom, u0, v1, left + width, bottom, u1, v1,
                left, bottom + height, u0, v0, left + width, bottom, u1, v1, left + width, bottom + height, u1, v0,
            };
            quadVertices_.insert(quadVertices_.end(), vertices, vertices + 24);
            // FreeType gives the advance in 1/64 pixel, so 1664 >> 6 moves the pen 26 pixels
            // before scaling.
            penX += static_cast<float>(glyph.advance >> 6) * s;
        }
        // A text without quads still records 0, which keeps the counts in step with texts_.
        textQuads_.push_back((quadVertices_.size() - first) / 24);
    }
}

// One upload for the frame's glyphs: rewriting the buffer for each glyph while the
// glyph before still reads it would make the driver finish that draw first.
void Font::DrawAll(const Shader* program)
{
    BuildQuads();
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    StreamBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadVertices_.size() * sizeof(float)),
                     quadVertices_.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    size_t quad = 0;
    size_t text = 0;
    for (const TextEntry& entry : texts_) {
        // Quad counts of 3, 0 and 2 draw vertices 0 to 17, nothing, and vertices 18 to 29. The
        // colour is a uniform, so each text needs its own draw call.
        const size_t quads = textQuads_[text++];
        if (quads > 0) {
            program->SetVector4("textColor", Vector4(entry.color.fr, entry.color.fg, entry.color.fb, entry.color.fa));
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(6 * quad), static_cast<GLsizei>(6 * quads));
        }
        quad += quads;
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}
