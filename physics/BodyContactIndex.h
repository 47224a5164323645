#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class RigidBodyC;
struct Contact;

// For each body, the contacts of a pool that involve it, so that a change to one body
// touches only its own contacts.
class BodyContactIndex {
public:
    void Build(const Contact* contacts, int count);
    // Calls visitContact(contact index) once for every contact of either body (a body may be null).
    template <typename Visit>
    void ForContactsOf(const RigidBodyC* first, const RigidBodyC* second, Visit visitContact);

private:
    std::pair<std::size_t, std::size_t> Range(const RigidBodyC* body) const;

    std::vector<std::pair<const RigidBodyC*, int>> entries; // sorted by body, then contact
    std::vector<int> visited;                               // per contact: the visit that last reached it
    int visit = 0;
};

template <typename Visit>
void BodyContactIndex::ForContactsOf(const RigidBodyC* first, const RigidBodyC* second, Visit visitContact)
{
    const int stamp = ++visit;
    for (const RigidBodyC* body : {first, second}) {
        if (body == nullptr)
            continue;
        const auto [begin, end] = Range(body);
        for (std::size_t i = begin; i < end; ++i) {
            const int contact = entries[i].second;
            if (visited[static_cast<std::size_t>(contact)] == stamp)
                continue;
            visited[static_cast<std::size_t>(contact)] = stamp;
            visitContact(contact);
        }
    }
}
