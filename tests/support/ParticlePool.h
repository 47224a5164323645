#pragma once

#include <string>
#include <vector>

#include "render/InstancedParticles.h"
#include "render/Mesh.h"

// A fixed pool of live particle meshes of one texture, placed by the caller.
class ParticlePool : public InstancedParticles {
public:
    ParticlePool(const std::string& texture, int count);

    const Mesh& TemplateMesh() const override { return templateMesh; }
    size_t ParticleCount() const override { return particles.size(); }
    const Mesh& ParticleMesh(size_t index) const override { return particles[index]; }

    Mesh templateMesh;
    std::vector<Mesh> particles;
};
