/*
 * Implements what components share: links to siblings, callable functions built on demand, copying
 * by way of XML, and saved values. Derived classes register links, recipes and marked members, and
 * the methods here later walk those lists. Clone and CopyFrom both go through Save and Load, with
 * the disabled flag copied separately. A saved value is identified by its position in a list per
 * value type, so the order of registration is part of the saved data.
 */
#include "world/Component.h"

#include <tinyxml2.h>

#include "core/Model.h"
#include "world/Entity.h"
#include "world/Factories.h"

namespace {

Logger& Log() { return Model::Instance()->GetLogger(); }

template <typename T>
void Store(const std::vector<T*>& members, std::vector<SavedValue<T>>& out, ComponentType type,
           int ordinal, int entityId) {
    // Indices count within one value type: a component marking an int, a float and another int
    // stores ints 0 and 1 and float 0.
    for (std::size_t i = 0; i < members.size(); ++i) {
        out.push_back({*members[i], static_cast<int>(i), type, ordinal});
        Log().Log(true, 0, std::string(ComponentName(type)), " id ", entityId, " saved value ", *members[i]);
    }
}

// Writes the source's cached values into a scratch "Root"/"Gridbox" document and reads them
// into the destination.
void CopyThroughXml(const Component& source, Component& destination) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Root");
    document.InsertEndChild(root);
    tinyxml2::XMLElement* gridbox = document.NewElement("Gridbox");
    root->InsertEndChild(gridbox);
    source.Save(document, gridbox);
    destination.Load(gridbox);
}

} // namespace

Component::Component() = default;

Component::~Component() = default;

const std::vector<std::unique_ptr<GeneralCallableFunction>>& Component::GetFunctions() const {
    // Building resumes at the first recipe without a holder: with three recipes and one holder,
    // recipes 1 and 2 are built. A later call picks up recipes added since; the vector may then
    // reallocate, but the holders themselves stay put.
    while (functions_.size() < functionRecipes_.size()) {
        functions_.push_back(functionRecipes_[functions_.size()].BuildHolder());
    }
    return functions_;
}

void Component::LinkComponents(const std::vector<Component*>& siblings) {
    for (const std::unique_ptr<ComponentObjectBase>& link : links_) {
        // Null siblings are skipped. An optional link without a match keeps whatever it pointed
        // to; it is not reset.
        Component* match = nullptr;
        for (Component* sibling : siblings) {
            if (sibling != nullptr && sibling->GetType() == link->Type()) {
                match = sibling;
                break;
            }
        }
        if (match != nullptr) {
            link->Set(match);
        } else if (link->IsRequired()) {
            Log().Log(true, 1, "Could not find required component ", std::string(ComponentName(link->Type())),
                      " for component type ", std::string(ComponentName(type_)));
        }
    }
}

void Component::Unlink(ComponentType type) {
    for (const std::unique_ptr<ComponentObjectBase>& link : links_) {
        if (link->Type() == type) {
            link->Reset();
            return;
        }
    }
}

void Component::UnlinkAll(ComponentType type) {
    for (const std::unique_ptr<ComponentObjectBase>& link : links_) {
        if (link->Type() == type) {
            link->Reset();
        }
    }
}

void Component::RunEvents(const EventList& list) {
    if (owner_ != nullptr) {
        owner_->RunEvents(list);
    }
}

std::unique_ptr<Component> Component::Clone() {
    std::unique_ptr<Component> copy = CreateComponent(type_);
    // Callers must expect null when the factory makes nothing for this type; CloneAll leaves such
    // components out.
    if (copy == nullptr) {
        return nullptr;
    }
    PullSoundStructs();
    CopyThroughXml(*this, *copy);
    copy->SetType(type_);
    copy->SetDisabled(disabled_);
    return copy;
}

void Component::CopyFrom(const Component& source) {
    // A mismatch changes nothing here, since the fields of another type need not fit this one.
    if (source.GetType() != type_) {
        Log().Log(true, 1, "Cannot copy data from a component of a different type!");
        return;
    }
    CopyThroughXml(source, *this);
    disabled_ = source.IsDisabled();
}

void Component::RegisterSaveState() {
    // Three marked members still give one Save_State field, added at the first of them.
    if (!saveStateRegistered_) {
        saveStateRegistered_ = true;
        AddField("Save_State", &saveState_, "");
    }
}

void Component::AddSavedValue(Vector2D* member) {
    RegisterSaveState();
    // The list keeps the address, so the member must live as long as this component, and its place
    // in the list becomes its index in saved data.
    savedVec2ds_.push_back(member);
}

void Component::AddSavedValue(bool* member) {
    RegisterSaveState();
    savedBools_.push_back(member);
}

void Component::AddSavedValue(float* member) {
    RegisterSaveState();
    savedFloats_.push_back(member);
}

void Component::AddSavedValue(int* member) {
    RegisterSaveState();
    savedInts_.push_back(member);
}

// The saving flag is not consulted here, so the caller decides whether to store.
void Component::StoreSavedValues(EntitySavedValues& values, int entityId, int ordinal) const {
    Store(savedInts_, values.ints, type_, ordinal, entityId);
    Store(savedFloats_, values.floats, type_, ordinal, entityId);
    Store(savedBools_, values.bools, type_, ordinal, entityId);
    Store(savedVec2ds_, values.vec2ds, type_, ordinal, entityId);
}

template <typename T>
bool Component::Restore(const std::vector<T*>& members, const SavedValue<T>& saved, int entityId) {
    // The negative test comes first because the cast would turn -1 into a huge number. With two
    // marked ints, indices 0 and 1 are restored and 2 is refused, as happens when the saved data
    // holds more values than the component marks.
    if (saved.index < 0 || static_cast<std::size_t>(saved.index) >= members.size()) {
        Log().Log(true, 1, "Saved value ", saved.index, " of ", std::string(ComponentName(type_)), " id ",
                  entityId, " has no member to go to; skipped.");
        return false;
    }
    *members[saved.index] = saved.value;
    Log().Log(true, 0, std::string(ComponentName(type_)), " id ", entityId, " loaded value ", saved.value);
    return true;
}

bool Component::RestoreSavedValue(const SavedValue<Vector2D>& saved, int entityId) {
    return Restore(savedVec2ds_, saved, entityId);
}

bool Component::RestoreSavedValue(const SavedValue<bool>& saved, int entityId) {
    return Restore(savedBools_, saved, entityId);
}

bool Component::RestoreSavedValue(const SavedValue<float>& saved, int entityId) {
    return Restore(savedFloats_, saved, entityId);
}

bool Component::RestoreSavedValue(const SavedValue<int>& saved, int entityId) {
    return Restore(savedInts_, saved, entityId);
}
