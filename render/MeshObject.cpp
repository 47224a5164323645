/*
 * Sets up a decoration mesh, ties its saved fields to the object and drifts it along one axis.
 * Each constructor registers the fields and adds the mesh to the current view, if there is a
 * Graphics. UpdateParallax then moves the mesh, but not before BindCamera has given it a camera.
 */
#include "render/MeshObject.h"

#include "render/Camera.h"
#include "render/Graphics.h"

MeshObject::MeshObject() : MeshObject("None", "Sprites/invisible.png", 8) {}

MeshObject::MeshObject(const std::string& name_, const std::string& texture, int depth_, bool parallax,
                       float speed)
    : name(name_), mesh(1.0f, 1.0f, texture), depth(depth_), parallaxEffect(parallax), parallaxSpeed(speed)
{
    mesh.drawOrder = depth;
    RegisterFields();
    Register();
    Hide();
}

// The base is built afresh and the fields registered again, so that they point at this object's
// members and not at those of the source. The camera, moveSpeed and vertical are not taken over,
// so the copy stands still until BindCamera is called.
MeshObject::MeshObject(const MeshObject& other)
    : Serializable(),
      name(other.name),
      mesh(other.mesh),
      depth(other.depth),
      parallaxEffect(other.parallaxEffect),
      camBounded(other.camBounded),
      camMin(other.camMin),
      camMax(other.camMax),
      parallaxSpeed(other.parallaxSpeed),
      boundMeshes(other.boundMeshes)
{
    RegisterFields();
    Register();
    Show();
}

void MeshObject::RegisterFields()
{
    AddField("Texture", &mesh.textureName, "");
    AddField("Scale", &mesh.scale, "");
    AddField("Name", &name, "");
    AddField("Position", &mesh.position, "");
    AddField("Tint", &mesh.tint, "");
    AddField("ColorOverlay", &mesh.colorOverlay, "");
    AddField("Depth", &depth, "");
    AddField("ParallaxEffect", &parallaxEffect, "");
    AddField("ParallaxSpeed", &parallaxSpeed, "");
    AddField("CamBounded", &camBounded, "");
    AddField("CamMin", &camMin, "");
    AddField("CamMax", &camMax, "");
    AddField("Binded_Meshes", &boundMeshes, "");
}

void MeshObject::Register()
{
    if (Graphics::Current())
        Graphics::Current()->AddToView(&mesh);
}

void MeshObject::BindCamera(Camera* camera_)
{
    camera = camera_;
    mesh.SetDrawOrder(depth);
}

void MeshObject::Reregister()
{
    if (Graphics::Current())
        Graphics::Current()->RemoveFromView(&mesh);
    mesh.ClearTexture();
    Register();
}

void MeshObject::UpdateParallax(float dt)
{
    if (!parallaxEffect || !camera)
        return;
    float speed = moveSpeed != 0.0f ? moveSpeed : camera->velocity.x;
    // Depth 5 stands still. With parallaxSpeed 0.05, speed 2, dt 1/60 and depth 8 the step is
    // -0.3.
    float step = parallaxSpeed * speed * dt * 60.0f * static_cast<float>(5 - depth);
    Vector2D position = mesh.GetPosition();
    // A reference into the local position, so the step and the wrap change just the chosen axis.
    float& along = vertical ? position.y : position.x;
    along += step;
    // Only the lower bound is tested: reaching camMin jumps to camMax and drops any overshoot.
    if (camBounded && camMin >= along)
        along = camMax;
    mesh.SetPosition(position);
}
