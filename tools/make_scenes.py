#!/usr/bin/env python3
"""Writes the shipped menus, HUD, loading screen, levels and prefabs into game/SaveFile/ (and the
sprite of each level's ground after its pit into game/Sprites/tiles/).

Usage: tools/make_scenes.py   (run after tools/make_sprites.py: sizes come from the PNGs)

Menus are one scene each; sub-menus (how to play, settings, credits, confirm) live in
spaces of the scene that shows them and switch themselves on and off with Toggle_Space
events, while the button manager tagged "MenuManager" is muted behind them.
"""
import math
import os

from level_xml import COLOUR_ARGUMENT, DECORATION_FIELDS, Callable, Element, Event, Fields, Level, \
    TOGGLE_INPUT_ARGUMENTS, collision_bools, component, prefab_document, write_document
from make_sprites import ARM_SWINGS, PLAYER_COLUMNS, TILE_PIXELS, TORSO_STATES, ground_cap, player_sheet_states, \
    sheet_states
from sprite_canvas import Canvas, png_size

GAME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game")
SAVE = os.path.join(GAME, "SaveFile")

COLUMNS, ROWS = 137, 80
TILE_W, TILE_H = 0.01459, 0.025
TILE_ASPECT = TILE_W * 16.0 / (TILE_H * 9.0)  # screen width / height of one tile

SOUND_MENU_HOVER = "Sounds/Menu_Hover.wav"
SOUND_MENU_CLICK = "Sounds/Menu_Click.wav"
SOUND_FOOTSTEPS = ["Sounds/Footstep_%d.wav" % i for i in range(1, 5)]
SOUND_SOFT_STEPS = ["Sounds/Footstep_Soft_%d.wav" % i for i in range(1, 3)]
SOUND_USE = SOUND_MENU_CLICK  # doors, shrines and pickups click like the menu
SOUND_LOOP = "Sounds/Loop_Hum.ogg"
SOUND_LAMP_SWITCH = "Sounds/Lamp_Switch.wav"
SOUND_PAPER = "Sounds/Note_Paper.wav"
SOUND_PUSH = "Sounds/Crate_Push.wav"
SOUND_BALL_BOUNCE = "Sounds/Ball_Bounce.wav"
SOUND_THROW = "Sounds/Player_Throw.wav"
MUSIC_MENU = "Sounds/Music_Menu.ogg"
MUSIC = {"Level0": "Sounds/Music_Level1.ogg", "Level1": "Sounds/Music_Level2.ogg", "Level2": "Sounds/Music_Level1.ogg"}

MENU_SETTINGS = {"Level_Zoom": 1.0, "Brightness": 1.0, "Brightness_Draworder": 0,
                 "Max_Camera": (0.0, 0.0), "Min_Camera": (0.0, 0.0)}

LAYER_WORLD, LAYER_PLAYER, LAYER_TRIGGER, LAYER_PROP, LAYER_ENEMY, LAYER_BALL = 0, 1, 2, 3, 4, 5
# Enemies stand on the world and pass through the player (touching it is reported all the same).
# The energy ball bounces off the world and crates but passes the player: it leaves the hand from
# inside the player's outline, and the player walks up to it to pick it up.
LEVEL_COLLISIONS = [(LAYER_WORLD, LAYER_PLAYER), (LAYER_WORLD, LAYER_PROP), (LAYER_PLAYER, LAYER_PROP),
                    (LAYER_PROP, LAYER_PROP), (LAYER_WORLD, LAYER_ENEMY), (LAYER_WORLD, LAYER_BALL),
                    (LAYER_PROP, LAYER_BALL)]


def sprite(name):
    return "Sprites/" + name


def cell(column, row):
    return column * ROWS + row


def world_x(column):
    return (column + 0.5) * TILE_W - COLUMNS * TILE_W / 2.0


def world_y(row):
    return (row + 0.5) * TILE_H - ROWS * TILE_H / 2.0


def size_for(image, height, columns=1, rows=1):
    """Mesh size in tiles showing the image, or one frame of its columns x rows sheet,
    undistorted at the given height in tiles."""
    w, h = png_size(os.path.join(GAME, image))
    return (round(height * w * rows / float(h * columns) / TILE_ASPECT, 3), height)


def stand_row(floor_row, height):
    """Row of the cell whose entity, `height` tiles tall, stands on `floor_row`."""
    return floor_row + height // 2


def even_offset(size):
    """Mesh offset that keeps a sprite without a body aligned to whole tiles."""
    return (-TILE_W / 2.0 if int(size[0]) % 2 == 0 else 0.0, -TILE_H / 2.0 if int(size[1]) % 2 == 0 else 0.0)


def mesh(texture, size, layer, **extra):
    return component("Mesh", Texture=texture, Size=size, Draw_Layer=layer, **extra)


def body(size, layer, mass=0.0, blocking=True, **extra):
    return component("Rigidbody", Hitbox_Size=size, Layer=layer, Mass=mass, Blocking=blocking, **extra)


def identifier(name):
    return component("Identifier", ID=name)


# ---------------------------------------------------------------- menu building blocks
BUTTON_HEIGHT = 6.0


def toggle_space(spaces, active, inverse=False):
    return Event("Toggle_Space", Active=active, Inverse_Others=inverse, Spaces=spaces)


def menu_input(enabled):
    return Event("Activate_Function", Object_ID="MenuManager",
                 Function=Callable("ButtonManager", "Toggle_Input", (TOGGLE_INPUT_ARGUMENTS, {"Item1": enabled})))


def open_space(space, before=()):
    """Mutes the menu behind, then shows the sub-menu a moment later so that the
    key or click that opened it does not reach the sub-menu's buttons too."""
    return [menu_input(False)] + list(before) + [Event("Wait", Duration=0.1), toggle_space([space], True)]


def close_space(space):
    """Gives the keys back to the menu behind, then hides this sub-menu (last, since
    the events of a hidden space stop running)."""
    return [menu_input(True), Event("Wait", Duration=0.1), toggle_space([space], False)]


def button(name, events, hover=True):
    texture = sprite("menu/btn_%s.png" % name)
    hovered = sprite("menu/btn_%s_hover.png" % name) if hover else ""
    size = size_for(texture, BUTTON_HEIGHT)
    return [mesh(texture, size, 6),
            body(size, LAYER_TRIGGER, blocking=False, Add_To_Physics=False),
            component("Button", Hovered_Texture=hovered, Clicked_Texture=hovered, Event_System=events)]


def manager(scene_name, tag, init_events=(), exit_events=()):
    """The selection marker with the menu sounds and keyboard navigation; Escape runs the exit
    events (a sub-menu's way back)."""
    button_width = size_for(sprite("menu/btn_play.png"), BUTTON_HEIGHT)[0]
    components = [mesh(sprite("menu/selector.png"), (1.0, 5.0), 7,
                       Offset=(-(button_width / 2.0 + 2.0) * TILE_W, 0.0)),
                  component("Sound", SFXs=[(SOUND_MENU_CLICK, 1.0), (SOUND_MENU_HOVER, 0.8)]),
                  component("ButtonManager", Assigned_Scene=scene_name, Initialize_Events=list(init_events),
                            Exit_Events=list(exit_events))]
    if tag:
        components.append(identifier(tag))
    return components


def picture(level, column, row, texture, height, layer, kept_row=None, **extra):
    """A picture centred on a cell; kept in another row of its column (`kept_row`) when a button's
    body takes that cell."""
    size = size_for(texture, height)
    kept_row = row if kept_row is None else kept_row
    offset = even_offset(size)
    offset = (offset[0], offset[1] + (row - kept_row) * TILE_H)
    level.place(cell(column, kept_row), "", [mesh(texture, size, layer, Offset=offset, **extra)])


def full_screen(level, texture, tint=(1.0, 1.0, 1.0, 1.0), bleed=1.0):
    """A picture over the whole screen of a zoom-1 scene, kept in the corner cell."""
    level.place(cell(0, 0), "", [mesh(texture, (COLUMNS * bleed, ROWS * bleed), 1,
                                      Offset=(-world_x(0), -world_y(0)), Tint=tint)])


def dim_backdrop(level, alpha):
    full_screen(level, sprite("gridbox.png"), (0.02, 0.02, 0.05, alpha), bleed=1.1)


def button_column(level, column, top_row, buttons, gap=8):
    for i, (name, events) in enumerate(buttons):
        level.place(cell(column, top_row - i * gap), name.capitalize() + "Button", button(name, events))


# A sub-menu covers the menu it opens from, so that only its own buttons show.
SUB_MENU_BACKDROP = 1.0


def sub_menu(space, scene_name, panel, panel_height, buttons, top_row, extra=None):
    """A full-screen sub-menu that starts hidden: backdrop, panel, buttons, manager; Escape closes it."""
    level = Level(MENU_SETTINGS)
    dim_backdrop(level, SUB_MENU_BACKDROP)
    picture(level, 68, 40, sprite(panel), panel_height, 3)
    button_column(level, 68, top_row, buttons)
    if extra:
        extra(level)
    level.place(cell(2, 2), "MenuManager", manager(scene_name, "", [toggle_space([space], False)],
                                                   close_space(space)))
    return level


def settings_toggle(kind, name):
    on, off = sprite("menu/btn_%s_on.png" % name), sprite("menu/btn_%s_off.png" % name)
    values = dict(Settings_Type=kind, Toggled_Mesh=on, Untoggled_Mesh=off)
    parts = button(name + "_on", [Event("Button_Settings_Event", **values)], hover=False)
    parts.append(component("EventObject", CollideEnabled=False, InitializeEvent=[Event("Update_Mesh", **values)]))
    return parts


# ---------------------------------------------------------------- menu scenes
def main_menu():
    level = Level(MENU_SETTINGS)
    full_screen(level, sprite("menu/background.png"))
    picture(level, 68, 62, sprite("menu/title.png"), 22, 3)
    button_column(level, 68, 40, [
        ("play", [Event("Button_Event", File_Directory_To_Load="SaveFile/Level0.xml")]),
        ("howtoplay", open_space("HELP")),
        ("settings", open_space("SETTINGS")),
        ("credits", open_space("CREDITS")),
        ("quit", open_space("QUIT", [Event("Exit_Game", Information_Only=True, Type_Of_Exit="END")])),
    ])
    level.place(cell(2, 2), "MenuManager", manager("Main Menu", "MenuManager"))
    level.place(cell(3, 2), "BGMSpeaker", [identifier("BGMSpeaker"),
                                           component("Sound", BGMs=[(MUSIC_MENU, 0.8)], Start_BGM=True)])
    return level


def pause_menu():
    level = Level(MENU_SETTINGS)
    dim_backdrop(level, 0.6)
    picture(level, 68, 40, sprite("menu/panel_pause.png"), 64, 3, kept_row=36)  # between two buttons
    button_column(level, 68, 50, [
        ("resume", [toggle_space(["PAUSE", "HELP", "QUIT"], False, inverse=True)]),
        ("howtoplay", open_space("HELP")),
        ("restart", [Event("Restart_Level", Death=False)]),
        ("mainmenu", open_space("QUIT", [Event("Exit_Game", Information_Only=True, Type_Of_Exit="MAINMENU")])),
    ], gap=9)
    level.place(cell(2, 2), "MenuManager", manager("Pause Menu", "MenuManager"))
    return level


def how_to_play():
    return sub_menu("HELP", "How To Play Menu", "menu/panel_howto.png", 52, [("back", close_space("HELP"))], 10)


def credits_menu():
    return sub_menu("CREDITS", "Credits Menu", "menu/panel_credits.png", 52,
                    [("back", close_space("CREDITS"))], 10)


def confirm_menu():
    level = sub_menu("QUIT", "Confirm Menu", "menu/panel_confirm.png", 36, [], 0)
    level.place(cell(52, 33), "YesButton", button("yes", [Event("Exit_Game", Information_Only=False)]))
    level.place(cell(84, 33), "NoButton", button("no", close_space("QUIT")))
    return level


def settings_menu():
    def toggles(level):
        for i, (kind, name) in enumerate((("Music", "music"), ("SFX", "sfx"), ("Fullscreen", "fullscreen"),
                                          ("VSync", "vsync"))):
            level.place(cell(68, 52 - i * 8), kind + "Toggle", settings_toggle(kind, name))
    return sub_menu("SETTINGS", "Settings Menu", "menu/panel_settings.png", 64,
                    [("back", close_space("SETTINGS"))], 16, toggles)


# The player starts a level without charges; the HUD fills one a second (four frames of 15 ticks),
# so the first throw is ready about when the level has faded in.
HUD_RECHARGE_TICKS = 15
HUD_COLUMN = 124


def hud():
    level = Level(MENU_SETTINGS)
    texture = sprite("hud/charges.png")
    size = size_for(texture, 6 * 5.0)
    frame = (round(size[0] / 4.0, 3), 5.0)
    # In the top right corner: floating notices start at the top left and stack down from there.
    level.place(cell(HUD_COLUMN, 74), "HUD", [
        identifier("HUD"),
        mesh(texture, frame, 5),
        component("Animator", Columns=4, Rows=6, Frame_Time=HUD_RECHARGE_TICKS, DoNotLoop=True, Number_Of_Frames=24,
                  States=[0, 4, 8, 12, 16, 20]),
        component("HUD", Recharge_Speed=HUD_RECHARGE_TICKS)])
    return level


def loading():
    level = Level(MENU_SETTINGS)
    full_screen(level, sprite("menu/loading_bg.png"), bleed=1.1)
    picture(level, 68, 42, sprite("menu/loading.png"), 10, 3)
    level.place(cell(64, 32), "LoadingText", [
        identifier("LoadingText"),
        component("Text", Font_Name="Fonts/AdobeGothicStd-Bold.otf", Display_Text="0%",
                  Color=(1.0, 0.82, 0.5, 1.0), Size=0.9, Outline=True, Outline_Color=(0.02, 0.02, 0.06, 1.0))])
    return level


# ---------------------------------------------------------------- levels
FLOOR = 5          # first free row above the ground
LEFT_WALL, RIGHT_WALL = (0, 1), (135, 136)
WALL_TOP = 36
DOOR_ID = 1
DOOR_PROMPT = "DoorPrompt"
SWITCHED_LAMP = "LightSwitched"
LAMP_SWITCH_COLUMN = 36
FALLING_CRATE = "FallingCrate"
PARALLAX_WIDTH = 152.0  # the level plus the drift of the slowest layer


# A pit in the ground: a crate of 4 x 4 tiles pushed into it fills it, and the player crosses on top;
# the player, 3 tiles wide, never fits the tile of gap the crate leaves. The player can only step
# down, never up (a ledge even a hair higher than its feet stops it), so the crate in the pit rests
# a little below the ground before the pit and the ground after it a little lower again. The level
# editor gives every cell one owner, so a body never reaches over a neighbour's tile: each tile of the
# pit's floor has a thinner body of its own under its sprite (the crate rests on them), and the ground
# after the pit, which the player walks (a seam between two bodies would stop it), is one object: one
# thinner body under one sprite of its tiles' caps side by side. The way back is closed.
PIT_WIDTH = 5
PIT_FLOOR_HEIGHT = 0.8  # tiles; the crate's top ends 0.1 tile below the ground before the pit
FAR_GROUND_HEIGHT = 0.6  # tiles; its top 0.2 tile below the ground before the pit
PIT_TINT = (0.3, 0.3, 0.38, 1.0)


def cap_variant(column, variant_seed):
    return 1 if (column * 5 + variant_seed) % 3 == 0 else 0


def far_ground_sprite(name, far, variant_seed):
    """Writes the sprite of the ground after the pit of level `name`: its tiles' caps side by side."""
    caps = [ground_cap(variant) for variant in (0, 1)]
    strip = Canvas(TILE_PIXELS * len(far), TILE_PIXELS)
    for i, column in enumerate(far):
        strip.draw(caps[cap_variant(column, variant_seed)], i * TILE_PIXELS, 0)
    texture = sprite("tiles/ground_far_%s.png" % name)
    strip.save_png(os.path.join(GAME, texture))
    return texture


def ground(level, name, variant_seed, pit=None):
    """The ground of level `name`, with a pit beginning at column `pit` (none when None)."""
    in_pit = set(range(pit, pit + PIT_WIDTH)) if pit is not None else set()
    # The ground after the pit up to the tile before the right wall: an odd count, centred on a cell.
    far = range(pit + PIT_WIDTH, RIGHT_WALL[0] - 1) if pit is not None else range(0)
    assert pit is None or len(far) % 2 == 1
    for column in range(COLUMNS):
        for row in range(FLOOR):
            fill = "tiles/ground_fill%s.png" % ("_b" if (column * 7 + row * 3 + variant_seed) % 5 == 0 else "")
            if column in in_pit and row > 0:
                level.place(cell(column, row), "PitInside", [mesh(sprite(fill), (1.0, 1.0), 4, Tint=PIT_TINT)])
                continue
            if row == FLOOR - 1:
                continue
            components = [mesh(sprite(fill), (1.0, 1.0), 4)]
            if column in in_pit and row == 0:
                components.append(body((1.0, PIT_FLOOR_HEIGHT), LAYER_WORLD))
            elif row > 0 and {column - 1, column + 1} & in_pit:
                components.append(body((1.0, 1.0), LAYER_WORLD))  # the pit's walls
            level.place(cell(column, row), "GroundFill", components)
    for column in range(LEFT_WALL[-1] + 1, RIGHT_WALL[0]):
        if column in in_pit or column in far:
            continue
        cap = "tiles/ground%s.png" % ("_b" if cap_variant(column, variant_seed) else "")
        level.place(cell(column, FLOOR - 1), "GroundTile",
                    [mesh(sprite(cap), (1.0, 1.0), 4), body((1.0, 1.0), LAYER_WORLD)])
    if far:
        level.place(cell((far.start + far.stop - 1) // 2, FLOOR - 1), "FarGround", [
            mesh(far_ground_sprite(name, far, variant_seed), (float(len(far)), 1.0), 4),
            body((float(len(far)), FAR_GROUND_HEIGHT), LAYER_WORLD)])
def platform(level, first_column, length, row):
    for column in range(first_column, first_column + length):
        level.place(cell(column, row), "Platform",
                    [mesh(sprite("tiles/platform.png"), (1.0, 1.0), 4), body((1.0, 1.0), LAYER_WORLD)])


# The lamp's body: its post and lantern. The player standing at it counts as lit.
LAMP_BODY = (2.0, 12.0)


def lamp_components():
    height = 12.0
    size = size_for(sprite("props/lamp.png"), height)
    lantern = (0.0, 2.6 * TILE_H - TILE_H / 2.0)
    return [mesh(sprite("props/lamp.png"), size, 4, Offset=even_offset(size)),
            mesh(sprite("props/lamp_glow.png"), (9.0, 9.0), 11, Offset=lantern,
                 Tint=(1.0, 0.9, 0.7, 0.55)),
            component("Light", Tint=(1.0, 0.78, 0.45, 0.9), Range=0.35, Offset=lantern, Turned_On=True),
            body(LAMP_BODY, LAYER_TRIGGER, blocking=False)]


def lamp(level, column, floor_row=FLOOR, flicker=False):
    """A lamp post; its identifier begins with "Light", so that the player standing by it is lit."""
    components = lamp_components() + [identifier("Light_%d" % column)]
    if flicker:
        colours = [(1.0, 0.78, 0.45, 0.9), (1.0, 0.7, 0.4, 0.25), (1.0, 0.78, 0.45, 0.75), (1.0, 0.7, 0.4, 0.1)]
        start = Callable("Light", "Start_Flickering", (Fields(("Duration", "floats", 0.0), ("Color", "vecvec4ds", [])),
                                                       {"Duration": 0.09, "Color": colours}))
        components.append(component("EventObject", CollideEnabled=False, InitializeEvent=[
            Event("Activate_Function", Object_ID="", Function=start)]))
    level.place(cell(column, stand_row(floor_row, 12)), "Lamp", components)


def lamp_post(tag, size, lantern, light_range, lit, area):
    """A lamp post of the given tag: its lit and unlit sprites, its light and its body."""
    return [identifier(tag),
            mesh(sprite("props/lamp.png"), size, 5, Offset=even_offset(size)),
            mesh(sprite("props/lamp_unlit.png"), size, 4, Offset=even_offset(size)),
            component("Light", Tint=(1.0, 0.78, 0.45, 0.9), Range=light_range, Offset=(0.0, lantern), Turned_On=lit),
            body(area, LAYER_TRIGGER, blocking=False)]


def switched_lamp(level, column, tag):
    """A lamp that starts dark: its lit sprite (the first, so that Enable_Mesh reaches it), its glow
    (an entity of its own, tagged tag + "Glow", kept in the next column since the lamp's body takes
    its own) and its light stay off until its switch turns them on."""
    height = 12.0
    size = size_for(sprite("props/lamp.png"), height)
    lantern = 2.6 * TILE_H - TILE_H / 2.0
    row = stand_row(FLOOR, 12)
    hidden = component("EventObject", CollideEnabled=False, InitializeEvent=[mesh_call("", "Disable_Mesh")])
    level.place(cell(column, row), "SwitchedLamp", lamp_post(tag, size, lantern, 0.35, False, LAMP_BODY) + [hidden])
    level.place(cell(column + 1, row + 2), "SwitchedLampGlow", [
        identifier(tag + "Glow"),
        mesh(sprite("props/lamp_glow.png"), (9.0, 9.0), 11, Offset=(-TILE_W, lantern - 2 * TILE_H),
             Tint=(1.0, 0.9, 0.7, 0.55)),
        hidden])


def lamp_switch_components(lamp_tag, prompt_tag):
    """A lever post: using it lights the switched lamp of the given identifier (once on, it stays
    on) and throws its lever. Its reach stands on the ground: 6 tiles wide, 5 high."""
    texture = sprite("props/lamp_switch.png")
    turn_on = Event("Activate_Function", Object_ID=lamp_tag, Function=Callable("Light", "Turn_On"))
    return [mesh(texture, size_for(texture, 4.0, columns=2), 4),
            component("Animator", Columns=2, Rows=1, Number_Of_Frames=2, States=[0, 1]),
            body((6.0, 5.0), LAYER_TRIGGER, blocking=False),
            component("Sound", SFXs=[(SOUND_LAMP_SWITCH, 0.8)]),
            component("Interact", Has_Animation=True, **prompt_indication(prompt_tag)),
            component("EventObject", CollideEnabled=False,
                      InteractEvent=[turn_on, mesh_call(lamp_tag, "Enable_Mesh"),
                                     mesh_call(lamp_tag + "Glow", "Enable_Mesh")])]


def dripping_components():
    """A timed sound: a creak every four seconds or so while the player is close."""
    return [component("Sound", SFXs=[(SOUND_FOOTSTEPS[1], 0.5), (SOUND_FOOTSTEPS[3], 0.5)], Distance_Limit=True,
                      Distance=0.5),
            component("SimpleTimer", Active=True, TimerCooldown=4.0, Interval_Rand=2.0,
                      Events=[Event("Play_SFX", Random=True, Random_SoundList=[0, 1])])]


def lookout_components(width):
    """A stretch of ground where the camera draws in and shudders, and lets go again on leaving."""
    size = (width, 12.0)
    return [body(size, LAYER_TRIGGER, blocking=False),
            component("EventObject", CollisionObjectType="Player",
                      TouchEvent=[Event("Camera_Shake", Intensity=0.002, Shake_Time=0.4),
                                  Event("Camera_Zoom", Starting_Zoom=0.0, Ending_Zoom=3.2, Duration=0.6)],
                      CollisionExitEvent=[Event("Camera_Zoom", Starting_Zoom=0.0, Ending_Zoom=2.5, Duration=0.8)])]


def dust(level, column, floor_row=FLOOR):
    """Dust drifting in the light of a lamp (kept in the next column: the lamp's body takes its own)."""
    level.place(cell(column + 1, stand_row(floor_row, 12) + 2), "Dust", [component(
        "ParticleSystem", Texture=sprite("particle_dot.png"), Instanced=True, Amount=40, Spawn_Interval=0.15,
        Offset=(-TILE_W, 0.0), Emitter_Size=(0.12, 0.12), Speed=(0.004, 0.008), Randomness=(0.02, 0.012),
        Min_Size=(0.5, 0.5), Max_Size=(1.1, 1.1), Shrink_Speeds=[(0.05, 0.05)], Fade_Speeds=[0.2, 0.3], DrawOrder=7,
        Particle_Colors=[(1.0, 0.9, 0.7, 0.7), (1.0, 0.95, 0.85, 0.5)])])


def title(level, column, row, text):
    level.place(cell(column, row), "Title", [component(
        "Text", Font_Name="Fonts/chiller.ttf", Display_Text=text, Size=0.4, Color=(0.92, 0.86, 0.7, 1.0),
        Outline=True, Outline_Offset=(-0.0015, -0.0015), Outline_Color=(0.05, 0.03, 0.02, 1.0))])


def socket_pair(level, column, partner_column, row):
    """Two sockets with crackling lines from the first to the second."""
    level.place(cell(partner_column, row), "Socket", socket_components())
    reach = (partner_column - column) * TILE_W
    level.place(cell(column, row), "Socket", socket_components() + [component(
        "LineEmitter", Amount=6, LifeTime=0.4, Spawn_Interval=0.12, Trail_Length=12, Line_Width=2.0,
        Point_Rand=(0.015, 0.04), Visit_Points=[(999.0, 999.0), (999.0, 999.0), (999.0, 999.0), (reach, 0.0)],
        Line_Colors=[(0.5, 0.9, 1.0, 1.0), (0.8, 0.95, 1.0, 1.0)])])


PLAYER_SHEET = sprite("characters/player.png")
PLAYER_STATES = player_sheet_states()
PLAYER_ROWS = (PLAYER_STATES[-1][1] + PLAYER_STATES[-1][2] + PLAYER_COLUMNS - 1) // PLAYER_COLUMNS
PLAYER_FRAMES = PLAYER_STATES[-1][1] + PLAYER_STATES[-1][2]
PLAYER_STATE_IDS = {name: index for index, (name, _, _) in enumerate(PLAYER_STATES)}
PLAYER_FRAME_TIMES = {"idle": 12, "walk": 6, "push": 9, "pull": 9, "crouch_idle": 20, "crouch_walk": 8,
                      "hide_idle": 14, "hide_walk": 9, "throw": 5, "aim": 20, "death_back": 7, "death_front": 7}

# The player's one-shot sounds (SFXs) and loops (LoopingSFXs), with the fields naming them.
PLAYER_SFXS = [("Sounds/Player_Crouch.wav", 0.6), ("Sounds/Player_Hurt.wav", 0.9),
               ("Sounds/Player_Interact.wav", 0.6), ("Sounds/Player_Pickup.wav", 0.7), (SOUND_USE, 0.6),
               ("Sounds/Breath_End.wav", 0.5)] + [(step, 0.6) for step in SOUND_FOOTSTEPS] + \
              [(step, 0.5) for step in SOUND_SOFT_STEPS] + [(SOUND_THROW, 0.7)]
PLAYER_LOOPS = [(SOUND_PUSH, 0.6), ("Sounds/Breath_Low.wav", 0.4), ("Sounds/Breath_High.wav", 0.6)]


def sfx(name):
    return [s for s, _ in PLAYER_SFXS].index(name)


def player_frame():
    return mesh(PLAYER_SHEET, size_for(PLAYER_SHEET, 8.0, PLAYER_COLUMNS, PLAYER_ROWS), 6,
                Offset=(0.0, TILE_H / 2.0))


def player_animator(states, **extra):
    """An animator over the player's sheet playing the named states."""
    return component("Animator", Columns=PLAYER_COLUMNS, Rows=PLAYER_ROWS, Frame_Time=8,
                     Number_Of_Frames=PLAYER_FRAMES, States=[PLAYER_STATES[PLAYER_STATE_IDS[s]][1] for s in states],
                     Special_State_Times=[(i, PLAYER_FRAME_TIMES[s]) for i, s in enumerate(states)], **extra)


def player_components(**extra):
    """The player; `extra` adds fields to its behaviour (a level's footstep events)."""
    keys = dict(Up_Key=["W", "UP"], Down_Key=["S", "DOWN"], Left_Key=["A", "LEFT"], Right_Key=["D", "RIGHT"],
                Interact_Key=["E"], Interact2_Key=["F"], LeftClick_Key=["LMOUSE"], RightClick_Key=["RMOUSE"],
                Up_GamePad=["DPAD_UP"], Down_GamePad=["DPAD_DOWN"], Left_GamePad=["DPAD_LEFT"],
                Right_GamePad=["DPAD_RIGHT"], Interact_GamePad=["A"], Interact2_GamePad=["B"],
                LeftClick_GamePad=["RIGHT_SHOULDER"], RightClick_GamePad=["LEFT_SHOULDER"])
    anim = {field + "_AnimID": PLAYER_STATE_IDS[state] for field, state in (
        ("Idle", "idle"), ("Walk", "walk"), ("Push", "push"), ("Pull", "pull"), ("CrouchIdle", "crouch_idle"),
        ("CrouchWalk", "crouch_walk"), ("HideIdle", "hide_idle"), ("HideWalk", "hide_walk"), ("Throw", "throw"),
        ("Throw2", "aim"), ("Death", "death_back"))}
    footsteps = [sfx(step) for step in SOUND_FOOTSTEPS]
    soft_steps = [sfx(step) for step in SOUND_SOFT_STEPS]
    return [identifier("Player"),
            player_frame(),
            player_animator([name for name, _, _ in PLAYER_STATES]),
            body((3.0, 7.0), LAYER_PLAYER, mass=1.0, Logic_Distance=False),
            component("Controller", **keys),
            component("Sound", SFXs=PLAYER_SFXS, LoopingSFXs=PLAYER_LOOPS),
            component("Creator", Objects=["EnergyBall", "PlayerDeath", "PlayerHide", "PlayerTorso", "PlayerArm"]),
            component("Shadow", Size=(5.0, 1.4), Offset=(0.0, -3.5 * TILE_H), Tint=(0.0, 0.0, 0.0, 0.45),
                      Draw_Layer=5, Mesh_Transparency=True),
            component("Player", Start_Flipped=False, Walk_Speed=32.0, Crouch_Speed=16.0,
                      Pivot_Offset=(-SHOULDER_FROM_HIPS[0], SHOULDER_FROM_HIPS[1]), Angle_Offset=AIM_ANGLE_OFFSET,
                      Throw_Offset=(round(HAND_FROM_BODY[0], 4), round(HAND_FROM_BODY[1], 4)),
                      Walk_SoundID=0, CrouchWalk_SoundID=0, Push_SoundID=0,
                      Crouch_SoundID=sfx("Sounds/Player_Crouch.wav"), Hurt_SoundID=sfx("Sounds/Player_Hurt.wav"),
                      Throw_SoundID=sfx(SOUND_THROW), Interact_SoundID=sfx("Sounds/Player_Interact.wav"),
                      Pickup_SoundID=sfx("Sounds/Player_Pickup.wav"), TorsoIdle_AnimID=TORSO_STATE_IDS["idle"], TorsoThrow_AnimID=TORSO_STATE_IDS["throw"],
                      Walk_Footsteps=footsteps, Crouch_Footsteps=soft_steps,
                      Walk_Footstep_Interval=0.35, Crouch_Footstep_Interval=0.5,
                      Toggle_Breath=True, Breath_Range=0.3, Low_Breath_Loop=1, High_Breath_Loop=2,
                      Low_Breath_End=sfx("Sounds/Breath_End.wav"), High_Breath_End=sfx("Sounds/Breath_End.wav"),
                      Death_Events=[Event("Wait", Duration=1.5), Event("Restart_Level", Death=True)],
                      **dict(anim, **extra))]


def text_window_components():
    """The level's text box: a dark panel at the bottom of the view (a second frame carries the
    continue marker). It waits out of sight and see-through until a note opens it."""
    texture = sprite("hud/textbox.png")
    return [identifier("Text_Window_S"),
            mesh(texture, size_for(texture, 4.44, rows=2), 14, Tint=(1.0, 1.0, 1.0, 0.0)),
            component("Animator", Columns=1, Rows=2, Number_Of_Frames=2, Pause_on_start=True),
            component("Notes", Offset=(0.0, -0.15), TextOffset=(40.0, 44.0), TextMargin=(0.0, -34.0),
                      WrapPosition=(0.6, 0.0), FontLength=14.0, TextColorRed=0.93, TextColorGreen=0.89,
                      TextColorBlue=0.78, Text_Size=0.5, ContTextOffset=(0.9, 0.7))]


def door_components(target_level, door_id=DOOR_ID):
    """A door to another level (or the main menu), arriving at that level's door of the same id."""
    size = (6.0, float(DOOR_HEIGHT))
    fade_out = Event("Camera_Fade", Initial_Tint=(0, 0, 0, 0), End_Tint=(0, 0, 0, 1), Duration=0.6)
    fade_in = Event("Camera_Fade", Initial_Tint=(0, 0, 0, 1), End_Tint=(0, 0, 0, 0), Duration=0.8)
    return [mesh(sprite("props/door.png"), size, 3),
            body(size, LAYER_TRIGGER, blocking=False),
            component("Sound", SFXs=[(SOUND_USE, 0.9)]),
            component("Interact", **prompt_indication(DOOR_PROMPT)),
            component("LevelTransit", Door_ID=door_id, Event_List=[
                fade_out, Event("Switch_Levels", Level="SaveFile/%s.xml" % target_level, Door_ID=door_id)],
                Spawn_Events=[fade_in])]


def mesh_call(target, function):
    """An event calling one of the argument-less functions of the target's sprite."""
    return Event("Activate_Function", Object_ID=target, Function=Callable("Mesh", function))


# Prompts float above the player's head (it stands 8 tiles tall), clear of it and of the text box.
PROMPT_USE = sprite("Alpha/p_09.png")
PROMPT_READ = sprite("prompts/read.png")
PROMPT_HIDE = sprite("prompts/hide.png")
PROMPT_HEIGHT = 3.0
PROMPT_ROW = FLOOR + 11


def prompt_mesh(texture):
    return mesh(texture, size_for(texture, PROMPT_HEIGHT), 12)


def prompt_components(tag, texture=PROMPT_USE):
    """A prompt over a usable object, hidden until the player stands at it."""
    return [identifier(tag), prompt_mesh(texture),
            component("EventObject", CollideEnabled=False, InitializeEvent=[mesh_call("", "Disable_Mesh")])]


def prompt_indication(tag):
    """The Indicate_Trigger and Stop_Indicate lists that show and hide the prompt of the given tag."""
    return dict(Indicate_Trigger=[mesh_call(tag, "Enable_Mesh")], Stop_Indicate=[mesh_call(tag, "Disable_Mesh")])


def place_prompt(level, column, tag, texture=PROMPT_USE, row=PROMPT_ROW):
    level.place(cell(column, row), tag, prompt_components(tag, texture))


# Objects that move (the energy ball, crates) carry their prompt with them: a text over them that
# fades in while the player can use them and out again.
LABEL_COLOUR = (0.87, 0.89, 0.95, 1.0)
LABEL_SIZE = 0.45
LABEL_LETTER_WIDTH = 1.1 * TILE_W  # about a letter at that size, to centre the text


def label_prompt(words, height):
    """The object's prompt: a text `words` at the height of the other prompts while the object (of
    `height` tiles) stands on the ground, hidden to begin with."""
    lift = (PROMPT_ROW - FLOOR - height / 2.0) * TILE_H
    return component("Text", Font_Name="Fonts/AdobeGothicStd-Bold.otf", Display_Text=words, Size=LABEL_SIZE,
                     Offset=(-len(words) * LABEL_LETTER_WIDTH / 2.0, lift), Color=LABEL_COLOUR[:3] + (0.0,))


def label_fade(shown):
    """Fades the object's prompt in (shown) or out."""
    on, off = LABEL_COLOUR, LABEL_COLOUR[:3] + (0.0,)
    return Event("Text_Transition", Relative_Offset=True, Begin_Size=LABEL_SIZE, End_Size=LABEL_SIZE,
                 Begin_Color=off if shown else on, End_Color=on if shown else off, Duration=0.1)


def label_indication(glow):
    """Indication lists that fade the prompt in with the object's glow, and both out again."""
    return dict(Indicate_Trigger=[label_fade(True), overlay_call(glow)],
                Stop_Indicate=[label_fade(False), overlay_call((0.0, 0.0, 0.0, 0.0))])


DOOR_HEIGHT = 10


def place_door(level, column, target_level, door_id=DOOR_ID):
    level.place(cell(column, stand_row(FLOOR, DOOR_HEIGHT)), "Door", door_components(target_level, door_id))
    place_prompt(level, column, DOOR_PROMPT, row=PROMPT_ROW + 2)


def pressure_plate_components(crate_tag):
    """Ground where the crate of the given identifier lands: the level's lights come up."""
    return [body((4.0, 2.0), LAYER_TRIGGER, blocking=False),
            component("EventObject", CollisionObjectType="Identifier", CollisionIdentifier=crate_tag,
                      CollideOnce=True,
                      CollisionEvent=[Event("Change_Lighting_World", End_Brightness=0.6, Duration=0.5)])]


def dawn_components():
    """By the start: a few seconds in, the level brightens once more."""
    return [component("SimpleTimer", Active=True, TimerCooldown=60.0, Times_To_Play=1,
                      Events=[Event("Wait", Duration=5.0),
                              Event("Change_Lighting_World", End_Brightness=0.9, Duration=1.0)])]


def crate_components():
    return [mesh(sprite("props/crate.png"), (4.0, 4.0), 5),
            body((4.0, 4.0), LAYER_PROP, mass=2.0, Friction=0.6, HasGravity=True),
            component("Shadow", Size=(5.0, 1.2), Offset=(0.0, -2.2 * TILE_H), Tint=(0.0, 0.0, 0.0, 0.4),
                      Draw_Layer=4, Y_Lock=True, Mesh_Transparency=True)]


def overlay_call(colour):
    return Event("Activate_Function", Object_ID="",
                 Function=Callable("Mesh", "Set_ColorOverlay", (COLOUR_ARGUMENT, {"Item1": colour})))


# The carried crate keeps its distance from the player's sprite; this much more keeps the two bodies
# apart while pulling too, so that they never push each other along.
CRATE_EXTRA_OFFSET = 0.015


CRATE_HEIGHT = 4.0


def carried_crate_components():
    """A crate the player can grab, push and pull; it glows faintly and shows its prompt while it can
    be grabbed."""
    return crate_components() + [
        label_prompt("HOLD E: GRAB", CRATE_HEIGHT),
        component("Carry", Extra_offset=CRATE_EXTRA_OFFSET, **label_indication((1.0, 0.85, 0.5, 0.25)))]


def save_point_components():
    size = size_for(sprite("props/savepoint.png"), 6.0)
    return [mesh(sprite("props/savepoint.png"), size, 4),
            body((4.0, 6.0), LAYER_TRIGGER, blocking=False),
            component("SavePoint", Interact_Event=[Event("Activate_Function", Object_ID="", Function=Callable(
                "Ripple", "Generate_Ripple", (Fields(("position", "vec2ds", (0.0, 0.0))), {})))]),
            component("Light", Tint=(1.0, 0.72, 0.4, 0.7), Range=0.14, Offset=(0.0, -0.01), Turned_On=True),
            component("Ripple", Duration=1.0, Start_Color=(1.0, 0.8, 0.5, 0.6), End_Color=(1.0, 0.8, 0.5, 0.0),
                      Start_Radius=0.05, End_Radius=0.3, Border_Width=0.02, End_Border_Width=0.002)]


# The advice agrees with what the shades do: they see a player in front of them in light and dark
# alike, pass a hidden one by, and walk over to the knock of a thrown energy ball.
NOTE_PAGES = {
    "Level0": ["Whoever finds this: the shades are out at night. Lamp or no lamp, they see you once you are "
               "near, so hide when one comes and let it pass.",
               "The old lamp by the path still works. Its switch is just ahead: press <INTERACT> at it.",
               "Crates move if you hold <INTERACT> beside one and walk. Push one into the pit ahead and "
               "walk across on it."],
    "Level1": ["The town sleeps, but its shades do not. They see you in the light and in the dark alike: "
               "wait in the wardrobe until one has passed you, or throw something to draw it off."],
}


def note_components(pages=(), prompt_tag=""):
    """A note pinned by the path; using it shows its pages in the level's text box. Its reach stands
    on the ground, 4 tiles wide and 3 high: the body of an odd height keeps the entity on its cell's
    centre, and the sprite a tile below it (half a tile for a note without pages, which has no body)."""
    texture = sprite("props/note.png")
    sink = TILE_H if pages else TILE_H / 2.0
    components = [identifier("Note"), mesh(texture, size_for(texture, 2.0), 5, Offset=(0.0, -sink))]
    if pages:
        components += [body((4.0, 3.0), LAYER_TRIGGER, blocking=False),
                       component("Sound", SFXs=[(SOUND_PAPER, 0.8)]),
                       component("Interact", Messages=list(pages), **prompt_indication(prompt_tag))]
    return components


def place_note(level, column, name):
    tag = "NotePrompt"
    level.place(cell(column, stand_row(FLOOR, 2)), "Note", note_components(NOTE_PAGES[name], tag))
    place_prompt(level, column, tag, PROMPT_READ)


def socket_components():
    return [mesh(sprite("props/socket.png"), size_for(sprite("props/socket.png"), 3.0), 4), component("Socket")]


BALL_MASS = 0.5
# The aim line's flight runs on its own clock: 4.5 of its time units are one second of the physics'
# gravity (0.98 against its 0.024525 per unit squared), so a throw force of velocity x mass / step,
# scaled to that clock, sends the ball along the dots.
BALL_THROW_ADJUST = round(BALL_MASS * 60.0 / (0.024525 / 0.49) ** 0.5, 1)


BALL_HEIGHT = 2.0


def energy_ball_components():
    """The energy ball: picked up, carried out of sight and thrown; it knocks as it bounces, and
    the shades hear the knock and come to look. It glows and shows its prompt while it can be
    picked up."""
    return [mesh(sprite("props/energy_ball.png"), (BALL_HEIGHT, BALL_HEIGHT), 6),
            body((BALL_HEIGHT, BALL_HEIGHT), LAYER_BALL, mass=BALL_MASS, HasGravity=True, Restituition=0.3,
                 Friction=0.6, Damping=1.0),
            component("Light", Tint=(0.4, 0.9, 1.0, 0.8), Range=0.1, Turned_On=True),
            component("Sound", SFXs=[(SOUND_BALL_BOUNCE, 0.7)]),
            label_prompt("E: TAKE", BALL_HEIGHT),
            component("Pickup", Throw_Adjust=BALL_THROW_ADJUST, Bounce_SoundID=0, Enable_Pulse=False,
                      Bounce_Events=[Event("Attract_Enemy", Intensity=1.0)],
                      **label_indication((0.6, 1.0, 1.0, 0.35)))]


# The aiming displays turn on the player's throwing shoulder. In world units at the player's size
# (8 tiles for a frame of 192 pixels): the hips lie this far below the body's centre, and the
# shoulder this far from the hips (forward, up). A display's mesh offset counts twice in its pose
# (once in its place, once in its mesh), so half the drop to the hips is its offset.
PLAYER_PIXEL = 8.0 * TILE_H / 192.0
HIPS_BELOW_BODY = 20 * PLAYER_PIXEL
SHOULDER_FROM_HIPS = (6 * PLAYER_PIXEL, 40 * PLAYER_PIXEL)
DISPLAY_OFFSET = (0.0, -HIPS_BELOW_BODY / 2.0)
# The displays turn by the launch angle less this: upright for a throw straight ahead.
AIM_ANGLE_OFFSET = 1.2
# The hand at the end of the arm (34 pixels, drawn 0.5 radians up) for an unturned aim: where the
# ball leaves.
ARM_REACH = 34 * PLAYER_PIXEL
ARM_ANGLE = 0.5
HAND_FROM_BODY = (SHOULDER_FROM_HIPS[0] + ARM_REACH * math.cos(ARM_ANGLE),
                  SHOULDER_FROM_HIPS[1] - HIPS_BELOW_BODY + ARM_REACH * math.sin(ARM_ANGLE))


def player_display_components(texture, columns, animator):
    """An aiming display: a sheet of player-sized frames centred on the shoulder, posed by the
    player while it aims."""
    texture = sprite(texture)
    height = 8.0 * png_size(os.path.join(GAME, texture))[1] / 192.0
    return [mesh(texture, size_for(texture, height, columns), 6, Offset=DISPLAY_OFFSET), animator]


TORSO_SHEET_STATES = sheet_states(TORSO_STATES)
TORSO_STATE_IDS = {name: index for index, (name, _, _) in enumerate(TORSO_SHEET_STATES)}
TORSO_FRAMES = sum(count for _, _, count in TORSO_SHEET_STATES)


def player_torso_components():
    return player_display_components("characters/player_torso.png", TORSO_FRAMES, component(
        "Animator", Columns=TORSO_FRAMES, Rows=1, Frame_Time=16, Number_Of_Frames=TORSO_FRAMES,
        States=[first for _, first, _ in TORSO_SHEET_STATES], Special_State_Times=[(1, 5)]))


def player_arm_components():
    """The throwing arm: held cocked while aiming, flung once when the throw is let go."""
    return player_display_components("characters/player_arm.png", len(ARM_SWINGS), component(
        "Animator", Columns=len(ARM_SWINGS), Rows=1, Frame_Time=6, Number_Of_Frames=len(ARM_SWINGS),
        DoNotLoop=True, Pause_on_start=True, States=[0]))


ENEMY_SHEET = sprite("characters/enemy.png")
ENEMY_ALERT = sprite("characters/enemy_alert.png")
ENEMY_SFXS = [("Sounds/Shade_Alert.wav", 0.8), ("Sounds/Shade_Attack.wav", 0.9)]
ENEMY_HEIGHT = 8
ENEMY_ALERT_SIZE = (2.0, 4.0)
# The marker stands on the enemy's head: its sprite reaches half a tile above the body's centre plus
# half its height, the marker half its own height more, and a tile of air between.
ENEMY_ALERT_LIFT = (0.5 + ENEMY_HEIGHT / 2.0 + ENEMY_ALERT_SIZE[1] / 2.0 + 1.0) * TILE_H


def enemy_alert_components():
    """The marker over an enemy that has noticed something: it lasts the alert, then goes."""
    return [mesh(ENEMY_ALERT, (2.0, 4.0), 12),
            component("EventObject", CollideEnabled=False, InteractEnabled=False,
                      InteractEvent=[Event("Wait", Duration=1.0), Event("Destroy_Object", Object_ID="")])]


def patrolling_enemy_components(first_column, last_column, **tuning):
    """A shade walking between two columns, waiting at each end; it notices a player in front of it,
    comes over, pounces and kills on touch. `tuning` overrides fields of its behaviour."""
    route = [(world_x(column), world_y(stand_row(FLOOR, ENEMY_HEIGHT))) for column in (first_column, last_column)]
    return [mesh(ENEMY_SHEET, size_for(ENEMY_SHEET, ENEMY_HEIGHT, 4, 3), 6, Offset=(0.0, TILE_H / 2.0)),
            component("Animator", Columns=4, Rows=3, Number_Of_Frames=12, States=[0, 4],
                      Special_State_Times=[(0, 12), (1, 7)]),
            body((4.0, 7.0), LAYER_ENEMY, mass=1.0, Logic_Distance=False),
            component("Sound", SFXs=ENEMY_SFXS, LoopingSFXs=[("Sounds/Shade_Drag.wav", 0.5)], Distance_Limit=True,
                      Distance=0.6),
            component("Creator", Objects=["EnemyAlert"]),
            component("AlertC", Alert_Prefab_Number=0, Alert_Duration=1.0, Alert_Size=ENEMY_ALERT_SIZE,
                      Alert_Offset=(0.0, ENEMY_ALERT_LIFT)),
            component("Shadow", Size=(6.0, 1.4), Offset=(0.0, -3.5 * TILE_H), Tint=(0.0, 0.0, 0.0, 0.45),
                      Draw_Layer=5, Mesh_Transparency=True),
            component("EnemyPatrolR", **dict(dict(
                Sound_Array=["PATROL-0", "ALERTED-0", "ATTACK-1"], Patrol_Positions=route, Attack_Speed=(8.0, 24.0),
                Attack_Range=0.04, Detection_Range=0.1, Linger_Duration=1.5, Investigation_Duration=1.0,
                Patrol_Duration=1.2, Patrol_Speed=0.06, Investigation_Speed=0.12), **tuning))]


WARDROBE = sprite("props/wardrobe.png")
WARDROBE_HIDDEN = sprite("props/wardrobe_hidden.png")
WARDROBE_HEIGHT = 9.0
WARDROBE_OFFSET = (0.0, TILE_H / 2.0)


def hiding_spot_components(prompt_tag):
    """A wardrobe: hold the interact key at it to hide inside, release and press again to leave.
    The player inside shows as the shut wardrobe with eyes in the gap of its doors."""
    return [mesh(WARDROBE, size_for(WARDROBE, WARDROBE_HEIGHT), 4, Offset=WARDROBE_OFFSET),
            body((5.0, WARDROBE_HEIGHT), LAYER_TRIGGER, blocking=False),
            component("Interact", Has_Sound=False, **prompt_indication(prompt_tag)),
            component("Hidable", Is_Environmental=True, Hide_Offset=WARDROBE_OFFSET)]


def hidden_player_components():
    """The hidden player: laid over the wardrobe (at its body, moved by the spot's Hide_Offset); the
    eyes blink now and then."""
    return [mesh(WARDROBE_HIDDEN, size_for(WARDROBE_HIDDEN, WARDROBE_HEIGHT, columns=2), 5),
            component("Animator", Columns=2, Rows=1, Number_Of_Frames=2, States=[0],
                      Special_Frame_Times=[(0, 150), (1, 8)])]


def player_pose_components(states, once):
    """A still or once-played pose from the player's sheet (death and hiding displays)."""
    return [player_frame(), player_animator(states, DoNotLoop=once)]


PREFABS = {"PlayerTorso": player_torso_components, "PlayerArm": player_arm_components,
           "EnemyAlert": enemy_alert_components, "PlayerDeath": lambda: player_pose_components(["death_back", "death_front"], True),
           "PlayerHide": hidden_player_components,
           "Lamp": lamp_components, "Crate": carried_crate_components, "SavePoint": save_point_components,
           "Note": note_components, "DoorPrompt": lambda: prompt_components(DOOR_PROMPT),
           "Socket": socket_components, "EnergyBall": energy_ball_components, "Player": player_components,
           "TextWindow": text_window_components}


def decorate_backdrop(level, sky, far, near):
    height = 36.0
    level.decorate("background", Name="Sky", Texture=sprite(sky), Scale=(COLUMNS + 6, height),
                   Position=(0.0, -1.0 + height * TILE_H / 2.0), Depth=0)
    for name, texture, depth in (("Far", far, 1), ("Near", near, 2)):
        w, h = png_size(os.path.join(GAME, sprite(texture)))
        width = PARALLAX_WIDTH
        tall = round(width * TILE_ASPECT * h / float(w), 3)
        level.decorate("background", Name=name, Texture=sprite(texture), Scale=(width, tall),
                       Position=(0.0, -1.0 + (FLOOR + tall / 2.0) * TILE_H), Depth=depth,
                       ParallaxEffect=True)


def prop_decor(level, layer, name, texture, column, height, depth, tint=(1.0, 1.0, 1.0, 1.0), lift=0.0, **extra):
    scale = size_for(sprite(texture), height)
    level.decorate(layer, Name=name, Texture=sprite(texture), Scale=scale, Tint=tint, Depth=depth,
                   Position=(world_x(column), -1.0 + (FLOOR + height / 2.0 + lift) * TILE_H), **extra)


def decorate_foreground(level, seed):
    for k, column in enumerate(range(8, COLUMNS, 24)):
        prop_decor(level, "foreground", "Grass%d" % k, "decor/grass_front.png", column + seed, 5.0, 8, lift=-2.0)
    for k, column in enumerate((20 + seed, 96 - seed)):
        prop_decor(level, "foreground", "Bush%d" % k, "decor/bush_front.png", column, 7.0, 8, lift=-4.0)
    for k, column in enumerate(range(16, COLUMNS, 52)):
        scale = size_for(sprite("decor/vines_front.png"), 9.0)
        level.decorate("foreground", Name="Vines%d" % k, Texture=sprite("decor/vines_front.png"), Scale=scale,
                       Position=(world_x(column), -0.2 - 4.5 * TILE_H + 0.04), Depth=9, ParallaxEffect=True)
    for k, column in enumerate(range(0, COLUMNS, 40)):
        scale = size_for(sprite("decor/fog.png"), 10.0)
        level.decorate("foreground", Name="Fog%d" % k, Texture=sprite("decor/fog.png"), Scale=scale,
                       Tint=(1.0, 1.0, 1.0, 0.5), Position=(world_x(column + seed), -1.0 + (FLOOR + 3) * TILE_H),
                       Depth=9, ParallaxEffect=True)


def level_common(name, sky, far, near, seed, pit=None):
    level = Level({"Level_Zoom": 2.5, "Brightness": 0.35, "Brightness_Draworder": 10,
                   "Max_Camera": (0.6, -0.6), "Min_Camera": (-0.6, -0.6), "Background_Color": (0.02, 0.03, 0.08, 1)},
                  LEVEL_COLLISIONS)
    decorate_backdrop(level, sky, far, near)
    decorate_foreground(level, seed)
    ground(level, name, seed, pit)
    level.place(cell(4, 60), "BGMSpeaker", [identifier("BGMSpeaker"), component(
        "Sound", BGMs=[(MUSIC[name], 0.7)], Start_BGM=True, LoopingSFXs=[(SOUND_LOOP, 0.4)], Start_LSFX=True)])
    return level


LEVEL0_PIT = 56
# The crate that drops onto the platform from above starts within the logic distance of the camera
# at the level's start, so it falls at once (bodies further away wait for the camera).
FALLING_CRATE_COLUMN = 57
PLATFORM_ROW = 16


def level0():
    level = level_common("Level0", "backgrounds/sky_forest.png", "backgrounds/forest_far.png",
                         "backgrounds/forest_near.png", 0, pit=LEVEL0_PIT)
    for k, column in enumerate((26, 70, 112)):
        prop_decor(level, "background", "Tree%d" % k, "decor/tree_dead.png", column, 26.0, 3,
                   tint=(0.55, 0.6, 0.8, 1.0))
    prop_decor(level, "background", "Fence0", "decor/fence.png", 46, 5.0, 3)
    prop_decor(level, "background", "Sign0", "decor/signpost.png", 118, 8.0, 3)
    level.place(cell(12, stand_row(FLOOR, 7)), "Player", player_components())
    level.place(cell(2, 76), "TextWindow", text_window_components())
    title(level, 8, FLOOR + 22, "Kestrune")
    lamp(level, 22, flicker=True)
    place_note(level, 17, "Level0")
    level.place(cell(LAMP_SWITCH_COLUMN, stand_row(FLOOR, 4)), "LampSwitch",
                lamp_switch_components(SWITCHED_LAMP, "SwitchPrompt"))
    place_prompt(level, LAMP_SWITCH_COLUMN, "SwitchPrompt")
    switched_lamp(level, LAMP_SWITCH_COLUMN + 6, SWITCHED_LAMP)
    level.place(cell(30, stand_row(FLOOR, 2)), "Creak", dripping_components())
    # The crate to push into the pit; past it the way is open.
    level.place(cell(48, stand_row(FLOOR, 4)), "Crate", carried_crate_components())
    platform(level, 52, 12, PLATFORM_ROW)
    lamp(level, 62, floor_row=PLATFORM_ROW + 1)
    dust(level, 62, floor_row=PLATFORM_ROW + 1)
    # A crate drops onto the platform from above; where it lands, the lights come up.
    level.place(cell(FALLING_CRATE_COLUMN, stand_row(PLATFORM_ROW + 14, 4)), "Crate",
                crate_components() + [identifier(FALLING_CRATE)])
    level.place(cell(FALLING_CRATE_COLUMN, stand_row(PLATFORM_ROW + 1, 2)), "PressurePlate",
                pressure_plate_components(FALLING_CRATE))
    level.place(cell(12, stand_row(FLOOR, 7) + 4), "Dawn", dawn_components())  # above the player
    level.place(cell(80, stand_row(FLOOR, 6)), "SavePoint", save_point_components())
    # The lookout begins where the save point's reach ends.
    level.place(cell(86, stand_row(FLOOR, 12)), "Lookout", lookout_components(9.0))
    level.place(cell(104, stand_row(FLOOR, 2)), "EnergyBall", energy_ball_components())
    place_door(level, 126, "Level1")
    return level


# Level1's shade walks its route from the first column to the second and back; the wardrobe
# stands in the middle of it, so the player hides there while the shade goes by.
PATROL_ROUTE = (44, 60)
HIDING_SPOT_COLUMN = 52
LEVEL1_CRATE = 80
LEVEL1_PIT = 86
LEVEL1_EXIT = 2


def level1():
    level = level_common("Level1", "backgrounds/sky_town.png", "backgrounds/town_far.png",
                         "backgrounds/town_near.png", 5, pit=LEVEL1_PIT)
    for k, column in enumerate((30, 74)):
        prop_decor(level, "background", "Fence%d" % k, "decor/fence.png", column, 5.0, 3)
    prop_decor(level, "background", "Tree0", "decor/tree_dead.png", 100, 24.0, 3, tint=(0.55, 0.6, 0.8, 1.0))
    prop_decor(level, "background", "Sign0", "decor/signpost.png", 18, 8.0, 3)
    place_door(level, 10, "Level0")
    level.place(cell(16, stand_row(FLOOR, 7)), "Player", player_components())
    level.place(cell(2, 76), "TextWindow", text_window_components())
    place_note(level, 24, "Level1")
    for column in (30, 39, 68, 88, 118):  # clear of the platform
        lamp(level, column)
    platform(level, 40, 10, 14)
    level.place(cell(44, stand_row(15, 4)), "Crate", crate_components())
    level.place(cell(HIDING_SPOT_COLUMN, stand_row(FLOOR, 9)), "Wardrobe", hiding_spot_components("HidePrompt"))
    place_prompt(level, HIDING_SPOT_COLUMN, "HidePrompt", PROMPT_HIDE)
    level.place(cell(PATROL_ROUTE[0], stand_row(FLOOR, ENEMY_HEIGHT)), "Shade", patrolling_enemy_components(*PATROL_ROUTE))
    level.place(cell(74, stand_row(FLOOR, 6)), "SavePoint", save_point_components())
    level.place(cell(LEVEL1_CRATE, stand_row(FLOOR, 4)), "Crate", carried_crate_components())
    socket_pair(level, 134, 122, 16)
    # The way on, into Level2.
    place_door(level, 128, "Level2", LEVEL1_EXIT)
    return level



# ---------------------------------------------------------------- Level2
# Level2 teaches noise. Its shade hears further than it sees: footsteps within its hearing make it
# stop and stare (every step restarts its alert), then walk over to the last one; the clatter of tin
# cans hit by a thrown energy ball is louder than any step, draws it away from its route to the cans,
# and from then on it no longer minds steps at all. The way past: wait in the wardrobe while it
# comes to the steps, come out, throw at the cans behind, hide while it walks by, and leave while it
# stands at the cans (it walks back slower than the player walks on). Or pull the lever: the live
# cable swings onto its socket and the surge leaves every enemy flashing and harmless for a while.
# Past the shade, the maw blocks the path: a crate pushed into it or a ball thrown at it stuns it, and
# the player walks through while it is stunned.
LEVEL2_ENTRY, LEVEL2_EXIT = LEVEL1_EXIT, 3
LEVEL2_ROUTE = (62, 68)
LEVEL2_WARDROBE = 53
LEVEL2_CANS = 40
LEVEL2_LEVER = 46
LEVEL2_SOCKET = (40, 19)
LEVEL2_CABLE = (48, 19)  # its body ends a column short of the socket's
LEVEL2_CRATE = 92
LEVEL2_MAW = 103
LEVEL2_DOOR = 124
# The shade sees 0.1 world units (about 7 columns) and hears four and a half times as far: the cans
# from the far end of its route, and steps from a little past the save point.
LEVEL2_HEARING = 4.5
STEP_NOISE, CLATTER_NOISE = 0.5, 1.0
SURGE_SECONDS = 6.0
SOUND_CANS = "Sounds/Cans_Clatter.wav"
SOUND_ZAP = "Sounds/Spark_Zap.wav"
LIVE_CABLE = "LiveCable"

NOTE_PAGES["Level2"] = [
    "The shade on this road hears better than it sees. It stops at the sound of your steps and then "
    "comes to where it heard the last one: be in the wardrobe when it arrives.",
    "A clatter is louder than any step. Hit the cans with a throw and it goes to look, and after that "
    "it no longer minds your steps.",
    "The lever works the old line: the surge leaves every creature here stunned for a few seconds. "
    "Further on, the rooted maw bites whoever walks into it; throw something at it or push a crate "
    "into it, and walk past while it is dazed."]


def state_call(state):
    """Turns the owner's animation to the given state at once."""
    return Event("Activate_Function", Object_ID="", Function=Callable(
        "Animator", "Change_State", (Fields(("State", "ints", 0), ("Forced", "bools", False)),
                                     {"State": state, "Forced": True})))


def collide_call(enabled):
    return Event("Activate_Function", Object_ID="", Function=Callable(
        "EventObject", "Adjust_Collide_Enabled", (TOGGLE_INPUT_ARGUMENTS, {"Item1": enabled})))


# The cans stop a thrown ball (it bounces off them or comes to rest on them, so that its noise stays
# at the cans) and nothing else: the player, the shades and crates pass in front of them.
LAYER_NOISE = 6
LEVEL2_COLLISIONS = LEVEL_COLLISIONS + [(LAYER_NOISE, LAYER_BALL)]
TIN_CANS = sprite("props/tin_cans.png")
TIN_CANS_HEIGHT = 6.0


def tin_cans_components():
    """Tin cans stacked on a shelf: a thrown object landing on them knocks them about with a clatter
    that the shades hear. One clatter for each object that lands on them."""
    return [mesh(TIN_CANS, size_for(TIN_CANS, TIN_CANS_HEIGHT, columns=2), 4),
            component("Animator", Columns=2, Rows=1, Number_Of_Frames=2, States=[0, 1]),
            body((4.0, TIN_CANS_HEIGHT), LAYER_NOISE, Friction=1.0, Restituition=0.2),
            component("Sound", SFXs=[(SOUND_CANS, 1.0)]),
            component("EventObject", CollisionObjectType="Pickup",
                      CollisionEvent=[Event("Play_SFX", Sound_ID=0), state_call(1),
                                      Event("Attract_Enemy", Intensity=CLATTER_NOISE), collide_call(False),
                                      Event("Wait", Duration=1.2), state_call(0)],
                      CollisionExitEvent=[collide_call(True)])]


def generator_lever_components(prompt_tag):
    """A lever post: pulling it swings the live cable onto its socket (once)."""
    texture = sprite("props/lamp_switch.png")
    return [mesh(texture, size_for(texture, 4.0, columns=2), 4, Offset=(0.0, -TILE_H / 2.0)),
            component("Animator", Columns=2, Rows=1, Number_Of_Frames=2, States=[0, 1]),
            body((6.0, 6.0), LAYER_TRIGGER, blocking=False),
            component("Sound", SFXs=[(SOUND_LAMP_SWITCH, 0.8)]),
            component("Interact", Has_Animation=True, TargetID="", **prompt_indication(prompt_tag)),
            component("EventObject", CollideEnabled=False, InteractEvent=[
                Event("Activate_Object", Object_ID=LIVE_CABLE),
                Event("Activate_Function", Object_ID="", Function=Callable(
                    "EventObject", "Adjust_Interact_Enabled", (TOGGLE_INPUT_ARGUMENTS, {"Item1": False})))])]


CABLE_LENGTH = 12.0
CABLE_SWING = 1.5  # columns the cable moves toward its socket: its end then lies over the socket


def live_cable_components():
    """A live cable crackling in the air. Activated, it swings onto the socket beside it; the
    electric link sends its sparks into the socket, and the surge stuns every enemy of the level."""
    texture = sprite("props/live_cable.png")
    w, h = png_size(os.path.join(GAME, texture))
    swing_time = 0.5
    return [identifier(LIVE_CABLE),
            mesh(texture, (CABLE_LENGTH, round(CABLE_LENGTH * TILE_ASPECT * h / float(w), 3)), 5),
            body((CABLE_LENGTH, 1.0), LAYER_TRIGGER, mass=1.0, blocking=False),
            component("Sound", SFXs=[(SOUND_ZAP, 1.0)]),
            component("LineEmitter", Amount=5, LifeTime=0.35, Spawn_Interval=0.1, Trail_Length=10, Line_Width=2.0,
                      Offset=(-CABLE_LENGTH / 2.0 * TILE_W, 0.0), Point_Rand=(0.012, 0.03),
                      Visit_Points=[(999.0, 999.0), (999.0, 999.0), (0.0, 0.0)],
                      Line_Colors=[(0.5, 0.9, 1.0, 1.0), (0.85, 0.97, 1.0, 1.0)]),
            component("EventObject", IsElectric=True, CollisionObjectType="Socket",
                      ActivateEvent=[Event("Move_Object", Movement_Speed=(-CABLE_SWING * TILE_W / swing_time, 0.0),
                                           Duration=swing_time, Ease_Out=True)],
                      CollisionEvent=[Event("Play_SFX", Sound_ID=0),
                                      Event("Camera_Shake", Intensity=0.003, Shake_Time=0.4),
                                      Event("Disable_Enemy", duration=SURGE_SECONDS)])]


def live_socket_components():
    """The socket of the old line: dead until the cable's sparks reach it, then it showers sparks."""
    return socket_components() + [
        body((2.0, 2.0), LAYER_TRIGGER, blocking=False),
        component("ParticleSystem", Texture=sprite("particle_dot.png"), Amount=30, Spawn_Interval=0.05,
                  Emitter_Size=(0.01, 0.01), Speed=(0.0, 0.05), Acceleration=(0.0, -0.3), Randomness=(0.08, 0.04),
                  Min_Size=(0.4, 0.4), Max_Size=(0.9, 0.9), Shrink_Speeds=[(0.3, 0.3)], Fade_Speeds=[0.9],
                  LifeTime=0.8, DrawOrder=7, Turned_On=False,
                  Particle_Colors=[(0.6, 0.95, 1.0, 1.0), (1.0, 1.0, 0.8, 1.0)]),
        component("EventObject", CollideEnabled=False)]


MAW_SHEET = sprite("characters/maw.png")
MAW_HEIGHT = 9
MAW_COLUMNS, MAW_ROWS = 4, 2
# Sound indices: the breathing loop (0) and the dazed loop (1, which the maw itself plays while
# stunned), and the snap of its jaws.
MAW_LOOPS = [("Sounds/Maw_Breath.wav", 0.6), ("Sounds/Maw_Daze.wav", 0.5)]
MAW_SFXS = [("Sounds/Maw_Snap.wav", 0.9)]
MAW_STUN_SECONDS = 4.0


def static_enemy_components():
    """The maw: rooted where it stands, breathing (its sprite and its green glow swell and shrink),
    it bites a player who walks into it. A crate pushed into it or an object thrown at it is eaten
    and stuns it: it shows dazed eyes, and towards the end of the stun flashes ever faster. Stunned,
    it bites no one and the player walks through it."""
    return [identifier("Maw"),
            mesh(MAW_SHEET, size_for(MAW_SHEET, MAW_HEIGHT, MAW_COLUMNS, MAW_ROWS), 6, Offset=(0.0, TILE_H)),
            component("Animator", Columns=MAW_COLUMNS, Rows=MAW_ROWS, Number_Of_Frames=MAW_COLUMNS * MAW_ROWS,
                      Frame_Time=14, States=[0, MAW_COLUMNS], Special_State_Times=[(1, 8)]),
            component("Sound", LoopingSFXs=MAW_LOOPS, SFXs=MAW_SFXS, Start_LSFX=True, Distance_Limit=True,
                      Distance=0.5),
            component("Light", Tint=(0.7, 1.0, 0.35, 0.8), Range=0.12, Offset=(0.0, TILE_H), Turned_On=True),
            body((5.0, 7.0), LAYER_ENEMY, blocking=False),
            component("Shadow", Size=(8.0, 1.6), Offset=(0.0, -3.5 * TILE_H), Tint=(0.0, 0.0, 0.0, 0.5),
                      Draw_Layer=5, Mesh_Transparency=True),
            component("EnemyStatic", Disable_Time=MAW_STUN_SECONDS, Min_Flash_Interval=0.3, Max_Flash_Interval=0.08,
                      Breath_Rate=1.002, Breath_Interval=1.0, State1_AnimID=0, State2_AnimID=1, State1_SoundID=0,
                      State2_SoundID=0, Disable_Duration=0.3,
                      Event_List=[Event("Wait", Duration=MAW_STUN_SECONDS / 2.0),
                                  Event("Activate_Function", Object_ID="",
                                        Function=Callable("EnemyStatic", "Start_Flash"))])]


def lit_shade_components(first_column, last_column, **tuning):
    """A shade whose eyes cast a faint red light of their own, so that it reads on an unlit road."""
    return patrolling_enemy_components(first_column, last_column, **tuning) + [
        component("Light", Tint=(1.0, 0.25, 0.2, 0.7), Range=0.05, Offset=(0.0, 2.5 * TILE_H), Follow_Owner=True,
                  Turned_On=True)]


PREFABS.update({"Shade": lambda: lit_shade_components(*PATROL_ROUTE), "Maw": static_enemy_components,
                "TinCans": tin_cans_components})


def level2():
    level = level_common("Level2", "backgrounds/sky_town.png", "backgrounds/town_far.png",
                         "backgrounds/forest_near.png", 9)
    level.collisions = collision_bools(LEVEL2_COLLISIONS)
    for k, column in enumerate((34, 88)):
        prop_decor(level, "background", "Fence%d" % k, "decor/fence.png", column, 5.0, 3)
    for k, column in enumerate((20, 70, 110)):
        prop_decor(level, "background", "Tree%d" % k, "decor/tree_dead.png", column, 24.0 + 2 * k, 3,
                   tint=(0.5, 0.6, 0.75, 1.0))
    for k, column in enumerate((LEVEL2_SOCKET[0], LEVEL2_CABLE[0] + int(CABLE_LENGTH) // 2 + 1)):
        prop_decor(level, "background", "Pole%d" % k, "decor/power_pole.png", column, 17.0, 3)
    place_door(level, 8, "Level1", LEVEL2_ENTRY)
    footsteps = [Event("Attract_Enemy", Intensity=STEP_NOISE)]
    level.place(cell(14, stand_row(FLOOR, 7)), "Player", player_components(Footstep_Events=footsteps))
    level.place(cell(2, 76), "TextWindow", text_window_components())
    level.place(cell(19, stand_row(FLOOR, 4)), "Note", note_components(NOTE_PAGES["Level2"], "NotePrompt"))
    place_prompt(level, 19, "NotePrompt", PROMPT_READ)
    level.place(cell(25, stand_row(FLOOR, 6)), "SavePoint", save_point_components())
    level.place(cell(LEVEL2_CANS, stand_row(FLOOR, int(TIN_CANS_HEIGHT))), "TinCans", tin_cans_components())
    level.place(cell(LEVEL2_LEVER, stand_row(FLOOR, 6)), "Lever", generator_lever_components("LeverPrompt"))
    place_prompt(level, LEVEL2_LEVER, "LeverPrompt")
    level.place(cell(*LEVEL2_SOCKET), "Socket", live_socket_components())
    level.place(cell(*LEVEL2_CABLE), "LiveCable", live_cable_components())
    level.place(cell(LEVEL2_WARDROBE, stand_row(FLOOR, 9)), "Wardrobe", hiding_spot_components("HidePrompt"))
    place_prompt(level, LEVEL2_WARDROBE, "HidePrompt", PROMPT_HIDE)
    level.place(cell(LEVEL2_ROUTE[0], stand_row(FLOOR, ENEMY_HEIGHT)), "Shade",
                lit_shade_components(*LEVEL2_ROUTE, Detection_Multipler=LEVEL2_HEARING))
    lamp(level, 74)
    level.place(cell(84, stand_row(FLOOR, 6)), "SavePoint", save_point_components())
    level.place(cell(LEVEL2_CRATE, stand_row(FLOOR, 4)), "Crate", carried_crate_components())
    level.place(cell(LEVEL2_MAW, stand_row(FLOOR, 7)), "Maw", static_enemy_components())
    lamp(level, 113)
    place_door(level, LEVEL2_DOOR, "Level3", LEVEL2_EXIT)
    return level

# ---------------------------------------------------------------- Level3: the wraith, the mother and her dolls
MUSIC["Level3"] = "Sounds/Music_Level3.ogg"
# Invisible posts that only enemies meet: they keep the wraith in its stretch of road and turn the dolls.
LAYER_ENEMY_WALL = 6
LEVEL3_COLLISIONS = LEVEL_COLLISIONS + [(LAYER_ENEMY_WALL, LAYER_ENEMY)]
ENEMY_WALL = "Wall"
ENEMY_WALL_SIZE = (1.0, 10.0)
LEVEL3_EXIT = 2


def enemy_wall(level, column, row):
    level.place(cell(column, row), "EnemyWall", [identifier(ENEMY_WALL), body(ENEMY_WALL_SIZE, LAYER_ENEMY_WALL)])


def call(component_name, function, arguments=None, target=""):
    return Event("Activate_Function", Object_ID=target, Function=Callable(component_name, function, arguments))


def alert_marker_components(texture):
    """A marker over an enemy that has noticed the player: it lasts the alert, then goes."""
    return [mesh(texture, ENEMY_ALERT_SIZE, 12),
            component("EventObject", CollideEnabled=False, InteractEvent=[
                Event("Wait", Duration=1.0), Event("Destroy_Object", Object_ID="")])]


# Drawn over the night's darkness (like the lamps' glow): the wraith and the dolls shine in the dark.
GLOWING_LAYER = 11
WRAITH_SHEET = sprite("characters/wraith.png")
WRAITH_SFXS = [("Sounds/Wraith_Cry_1.wav", 0.7), ("Sounds/Wraith_Cry_2.wav", 0.7), ("Sounds/Wraith_Warp.wav", 0.8),
               ("Sounds/Wraith_Alert.wav", 0.8)]
WRAITH_WARP_SOUND, WRAITH_ALERT_SOUND = 2, 3
WRAITH_WARP_FLASH = (0.75, 1.0, 0.6, 0.6)


def wraith_components():
    """The weeping wraith: it drifts to and fro and cries now and then; a noise makes it tear out of
    the air and step back in where the noise was; it rushes at a player who comes right up to it,
    trailing afterimages, and kills on touch."""
    warp = [Event("Play_SFX", Sound_ID=WRAITH_WARP_SOUND), overlay_call(WRAITH_WARP_FLASH), Event("Wait", Duration=0.2)]
    arrive = [Event("Play_SFX", Sound_ID=WRAITH_WARP_SOUND), Event("Wait", Duration=0.3),
              overlay_call((0.0, 0.0, 0.0, 0.0))]
    return [mesh(WRAITH_SHEET, size_for(WRAITH_SHEET, ENEMY_HEIGHT, 4, 3), GLOWING_LAYER, Offset=(0.0, TILE_H / 2.0)),
            component("Animator", Columns=4, Rows=3, Number_Of_Frames=10, States=[0, 4],
                      Special_State_Times=[(0, 12), (1, 7)]),
            component("Sound", SFXs=WRAITH_SFXS, LoopingSFXs=[("Sounds/Wraith_Presence.wav", 0.4)],
                      Distance_Limit=True, Distance=0.6),
            body((4.0, 7.0), LAYER_ENEMY, mass=1.0, Logic_Distance=False),
            component("Creator", Objects=["WraithAlert"]),
            component("AlertC", Alert_Prefab_Number=0, Alert_Duration=1.0, Alert_Size=ENEMY_ALERT_SIZE,
                      Alert_Offset=(0.0, ENEMY_ALERT_LIFT)),
            component("EnemyDistort", Min_Range=0.05, Warp_Time=0.4, Move_Time=1.5, Move_Speed=0.025,
                      Cooldown_Time=1.0, State1_AnimID=0, State2_AnimID=1, State3_AnimID=1, Default_SoundID=0,
                      Warp_In_SoundID=WRAITH_WARP_SOUND, Alert_SoundID=WRAITH_ALERT_SOUND, Cry_Interval_Min=4.0,
                      Cry_Interval_Max=8.0, Warp_Out=warp, Warp_In=arrive, Attack_Range=0.06, Cry_Sounds=[0, 1])]


MOTHER_SHEET = sprite("characters/mother.png")
MOTHER_HEIGHT = 12
MOTHER_SFXS = [("Sounds/Mother_Scream.wav", 1.0), ("Sounds/Mother_Shriek.wav", 0.9), ("Sounds/Mother_Kill.wav", 1.0),
               ("Sounds/Mother_Alert.wav", 0.9), ("Sounds/Mother_Whisper_1.wav", 0.5),
               ("Sounds/Mother_Whisper_2.wav", 0.5), ("Sounds/Mother_Whisper_3.wav", 0.5)]
# The sheet's states: wandering, rushing, screaming and the kill (whose lunge runs over frames 18 to 23).
MOTHER_STATES = {"idle": 0, "rush": 4, "scream": 8, "kill": 12}
MOTHER_RED = (0.95, 0.12, 0.16, 0.95)


def mother_components():
    """The mother: she wanders the dark slowly and sees the player only in lamplight, turns that lamp
    red and rushes over to seize the player; her scream wakes the dolls around her."""
    states = list(MOTHER_STATES)
    return [mesh(MOTHER_SHEET, size_for(MOTHER_SHEET, MOTHER_HEIGHT, 8, 3), 6, Offset=(0.0, TILE_H / 2.0)),
            component("Animator", Columns=8, Rows=3, Frame_Time=9, Number_Of_Frames=24,
                      States=list(MOTHER_STATES.values()), Special_State_Times=[(states.index("kill"), 6)]),
            body((5.0, 11.0), LAYER_ENEMY, mass=1.0, Logic_Distance=False),
            component("Sound", SFXs=MOTHER_SFXS, LoopingSFXs=[("Sounds/Mother_Drone.wav", 0.4)], Start_LSFX=True,
                      Distance_Limit=True, Distance=0.8),
            component("Creator", Objects=["Doll", "MotherGrasp", "MotherCall"]),
            component("Shadow", Size=(7.0, 1.4), Offset=(0.0, -5.5 * TILE_H), Tint=(0.0, 0.0, 0.0, 0.45),
                      Draw_Layer=5, Mesh_Transparency=True),
            component("EnemyMother", Idle_Speed=1.0, Alert_Speed=8.0, Max_Alert_Speed=16.0, Min_Alert_Speed=4.0,
                      Alert_Slow_Rate=5.0, Alert_Time=0.8, Kill_Range=0.1, Move_Interval=3.0, Scream_Interval=12.0,
                      Scream_Time=6.0, Rest_Time=0.5, Dark_Time=20.0, Doll_Range=0.5, Player_Dist=0.08,
                      Whisper_Interval=4.0, Whisper_SoundIDs=[4, 5, 6], Scream1_SoundID=0, Scream2_SoundID=1,
                      Scream3_SoundID=2, WanderDark_SoundID=0, Alert_SoundID=3, Idle_AnimID=states.index("idle"),
                      Alert_AnimID=states.index("rush"), Scream_AnimID=states.index("scream"),
                      Kill_AnimID=states.index("kill"), Kill_Frame=20, Kill_PrefabID=1, Kill_Offset=0.05,
                      Scream1_Event=[Event("Camera_Shake", Intensity=0.0015, Shake_Time=0.6)],
                      Light_Color=MOTHER_RED)]


def mother_grasp_components():
    """The mother's hands at the height of her lunge, glowing red: a still killer that takes the player
    on touch (it does not breathe). Its body moves, since the mother carries it along her lunge (a
    static body stays where the physics first met it)."""
    texture = sprite("characters/mother_grasp.png")
    return [mesh(texture, size_for(texture, 7.0), 7),
            component("Animator"),
            component("Sound", SFXs=[("Sounds/Mother_Kill.wav", 0.8)]),
            component("Light", Tint=MOTHER_RED, Range=0.08, Turned_On=True),
            body((7.0, 8.0), LAYER_TRIGGER, mass=1.0, blocking=False, HasGravity=False),
            component("EnemyStatic", Breath_Rate=1.0, State2_AnimID=0, State1_SoundID=0, State2_SoundID=0)]


def mother_call_components():
    """A red thread from the mother to the doll she wakes or the lamp she screams at; it fades."""
    return [component("LineEmitter", Amount=5, LifeTime=0.6, Spawn_Interval=0.1, Trail_Length=12, Line_Width=2.0,
                      Point_Rand=(0.01, 0.03), Visit_Points=[(999.0, 999.0), (999.0, 999.0), (999.0, 999.0),
                                                             (0.0, 0.0)],
                      Line_Colors=[(1.0, 0.2, 0.3, 1.0), (1.0, 0.5, 0.55, 0.8)]),
            component("EventObject", CollideEnabled=False,
                      InitializeEvent=[Event("Wait", Duration=1.2), Event("Destroy_Object", Object_ID="")])]


DOLL_SHEET = sprite("characters/doll.png")
DOLL_HEIGHT = 5.0
ANIMATOR_STATE_ARGUMENTS = Fields(("State", "ints", 0), ("Forced", "bools", False))


def doll_look(state):
    return call("Animator", "Change_State", (ANIMATOR_STATE_ARGUMENTS, {"State": state}))


def doll_components():
    """A porcelain doll that floats asleep until the mother's scream wakes it; awake, its eyes and
    its light glow, it drifts about and, when it sees the player ahead, sends the mother after it."""
    return [mesh(DOLL_SHEET, size_for(DOLL_SHEET, DOLL_HEIGHT, 6), GLOWING_LAYER),
            component("Animator", Columns=6, Rows=1, Number_Of_Frames=6, States=[0, 2],
                      Special_State_Times=[(0, 30), (1, 9)]),
            body((3.0, 4.0), LAYER_ENEMY, mass=1.0, Logic_Distance=False),
            component("Sound", SFXs=[("Sounds/Doll_Giggle.wav", 0.7)],
                      LoopingSFXs=[("Sounds/Doll_Hum.wav", 0.3), ("Sounds/Doll_Chase.wav", 0.4)],
                      Distance_Limit=True, Distance=0.5),
            component("Light", Tint=(1.0, 0.35, 0.7, 0.8), Range=0.07, Turned_On=False),
            component("EnemyDoll", Move_Speed=2.0, Float_Rate=0.08, Float_Amplitude=60.0, Patrol_Range=3.0,
                      Sight_Range=0.08, Min_Wait=0.5, Max_Wait=1.5, Min_Stop=1.5, Max_Stop=3.0, Deactivate_Time=6.0,
                      Follow_Interval=1.0, Follow_Speed=5.0, Chase_Sound_ID=1, Idle_Sound_ID=0,
                      Wake_Events=[call("EnemyDoll", "Activate_Doll"), doll_look(1), call("Light", "Turn_On"),
                                   Event("Play_SFX", Sound_ID=0)],
                      Hug_Events=[Event("Play_SFX", Sound_ID=0)],
                      Death_Events=[doll_look(0), call("Light", "Turn_Off")])]


KEEPER_SHEET = sprite("characters/keeper.png")
KEEPER_PAGES = [
    "Careful now. The weeping thing on the road ahead goes wherever it hears a sound.",
    "Throw something far behind you and it will tear itself away after it. Then walk on, and do not look back.",
    "Past the road is the house of the mother. She sees you only in lamplight: put the first lamp out at "
    "its lever, and keep to the dark.",
    "Her dolls sleep until she screams. If one wakes and sees you, hide in the wardrobe and let it forget you.",
]


def keeper_components(route=(0.0, 0.0)):
    """The lamp keeper: an old man who walks between two points, waiting at each; he stops, turns to
    the player and talks when asked."""
    points = [(world_x(column), world_y(stand_row(FLOOR, ENEMY_HEIGHT))) for column in route]
    return [mesh(KEEPER_SHEET, size_for(KEEPER_SHEET, 8.0, 8), 5, Offset=(0.0, TILE_H / 2.0)),
            component("Animator", Columns=8, Rows=1, Number_Of_Frames=8, States=[0, 2],
                      Special_State_Times=[(0, 30), (1, 8)]),
            body((3.0, 7.0), LAYER_ENEMY, mass=1.0, Logic_Distance=False),
            component("Sound", SFXs=[("Sounds/Keeper_Voice.wav", 0.7)]),
            label_prompt("E: TALK", 8.0),
            component("Interact", Is_NPC=True, Messages=list(KEEPER_PAGES),
                      **label_indication((1.0, 0.85, 0.5, 0.2))),
            component("NPC", Walking_Active=route[0] != route[1], Wandering_Positions=points if route[0] != route[1] else [],
                      Sound_Array=["IDLE-0", "COMMUNICATE-0"], Walking_Duration=2.5, Linger_Duration=1.0,
                      Walking_Speed=0.035, Alert_Texture=sprite("characters/keeper_alert.png"))]


# The lamps of the mother's house light less ground than the street lamps, so that the room holds
# them, the lever, the wardrobe and the mother; a dark one lights when the mother screams at it.
HOUSE_LAMP_AREA = (10.0, 12.0)


def house_lamp(level, column, lit):
    """A lamp of the mother's house; a dark one keeps its lit sprite, glow and light off until its
    event object is set off (the mother's scream at it)."""
    size = size_for(sprite("props/lamp.png"), 12.0)
    lantern = 2.6 * TILE_H - TILE_H / 2.0
    row = stand_row(FLOOR, 12)
    tag = "Light_%d" % column
    glow = tag + "Glow"
    light_up = [call("Light", "Turn_On"), mesh_call("", "Enable_Mesh"), mesh_call(glow, "Enable_Mesh")]
    hidden = [] if lit else [mesh_call("", "Disable_Mesh")]
    level.place(cell(column, row), "HouseLamp", lamp_post(tag, size, lantern, 0.3, lit, HOUSE_LAMP_AREA) + [
        component("EventObject", CollideEnabled=False, InitializeEvent=hidden, ActivateEvent=light_up)])
    # The glow's own cell lies just above the lamp's lit ground.
    glow_lift = int(HOUSE_LAMP_AREA[1]) // 2 + 1
    level.place(cell(column, row + glow_lift), "HouseLampGlow", [
        identifier(glow),
        mesh(sprite("props/lamp_glow.png"), (9.0, 9.0), 11, Offset=(0.0, lantern - glow_lift * TILE_H),
             Tint=(1.0, 0.9, 0.7, 0.55)),
        component("EventObject", CollideEnabled=False, InitializeEvent=hidden)])
    return tag


def douse_lever_components(lamp_tag, prompt_tag):
    """A lever that puts the given lamp of the house out (once out, it stays out)."""
    texture = sprite("props/lamp_switch.png")
    return [mesh(texture, size_for(texture, 4.0, columns=2), 4, Offset=(0.0, TILE_H / 2.0)),
            component("Animator", Columns=2, Rows=1, Number_Of_Frames=2, States=[0, 1]),
            body((3.0, 4.0), LAYER_TRIGGER, blocking=False),
            component("Sound", SFXs=[(SOUND_LAMP_SWITCH, 0.8)]),
            component("Interact", Has_Animation=True, TargetID="", **prompt_indication(prompt_tag)),
            component("EventObject", CollideEnabled=False, InteractEvent=[
                call("Light", "Turn_Off", target=lamp_tag), mesh_call(lamp_tag, "Disable_Mesh"),
                mesh_call(lamp_tag + "Glow", "Disable_Mesh")])]


def house_entry_components():
    """The mother's threshold: stepping over it wakes her (she and her timers stand still until then)
    and leaves the wraith behind for good."""
    wake = Event("Toggle_Component", Type="EnemyMother", ID="Mother", Active=True)
    still = Event("Toggle_Component", Type="EnemyDistort", ID="Wraith", Active=False)
    return [body((2.0, 12.0), LAYER_TRIGGER, blocking=False),
            component("EventObject", CollisionObjectType="Player", CollideOnce=True, CollisionEvent=[wake, still])]


def asleep_until_entered():
    """Keeps the mother still from the level's start until the player steps into her house."""
    return component("EventObject", CollideEnabled=False, InitializeEvent=[
        Event("Toggle_Component", Type="EnemyMother", ID="", Active=False)])


KEEPER_ROUTE = (16, 28)
WRAITH_ROAD = (40, 66)   # the posts that keep the wraith on its road
WRAITH_START = 54
HOUSE_ENTRY = 77
HOUSE_LEVER = 80
HOUSE_WARDROBE = 95
HOUSE_LAMPS = ((87, True), (103, False))
MOTHER_START = 116
DOLL_ROW = 19
DOLLS = (105, 121)
DOLL_POSTS = (99, 127)
LEVEL3_DOOR = 131


def level3():
    level = level_common("Level3", "backgrounds/sky_town.png", "backgrounds/town_far.png",
                         "backgrounds/town_near.png", 3)
    level.collisions = collision_bools(LEVEL3_COLLISIONS)
    prop_decor(level, "background", "Fence0", "decor/fence.png", 46, 5.0, 3)
    prop_decor(level, "background", "Tree0", "decor/tree_dead.png", 58, 26.0, 3, tint=(0.5, 0.6, 0.55, 1.0))
    prop_decor(level, "background", "Sign0", "decor/signpost.png", 36, 8.0, 3)
    place_door(level, 8, "Level2", LEVEL2_EXIT)
    level.place(cell(13, stand_row(FLOOR, 7)), "Player", player_components())
    level.place(cell(2, 76), "TextWindow", text_window_components())
    lamp(level, 25)
    level.place(cell(KEEPER_ROUTE[0], stand_row(FLOOR, ENEMY_HEIGHT)), "LampKeeper", keeper_components(KEEPER_ROUTE))
    level.place(cell(34, stand_row(FLOOR, 6)), "SavePoint", save_point_components())
    # The wraith's road.
    for column in WRAITH_ROAD:
        enemy_wall(level, column, FLOOR + 5)
    level.place(cell(WRAITH_START, stand_row(FLOOR, ENEMY_HEIGHT)), "Wraith",
                wraith_components() + [identifier("Wraith")])
    # The mother's house.
    level.place(cell(72, stand_row(FLOOR, 6)), "SavePoint", save_point_components())
    level.place(cell(HOUSE_ENTRY, stand_row(FLOOR, 12)), "HouseEntry", house_entry_components())
    lamps = [house_lamp(level, column, lit) for column, lit in HOUSE_LAMPS]
    level.place(cell(HOUSE_LEVER, stand_row(FLOOR, 4)), "DouseLever", douse_lever_components(lamps[0], "LeverPrompt"))
    place_prompt(level, HOUSE_LEVER, "LeverPrompt")
    level.place(cell(HOUSE_WARDROBE, stand_row(FLOOR, 9)), "Wardrobe", hiding_spot_components("HidePrompt"))
    place_prompt(level, HOUSE_WARDROBE, "HidePrompt", PROMPT_HIDE)
    level.place(cell(MOTHER_START, stand_row(FLOOR, MOTHER_HEIGHT)), "Mother",
                mother_components() + [identifier("Mother"), asleep_until_entered()])
    for column in DOLL_POSTS:
        enemy_wall(level, column, DOLL_ROW + 3)
    for k, column in enumerate(DOLLS):
        level.place(cell(column, DOLL_ROW), "Doll", doll_components() + [identifier("Doll_%d" % k)])
    # The way out: back to the main menu, the end of the game.
    place_door(level, LEVEL3_DOOR, "MainMenu", LEVEL3_EXIT)
    return level


PREFABS.update({"Wraith": wraith_components,
                "WraithAlert": lambda: alert_marker_components(sprite("characters/wraith_alert.png")),
                "Mother": mother_components, "MotherGrasp": mother_grasp_components,
                "MotherCall": mother_call_components, "Doll": doll_components, "LampKeeper": keeper_components})


def editor_palettes():
    """The level editor's decoration palettes: templates to place in the background and foreground layers."""
    root = Element("Root")
    palettes = (("ForegroundLayer", 8, ("grass_front", "bush_front", "vines_front", "fog")),
                ("BackgroundLayer", 2, ("tree_dead", "fence", "signpost")))
    for layer_name, depth, names in palettes:
        layer = root.add(Element(layer_name))
        entries = [dict(Name="None", Texture=sprite("invisible.png"), Depth=8)]
        entries += [dict(Name=name, Texture=sprite("decor/%s.png" % name), Scale=size_for(sprite("decor/%s.png" % name), 8.0),
                         Depth=depth) for name in names]
        for i, values in enumerate(entries):
            DECORATION_FIELDS.write(layer.add(Element("Item%d" % i)), values)
    return root


def empty_level():
    return Level(MENU_SETTINGS)


SCENES = {"MainMenu": main_menu, "PauseMenu": pause_menu, "HowToPlay": how_to_play, "ConfirmMenu": confirm_menu,
          "Settings": settings_menu, "CreditsMenu": credits_menu, "Loading": loading, "HUD": hud,
          "Level0": level0, "Level1": level1, "Level2": level2, "Level3": level3}


def main():
    os.makedirs(os.path.join(SAVE, "Prefabs"), exist_ok=True)
    os.makedirs(os.path.join(SAVE, "AlphaLevels"), exist_ok=True)
    for name, build in SCENES.items():
        write_document(os.path.join(SAVE, name + ".xml"), build().document())
    for name in ("Level0", "Level1", "Level2", "Level3"):
        write_document(os.path.join(SAVE, "AlphaLevels", name + ".xml"), empty_level().document())
    for name, build in PREFABS.items():
        write_document(os.path.join(SAVE, "Prefabs", name + ".xml"), prefab_document(name, build()))
    write_document(os.path.join(SAVE, "EditorLayers.xml"), editor_palettes())
    print("wrote %d scenes and %d prefabs" % (len(SCENES), len(PREFABS)))


if __name__ == "__main__":
    main()
