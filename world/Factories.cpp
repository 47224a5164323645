/*
 * Makes components and events from a type number or an element name. Two tables map each type to a
 * function that builds the matching class; they are filled on first use and shared by all later
 * calls. A name is first looked up as a type, then the type goes through the same path as a direct
 * request, which finds the factory, builds the object and stamps the type on it. Failures are
 * logged and come back as null, so callers have to check the result.
 */
#include "world/Factories.h"

#include <string>

#include "core/Model.h"
#include "ai/EnemyDistort.h"
#include "ai/EnemyDoll.h"
#include "ai/EnemyMother.h"
#include "ai/EnemyPatrolR.h"
#include "ai/EnemyStatic.h"
#include "ai/NPC.h"
#include "audio/SoundC.h"
#include "events/ActivateFunction.h"
#include "events/ActivateLight.h"
#include "events/ActivateObject.h"
#include "events/AddAsStaticObject.h"
#include "events/AttractEnemy.h"
#include "events/BlurScreen.h"
#include "events/BtnSettingsEvent.h"
#include "events/ButtonEvent.h"
#include "events/CameraFade.h"
#include "events/CameraOffset.h"
#include "events/CameraShake.h"
#include "events/CameraTarget.h"
#include "events/CameraZoom.h"
#include "events/ChangeLighting.h"
#include "events/ChangeLightingWorld.h"
#include "events/ChangeTint.h"
#include "events/CreateRipple.h"
#include "events/CreateTextBox.h"
#include "events/CrouchPlayer.h"
#include "events/DestroyObject.h"
#include "events/DisableEnemy.h"
#include "events/DisablePlayer.h"
#include "events/EnablePlayer.h"
#include "events/EventObject.h"
#include "events/ExitGame.h"
#include "events/FadeInBGMs.h"
#include "events/FadeInLSFX.h"
#include "events/FadeOutBGMs.h"
#include "events/FadeOutLSFX.h"
#include "events/FadeSpace.h"
#include "events/FlipPlayer.h"
#include "events/FollowPlayerFacing.h"
#include "events/LevelTransit.h"
#include "events/MoveBG.h"
#include "events/MoveCamera.h"
#include "events/MoveObject.h"
#include "events/PlaySFX.h"
#include "events/ResetLevelData.h"
#include "events/RestartLevel.h"
#include "events/SetGlobalVariable.h"
#include "events/SimpleTimerC.h"
#include "events/SpawnItem.h"
#include "events/SpecialNotes.h"
#include "events/TextTransition.h"
#include "events/ToggleComponent.h"
#include "events/ToggleHUD.h"
#include "events/ToggleSpace.h"
#include "events/UncrouchPlayer.h"
#include "events/UpdateMesh.h"
#include "events/Wait.h"
#include "events/WaitForLineEmitter.h"
#include "events/WaitForParticles.h"
#include "gameplay/AlertC.h"
#include "gameplay/ButtonC.h"
#include "gameplay/ButtonManagerC.h"
#include "gameplay/CarryableC.h"
#include "gameplay/ControllerC.h"
#include "gameplay/CreatorC.h"
#include "gameplay/DebugControllerC.h"
#include "gameplay/HUDC.h"
#include "gameplay/HidableC.h"
#include "gameplay/InteractableC.h"
#include "gameplay/LevelTransitC.h"
#include "gameplay/NotesC.h"
#include "gameplay/PickupableC.h"
#include "gameplay/PlayerC.h"
#include "gameplay/SavePointC.h"
#include "gameplay/SocketC.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/LightC.h"
#include "render/LineEmitterC.h"
#include "render/MeshC.h"
#include "render/ParticleSystemC.h"
#include "render/RippleC.h"
#include "render/ShadowC.h"
#include "render/TextC.h"
#include "world/IdentifierC.h"
#include "world/NoneC.h"
#include "world/ReadingFile.h"
#include "world/TransformC.h"

// Adds one entry per component type. A new component class needs its include above and a line
// here, otherwise requests for its type end in the "has no factory" message. The class names do
// not follow one pattern: the enemies, NPC and EventObject are components without the C ending,
// and EventObject and SimpleTimerC come from the events folder although they belong in this table.
void RegisterComponentFactories(ComponentFactoryMap& map) {
    map.emplace(ComponentTypes::None, &Create<NoneC, Component>);
    map.emplace(ComponentTypes::Alert, &Create<AlertC, Component>);
    map.emplace(ComponentTypes::Animator, &Create<AnimatorC, Component>);
    map.emplace(ComponentTypes::Button, &Create<ButtonC, Component>);
    map.emplace(ComponentTypes::ButtonManager, &Create<ButtonManagerC, Component>);
    map.emplace(ComponentTypes::Carry, &Create<CarryableC, Component>);
    map.emplace(ComponentTypes::Controller, &Create<ControllerC, Component>);
    map.emplace(ComponentTypes::Creator, &Create<CreatorC, Component>);
    map.emplace(ComponentTypes::DebugController, &Create<DebugControllerC, Component>);
    map.emplace(ComponentTypes::EnemyDistort, &Create<EnemyDistort, Component>);
    map.emplace(ComponentTypes::EnemyDoll, &Create<EnemyDoll, Component>);
    map.emplace(ComponentTypes::EnemyMother, &Create<EnemyMother, Component>);
    map.emplace(ComponentTypes::EnemyPatrolR, &Create<EnemyPatrolR, Component>);
    map.emplace(ComponentTypes::EnemyStatic, &Create<EnemyStatic, Component>);
    map.emplace(ComponentTypes::EventObject, &Create<EventObject, Component>);
    map.emplace(ComponentTypes::Hidable, &Create<HidableC, Component>);
    map.emplace(ComponentTypes::HUD, &Create<HUDC, Component>);
    map.emplace(ComponentTypes::Identifier, &Create<IdentifierC, Component>);
    map.emplace(ComponentTypes::Interact, &Create<InteractableC, Component>);
    map.emplace(ComponentTypes::LevelTransit, &Create<LevelTransitC, Component>);
    map.emplace(ComponentTypes::Light, &Create<LightC, Component>);
    map.emplace(ComponentTypes::LineEmitter, &Create<LineEmitterC, Component>);
    map.emplace(ComponentTypes::Mesh, &Create<MeshC, Component>);
    map.emplace(ComponentTypes::Notes, &Create<NotesC, Component>);
    map.emplace(ComponentTypes::NPC, &Create<NPC, Component>);
    map.emplace(ComponentTypes::ParticleSystem, &Create<ParticleSystemC, Component>);
    map.emplace(ComponentTypes::Pickup, &Create<PickupableC, Component>);
    map.emplace(ComponentTypes::Player, &Create<PlayerC, Component>);
    map.emplace(ComponentTypes::Rigidbody, &Create<RigidBodyC, Component>);
    map.emplace(ComponentTypes::Ripple, &Create<RippleC, Component>);
    map.emplace(ComponentTypes::SavePoint, &Create<SavePointC, Component>);
    map.emplace(ComponentTypes::Shadow, &Create<ShadowC, Component>);
    map.emplace(ComponentTypes::SimpleTimer, &Create<SimpleTimerC, Component>);
    map.emplace(ComponentTypes::Socket, &Create<SocketC, Component>);
    map.emplace(ComponentTypes::Sound, &Create<SoundC, Component>);
    map.emplace(ComponentTypes::Text, &Create<TextC, Component>);
    map.emplace(ComponentTypes::Transform, &Create<TransformC, Component>);
}

// Covers each event type below EventTypes::Count, so a valid event name also finds a factory as
// long as the table is left as filled here. A new event type needs three matching changes: the
// enumerator, its name at the same position in the name table, and an entry here.
void RegisterEventFactories(EventFactoryMap& map) {
    map.emplace(EventTypes::ActivateFunction, &Create<ActivateFunction, Event>);
    map.emplace(EventTypes::ActivateLight, &Create<ActivateLight, Event>);
    map.emplace(EventTypes::ActivateObject, &Create<ActivateObject, Event>);
    map.emplace(EventTypes::AddAsStaticObject, &Create<AddAsStaticObject, Event>);
    map.emplace(EventTypes::AttractEnemy, &Create<AttractEnemy, Event>);
    map.emplace(EventTypes::BlurScreen, &Create<BlurScreen, Event>);
    map.emplace(EventTypes::BtnSettingsEvent, &Create<BtnSettingsEvent, Event>);
    map.emplace(EventTypes::ButtonEvent, &Create<ButtonEvent, Event>);
    map.emplace(EventTypes::CameraFade, &Create<CameraFade, Event>);
    map.emplace(EventTypes::CameraOffset, &Create<CameraOffset, Event>);
    map.emplace(EventTypes::CameraShake, &Create<CameraShake, Event>);
    map.emplace(EventTypes::CameraTarget, &Create<CameraTarget, Event>);
    map.emplace(EventTypes::CameraZoom, &Create<CameraZoom, Event>);
    map.emplace(EventTypes::ChangeLighting, &Create<ChangeLighting, Event>);
    map.emplace(EventTypes::ChangeLightingWorld, &Create<ChangeLightingWorld, Event>);
    map.emplace(EventTypes::ChangeTint, &Create<ChangeTint, Event>);
    map.emplace(EventTypes::CreateRipple, &Create<CreateRipple, Event>);
    map.emplace(EventTypes::CreateTextBox, &Create<CreateTextBox, Event>);
    map.emplace(EventTypes::CrouchPlayer, &Create<CrouchPlayer, Event>);
    map.emplace(EventTypes::DestroyObject, &Create<DestroyObject, Event>);
    map.emplace(EventTypes::DisableEnemy, &Create<DisableEnemy, Event>);
    map.emplace(EventTypes::DisablePlayer, &Create<DisablePlayer, Event>);
    map.emplace(EventTypes::EnablePlayer, &Create<EnablePlayer, Event>);
    map.emplace(EventTypes::ExitGame, &Create<ExitGame, Event>);
    map.emplace(EventTypes::FadeInBGMs, &Create<FadeInBGMs, Event>);
    map.emplace(EventTypes::FadeInLSFX, &Create<FadeInLSFX, Event>);
    map.emplace(EventTypes::FadeOutBGMs, &Create<FadeOutBGMs, Event>);
    map.emplace(EventTypes::FadeOutLSFX, &Create<FadeOutLSFX, Event>);
    map.emplace(EventTypes::FadeSpace, &Create<FadeSpace, Event>);
    map.emplace(EventTypes::FlipPlayer, &Create<FlipPlayer, Event>);
    map.emplace(EventTypes::FollowPlayerFacing, &Create<FollowPlayerFacing, Event>);
    map.emplace(EventTypes::MoveBG, &Create<MoveBG, Event>);
    map.emplace(EventTypes::MoveCamera, &Create<MoveCamera, Event>);
    map.emplace(EventTypes::MoveObject, &Create<MoveObject, Event>);
    map.emplace(EventTypes::PlaySFX, &Create<PlaySFX, Event>);
    map.emplace(EventTypes::ResetLevelData, &Create<ResetLevelData, Event>);
    map.emplace(EventTypes::RestartLevel, &Create<RestartLevel, Event>);
    map.emplace(EventTypes::SetGlobalVariable, &Create<SetGlobalVariable, Event>);
    map.emplace(EventTypes::SpawnItem, &Create<SpawnItem, Event>);
    map.emplace(EventTypes::SpecialNotes, &Create<SpecialNotes, Event>);
    // The event class, not to be confused with LevelTransitC, which is registered as a component
    // under ComponentTypes::LevelTransit. The two keys belong to different enums and different
    // maps.
    map.emplace(EventTypes::LevelTransit, &Create<LevelTransit, Event>);
    map.emplace(EventTypes::TextTransition, &Create<TextTransition, Event>);
    map.emplace(EventTypes::ToggleComponent, &Create<ToggleComponent, Event>);
    map.emplace(EventTypes::ToggleHUD, &Create<ToggleHUD, Event>);
    map.emplace(EventTypes::ToggleSpace, &Create<ToggleSpace, Event>);
    map.emplace(EventTypes::UncrouchPlayer, &Create<UncrouchPlayer, Event>);
    map.emplace(EventTypes::UpdateMesh, &Create<UpdateMesh, Event>);
    map.emplace(EventTypes::Wait, &Create<Wait, Event>);
    map.emplace(EventTypes::WaitForLineEmitter, &Create<WaitForLineEmitter, Event>);
    map.emplace(EventTypes::WaitForParticles, &Create<WaitForParticles, Event>);
}

// Returns the one shared table by mutable reference, so an entry changed through it affects every
// later CreateComponent call.
ComponentFactoryMap& ComponentFactories() {
    // Built on the first call, which avoids depending on the initialisation order of globals in
    // other source files. The language runs this initialiser once, even when several threads
    // arrive together. The registering function gets the map as a parameter and must not call
    // ComponentFactories itself, because re-entering the initialiser of a local static is
    // undefined.
    static ComponentFactoryMap map = [] {
        ComponentFactoryMap filled;
        RegisterComponentFactories(filled);
        return filled;
    }();
    return map;
}

// Works like ComponentFactories, with its own table for events. Keeping the tables apart matters
// because both are keyed by plain type numbers, and the same number can mean a component in one
// and an event in the other.
EventFactoryMap& EventFactories() {
    static EventFactoryMap map = [] {
        EventFactoryMap filled;
        RegisterEventFactories(filled);
        return filled;
    }();
    return map;
}

namespace {

// The factory's product under a key with its type set, or null with one ERROR line.
template <class Object, class Map>
std::unique_ptr<Object> CreateFrom(const Map& map, int type, const char* kind) {
    // Uses find rather than indexing, so asking for an unknown type does not add an empty entry to
    // the table.
    const auto found = map.find(type);
    // A key that is present but holds a null function counts as missing, since calling it would
    // crash. A request for EventTypes::Count, which is 50 and has no entry in the filled table,
    // also ends here.
    if (found == map.end() || found->second == nullptr) {
        Model::Instance()->GetLogger().Log(true, 1, kind, " type ", type, " has no factory!");
        return nullptr;
    }
    std::unique_ptr<Object> object = found->second();
    // The factory functions take no arguments, so the key is recorded on the object here.
    // EventListField::Write later turns an event's type back into its element name:
    // "Switch_Levels" is looked up as 40, a LevelTransit is built and marked 40, and 40 gives
    // "Switch_Levels" again on saving. A factory must return an object, because the type is set on
    // it right away.
    object->SetType(type);
    return object;
}

// Used for names that match no type. The message starts with the ReadingFile prefix, unlike the
// one in CreateFrom, because names come from element names while bare type numbers can also come
// from the editor.
void LogUnknownName(const char* kind, std::string_view name) {
    Model::Instance()->GetLogger().Log(true, 1, ReadingFile::Prefix(), kind, " name(", std::string(name),
                                       ") does not exist in the library!");
}

} // namespace

// Object is named explicitly because it appears only in the return type and cannot be deduced; the
// map type is.
std::unique_ptr<Component> CreateComponent(ComponentType type) {
    return CreateFrom<Component>(ComponentFactories(), type, "Component");
}

// Also the editor's way to a new event, through FreshEvent, where the number comes from the type
// drop-down and not from a file.
std::unique_ptr<Event> CreateEvent(EventType type) {
    return CreateFrom<Event>(EventFactories(), type, "Event");
}

std::unique_ptr<Component> CreateComponentNamed(std::string_view name) {
    const ComponentType type = FindComponentType(name);
    // Checked before creating, so an unknown name is reported by its text and not as a type number
    // that means nothing to the reader of the log. Returning here also keeps it to one message per
    // failure.
    if (!IsComponentType(type)) {
        LogUnknownName("Component", name);
        return nullptr;
    }
    return CreateComponent(type);
}

// EventListField::Read calls this for each child element and leaves out those that give null, so
// one misspelt event is logged and the rest of the list still loads. The match is exact: "wait" is
// not found, while "Wait" gives type 47.
std::unique_ptr<Event> CreateEventNamed(std::string_view name) {
    const EventType type = FindEventType(name);
    if (!IsEventType(type)) {
        LogUnknownName("Event", name);
        return nullptr;
    }
    // Can still return null if the type's entry has been removed or emptied, in which case
    // CreateFrom logs it.
    return CreateEvent(type);
}
