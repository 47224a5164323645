#include "physics/BodyContactIndex.h"

#include "physics/Contact.h"
#include "physics/RigidBodyC.h"

#include <atomic>
#include <cstdint>

namespace {

// Every build takes a stamp no build has taken, in every world: a body's group is valid only
// under its build's stamp, so nothing is cleared between builds.
std::atomic<std::uint64_t> lastStamp{0};

} // namespace

// A null body (one that left the world) gets a group of its own like any other body; which
// group comes first does not matter.
int BodyContactIndex::GroupOf(RigidBodyC* body)
{
    if (body == nullptr) {
        if (nullGroup < 0) {
            nullGroup = static_cast<int>(groupBodies.size());
            groupBodies.push_back(nullptr);
            groupSize.push_back(0);
        }
        return nullGroup;
    }
    if (body->indexStamp != stamp) {
        body->indexStamp = stamp;
        body->indexGroup = static_cast<int>(groupBodies.size());
        groupBodies.push_back(body);
        groupSize.push_back(0);
    }
    return body->indexGroup;
}

void BodyContactIndex::Build(const Contact* contacts, int count)
{
    const auto contactCount = static_cast<std::size_t>(count);
    stamp = lastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
    nullGroup = -1;
    groupBodies.clear();
    groupSize.clear();
    endGroups.resize(contactCount);
    for (std::size_t i = 0; i < contactCount; ++i) {
        const int groupA = GroupOf(contacts[i].bodyA);
        ++groupSize[static_cast<std::size_t>(groupA)];
        int groupB = groupA;
        if (contacts[i].bodyB != contacts[i].bodyA) { // a body listed twice may meet itself
            groupB = GroupOf(contacts[i].bodyB);
            ++groupSize[static_cast<std::size_t>(groupB)];
        }
        endGroups[i] = {groupA, groupB};
    }
    const std::size_t groupCount = groupBodies.size();
    groupBegin.resize(groupCount + 1);
    groupBegin[0] = 0;
    for (std::size_t g = 0; g < groupCount; ++g)
        groupBegin[g + 1] = groupBegin[g] + groupSize[g];
    groupFill.assign(groupBegin.begin(), groupBegin.end() - 1);
    groupAxisBegin.resize(2 * groupCount);
    axes.resize(contactCount);
    for (std::size_t i = 0; i < contactCount; ++i)
        axes[i] = AxisOf(contacts[i]);
    entries.resize(static_cast<std::size_t>(groupBegin.back()));
    for (const Axis axis : {AlongX, Oblique, AlongY}) {
        if (axis != AlongX)
            for (std::size_t g = 0; g < groupCount; ++g)
                groupAxisBegin[2 * g + axis - 1] = groupFill[g];
        for (std::size_t i = 0; i < contactCount; ++i) {
            if (axes[i] != axis)
                continue;
            const auto [groupA, groupB] = endGroups[i];
            const int contact = static_cast<int>(i);
            entries[static_cast<std::size_t>(groupFill[static_cast<std::size_t>(groupA)]++)] = {contact, groupB, true};
            if (groupB != groupA)
                entries[static_cast<std::size_t>(groupFill[static_cast<std::size_t>(groupB)]++)] = {contact, groupA,
                                                                                                   false};
        }
    }
}

BodyContactIndex::Axis BodyContactIndex::AxisOf(const Contact& contact)
{
    const Vector2D& normal = contact.normal;
    if (normal.y == 0.0f && normal.x != 0.0f)
        return AlongX;
    if (normal.x == 0.0f && normal.y != 0.0f)
        return AlongY;
    return Oblique;
}
