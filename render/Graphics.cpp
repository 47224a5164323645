/*
 * Draws frames with OpenGL from a list of views and owns the shaders, fonts, textures and G-buffer
 * they need. View 0 is lit: its meshes fill the G-buffer, the lighting pass composites that onto
 * the screen, and ripples, unlit meshes and particles follow. Other views draw straight to the
 * screen. Meshes, lights, cameras and particle systems are held as plain pointers, so they must be
 * removed before they are destroyed. BeginFrame comes before the drawing calls, because it arms
 * the screen clear that the first draw to the screen carries out.
 */
#include "render/Graphics.h"

#include <algorithm>
#include <cmath>

#include "core/ScreenMapping.h"
#include "platform/Headless.h"
#include "render/Camera.h"
#include "render/CursorSprite.h"
#include "render/Font.h"
#include "render/InstancedParticles.h"
#include "render/Mesh.h"
#include "render/PointLight.h"
#include "render/RenderHost.h"
#include "render/RenderLog.h"
#include "render/Shader.h"
#include "render/StreamBuffer.h"
#include "render/Texture.h"

namespace {

// Set by the constructor and cleared by the destructor; Current() returns null outside that span.
Graphics* current = nullptr;

const float ScreenWidth = 1.99883f; // 137 tiles of 0.01459
const float Aspect = 16.0f / 9.0f;
const char* BlurDefine = "#define BLUR 1\n";
const char* AmbientDefine = "#define AMBIENT 1\n";
const char* UnmaskedDefine = "#define UNMASKED 1\n";

// Centre (0, 0) with zoom 1 gives the identity, which is what a view without a camera is drawn
// with.
Matrix4x4 ViewMatrix(const Vector2D& centre, float zoom)
{
    Matrix4x4 scale, translation, view;
    Matrix4x4::Scale(scale, Vector3(zoom, zoom, 1.0f));
    Matrix4x4::Translation(translation, Vector3(-centre.x, -centre.y, 0.0f));
    return Matrix4x4::Concat(view, scale, translation);
}

bool UnlitCulled(const Mesh* mesh, const Vector2D& centre, float zoom)
{
    Vector2D d = mesh->position - centre;
    float boundX = std::fabs(mesh->scale.x) + 2.0f / std::fabs(d.x);
    float boundY = std::fabs(mesh->scale.y) + 2.0f / std::fabs(d.y);
    return zoom > boundX || zoom > boundY;
}

// A light sprite adds its image to the lighting mask, whatever its tint.
bool IsLightSprite(const Mesh* mesh) { return mesh->lightingMask.w != 0.0f; }

// Compares the gap between the view centre and the mesh's near edge with half the visible width;
// the vertical position plays no part. A mesh at distance 1.5 with a half width of 0.2 leaves a
// gap of 1.3: culled at zoom 1, where half the screen is about 1.0, and kept at zoom 0.5, where it
// is about 2.0.
bool LitCulled(const Mesh* mesh, const Vector2D& centre, float zoom)
{
    float v = std::fabs(mesh->position.x - centre.x) - std::fabs(mesh->scale.x * Mesh::TileWidth * 0.5f);
    return v > 0.0f && v > 0.5f * ScreenWidth / zoom;
}

// Half the width (in letterbox widths) and height of the rectangle a light reaches
// on screen; zero when it lights nothing.
Vector2D LightReach(const PointLight& light, float zoom)
{
    // The radius is measured in screen heights, hence the division by the aspect for the width. A
    // radius of 0.25 at zoom 1 and size (1, 1) reaches 0.25 vertically and about 0.14
    // horizontally.
    float reachY = light.Radius * zoom * std::fabs(light.Size.y);
    float reachX = light.Radius * zoom * std::fabs(light.Size.x) / Aspect;
    if (reachX <= 0.0f || reachY <= 0.0f || light.Tint.w <= 0.0f)
        return Vector2D();
    return Vector2D(reachX, reachY);
}

// LightReach returns either two positive values or zero for both, so testing x is enough.
bool Reaches(const Vector2D& reach) { return reach.x != 0.0f; }

// The member text brings the closing bracket: "ripples", 2 and "].Color" give "ripples[2].Color".
std::string Indexed(const char* array, size_t index, const char* member)
{
    return std::string(array) + "[" + std::to_string(index) + member;
}

} // namespace

// Filled by LoadShaders. LitProgram and UnlitProgram choose among the mesh programs for each mesh,
// and DrawLightingPass chooses one ambient program for the view.
struct Graphics::Programs {
    std::unique_ptr<Shader> textures, lighting, nolighting, ripple, text, lightTextures, instancing;
    // The ambient composite of the lighting source, the one for frames without a
    // lighting mask, and rare variants with the blur code, kept off the common path.
    std::unique_ptr<Shader> ambient, unmaskedAmbient, blurAmbient, blurTextures, blurLightTextures, blurNolighting;
};

Graphics* Graphics::Current() { return current; }

// Needs a current OpenGL context. The instance is published first so that code run during
// construction can already reach Current(). One view always exists from here on, which lets other
// methods use currentView_ and views_[0]. Resize builds the G-buffer and so has to run before the
// first frame.
Graphics::Graphics(RenderHost& host)
    : host_(host), waitForTextures_(IsHeadlessRun()), programs_(std::make_unique<Programs>())
{
    current = this;
    views_.push_back(std::make_unique<View>());
    currentView_ = views_.front().get();
    SetVSync(true);
    LoadShaders();
    SetClearColour(clearColour_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    batch_ = std::make_unique<MeshBatch>();
    Vector2D window = host_.WindowSize();
    Resize(static_cast<int>(window.x), static_cast<int>(window.y));
    InitCursor();
    InitInstancing();
    PhysicsDebugDraw::Install(&debugDraw_);
}

// The OpenGL context must still be current, since the members release their objects here. A
// texture still loading is finished before the registry that owns it is cleared. Names that were
// never created are 0, which OpenGL ignores on deletion. The current pointer is cleared last, so
// destructors that run here can still reach it.
Graphics::~Graphics()
{
    PhysicsDebugDraw::Install(nullptr);
    if (inFlight_)
        inFlight_->FinishLoad();
    fonts_.clear();
    programs_.reset();
    views_.clear();
    savedViews_.clear();
    cursor_.reset();
    registry_.clear();
    batch_.reset();
    ReleaseGBuffer();
    glDeleteVertexArrays(1, &quadArray_);
    glDeleteBuffers(1, &quadBuffer_);
    glDeleteVertexArrays(1, &instanceArray_);
    glDeleteBuffers(1, &instanceQuad_);
    glDeleteBuffers(3, instanceBuffers_);
    placeholder_.reset();
    current = nullptr;
}

// Built on the first request and shared afterwards; the reference stays valid until the Graphics
// is destroyed.
const ImageData& Graphics::Placeholder()
{
    if (!placeholder_) {
        placeholder_ = std::make_unique<ImageData>();
        placeholder_->path = "Sprites/invisible.png";
        placeholder_->Decode();
        if (!placeholder_->Upload()) {
            // Without its file the placeholder is one clear pixel, never a black box.
            const unsigned char clear[4] = {0, 0, 0, 0};
            placeholder_->UploadPixels(clear, 1, 1);
        }
    }
    return *placeholder_;
}

void Graphics::SetVSync(bool on)
{
    vsync_ = on;
    host_.SetSwapInterval(on ? 1 : 0);
}

// Can run again to rebuild the programs, since each assignment destroys the program it replaces.
void Graphics::LoadShaders()
{
    Programs& p = *programs_;
    auto buildFrom = [](const char* vertex, const char* fragment, const std::string& defines = "") {
        return std::make_unique<Shader>(std::string("Shaders/") + vertex + ".vs",
                                        std::string("Shaders/") + fragment + ".frag", defines);
    };
    auto build = [&](const char* name, const std::string& defines = "") { return buildFrom(name, name, defines); };
    // Light sprites are placed like every lit sprite: they share its vertex stage.
    p.textures = build("textures");
    p.lightTextures = buildFrom("textures", "lightTextures");
    p.lighting = build("lighting");
    p.nolighting = build("nolighting");
    p.ripple = build("ripple");
    p.instancing = build("instancing");
    // The text program survives a rebuild because its projection is set only when a font loads or
    // reloads; a new program would have none until then.
    if (!p.text)
        p.text = build("text");
    p.blurTextures = build("textures", BlurDefine);
    p.blurLightTextures = buildFrom("textures", "lightTextures", BlurDefine);
    p.ambient = build("lighting", AmbientDefine);
    p.unmaskedAmbient = build("lighting", std::string(AmbientDefine) + UnmaskedDefine);
    p.blurAmbient = build("lighting", std::string(AmbientDefine) + BlurDefine);
    p.blurNolighting = build("nolighting", BlurDefine);
    // The sampler numbers match the texture units to which DrawLightingPass binds gTextures_. A
    // uniform is set on the program in use, so Use comes first.
    for (const Shader* lighting : {p.lighting.get(), p.ambient.get(), p.unmaskedAmbient.get(), p.blurAmbient.get()}) {
        lighting->Use();
        lighting->SetInt("gAlbedoSpec", 0);
        lighting->SetInt("gLightingMask", 1);
        lighting->SetInt("gDrawOrderMask", 2);
    }
}

// ---- Frame -------------------------------------------------------------------

// The screen is cleared when the frame first draws to it, not here: a clear
// before the G-buffer pass is a pass of its own over the whole screen for the
// software rasteriser; in the same pass as the composite it costs little.
void Graphics::BeginFrame()
{
    // Arms ClearScreenIfPending for this frame; whichever step first draws to the screen performs
    // the clear.
    screenClearPending_ = true;
    LoaderStep();
    // Defaults for a frame whose lit view has no camera; otherwise DrawLitView overwrites them,
    // and the debug drawing in DrawTexts reads them later.
    frameCentre_ = Vector2D(0.0f, 0.0f);
    frameZoom_ = 1.0f;
}

// View 0 is the only one with lighting. The index must name an existing view, which SetCurrentView
// creates.
void Graphics::DrawView(unsigned index)
{
    if (index == 0)
        DrawLitView(views_[0].get());
    else
        DrawUnlitView(views_[index].get());
}

// Debug shapes are drawn before the texts and even during a fade. The projection was stored in the
// text program by the fonts, so only Use is needed here.
void Graphics::DrawTexts()
{
    if (!textsEnabled)
        return;
    ClearScreenIfPending();
    debugDraw_.Draw(frameCentre_, frameZoom_);
    programs_->text->Use();
    // Texts are drawn after the views and would lie on top of the fade overlay, so they are left
    // out while it has any alpha.
    if (currentView_ && currentView_->camera && currentView_->camera->frameMesh.tint.w != 0.0f)
        return;
    for (auto& font : fonts_)
        font->DrawAll(programs_->text.get());
}

// Clears the screen if nothing has drawn to it, so that an empty frame shows the clear colour
// instead of old contents.
void Graphics::Unbind()
{
    ClearScreenIfPending();
    glBindVertexArray(0);
    glUseProgram(0);
}

// View 0 goes first for a reason: its lighting pass binds the screen framebuffer and sets the
// letterbox viewport, and the later views draw with both as they find them.
void Graphics::DrawAllViews()
{
    BeginFrame();
    for (unsigned i = 0; i < views_.size(); ++i)
        DrawView(i);
    DrawTexts();
    Unbind();
}

void Graphics::SetClearColour(const Vector4& colour)
{
    clearColour_ = colour;
    glClearColor(colour.x, colour.y, colour.z, colour.w);
}

void Graphics::DrawCursor()
{
    ClearScreenIfPending();
    cursor_->Draw(host_.CursorClient(), programs_->nolighting.get());
}

void Graphics::SetCursorAlpha(float alpha) { cursor_->SetAlpha(alpha); }

// Uses the current view's camera; without one the point is returned unchanged. The leading ::
// selects the free function, which this member's name would otherwise hide.
Vector2D Graphics::ScreenToWorld(const Vector2D& screen) const
{
    const Camera* camera = GetCamera();
    if (!camera)
        return screen;
    CameraView view{camera->ViewCentre(), camera->zoom};
    return ::ScreenToWorld(screen, &view);
}

const Mesh& Graphics::CursorMesh() const { return cursor_->GetMesh(); }

void Graphics::InitCursor()
{
    cursor_ = std::make_unique<CursorSprite>();
}

// Runs the clear at most once per BeginFrame. It acts on the framebuffer that is bound, so the
// screen must be bound when it is called, not the G-buffer.
void Graphics::ClearScreenIfPending()
{
    if (!screenClearPending_)
        return;
    screenClearPending_ = false;
    glClear(GL_COLOR_BUFFER_BIT);
}

// ---- Lit view ----------------------------------------------------------------

const Shader* Graphics::LitProgram(const Mesh* mesh) const
{
    bool light = IsLightSprite(mesh);
    if (mesh->blurAmount > 0)
        return light ? programs_->blurLightTextures.get() : programs_->blurTextures.get();
    return light ? programs_->lightTextures.get() : programs_->textures.get();
}

const Shader* Graphics::UnlitProgram(const Mesh* mesh) const
{
    return mesh->blurAmount > 0 ? programs_->blurNolighting.get() : programs_->nolighting.get();
}

// The order matters. The camera moves first, because culling, light reach and the view matrix use
// its centre and zoom. Culling comes before the choice of targets, which looks at the visible
// meshes, and that choice comes before the clear, which touches only enabled targets. The lighting
// pass then switches to the screen, where the remaining passes draw.
void Graphics::DrawLitView(View* view)
{
    glBindFramebuffer(GL_FRAMEBUFFER, gBuffer_);
    if (view->camera) {
        view->camera->Update(host_.DeltaTime());
        frameCentre_ = view->camera->ViewCentre();
        frameZoom_ = view->camera->zoom;
    }
    Matrix4x4 viewMatrix = ViewMatrix(frameCentre_, frameZoom_);
    const size_t split = CollectLitMeshes(view);
    SelectGBufferTargets(view);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawGeometryPass(view, viewMatrix);
    DrawLightingPass(view);
    DrawRipplePass(view, viewMatrix);
    DrawUnlitPart(view, viewMatrix, split);
}

// The meshes of the lit part that are on screen; returns where the unlit part starts.
size_t Graphics::CollectLitMeshes(View* view)
{
    // Relies on the meshes being sorted by drawOrder: the scan stops at the first one at or above
    // litLimit, and everything from there on belongs to the unlit part. With orders 1, 4, 9 and a
    // limit of 5 it returns 2.
    litMeshes_.clear();
    size_t split = 0;
    for (; split < view->meshes.size(); ++split) {
        Mesh* mesh = view->meshes[split];
        if (mesh->drawOrder >= view->litLimit)
            break;
        mesh->culled = LitCulled(mesh, frameCentre_, frameZoom_);
        if (!mesh->culled)
            litMeshes_.emplace_back(mesh, 0.0f);
    }
    return split;
}

// The lighting mask is read only for light sprites, the draw-order mask only by
// point lights: a frame without them leaves that target out, so it is neither
// cleared nor blended. Without light sprites (and with a black clear colour) the
// mask would hold 0 everywhere, which the unmasked composite adds without reading it.
void Graphics::SelectGBufferTargets(const View* view)
{
    const bool black = clearColour_.x == 0.0f && clearColour_.y == 0.0f && clearColour_.z == 0.0f;
    lightingMaskDrawn_ = !black || view->blurAmount > 0 ||
                         std::any_of(litMeshes_.begin(), litMeshes_.end(),
                                     [](const std::pair<Mesh*, float>& lit) { return IsLightSprite(lit.first); });
    // Counts the same first MaxPointLights lights that the lighting pass draws, so the draw-order
    // mask is present whenever one of them is drawn.
    const size_t lights = std::min(view->pointLights.size(), static_cast<size_t>(MaxPointLights));
    const bool lightsDrawn = std::any_of(view->pointLights.begin(), view->pointLights.begin() + static_cast<std::ptrdiff_t>(lights),
                                         [&](const PointLight* light) { return Reaches(LightReach(*light, frameZoom_)); });
    // The list keeps its three positions and puts GL_NONE in an unused one, so the shader outputs
    // keep their numbers. The setting belongs to the bound framebuffer, here the G-buffer.
    const GLenum targets[3] = {GL_COLOR_ATTACHMENT0, lightingMaskDrawn_ ? GLenum(GL_COLOR_ATTACHMENT1) : GLenum(GL_NONE),
                               lightsDrawn ? GLenum(GL_COLOR_ATTACHMENT2) : GLenum(GL_NONE)};
    glDrawBuffers(3, targets);
}

// Solid meshes (drawn without blending) go first, nearest first, writing depth: a
// pixel a later solid mesh replaces is then never shaded for the meshes beneath.
// The rest follow in draw order, tested against that depth: the same pixels as
// drawing everything in draw order.
void Graphics::DrawGeometryPass(View* view, const Matrix4x4& viewMatrix)
{
    const Programs& p = *programs_;
    for (const Shader* program : {p.textures.get(), p.lightTextures.get(), p.blurTextures.get(), p.blurLightTextures.get()}) {
        program->Use();
        program->SetMatrix4("view", viewMatrix);
    }
    // Distinct depths, later meshes nearer, exact in a float and apart in a 24-bit buffer.
    const float depthStep = 1.0f / static_cast<float>(1 << 20);
    // From 2^20 meshes on the depths would run out. Nothing then counts as solid, and the meshes
    // are drawn in list order with a depth test that always passes.
    const bool depthOrdered = litMeshes_.size() < (1u << 20);
    // The first mesh gets 1 - 1/2^20 and each later one a step less; the last possible one still
    // lies above 0.
    for (size_t i = 0; i < litMeshes_.size(); ++i)
        litMeshes_[i].second = depthOrdered ? 1.0f - static_cast<float>(i + 1) * depthStep : 0.0f;
    const float opacity = view->opacity;
    auto solid = [&](const Mesh* mesh) { return depthOrdered && MeshBatch::Solid(mesh, opacity, !IsLightSprite(mesh)); };
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(depthOrdered ? GL_LESS : GL_ALWAYS);
    // Walks the list backwards, so the topmost solid mesh writes its depth first and GL_LESS
    // rejects the covered pixels of those beneath.
    for (auto it = litMeshes_.rbegin(); it != litMeshes_.rend(); ++it)
        if (solid(it->first))
            batch_->Add(it->first, LitProgram(it->first), opacity, true, it->second);
    // Solid meshes still in the batch must be drawn before depth writing is turned off.
    batch_->Flush();
    // Blended meshes are tested against the solid ones but write no depth, so they do not hide one
    // another.
    glDepthMask(GL_FALSE);
    for (const auto& [mesh, depth] : litMeshes_)
        if (!solid(mesh))
            batch_->Add(mesh, LitProgram(mesh), opacity, !IsLightSprite(mesh), depth);
    batch_->Flush();
    // glClear respects the depth mask: left off, the next frame's clear would keep the old depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Called every frame, so it remembers the last count it logged and warns again only when the count
// changes. The caller keeps one such memory for each kind of thing.
void Graphics::LogClamp(const char* what, size_t count, size_t limit, size_t& lastLogged)
{
    if (count <= limit || count == lastLogged)
        return;
    lastLogged = count;
    RenderLog(LOG_WARNING, std::string("View holds ") + std::to_string(count) + " " + what + "; only the first " +
                               std::to_string(limit) + " are drawn.");
}

void Graphics::DrawLightingPass(View* view)
{
    // The screen has to be bound before the pending clear, which would otherwise wipe the G-buffer
    // just drawn.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearScreenIfPending();
    // Albedo, lighting mask and draw-order mask go to units 0, 1 and 2, the sampler numbers set in
    // LoadShaders.
    for (GLenum unit = 0; unit < 3; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, gTextures_[unit]);
    }
    glActiveTexture(GL_TEXTURE0);
    host_.SetLetterboxViewport();
    // The ambient composite covers the screen; each light then adds itself
    // over the rectangle it can reach, so the cost follows the lit area.
    const Shader* ambient = view->blurAmount > 0 ? programs_->blurAmbient.get()
                            : lightingMaskDrawn_  ? programs_->ambient.get()
                                                  : programs_->unmaskedAmbient.get();
    ambient->Use();
    ambient->SetFloat("brightness", view->brightness);
    ambient->SetInt("blurAmount", view->blurAmount);
    // Its alpha is 1 everywhere: blending would only read the screen back.
    glDisable(GL_BLEND);
    DrawQuad(ambient, -1.0f, -1.0f, 1.0f, 1.0f);
    glEnable(GL_BLEND);

    const Shader* lighting = programs_->lighting.get();
    lighting->Use();
    const size_t count = std::min(view->pointLights.size(), static_cast<size_t>(MaxPointLights));
    LogClamp("point lights", view->pointLights.size(), MaxPointLights, lightsClampLogged_);
    lighting->SetFloat("brightness", view->brightness);
    lighting->SetInt("pointCount", static_cast<int>(count));
    lighting->SetInt("blurAmount", view->blurAmount);
    const float z = frameZoom_;
    // Lights are added to the ambient result, so overlapping ones sum up. Normal blending is
    // restored after the loop for the passes that follow.
    glBlendFunc(GL_ONE, GL_ONE);
    for (size_t i = 0; i < count; ++i) {
        const PointLight* light = view->pointLights[i];
        glUniform3f(lighting->Location(Indexed("pointlights", i, "].Position").c_str()), light->Position.x,
                    light->Position.y, light->Position.z);
        lighting->SetFloat(Indexed("pointlights", i, "].Linear").c_str(), light->Linear * z);
        lighting->SetFloat(Indexed("pointlights", i, "].Quadratic").c_str(), light->Quadratic * z);
        // Scaled by the zoom just as in LightReach, so the radius given to the shader matches the
        // area drawn.
        lighting->SetFloat(Indexed("pointlights", i, "].Radius").c_str(), light->Radius * z);
        lighting->SetFloat(Indexed("pointlights", i, "].Opacity").c_str(), light->Tint.w);
        lighting->SetFloat(Indexed("pointlights", i, "].Falloff").c_str(), light->Falloff);
        lighting->SetVector2(Indexed("pointlights", i, "].Size").c_str(), light->Size.x, light->Size.y);
        float colors[12] = {};
        int colorCount = 1;
        if (light->Gradient.empty()) {
            colors[0] = light->Tint.x;
            colors[1] = light->Tint.y;
            colors[2] = light->Tint.z;
        } else {
            colorCount = static_cast<int>(std::min<size_t>(light->Gradient.size(), 4));
            // At most four colours are used, and the rest of the array stays 0. A gradient of two
            // fills the first 6 floats and sends ColorSize 2; without a gradient the tint is the
            // single colour.
            for (int c = 0; c < colorCount; ++c) {
                colors[3 * c] = light->Gradient[c].x;
                colors[3 * c + 1] = light->Gradient[c].y;
                colors[3 * c + 2] = light->Gradient[c].z;
            }
        }
        lighting->SetInt(Indexed("pointlights", i, "].ColorSize").c_str(), colorCount);
        glUniform3fv(lighting->Location(Indexed("pointlights", i, "].Colors").c_str()), light->Gradient.empty() ? 1 : 4,
                     colors);
        lighting->SetInt(Indexed("pointlights", i, "].DrawOrder").c_str(), light->DrawOrder);

        const Vector2D reach = LightReach(*light, z);
        if (!Reaches(reach))
            continue;
        const float reachX = reach.x;
        const float reachY = reach.y;
        lighting->SetInt("lightFirst", static_cast<int>(i));
        // Turns a position in 0..1 across the screen into device coordinates in -1..1. These span
        // 2 units, which is why the reach is doubled below. A light at x = 0.5 with a reach of
        // 0.14 covers -0.28 to 0.28.
        float cx = light->Position.x * 2.0f - 1.0f;
        float cy = light->Position.y * 2.0f - 1.0f;
        // With a falloff above 0 nothing beyond the radius is lit: the octagon around the
        // light's circle leaves out the rectangle's corners.
        DrawQuad(lighting, cx - 2.0f * reachX, cy - 2.0f * reachY, cx + 2.0f * reachX, cy + 2.0f * reachY,
                 light->Falloff > 0.0f ? QuadShape::Octagon : QuadShape::Rectangle);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Ages the ripples as well as drawing them, so it must run once per frame. Ripples beyond
// MaxRipples are not drawn but still age and expire.
void Graphics::DrawRipplePass(View* view, const Matrix4x4& viewMatrix)
{
    const Shader* program = programs_->ripple.get();
    program->Use();
    program->SetMatrix4("view", viewMatrix);
    const float dt = host_.DeltaTime();
    const float z = frameZoom_;
    struct Ring {
        float x, y, reach;
    };
    std::vector<Ring> rings;
    LogClamp("ripples", view->ripples.size(), MaxRipples, ripplesClampLogged_);
    for (auto it = view->ripples.begin(); it != view->ripples.end();) {
        // Time is reduced before drawing: a ripple with 0.01 left and a frame of 0.016 is erased
        // without being shown again. erase returns the next ripple, so the loop does not advance
        // in that case.
        it->Time -= dt;
        if (it->Time <= 0.0f) {
            it = view->ripples.erase(it);
            continue;
        }
        if (rings.size() < static_cast<size_t>(MaxRipples)) {
            size_t i = rings.size();
            Vector4 clip;
            // The centre is transformed here because both the shader uniform and the rectangle
            // drawn below need it in screen coordinates.
            Matrix4x4::MultVec(clip, viewMatrix, Vector4(it->Position.x, it->Position.y, 0.0f, 1.0f));
            program->SetVector4(Indexed("ripples", i, "].Color").c_str(), it->Color);
            program->SetVector2(Indexed("ripples", i, "].Position").c_str(), clip.x, clip.y);
            program->SetFloat(Indexed("ripples", i, "].Radius").c_str(), it->Radius * z);
            program->SetFloat(Indexed("ripples", i, "].Border").c_str(), it->Border * z);
            // The outer extent of the ring: radius 0.3 and border 0.1 at zoom 2 reach 0.8
            // vertically and, after the division by the aspect, 0.45 horizontally.
            rings.push_back(Ring{clip.x, clip.y, (std::fabs(it->Radius) + std::fabs(it->Border)) * z});
        }
        // The steps are applied after the uniforms are set, so a new ripple first appears with its
        // starting colour, radius and border.
        it->Color += it->ColorStep * dt;
        it->Radius += it->RadiusStep * dt;
        it->Border += it->BorderStep * dt;
        ++it;
    }
    program->SetInt("rippleCount", static_cast<int>(rings.size()));
    // Only the rectangle around each ring is drawn: the rest of the pass is clear.
    for (size_t i = 0; i < rings.size(); ++i) {
        program->SetInt("rippleFirst", static_cast<int>(i));
        const Ring& r = rings[i];
        DrawQuad(program, r.x - r.reach / Aspect, r.y - r.reach, r.x + r.reach / Aspect, r.y + r.reach);
    }
}

// Draws the meshes from the split onwards in list order. The particles go in just before the
// camera's overlay mesh, or after all meshes when the overlay is not in this part of the list.
void Graphics::DrawUnlitPart(View* view, const Matrix4x4& viewMatrix, size_t from)
{
    for (const Shader* program : {programs_->nolighting.get(), programs_->blurNolighting.get()}) {
        program->Use();
        program->SetMatrix4("view", viewMatrix);
    }
    const Mesh* overlay = view->camera ? &view->camera->frameMesh : nullptr;
    bool particlesDrawn = false;
    for (size_t i = from; i < view->meshes.size(); ++i) {
        Mesh* mesh = view->meshes[i];
        if (mesh == overlay && !particlesDrawn) {
            // Particles belong to the scene, under the fade overlay.
            batch_->Flush();
            DrawParticles(viewMatrix);
            particlesDrawn = true;
        }
        mesh->culled = UnlitCulled(mesh, frameCentre_, frameZoom_);
        if (!mesh->culled)
            batch_->Add(mesh, UnlitProgram(mesh), view->opacity, true);
    }
    batch_->Flush();
    if (!particlesDrawn)
        DrawParticles(viewMatrix);
    glBindVertexArray(0);
}

// ---- Unlit views ---------------------------------------------------------------

void Graphics::DrawUnlitView(View* view)
{
    ClearScreenIfPending();
    Vector2D centre(0.0f, 0.0f);
    float zoom = 1.0f;
    if (view->camera) {
        // Copies the main camera's overlay tint, so a fade of the main view shows in this view as
        // well.
        Camera* mainCamera = views_[0]->camera;
        if (mainCamera)
            view->camera->frameMesh.tint = mainCamera->frameMesh.tint;
        view->camera->Update(host_.DeltaTime());
        centre = view->camera->ViewCentre();
        zoom = view->camera->zoom;
    }
    Matrix4x4 viewMatrix = ViewMatrix(centre, zoom);
    for (const Shader* program : {programs_->nolighting.get(), programs_->blurNolighting.get()}) {
        program->Use();
        program->SetMatrix4("view", viewMatrix);
    }
    for (Mesh* mesh : view->meshes)
        if (!UnlitCulled(mesh, centre, zoom))
            batch_->Add(mesh, UnlitProgram(mesh), view->opacity, true);
    // The batch is emptied before returning, so that no mesh of this view is drawn with the next
    // view's matrix.
    batch_->Flush();
}

// ---- Particles -------------------------------------------------------------------

void Graphics::InitInstancing()
{
    instanceOffsets_.assign(InstanceCapacity, Vector3());
    instanceSizes_.assign(InstanceCapacity, Vector2D());
    instanceColors_.assign(InstanceCapacity, Vector4());
    const float quad[48] = {
        -0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f,
        0.5f, -0.5f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f,
        -0.5f, -0.5f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
        -0.5f, 0.5f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f,
        0.5f, -0.5f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f,
        0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f,
    };
    glGenBuffers(3, instanceBuffers_);
    // Bytes per instance: 3, 2 and 4 floats. DrawParticleInstances uses the same sizes, and both
    // rely on the vector types being tightly packed floats.
    const GLsizeiptr sizes[3] = {InstanceCapacity * 12, InstanceCapacity * 8, InstanceCapacity * 16};
    const void* data[3] = {instanceOffsets_.data(), instanceSizes_.data(), instanceColors_.data()};
    const GLint components[3] = {3, 2, 4};
    glGenVertexArrays(1, &instanceArray_);
    glGenBuffers(1, &instanceQuad_);
    glBindVertexArray(instanceArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceQuad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    for (GLuint i = 0; i < 3; ++i)
        glEnableVertexAttribArray(i);
    for (GLuint i = 0; i < 3; ++i) {
        // glVertexAttribPointer records the buffer bound at that moment, so each instance buffer
        // is bound before its attribute is described.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffers_[i]);
        glBufferData(GL_ARRAY_BUFFER, sizes[i], data[i], GL_STATIC_DRAW);
        glVertexAttribPointer(3 + i, components[i], GL_FLOAT, GL_FALSE, components[i] * sizeof(float), nullptr);
        glEnableVertexAttribArray(3 + i);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex, so
        // the 6 corners share one particle's values.
        glVertexAttribDivisor(3 + i, 1);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Systems that follow one another with one image go in one draw: the same particles in the same
// order as a draw per system, each system still capped at MaxParticleInstances.
void Graphics::DrawParticles(const Matrix4x4& viewMatrix)
{
    const Shader* program = programs_->instancing.get();
    program->Use();
    program->SetMatrix4("view", viewMatrix);
    instanceCount_ = 0;
    GLuint runImage = 0;
    for (InstancedParticles* system : currentView_->particleSystems) {
        const Texture* texture = system->TemplateMesh().texture;
        if (!texture)
            continue;
        const GLuint image = texture->ShownTexture();
        // A run ends when the image changes or when a full system might no longer fit, since
        // AddParticleInstances may write up to MaxParticleInstances entries without a check of its
        // own. Visible systems with images A, A, B, A make three draws. For the first system
        // nothing is pending, and the call returns at once.
        if (image != runImage || instanceCount_ + MaxParticleInstances > InstanceCapacity) {
            DrawParticleInstances(runImage);
            runImage = image;
        }
        AddParticleInstances(*system);
    }
    // The last run has no following system to end it.
    DrawParticleInstances(runImage);
}

// Appends to the shared arrays at instanceCount_; DrawParticles has made sure there is room.
// Hidden particles use up neither a slot nor the system's cap.
void Graphics::AddParticleInstances(InstancedParticles& system)
{
    int added = 0;
    for (size_t i = 0; i < system.ParticleCount() && added < MaxParticleInstances; ++i) {
        const Mesh& particle = system.ParticleMesh(i);
        if (particle.hidden)
            continue;
        instanceOffsets_[instanceCount_] = Vector3(particle.position.x, particle.position.y, 0.0f);
        // The world size comes from the scale, not the model matrix, which a rotation mixes.
        instanceSizes_[instanceCount_] =
            Vector2D(particle.scale.x * Mesh::TileWidth, particle.scale.y * Mesh::TileHeight);
        instanceColors_[instanceCount_] = particle.tint;
        // Scales the copy and leaves the particle's own tint alone: alpha 0.8 in a view of opacity
        // 0.5 gives 0.4.
        instanceColors_[instanceCount_].w *= currentView_->opacity;
        ++instanceCount_;
        ++added;
    }
}

// Uploads only the filled part of the arrays, so 100 particles send 1200, 800 and 1600 bytes. The
// count is reset afterwards, ready for the next run.
void Graphics::DrawParticleInstances(GLuint image)
{
    if (instanceCount_ == 0)
        return;
    const void* data[3] = {instanceOffsets_.data(), instanceSizes_.data(), instanceColors_.data()};
    const GLsizeiptr bytes[3] = {instanceCount_ * 12, instanceCount_ * 8, instanceCount_ * 16};
    for (int b = 0; b < 3; ++b) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffers_[b]);
        StreamBufferData(GL_ARRAY_BUFFER, bytes[b], data[b]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, image);
    glBindVertexArray(instanceArray_);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, instanceCount_);
    glBindVertexArray(0);
    instanceCount_ = 0;
}

// ---- Quads and G-buffer ----------------------------------------------------------

// The unit square as a strip of 4 vertices, then the octagon around the circle
// inscribed in it as a fan of 8 (position, then the point in the square's 0..1 coordinates).
void Graphics::DrawShape(QuadShape shape)
{
    // Built on first use and kept until the destructor; both shapes share one buffer.
    if (!quadArray_) {
        // Half the side of a regular octagon around a circle of diameter 1, about 0.207. The
        // corners on each edge of the square therefore lie at 0.293 and 0.707.
        const float a = 0.5f * (std::sqrt(2.0f) - 1.0f);
        const float uv[24] = {
            0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f,
            1.0f, 0.5f - a, 1.0f, 0.5f + a, 0.5f + a, 1.0f, 0.5f - a, 1.0f,
            0.0f, 0.5f + a, 0.0f, 0.5f - a, 0.5f - a, 0.0f, 0.5f + a, 0.0f,
        };
        float vertices[60];
        // Positions are derived from the 0..1 coordinates, so 0 becomes -1 and 1 becomes 1, and
        // the two cannot drift apart.
        for (int i = 0; i < 12; ++i) {
            vertices[5 * i] = 2.0f * uv[2 * i] - 1.0f;
            vertices[5 * i + 1] = 2.0f * uv[2 * i + 1] - 1.0f;
            vertices[5 * i + 2] = 0.0f;
            vertices[5 * i + 3] = uv[2 * i];
            vertices[5 * i + 4] = uv[2 * i + 1];
        }
        glGenVertexArrays(1, &quadArray_);
        glGenBuffers(1, &quadBuffer_);
        glBindVertexArray(quadArray_);
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
        glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    glBindVertexArray(quadArray_);
    // Vertices 0 to 3 are the square and 4 to 11 the octagon, in the order of the table above.
    if (shape == QuadShape::Octagon)
        glDrawArrays(GL_TRIANGLE_FAN, 4, 8);
    else
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

// The unit shape squeezed onto a rectangle of normalised device coordinates. The
// rectangle is cut to the screen; the octagon keeps its rectangle and is clipped.
void Graphics::DrawQuad(const Shader* program, float x0, float y0, float x1, float y1, QuadShape shape)
{
    // Nothing is drawn when the rectangle is empty or wholly off screen. The program must already
    // be in use, because quadRect is set on it below.
    if (std::max(x0, -1.0f) >= std::min(x1, 1.0f) || std::max(y0, -1.0f) >= std::min(y1, 1.0f))
        return;
    // x from -1.5 to -0.5 becomes -1 to -0.5. Cutting the octagon in the same way would squeeze
    // it, and it would no longer surround the light's circle.
    if (shape == QuadShape::Rectangle) {
        x0 = std::max(x0, -1.0f);
        y0 = std::max(y0, -1.0f);
        x1 = std::min(x1, 1.0f);
        y1 = std::min(y1, 1.0f);
    }
    program->SetVector4("quadRect", Vector4(x0, y0, x1, y1));
    DrawShape(shape);
}

// Resetting the names to 0 allows repeated calls and a call before the first Resize, since OpenGL
// ignores deletion of 0.
void Graphics::ReleaseGBuffer()
{
    if (gBuffer_)
        glDeleteFramebuffers(1, &gBuffer_);
    glDeleteTextures(3, gTextures_);
    glDeleteRenderbuffers(1, &gDepth_);
    gBuffer_ = 0;
    gDepth_ = 0;
    gTextures_[0] = gTextures_[1] = gTextures_[2] = 0;
}

// Rebuilds the G-buffer from scratch and reloads the fonts, whose projection depends on the window
// size. The constructor calls it once to create the buffer. Three colour textures and a depth
// buffer share one size, and the screen is bound again at the end.
void Graphics::Resize(int width, int height)
{
    ReleaseGBuffer();
    glGenFramebuffers(1, &gBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, gBuffer_);
    Vector2D size = host_.FrameBufferSize(width, height);
    // A minimised window may report a size of 0; at least one texel keeps the attachments valid.
    int w = std::max(1, static_cast<int>(size.x));
    int h = std::max(1, static_cast<int>(size.y));
    for (auto& font : fonts_)
        font->Reload(programs_->text.get());
    glGenTextures(3, gTextures_);
    GLenum attachments[3];
    for (int i = 0; i < 3; ++i) {
        glBindTexture(GL_TEXTURE_2D, gTextures_[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Nearest filtering returns each texel as it was written and needs no mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        attachments[i] = GL_COLOR_ATTACHMENT0 + i;
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachments[i], GL_TEXTURE_2D, gTextures_[i], 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &gDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, gDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gDepth_);
    glDrawBuffers(3, attachments);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        RenderLog(LOG_ERROR, "Framebuffer not complete!");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// ---- Views -------------------------------------------------------------------------

void Graphics::SetCurrentView(unsigned index)
{
    while (views_.size() <= index)
        views_.push_back(std::make_unique<View>());
    currentView_ = views_[index].get();
}

Camera* Graphics::GetCamera() const { return currentView_ ? currentView_->camera : nullptr; }

void Graphics::SetCamera(Camera* camera) { currentView_->camera = camera; }

// Every view of every list, the current view first: removal reaches the view
// that holds a thing whatever view is current. The callback answers true when done.
template <typename Remove> void Graphics::ForEachView(Remove remove)
{
    // The current view is tried first as the likeliest holder and is skipped in the second loop.
    // Saved lists are searched too, so something can be removed while its views are pushed away.
    // The callback must not add or remove views.
    if (currentView_ && remove(*currentView_))
        return;
    for (auto& view : views_)
        if (view.get() != currentView_ && remove(*view))
            return;
    for (auto& list : savedViews_)
        for (auto& view : list)
            if (remove(*view))
                return;
}

void Graphics::DetachCamera(Camera* camera)
{
    ForEachView([camera](View& view) {
        if (view.camera == camera)
            view.camera = nullptr;
        // Answers false every time, because several views may share one camera and the search must
        // visit them all.
        return false;
    });
}

// The current view must have a camera; this and ReleaseCameraTarget use it without a test.
void Graphics::FollowWithCamera(const Entity* target) { currentView_->camera->Follow(target); }

void Graphics::ReleaseCameraTarget(const Entity* target) { currentView_->camera->ClearTarget(target); }

void Graphics::SetBrightness(float brightness) { currentView_->brightness = brightness; }

float Graphics::GetBrightness() const { return currentView_->brightness; }

// Sets the whole list aside and starts a new one with a single empty view. Only ownership moves,
// so the saved views and pointers to them stay as they were.
void Graphics::PushViews()
{
    savedViews_.push_back(std::move(views_));
    views_.clear();
    views_.push_back(std::make_unique<View>());
    currentView_ = views_.front().get();
}

// Needs an earlier PushViews. The views in use now are destroyed, and the first restored view
// becomes current, whichever was current at the push.
void Graphics::PopViews()
{
    views_ = std::move(savedViews_.back());
    savedViews_.pop_back();
    currentView_ = views_.front().get();
}

// ---- Registration ------------------------------------------------------------------

void Graphics::AddToView(Mesh* mesh)
{
    // A mesh with a texture counts as registered, so a second call does not insert it twice.
    if (mesh->texture) {
        RenderLog(LOG_WARNING, "Object has already been added into View!");
        return;
    }
    if (mesh->textureName.empty()) {
        RenderLog(LOG_ERROR, "Rejected a texture with no name!");
        return;
    }
    auto& meshes = currentView_->meshes;
    // Finds the place after meshes of equal order, so those draw in the order they were added.
    // Adding order 3 to 1, 3, 3, 5 puts it just before the 5. CollectLitMeshes depends on this
    // sorting.
    auto at = std::upper_bound(meshes.begin(), meshes.end(), mesh->drawOrder,
                               [](int order, const Mesh* other) { return order < other->drawOrder; });
    meshes.insert(at, mesh);
    GetTexture(mesh)->Bind(mesh);
}

// Puts the mesh first without looking at its drawOrder. That order should be no higher than the
// others', since AddToView and CollectLitMeshes treat the list as sorted.
void Graphics::AddToViewFront(Mesh* mesh)
{
    if (mesh->texture) {
        RenderLog(LOG_WARNING, "Object has already been added into View!\n");
        return;
    }
    currentView_->meshes.insert(currentView_->meshes.begin(), mesh);
    GetTexture(mesh)->Bind(mesh);
}

// Stops at the first view that holds the mesh; one that is in no view is ignored.
void Graphics::RemoveFromView(Mesh* mesh)
{
    ForEachView([mesh](View& view) {
        auto found = std::find(view.meshes.begin(), view.meshes.end(), mesh);
        if (found == view.meshes.end())
            return false;
        view.meshes.erase(found);
        return true;
    });
}

void Graphics::AddLight(PointLight* light)
{
    // The flag keeps a light from being listed twice, which would add its brightness twice.
    // RemoveLight clears it only once the light has been found.
    if (light->registered)
        return;
    currentView_->pointLights.push_back(light);
    light->registered = true;
}

void Graphics::RemoveLight(PointLight* light)
{
    ForEachView([light](View& view) {
        auto found = std::find(view.pointLights.begin(), view.pointLights.end(), light);
        if (found == view.pointLights.end())
            return false;
        view.pointLights.erase(found);
        light->registered = false;
        return true;
    });
}

// Duplicates are not filtered: a system added twice is drawn twice and takes two removals.
void Graphics::AddParticleSystem(InstancedParticles* system) { currentView_->particleSystems.push_back(system); }

void Graphics::RemoveParticleSystem(InstancedParticles* system)
{
    ForEachView([system](View& view) {
        auto found = std::find(view.particleSystems.begin(), view.particleSystems.end(), system);
        if (found == view.particleSystems.end())
            return false;
        view.particleSystems.erase(found);
        return true;
    });
}

void Graphics::AddRipple(const Ripple& ripple)
{
    currentView_->ripples.push_back(ripple);
    Ripple& stored = currentView_->ripples.back();
    // Turns the end values into rates that DrawRipplePass multiplies by the frame time, so Time
    // must be above 0. A radius going from 0 to 1 over a time of 2 grows by 0.5 per unit, or 0.05
    // in a frame of 0.1.
    stored.ColorStep = (stored.EndColor - stored.Color) / stored.Time;
    stored.RadiusStep = (stored.EndRadius - stored.Radius) / stored.Time;
    stored.BorderStep = (stored.EndBorder - stored.Border) / stored.Time;
}

// ---- Resources ---------------------------------------------------------------------

Font* Graphics::GetFont(const std::string& path)
{
    for (auto& font : fonts_)
        if (font->Path() == path)
            return font.get();
    fonts_.push_back(std::make_unique<Font>());
    fonts_.back()->Load(path, programs_->text.get());
    return fonts_.back().get();
}

// Textures are shared by name, and the first request creates the entry. The pointer is returned
// before loading has necessarily finished. One load runs at a time, so a new texture waits in the
// queue while another is in flight.
Texture* Graphics::GetTexture(const Mesh* mesh)
{
    for (auto& texture : registry_)
        if (texture->GetName() == mesh->textureName)
            return texture.get();
    registry_.push_back(std::make_unique<Texture>(mesh));
    Texture* texture = registry_.back().get();
    if (inFlight_)
        loadQueue_.push_back(texture);
    else
        StartNextLoad(texture);
    return texture;
}

Texture* Graphics::GetTextureByName(const std::string& name)
{
    // The lookup takes its key from a mesh, so a temporary one carries the name.
    Mesh request(1.0f, 1.0f, name);
    return GetTexture(&request);
}

void Graphics::StartNextLoad(Texture* texture)
{
    inFlight_ = texture;
    texture->StartLoad();
}

// Called once per frame by BeginFrame; it polls the load in flight and starts at most one more. A
// headless run passes true to PollLoad.
void Graphics::LoaderStep()
{
    if (!inFlight_)
        return;
    inFlight_->PollLoad(waitForTextures_);
    if (!inFlight_->IsLoaded())
        return;
    inFlight_ = nullptr;
    if (!loadQueue_.empty()) {
        // Takes the newest entry first, so textures requested last load before older ones.
        Texture* next = loadQueue_.back();
        loadQueue_.pop_back();
        StartNextLoad(next);
    }
}

// Textures already queued or in flight are skipped, since their load is still to come.
void Graphics::ReloadTextures()
{
    for (auto& texture : registry_) {
        if (texture->IsQueued() || texture.get() == inFlight_)
            continue;
        texture->Unload();
        loadQueue_.push_back(texture.get());
    }
    // LoaderStep returns early while nothing is in flight, so without a first load the queue would
    // never start moving.
    if (!inFlight_ && !registry_.empty()) {
        // The first texture may also wait in the queue; it then loads again in its turn.
        StartNextLoad(registry_.front().get());
    }
}

// Partitions the registry by swapping and returns how many textures at its end are unused by the
// current view's meshes; other views are not looked at. If only B of A, B, C is used, A swaps with
// C, then C with B, giving B, C, A and a result of 2. Only the owning pointers move, so Texture
// pointers held elsewhere stay valid.
int Graphics::MoveUnusedTexturesToEnd()
{
    size_t end = registry_.size();
    size_t i = 0;
    int moved = 0;
    auto used = [this](const Texture* texture) {
        for (const Mesh* mesh : currentView_->meshes)
            if (mesh->texture == texture)
                return true;
        return false;
    };
    while (i < end) {
        if (used(registry_[i].get())) {
            ++i;
            continue;
        }
        --end;
        // The texture swapped in has not been checked yet, so i stays where it is.
        std::swap(registry_[i], registry_[end]);
        ++moved;
    }
    return moved;
}
