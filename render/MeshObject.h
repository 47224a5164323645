#pragma once

#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "render/Mesh.h"
#include "world/Serializable.h"

class Camera;

// A decoration sprite of a level layer, not an entity: a named mesh with a depth, an optional
// parallax drift driven by the camera (or by its own speed), wrapping around when bounded.
class MeshObject : public Serializable {
public:
    // The default item of a layer list; added to the current view and hidden.
    MeshObject();
    // Added to the current view and hidden.
    MeshObject(const std::string& name, const std::string& texture, int depth, bool parallaxEffect = false,
               float parallaxSpeed = 0.05f);
    // Copies the saved values; the copy's mesh is added to the current view and shown.
    MeshObject(const MeshObject& other);
    MeshObject& operator=(const MeshObject&) = delete;
    ~MeshObject() override = default;

    void Hide() { mesh.Hide(); }
    void Show() { mesh.Show(); }
    const std::string& GetName() const { return name; }
    // Stores the camera and makes the depth the mesh's draw order.
    void BindCamera(Camera* camera);
    // Takes the mesh out of the current view and adds it again, so that its texture is looked up anew.
    void Reregister();
    void SetPosition(const Vector2D& position) { mesh.SetPosition(position); }
    void UpdateParallax(float dt);

    std::string name;
    Mesh mesh;
    int depth = 8;
    Camera* camera = nullptr;
    bool selected = false;
    bool parallaxEffect = false;
    bool camBounded = false;
    float camMin = 0.0f;
    float camMax = 0.0f;
    float parallaxSpeed = 0.05f;
    std::vector<std::string> boundMeshes;
    // Set by the background-move event: a speed of its own instead of the camera's, and its axis.
    float moveSpeed = 0.0f;
    bool vertical = false;
    Vector2D moveOffset;

private:
    void RegisterFields();
    void Register();
};
