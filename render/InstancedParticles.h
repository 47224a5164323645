#pragma once

#include <cstddef>

class Mesh;

// What the lit pass reads of an instanced particle system: the template mesh
// (its texture) and the pool of particle meshes, a hidden mesh being a dead particle.
class InstancedParticles {
public:
    virtual const Mesh& TemplateMesh() const = 0;
    virtual size_t ParticleCount() const = 0;
    virtual const Mesh& ParticleMesh(size_t index) const = 0;

protected:
    ~InstancedParticles() = default;
};
