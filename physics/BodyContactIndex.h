#pragma once

#include "core/Vector2D.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class RigidBodyC;
struct Contact;

// For each body of a pool (a group), the contacts that involve it, so that a change to one body
// touches only its own contacts.
class BodyContactIndex {
    // A contact's normal: along x, along y, or neither.
    enum Axis : unsigned char { AlongX, Oblique, AlongY };
    static constexpr std::size_t AxisCount = 3;

public:
    static constexpr int NoGroup = -1;

    struct Neighbour {
        int contact;
        int other; // the group of the contact's other body
        bool atA;  // the group's body is the contact's body A
        Axis axis; // of the contact's normal
        Vector2D normal; // the contact's
    };

    void Build(const Contact* contacts, int count);
    // Asks for the index's lines before a pass on another core walks it.
    void Prefetch() const;
    int GroupCount() const { return static_cast<int>(groupBodies.size()); }
    RigidBodyC* Body(int group) const { return groupBodies[static_cast<std::size_t>(group)]; }
    // The groups of the contact's body A and body B (the same for a body that meets itself).
    std::pair<int, int> Ends(int contact) const { return endGroups[static_cast<std::size_t>(contact)]; }
    // Which parts of a body's position or velocity a resolution step changed.
    struct Moved {
        bool x;
        bool y;
        bool Any() const { return x || y; }
    };
    // Calls visit(neighbour, ofA) once for every contact that shares a changed body with the given
    // contact; ofA: the shared body is the given contact's body A. A contact whose normal lies along
    // x is passed over where the body changed only along y, and the other way round: its value, a
    // sum of products with the normal, stays exactly as it is.
    template <typename Visit>
    void ForNeighbours(int contact, Moved a, Moved b, Visit visit) const;
    // Calls visit(neighbour, ofA, changed) for every contact of the given contact's changed bodies,
    // where `changed` is true exactly for the visits ForNeighbours makes (a contact that shares both
    // bodies may come twice, changed at most once). Without jumps that depend on the axes.
    template <typename Visit>
    void ForEveryNeighbour(int contact, Moved a, Moved b, Visit visit) const;
    // The parts a movement along the contact's normal changes.
    Moved AlongNormal(int contact) const
    {
        const Axis axis = axes[static_cast<std::size_t>(contact)];
        return {axis != AlongY, axis != AlongX};
    }

private:
    static Axis AxisOf(const Contact& contact);

    // The group of the body's entries, a new one for a body not seen yet in this build.
    int GroupOf(RigidBodyC* body);
    // A group for the body, with its counters cleared.
    int NewGroup(RigidBodyC* body);
    struct AxisRange {
        Axis first;
        Axis last;
        bool Holds(Axis axis) const { return first <= axis && axis <= last; }
    };
    static AxisRange AxesChangedBy(Moved moved);
    // A bit for a change along x, one for a change along y.
    static unsigned ChangeBits(Moved moved) { return unsigned{moved.x} | unsigned{moved.y} << 1; }
    // The change bits that alter a contact along the axis: x for along x, y for along y, either
    // for an oblique one.
    static unsigned BitsThatAlter(Axis axis) { return 0x231u >> (4 * axis) & 0xfu; }
    // visit(neighbour) for the group's contacts whose normal is in `range`, passing over those whose
    // other body is in `skip` and whose normal is in `skipRange`.
    template <typename Visit>
    void ForContactsOf(int group, AxisRange range, int skip, AxisRange skipRange, Visit visit) const;

    std::vector<Neighbour> entries; // grouped by body, each group by axis, then in contact order
    std::uint64_t stamp = 0;        // this build's, on the bodies it numbered
    int nullGroup = -1;             // the group of the null body in this build, if any
    std::vector<RigidBodyC*> groupBodies;
    std::vector<int> groupAxisFill;  // per group and axis: its entries' count, then where the next goes
    // Per group, where its entries along each axis begin and where its last ones end.
    std::vector<int> groupBounds; // AxisCount + 1 per group
    std::vector<std::pair<int, int>> endGroups; // per contact: the groups of body A and body B
    std::vector<Axis> axes;                     // per contact
};

inline BodyContactIndex::AxisRange BodyContactIndex::AxesChangedBy(Moved moved)
{
    return {moved.x ? AlongX : Oblique, moved.y ? AlongY : Oblique};
}

template <typename Visit>
void BodyContactIndex::ForContactsOf(int group, AxisRange range, int skip, AxisRange skipRange, Visit visit) const
{
    const int* bounds = &groupBounds[(AxisCount + 1) * static_cast<std::size_t>(group)];
    const int begin = bounds[range.first];
    const int end = bounds[range.last + 1];
    for (int i = begin; i < end; ++i) {
        const Neighbour& entry = entries[static_cast<std::size_t>(i)];
        if (entry.other != skip || !skipRange.Holds(entry.axis))
            visit(entry);
    }
}

// A contact that shares both bodies lies in both groups: the second pass skips it where the first
// visited it.
template <typename Visit>
void BodyContactIndex::ForNeighbours(int contact, Moved a, Moved b, Visit visit) const
{
    const auto [groupA, groupB] = Ends(contact);
    const AxisRange axesA = AxesChangedBy(a);
    if (a.Any())
        ForContactsOf(groupA, axesA, NoGroup, axesA, [&](const Neighbour& entry) { visit(entry, true); });
    if (b.Any() && groupB != groupA)
        ForContactsOf(groupB, AxesChangedBy(b), a.Any() ? groupA : NoGroup, axesA,
                      [&](const Neighbour& entry) { visit(entry, false); });
}

template <typename Visit>
void BodyContactIndex::ForEveryNeighbour(int contact, Moved a, Moved b, Visit visit) const
{
    const auto [groupA, groupB] = Ends(contact);
    const unsigned changesA = ChangeBits(a);
    const unsigned changesB = ChangeBits(b);
    if (changesA != 0) {
        const int* boundsA = &groupBounds[(AxisCount + 1) * static_cast<std::size_t>(groupA)];
        for (int i = boundsA[0]; i < boundsA[AxisCount]; ++i) {
            const Neighbour& entry = entries[static_cast<std::size_t>(i)];
            visit(entry, true, (changesA & BitsThatAlter(entry.axis)) != 0);
        }
    }
    if (changesB == 0 || groupB == groupA)
        return;
    // A contact of both bodies changed at A is not changed again at B.
    const int* boundsB = &groupBounds[(AxisCount + 1) * static_cast<std::size_t>(groupB)];
    for (int i = boundsB[0]; i < boundsB[AxisCount]; ++i) {
        const Neighbour& entry = entries[static_cast<std::size_t>(i)];
        const unsigned alters = BitsThatAlter(entry.axis);
        const bool changedAtA = (entry.other == groupA) & ((changesA & alters) != 0);
        visit(entry, false, ((changesB & alters) != 0) & !changedAtA);
    }
}
