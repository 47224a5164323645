/*
 * Runs events that ask for another scene, leave or restart the game, keep global data or wait, and
 * reads the outcome from the state that Global() returns. The events do not load a scene
 * themselves: they leave a request there, with a file name and a door, and either finish or stay
 * in the queue. A table of cases checks the request, the number of queue checks and the count of
 * logged errors. The separate tests cover what needs several runs or a look at the state between
 * them.
 */
#include "EventTestSupport.h"

namespace {

// What Run returns for a queue that does not empty: it gives up after this many checks.
constexpr int kNever = 1000;

struct SceneCase {
    const char* name;
    std::string events;
    const char* requested; // nullptr: nothing requested
    // -1 when the events name no door.
    int door;
    int steps; // queue checks until the queue is empty; kNever: it stays
    int errors;
};

// Wraps fields that are already XML in an element with a strings block; nothing is escaped.
std::string Strings(const std::string& element, const std::string& fields) {
    return "<" + element + "><strings>" + fields + "</strings></" + element + ">";
}

// The TEST_P cases get a SceneCase through GetParam. The TEST_F tests on the same fixture have no
// parameter and must not call it.
class SceneEvents : public EventRun, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(SceneEvents, RequestTheSceneAndFinishAsTheirKindSays) {
    const SceneCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(Run(ReadEvents(c.events)), c.steps);
    EXPECT_EQ(Global().levelChangeRequested, c.requested != nullptr);
    // A refused or absent request has to leave the file name empty as well as the flag unset.
    EXPECT_EQ(Global().nextSceneFile, c.requested != nullptr ? c.requested : "");
    EXPECT_EQ(Global().doorId, c.door);
    EXPECT_EQ(static_cast<int>(log.ErrorLines().size()), c.errors);
}

// Backslashes and the spelling Savefile are brought into the form SaveFile/Level1.xml, while a
// path with "..", an absolute one or one in another directory is refused with one error. A button
// that loads a level or the main menu stays in the queue; other menus, RETURN and the CM- prefix
// finish at once. An exit takes two events: the first stores its type, the second acts on it,
// hence two checks. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneEvents,
    ::testing::Values(
        SceneCase{"LevelWithDoor",
                  "<Switch_Levels><strings><Level>SaveFile/Level1.xml</Level></strings><ints><Door_ID>3</Door_ID></ints>"
                  "</Switch_Levels>",
                  "SaveFile/Level1.xml", 3, 1, 0},
        SceneCase{"LevelWithWindowsSeparators", Strings("Switch_Levels", "<Level>Savefile\\Level1.xml</Level>"),
                  "SaveFile/Level1.xml", -1, 1, 0},
        SceneCase{"LevelOutsideSaveFile", Strings("Switch_Levels", "<Level>SaveFile/../Sprites/x.xml</Level>"), nullptr,
                  -1, 1, 1},
        SceneCase{"LevelAbsolute", Strings("Switch_Levels", "<Level>/tmp/Level0.xml</Level>"), nullptr, -1, 1, 1},
        SceneCase{"LevelBesideSaveFile", Strings("Switch_Levels", "<Level>Shaders/textures.vs</Level>"), nullptr, -1, 1,
                  1},
        SceneCase{"ConfirmMenuThenLevel",
                  Strings("Button_Event", "<File_Directory_To_Load>CM-SaveFile/Level0.xml</File_Directory_To_Load>"),
                  "CM", -1, 1, 0},
        SceneCase{"LevelStaysUnfinished",
                  Strings("Button_Event", "<File_Directory_To_Load>SaveFile/Level0.xml</File_Directory_To_Load>"),
                  "SaveFile/Level0.xml", -1, kNever, 0},
        SceneCase{"MainMenuStaysUnfinished",
                  Strings("Button_Event", "<File_Directory_To_Load>SaveFile/MainMenu.xml</File_Directory_To_Load>"),
                  "SaveFile/MainMenu.xml", -1, kNever, 0},
        SceneCase{"PushedMenuFinishes",
                  Strings("Button_Event", "<File_Directory_To_Load>SaveFile/Settings.xml</File_Directory_To_Load>"),
                  "SaveFile/Settings.xml", -1, 1, 0},
        SceneCase{"ReturnFinishes", Strings("Button_Event", "<File_Directory_To_Load>RETURN</File_Directory_To_Load>"),
                  "RETURN", -1, 1, 0},
        SceneCase{"MenusInScene",
                  "<Button_Event><strings><File_Directory_To_Load>SaveFile/Level0.xml</File_Directory_To_Load></strings>"
                  "<bools><Menus_All_In_Scene>true</Menus_All_In_Scene></bools></Button_Event>",
                  nullptr, -1, 1, 0},
        SceneCase{"ExitWithoutStoredType", "<Exit_Game/>", nullptr, -1, 1, 0},
        SceneCase{"ExitAskedThenConfirmed",
                  "<Exit_Game><bools><Information_Only>true</Information_Only></bools><strings>"
                  "<Type_Of_Exit>MAINMENU</Type_Of_Exit></strings></Exit_Game><Exit_Game/>",
                  "SaveFile/MainMenu.xml", -1, 2, 0},
        SceneCase{"ExitToEnd",
                  "<Exit_Game><bools><Information_Only>true</Information_Only></bools><strings>"
                  "<Type_Of_Exit>END</Type_Of_Exit></strings></Exit_Game><Exit_Game/>",
                  "END", -1, 2, 0},
        SceneCase{"Restart", "<Restart_Level/>", "SaveFile/Level0.xml", -1, kNever, 0}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

TEST_F(SceneEvents, ConfirmedExitClearsTheStoredType) {
    // Information_Only stores the kind of exit without requesting a scene. The stored value lives
    // in the global state, so it is still there for the Exit_Game of the next run, which uses it
    // and clears it.
    Run(ReadEvents("<Exit_Game><bools><Information_Only>true</Information_Only></bools><strings>"
                   "<Type_Of_Exit>END</Type_Of_Exit></strings></Exit_Game>"));
    EXPECT_EQ(Global().exitRequest, "END");
    EXPECT_FALSE(Global().levelChangeRequested);
    Run(ReadEvents("<Exit_Game/>"));
    EXPECT_EQ(Global().exitRequest, "");
}

TEST_F(SceneEvents, RestartAfterDeathRespawnsAndRestartsTheMusic) {
    // The event acts as it is handed over, so no queue check is needed before reading the flags.
    // Without a Death value it counts as a restart after death.
    entity.RunEvents(ReadEvents("<Restart_Level/>"));
    EXPECT_TRUE(Global().respawn);
    EXPECT_TRUE(Global().restartMusic);
    // The flag is reset by hand, so that false at the end means the second event did not set it.
    // The first restart never leaves the queue by itself, and the second would wait behind it
    // without ClearEvents.
    Global().respawn = false;
    entity.ClearEvents();
    entity.RunEvents(ReadEvents("<Restart_Level><bools><Death>false</Death></bools></Restart_Level>"));
    EXPECT_FALSE(Global().respawn);
}

TEST_F(SceneEvents, RestartWithoutALevelFileFinishes) {
    // Restart_Level takes the file to load from the list's level name, so without one there is
    // nothing to request and the event finishes instead of staying.
    list.SetLevelName("");
    LogCapture log;
    EXPECT_EQ(Run(ReadEvents("<Restart_Level/>")), 1);
    EXPECT_FALSE(Global().levelChangeRequested);
    EXPECT_EQ(log.CountContaining("ERROR:: Restart_Level: Level file not found!"), 1);
}

TEST_F(SceneEvents, GlobalVariableSetAgainKeepsItsFirstValueAndResetErasesIt) {
    const EventList set = ReadEvents(
        "<Set_Global_Variable><strings><Variable_Name>Door</Variable_Name></strings><floats><Value>1</Value></floats>"
        "</Set_Global_Variable>"
        "<Set_Global_Variable><strings><Variable_Name>Door</Variable_Name></strings><floats><Value>0</Value></floats>"
        "</Set_Global_Variable>");
    EXPECT_EQ(Run(set), 2);
    // Setting the name again adds a second entry instead of replacing the first, and a lookup
    // returns the first one, so Door stays 1.
    ASSERT_EQ(Global().GetGlobalVariables().size(), 2u);
    EXPECT_EQ(Global().GetGlobalVariable("Door"), 1.0f);
    // Puts in a saved value by hand, so that Reset_Data has something to erase besides the
    // variables.
    Global().LevelValues("SaveFile/Level0.xml")[4].ints.push_back({});
    EXPECT_EQ(Run(ReadEvents("<Reset_Data/>")), 1);
    EXPECT_TRUE(Global().GetGlobalVariables().empty());
    EXPECT_TRUE(Global().GetSavedValues().empty());
}

TEST_F(SceneEvents, WaitLastsItsDurationWithinItsRandomSpread) {
    // 60 steps fill the second, and the wait ends at the check after them.
    EXPECT_EQ(Run(ReadEvents("<Wait><floats><Duration>1</Duration></floats></Wait>")), 61);
    for (int i = 0; i < 20; ++i) {
        const int steps = Run(ReadEvents(
            "<Wait><floats><Duration>2</Duration><Randomness>1</Randomness></floats></Wait>"));
        // A Randomness of 1 spreads the wait by half a second to either side: 1.5 s is 90 steps,
        // and 2.5 s is 150 steps plus the closing check. The loop repeats this because each run
        // may draw another duration.
        EXPECT_GE(steps, 90);
        EXPECT_LE(steps, 151);
    }
}

} // namespace
