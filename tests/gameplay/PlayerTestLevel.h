#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "audio/Audio.h"
#include "core/Input.h"
#include "core/LevelGrid.h"
#include "core/Model.h"
#include "core/Window.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"
#include "platform/InputDevices.h"
#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

namespace player_test {

constexpr int kRows = 80;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kKeyA = 0x41;
constexpr int kKeyD = 0x44;
constexpr int kKeyE = 0x45;

// Layers of the test objects: the player and a crate it holds (or a pickup) overlap without being
// pushed apart.
constexpr int kPlayerLayer = 1;
constexpr int kCrateLayer = 2;

// Animator states of the test player: one frame each.
enum Anim { Idle = 0, Walk, Push, Pull, CrouchIdle, CrouchWalk, HideIdle, HideWalk, Throw, Throw2, StateCount };

// Sounds of the test player, by list index.
inline const char* const kWalkLoop = "Sounds/Loop_Hum.ogg";        // looping 0
inline const char* const kCrouchWalkLoop = "Sounds/Footstep_4.wav"; // looping 1
inline const char* const kHighBreath = "Sounds/Music_Menu.ogg";     // looping 2
inline const char* const kLowBreath = "Sounds/Music_Level1.ogg";    // looping 3
inline const char* const kStep1 = "Sounds/Footstep_1.wav";          // effect 0
inline const char* const kStep2 = "Sounds/Footstep_2.wav";          // effect 1
inline const char* const kCrouchSound = "Sounds/Footstep_3.wav";    // effect 2
inline const char* const kHurt = "Sounds/Menu_Click.wav";           // effect 3
inline const char* const kBreathEnd = "Sounds/Menu_Hover.wav";      // effect 4

inline std::string Gridbox(int column, int row, const std::string& components) {
    return "<Gridbox Number=\"" + std::to_string(column * kRows + row) + "\" PrefabName=\"\">" + components +
           "</Gridbox>";
}

inline std::string Body(float width, float height, float mass, int layer = 0, bool blocking = true) {
    return "<Rigidbody><floats><Mass>" + std::to_string(mass) + "</Mass></floats><bools><Blocking>" +
           (blocking ? "true" : "false") + "</Blocking></bools><ints><Layer>" + std::to_string(layer) +
           "</Layer></ints><vec2ds><Hitbox_Size x=\"" + std::to_string(width) + "\" y=\"" + std::to_string(height) +
           "\"/></vec2ds></Rigidbody>";
}

inline std::string SoundList(const char* group, std::initializer_list<const char*> files) {
    std::string xml = std::string("<") + group + " size=\"" + std::to_string(files.size()) + "\">";
    int item = 0;
    for (const char* file : files) {
        xml += "<Item" + std::to_string(item) + "><floats><Volume>1</Volume></floats><strings><Filename>" + file +
               "</Filename></strings></Item" + std::to_string(item) + ">";
        ++item;
    }
    return xml + "</" + group + ">";
}

// The player's components; `playerFields` goes inside its "Player" element (field groups).
inline std::string PlayerXml(const std::string& playerFields) {
    std::string states;
    for (int state = 0; state < StateCount; ++state) {
        states += "<Item" + std::to_string(state) + ">" + std::to_string(state) + "</Item" + std::to_string(state) +
                  ">";
    }
    return "<Identifier><strings><ID>Player</ID></strings></Identifier>"
           "<Mesh><vec2ds><Size x=\"5\" y=\"8\"/><Offset x=\"0\" y=\"0.0125\"/></vec2ds></Mesh>"
           "<Animator><ints><Columns>" +
           std::to_string(StateCount) + "</Columns><Number_Of_Frames>" + std::to_string(StateCount) +
           "</Number_Of_Frames></ints><vecints><States size=\"" + std::to_string(StateCount) + "\">" + states +
           "</States></vecints></Animator>" + Body(3, 7, 1, kPlayerLayer) +
           "<Controller><vecstrings><Left_Key size=\"1\"><Item0>A</Item0></Left_Key><Right_Key size=\"1\"><Item0>D"
           "</Item0></Right_Key><Interact_Key size=\"1\"><Item0>E</Item0></Interact_Key>"
           "<LeftClick_Key size=\"1\"><Item0>LMOUSE</Item0></LeftClick_Key><RightClick_Key size=\"1\"><Item0>RMOUSE"
           "</Item0></RightClick_Key></vecstrings></Controller>"
           "<Sound><soundstructs>" +
           SoundList("SFXs", {kStep1, kStep2, kCrouchSound, kHurt, kBreathEnd}) +
           SoundList("LoopingSFXs", {kWalkLoop, kCrouchWalkLoop, kHighBreath, kLowBreath}) +
           "</soundstructs></Sound>"
           "<Creator><vecstrings><Objects size=\"3\"><Item0>EnergyBall</Item0><Item1>PlayerDeath</Item1>"
           "<Item2>PlayerHide</Item2></Objects></vecstrings></Creator>"
           "<Shadow/>"
           "<Player><ints><Idle_AnimID>0</Idle_AnimID><Walk_AnimID>1</Walk_AnimID><Push_AnimID>2</Push_AnimID>"
           "<Pull_AnimID>3</Pull_AnimID><CrouchIdle_AnimID>4</CrouchIdle_AnimID><CrouchWalk_AnimID>5"
           "</CrouchWalk_AnimID><HideIdle_AnimID>6</HideIdle_AnimID><HideWalk_AnimID>7</HideWalk_AnimID>"
           "<Throw_AnimID>8</Throw_AnimID><Throw2_AnimID>9</Throw2_AnimID><Walk_SoundID>0</Walk_SoundID>"
           "<CrouchWalk_SoundID>1</CrouchWalk_SoundID><Push_SoundID>9</Push_SoundID><Crouch_SoundID>2"
           "</Crouch_SoundID><Hurt_SoundID>3</Hurt_SoundID><High_Breath_Loop>2</High_Breath_Loop>"
           "<Low_Breath_Loop>3</Low_Breath_Loop><High_Breath_End>4</High_Breath_End></ints>" +
           playerFields + "</Player>";
}

// The collision matrix (in the order the physics world reads it) with every pair of layers
// colliding but the player's and the crate's.
inline std::string CollisionMatrix() {
    std::string bools;
    int pair = 0;
    for (int row = 7; row >= 0; --row) {
        for (int column = 0; column <= row; ++column, ++pair) {
            const bool apart = row == kCrateLayer && column == kPlayerLayer;
            bools += "<B" + std::to_string(pair) + ">" + (apart ? "false" : "true") + "</B" + std::to_string(pair) + ">";
        }
    }
    return "<Windows><Collision_Matrix><bools>" + bools + "</bools></Collision_Matrix></Windows>";
}

// The player's creator templates (EnergyBall, PlayerDeath, PlayerHide: each a bare sprite unless
// given) written to a prefab folder of this test process, which the creator reads while this lives.
class PlayerPrefabs {
public:
    using Components = std::map<std::string, std::string>;

    explicit PlayerPrefabs(const Components& components)
        : folder_("SaveFile/PlayerTestPrefabs" + std::to_string(getpid())),
          saved_(Model::Instance()->GetConfig().prefabDirectory) {
        std::filesystem::create_directories(folder_);
        for (const char* name : {"EnergyBall", "PlayerDeath", "PlayerHide"}) {
            const auto given = components.find(name);
            std::ofstream(folder_ + "/" + name + ".xml") << "<Root><Prefab Name=\"" << name << "\">"
                                                         << (given != components.end() ? given->second : "<Mesh/>")
                                                         << "</Prefab></Root>";
        }
        Model::Instance()->GetConfig().prefabDirectory = folder_;
    }
    ~PlayerPrefabs() {
        Model::Instance()->GetConfig().prefabDirectory = saved_;
        std::filesystem::remove_all(folder_);
    }
    PlayerPrefabs(const PlayerPrefabs&) = delete;
    PlayerPrefabs& operator=(const PlayerPrefabs&) = delete;

private:
    // Per process: tests of one suite run side by side in the one game folder.
    const std::string folder_;
    const std::string saved_;
};

// A level of one floor, the player standing above it at column 60 and whatever else a test adds,
// stepped as the game steps it: input poll, entity list, physics.
class PlayerLevel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Model::Instance()->GetAudio().Init(); }

    PlayerLevel() {
        // The level has no grid size of its own: its cell numbers count on the default grid, whatever
        // size an earlier level of the process left.
        CurrentLevelGrid() = LevelGridSize();
        InputDevices::Instance().Keys().ReleaseAll();
        Model::Instance()->GetWindow().OnFocus(true);
        Physics().Clear();
        GlobalState& global = Model::Instance()->GetGlobalState();
        global.restartMusic = false;
        global.respawn = false;
        global.doorId = -1;
        Audio().UnloadAll();
    }
    ~PlayerLevel() override {
        InputDevices::Instance().Keys().ReleaseAll();
        Input().Update(Model::Instance()->GetWindow(), kStep);
        Audio().StopAllSFX();
        Audio().StopLSFX("");
        list.reset();
        Physics().Clear();
        Audio().UnloadAll();
    }

    static UPhysics& Physics() { return Model::Instance()->GetPhysics(); }
    static ::Input& Input() { return Model::Instance()->GetInput(); }
    static ::Audio& Audio() { return Model::Instance()->GetAudio(); }

    // Loads the level with the player's fields and further gridboxes, and sets it up.
    void Load(const std::string& playerFields = "", const std::string& others = "") {
        const std::string level = "<Root>" + CollisionMatrix() + Gridbox(60, 35, PlayerXml(playerFields)) +
                                  Gridbox(50, 30, Body(60, 1, 0)) + others + "</Root>";
        ASSERT_EQ(document.Parse(level.c_str()), tinyxml2::XML_SUCCESS);
        list.reset();
        Physics().Clear();
        Audio().StopAllSFX();
        Audio().StopLSFX("");
        list = std::make_unique<EntityList>();
        list->SetLevelName("SaveFile/PlayerTest.xml");
        list->LoadLevel(document);
        list->SetupComponents();
        Physics().BuildLevel(list->GetCollisionMatrix());
        player = list->GetPlayer()->GetComponent<PlayerC>();
        body = list->GetPlayer()->GetComponent<RigidBodyC>();
        animator = list->GetPlayer()->GetComponent<AnimatorC>();
        mesh = list->GetPlayer()->GetComponent<MeshC>();
    }

    static void Hold(int key, bool down) { InputDevices::Instance().Keys().SetDown(key, down); }

    // Presses and releases a key over two frames.
    void Click(int key) {
        Hold(key, true);
        Frame();
        Hold(key, false);
        Frame();
    }

    // The scripted pad with its right stick at (x, y) in raw axis values.
    static void SetStick(bool connected, int x, int y) {
        GamePadDevice& pad = InputDevices::Instance().GamePad();
        pad.SetScriptedConnected(connected);
        pad.ScriptedState() = GamePadState{};
        pad.ScriptedState().thumbRX = static_cast<std::int16_t>(x);
        pad.ScriptedState().thumbRY = static_cast<std::int16_t>(y);
    }

    // One frame: the input poll, then `steps` fixed steps of the list each followed by a physics step;
    // only the first step sees the frame's key edges.
    void Frame(int steps = 1) {
        Input().Update(Model::Instance()->GetWindow(), kStep);
        for (int step = 0; step < steps; ++step) {
            Input().SetEdgeGate(step == 0);
            list->UpdateEntities(kStep);
            Physics().Step(kStep);
        }
        Input().SetEdgeGate(true);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
        }
    }

    // Lets the player fall onto the floor and come to rest.
    void Settle() { Frames(40); }

    // Invokes the player's callable of that name.
    void Call(const std::string& name) {
        for (const auto& function : player->GetFunctions()) {
            if (function->GetName() == name) {
                function->Invoke(list->GetPlayer());
            }
        }
    }

    static bool LoopPlaying(const char* file) { return Audio().GetLSFXVolume(file) > 0.0f; }
    static bool EffectPlaying(const char* file) { return Audio().GetSFXVolume(file) > 0.0f; }

    Vector2D PlayerPosition() const { return list->GetPlayer()->GetTransform().position; }

    tinyxml2::XMLDocument document;
    std::unique_ptr<EntityList> list;
    PlayerC* player = nullptr;
    RigidBodyC* body = nullptr;
    AnimatorC* animator = nullptr;
    MeshC* mesh = nullptr;
};

} // namespace player_test
