/*
 * Lets the user look around a scene with a separate camera while the scene's own stays untouched.
 * The constructor remembers the view's camera and copies its state; Activate puts the copy into
 * the view and Deactivate puts the remembered one back. While active, UpdateGameplay turns held
 * keys, wheel and middle-button drag into position and zoom, and DrawGameplay shows the result.
 * The scene camera is held by a plain pointer taken once, so it has to outlive its use here.
 */
#include "editor/CameraWindow.h"

#include <imgui.h>

#include <sstream>

#include "core/Model.h"
#include "platform/VirtualKeyTable.h"
#include "render/Graphics.h"

namespace {

constexpr int kLeftKey = 0x25;
constexpr int kUpKey = 0x26;
constexpr int kRightKey = 0x27;
constexpr int kDownKey = 0x28;
// Distance moved per update for as long as an arrow key is held.
constexpr float kStep = 0.01f;
constexpr float kBound = 999.0f;

// A middle-button drag, shared by every camera window.
struct Drag {
    bool active = false;
    Vector2D last;
};
Drag& CameraDrag() {
    static Drag drag;
    return drag;
}

// Cameras cannot be copied (their frame mesh is registered with a view): the state that places the view.
void CopyCameraState(const Camera& from, Camera& to) {
    to.goal = from.goal;
    to.position = from.position;
    to.shakeOffset = from.shakeOffset;
    to.shakeTime = from.shakeTime;
    to.shakeMagnitude = from.shakeMagnitude;
    to.viewSize = from.viewSize;
    to.lockPosition = from.lockPosition;
    to.offset = from.offset;
    to.easing = from.easing;
    to.lockX = from.lockX;
    to.lockY = from.lockY;
    to.velocity = from.velocity;
    to.zoom = from.zoom;
}

} // namespace

CameraWindow::CameraWindow(EntityList* list) : GuiWindow(list, "Debug_Camera") {
    // With no current graphics the scene camera stays null, and Activate then does nothing.
    if (Graphics* graphics = Graphics::Current()) {
        sceneCamera_ = graphics->GetCamera();
    }
    if (sceneCamera_ != nullptr) {
        CopyCameraState(*sceneCamera_, camera_);
    }
    camera_.ClearTarget(nullptr);
    camera_.boundsMax = Vector2D(kBound, kBound);
    camera_.boundsMin = Vector2D(-kBound, -kBound);
}

float CameraWindow::ZoomForWheel(float wheel, float sceneZoom, float wheelAtActivation) {
    // With scene zoom 1 and wheel 5 at activation, wheel 5 gives z = 0 and zoom 1, wheel 6 gives
    // 2, wheel 4 gives z = -1 and zoom 1/2, and wheel 3 gives 1/3. The result stays above 0, which
    // the division in the drag relies on.
    const float z = wheel + (sceneZoom - wheelAtActivation) - 1.0f;
    return z >= 0.0f ? z + 1.0f : -1.0f / (z - 1.0f);
}

void CameraWindow::Activate() {
    Graphics* graphics = Graphics::Current();
    if (sceneCamera_ == nullptr || graphics == nullptr) {
        return;
    }
    camera_.frameMesh.tint.w = 0.0f;
    graphics->SetCamera(&camera_);
    active_ = true;
    camera_.position = sceneCamera_->ViewCentre();
    camera_.zoom = sceneCamera_->zoom;
    // Baseline for ZoomForWheel, so wheel turns made before activation do not count.
    wheelAtActivation_ = Model::Instance()->GetInput().GetMouseWheel();
}

void CameraWindow::Deactivate() {
    if (Graphics* graphics = Graphics::Current()) {
        graphics->SetCamera(sceneCamera_);
    }
    active_ = false;
}

void CameraWindow::UpdateGameplay(EntityList*) {
    if (!active_) {
        return;
    }
    const Input& input = Model::Instance()->GetInput();
    const std::pair<int, Vector2D> steps[] = {{kUpKey, Vector2D(0.0f, kStep)},
                                              {kDownKey, Vector2D(0.0f, -kStep)},
                                              {kLeftKey, Vector2D(-kStep, 0.0f)},
                                              {kRightKey, Vector2D(kStep, 0.0f)}};
    for (const auto& [key, step] : steps) {
        if (input.IsKeyHeld(key)) {
            camera_.Move(step);
        }
    }
    // The scene camera is not null here, because Activate sets active_ only when there is one. Its
    // zoom is read afresh, so a change to it carries over.
    camera_.zoom = ZoomForWheel(input.GetMouseWheel(), sceneCamera_->zoom, wheelAtActivation_);
    Drag& drag = CameraDrag();
    if (!input.IsKeyHeld(VirtualKey::MiddleMouse)) {
        // Ending the drag on release makes the next press start from its own cursor position
        // instead of jumping by the distance moved in between.
        drag.active = false;
        return;
    }
    const Vector2D cursor = input.GetCursorPosition();
    if (!drag.active) {
        // The first update of a drag only records the cursor, so it moves the camera by 0.
        drag.last = cursor;
        drag.active = true;
    }
    // The camera moves against the cursor, so the scene appears to follow it. Dividing by the zoom
    // keeps the pace on screen: at zoom 2, a cursor move of 0.4 shifts the camera by 0.2.
    camera_.position += -((cursor - drag.last) / camera_.zoom);
    drag.last = cursor;
}

void CameraWindow::DrawGameplay(EntityList*) {
    if (!active_) {
        if (ImGui::Button("Activate Camera")) {
            Activate();
        }
        return;
    }
    if (ImGui::Button("Deactivate Camera")) {
        Deactivate();
        return;
    }
    const Vector2D centre = camera_.ViewCentre();
    std::ostringstream place;
    place << "x: " << centre.x << ", y: " << centre.y;
    ImGui::TextWrapped("%s", place.str().c_str());
    ImGui::InputFloat("Zoom", &camera_.zoom, 0.0f, 0.0f, "%.6f");
    ImGui::TextWrapped("%s", "Use the arrow keys or middle click to move the camera around.");
}
