/*
 * Drives ImGui widgets without a window and reads back what they drew. Frame runs one full ImGui
 * frame in a context of its own; the mouse and keyboard methods set input and run frames around
 * it; the reading methods work on the draw data of the latest frame. Text is recovered by matching
 * the texture coordinates of drawn rectangles with the font's glyphs, so at least one frame must
 * have run before anything can be found or clicked by its text.
 */
#include "support/GuiDriver.h"

#include <cmath>
#include <map>
#include <utility>

#include "core/Model.h"

namespace {

// Within half a pixel.
bool Near(float a, float b) { return std::fabs(a - b) < 0.5f; }
// Texture coordinates are fractions of the whole texture, so they need a far finer tolerance than
// pixel positions.
bool SameUv(ImVec2 a, ImVec2 b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f; }

// The glyph a quad's first corner's texture coordinates belong to.
const ImFontGlyph* GlyphAt(const std::map<std::pair<float, float>, const ImFontGlyph*>& glyphs, ImVec2 uv) {
    const auto found = glyphs.find({uv.x, uv.y});
    return found == glyphs.end() ? nullptr : found->second;
}

// Calls quad(first vertex index) for every two triangles of a draw list that form one rectangle
// drawn corner 0-1-2, 0-2-3 (text glyphs and images are drawn so).
template <typename Quad>
void EachQuad(const ImDrawList& list, Quad&& quad) {
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        const unsigned end = cmd.IdxOffset + cmd.ElemCount;
        for (unsigned i = cmd.IdxOffset; i + 6 <= end;) {
            // Indices count from the command's vertex offset; adding it gives the place in the
            // list's whole vertex buffer. With offset 0, indices 8 9 10 8 10 11 call quad(8).
            const unsigned a = list.IdxBuffer[i] + cmd.VtxOffset;
            const bool isQuad = list.IdxBuffer[i + 1] + cmd.VtxOffset == a + 1 &&
                                list.IdxBuffer[i + 2] + cmd.VtxOffset == a + 2 &&
                                list.IdxBuffer[i + 3] + cmd.VtxOffset == a &&
                                list.IdxBuffer[i + 4] + cmd.VtxOffset == a + 2 &&
                                list.IdxBuffer[i + 5] + cmd.VtxOffset == a + 3;
            if (isQuad) {
                quad(a);
                i += 6;
            } else {
                // Moves on by a single triangle, so a rectangle that follows a lone triangle is
                // still found.
                i += 3;
            }
        }
    }
}

} // namespace

GuiDriver::GuiDriver(ImVec2 display) : display_(display) {
    // The engine object makes its own context first; that one is current again afterwards.
    Model::Instance();
    previous_ = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // No settings file, so window layout is neither loaded from nor left to another run.
    io.IniFilename = nullptr;
    io.DisplaySize = display_;
    // ImGui needs a time step above zero, and no backend supplies one here.
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Called for its side effect: it builds the font atlas, which NewFrame requires when no
    // renderer does it. The pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

GuiDriver::~GuiDriver() {
    ImGui::DestroyContext(context_);
    // Comes after the destruction, which leaves no context current when it destroys the current
    // one.
    ImGui::SetCurrentContext(previous_);
}

void GuiDriver::Frame(const Draw& draw) {
    ImGui::SetCurrentContext(context_);
    // ImGui recognises a widget from frame to frame by its id, so numbering must start afresh
    // before each draw for a press and its release to meet the same widget.
    Model::Instance()->ResetEditorIds();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(display_);
    ImGui::Begin("Fields", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove);
    draw();
    ImGui::End();
    ImGui::Render();
}

// Takes three frames: the first lets ImGui see the pointer over the widget, the second sees the
// button go down, the third sees it released, which is when most widgets react.
void GuiDriver::Click(ImVec2 at, const Draw& draw) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    io.MouseDown[0] = false;
    Frame(draw);
    io.MouseDown[0] = true;
    Frame(draw);
    io.MouseDown[0] = false;
    Frame(draw);
}

bool GuiDriver::ClickText(const std::string& text, const Draw& draw) {
    const std::vector<ImVec2> places = FindText(text);
    if (places.empty()) {
        return false;
    }
    // When the text occurs more than once, the one drawn last is clicked.
    Click(places.back(), draw);
    return true;
}

// The characters go to whichever field has the keyboard, so a field must have been activated
// before.
void GuiDriver::Type(const std::string& characters, const Draw& draw) {
    ImGui::GetIO().AddInputCharactersUTF8(characters.c_str());
    Frame(draw);
}

// Starts from wherever the pointer was left, usually by a Click. The press gets its own frame
// before the move, so the widget is already held when the distance arrives.
void GuiDriver::Drag(float dx, const Draw& draw) {
    ImGuiIO& io = ImGui::GetIO();
    io.MouseDown[0] = true;
    Frame(draw);
    io.MousePos.x += dx;
    Frame(draw);
    io.MouseDown[0] = false;
    Frame(draw);
}

std::vector<GuiDriver::TextRun> GuiDriver::ReadTexts() const {
    std::vector<TextRun> runs;
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr) {
        return runs;
    }
    const ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    std::map<std::pair<float, float>, const ImFontGlyph*> glyphs;
    for (const ImFontGlyph& glyph : font->Glyphs) {
        // Spaces have no visible glyph and draw nothing; they are worked out below from the gaps
        // between letters.
        if (glyph.Visible) {
            glyphs.emplace(std::make_pair(glyph.U0, glyph.V0), &glyph);
        }
    }
    const float space = font->GetCharAdvance(' ');
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const ImDrawList& list = *data->CmdLists[l];
        float nextPen = 0.0f;
        EachQuad(list, [&](unsigned a) {
            const ImDrawVert& corner = list.VtxBuffer[static_cast<int>(a)];
            const ImFontGlyph* glyph = GlyphAt(glyphs, corner.uv);
            if (glyph == nullptr || !SameUv(list.VtxBuffer[static_cast<int>(a + 2)].uv, ImVec2(glyph->U1, glyph->V1))) {
                // A rectangle that is not a glyph breaks the run, so texts on both sides of an
                // image are not joined.
                nextPen = -1.0f;
                return;
            }
            // Taking off the glyph's own offset gives the pen position and line top, which are
            // comparable between letters of different shapes.
            const float pen = corner.pos.x - glyph->X0;
            const float top = corner.pos.y - glyph->Y0;
            const float gap = pen - nextPen;
            // With a space 7 wide, a gap of 0 is the next letter, 7 is one space and 21 is three,
            // which is too many and starts a new run.
            const int spaces = static_cast<int>(std::lround(gap / space));
            const bool continues = !runs.empty() && nextPen >= 0.0f && Near(top, runs.back().min.y) && gap > -0.5f &&
                                   spaces <= 2 && Near(gap, spaces * space);
            if (!continues) {
                runs.push_back(TextRun{"", ImVec2(pen, top), ImVec2(pen, top + font->FontSize)});
            } else {
                runs.back().text.append(static_cast<std::size_t>(spaces), ' ');
            }
            runs.back().text.push_back(static_cast<char>(glyph->Codepoint));
            nextPen = pen + glyph->AdvanceX;
            runs.back().max.x = nextPen;
        });
    }
    return runs;
}

std::vector<ImVec2> GuiDriver::FindText(const std::string& text) const {
    std::vector<ImVec2> places;
    for (const TextRun& run : ReadTexts()) {
        // Compares whole runs, so a label is not found by a part of its text.
        if (run.text == text) {
            places.emplace_back((run.min.x + run.max.x) * 0.5f, (run.min.y + run.max.y) * 0.5f);
        }
    }
    return places;
}

std::vector<std::string> GuiDriver::Texts() const {
    std::vector<std::string> texts;
    for (const TextRun& run : ReadTexts()) {
        texts.push_back(run.text);
    }
    return texts;
}

std::vector<ImVec2> GuiDriver::ImageCentres() const {
    std::vector<ImVec2> centres;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; data != nullptr && l < data->CmdListsCount; ++l) {
        const ImDrawList& list = *data->CmdLists[l];
        EachQuad(list, [&](unsigned a) {
            const ImDrawVert& first = list.VtxBuffer[static_cast<int>(a)];
            const ImDrawVert& third = list.VtxBuffer[static_cast<int>(a + 2)];
            // Only images that show their entire texture count; glyphs use a small piece of the
            // atlas and are passed over.
            if (SameUv(first.uv, ImVec2(0, 0)) && SameUv(third.uv, ImVec2(1, 1))) {
                centres.emplace_back((first.pos.x + third.pos.x) * 0.5f, (first.pos.y + third.pos.y) * 0.5f);
            }
        });
    }
    return centres;
}
