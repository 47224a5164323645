#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlayerTestLevel.h"
#include "support/ObjectLevel.h"
#include "gameplay/CarryableC.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "support/LogCapture.h"
#include "support/ScopedFactory.h"
#include "support/TagEvent.h"
#include "world/Entity.h"
#include "world/TransformC.h"

using namespace ObjectXml;

namespace {

using Trace = std::vector<std::string>;

constexpr float kTile = 0.01459f;
// The floor and the walls are on layer 0, the player on 1 and the crate on 2; the player and the
// crate overlap while it holds it, so their layers do not push them apart.
constexpr int kPlayerLayer = 1;
constexpr int kCrateLayer = 2;

struct CrateSetup {
    float pushOffset = 0.003f;
    float extraOffset = 0.0f;
    float meshWidth = 2.0f;
    float playerMeshWidth = 1.0f;
};

std::string CrateXml(const CrateSetup& setup) {
    return "<Carry><floats><Push_offset>" + std::to_string(setup.pushOffset) + "</Push_offset><Extra_offset>" +
           std::to_string(setup.extraOffset) + "</Extra_offset></floats><vecEvents>" +
           ObjectXml::TaggedList("Indicate_Trigger", {"show"}) + ObjectXml::TaggedList("Stop_Indicate", {"hide"}) +
           "</vecEvents></Carry>";
}

// A floor from column 5 to 34 on row 2, a player standing on it at column 10 (the player component
// alone: the tests move its body and call the crate themselves) and a crate two tiles wide at
// column 14, and any further objects.
class Carrying : public ::testing::Test {
protected:
    void Load(const CrateSetup& setup = {}, const std::string& more = "") {
        level.Load(Level(Gridbox(20, 2, Identifier("floor") + Body({30, 1, 0})) +
                             Gridbox(10, 4, Identifier("player") + Body({1, 2, 1, kPlayerLayer, true}) +
                                                Sprite(setup.playerMeshWidth, 2) + "<Player/>") +
                             Gridbox(14, 4, Identifier("crate") + Body({2, 2, 1, kCrateLayer}) +
                                                Sprite(setup.meshWidth, 2) + CrateXml(setup)) +
                             more,
                         {{kPlayerLayer, kCrateLayer}}));
        level.Steps(30); // everything comes to rest on the floor
    }

    RigidBodyC& Player() { return level.BodyOf("player"); }
    RigidBodyC& Crate() { return level.BodyOf("crate"); }
    CarryableC& Carry() { return *level.Get("crate").GetComponent<CarryableC>(); }
    PlayerC* Carrier() { return level.Get("player").GetComponent<PlayerC>(); }
    void Face(bool left) {
        if (Carrier()->IsFlipped() != left) {
            Carrier()->Flip();
        }
    }
    // The crate's x minus the player's x.
    float Gap() { return Crate().Position.x - Player().Position.x; }
    // One step in which the player walked dx.
    void Walk(float dx) {
        Player().Translate(Vector2D(dx, 0.0f));
        level.Step();
    }

    ObjectLevel level;
};

TEST_F(Carrying, GrabPutsThePlayerBesideTheObjectOnTheSideItFacesAndTheObjectKeepsItsDistance) {
    const struct {
        bool facingLeft;
        CrateSetup setup;
    } cases[] = {
        {false, {}},
        {true, {}},
        {false, {0.005f, 0.002f, 3.0f, 1.0f}},
        {true, {0.0f, 0.001f, 2.0f, -1.5f}}, // a mirrored player mesh counts by its size
    };
    for (const auto& c : cases) {
        Load(c.setup);
        Face(c.facingLeft);
        const float crateX = Crate().Position.x;
        const float playerY = Player().Position.y;
        const float distance =
            std::fabs(c.setup.playerMeshWidth) * kTile * 0.25f + c.setup.meshWidth * kTile * 0.5f + c.setup.extraOffset;
        const float side = c.facingLeft ? 1.0f : -1.0f;

        Carry().Grab(Carrier());
        EXPECT_TRUE(Carry().IsCarried());
        EXPECT_EQ(Carry().GetGrabFacing(), c.facingLeft);
        EXPECT_NEAR(Player().Position.x, crateX + side * distance, 1e-6f) << c.facingLeft;
        EXPECT_FLOAT_EQ(Player().Position.y, playerY);
        EXPECT_FLOAT_EQ(level.Get("player").GetTransform().position.x, Player().Position.x);

        for (int i = 0; i < 20; ++i) {
            Walk(-side * 0.001f);
            EXPECT_NEAR(Gap(), -side * (distance + c.setup.pushOffset), 1e-6f) << c.facingLeft << " step " << i;
        }
        EXPECT_TRUE(Carry().IsCarried());
    }
}

// The carrier is held by handle: once its entity is freed the object lets go and stays where it is,
// free to be grabbed again.
TEST_F(Carrying, TheCarrierFreedWhileCarryingLetsGoOfTheObject) {
    Load();
    Carry().Grab(Carrier());
    Walk(0.002f);
    ASSERT_TRUE(Carry().IsCarried());
    level.Get("player").Destroy();
    level.Steps(2); // the list frees the player at the end of the first step
    ASSERT_EQ(level.Find("player"), nullptr);
    const float x = Crate().Position.x;
    level.Steps(10);
    EXPECT_FALSE(Carry().IsCarried());
    EXPECT_FLOAT_EQ(Crate().Position.x, x);
    Carry().StartIndicate(nullptr);
    EXPECT_TRUE(Carry().IsIndicating());
}

TEST_F(Carrying, TurningKeepsThePlayerOnItsSideAndPullsFromCloser) {
    Load();
    Face(false);
    Carry().Grab(Carrier());
    const float pushing = Crate().Position.x - Player().Position.x;
    ASSERT_GT(pushing, 0.0f);

    // Turned to walk away: it pulls from the same side, 0.01 closer.
    Face(true);
    Carry().Reposition(false);
    EXPECT_NEAR(Crate().Position.x - Player().Position.x, pushing - 0.01f, 1e-6f);
    for (int i = 0; i < 10; ++i) {
        Walk(-0.001f);
    }
    EXPECT_NEAR(Gap(), pushing - 0.01f + 0.003f, 1e-6f) << "the crate follows the pull";
    EXPECT_FALSE(Carry().GetGrabFacing());

    // Turned back: it pushes again from the full distance.
    Face(false);
    Carry().Reposition(true);
    EXPECT_NEAR(Crate().Position.x - Player().Position.x, pushing, 1e-6f);
    Walk(0.001f);
    EXPECT_NEAR(Gap(), pushing + 0.003f, 1e-6f);
    EXPECT_TRUE(Carry().IsCarried());
}

TEST_F(Carrying, AWallStopsTheObjectUntilThePlayerTurnsAndTheFloorNeverDoes) {
    Load({}, Gridbox(22, 4, Identifier("wall") + Body({1, 4, 0})));
    const float wallLeft = level.BodyOf("wall").GetBoundingBox().GetMin().x;
    Face(false);
    Carry().Grab(Carrier());
    int steps = 0;
    while (!Carry().IsBlocked() && steps < 400) {
        EXPECT_LT(Crate().GetBoundingBox().GetMax().x, wallLeft + 0.003f) << "resting on the floor does not block";
        Walk(0.0005f);
        ++steps;
    }
    ASSERT_TRUE(Carry().IsBlocked());
    const float stopped = Crate().Position.x;
    for (int i = 0; i < 10; ++i) {
        level.Step(); // the player does not walk on while blocked
    }
    EXPECT_FLOAT_EQ(Crate().Position.x, stopped);
    EXPECT_TRUE(Carry().IsBlocked());

    // Turning away frees it in the next step; only the step after moves it.
    Face(true);
    Carry().Reposition(false);
    level.Step();
    EXPECT_FALSE(Carry().IsBlocked());
    EXPECT_FLOAT_EQ(Crate().Position.x, stopped);
    for (int i = 0; i < 10; ++i) {
        Walk(-0.001f);
    }
    EXPECT_LT(Crate().Position.x, stopped - 0.005f);
    EXPECT_FALSE(Carry().IsBlocked());
}

TEST_F(Carrying, IndicationRunsEachListOncePerChange) {
    Load();
    Carry().StartIndicate(Carrier());
    Carry().StartIndicate(Carrier());
    Carry().StopIndicate();
    Carry().StopIndicate();
    level.Steps(2);
    EXPECT_EQ(ObjectLevel::Trace(), (Trace{"show", "hide"}));

    // Grabbing stops it; a carried object does not start it again.
    Carry().StartIndicate(Carrier());
    Carry().Grab(Carrier());
    Carry().StartIndicate(Carrier());
    level.Steps(2);
    EXPECT_EQ(ObjectLevel::Trace(), (Trace{"show", "hide"}));
    EXPECT_FALSE(Carry().IsIndicating());
    Carry().Release();
    EXPECT_FALSE(Carry().IsCarried());
}

TEST_F(Carrying, ThePlayerLeavingTheObjectStopsItsIndication) {
    // The player stands against the crate, then walks off to the left.
    Load({}, Gridbox(30, 4, Identifier("other") + Body({1, 2, 1, 0, true}) + Sprite(1, 2)));
    Player().SetPosition(Vector2D(Crate().Position.x - 0.02f, Player().Position.y));
    level.Step();
    Carry().StartIndicate(Carrier());
    level.Step();
    EXPECT_EQ(ObjectLevel::Trace(), (Trace{"show"}));
    for (int i = 0; i < 10; ++i) {
        Walk(-0.002f);
    }
    EXPECT_EQ(ObjectLevel::Trace(), (Trace{"hide"}));
    EXPECT_FALSE(Carry().IsIndicating());

    // Another object's contact ending leaves it on.
    Carry().StartIndicate(Carrier());
    RigidBodyC& other = level.BodyOf("other");
    other.SetPosition(Vector2D(Crate().Position.x + 0.02f, other.Position.y));
    level.Step();
    other.SetPosition(Vector2D(Crate().Position.x + 0.2f, other.Position.y));
    level.Steps(3);
    EXPECT_EQ(ObjectLevel::Trace(), (Trace{"show"}));
    EXPECT_TRUE(Carry().IsIndicating());
}

TEST_F(Carrying, DisablingAFreeObjectStillStopsItsIndication) {
    Load();
    Carry().StartIndicate(Carrier());
    ObjectLevel::Call(CarryableC::kType, "Disable_Carry", level.Get("crate"));
    level.Step();
    EXPECT_EQ(ObjectLevel::Trace(), (Trace{"show", "hide"}));
    EXPECT_FALSE(Carry().IsCarried());
}

TEST_F(Carrying, TheObjectFallsFromWhereItIsPlaced) {
    level.Load(Level(Gridbox(20, 2, Identifier("floor") + Body({30, 1, 0})) +
                     Gridbox(14, 10, Identifier("crate") + Body({2, 2}) + Sprite(2, 2) + "<Carry/>")));
    const float startY = Crate().Position.y;
    level.Steps(120);
    EXPECT_TRUE(Crate().HasGravity);
    EXPECT_LT(Crate().Position.y, startY - 0.1f);
    EXPECT_NEAR(Crate().GetBoundingBox().GetMin().y, level.BodyOf("floor").GetBoundingBox().GetMax().y, 0.001f);
}

// The whole player, facing right, a crate three tiles wide a tile to its right, and what else a
// test adds: the player grabs on Interact and lets go through its own Drop_Item.
class CarriedByPlayer : public player_test::PlayerLevel {
protected:
    void LoadCrate(const std::string& others = "", int crateRow = 32) {
        Load("<floats><Walk_Speed>32</Walk_Speed><Crouch_Speed>16</Crouch_Speed></floats>"
             "<bools><Start_Flipped>false</Start_Flipped></bools>",
             player_test::Gridbox(64, crateRow,
                                  Identifier("Crate") + Sprite(3, 3) +
                                      player_test::Body(3, 3, 1, player_test::kCrateLayer) + CrateXml({})) +
                 others);
        Settle();
        ObjectLevel::Trace();
    }

    Entity& CrateEntity() const { return *list->FindEntity("Crate"); }
    CarryableC& Crate() const { return *CrateEntity().GetComponent<CarryableC>(); }
    RigidBodyC& CrateBody() const { return *CrateEntity().GetComponent<RigidBodyC>(); }

    // A press grabs; its release keeps the crate.
    void GrabByHand() {
        Hold(player_test::kKeyE, true);
        Frame();
        Hold(player_test::kKeyE, false);
        Frame();
    }

    ScopedFactory<EventFactoryMap> tagEvents{EventFactories(), EventTypes::Wait, &Create<TagEvent, Event>};
};

TEST_F(CarriedByPlayer, AnObjectPushedOffALedgeIsLetGoAtOnce) {
    // Player and crate stand on a platform that ends under the crate's right half.
    LoadCrate(player_test::Gridbox(59, 33, player_test::Body(11, 1, 0)), 35);
    const float restY = CrateBody().Position.y;
    GrabByHand();
    ASSERT_TRUE(player->IsCarrying());
    Hold(player_test::kKeyD, true);
    int frames = 0;
    while (CrateBody().Position.y == restY && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_LT(CrateBody().Position.y, restY) << "the crate went over the edge";
    Frame();
    EXPECT_FALSE(Crate().IsCarried());
    EXPECT_FALSE(player->IsCarrying());
    EXPECT_EQ(player->GetHeld(), nullptr);
    const float fallenX = CrateBody().Position.x;
    Frames(5);
    EXPECT_NEAR(CrateBody().Position.x, fallenX, 1e-4f) << "no longer follows the player";
}

TEST_F(CarriedByPlayer, DisableCarryMakesThePlayerLetGoAndRefusesGrabsUntilEnabled) {
    LoadCrate();
    GrabByHand();
    ASSERT_TRUE(player->IsCarrying());
    ObjectLevel::Call(CarryableC::kType, "Disable_Carry", CrateEntity());
    EXPECT_FALSE(player->IsCarrying());
    EXPECT_FALSE(Crate().IsCarried());
    EXPECT_TRUE(Crate().IsDisabled());
    GrabByHand();
    EXPECT_FALSE(player->IsCarrying());
    Crate().StartIndicate(player);
    EXPECT_FALSE(Crate().IsIndicating());

    ObjectLevel::Call(CarryableC::kType, "Enable_Carry", CrateEntity());
    EXPECT_FALSE(Crate().IsDisabled());
    Frames(2);
    GrabByHand();
    EXPECT_TRUE(player->IsCarrying());
    EXPECT_TRUE(Crate().IsCarried());

    LogCapture log;
    ObjectLevel::Call(CarryableC::kType, "Disable_Carry", *list->GetPlayer());
    EXPECT_EQ(log.CountContaining("Could not find function!"), 1);
    EXPECT_TRUE(player->IsCarrying());
}

TEST_F(CarriedByPlayer, AnObjectThePlayerIsHiddenNextToNeverStartsIndicating) {
    for (bool hidden : {false, true}) {
        // Cover around the resting player hides it as soon as it touches it.
        const std::string cover = player_test::Gridbox(
            60, 34, Identifier("Cover") + "<Mesh/>" + player_test::Body(3, 5, 0, 0, false) + "<Hidable/>");
        LoadCrate(hidden ? cover : "");
        ASSERT_EQ(player->IsHidden(), hidden);
        Crate().StartIndicate(player);
        EXPECT_EQ(Crate().IsIndicating(), !hidden);
        Frames(2);
        if (hidden) {
            EXPECT_EQ(ObjectLevel::Trace(), Trace{});
        }
    }
}

} // namespace
