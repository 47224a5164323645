#pragma once

#include "core/Vector2D.h"
#include "render/Mesh.h"

// One particle of a particle system's pool; a hidden mesh is a free record.
struct Particle {
    Particle() : mesh(1.0f, 1.0f, "") { mesh.Hide(); }

    void Update(float dt);
    void Hide() { mesh.Hide(); }
    void Show() { mesh.Show(); }
    bool IsHidden() const { return mesh.hidden; }

    Mesh mesh;
    Vector2D velocity;
    Vector2D shrinkSpeed;
    Vector2D acceleration;
    float lifetime = 0.0f;
    float fadeSpeed = 0.0f;
    float rotationSpeed = 0.0f;
    float fadeInTime = 0.0f;
    float fadeInRate = 0.0f;
};
