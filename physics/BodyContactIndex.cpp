#include "physics/BodyContactIndex.h"

#include "physics/Contact.h"

#include <cstdint>

namespace {

std::size_t HashOf(const RigidBodyC* body)
{
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(body));
    bits ^= bits >> 29;
    bits *= 0xbf58476d1ce4e5b9ull;
    return static_cast<std::size_t>(bits ^ (bits >> 32));
}

} // namespace

// The bodies' groups are found through a small hash table and filled by counting, in contact
// order; which group comes first does not matter.
int BodyContactIndex::GroupOf(RigidBodyC* body)
{
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = HashOf(body) & mask;; slot = (slot + 1) & mask) {
        if (slots[slot].group < 0) {
            slots[slot] = {body, static_cast<int>(groupBodies.size())};
            groupBodies.push_back(body);
            groupSize.push_back(0);
            return slots[slot].group;
        }
        if (slots[slot].body == body)
            return slots[slot].group;
    }
}

void BodyContactIndex::Build(const Contact* contacts, int count)
{
    const auto contactCount = static_cast<std::size_t>(count);
    std::size_t slotCount = 16;
    while (slotCount < contactCount * 4)
        slotCount *= 2;
    slots.assign(slotCount, {nullptr, -1});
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
    entries.resize(static_cast<std::size_t>(groupBegin.back()));
    for (std::size_t i = 0; i < contactCount; ++i) {
        const auto [groupA, groupB] = endGroups[i];
        const int contact = static_cast<int>(i);
        entries[static_cast<std::size_t>(groupFill[static_cast<std::size_t>(groupA)]++)] = {contact, groupB, true};
        if (groupB != groupA)
            entries[static_cast<std::size_t>(groupFill[static_cast<std::size_t>(groupB)]++)] = {contact, groupA, false};
    }
}
