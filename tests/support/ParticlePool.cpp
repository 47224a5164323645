/*
 * Fills the pool with equal copies of one unit-size mesh.
 */
#include "support/ParticlePool.h"

ParticlePool::ParticlePool(const std::string& texture, int count) : templateMesh(1.0f, 1.0f, texture)
{
    particles.assign(static_cast<size_t>(count), Mesh(1.0f, 1.0f, texture));
}
