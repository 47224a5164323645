/*
 * Draws ImGui's output with OpenGL and feeds it the mouse. CreateImGuiDeviceObjects fills the one
 * shared device record with the program, buffers, vertex array and font texture;
 * RenderImGuiDrawLists reads that record on each draw, and DestroyImGuiDeviceObjects empties it.
 * So creation comes before drawing, with a GL context current and an ImGui context set. Drawing is
 * bracketed by a save and a restore of GL state, so the GUI can be laid over a scene without
 * disturbing the renderer's bindings. FeedImGuiMouse touches only ImGui's input fields and needs
 * none of the GL objects.
 */
#include "render/ImGuiBackend.h"

#include <cmath>

#include <GL/glew.h>
#include <imgui.h>

namespace {

// GL names start at 0, which the glDelete calls ignore, and locations at -1, the value GL itself
// returns for a name it can't find.
struct GuiDevice {
    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    GLint textureLocation = -1;
    GLint projectionLocation = -1;
    GLint positionLocation = -1;
    GLint uvLocation = -1;
    GLint colorLocation = -1;
    GLuint vertexBuffer = 0;
    GLuint elementBuffer = 0;
    GLuint vertexArray = 0;
    GLuint fontTexture = 0;
};

GuiDevice device;

// The uniform and input names here are looked up by string after linking, so renaming one means
// changing the lookup in CreateImGuiDeviceObjects too.
const char* VertexSource = R"(#version 330
uniform mat4 ProjMtx;
in vec2 Position;
in vec2 UV;
in vec4 Color;
out vec2 Frag_UV;
out vec4 Frag_Color;
void main()
{
    Frag_UV = UV;
    Frag_Color = Color;
    gl_Position = ProjMtx * vec4(Position.xy, 0, 1);
}
)";

// The vertex colour multiplies the texel, so one font image serves text of any colour and opacity.
const char* FragmentSource = R"(#version 330
uniform sampler2D Texture;
in vec2 Frag_UV;
in vec4 Frag_Color;
out vec4 Out_Color;
void main()
{
    Out_Color = Frag_Color * texture(Texture, Frag_UV.st);
}
)";

// Uploads ImGui's font atlas and hands the texture name back to ImGui, which then puts it in the
// draw commands that use the font. The pixels stay owned by the atlas and must not be freed here.
void CreateFontTexture()
{
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    GLint lastTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGenTextures(1, &device.fontTexture);
    glBindTexture(GL_TEXTURE_2D, device.fontTexture);
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps; without this
    // line the texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Zero means rows are as long as the image is wide; a length left over from another upload
    // would skew the atlas.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The GL name travels through ImGui as a pointer-sized id; RenderImGuiDrawLists casts it back
    // before binding.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(device.fontTexture)));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
}

// Every piece of GL state the GUI pass changes, so that it can be put back.
struct SavedState {
    GLint activeTexture, program, texture, arrayBuffer, elementBuffer, vertexArray;
    GLint viewport[4], scissor[4];
    GLint blendSrcRgb, blendDstRgb, blendSrcAlpha, blendDstAlpha, blendEquationRgb, blendEquationAlpha;
    GLboolean blend, cullFace, depthTest, scissorTest;

    void Save()
    {
        // The active unit is read before switching to unit 0, because the texture binding read
        // below belongs to whichever unit is active.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        // The element buffer belongs to the vertex array: read it with that array bound.
        glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_SCISSOR_BOX, scissor);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &blendEquationRgb);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEquationAlpha);
        blend = glIsEnabled(GL_BLEND);
        cullFace = glIsEnabled(GL_CULL_FACE);
        depthTest = glIsEnabled(GL_DEPTH_TEST);
        scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    }

    static void Toggle(GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); }

    void Restore() const
    {
        glUseProgram(static_cast<GLuint>(program));
        // This must come before the active unit is put back: the saved binding is that of unit 0.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glBindVertexArray(static_cast<GLuint>(vertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        // Bound after the vertex array, since the element buffer binding is stored in whichever
        // array is bound at the time.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(elementBuffer));
        glBlendEquationSeparate(static_cast<GLenum>(blendEquationRgb), static_cast<GLenum>(blendEquationAlpha));
        glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                            static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
        Toggle(GL_BLEND, blend);
        Toggle(GL_CULL_FACE, cullFace);
        Toggle(GL_DEPTH_TEST, depthTest);
        Toggle(GL_SCISSOR_TEST, scissorTest);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    }
};

} // namespace

bool CreateImGuiDeviceObjects()
{
    GLint lastTexture = 0, lastArrayBuffer = 0, lastVertexArray = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &lastArrayBuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &lastVertexArray);

    device.program = glCreateProgram();
    device.vertexShader = glCreateShader(GL_VERTEX_SHADER);
    device.fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(device.vertexShader, 1, &VertexSource, nullptr);
    glShaderSource(device.fragmentShader, 1, &FragmentSource, nullptr);
    glCompileShader(device.vertexShader);
    glCompileShader(device.fragmentShader);
    glAttachShader(device.program, device.vertexShader);
    glAttachShader(device.program, device.fragmentShader);
    glLinkProgram(device.program);

    // Locations exist only once the program is linked.
    device.textureLocation = glGetUniformLocation(device.program, "Texture");
    device.projectionLocation = glGetUniformLocation(device.program, "ProjMtx");
    device.positionLocation = glGetAttribLocation(device.program, "Position");
    device.uvLocation = glGetAttribLocation(device.program, "UV");
    device.colorLocation = glGetAttribLocation(device.program, "Color");

    glGenBuffers(1, &device.vertexBuffer);
    glGenBuffers(1, &device.elementBuffer);
    glGenVertexArrays(1, &device.vertexArray);
    // With this array bound, the calls below record the attribute layout and its source buffer in
    // it, so drawing only has to bind the array.
    glBindVertexArray(device.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, device.vertexBuffer);
    glEnableVertexAttribArray(static_cast<GLuint>(device.positionLocation));
    glEnableVertexAttribArray(static_cast<GLuint>(device.uvLocation));
    glEnableVertexAttribArray(static_cast<GLuint>(device.colorLocation));
    const GLsizei stride = sizeof(ImDrawVert);
    glVertexAttribPointer(static_cast<GLuint>(device.positionLocation), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, pos)));
    glVertexAttribPointer(static_cast<GLuint>(device.uvLocation), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, uv)));
    // Colours are four bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(static_cast<GLuint>(device.colorLocation), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, col)));
    CreateFontTexture();

    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(lastArrayBuffer));
    glBindVertexArray(static_cast<GLuint>(lastVertexArray));
    return true;
}

void DestroyImGuiDeviceObjects()
{
    glDeleteVertexArrays(1, &device.vertexArray);
    glDeleteBuffers(1, &device.vertexBuffer);
    glDeleteBuffers(1, &device.elementBuffer);
    // Attached shaders outlive their own delete call until the program lets go of them; deleting
    // the program detaches them.
    glDeleteProgram(device.program);
    glDeleteShader(device.vertexShader);
    glDeleteShader(device.fragmentShader);
    glDeleteTextures(1, &device.fontTexture);
    // Back to zero names, so a repeated call deletes nothing.
    device = GuiDevice();
}

// Maps a cursor in -1..1 with y up to ImGui's pixels with y down. On an 800 by 600 display, (0.5,
// 0.5) becomes (600, 150). A cursor exactly on an edge counts as outside.
void FeedImGuiMouse(const Vector2D& cursor, const Vector2D& displaySize, const GuiMouse& mouse)
{
    ImGuiIO& io = ImGui::GetIO();
    if (mouse.focused && std::fabs(cursor.x) < 1.0f && std::fabs(cursor.y) < 1.0f) {
        io.MousePos = ImVec2((cursor.x + 1.0f) / 2.0f * displaySize.x, (1.0f - cursor.y) / 2.0f * displaySize.y);
        for (int i = 0; i < 3; ++i)
            io.MouseDown[i] = mouse.buttons[i];
    } else {
        // A position outside the display keeps the mouse from hovering over any window.
        io.MousePos = ImVec2(-1.0f, -1.0f);
    }
    io.KeyCtrl = mouse.ctrl;
}

void RenderImGuiDrawLists(ImDrawData* drawData)
{
    ImGuiIO& io = ImGui::GetIO();
    int fbWidth = static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x);
    int fbHeight = static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y);
    // A minimised window can have no area; leaving here avoids dividing by a zero display size
    // below, and no GL state has been touched yet.
    if (fbWidth == 0 || fbHeight == 0)
        return;
    // Scissor boxes are in framebuffer pixels, while vertices stay in display units. The
    // rectangles are scaled in place, so the same draw data should pass through here once.
    drawData->ScaleClipRects(io.DisplayFramebufferScale);

    SavedState saved;
    saved.Save();
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);

    // Column by column, this maps display pixels to clip space and flips y. At 800 by 600, the
    // point (400, 150) becomes (0, 0.5).
    const float projection[16] = {
        2.0f / io.DisplaySize.x, 0.0f, 0.0f, 0.0f,
        0.0f, -2.0f / io.DisplaySize.y, 0.0f, 0.0f,
        0.0f, 0.0f, -1.0f, 0.0f,
        -1.0f, 1.0f, 0.0f, 1.0f,
    };
    glUseProgram(device.program);
    // The value is a texture unit, not a texture name; Save has left unit 0 active.
    glUniform1i(device.textureLocation, 0);
    glUniformMatrix4fv(device.projectionLocation, 1, GL_FALSE, projection);
    glBindVertexArray(device.vertexArray);

    for (int n = 0; n < drawData->CmdListsCount; ++n) {
        const ImDrawList* list = drawData->CmdLists[n];
        glBindBuffer(GL_ARRAY_BUFFER, device.vertexBuffer);
        // Refills the same buffer object for each list, so the attribute pointers recorded in the
        // vertex array stay valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device.elementBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        // Byte position in this list's index buffer, restarting with every list. Six 2-byte
        // indices move it on by 12.
        size_t offset = 0;
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback) {
                cmd.UserCallback(list, &cmd);
            } else {
                glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.TextureId)));
                // Clip rectangles hold left, top, right and bottom from the top of the screen,
                // while GL measures from the bottom. With a height of 600, (10, 20, 110, 70) gives
                // origin (10, 530) and size 100 by 50.
                glScissor(static_cast<int>(cmd.ClipRect.x), static_cast<int>(fbHeight - cmd.ClipRect.w),
                          static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                          static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y));
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                               sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(offset));
            }
            offset += cmd.ElemCount * sizeof(ImDrawIdx);
        }
    }
    saved.Restore();
}
