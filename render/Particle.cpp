/*
 * Advances a particle by one time step and hides it when spent; velocity changes last, so
 * acceleration first shows in the next move.
 */
#include "render/Particle.h"

void Particle::Update(float dt)
{
    mesh.position += velocity * dt;
    mesh.rotation += rotationSpeed * dt;
    mesh.tint.w -= fadeSpeed * dt;
    mesh.scale -= shrinkSpeed * dt;
    mesh.UpdateMatrix();
    lifetime -= dt;
    if (fadeInTime > 0.0f) {
        fadeInTime -= dt;
        mesh.tint.w += fadeInRate * dt;
    }
    if (lifetime <= 0.0f || mesh.tint.w < 0.0f)
        Hide();
    velocity += acceleration * dt;
}
