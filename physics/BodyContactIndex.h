#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class RigidBodyC;
struct Contact;

// For each body of a pool (a group), the contacts that involve it, so that a change to one body
// touches only its own contacts.
class BodyContactIndex {
public:
    static constexpr int NoGroup = -1;

    struct Neighbour {
        int contact;
        int other; // the group of the contact's other body
        bool atA;  // the group's body is the contact's body A
    };

    void Build(const Contact* contacts, int count);
    int GroupCount() const { return static_cast<int>(groupBodies.size()); }
    RigidBodyC* Body(int group) const { return groupBodies[static_cast<std::size_t>(group)]; }
    // The groups of the contact's body A and body B (the same for a body that meets itself).
    std::pair<int, int> Ends(int contact) const { return endGroups[static_cast<std::size_t>(contact)]; }
    // Calls visit(neighbour, ofA) once for every contact that shares body A (when aMoved) or body B
    // (when bMoved) with the given contact; ofA: the shared body is the given contact's body A.
    template <typename Visit>
    void ForNeighbours(int contact, bool aMoved, bool bMoved, Visit visit) const;
    // The same, passing over neighbours whose normal lies along the other axis than the given
    // contact's: moving a body along the given contact's normal leaves their penetration exactly
    // as it is (a sum of products with zero).
    template <typename Visit>
    void ForNeighboursAlongNormal(int contact, bool aMoved, bool bMoved, Visit visit) const;

private:
    // A contact's normal: along x, along y, or neither.
    enum Axis : unsigned char { AlongX, Oblique, AlongY };
    static Axis AxisOf(const Contact& contact);

    // The group of the body's entries, a new one for a body not seen yet in this build.
    int GroupOf(RigidBodyC* body);
    // visit(neighbour) for the group's contacts whose normal is of the axes from `first` to
    // `last`, passing over those whose other body is in `skip`.
    template <typename Visit>
    void ForContactsOf(int group, int skip, Axis first, Axis last, Visit visit) const;
    template <typename Visit>
    void ForNeighboursOfAxes(int contact, bool aMoved, bool bMoved, Axis first, Axis last, Visit visit) const;

    std::vector<Neighbour> entries; // grouped by body, each group by axis, then in contact order
    std::uint64_t stamp = 0;        // this build's, on the bodies it numbered
    int nullGroup = -1;             // the group of the null body in this build, if any
    std::vector<RigidBodyC*> groupBodies;
    std::vector<int> groupSize;
    std::vector<int> groupBegin;    // one more than there are groups
    std::vector<int> groupAxisBegin; // per group and axis from Oblique on: where its entries begin
    std::vector<int> groupFill;
    std::vector<std::pair<int, int>> endGroups; // per contact: the groups of body A and body B
    std::vector<Axis> axes;                     // per contact
};

template <typename Visit>
void BodyContactIndex::ForContactsOf(int group, int skip, Axis first, Axis last, Visit visit) const
{
    const auto g = static_cast<std::size_t>(group);
    const int begin = first == AlongX ? groupBegin[g] : groupAxisBegin[2 * g + first - 1];
    const int end = last == AlongY ? groupBegin[g + 1] : groupAxisBegin[2 * g + last];
    for (int i = begin; i < end; ++i) {
        const Neighbour& entry = entries[static_cast<std::size_t>(i)];
        if (entry.other != skip)
            visit(entry);
    }
}

// A contact that shares both bodies lies in both groups: the second pass skips it.
template <typename Visit>
void BodyContactIndex::ForNeighboursOfAxes(int contact, bool aMoved, bool bMoved, Axis first, Axis last,
                                           Visit visit) const
{
    const auto [groupA, groupB] = Ends(contact);
    if (aMoved)
        ForContactsOf(groupA, NoGroup, first, last, [&](const Neighbour& entry) { visit(entry, true); });
    if (bMoved && groupB != groupA)
        ForContactsOf(groupB, aMoved ? groupA : NoGroup, first, last,
                      [&](const Neighbour& entry) { visit(entry, false); });
}

template <typename Visit>
void BodyContactIndex::ForNeighbours(int contact, bool aMoved, bool bMoved, Visit visit) const
{
    ForNeighboursOfAxes(contact, aMoved, bMoved, AlongX, AlongY, visit);
}

template <typename Visit>
void BodyContactIndex::ForNeighboursAlongNormal(int contact, bool aMoved, bool bMoved, Visit visit) const
{
    const Axis axis = axes[static_cast<std::size_t>(contact)];
    ForNeighboursOfAxes(contact, aMoved, bMoved, axis == AlongY ? Oblique : AlongX, axis == AlongX ? Oblique : AlongY,
                        visit);
}
