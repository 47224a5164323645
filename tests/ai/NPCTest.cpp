#include "gameplay/PlayerTestLevel.h"

#include <cmath>
#include <vector>

#include "ai/NPC.h"
#include "ai/RoutePoints.h"
#include "core/LevelGrid.h"
#include "gameplay/InteractableC.h"
#include "render/Graphics.h"
#include "support/RenderFixture.h"
#include "support/LogCapture.h"

namespace player_test {
namespace {

constexpr int kRow = 35;
constexpr float kSpeed = 0.2f; // world units per second: a tile in about 4.4 steps
constexpr float kWait = 0.5f;  // 30 steps at each point

float ColumnX(int column) { return GridIndexToWorld(column * kRows + kRow).x; }

struct CharacterSetup {
    std::vector<int> routeColumns;
    bool walking = true;
    float linger = 0.0f;
    std::vector<std::string> sounds;
    bool facingLeft = false;
    float speed = kSpeed;
};

std::string Float(const char* name, float value) {
    return std::string("<") + name + ">" + std::to_string(value) + "</" + name + ">";
}

// A character on the crate layer, so that it stands on the floor and the player walks through it.
std::string CharacterXml(const std::string& id, const CharacterSetup& setup) {
    std::string route = "<Wandering_Positions size=\"" + std::to_string(setup.routeColumns.size()) + "\">";
    for (std::size_t i = 0; i < setup.routeColumns.size(); ++i) {
        route += "<Item" + std::to_string(i) + " x=\"" + std::to_string(ColumnX(setup.routeColumns[i])) + "\" y=\"0\"/>";
    }
    route += "</Wandering_Positions>";
    std::string sounds = "<Sound_Array size=\"" + std::to_string(setup.sounds.size()) + "\">";
    for (std::size_t i = 0; i < setup.sounds.size(); ++i) {
        sounds += "<Item" + std::to_string(i) + ">" + setup.sounds[i] + "</Item" + std::to_string(i) + ">";
    }
    sounds += "</Sound_Array>";
    return "<Identifier><strings><ID>" + id + "</ID></strings></Identifier><Mesh><bools><Facing_left>" +
           (setup.facingLeft ? "true" : "false") + "</Facing_left></bools></Mesh>"
           "<Animator><ints><Columns>2</Columns><Number_Of_Frames>2</Number_Of_Frames></ints><vecints><States "
           "size=\"2\"><Item0>0</Item0><Item1>1</Item1></States></vecints></Animator>" +
           Body(3, 3, 1, kCrateLayer) +
           "<Interact><bools><Is_NPC>true</Is_NPC><Delay_Interact>false</Delay_Interact></bools></Interact>"
           "<NPC><bools><Walking_Active>" +
           (setup.walking ? "true" : "false") + "</Walking_Active></bools><floats>" +
           Float("Walking_Duration", kWait) + Float("Walking_Speed", setup.speed) + Float("Linger_Duration", setup.linger) +
           "</floats><vecvec2ds>" + route + "</vecvec2ds><vecstrings>" + sounds + "</vecstrings></NPC>";
}

class Characters : public PlayerLevel {
protected:
    ~Characters() override { Model::Instance()->SetPaused(false); }

    Entity& Get(const std::string& id) const { return *list->FindEntity(id); }
    NPC& Character(const std::string& id = "npc") const { return *Get(id).GetComponent<NPC>(); }
    float X(const std::string& id = "npc") const { return Get(id).GetTransform().position.x; }
    bool FacesLeft(const std::string& id = "npc") const { return Get(id).GetComponent<MeshC>()->IsFacingLeft(); }
    AnimatorC& Animator(const std::string& id = "npc") const { return *Get(id).GetComponent<AnimatorC>(); }

    // Steps until the character waits at a point; the number of steps, or -1 after `limit`.
    int StepsUntilWaiting(const std::string& id = "npc", int limit = 600) {
        for (int steps = 1; steps <= limit; ++steps) {
            Frame();
            if (Character(id).IsWaiting()) {
                return steps;
            }
        }
        return -1;
    }
    // Steps while the character waits; the number of steps it waited.
    int StepsWaiting(const std::string& id = "npc") {
        int steps = 0;
        while (Character(id).IsWaiting() && steps < 600) {
            Frame();
            ++steps;
        }
        return steps;
    }
};

TEST(RoutePoints, TheRouteRunsBackAndForthTurningAtEitherEnd) {
    struct Case {
        std::size_t point;
        std::size_t count;
        bool forward;
        std::size_t next;
        bool forwardAfter;
    };
    const Case cases[] = {
        {0, 3, true, 1, true},  {1, 3, true, 2, true},   {2, 3, true, 1, false}, {2, 3, false, 1, false},
        {1, 3, false, 0, false}, {0, 3, false, 1, true}, {0, 2, true, 1, true},  {1, 2, true, 0, false},
        {0, 1, true, 0, true},  {0, 1, false, 0, false}, {0, 0, true, 0, true},
    };
    for (const Case& c : cases) {
        bool forward = c.forward;
        EXPECT_EQ(NextRoutePoint(c.point, c.count, forward), c.next) << c.point << " of " << c.count;
        EXPECT_EQ(forward, c.forwardAfter) << c.point << " of " << c.count;
    }
}

TEST_F(Characters, ACharacterWalksItsRouteAndWaitsAtEachPoint) {
    Load("", Gridbox(40, kRow, CharacterXml("npc", {{40, 44, 48}})));
    Frame();
    EXPECT_EQ(Character().GetState(), NPC::Wander);
    EXPECT_FALSE(FacesLeft());
    EXPECT_EQ(Animator().GetCurrentState(), 1);

    // Each leg ends just past its point; the character then stands still for the wait.
    const int legEnds[] = {44, 48, 44, 40, 44};
    const bool facesLeftOnLeg[] = {false, false, true, true, false};
    for (std::size_t leg = 0; leg < std::size(legEnds); ++leg) {
        SCOPED_TRACE(leg);
        EXPECT_EQ(FacesLeft(), facesLeftOnLeg[leg]);
        ASSERT_GT(StepsUntilWaiting(), 0);
        EXPECT_NEAR(X(), ColumnX(legEnds[leg]), kSpeed * kStep * 1.5f);
        EXPECT_EQ(Animator().GetCurrentState(), 0);
        EXPECT_TRUE(Animator().IsPaused());
        const float waitingAt = X();
        Frames(10);
        EXPECT_FLOAT_EQ(X(), waitingAt);
        EXPECT_NEAR(StepsWaiting() + 10, kWait / kStep, 1.5f);
        EXPECT_EQ(Animator().GetCurrentState(), 1);
        EXPECT_FALSE(Animator().IsPaused());
    }
}

// The alert mesh is never shown; without an Alert_Texture (the default) it is not registered either,
// so a character logs nothing for it.
TEST_F(Characters, ACharacterWithoutAnAlertTextureLogsNothingForIt) {
    RenderScene scene;
    Graphics graphics(scene.host);
    const auto rejected = [this](const std::string& alertTexture) {
        std::string character = CharacterXml("npc", {{40, 44}});
        character.replace(character.find("<NPC>"), 5,
                          "<NPC><strings><Alert_Texture>" + alertTexture + "</Alert_Texture></strings>");
        const LogCapture log;
        Load("", Gridbox(40, kRow, character));
        list.reset();
        return log.CountContaining("Rejected a texture with no name!");
    };
    EXPECT_EQ(rejected(""), rejected("Sprites/alert.png"));
}

TEST_F(Characters, ACharacterWithoutWalkingOrWithoutTwoPointsStands) {
    const CharacterSetup setups[] = {{{40, 44}, false}, {{44}, true}, {{}, true}};
    for (const CharacterSetup& setup : setups) {
        SCOPED_TRACE(setup.routeColumns.size());
        Load("", Gridbox(40, kRow, CharacterXml("npc", setup)));
        Settle();
        const float start = X();
        Frames(60);
        EXPECT_EQ(Character().GetState(), NPC::Idle);
        EXPECT_FLOAT_EQ(X(), start);
    }
}

// The player behind the character: talking turns it to the player; it stands while the game is paused,
// lingers, then turns back to its leg and walks on to the same leg end.
TEST_F(Characters, TalkingStopsTheWalkUntilTheGameGoesOnThenTheCharacterLingersAndResumesItsLeg) {
    Load("", Gridbox(50, kRow, CharacterXml("npc", {{50, 40}, true, 0.25f, {}, true})));
    Frames(10);
    ASSERT_TRUE(FacesLeft());
    Model::Instance()->SetPaused(true);
    Get("npc").GetComponent<InteractableC>()->Interact(false);
    EXPECT_EQ(Character().GetState(), NPC::Communicate);
    EXPECT_FALSE(FacesLeft());
    EXPECT_TRUE(Animator().IsPaused());
    const float stoppedAt = X();
    Frames(30);
    EXPECT_EQ(Character().GetState(), NPC::Communicate);
    EXPECT_FLOAT_EQ(X(), stoppedAt);

    Model::Instance()->SetPaused(false);
    Frame();
    EXPECT_EQ(Character().GetState(), NPC::Linger);
    EXPECT_TRUE(FacesLeft());
    int lingered = 0;
    while (Character().GetState() == NPC::Linger && lingered < 120) {
        Frame();
        ++lingered;
    }
    // The first lingering step starts the timer.
    EXPECT_NEAR(lingered, 1 + 0.25f / kStep, 1.5f);
    EXPECT_FLOAT_EQ(X(), stoppedAt);
    EXPECT_EQ(Character().GetState(), NPC::Wander);
    ASSERT_GT(StepsUntilWaiting(), 0);
    EXPECT_NEAR(X(), ColumnX(40), kSpeed * kStep * 1.5f);
}

TEST_F(Characters, AnInteractionThatDoesNotPauseLetsTheCharacterStandOneStepBeforeItLingers) {
    Load("", Gridbox(40, kRow, CharacterXml("npc", {{40, 50}})));
    Frames(10);
    Get("npc").GetComponent<InteractableC>()->Interact(false);
    const float stoppedAt = X();
    Frame();
    EXPECT_EQ(Character().GetState(), NPC::Linger);
    // Lingering starts the timer of Linger_Duration 0, which has run out at the next step.
    Frames(2);
    EXPECT_EQ(Character().GetState(), NPC::Wander);
    EXPECT_FLOAT_EQ(X(), stoppedAt);
    Frame();
    EXPECT_GT(X(), stoppedAt);
}

// The player walks up to the character that walks toward it, past it, turns and talks: the
// character stops where it was talked to, then lingers and walks on.
TEST_F(Characters, ThePlayerWalksUpToACharacterAndTalksToIt) {
    CharacterSetup slow{{62, 30}, true, 0.0f, {}, true};
    slow.speed = kSpeed / 10.0f;
    Load("<floats><Walk_Speed>32</Walk_Speed></floats>", Gridbox(62, kRow, CharacterXml("npc", slow)));
    Settle();
    ASSERT_TRUE(FacesLeft());
    ASSERT_EQ(Character().GetState(), NPC::Wander);
    Hold(kKeyE, true);
    Frame();
    Hold(kKeyE, false);
    int steps = 0;
    while (Character().GetState() == NPC::Wander && steps < 300) {
        Frame();
        ++steps;
    }
    ASSERT_LT(steps, 300);
    EXPECT_EQ(Character().GetState(), NPC::Linger);
    EXPECT_LT(PlayerPosition().x, X());
    EXPECT_FALSE(player->IsFlipped());
    const float stoppedAt = X();
    Frame();
    EXPECT_FLOAT_EQ(X(), stoppedAt);
    Frames(2);
    EXPECT_LT(X(), stoppedAt);
    EXPECT_TRUE(FacesLeft());
}

// Both characters turn the one route direction: the second, walking back from its last point,
// sees the direction the first turned forward at its first point.
TEST_F(Characters, CharactersShareTheirRouteDirection) {
    Load("", Gridbox(30, kRow, CharacterXml("a", {{30, 34, 38, 42}})) +
                 Gridbox(70, kRow, CharacterXml("b", {{70, 72}})));
    // b waits at 72 and turns the direction backward; a, on its first leg, then finds it backward at
    // its first point and turns it forward again.
    ASSERT_GT(StepsUntilWaiting("b"), 0);
    StepsWaiting("b");
    EXPECT_FALSE(NPC::RouteGoesForward());
    ASSERT_GT(StepsUntilWaiting("a"), 0);
    StepsWaiting("a");
    EXPECT_TRUE(NPC::RouteGoesForward());
    EXPECT_EQ(Character("a").CurrentPoint(), 1u);
    EXPECT_FLOAT_EQ(Character("a").LegEndX(), ColumnX(38));
}

TEST_F(Characters, SoundTextsGiveStatesAndSoundsAndAWrongOneIsLoggedAndKept) {
    LogCapture log;
    CharacterSetup setup{{40, 44}};
    setup.sounds = {"COMMUNICATE-3", "IDLE-1", "WANDER-27", "LINGER-5", "ALERTED-0", "WANDER2"};
    Load("", Gridbox(40, kRow, CharacterXml("npc", setup)));
    const std::vector<StateSound>& sounds = Character().Sounds();
    const StateSound expected[] = {{NPC::Communicate, 3}, {NPC::Idle, 1}, {NPC::Wander, 2},
                                   {NPC::Linger, 5},      {NPC::Alerted, 0}, {NPC::Wander, -1}};
    ASSERT_EQ(sounds.size(), std::size(expected));
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].state, expected[i].state) << i;
        EXPECT_EQ(sounds[i].sound, expected[i].sound) << i;
    }
    EXPECT_EQ(log.CountContaining("Wrong sound_array format! Please check your formatting!"), 1);
}

} // namespace
} // namespace player_test
