/*
 * Checks the cheat keys: god mode, doubled speeds, the teleport to a door and the level restart.
 * Ctrl+1 enters and leaves cheat mode, and the other Ctrl keys count only in between. Tests tap
 * keys through the fixture and read the player's fields, the log or the scene request in the
 * global state. That state is shared, so the fixture clears an old request first.
 */
#include "PlayerTestLevel.h"

#include "PushedScene.h"
#include "platform/VirtualKeyTable.h"
#include "support/LogCapture.h"

namespace player_test {
namespace {

constexpr int kLeftControl = VirtualKey::LeftControl;

std::string DoorAt(int column, int doorId, const char* id) {
    return Gridbox(column, 35, std::string("<Identifier><strings><ID>") + id + "</ID></strings></Identifier>" +
                                   "<LevelTransit><ints><Door_ID>" + std::to_string(doorId) +
                                   "</Door_ID></ints></LevelTransit>");
}

class PlayerCheats : public PlayerLevel {
protected:
    // A request left by an earlier test would make the restart checks pass without any restart.
    PlayerCheats() {
        GlobalState& global = Model::Instance()->GetGlobalState();
        global.nextSceneFile.clear();
        global.levelChangeRequested = false;
    }

    // Ctrl held while the key goes down and up.
    void CtrlTap(int key) {
        // Each tap runs three frames: key down, key up and Ctrl up. An action that stays pending
        // is therefore tried several times within one tap.
        Hold(kLeftControl, true);
        Hold(key, true);
        Frame();
        Hold(key, false);
        Frame();
        Hold(kLeftControl, false);
        Frame();
    }
};

TEST_F(PlayerCheats, OutsideCheatModeGodModeFromTheFileIsSwitchedOffAndKeysDoNothing) {
    Load("<floats><Walk_Speed>32</Walk_Speed></floats><bools><God_Mode>true</God_Mode></bools>");
    // God mode set by the file is switched off by the running player, so a frame has to pass
    // before the check.
    Frame();
    EXPECT_FALSE(player->God_Mode);
    for (const int key : {'G', 'B'}) {
        CtrlTap(key);
    }
    EXPECT_FALSE(player->God_Mode);
    EXPECT_FLOAT_EQ(player->Walk_Speed, 32.0f);
}

TEST_F(PlayerCheats, CheatModeTogglesGodModeAndDoublesSpeedsUntilItIsLeft) {
    Load("<floats><Walk_Speed>32</Walk_Speed><Crouch_Speed>16</Crouch_Speed></floats>");
    CtrlTap('1');
    CtrlTap('G');
    EXPECT_TRUE(player->God_Mode);
    // Each tap doubles the current speed: walking goes 32, 64, 128 and crouching 16, 32, 64.
    CtrlTap('B');
    CtrlTap('B');
    EXPECT_FLOAT_EQ(player->Walk_Speed, 128.0f);
    EXPECT_FLOAT_EQ(player->Crouch_Speed, 64.0f);
    CtrlTap('G');
    EXPECT_FALSE(player->God_Mode);
    // Switched on again so that leaving cheat mode has something to switch off.
    CtrlTap('G');

    CtrlTap('1');
    EXPECT_FALSE(player->God_Mode);
    EXPECT_FLOAT_EQ(player->Walk_Speed, 32.0f);
    EXPECT_FLOAT_EQ(player->Crouch_Speed, 16.0f);
}

TEST_F(PlayerCheats, CheatKeysAreIgnoredWhileTheControlsAreOff) {
    Load();
    CtrlTap('1');
    player->DisableControls();
    CtrlTap('G');
    EXPECT_FALSE(player->God_Mode);
    player->EnableControls();
    // Works without another Ctrl+1, so disabling the controls ignored the key but did not end
    // cheat mode.
    CtrlTap('G');
    EXPECT_TRUE(player->God_Mode);
}

TEST_F(PlayerCheats, TeleportGoesToTheLastOfTheDoorsWithTheLargestNumber) {
    // Two doors share the largest number, 7, and the later one must win. The door with number 1
    // comes last, so position in the list alone does not decide.
    Load("", DoorAt(20, 2, "Low") + DoorAt(90, 7, "FirstSeven") + DoorAt(100, 7, "LaterSeven") + DoorAt(110, 1, "One"));
    CtrlTap('1');
    Hold(kLeftControl, true);
    Hold('T', true);
    Frame();
    Hold('T', false);
    Frame();
    EXPECT_FLOAT_EQ(body->Position.x, list->FindEntity("LaterSeven")->GetTransform().position.x);
    Hold(kLeftControl, false);
}

TEST_F(PlayerCheats, TeleportWithoutDoorsLeavesThePlayerWhereItIs) {
    Load();
    Settle();
    CtrlTap('1');
    const float x = body->Position.x;
    CtrlTap('T');
    EXPECT_NEAR(body->Position.x, x, 1e-6f);
}

TEST_F(PlayerCheats, RestartWaitsForASceneAndThenReloadsItsFile) {
    Load();
    CtrlTap('1');
    LogCapture log;
    CtrlTap('R');
    const int misses = log.CountContaining("CRITICAL ERROR:: Current scene is not found!");
    // No scene exists yet, so the pending restart logs a miss whenever it is tried, at least twice
    // in the tap's three frames.
    EXPECT_GE(misses, 2);
    Frame();
    // One frame adds exactly one message, which shows that the request is still waiting and is
    // tried once per frame.
    EXPECT_EQ(log.CountContaining("CRITICAL ERROR:: Current scene is not found!"), misses + 1);
    EXPECT_FALSE(Model::Instance()->GetGlobalState().levelChangeRequested);

    // From here on a current scene exists, and the waiting restart can take its file name.
    PushedScene scene("SaveFile/Level1.xml");
    Frame();
    const GlobalState& global = Model::Instance()->GetGlobalState();
    EXPECT_TRUE(global.levelChangeRequested);
    EXPECT_EQ(global.nextSceneFile, "SaveFile/Level1.xml");
    EXPECT_EQ(global.doorId, -1);
    Frame();
    // The count has not grown since the scene appeared.
    EXPECT_EQ(log.CountContaining("CRITICAL ERROR:: Current scene is not found!"), misses + 1);
}

TEST_F(PlayerCheats, LeavingCheatModeDropsAPendingRestart) {
    Load();
    CtrlTap('1');
    CtrlTap('R');
    CtrlTap('1');
    // Capturing starts after the taps, because the restart logged its misses while it was still
    // pending.
    LogCapture log;
    Frames(3);
    EXPECT_EQ(log.CountContaining("Current scene is not found!"), 0);
}

} // namespace
} // namespace player_test
