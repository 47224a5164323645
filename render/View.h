#pragma once

#include <vector>

#include "render/Ripple.h"

class Camera;
class InstancedParticles;
class Mesh;
struct PointLight;

// One render layer: a space's camera, its light settings and what it draws.
struct View {
    Camera* camera = nullptr;
    float brightness = 1.0f;
    int litLimit = 10;
    int blurAmount = 0;
    float opacity = 1.0f;
    std::vector<Mesh*> meshes;
    std::vector<PointLight*> pointLights;
    std::vector<Ripple> ripples;
    std::vector<InstancedParticles*> particleSystems;
};
