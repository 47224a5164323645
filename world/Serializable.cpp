/*
 * Moves the values of registered fields between XML, the object's members and the cached copies
 * that the editor works on. Each AddField call puts a descriptor into the list for its type, and
 * VisitFieldGroups hands every list, with the codec for its values, to a reader, writer, puller or
 * pusher. Loading goes from XML to the members and then to the caches, while saving writes the
 * caches, so a changed member reaches the file only after a Pull. Object ids sit in their own list
 * and take a separate call.
 */
#include "world/Serializable.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "core/BoundedCopy.h"
#include "world/ComponentType.h"
#include "world/FieldGroups.h"
#include "world/FieldNumbers.h"
#include "world/FieldValueCodecs.h"
#include "world/SoundStruct.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};

// Groups by index: the field groups in group order, then the object ids.
constexpr std::size_t kObjectIdGroup = kFieldGroupNames.size();
constexpr std::size_t kGroupCount = kObjectIdGroup + 1;

const char* GroupName(std::size_t group) {
    return group == kObjectIdGroup ? kObjectIdGroupName : kFieldGroupNames[group];
}

// Calls visit(group index, field list, codec) for the 17 groups in group order.
template <typename Lists, typename Visitor>
void VisitFieldGroups(Lists& lists, Visitor&& visit) {
    // The index picks the XML element name, so it must match the order of kFieldGroupNames; a
    // wrong one would read and write a list under another group's name. The order of the calls is
    // the order of the groups in a saved object.
    visit(0, lists.floats, FloatCodec{});
    visit(1, lists.strings, TextCodec{});
    visit(2, lists.componentTypes, ComponentTypeCodec{});
    visit(3, lists.componentTypeLists, ComponentTypeCodec{});
    visit(4, lists.bools, BoolCodec{});
    visit(5, lists.ints, IntCodec{});
    visit(6, lists.vec2ds, Vector2DCodec{});
    visit(7, lists.intLists, IntCodec{});
    visit(8, lists.stringLists, TextCodec{});
    visit(9, lists.vec2dLists, Vector2DCodec{});
    visit(10, lists.eventLists, ObjectFieldCodec{});
    visit(11, lists.vec4s, Vector4Codec{});
    visit(12, lists.soundStructs, SoundStructCodec{});
    visit(13, lists.callables, ObjectFieldCodec{});
    visit(14, lists.animSyncs, AnimSyncCodec{});
    visit(15, lists.vec4Lists, Vector4Codec{});
    visit(16, lists.floatLists, FloatCodec{});
}

const std::string& FieldName(const std::unique_ptr<ObjectField>& field) { return field->name; }
template <typename M, typename C>
const std::string& FieldName(const FieldDescriptor<M, C>& field) {
    return field.name;
}

// The first field of the list with that name: a repeated name only ever reads its first field.
template <typename Field>
Field* FindField(std::vector<Field>& fields, const char* name) {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [name](const Field& field) { return FieldName(field) == name; });
    return found == fields.end() ? nullptr : &*found;
}

void NoteIssue(FieldReadIssues* issues, const char* group, const XMLElement& element, const char* what) {
    if (issues) {
        // With group G, element speed and text abc, the entry begins: key "G/speed" ("abc"). An
        // element without text leaves the bracket out.
        const char* text = element.GetText();
        issues->push_back(std::string("key \"") + group + "/" + element.Name() + "\"" +
                          (text ? std::string(" (\"") + text + "\")" : std::string()) + what);
    }
}

template <typename Codec, typename T>
bool ReadInto(const XMLElement& element, T& value) {
    return Codec::Read(element, value);
}

// The value a list item starts from before its element is read.
template <typename Codec, typename T>
T FreshItem() {
    return T{};
}
// An item naming no component type is "Add a Component", not the first type of the table.
template <>
int FreshItem<ComponentTypeCodec, int>() {
    return ComponentTypes::None - 1;
}

// The first child element of a host for each group, object ids included, found in one pass.
class GroupElements {
public:
    // A repeated group counts only once, by its first element, and a child whose name is no group
    // is passed over without an issue. The elements stay owned by their document, which must
    // outlive this object.
    explicit GroupElements(const XMLElement& host) {
        for (const XMLElement* child = host.FirstChildElement(); child; child = child->NextSiblingElement()) {
            const std::size_t group = IndexOf(child->Name());
            if (group < kGroupCount && !first_[group]) {
                first_[group] = child;
            }
        }
    }

    const XMLElement* Find(std::size_t group) const { return first_[group]; }

private:
    // kGroupCount for a name that is no group.
    static std::size_t IndexOf(const char* name) {
        for (std::size_t i = 0; i < kGroupCount; ++i) {
            if (std::strcmp(name, GroupName(i)) == 0) {
                return i;
            }
        }
        return kGroupCount;
    }

    std::array<const XMLElement*, kGroupCount> first_{};
};

// Reading one group element into the members of its fields.
struct GroupReader {
    const GroupElements& groups;
    FieldReadIssues* issues;

    template <typename Field, typename Codec>
    void operator()(std::size_t group, std::vector<Field>& fields, Codec codec) const {
        // The walk follows the XML, not the fields: a missing group or key leaves its member as it
        // was, and a key that appears twice is read twice, the later element on top of the
        // earlier.
        const XMLElement* groupElement = groups.Find(group);
        for (const XMLElement* element = groupElement ? groupElement->FirstChildElement() : nullptr; element;
             element = element->NextSiblingElement()) {
            Field* field = FindField(fields, element->Name());
            if (!field) {
                NoteIssue(issues, GroupName(group), *element, " names no field: ignored");
            } else if (!ReadField(*field, *element, codec)) {
                NoteIssue(issues, GroupName(group), *element, " does not read: value kept");
            }
        }
    }

    template <typename M, typename C, typename Codec>
    static bool ReadField(FieldDescriptor<M, C>& field, const XMLElement& element, Codec) {
        if constexpr (IsList<M>::value) {
            // Every child is one item, whatever its name; "size" is not consulted.
            bool allRead = true;
            // A key that is present replaces the whole list, so an element without children
            // empties it.
            field.member->clear();
            for (const XMLElement* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
                // The item is added before it is read, so one that fails still holds its place:
                // three items with a bad second still make three entries.
                field.member->push_back(FreshItem<Codec, typename M::value_type>());
                // The read stands left of && so that it runs even after an earlier item has
                // failed; the other way round, the remaining items would stay at their fresh
                // value.
                allRead = ReadInto<Codec>(*item, field.member->back()) && allRead;
            }
            return allRead;
        } else {
            return ReadInto<Codec>(element, *field.member);
        }
    }

    // An object field reads itself and its read counts as done, so a bad value inside it adds no
    // issue here.
    static bool ReadField(std::unique_ptr<ObjectField>& field, const XMLElement& element, ObjectFieldCodec) {
        field->Read(element);
        return true;
    }
};

// Writing the caches of one group's fields into a new group element.
struct GroupWriter {
    XMLDocument& document;
    XMLElement& host;

    template <typename Field, typename Codec>
    void operator()(std::size_t group, const std::vector<Field>& fields, Codec codec) const {
        if (fields.empty()) {
            return;
        }
        XMLElement* groupElement = host.InsertNewChildElement(GroupName(group));
        for (const Field& field : fields) {
            WriteField(field, *groupElement->InsertNewChildElement(FieldName(field).c_str()), codec);
        }
    }

    template <typename M, typename C, typename Codec>
    void WriteField(const FieldDescriptor<M, C>& field, XMLElement& element, Codec) const {
        if constexpr (IsList<M>::value) {
            // Two entries give the count as size and the children Item0 and Item1. Loading goes by
            // the children's order alone, so that order must match the cache.
            element.SetAttribute("size", FormatFieldCount(static_cast<unsigned>(field.cache.size())).c_str());
            for (std::size_t i = 0; i < field.cache.size(); ++i) {
                const std::string itemName = "Item" + std::to_string(i);
                Codec::Write(document, *element.InsertNewChildElement(itemName.c_str()), field.cache[i]);
            }
        } else {
            Codec::Write(document, element, field.cache);
        }
    }

    void WriteField(const std::unique_ptr<ObjectField>& field, XMLElement& element, ObjectFieldCodec) const {
        field->Write(document, element);
    }
};

// Text caches hold at most 259 bytes; a longer member is cut at a character boundary.
void CopyText(const std::string& from, FieldText& to) { CopyBounded(from, to.data(), to.size()); }

void CopyValue(const std::string& from, FieldText& to) { CopyText(from, to); }
// The text ends at the first zero byte, so a 300-byte member that is pulled and then pushed comes
// back with at most 259 bytes.
void CopyValue(const FieldText& from, std::string& to) { to = from.data(); }

void CopyValue(const std::vector<std::string>& from, std::vector<FieldText>& to) {
    to.assign(from.size(), FieldText{});
    for (std::size_t i = 0; i < from.size(); ++i) {
        CopyText(from[i], to[i]);
    }
}

void CopyValue(const std::vector<FieldText>& from, std::vector<std::string>& to) {
    to.clear();
    for (const FieldText& text : from) {
        to.emplace_back(text.data());
    }
}

// Each entry is copied and the copy pulled.
void CopyValue(const std::vector<SoundStruct>& from, std::vector<SoundStruct>& to) {
    to.clear();
    for (const SoundStruct& sound : from) {
        to.push_back(sound);
        // Registering a field leaves its cache empty (see Append), so the caches of the new copy
        // are filled here. Both Pull and Push pass through this overload, as member and cache have
        // the same type.
        to.back().Pull();
    }
}

template <typename T>
void CopyValue(const T& from, T& to) {
    to = from;
}

struct Puller {
    template <typename Field, typename Codec>
    void operator()(std::size_t, std::vector<Field>& fields, Codec) const {
        for (Field& field : fields) {
            Pull(field);
        }
    }
    template <typename M, typename C>
    static void Pull(FieldDescriptor<M, C>& field) {
        CopyValue(*field.member, field.cache);
    }
    static void Pull(std::unique_ptr<ObjectField>& field) { field->Pull(); }
};

struct Pusher {
    template <typename Field, typename Codec>
    void operator()(std::size_t, std::vector<Field>& fields, Codec) const {
        for (Field& field : fields) {
            Push(field);
        }
    }
    template <typename M, typename C>
    static void Push(FieldDescriptor<M, C>& field) {
        CopyValue(field.cache, *field.member);
    }
    static void Push(std::unique_ptr<ObjectField>& field) { field->Push(); }
};

// Room made at a group's first field: most objects register a few per group, and a regrown
// list moves every name and help text again.
constexpr std::size_t kFirstFieldsRoom = 4;

// The descriptor stores the member's address, so the member must stay in place for as long as the
// descriptor is used. The cache starts as C{}, not as the member's value: until the first Pull, a
// Save would write empty or zero values.
template <typename M, typename C>
void Append(std::vector<FieldDescriptor<M, C>>& list, std::string name, M* member, std::string help) {
    if (list.empty()) {
        list.reserve(kFirstFieldsRoom);
    }
    list.push_back(FieldDescriptor<M, C>{std::move(name), std::move(help), member, C{}});
}

} // namespace

Serializable::Serializable() = default;

Serializable::~Serializable() = default;

void Serializable::Load(const XMLElement* element, FieldReadIssues* issues) {
    if (!element) {
        return;
    }
    ReadFields(*element, issues);
    // Pulling covers all fields, including those the XML did not mention, so the caches match the
    // members after a load.
    Pull();
}

// Save only adds elements. Give it a host without field groups: a load takes the first element of
// each group, so an older one would win over what is written here.
void Serializable::Save(XMLDocument& document, XMLElement* element) const {
    if (!element) {
        return;
    }
    WriteFields(document, *element);
    GroupWriter{document, *element}(kObjectIdGroup, objectIdFields_, IntCodec{});
}

void Serializable::ReadFields(const XMLElement& host, FieldReadIssues* issues) {
    const GroupElements groups(host);
    const GroupReader reader{groups, issues};
    VisitFieldGroups(fields_, reader);
    reader(kObjectIdGroup, objectIdFields_, IntCodec{});
}

void Serializable::WriteFields(XMLDocument& document, XMLElement& host) const {
    VisitFieldGroups(fields_, GroupWriter{document, host});
}

void Serializable::Pull() {
    VisitFieldGroups(fields_, Puller{});
    // VisitFieldGroups knows only the lists in fields_, so the object ids need this direct call;
    // leaving it out would save stale ids.
    Puller{}(kObjectIdGroup, objectIdFields_, IntCodec{});
}

// Writes every member, changed or not: a member altered since the last Pull is set back to its
// cached value.
void Serializable::Push() {
    VisitFieldGroups(fields_, Pusher{});
    Pusher{}(kObjectIdGroup, objectIdFields_, IntCodec{});
}

// Unlike Pull, this does not rebuild the cached list from the member, so edits made to the cached
// entries survive; each entry only copies its own members into its own caches.
void Serializable::PullSoundStructs() {
    for (auto& field : fields_.soundStructs) {
        for (SoundStruct& sound : field.cache) {
            sound.Pull();
        }
    }
}

// The pointer type alone picks the list, and with it the codec and the XML group. Within a group,
// the order of registration is the order in the file. Two fields sharing a name and group are both
// written, but a load fills only the first.
void Serializable::AddField(std::string name, float* member, std::string help) {
    Append(fields_.floats, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, std::string* member, std::string help) {
    Append(fields_.strings, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, bool* member, std::string help) {
    Append(fields_.bools, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, int* member, std::string help) {
    Append(fields_.ints, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, Vector2D* member, std::string help) {
    Append(fields_.vec2ds, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, std::vector<int>* member, std::string help) {
    Append(fields_.intLists, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, std::vector<std::string>* member, std::string help) {
    Append(fields_.stringLists, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, std::vector<Vector2D>* member, std::string help) {
    Append(fields_.vec2dLists, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, Vector4* member, std::string help) {
    Append(fields_.vec4s, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, std::vector<SoundStruct>* member, std::string help) {
    Append(fields_.soundStructs, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, std::vector<AnimSyncEntry>* member, std::string help) {
    Append(fields_.animSyncs, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, std::vector<Vector4>* member, std::string help) {
    Append(fields_.vec4Lists, std::move(name), member, std::move(help));
}
void Serializable::AddField(std::string name, std::vector<float>* member, std::string help) {
    Append(fields_.floatLists, std::move(name), member, std::move(help));
}
// AddField would put an int among the plain ints, so component types have a function of their own
// that sends them to their own group and codec.
void Serializable::AddComponentTypeField(std::string name, int* member, std::string help) {
    Append(fields_.componentTypes, std::move(name), member, std::move(help));
}
void Serializable::AddComponentTypeField(std::string name, std::vector<int>* member, std::string help) {
    Append(fields_.componentTypeLists, std::move(name), member, std::move(help));
}
// Kept out of fields_, so code that goes through the FieldLists alone does not see these ids.
void Serializable::AddObjectIdField(std::string name, int* member, std::string help) {
    Append(objectIdFields_, std::move(name), member, std::move(help));
}
