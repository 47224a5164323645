#include "physics/BodyContactIndex.h"

#include "physics/CacheLineSweep.h"
#include "physics/Contact.h"
#include "physics/RigidBodyC.h"

#include <algorithm>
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
        if (nullGroup < 0)
            nullGroup = NewGroup(nullptr);
        return nullGroup;
    }
    if (body->indexStamp != stamp) {
        body->indexStamp = stamp;
        body->indexGroup = NewGroup(body);
    }
    return body->indexGroup;
}

int BodyContactIndex::NewGroup(RigidBodyC* body)
{
    const std::size_t group = groupBodies.size();
    groupBodies.push_back(body);
    for (std::size_t axis = 0; axis < AxisCount; ++axis)
        groupAxisFill[AxisCount * group + axis] = 0;
    return static_cast<int>(group);
}

void BodyContactIndex::Build(const Contact* contacts, int count)
{
    const auto contactCount = static_cast<std::size_t>(count);
    // The writes below are scattered, and a pass on another core may have walked the last build:
    // every array's lines are brought back first, in one sweep each.
    ClaimLines(entries);
    ClaimLines(groupBounds);
    ClaimLines(endGroups);
    ClaimLines(axes);
    ClaimLines(groupAxisFill);
    ClaimLines(groupBodies);
    stamp = lastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
    nullGroup = -1;
    groupBodies.clear();
    // Room for the most groups a build can make: two bodies per contact and the null body. Each
    // group clears its own counters when it is made.
    groupAxisFill.resize(std::max(groupAxisFill.size(), AxisCount * (2 * contactCount + 1)));
    endGroups.resize(contactCount);
    axes.resize(contactCount);
    for (std::size_t i = 0; i < contactCount; ++i) {
        const Axis axis = AxisOf(contacts[i]);
        axes[i] = axis;
        const int groupA = GroupOf(contacts[i].bodyA);
        ++groupAxisFill[AxisCount * static_cast<std::size_t>(groupA) + axis];
        int groupB = groupA;
        if (contacts[i].bodyB != contacts[i].bodyA) { // a body listed twice may meet itself
            groupB = GroupOf(contacts[i].bodyB);
            ++groupAxisFill[AxisCount * static_cast<std::size_t>(groupB) + axis];
        }
        endGroups[i] = {groupA, groupB};
    }
    // Counts become the places where each group's entries along each axis begin.
    const std::size_t groupCount = groupBodies.size();
    groupBounds.resize((AxisCount + 1) * groupCount);
    int next = 0;
    for (std::size_t g = 0; g < groupCount; ++g) {
        for (std::size_t axis = 0; axis < AxisCount; ++axis) {
            groupBounds[(AxisCount + 1) * g + axis] = next;
            const int size = groupAxisFill[AxisCount * g + axis];
            groupAxisFill[AxisCount * g + axis] = next;
            next += size;
        }
        groupBounds[(AxisCount + 1) * g + AxisCount] = next;
    }
    entries.resize(static_cast<std::size_t>(next));
    for (std::size_t i = 0; i < contactCount; ++i) {
        const auto [groupA, groupB] = endGroups[i];
        const int contact = static_cast<int>(i);
        const Axis axis = axes[i];
        entries[static_cast<std::size_t>(groupAxisFill[AxisCount * static_cast<std::size_t>(groupA) + axis]++)] = {
            contact, groupB, true, axis, contacts[i].normal};
        if (groupB != groupA)
            entries[static_cast<std::size_t>(groupAxisFill[AxisCount * static_cast<std::size_t>(groupB) + axis]++)] = {
                contact, groupA, false, axis, contacts[i].normal};
    }
}

void BodyContactIndex::Prefetch() const
{
    PrefetchLines(entries);
    PrefetchLines(groupBounds);
    PrefetchLines(endGroups);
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
