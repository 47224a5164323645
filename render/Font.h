#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include <GL/glew.h>

#include "core/Vector2D.h"
#include "render/Glyph.h"
#include "render/TextEntry.h"

class GlyphAtlas;
class Shader;

// A font file rasterised at 48 pixels, and the registry of texts shown in it.
class Font {
public:
    Font() = default;
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    void Load(const std::string& path, const Shader* program);
    void Reload(const Shader* program);
    int AddText(const std::string& text, const Vector2D& position, float scale);
    // An unknown id logs an ERROR and yields a detached entry that is never drawn.
    TextEntry& GetText(int id);
    void RemoveText(int id);
    void DrawAll(const Shader* program);
    const std::string& Path() const { return path_; }
    size_t GlyphCount() const { return glyphs_.size(); }

private:
    void SetProjection(const Shader* program) const;
    void LoadGlyphs();
    void UploadAtlas(const GlyphAtlas& atlas);
    void BuildBuffer();
    void ReleaseBuffer();
    void BuildQuads();

    int nextId_ = 0;
    std::list<TextEntry> texts_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    std::map<char, Glyph> glyphs_;
    std::vector<int> freedIds_;
    // Every glyph's bitmap, so that a frame's texts need one image.
    GLuint atlas_ = 0;
    // The frame's glyph quads, all texts in order (6 vertices of 4 floats each), and how many
    // quads each text has.
    std::vector<float> quadVertices_;
    std::vector<size_t> textQuads_;
    std::string path_;
    TextEntry detached_;
};
