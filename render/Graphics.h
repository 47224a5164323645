#pragma once

#include <memory>
#include <string>
#include <vector>

#include <GL/glew.h>

#include "core/InputView.h"
#include "core/Matrix4x4.h"
#include "core/Vector2D.h"
#include "core/Vector3.h"
#include "core/Vector4.h"
#include "render/DebugDraw.h"
#include "render/ImageData.h"
#include "render/MeshBatch.h"
#include "render/RenderHost.h"
#include "render/Ripple.h"
#include "render/View.h"

class Camera;
class CursorSprite;
class Font;
class InstancedParticles;
class Mesh;
class Shader;
class Texture;
class Entity;
struct PointLight;

// The OpenGL renderer: views, programs, textures and their loader, fonts,
// debug lines, the G-buffer of the lit pass and the cursor. It is also what
// the input sees of the renderer.
class Graphics : public InputView {
public:
    static constexpr int MaxPointLights = 64;
    static constexpr int MaxRipples = 16;
    static constexpr int MaxParticleInstances = 100;
    static constexpr int InstanceCapacity = 10000;

    explicit Graphics(RenderHost& host);
    ~Graphics() override;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The live renderer (null before it is built and after it is destroyed).
    static Graphics* Current();
    RenderHost& Host() const { return host_; }

    void BeginFrame();
    void DrawView(unsigned index);
    void DrawTexts();
    void Unbind();
    void DrawAllViews();
    void DrawCursor();
    void Resize(int width, int height);
    void SetVSync(bool on);
    // The colour every later frame starts from.
    void SetClearColour(const Vector4& colour);
    bool GetVSync() const { return vsync_; }

    void SetCurrentView(unsigned index);
    View* GetView(unsigned index) { return views_[index].get(); }
    View* GetCurrentView() const { return currentView_; }
    size_t ViewCount() const { return views_.size(); }
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    void DetachCamera(Camera* camera);
    void FollowWithCamera(const Entity* target);
    void ReleaseCameraTarget(const Entity* target);
    void SetBrightness(float brightness);
    float GetBrightness() const;
    void PushViews();
    void PopViews();

    void AddToView(Mesh* mesh);
    void AddToViewFront(Mesh* mesh);
    void RemoveFromView(Mesh* mesh);
    void AddLight(PointLight* light);
    void RemoveLight(PointLight* light);
    void AddParticleSystem(InstancedParticles* system);
    void RemoveParticleSystem(InstancedParticles* system);
    void AddRipple(const Ripple& ripple);

    Font* GetFont(const std::string& path);
    Texture* GetTexture(const Mesh* mesh);
    Texture* GetTextureByName(const std::string& name);
    void ReloadTextures();
    int MoveUnusedTexturesToEnd();
    void LoadShaders();
    void SetCursorAlpha(float alpha) override;
    // Through the current view's camera (position + shake, zoom); unchanged without one.
    Vector2D ScreenToWorld(const Vector2D& screen) const override;
    bool IsTextureLoading() const override { return inFlight_ != nullptr; }
    const Mesh& CursorMesh() const;
    // The shared invisible image every texture shows until its own is loaded.
    const ImageData& Placeholder();

    size_t LoadQueueLength() const { return loadQueue_.size(); }
    const Texture* TextureInFlight() const { return inFlight_; }
    DebugDraw& GetDebugDraw() { return debugDraw_; }
    bool textsEnabled = true;
    int DrawCalls() const { return batch_->DrawCalls(); }
    void ResetDrawCalls() { batch_->ResetDrawCalls(); }

private:
    using ViewList = std::vector<std::unique_ptr<View>>;
    struct Programs;

    void LoaderStep();
    void StartNextLoad(Texture* texture);
    void DrawLitView(View* view);
    size_t CollectLitMeshes(View* view);
    void SelectGBufferTargets(const View* view);
    void DrawGeometryPass(View* view, const Matrix4x4& viewMatrix);
    void DrawLightingPass(View* view);
    void DrawRipplePass(View* view, const Matrix4x4& viewMatrix);
    void DrawUnlitPart(View* view, const Matrix4x4& viewMatrix, size_t from);
    void DrawUnlitView(View* view);
    void DrawParticles(const Matrix4x4& viewMatrix);
    // Appends the system's shown particles to the instances of the next draw.
    void AddParticleInstances(InstancedParticles& system);
    // Draws the instances gathered so far with the image and starts afresh.
    void DrawParticleInstances(GLuint image);
    enum class QuadShape { Rectangle, Octagon };
    void DrawQuad(const Shader* program, float x0, float y0, float x1, float y1,
                  QuadShape shape = QuadShape::Rectangle);
    void DrawShape(QuadShape shape);
    void InitInstancing();
    void InitCursor();
    void ReleaseGBuffer();
    // Clears the screen if this frame has not drawn to it yet.
    void ClearScreenIfPending();
    const Shader* LitProgram(const Mesh* mesh) const;
    const Shader* UnlitProgram(const Mesh* mesh) const;
    void LogClamp(const char* what, size_t count, size_t limit, size_t& lastLogged);
    template <typename Remove> void ForEachView(Remove remove);

    RenderHost& host_;
    Texture* inFlight_ = nullptr;
    // Headless runs finish the texture in flight every frame, so frames show the same whatever the load.
    const bool waitForTextures_;
    std::vector<std::unique_ptr<Texture>> registry_;
    std::vector<Texture*> loadQueue_;
    std::unique_ptr<CursorSprite> cursor_;
    Vector2D frameCentre_;
    float frameZoom_ = 1.0f;
    ViewList views_;
    std::vector<ViewList> savedViews_;
    View* currentView_ = nullptr;
    std::unique_ptr<Programs> programs_;
    std::vector<std::unique_ptr<Font>> fonts_;
    DebugDraw debugDraw_;
    GLuint gBuffer_ = 0;
    GLuint gTextures_[3] = {0, 0, 0};
    GLuint gDepth_ = 0;
    std::vector<std::pair<Mesh*, float>> litMeshes_; // this frame's drawn lit meshes, their depths
    GLuint quadArray_ = 0;
    GLuint quadBuffer_ = 0;
    bool vsync_ = true;
    bool screenClearPending_ = false;
    Vector4 clearColour_{0.0f, 0.0f, 0.0f, 1.0f};
    bool lightingMaskDrawn_ = true; // this frame's G-buffer holds a lighting mask
    std::vector<Vector3> instanceOffsets_;
    std::vector<Vector2D> instanceSizes_;
    std::vector<Vector4> instanceColors_;
    int instanceCount_ = 0;
    GLuint instanceBuffers_[3] = {0, 0, 0};
    GLuint instanceArray_ = 0;
    GLuint instanceQuad_ = 0;
    std::unique_ptr<MeshBatch> batch_;
    std::unique_ptr<ImageData> placeholder_;
    size_t lightsClampLogged_ = 0;
    size_t ripplesClampLogged_ = 0;
};
