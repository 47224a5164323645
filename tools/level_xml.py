"""Writes level, scene and prefab documents in the game's XML layout.

Values are written the way the engine's field serialisation writes them:
floats as "%.8g" of the 32-bit value, ints as "%d", bools "true"/"false",
vectors as x/y(/z/w) attributes, lists with a "size" attribute and Item<n> children,
event lists with one child per event named after its kind. Documents print like
TinyXML2's default printer (four-space indentation, no declaration).
"""
import math
import struct

GROUP_ORDER = ["floats", "strings", "componenttypes", "veccomponenttypes", "bools", "ints", "vec2ds",
               "vecints", "vecstrings", "vecvec2ds", "vecEvents", "vec3ds", "soundstructs",
               "callableFunctions", "animSyncs", "vecvec4ds", "vecFloats"]


def f32(value):
    """'%.8g' of the value rounded to a 32-bit float, as the C++ writer prints it."""
    return "%.8g" % struct.unpack("<f", struct.pack("<f", float(value)))[0]


class Element:
    def __init__(self, name, attrs=None, text=None, children=None):
        self.name = name
        self.attrs = list(attrs or [])
        self.text = text
        self.children = list(children or [])

    def add(self, child):
        self.children.append(child)
        return child

    def render(self, depth=0, out=None):
        out = [] if out is None else out
        pad = "    " * depth
        attrs = "".join(' %s="%s"' % (k, _escape(v, True)) for k, v in self.attrs)
        if self.children:
            out.append("%s<%s%s>\n" % (pad, self.name, attrs))
            for child in self.children:
                child.render(depth + 1, out)
            out.append("%s</%s>\n" % (pad, self.name))
        elif self.text:
            out.append("%s<%s%s>%s</%s>\n" % (pad, self.name, attrs, _escape(self.text), self.name))
        else:
            out.append("%s<%s%s/>\n" % (pad, self.name, attrs))
        return out


def _escape(text, attribute=False):
    text = str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return text.replace('"', "&quot;") if attribute else text


def vec_attrs(values):
    return list(zip("xyzw", (f32(v) for v in values)))


# Field kinds: how one value of a group is written into its field element.
def _value_element(group, name, value):
    if group == "floats":
        return Element(name, text=f32(value))
    if group in ("strings", "componenttypes"):
        return Element(name, text=value)
    if group == "bools":
        return Element(name, text="true" if value else "false")
    if group == "ints":
        return Element(name, text="%d" % value)
    if group in ("vec2ds", "vec3ds"):
        return Element(name, vec_attrs(value))
    field = Element(name, [("size", "%u" % len(value))])
    for i, item in enumerate(value):
        field.add(_item_element(group, "Item%d" % i, item))
    return field


def _item_element(group, name, item):
    if group in ("vecints",):
        return Element(name, text="%d" % item)
    if group == "vecFloats":
        return Element(name, text=f32(item))
    if group in ("vecstrings", "veccomponenttypes"):
        return Element(name, text=item)
    if group in ("vecvec2ds", "vecvec4ds"):
        return Element(name, vec_attrs(item))
    if group == "animSyncs":
        return Element(name, [("frame", "%d" % item[1]), ("sound_id", "%d" % item[0])])
    if group == "soundstructs":
        filename, volume = item
        return Element(name, children=[Element("floats", children=[Element("Volume", text=f32(volume))]),
                                       Element("strings", children=[Element("Filename", text=filename)])])
    if group == "vecEvents":
        return item.element()
    raise ValueError("unknown list group " + group)


class Fields:
    """An object's registered fields: (name, group, default) in registration order."""

    def __init__(self, *table):
        self.table = table
        self.names = {name for name, _, _ in table}

    def write(self, host, values):
        unknown = set(values) - self.names
        if unknown:
            raise KeyError("%s has no fields %s" % (host.name, sorted(unknown)))
        for group in GROUP_ORDER:
            fields = [(n, values.get(n, d)) for n, g, d in self.table if g == group]
            if fields:
                group_element = host.add(Element(group))
                for name, value in fields:
                    if group == "vecEvents":
                        field = group_element.add(Element(name, [("size", "%u" % len(value))]))
                        for event in value:
                            field.add(event.element())
                    elif group == "callableFunctions":
                        group_element.add(value.element(name))
                    else:
                        group_element.add(_value_element(group, name, value))
        return host


class Event:
    """One event of an event list: its kind (element name) and parameter values."""

    def __init__(self, kind, **values):
        self.kind = kind
        self.values = values

    def element(self):
        return EVENT_FIELDS[self.kind].write(Element(self.kind), self.values)


class Callable:
    """A callable-function field: component name, function name and arguments."""

    def __init__(self, component, function, arguments=None):
        self.component = component
        self.function = function
        self.arguments = arguments

    def element(self, name):
        field = Element(name, [("componentType", self.component)])
        call = field.add(Element(self.function))
        if self.arguments:
            self.arguments[0].write(call, self.arguments[1])
        return field


def component(kind, **values):
    """A component element named by its kind, with all its fields."""
    return COMPONENT_FIELDS[kind].write(Element(kind), values)


ZERO2, ONE2 = (0.0, 0.0), (1.0, 1.0)
WHITE4 = (1.0, 1.0, 1.0, 1.0)

EVENT_FIELDS = {
    "Activate_Function": Fields(("Object_ID", "strings", ""), ("Function", "callableFunctions", None)),
    "Attract_Enemy": Fields(("Intensity", "floats", 1.0)),
    "Activate_Object": Fields(("Object_ID", "strings", "")),
    "Button_Event": Fields(("File_Directory_To_Load", "strings", ""), ("Menus_All_In_Scene", "bools", False)),
    "Button_Settings_Event": Fields(("Settings_Type", "strings", ""), ("Toggled_Mesh", "strings", ""),
                                    ("Untoggled_Mesh", "strings", "")),
    "Update_Mesh": Fields(("Settings_Type", "strings", ""), ("Toggled_Mesh", "strings", ""),
                          ("Untoggled_Mesh", "strings", "")),
    "Camera_Fade": Fields(("Initial_Tint", "vec3ds", (0, 0, 0, 0)), ("End_Tint", "vec3ds", (0, 0, 0, 1)),
                          ("Duration", "floats", 0.0)),
    "Camera_Shake": Fields(("Intensity", "floats", 0.002), ("Shake_Time", "floats", 1.0)),
    "Change_Lighting_World": Fields(("End_Brightness", "floats", 1.0), ("Duration", "floats", 1.0)),
    "Camera_Zoom": Fields(("Starting_Zoom", "floats", 0.002), ("Ending_Zoom", "floats", 1.0),
                          ("Duration", "floats", 3.0)),
    "Destroy_Object": Fields(("Object_ID", "strings", "")),
    "Disable_Enemy": Fields(("duration", "floats", 0.0)),
    "Move_Object": Fields(("Initial_Pos", "vec2ds", (0.0, 0.0)), ("Movement_Speed", "vec2ds", (0.0, 0.0)),
                          ("Destination", "vec2ds", (0.0, 0.0)), ("Duration", "floats", 3.0),
                          ("Ease_In", "bools", False), ("Ease_Out", "bools", False), ("TargetID", "strings", "")),
    "Exit_Game": Fields(("Information_Only", "bools", False), ("Type_Of_Exit", "strings", "")),
    "Play_SFX": Fields(("Sound_ID", "ints", 0), ("Target_ID", "strings", ""), ("Random", "bools", False),
                       ("Random_SoundList", "vecints", [])),
    "Restart_Level": Fields(("Death", "bools", True)),
    "Switch_Levels": Fields(("Level", "strings", ""), ("Door_ID", "ints", -1)),
    "Text_Transition": Fields(("Begin_Offset", "vec2ds", (0.0, 0.0)), ("Begin_Color", "vec3ds", (0, 0, 0, 0)),
                              ("Begin_Size", "floats", 0.0), ("Relative_Offset", "bools", False),
                              ("End_Offset", "vec2ds", (0.0, 0.0)), ("End_Color", "vec3ds", (0, 0, 0, 0)),
                              ("End_Size", "floats", 0.0), ("Duration", "floats", 0.0)),
    "Toggle_Space": Fields(("Active", "bools", False), ("Inverse_Others", "bools", False),
                           ("Spaces", "vecstrings", [])),
    "Wait": Fields(("Duration", "floats", 2.0), ("Randomness", "floats", 0.0)),
    "Toggle_Component": Fields(("Type", "componenttypes", ""), ("ID", "strings", ""), ("Active", "bools", False)),
}

TOGGLE_INPUT_ARGUMENTS = Fields(("Item1", "bools", False))
COLOUR_ARGUMENT = Fields(("Item1", "vec3ds", (0, 0, 0, 0)))

COMPONENT_FIELDS = {
    "Identifier": Fields(("ID", "strings", "")),
    "Mesh": Fields(("Texture", "strings", ""), ("Size", "vec2ds", ONE2), ("Rotation", "floats", 0.0),
                   ("Offset", "vec2ds", ZERO2), ("Tint", "vec3ds", WHITE4), ("Texture_coords", "vec2ds", ZERO2),
                   ("Draw_Layer", "ints", 5), ("Facing_left", "bools", False),
                   ("Color_Overlay", "vec3ds", (0, 0, 0, 0)), ("Blur", "ints", 0), ("Parallax", "bools", False)),
    "Rigidbody": Fields(("Hitbox_Size", "vec2ds", ONE2), ("Blocking", "bools", True), ("Layer", "ints", 0),
                        ("Mass", "floats", 1.0), ("Friction", "floats", 0.0), ("Restituition", "floats", 0.0),
                        ("Velocity", "vec2ds", ZERO2), ("Position", "vec2ds", ZERO2), ("Damping", "floats", 0.01),
                        ("Gravity", "vec2ds", (0.0, -0.98)), ("HasGravity", "bools", False),
                        ("Logic_Distance", "bools", True), ("Add_To_Physics", "bools", True),
                        ("Save_State", "bools", False)),
    "Light": Fields(("Tint", "vec3ds", (1, 1, 1, 0.5)), ("Range", "floats", 0.0), ("Follow_Owner", "bools", False),
                    ("Quadratic", "floats", 0.4), ("Linear", "floats", 0.1555555), ("Offset", "vec2ds", ZERO2),
                    ("Falloff", "floats", 1.0), ("Shape", "strings", ""), ("Size", "vec2ds", ONE2),
                    ("Size_Adjust", "vec2ds", ZERO2), ("Size_Speed", "floats", 0.01), ("DrawOrder", "ints", 10),
                    ("Gradient", "vecvec4ds", []), ("Turned_On", "bools", False), ("Rotation", "floats", 0.0)),
    "Text": Fields(("Font_Name", "strings", "Fonts/chiller.ttf"), ("Display_Text", "strings", ""),
                   ("Offset", "vec2ds", ZERO2), ("Color", "vec3ds", (0, 0, 0, 1)), ("Size", "floats", 12.0),
                   ("Outline", "bools", False), ("Outline_Offset", "vec2ds", (-0.0004, -0.0004)),
                   ("Outline_Color", "vec3ds", (0, 0, 0, 1))),
    "Animator": Fields(("Columns", "ints", 1), ("Rows", "ints", 1), ("Frame_Time", "ints", 20),
                       ("DoNotLoop", "bools", False), ("Destroy_When_Finish", "bools", False),
                       ("Number_Of_Frames", "ints", 1), ("Default_State", "ints", 0), ("States", "vecints", []),
                       ("Pause_on_start", "bools", False), ("Persistent_State", "ints", -1),
                       ("Special_State_Times", "vecvec2ds", []), ("Special_Frame_Times", "vecvec2ds", []),
                       ("Current_Spritesheet", "ints", 0), ("Spritesheets", "vecstrings", []),
                       ("Spritesheet_Col_Rows", "vecvec2ds", [])),
    "Sound": Fields(("Start_BGM", "bools", False), ("Start_LSFX", "bools", False), ("Start_BGM_ID", "ints", 0),
                    ("Start_LSFX_ID", "ints", 0), ("Distance_Limit", "bools", False), ("Distance", "floats", 0.0),
                    ("AnimSync_Mode", "bools", False), ("BGMs", "soundstructs", []), ("SFXs", "soundstructs", []),
                    ("LoopingSFXs", "soundstructs", []), ("AnimSync", "animSyncs", [])),
    "Button": Fields(("Hovered_Texture", "strings", ""), ("Clicked_Texture", "strings", ""),
                     ("Event_System", "vecEvents", []), ("Hover_Width", "floats", 1.0)),
    "ButtonManager": Fields(("Selection_Mesh", "strings", ""), ("UpDown_Keys", "bools", True),
                            ("Initialize_Events", "vecEvents", []), ("Other_Activates", "vecstrings", []),
                            ("Enter_Events", "vecEvents", []), ("Exit_Events", "vecEvents", []),
                            ("Assigned_Scene", "strings", "")),
    "EventObject": Fields(
        ("OneWayCollision", "bools", False), ("ExitLeft", "bools", False), ("TouchOnce", "bools", False),
        ("CollideOnce", "bools", False), ("InteractEnabled", "bools", True), ("ActivateEnabled", "bools", True),
        ("CompanionEnabled", "bools", True), ("CollideEnabled", "bools", True), ("CollisionMatrix", "bools", False),
        ("IsElectric", "bools", False), ("Save_State", "bools", False),
        ("InitializeEvent", "vecEvents", []), ("InteractEvent", "vecEvents", []), ("ActivateEvent", "vecEvents", []),
        ("CollisionEvent", "vecEvents", []), ("CollisionExitEvent", "vecEvents", []), ("CountEvent", "vecEvents", []),
        ("TouchEvent", "vecEvents", []), ("GlobalVariable", "vecEvents", []), ("CompanionEvent", "vecEvents", []),
        ("CollisionIdentifier", "strings", ""), ("GlobalVariable", "strings", ""),
        ("CollisionObjectType", "componenttypes", "Rigidbody"), ("MaxCount", "ints", 0),
        ("VariableValue", "floats", 1.0)),
    "SimpleTimer": Fields(("Active", "bools", False), ("TimerCooldown", "floats", 0.0),
                          ("Times_To_Play", "ints", 0), ("Events", "vecEvents", []), ("Interval_Rand", "floats", 0.0)),
    "Controller": Fields(*([(a + "_Key", "vecstrings", []) for a in
                            ("Up", "Down", "Left", "Right", "Interact", "Interact2", "LeftClick", "RightClick")]
                           + [(a + "_GamePad", "vecstrings", []) for a in
                              ("Up", "Down", "Left", "Right", "Interact", "Interact2", "LeftClick", "RightClick")]
                           + [("Joystick_Threshold", "floats", 0.5)])),
    "Creator": Fields(("Objects", "vecstrings", [])),
    "ParticleSystem": Fields(
        ("Speed", "vec2ds", ZERO2), ("Acceleration", "vec2ds", ZERO2), ("Randomness", "vec2ds", (0.05, 0.05)),
        ("Shrink_Speeds", "vecvec2ds", [(0.2, 0.2)]), ("Max_Size", "vec2ds", (3, 3)), ("Min_Size", "vec2ds", (3, 3)),
        ("Fade_Speeds", "vecFloats", [0.7]), ("Spawn_Interval", "floats", 0.5), ("Amount", "ints", 25),
        ("Texture", "strings", ""), ("Fire_Once", "bools", False), ("DrawOrder", "ints", 5),
        ("Emitter_Size", "vec2ds", ZERO2), ("Turned_On", "bools", True), ("Offset", "vec2ds", ZERO2),
        ("RotationSpeed", "floats", 0.0), ("Particle_Colors", "vecvec4ds", []), ("Fade_In_Time", "floats", 0.0),
        ("Ignore_Distance_Limit", "bools", False), ("Instanced", "bools", False), ("LifeTime", "floats", 1.0),
        ("Other_DrawOrders", "vecints", [])),
    "Ripple": Fields(("Border_Width", "floats", 0.1), ("End_Border_Width", "floats", 0.003),
                     ("Duration", "floats", 0.5), ("Start_Color", "vec3ds", (1, 0, 0, 1)),
                     ("End_Color", "vec3ds", (0, 1, 0, 1)), ("Start_Radius", "floats", 0.1),
                     ("End_Radius", "floats", 0.2), ("Offset", "vec2ds", ZERO2)),
    "LineEmitter": Fields(
        ("Speed", "vec2ds", ZERO2), ("Acceleration", "vec2ds", ZERO2), ("Speed_Randomness", "vec2ds", (0.05, 0.05)),
        ("LifeTime", "floats", 0.0), ("Spawn_Interval", "floats", 0.0), ("Amount", "ints", 25),
        ("Fire_Once", "bools", False), ("Emitter_Size", "vec2ds", ZERO2), ("Turned_On", "bools", True),
        ("Trail_Smoothness", "floats", 0.0), ("Trail_Length", "ints", 20), ("Line_Width", "floats", 0.5),
        ("Line_Colors", "vecvec4ds", []), ("Offset", "vec2ds", ZERO2), ("Point_Rand", "vec2ds", ZERO2),
        ("Visit_Points", "vecvec2ds", [])),
    "Shadow": Fields(("Texture", "strings", "Sprites/circle.png"), ("Size", "vec2ds", ONE2),
                     ("Offset", "vec2ds", ZERO2), ("Tint", "vec3ds", WHITE4), ("Draw_Layer", "ints", 5),
                     ("Blur", "ints", 0), ("X_Lock", "bools", False), ("Y_Lock", "bools", False),
                     ("Mesh_Transparency", "bools", False)),
    "LevelTransit": Fields(("Door_ID", "ints", -1), ("Enabled", "bools", True), ("Event_List", "vecEvents", []),
                           ("Events_When_Disabled", "vecEvents", []), ("Spawn_Events", "vecEvents", [])),
    "SavePoint": Fields(("Interact_Event", "vecEvents", []), ("Revive_Event", "vecEvents", [])),
    "Socket": Fields(("Particle_Offset", "bools", False), ("Line_Emitter_Offset", "bools", False),
                     ("Collision_Events", "vecEvents", []), ("Ball_Collide", "bools", True),
                     ("Offset", "vec2ds", ZERO2)),
    "HUD": Fields(("Recharge_Speed", "ints", 0)),
    "Interact": Fields(
        ("Message_C", "strings", ""), ("Can_Trigger", "bools", False), ("Has_Animation", "bools", False),
        ("Has_Sound", "bools", True), ("Destroyable", "bools", False), ("Perma_Particles", "bools", False),
        ("Is_NPC", "bools", False), ("Delay_Interact", "bools", True), ("Follow_Player", "bools", False),
        ("TargetID", "strings", "Text_Window_S"), ("ActivationID", "strings", ""),
        ("One_Time_Messages", "vecstrings", []), ("Messages", "vecstrings", []), ("Notes_File", "strings", ""),
        ("Notes_Texture_File", "strings", ""), ("Notes_Size", "floats", 0.5), ("Chat_Offset", "vec2ds", ZERO2),
        ("Chat_Text_Offset", "vec2ds", ZERO2), ("Chat_Wrap_Position", "vec2ds", ZERO2),
        ("Companion_offset", "vec2ds", ZERO2), ("Interact_Trigger", "vecEvents", []),
        ("Touch_Trigger", "vecEvents", []), ("Indicate_Trigger", "vecEvents", []),
        ("Stop_Indicate", "vecEvents", []), ("Interact_Sound_ID", "ints", 0), ("Interact_Sound_IDs", "vecints", []),
        ("Save_State", "bools", False)),
    "Notes": Fields(
        ("Active", "bools", False), ("TextFile", "strings", ""), ("Offset", "vec2ds", ZERO2),
        ("TextOffset", "vec2ds", ZERO2), ("TextMargin", "vec2ds", ZERO2), ("WrapPosition", "vec2ds", ZERO2),
        ("FontLength", "floats", 0.0), ("TextColorRed", "floats", 1.0), ("TextColorGreen", "floats", 1.0),
        ("TextColorBlue", "floats", 1.0), ("Font", "strings", "Fonts/AdobeGothicStd-Bold.otf"),
        ("Text_Size", "floats", 0.5), ("ContTextOffset", "vec2ds", ZERO2), ("ContFlashTimer", "floats", 0.2),
        ("Letter_per_Seconds", "floats", 30.0)),
    "Carry": Fields(("Push_offset", "floats", 0.003), ("Pull_offset", "floats", 0.003), ("Extra_offset", "floats", 0.0),
                    ("Indicate_Trigger", "vecEvents", []), ("Stop_Indicate", "vecEvents", [])),
    "Pickup": Fields(
        ("Throw_Adjust", "floats", 0.13), ("Bounce_Cooldown", "floats", 0.5), ("Bounce_Events", "vecEvents", []),
        ("Enable_Pulse", "bools", True), ("Pulse_Events", "vecEvents", []), ("Pulse_Delay", "floats", 1.0),
        ("Bounce_SoundID", "ints", 0), ("Pulse_SoundID", "ints", 1), ("Pickup_Events", "vecEvents", []),
        ("Indicate_Trigger", "vecEvents", []), ("Stop_Indicate", "vecEvents", []), ("Save_State", "bools", False)),
    "Hidable": Fields(("Hiding_Transparency", "floats", 0.75), ("Is_Environmental", "bools", False),
                      ("Hide_Offset", "vec2ds", ZERO2)),
    "AlertC": Fields(("Alert_Prefab_Number", "ints", 0), ("Alert_Duration", "floats", 0.0),
                     ("Alert_Size", "vec2ds", ZERO2), ("Alert_Offset", "vec2ds", ZERO2)),
    "EnemyPatrolR": Fields(
        ("Detection_Multipler", "floats", 2.0), ("Sound_Array", "vecstrings", []),
        ("Patrol_Positions", "vecvec2ds", []), ("Attack_Speed", "vec2ds", (10.0, 30.0)),
        ("Attack_Range", "floats", 0.0), ("Detection_Range", "floats", 0.0), ("Linger_Duration", "floats", 0.0),
        ("Investigation_Duration", "floats", 0.0), ("Patrol_Duration", "floats", 0.0),
        ("Patrol_Speed", "floats", 0.0), ("Investigation_Speed", "floats", 0.0), ("Disable_Duration", "floats", 0.5)),
    "EnemyDistort": Fields(
        ("Range", "floats", 0.2), ("Min_Range", "floats", 0.0), ("Warp_Time", "floats", 0.5),
        ("Move_Time", "floats", 1.0), ("Move_Speed", "floats", 0.1), ("Cooldown_Time", "floats", 1.0),
        ("State1_AnimID", "ints", 0), ("State2_AnimID", "ints", 1), ("State3_AnimID", "ints", 0),
        ("Default_SoundID", "ints", 0), ("Warp_In_SoundID", "ints", 2), ("Alert_SoundID", "ints", 4),
        ("Stun_Duration", "floats", 0.0), ("Disable_Duration", "floats", 0.5), ("Flash_Interval", "floats", 0.1),
        ("Cry_Interval_Max", "floats", 0.0), ("Cry_Interval_Min", "floats", 0.0), ("Warp_In", "vecEvents", []),
        ("Warp_Out", "vecEvents", []), ("Attack_Range", "floats", 0.01), ("Cry_Sounds", "vecints", [])),
    "EnemyMother": Fields(
        ("Idle_Speed", "floats", 1.0), ("Alert_Speed", "floats", 1.0), ("Max_Alert_Speed", "floats", 10.0),
        ("Min_Alert_Speed", "floats", 1.0), ("Alert_Slow_Rate", "floats", 5.0), ("Alert_Time", "floats", 0.5),
        ("Kill_Range", "floats", 1.0), ("Move_Interval", "floats", 1.0), ("Scream_Interval", "floats", 1.0),
        ("Scream_Time", "floats", 5.0), ("Rest_Time", "floats", 0.5), ("Dark_Time", "floats", 10.0),
        ("Max_Dolls", "ints", 5), ("Doll_Interval", "floats", 0.3), ("Doll_Range", "floats", 2.0),
        ("Player_Dist", "floats", 2.0), ("Whisper_Interval", "floats", 5.0), ("Whisper_SoundIDs", "vecints", []),
        ("Scream1_SoundID", "ints", 0), ("Scream2_SoundID", "ints", 1), ("Scream3_SoundID", "ints", 2),
        ("WanderDark_SoundID", "ints", 0), ("Alert_SoundID", "ints", 0), ("Idle_AnimID", "ints", 0),
        ("Alert_AnimID", "ints", 2), ("Scream_AnimID", "ints", 4), ("Kill_AnimID", "ints", 5),
        ("Kill_Frame", "ints", 21), ("Kill_PrefabID", "ints", 3), ("Kill_Offset", "floats", 0.05),
        ("Scream1_Event", "vecEvents", []), ("Scream2_Event", "vecEvents", []),
        ("Light_Color", "vec3ds", (0, 0, 0, 0)), ("Disable_Duration", "floats", 0.5)),
    "EnemyDoll": Fields(
        ("Move_Speed", "floats", 1.0), ("Disable_Duration", "floats", 0.5), ("Float_Rate", "floats", 0.2),
        ("Float_Amplitude", "floats", 15.0), ("Patrol_Range", "floats", 1.0), ("Sight_Range", "floats", 0.1),
        ("Min_Wait", "floats", 0.5), ("Max_Wait", "floats", 2.0), ("Min_Stop", "floats", 3.0),
        ("Max_Stop", "floats", 5.0), ("Deactivate_Time", "floats", 10.0), ("Follow_Interval", "floats", 1.0),
        ("Follow_Speed", "floats", 1.0), ("Hug_Events", "vecEvents", []), ("Death_Events", "vecEvents", []),
        ("Wake_Events", "vecEvents", []), ("Start_Activated", "bools", False), ("Disabled_Offset", "floats", 0.0),
        ("Enabled_Offset", "floats", 0.0), ("Chase_Sound_ID", "ints", 0), ("Idle_Sound_ID", "ints", 0)),
    "EnemyStatic": Fields(
        ("Disable_Time", "floats", 2.0), ("Min_Flash_Interval", "floats", 0.3), ("Max_Flash_Interval", "floats", 0.1),
        ("Breath_Rate", "floats", 1.002), ("Breath_Interval", "floats", 1.0), ("State1_AnimID", "ints", 0),
        ("State2_AnimID", "ints", 1), ("State1_SoundID", "ints", 0), ("State2_SoundID", "ints", 1),
        ("Event_List", "vecEvents", []), ("Disable_Duration", "floats", 0.5)),
    "NPC": Fields(
        ("Walking_Active", "bools", False), ("Wandering_Positions", "vecvec2ds", []),
        ("Sound_Array", "vecstrings", []), ("Walking_Duration", "floats", 0.0), ("Linger_Duration", "floats", 0.0),
        ("Walking_Speed", "floats", 0.0), ("Alert_Texture", "strings", ""), ("Alerted_Duration", "floats", 0.0)),
    "Player": Fields(
        ("Dot_Texture", "strings", "Sprites/aimdot.png"), ("Walk_Speed", "floats", 0.08),
        ("Crouch_Speed", "floats", 0.04), ("Throw_Strength", "floats", 0.25), ("God_Mode", "bools", False),
        ("Start_Flipped", "bools", True), ("Is_Armed", "bools", False), ("Crouch_Scale", "floats", 0.6),
        ("Crouch_Offset", "floats", 0.006), ("Resource_Limit", "ints", 5), ("Death_Events", "vecEvents", []),
        ("Walk_SoundID", "ints", 0), ("Push_SoundID", "ints", 1), ("Crouch_SoundID", "ints", 0),
        ("Hurt_SoundID", "ints", 1), ("Throw_SoundID", "ints", 3), ("Interact_SoundID", "ints", 4),
        ("Pickup_SoundID", "ints", 5), ("CrouchWalk_SoundID", "ints", 3), ("Idle_AnimID", "ints", 0),
        ("Walk_AnimID", "ints", 0), ("Push_AnimID", "ints", 0), ("Pull_AnimID", "ints", 0),
        ("CrouchIdle_AnimID", "ints", 0), ("CrouchWalk_AnimID", "ints", 0), ("Death_AnimID", "ints", 0),
        ("HideIdle_AnimID", "ints", 0), ("HideWalk_AnimID", "ints", 0), ("Throw_AnimID", "ints", 0),
        ("Throw2_AnimID", "ints", 0), ("TorsoIdle_AnimID", "ints", 3), ("TorsoThrow_AnimID", "ints", 0),
        ("Start_Events", "vecEvents", []), ("Throw_Delay", "floats", 0.1), ("Throw_DelayRange", "floats", 0.1),
        ("Min_Throw_Angle", "floats", 1.1), ("Max_Throw_Angle", "floats", 1.3),
        ("Throw_Offset", "vec2ds", (0.0, 0.06)), ("Angle_Offset", "floats", 0.7),
        ("Pivot_Offset", "vec2ds", (-0.0025, 0.02)), ("Aim_Dist", "floats", 4.5),
        ("Max_Throw_Dist", "floats", 0.35), ("Min_Throw_Dist", "floats", 0.05),
        ("Walk_Footsteps", "vecints", []), ("Crouch_Footsteps", "vecints", []),
        ("Walk_Footstep_Interval", "floats", 0.3), ("Crouch_Footstep_Interval", "floats", 0.3),
        ("Death_Prefab_ID", "ints", 1), ("Hide_Prefab_ID", "ints", 2), ("Throw_Prefab_ID", "ints", 3),
        ("ThrowArm_Prefab_ID", "ints", 4), ("Pickup_Events", "vecEvents", []),
        ("Footstep_Events", "vecEvents", []), ("Toggle_Breath", "bools", False), ("Low_Breath_Loop", "ints", 0),
        ("Low_Breath_End", "ints", 0), ("High_Breath_Loop", "ints", 0), ("High_Breath_End", "ints", 0),
        ("Breath_Range", "floats", 0.0), ("Raycast_Dist", "floats", 0.008), ("Pickup_Offset", "floats", 0.015)),
}

DECORATION_FIELDS = Fields(
    ("Texture", "strings", "Sprites/invisible.png"), ("Scale", "vec2ds", ONE2), ("Name", "strings", "None"),
    ("Position", "vec2ds", ZERO2), ("Tint", "vec3ds", WHITE4), ("ColorOverlay", "vec3ds", (0, 0, 0, 0)),
    ("Depth", "ints", 8), ("ParallaxEffect", "bools", False), ("ParallaxSpeed", "floats", 0.05),
    ("CamBounded", "bools", False), ("CamMin", "floats", 0.0), ("CamMax", "floats", 0.0),
    ("Binded_Meshes", "vecstrings", []))

SETTINGS_DEFAULT_GRID = (137, 80)
SETTINGS_FIELDS = Fields(
    ("Level_Zoom", "floats", 1.0), ("Grid_WH", "vec2ds", SETTINGS_DEFAULT_GRID), ("Brightness", "floats", 1.0),
    ("Brightness_Draworder", "ints", 10), ("Background_Color", "vec3ds", (0, 0, 0, 1)),
    ("Max_Camera", "vec2ds", (999, 999)), ("Min_Camera", "vec2ds", (-999, -999)),
    ("Start_CamOffset", "vec2ds", ZERO2), ("Dynamic_Cam_Active", "bools", False),
    ("Dynamic_Cam_Ratio", "vec2ds", ZERO2))

# The editor's windows in creation order; only these two carry fields.
EDITOR_WINDOWS = ["Components", "Help", "Resources", "Console", "Prefabs", "History", "Performance", "Options",
                  "Collision_Matrix", "Object_Hierarchy", "Game_Settings"]


def collision_bools(pairs):
    """The 36 collision-matrix bools: rows 7 down to 0, row r holding columns 0..r."""
    wanted = {(max(a, b), min(a, b)) for a, b in pairs}
    return [(r, c) in wanted for r in range(7, -1, -1) for c in range(r + 1)]


def hitbox_size(components):
    """The Hitbox_Size of the first Rigidbody among the components, or None without one."""
    for element in components:
        if element.name == "Rigidbody":
            for group in element.children:
                for field in group.children:
                    if field.name == "Hitbox_Size":
                        values = dict(field.attrs)
                        return float(values["x"]), float(values["y"])
    return None


def footprint(cell, size, rows):
    """The grid cells (column, row) that the level editor gives an object of this cell: its own cell
    and, with a body, every tile the body's box covers (centred on the cell, half a tile left or down
    for an even number of tiles, shrunk by 1 %)."""
    column, row = divmod(cell, rows)
    if size is None or size[0] <= 0 or size[1] <= 0:
        return [(column, row)]
    w, h = size
    cx = column - (0.5 if math.ceil(w) % 2 == 0 else 0.0)
    cy = row - (0.5 if math.ceil(h) % 2 == 0 else 0.0)
    return [(i, j) for i in range(round(cx - 0.495 * w), round(cx + 0.495 * w) + 1)
            for j in range(round(cy - 0.495 * h), round(cy + 0.495 * h) + 1)]


class Level:
    """A level-format document: decoration layers, editor windows, placed objects. The editor keeps
    one owner per grid cell, so an object whose footprint leaves the grid or takes a cell of
    another object is refused."""

    def __init__(self, settings=None, collisions=()):
        self.foreground, self.background = [], []
        self.settings = dict(settings or {})
        self.collisions = collision_bools(collisions)
        self.cells = {}
        self.owners = {}

    def decorate(self, layer, **values):
        (self.foreground if layer == "foreground" else self.background).append(values)

    def grid(self):
        columns, rows = self.settings.get("Grid_WH", SETTINGS_DEFAULT_GRID)
        return int(columns), int(rows)

    def place(self, cell, prefab, components):
        columns, rows = self.grid()
        if cell in self.cells:
            raise ValueError("cell %d is used twice" % cell)
        cells = footprint(cell, hitbox_size(components), rows)
        outside = [c for c in cells if not (0 <= c[0] < columns and 0 <= c[1] < rows)]
        if outside:
            raise ValueError("%s in cell %d reaches outside the grid at %s" % (prefab or "object", cell, outside[0]))
        for c in cells:
            if c in self.owners:
                other = self.owners[c]
                raise ValueError("%s in cell %d (column %d, row %d) overlaps %s in cell %d at column %d, row %d"
                                 % (prefab or "object", cell, cell // rows, cell % rows,
                                    self.cells[other][0] or "object", other, c[0], c[1]))
        for c in cells:
            self.owners[c] = cell
        self.cells[cell] = (prefab, components)

    def document(self):
        root = Element("Root")
        layers = root.add(Element("EditorLayers"))
        for name, items in (("ForegroundLayer", self.foreground), ("BackgroundLayer", self.background)):
            layer = layers.add(Element(name))
            for i, values in enumerate(items):
                DECORATION_FIELDS.write(layer.add(Element("Item%d" % i)), values)
        windows = root.add(Element("Windows"))
        for name in EDITOR_WINDOWS:
            window = windows.add(Element(name))
            if name == "Prefabs":
                SETTINGS_FIELDS.write(window, self.settings)
            elif name == "Collision_Matrix":
                group = window.add(Element("bools"))
                for i, value in enumerate(self.collisions):
                    group.add(Element("checkbox%d" % i, text="true" if value else "false"))
        for cell in sorted(self.cells):
            prefab, components = self.cells[cell]
            attrs = [("Number", "%d" % cell)] + ([("PrefabName", prefab)] if prefab else [])
            root.add(Element("Gridbox", attrs, children=components))
        return root


def prefab_document(name, components):
    return Element("Root", children=[Element("Prefab", [("Name", name)], children=components)])


def write_document(path, root):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("".join(root.render()))
