/*
 * Covers scripted input from text to effect. ParseInputScript turns lines of the form "frame
 * command arguments" into commands sorted by frame, and ScriptPlayer applies those of a given
 * frame. Key, wheel, text, drop and quit commands go to the window events, while the cursor and
 * the gamepad are set on the shared InputDevices. Screenshots and dialog answers are not pushed
 * anywhere; the player holds them until they are asked for.
 */
#include "platform/GamePadState.h"
#include "platform/InputDevices.h"
#include "platform/InputScript.h"
#include "platform/ScriptPlayer.h"

#include "support/RecordedWindowEvents.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

std::vector<ScriptCommand> Parse(const std::string& text) {
    std::istringstream in(text);
    std::vector<ScriptCommand> commands;
    ScriptError error;
    // A failed expectation does not stop the test, so the callers that index into the result
    // assert its size first.
    EXPECT_TRUE(ParseInputScript(in, commands, error)) << "line " << error.line << ": " << error.message;
    return commands;
}

} // namespace

TEST(InputScript, ParsesEveryRecordKind) {
    const auto commands = Parse(
        "# a comment line\n"
        "\n"
        "0 down ENTER\n"
        "1 up 0x50   # trailing comment\n"
        "2 move 800 450\n"
        "3 wheel -2\n"
        "4 text hello world\n"
        "5 drop SaveFile/Level 1.xml\n"
        "6 pad on\n"
        "6 pad-down X\n"
        "7 pad-up Y\n"
        "8 stick R -0.5 1\n"
        "9 trigger L 0.25\n"
        "10 dialog /tmp/level.xml\n"
        "11 shot out/frame.png\n"
        "12 pad off\n"
        "13 quit\n");
    // Seventeen lines give fifteen commands, since the comment line and the blank line produce
    // none.
    ASSERT_EQ(commands.size(), 15u);
    EXPECT_EQ(commands[0].kind, Kind::KeyDown);
    EXPECT_EQ(commands[0].code, 13);
    EXPECT_EQ(commands[1].kind, Kind::KeyUp);
    EXPECT_EQ(commands[1].code, 0x50);
    EXPECT_EQ(commands[2].kind, Kind::Move);
    EXPECT_EQ(commands[2].x, 800);
    EXPECT_EQ(commands[2].y, 450);
    EXPECT_EQ(commands[3].x, -2);
    EXPECT_EQ(commands[4].text, "hello world");
    EXPECT_EQ(commands[5].kind, Kind::Drop);
    EXPECT_EQ(commands[5].text, "SaveFile/Level 1.xml");
    EXPECT_EQ(commands[6].kind, Kind::PadConnect);
    // For the pad state the code is 1 for on and 0 for off. Sticks and triggers use it for the
    // side, with 0 for L and 1 for R.
    EXPECT_EQ(commands[6].code, 1);
    EXPECT_EQ(commands[7].code, GamePadBit::X);
    EXPECT_EQ(commands[8].code, GamePadBit::Y);
    EXPECT_EQ(commands[9].code, 1);
    EXPECT_FLOAT_EQ(commands[9].valueX, -0.5f);
    EXPECT_FLOAT_EQ(commands[9].valueY, 1.0f);
    EXPECT_EQ(commands[10].code, 0);
    EXPECT_FLOAT_EQ(commands[10].valueX, 0.25f);
    EXPECT_EQ(commands[11].text, "/tmp/level.xml");
    EXPECT_EQ(commands[12].text, "out/frame.png");
    EXPECT_EQ(commands[13].code, 0);
    EXPECT_EQ(commands[14].kind, Kind::Quit);
    EXPECT_EQ(commands[14].frame, 13);
}

// A tap becomes a press and a release two frames later: the tap of A at frame 5 is released at 7.
// Within one frame the commands keep the order of their script lines, so that release comes before
// the START press and the C press written further down.
TEST(InputScript, TapReleasesTwoFramesLaterInFrameOrder) {
    const auto commands = Parse("5 tap A\n6 down B\n7 pad-tap START\n7 down C\n");
    ASSERT_EQ(commands.size(), 6u);
    const struct {
        int frame;
        Kind kind;
        int code;
    } expected[] = {
        {5, Kind::KeyDown, 0x41},       {6, Kind::KeyDown, 0x42}, {7, Kind::KeyUp, 0x41},
        {7, Kind::PadButtonDown, GamePadBit::Start}, {7, Kind::KeyDown, 0x43}, {9, Kind::PadButtonUp, GamePadBit::Start},
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].frame, expected[i].frame) << i;
        EXPECT_EQ(commands[i].kind, expected[i].kind) << i;
        EXPECT_EQ(commands[i].code, expected[i].code) << i;
    }
}

TEST(InputScript, MalformedLineReportsItsNumber) {
    // Beyond missing and extra arguments, the rows probe the limits: key codes must stay below
    // 0x100, stick values within -1 to 1 and trigger values within 0 to 1. NaN needs its own row
    // because it compares false with both limits.
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"x down A", "frame not a number"},   {"-1 down A", "negative frame"},    {"3", "no command"},
        {"3 jump", "unknown command"},        {"3 down a", "lower-case name"},    {"3 down 0x100", "code too big"},
        {"3 down A B", "extra argument"},     {"3 tap", "missing key"},           {"3 move 1", "one coordinate"},
        {"3 move 1 y", "coordinate text"},    {"3 wheel", "missing steps"},       {"3 text", "empty text"},
        {"3 shot frame.bmp", "not a png"},    {"3 pad maybe", "pad state"},       {"3 pad-down Z", "pad name"},
        {"3 stick M 0 0", "stick side"},      {"3 stick L 1.5 0", "stick range"}, {"3 trigger R -0.1", "trigger range"},
        {"3 trigger R nan", "trigger nan"},   {"3 quit now", "quit argument"},    {"3 dialog", "dialog path"},
    };
    for (const auto& c : cases) {
        std::istringstream in(std::string("0 down A\n# comment\n\n") + c.line + "\n5 quit\n");
        std::vector<ScriptCommand> commands;
        ScriptError error;
        EXPECT_FALSE(ParseInputScript(in, commands, error)) << c.why;
        EXPECT_EQ(error.line, 4) << c.why;
        EXPECT_FALSE(error.message.empty()) << c.why;
        // The valid first line must not come through either: a script with an error yields no
        // commands at all.
        EXPECT_TRUE(commands.empty()) << c.why;
    }
}

TEST(ScriptPlayer, AppliesEachFrameOnceToEventsAndDevices) {
    ScriptPlayer player;
    player.Load(Parse("0 tap ESC\n0 move 10 20\n1 wheel 3\n1 text hi\n2 drop a.xml\n2 dialog b.xml\n"
                      "3 pad on\n3 pad-down A\n3 stick L 1 -1\n3 trigger R 1\n4 shot s.png\n4 quit\n"));
    // This is one instance for the whole process, so state set here outlives the test unless it is
    // undone.
    InputDevices& devices = InputDevices::Instance();
    RecordedWindowEvents events;
    player.ApplyFrame(0, events, devices);
    // The repeated call must do nothing; a second press of ESC would show up in the event log.
    player.ApplyFrame(0, events, devices);
    EXPECT_EQ(devices.CursorX(), 10);
    EXPECT_EQ(devices.CursorY(), 20);
    EXPECT_TRUE(devices.IsCursorScripted());
    // The real pointer, reported when another window over the display goes, does not move it.
    devices.SetCursor(700, 400, false);
    EXPECT_EQ(devices.CursorX(), 10);
    EXPECT_EQ(devices.CursorY(), 20);
    player.ApplyFrame(1, events, devices);
    player.ApplyFrame(2, events, devices);
    player.ApplyFrame(3, events, devices);
    GamePadState pad;
    ASSERT_TRUE(devices.GamePad().Read(pad));
    EXPECT_EQ(pad.buttons, 1u << GamePadBit::A);
    // Full deflection maps to 32767 either way, so -1 gives -32767 and not the smallest 16-bit
    // value.
    EXPECT_EQ(pad.thumbLX, 32767);
    EXPECT_EQ(pad.thumbLY, -32767);
    EXPECT_EQ(pad.rightTrigger, 255);
    // Shots are looked up by frame number and are available before that frame has been applied.
    EXPECT_EQ(player.ShotsFor(4), std::vector<std::string>{"s.png"});
    EXPECT_TRUE(player.ShotsFor(3).empty());
    player.ApplyFrame(4, events, devices);
    // The tap of ESC at frame 0 is released at frame 2, ahead of the drop from a later line.
    // Cursor, pad, dialog and shot commands leave no entry here.
    const std::vector<std::string> expected = {"down 27", "wheel 3", "text hi", "up 27", "drop a.xml", "close"};
    EXPECT_EQ(events.log, expected);
    std::string answer;
    ASSERT_TRUE(player.TakeDialogAnswer(answer));
    EXPECT_EQ(answer, "b.xml");
    // An answer serves one dialog and is then used up.
    EXPECT_FALSE(player.TakeDialogAnswer(answer));
    // Disconnecting the scripted pad must also clear what Read hands out, so that a caller
    // ignoring the false result sees no button held down.
    devices.GamePad().SetScriptedConnected(false);
    EXPECT_FALSE(devices.GamePad().Read(pad));
    EXPECT_EQ(pad.buttons, 0u);
}
