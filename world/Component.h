#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageReceiver.h"
#include "core/SavedState.h"
#include "core/Vector2D.h"
#include "events/Event.h"
#include "world/CallableFunctionRecipe.h"
#include "world/ComponentObject.h"
#include "world/ComponentType.h"
#include "world/Serializable.h"

class Entity;
class EntityList;

// Base of every part of an entity. Update and OnCollision are skipped by the entity while
// the component is disabled; every other slot is called regardless.
class Component : public Serializable, public MessageReceiver {
public:
    Component();
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Initialize() {}
    virtual void Exit() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnCollision(Entity* /*other*/) {}
    virtual void OnCollisionExit(Entity* /*other*/) {}
    void OnMessage(ComponentMessage /*message*/) override {}
    virtual void OnMessage2(ComponentMessage /*message*/) {}
    virtual void OnDestroy() {}
    virtual void DebugDraw() {}

    ComponentType GetType() const { return type_; }
    void SetType(ComponentType type) { type_ = type; }
    Entity* GetOwner() const { return owner_; }
    void SetOwner(Entity* owner) { owner_ = owner; }
    EntityList* GetEntityList() const { return entityList_; }
    void SetEntityList(EntityList* list) { entityList_ = list; }
    bool IsDisabled() const { return disabled_; }
    void SetDisabled(bool disabled) { disabled_ = disabled; }

    // Resolves every link to the first sibling of its type; a required link that finds none logs.
    void LinkComponents(const std::vector<Component*>& siblings);
    // Resets the first link of the type, required or not.
    void Unlink(ComponentType type);
    // Resets every link of the type.
    void UnlinkAll(ComponentType type);
    // Hands one of this component's event lists to the owner's queue.
    void RunEvents(const EventList& list);

    // A new component of the same type with this component's edited (cached) values and disabled
    // flag; no owner, list, spawned entities or saved values. The source's members are untouched.
    std::unique_ptr<Component> Clone();
    // Copies the cached values of a component of the same type into this one.
    void CopyFrom(const Component& source);

    // The typed links to siblings in the order the constructor added them, each with its type and
    // required flag.
    const std::vector<std::unique_ptr<ComponentObjectBase>>& GetLinks() const { return links_; }
    // The registered callable functions in registration order, built on the first call.
    const std::vector<std::unique_ptr<GeneralCallableFunction>>& GetFunctions() const;
    // Entities this component spawned that its entity has not adopted yet.
    std::vector<std::unique_ptr<Entity>>& SpawnedEntities() { return spawned_; }

    bool IsSavingState() const { return saveState_; }
    // Appends the marked members' values under the entity; `ordinal` tells this component apart
    // from earlier ones of its type on the same entity.
    void StoreSavedValues(EntitySavedValues& values, int entityId, int ordinal) const;
    // Writes one stored value back into the marked member at its index; false (and one log line)
    // when this component has no such member.
    bool RestoreSavedValue(const SavedValue<Vector2D>& saved, int entityId);
    bool RestoreSavedValue(const SavedValue<bool>& saved, int entityId);
    bool RestoreSavedValue(const SavedValue<float>& saved, int entityId);
    bool RestoreSavedValue(const SavedValue<int>& saved, int entityId);

protected:
    template <class T>
    void AddLink(T** member, bool required) {
        links_.push_back(std::make_unique<ComponentObject<T>>(member));
        links_.back()->SetRequired(required);
    }

    // name is a literal: the recipe keeps the pointer.
    template <class C, class... Args>
    void AddFunction(const char* name, void (C::*function)(Args...), std::vector<std::string> argumentNames = {}) {
        if (functionRecipes_.empty()) {
            functionRecipes_.reserve(kFirstFunctionsRoom);
        }
        functionRecipes_.emplace_back(name, function, std::move(argumentNames));
    }

    void AddSavedValue(Vector2D* member);
    void AddSavedValue(bool* member);
    void AddSavedValue(float* member);
    void AddSavedValue(int* member);

private:
    // Room made at the first function, so that a component's few recipes are seldom moved.
    static constexpr std::size_t kFirstFunctionsRoom = 4;

    void RegisterSaveState();
    template <typename T>
    bool Restore(const std::vector<T*>& members, const SavedValue<T>& saved, int entityId);

    std::vector<std::unique_ptr<Entity>> spawned_;
    std::vector<std::unique_ptr<ComponentObjectBase>> links_;
    ComponentType type_ = 0;
    bool saveState_ = false;
    bool saveStateRegistered_ = false;
    std::vector<Vector2D*> savedVec2ds_;
    std::vector<bool*> savedBools_;
    std::vector<float*> savedFloats_;
    std::vector<int*> savedInts_;
    std::vector<CallableFunctionRecipe> functionRecipes_;
    mutable std::vector<std::unique_ptr<GeneralCallableFunction>> functions_;
    EntityList* entityList_ = nullptr;
    Entity* owner_ = nullptr;
    bool disabled_ = false;
};
