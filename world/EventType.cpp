/*
 * Translates between event type numbers and XML element names through one table, with the number
 * as the index.
 */
#include "world/EventType.h"

#include "world/NameTable.h"

namespace {
// Must follow the order of the EventTypes enum, whose identifiers can differ from the names:
// LevelTransit is 40, and entry 40 is "Switch_Levels". Inserting a name without its enumerator in
// the same place would shift the meaning of all later ones.
constexpr std::string_view kEventNames[EventTypes::Count] = {
    "Activate_Function", "Activate_Light", "Activate_Object", "Add_Object_To_Quadtree",
    "Attract_Enemy", "Blur_Screen", "Button_Settings_Event", "Button_Event", "Camera_Fade",
    "Camera_Offset", "Camera_Shake", "Camera_Target", "Camera_Zoom", "Change_Lighting",
    "Change_Lighting_World", "Change_Tint", "Create_Ripple", "Create_Textbox", "Crouch_Player",
    "Destroy_Object", "Disable_Enemy", "Disable_Player", "Enable_Player", "Exit_Game",
    "Fade_In_BGM", "Fade_In_LSFX", "Fade_Out_BGM", "Fade_Out_LSFX", "Fade_Space", "Flip_Player",
    "Follow_Player_Facing", "Move_BG", "Move_Camera", "Move_Object", "Play_SFX", "Reset_Data",
    "Restart_Level", "Set_Global_Variable", "Spawn_Item", "Special_Note", "Switch_Levels",
    "Text_Transition", "Toggle_Component", "Toggle_HUD", "Toggle_Space", "Uncrouch_Player",
    "Update_Mesh", "Wait", "WaitForLineEmitter", "Wait_For_Particles"};
} // namespace

EventType FindEventType(std::string_view name) {
    return FindInNameTable(kEventNames, EventTypes::Count, name);
}

std::string_view EventName(EventType type) { return NameAt(kEventNames, EventTypes::Count, type); }

// Count itself is refused, which is how a failed FindEventType is recognised.
bool IsEventType(int value) { return value >= 0 && value < EventTypes::Count; }
