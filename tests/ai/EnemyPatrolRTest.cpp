/*
 * Drives the patrolling enemy through a real level, frame by frame, and checks its states,
 * movement, sounds and marker from outside. A Patroller holds one enemy's settings and writes them
 * as level XML, which LoadEnemies passes to the player's level. Tests then step with Frame or
 * FramesUntil, cause a noise, a touch or a move of the player, and read the enemy's components
 * back. Measured times allow two frames of slack, because a condition is seen at the end of a
 * frame. Route direction is a static of EnemyPatrolR, so it is shared by the enemies and outlives
 * a loaded level.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "ai/EnemyPatrolR.h"
#include "core/LevelGrid.h"
#include "gameplay/AlertC.h"
#include "gameplay/PlayerTestLevel.h"
#include "audio/SoundC.h"
#include "render/DebugLine.h"
#include "render/Graphics.h"
#include "support/LogCapture.h"
#include "support/RenderFixture.h"
#include "world/Factories.h"

namespace player_test {
namespace {

// Distances to the player are reckoned from this column: an enemy at column 52 is 8 columns to its
// left.
constexpr int kPlayerColumn = 60;
constexpr int kStartRow = 35;
// Indices into the animator's States in the XML below. The stand animation is how the tests tell
// that the enemy waits at a point, since its state stays Patrol meanwhile.
constexpr int kWalkAnim = 1;
constexpr int kStandAnim = 0;
// The position in the SFXs or LoopingSFXs list is the number a Sound_Array entry ends with:
// ATTACK-0 means the first effect, PATROL-1 the second loop. Reordering the lists in Xml() breaks
// the default sounds.
inline const char* const kAttackSound = "Sounds/Crate_Push.wav";    // effect 0
inline const char* const kAlertSound = "Sounds/Lamp_Switch.wav";    // effect 1
inline const char* const kEnemyWalkLoop = "Sounds/Music_Level2.ogg"; // looping 0
inline const char* const kPatrolLoop = "Sounds/Breath_Low.wav";      // looping 1

// Grid cells are numbered down each column, so a column starts at column * kRows. The x is that of
// the cell in the start row.
float ColumnX(int column) { return GridIndexToWorld(column * kRows + kStartRow).x; }
float Columns(float count) { return count * kTileWidth; }

// A patrolling enemy standing on the floor, its route given by columns; its body slows down on its own
// (the investigation's walking velocity is never taken back).
struct Patroller {
    std::string id = "Enemy";
    int column = 40;
    // The first point is the start column, so the first leg runs right from 40 to 44. Points are
    // given as columns and become world x in Xml().
    std::vector<int> route{40, 44};
    float patrolSpeed = 0.2f;
    // Seconds the enemy stands at a point before it walks on.
    float patrolDuration = 0.25f;
    // With both ranges at zero the enemy takes no notice of the player, so a test must widen the
    // range it is about.
    float detectionRange = 0.0f;
    float attackRange = 0.0f;
    float lingerDuration = 0.25f;
    // Zero here means that an investigation does not end by itself; Listener relies on that to
    // reach the watchdog.
    float investigationDuration = 0.1f;
    float investigationSpeed = 0.2f;
    float alertDuration = 0.25f;
    Vector2D attackSpeed{10.0f, 30.0f};
    // Each entry pairs an action word with one digit, the index of the sound in its list.
    std::vector<std::string> sounds{"ATTACK-0", "ALERTED-1", "PATROL-1"};

    std::string Xml() const {
        std::string points;
        // Array elements are named Item0, Item1 and so on, and the size attributes below come from
        // the same vectors, so a test can lengthen a route or sound list without touching the
        // text. Points differ in x alone; their y is 0.
        for (std::size_t i = 0; i < route.size(); ++i) {
            const std::string item = "Item" + std::to_string(i);
            points += "<" + item + " x=\"" + std::to_string(ColumnX(route[i])) + "\" y=\"0\"/>";
        }
        std::string soundTexts;
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            const std::string item = "Item" + std::to_string(i);
            soundTexts += "<" + item + ">" + sounds[i] + "</" + item + ">";
        }
        // std::to_string writes six decimals, so Watcher's speed of 0.0001 arrives as 0.000100. A
        // setting below about 0.0000005 would be written as zero.
        auto field = [](const char* name, float value) {
            return std::string("<") + name + ">" + std::to_string(value) + "</" + name + ">";
        };
        return Gridbox(column, kStartRow,
                       "<Identifier><strings><ID>" + id + "</ID></strings></Identifier>"
                       "<Mesh><vec2ds><Size x=\"3\" y=\"7\"/></vec2ds></Mesh>"
                       "<Animator><ints><Columns>2</Columns><Number_Of_Frames>2</Number_Of_Frames></ints><vecints>"
                       "<States size=\"2\"><Item0>0</Item0><Item1>1</Item1></States></vecints></Animator>" +
                           "<Rigidbody><floats><Mass>1</Mass><Damping>0.001</Damping></floats><ints><Layer>" +
                           std::to_string(kCrateLayer) +
                           "</Layer></ints><vec2ds><Hitbox_Size x=\"3\" y=\"7\"/></vec2ds></Rigidbody>"
                           "<Sound><soundstructs>" +
                           SoundList("SFXs", {kAttackSound, kAlertSound}) +
                           SoundList("LoopingSFXs", {kEnemyWalkLoop, kPatrolLoop}) +
                           "</soundstructs></Sound>"
                           "<Creator><vecstrings><Objects size=\"1\"><Item0>AlertMark</Item0></Objects></vecstrings>"
                           "</Creator><AlertC><floats>" +
                           field("Alert_Duration", alertDuration) + "</floats></AlertC><EnemyPatrolR><floats>" +
                           field("Attack_Range", attackRange) + field("Detection_Range", detectionRange) +
                           field("Linger_Duration", lingerDuration) +
                           field("Investigation_Duration", investigationDuration) +
                           field("Patrol_Duration", patrolDuration) + field("Patrol_Speed", patrolSpeed) +
                           field("Investigation_Speed", investigationSpeed) +
                           "</floats><vecstrings><Sound_Array size=\"" +
                           std::to_string(sounds.size()) + "\">" + soundTexts +
                           "</Sound_Array></vecstrings><vecvec2ds><Patrol_Positions size=\"" +
                           std::to_string(route.size()) + "\">" + points +
                           "</Patrol_Positions></vecvec2ds><vec2ds><Attack_Speed x=\"" +
                           std::to_string(attackSpeed.x) + "\" y=\"" + std::to_string(attackSpeed.y) +
                           "\"/></vec2ds></EnemyPatrolR>");
    }
};

// An enemy that soon stands waiting at the end of its short first leg, far left of the player, and
// investigates until the watchdog ends it.
Patroller Listener(float detectionColumns, float patrolDuration = 100.0f) {
    // The route is a single column long, so the enemy soon reaches column 31. There it is 29
    // columns from the player, beyond the widest detection range the tests pass, 20 columns.
    Patroller enemy;
    enemy.column = 30;
    enemy.route = {30, 31};
    // The default of 100 s keeps it standing for a whole test, so that movement seen later comes
    // from a noise and not from the patrol.
    enemy.patrolDuration = patrolDuration;
    enemy.detectionRange = Columns(detectionColumns);
    // No alert time, so it goes on to investigate almost at once.
    enemy.alertDuration = 0.0f;
    enemy.investigationDuration = 0.0f;
    return enemy;
}

// An enemy that all but stands `columnsAway` left of the player (right when negative).
Patroller Watcher(int columnsAway, float attackColumns, float detectionColumns = 0.0f) {
    Patroller enemy;
    // For example, 4 columns away gives column 56, and -8 gives column 68.
    enemy.column = kPlayerColumn - columnsAway;
    enemy.route = {enemy.column, enemy.column + 10};
    // Slow enough that the distance chosen by the test still holds when the enemy looks for the
    // player. A speed of zero would be a different case from a patrol that moves.
    enemy.patrolSpeed = 0.0001f;
    enemy.attackRange = Columns(attackColumns);
    enemy.detectionRange = Columns(detectionColumns);
    return enemy;
}

// Cover the player hides behind while it touches it; a trigger that does not fall.
std::string Cover(int column) {
    // Loaded at the player's column it hides the player from the start; loaded elsewhere it waits
    // until MoveCover brings it over.
    return Gridbox(column, kStartRow,
                   "<Identifier><strings><ID>Cover</ID></strings></Identifier><Mesh/>" +
                       Body(3, 9, 1, 0, false) + "<Hidable/>");
}

// The player's level with patrolling enemies, in a prefab folder holding the player's templates
// and the alert marker.
class PatrolLevel : public PlayerLevel {
protected:
    // The process id in the folder name keeps test processes running side by side from deleting
    // each other's prefabs. The old directory is read here, before the body replaces it.
    PatrolLevel()
        : folder("SaveFile/PatrolTest" + std::to_string(getpid())),
          savedPrefabs(Model::Instance()->GetConfig().prefabDirectory) {
        std::filesystem::create_directories(folder);
        for (const char* name : {"EnergyBall", "PlayerDeath", "PlayerHide", "AlertMark"}) {
            // The stream is a temporary, so the file is closed and complete at the end of this
            // statement, before a level can ask for it.
            std::ofstream(folder + "/" + name + ".xml")
                << "<Root><Prefab Name=\"" << name << "\"><Mesh/></Prefab></Root>";
        }
        // The setting belongs to the Model singleton, not to this fixture, so it stays changed
        // until the destructor puts it back.
        Model::Instance()->GetConfig().prefabDirectory = folder;
    }
    ~PatrolLevel() override {
        // Restored before the folder goes, so the configuration does not point at a deleted
        // directory for later tests in the same process.
        Model::Instance()->GetConfig().prefabDirectory = savedPrefabs;
        std::filesystem::remove_all(folder);
    }

    void LoadEnemies(const std::vector<Patroller>& enemies, const std::string& others = "") {
        // Other objects, such as the cover, come before the enemies in the level text.
        std::string xml = others;
        for (const Patroller& enemy : enemies) {
            xml += enemy.Xml();
        }
        Load("", xml);
    }

    // Looks the enemy up on each call, so it stays right after a test loads a new level inside a
    // loop. The id must exist, as the result is dereferenced unchecked.
    EnemyPatrolR& Enemy(const std::string& id = "Enemy") const {
        return *list->FindEntity(id)->GetComponent<EnemyPatrolR>();
    }
    Entity& EnemyEntity(const std::string& id = "Enemy") const { return *list->FindEntity(id); }
    float EnemyX(const std::string& id = "Enemy") const { return EnemyEntity(id).GetTransform().position.x; }
    RigidBodyC& EnemyBody(const std::string& id = "Enemy") const {
        return *EnemyEntity(id).GetComponent<RigidBodyC>();
    }
    MeshC& EnemyMesh(const std::string& id = "Enemy") const { return *EnemyEntity(id).GetComponent<MeshC>(); }
    AnimatorC& EnemyAnimator(const std::string& id = "Enemy") const {
        return *EnemyEntity(id).GetComponent<AnimatorC>();
    }
    AlertC& EnemyAlert(const std::string& id = "Enemy") const { return *EnemyEntity(id).GetComponent<AlertC>(); }

    // Frames until the condition holds (checked after each frame), or -1 after `limit` frames.
    int FramesUntil(const std::function<bool()>& condition, int limit = 600) {
        // At least one frame is run: a condition that already holds gives 1, not 0. That is why
        // callers accept a result above 0 and treat -1 as failure.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (condition()) {
                return frame;
            }
        }
        return -1;
    }
    // Loads the one enemy and steps until it stands at the end of its first leg.
    void LoadWaiting(const Patroller& enemy) {
        LoadEnemies({enemy});
        // The first frame starts the walk animation, so the stand animation seen here means the
        // end of the leg and not the state before the start. A failed assertion leaves this helper
        // only, not the test that called it.
        ASSERT_GT(FramesUntil([this] { return EnemyAnimator().GetCurrentState() == kStandAnim; }), 0);
    }
    int FramesUntilState(EnemyPatrolR::State state, int limit = 600, const std::string& id = "Enemy") {
        // The state and id are captured by value and the enemy is looked up again each frame.
        return FramesUntil([this, state, id] { return Enemy(id).CurrentState() == state; }, limit);
    }

    void MoveCover(const Vector2D& position) {
        // Moves the physics body, which is what must touch the player for it to hide. A level
        // without a Cover entity cannot use this.
        list->FindEntity("Cover")->GetComponent<RigidBodyC>()->SetPosition(position);
    }
    // Alert markers (and other spawned objects) not destroyed.
    int LiveSpawned() const {
        // Spawned objects carry the id -1. Destroyed ones are skipped because they can still be in
        // the list, and a replaced marker would otherwise count twice.
        int live = 0;
        for (const auto& entity : list->GetEntities()) {
            live += entity->id == -1 && !entity->IsDestroyed() ? 1 : 0;
        }
        return live;
    }
    // Converts seconds to a number of frames and runs none. It would hide the base class's Frames,
    // which runs them, so that one is brought in below; the argument type picks between them.
    // Frames(Frames(5.0f)) runs 5 s, while Frames(5) runs five frames. Rounding avoids losing a
    // frame when the division lands just under a whole number.
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kStep)); }
    using PlayerLevel::Frames;

    const std::string folder;
    const std::string savedPrefabs;
};

// One full round trip on a two-point route. The enemy stops after it has passed a point, not on
// it, so both ends are checked for an overshoot of less than half a column.
TEST_F(PatrolLevel, WalksItsRouteAndWaitsAtEachPoint) {
    Patroller enemy;
    LoadEnemies({enemy});
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Idle);
    EXPECT_FALSE(EnemyMesh().IsFacingLeft());
    const float start = EnemyX();
    Frame();
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Patrol);
    EXPECT_EQ(EnemyAnimator().GetCurrentState(), kWalkAnim);
    EXPECT_TRUE(LoopPlaying(kEnemyWalkLoop));
    const int toEnd = FramesUntil([this] { return EnemyAnimator().GetCurrentState() == kStandAnim; });
    ASSERT_GT(toEnd, 0);
    EXPECT_GT(EnemyX(), ColumnX(44));
    EXPECT_LT(EnemyX(), ColumnX(44) + Columns(0.5f));
    EXPECT_FALSE(LoopPlaying(kEnemyWalkLoop));
    const float waitX = EnemyX();
    const int waited = FramesUntil([this] { return EnemyAnimator().GetCurrentState() == kWalkAnim; });
    EXPECT_NEAR(waited * kStep, 0.25f, 2.0f * kStep);
    // Stood while it waited; the frame the wait ends it turns and takes its first step back.
    EXPECT_NEAR(EnemyX(), waitX - enemy.patrolSpeed * kStep, 1e-5f);
    EXPECT_TRUE(EnemyMesh().IsFacingLeft());
    EXPECT_TRUE(LoopPlaying(kEnemyWalkLoop));
    // The current point is the one the leg starts from: 1 while it walks back from column 44, and
    // 0 again when it leaves column 40.
    EXPECT_EQ(Enemy().CurrentPoint(), 1u);
    ASSERT_GT(FramesUntil([this] { return EnemyAnimator().GetCurrentState() == kStandAnim; }), 0);
    EXPECT_LT(EnemyX(), start);
    EXPECT_GT(EnemyX(), start - Columns(0.5f));
    ASSERT_GT(FramesUntil([this] { return EnemyAnimator().GetCurrentState() == kWalkAnim; }), 0);
    EXPECT_FALSE(EnemyMesh().IsFacingLeft());
    EXPECT_EQ(Enemy().CurrentPoint(), 0u);
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Patrol);
}

// Needs no level: the state table and the timeout are there as soon as the component is
// constructed.
TEST(EnemyPatrolRStates, SixStatesOnlyPatrolNeverTimesOutAndTheWatchdogWaits425Seconds) {
    EnemyPatrolR enemy;
    const std::vector<std::string> names{"Idle", "Patrol", "Alert", "Investigate", "Attack", "Linger"};
    ASSERT_EQ(enemy.States().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(enemy.States()[i].name, names[i]);
        // Patrol has to be exempt, because a wait at a point may be longer than 4.25 s, as the 6 s
        // wait in the watchdog test is.
        EXPECT_EQ(enemy.States()[i].timesOut, names[i] != "Patrol") << names[i];
    }
    EXPECT_FLOAT_EQ(enemy.Timeout(), 4.25f);
    EXPECT_EQ(enemy.CurrentState(), EnemyPatrolR::Idle);
}

TEST_F(PatrolLevel, SoundEntriesNameTheirStateByTheFirstActionWordAndOneDigit) {
    struct Case {
        std::string text;
        int state;
        int sound;
        bool logged;
    };
    // The order matters, since an entry without a known word keeps the action of the one before.
    // NOTHING-7 becomes Attack after LINGER_ATTACK-6, and attack-1 becomes Alert after ALERTED-x.
    // A missing or non-digit index gives -1.
    const std::vector<Case> cases{
        {"ATTACK-4", EnemyPatrolR::Attack, 4, false},
        {"IDLE-12", EnemyPatrolR::Idle, 1, false},          // one digit only
        {"xxPATROLxx-3", EnemyPatrolR::Patrol, 3, false},   // anywhere in the text
        {"ALERTED-2", EnemyPatrolR::Alert, 2, false},
        {"INVESTIGATE-5", EnemyPatrolR::Investigate, 5, false},
        {"LINGER-0", EnemyPatrolR::Linger, 0, false},
        {"LINGER_ATTACK-6", EnemyPatrolR::Attack, 6, false}, // ATTACK is tested first
        {"NOTHING-7", EnemyPatrolR::Attack, 7, false},        // the action of the entry before
        {"PATROL", EnemyPatrolR::Patrol, -1, true},
        {"IDLE-", EnemyPatrolR::Idle, -1, true},
        {"ALERTED-x", EnemyPatrolR::Alert, -1, true},
        {"attack-1", EnemyPatrolR::Alert, 1, false}, // words are upper case
    };
    Patroller enemy;
    enemy.sounds.clear();
    for (const Case& c : cases) {
        enemy.sounds.push_back(c.text);
    }
    // Must exist before the level loads, because the entries are parsed and the errors logged
    // during loading.
    LogCapture log;
    LoadEnemies({enemy});
    const std::vector<StateSound>& sounds = Enemy().Sounds();
    ASSERT_EQ(sounds.size(), cases.size());
    int logged = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(sounds[i].state, cases[i].state) << cases[i].text;
        EXPECT_EQ(sounds[i].sound, cases[i].sound) << cases[i].text;
        logged += cases[i].logged ? 1 : 0;
    }
    // One message for each malformed entry, three here: PATROL, IDLE- and ALERTED-x. An unknown
    // word alone is not logged.
    EXPECT_EQ(log.CountContaining("ERROR:: Wrong sound_array format! Please check your formatting!"), logged);
}

// The direction flag is one static for all enemies. Alone, the walker goes on from point 1 to
// point 2 at column 30; if the other enemy has turned at its last point meanwhile, the flag says
// backward and the walker steps from 1 to 0.
TEST_F(PatrolLevel, OneEnemyTurningAtItsRouteEndReversesAnothersNextPoint) {
    for (const bool otherTurns : {false, true}) {
        SCOPED_TRACE(otherTurns ? "another enemy turns" : "alone");
        Patroller walker;
        walker.column = 22;
        walker.route = {22, 23, 30};
        Patroller other;
        other.id = "Other";
        other.column = 34;
        other.route = {34, 36};
        LoadEnemies({walker, other});
        if (!otherTurns) {
            // Disabled before the first frame, so it never turns and leaves the flag alone.
            Enemy("Other").SetEnemyDisabled(true);
        }
        // Both walk at the same speed, and the walker has one column to go against the other's
        // two, so it sets the flag forward before the other turns it back.
        ASSERT_GT(FramesUntil([this] { return Enemy().CurrentPoint() == 1; }), 0);
        ASSERT_TRUE(EnemyPatrolR::RouteGoesForward()) << "the walker's own turn sets it forward";
        if (otherTurns) {
            ASSERT_GT(FramesUntil([this] { return Enemy("Other").CurrentPoint() == 1; }), 0);
            // Stopped right after its turn; on reaching column 34 again it could set the flag
            // forward and spoil the case.
            Enemy("Other").SetEnemyDisabled(true);
            EXPECT_FALSE(EnemyPatrolR::RouteGoesForward()) << "turned at the other's last point";
        }
        ASSERT_GT(FramesUntil([this] { return Enemy().CurrentPoint() != 1; }), 0);
        EXPECT_EQ(Enemy().CurrentPoint(), otherTurns ? 0u : 2u);
        // Either way the walker still finishes the leg to column 30, since the flag matters only
        // when the next point is chosen.
        EXPECT_NEAR(EnemyX(), ColumnX(30), Columns(1.0f));
    }
}

TEST_F(PatrolLevel, NoticesOnlyAVisiblePlayerByHorizontalDistance) {
    struct Case {
        const char* name;
        int columnsAway; // negative: right of the player
        bool hidden;
        bool dead;
        int expected; // the first state after Patrol, or Patrol when it stays
    };
    const std::vector<Case> cases{
        {"within attack range", 4, false, false, EnemyPatrolR::Attack},
        {"within detection range", 8, false, false, EnemyPatrolR::Alert},
        {"right of the player", -8, false, false, EnemyPatrolR::Alert},
        {"beyond detection range", 12, false, false, EnemyPatrolR::Patrol},
        {"hidden within detection range", 8, true, false, EnemyPatrolR::Patrol},
        {"hidden within attack range", 4, true, false, EnemyPatrolR::Patrol},
        {"dead within detection range", 8, false, true, EnemyPatrolR::Patrol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Attack range 5 and detection range 10 columns: 4 away attacks, 8 away alerts on either
        // side, and 12 away goes unnoticed.
        Patroller enemy = Watcher(c.columnsAway, 5.0f, 10.0f);
        // Without attack speed the pounce does not carry the enemy off or into the player.
        enemy.attackSpeed = Vector2D(0.0f, 0.0f);
        LoadEnemies({enemy}, c.hidden ? Cover(kPlayerColumn) : "");
        if (c.dead) {
            player->Kill(nullptr);
        }
        const int frames = FramesUntil(
            [this] {
                const int state = Enemy().CurrentState();
                return state != EnemyPatrolR::Idle && state != EnemyPatrolR::Patrol;
            },
            60);
        // Running out of frames gives -1, which here means that the enemy stayed on patrol and is
        // a valid outcome.
        EXPECT_EQ(frames < 0 ? static_cast<int>(EnemyPatrolR::Patrol) : Enemy().CurrentState(), c.expected);
        EXPECT_EQ(player->IsHidden(), c.hidden);
        if (c.expected == EnemyPatrolR::Alert) {
            // The state is seen at the end of the frame that entered it; turning, marker, sound
            // and animator pause are checked after one more frame.
            Frame();
            EXPECT_EQ(EnemyMesh().IsFacingLeft(), c.columnsAway < 0) << "turned toward the player";
            EXPECT_FLOAT_EQ(Enemy().Target().x, PlayerPosition().x);
            EXPECT_TRUE(EnemyAlert().IsShowing());
            EXPECT_TRUE(EffectPlaying(kAlertSound));
            EXPECT_TRUE(EnemyAnimator().IsPaused());
        }
    }
}

TEST_F(PatrolLevel, SeesThePlayerWalksWhereItWasLingersAndReturnsToItsLeg) {
    Patroller enemy;
    enemy.route = {40, 44};
    // The player at column 60 comes into range at column 42, in the middle of the first leg, so
    // the enemy has to come back to a leg it had not finished.
    enemy.detectionRange = Columns(18);
    enemy.alertDuration = 0.5f;
    enemy.lingerDuration = 0.5f;
    // The cover starts at column 25, far from the player, so that the enemy can see it at first.
    LoadEnemies({enemy}, Cover(25));
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Alert), 0);
    const float seenAt = PlayerPosition().x;
    EXPECT_LE(seenAt - EnemyX(), Columns(18));
    EXPECT_FLOAT_EQ(Enemy().Target().x, seenAt);

    // The player hides during the alert; the enemy still walks to where it was seen.
    MoveCover(PlayerPosition());
    const int alerted = FramesUntilState(EnemyPatrolR::Investigate);
    EXPECT_NEAR(alerted * kStep, 0.5f, 2.0f * kStep);
    EXPECT_TRUE(player->IsHidden());
    EXPECT_TRUE(LoopPlaying(kEnemyWalkLoop));
    EXPECT_FALSE(EnemyAnimator().IsPaused());
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Linger), 0);
    // As on patrol, it stops just past its goal, here by less than a column.
    EXPECT_GT(EnemyX(), seenAt);
    EXPECT_LT(EnemyX(), seenAt + Columns(1));
    EXPECT_FALSE(player->IsDead()) << "walked through the hidden player";

    const int lingered = FramesUntilState(EnemyPatrolR::Patrol);
    EXPECT_NEAR(lingered * kStep, 0.5f, 2.0f * kStep);
    EXPECT_EQ(EnemyAnimator().GetCurrentState(), kWalkAnim);
    EXPECT_TRUE(Enemy().IsReturning());
    EXPECT_TRUE(EnemyMesh().IsFacingLeft());
    // A zero target stands for having nothing to investigate, so it must be cleared on the way
    // back.
    EXPECT_FALSE(Enemy().Target().IsNonZero());
    const float returnX = EnemyX();
    Frames(10);
    EXPECT_LT(EnemyX(), returnX);

    // Back at the start of its leg, it turns toward the leg end and patrols on.
    ASSERT_GT(FramesUntil([this] { return !Enemy().IsReturning(); }), 0);
    EXPECT_NEAR(EnemyX(), ColumnX(40), Columns(0.5f));
    EXPECT_FALSE(EnemyMesh().IsFacingLeft());
    ASSERT_GT(FramesUntil([this] { return EnemyAnimator().GetCurrentState() == kStandAnim; }), 0);
    EXPECT_NEAR(EnemyX(), ColumnX(44), Columns(0.5f));
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Patrol);
}

TEST_F(PatrolLevel, SeeingThePlayerWhileWaitingAtAPointRaisesOneFullAlert) {
    Patroller enemy = Listener(6.0f, 1.0f);
    // Longer than the 1 s wait at the point, so the check after 1.25 s falls past the end of the
    // wait and still inside the alert.
    enemy.alertDuration = 1.5f;
    LoadWaiting(enemy);
    const std::size_t point = Enemy().CurrentPoint();
    const float waitX = EnemyX();
    // Five columns to the right, inside the detection range of 6. The player keeps its height.
    player->SetBodyPosition(Vector2D(EnemyX() + Columns(5), PlayerPosition().y));
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Alert, 5), 0);
    EXPECT_FLOAT_EQ(EnemyX(), waitX) << "it stops where it stood";
    Frame();
    EXPECT_TRUE(EnemyAlert().IsShowing());
    EXPECT_EQ(LiveSpawned(), 1);
    // Beyond the wait it had left: the route does not move on during the alert.
    Frames(Frames(1.25f));
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Alert);
    EXPECT_EQ(Enemy().CurrentPoint(), point);
    EXPECT_EQ(LiveSpawned(), 1) << "a single marker";
    EXPECT_TRUE(EnemyAnimator().IsPaused());
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Investigate), 0);
    Frames(3);
    EXPECT_GT(EnemyBody().Velocity.x, 0.0f) << "walks to where it saw the player";
}

TEST_F(PatrolLevel, HearsNoisesWithinItsWidenedRangeAndNoWeakerThanTheLoudest) {
    struct Noise {
        float columnsAway;
        // Compared with the loudest noise heard so far, which is remembered after the enemy is
        // back on its route.
        float strength;
        bool heard;
    };
    // Detection range 5 columns, widened twice for noises; each noise after the enemy is back on its route.
    const std::vector<Noise> noises{
        {11.0f, 5.0f, false}, {-11.0f, 5.0f, false}, {9.0f, 2.0f, true}, {-9.0f, 2.0f, true},
        {3.0f, 1.9f, false},  {3.0f, 2.0f, true},    {3.0f, 7.0f, true}, {3.0f, 6.0f, false},
    };
    // Loaded once for all noises, because the remembered strength must carry over. Hearing reaches
    // 10 columns here, twice the detection range. The unheard noises of strength 5 leave no trace,
    // or strength 2 would then fail; after 2 was heard, 1.9 is too weak and 2.0 just enough, and
    // after 7 a 6 is ignored.
    LoadWaiting(Listener(5.0f));
    for (const Noise& noise : noises) {
        SCOPED_TRACE(std::to_string(noise.columnsAway) + " columns, strength " + std::to_string(noise.strength));
        ASSERT_EQ(Enemy().CurrentState(), EnemyPatrolR::Patrol);
        const Vector2D at(EnemyX() + Columns(noise.columnsAway), 0.2f);
        Enemy().Attract(at, noise.strength);
        // Attract changes the state during the call itself, without a frame in between.
        EXPECT_EQ(Enemy().CurrentState(), noise.heard ? EnemyPatrolR::Alert : EnemyPatrolR::Patrol);
        if (!noise.heard) {
            continue;
        }
        EXPECT_FLOAT_EQ(Enemy().Target().x, at.x);
        EXPECT_FLOAT_EQ(Enemy().Target().y, at.y);
        // Investigating lasts until the watchdog sends it back to the route.
        ASSERT_GT(FramesUntil([this] { return Enemy().CurrentState() == EnemyPatrolR::Patrol; }, 400), 0);
        // Waits until it stands at a point again, so that the next distance is measured from a
        // resting enemy.
        ASSERT_GT(FramesUntil([this] { return EnemyAnimator().GetCurrentState() == kStandAnim; }), 0);
    }
}

TEST_F(PatrolLevel, ANoiseBeforeItsFirstStepStillLeavesItARouteToWalk) {
    Patroller enemy = Listener(20.0f);
    enemy.route = {30, 34};
    enemy.investigationDuration = 0.1f;
    LoadEnemies({enemy});
    // No frame has run yet, so the enemy is still Idle and has not begun a leg when the noise
    // sends it left of its route.
    Enemy().Attract(Vector2D(ColumnX(27), 0.0f), 1.0f);
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Patrol), 0);
    ASSERT_GT(FramesUntil([this] { return EnemyAnimator().GetCurrentState() == kStandAnim; }), 0);
    EXPECT_NEAR(EnemyX(), ColumnX(34), Columns(0.5f)) << "walked its first leg after the investigation";
}

TEST_F(PatrolLevel, ANoiseStopsTheInvestigationAndRestartsTheAlertWithAFreshMarker) {
    Patroller enemy = Listener(20.0f);
    enemy.alertDuration = 0.25f;
    enemy.investigationDuration = 0.1f;
    // Slow, so that it is still on its way when the next noise comes.
    enemy.investigationSpeed = 0.05f;
    LoadWaiting(enemy);
    // Started by hand so that there is a playing loop for the noise to stop.
    EnemyEntity().GetComponent<SoundC>()->PlayLSFX(1, true);
    ASSERT_TRUE(LoopPlaying(kPatrolLoop));

    // All noises here have strength 1, which is enough because an equal strength is still heard.
    // They come alternately from the left and right of the enemy, so each one must turn it.
    Enemy().Attract(Vector2D(ColumnX(24), 0.0f), 1.0f);
    EXPECT_FALSE(LoopPlaying(kPatrolLoop)) << "the first patrol sound stops";
    Frame();
    ASSERT_TRUE(EnemyAlert().IsShowing());
    EXPECT_EQ(LiveSpawned(), 1);

    // A noise during the alert replaces the marker.
    Enemy().Attract(Vector2D(ColumnX(36), 0.0f), 1.0f);
    // The old marker goes during the call and the new one comes with the next frame. The count of
    // one below shows that the old object was destroyed and not left behind.
    EXPECT_FALSE(EnemyAlert().IsShowing());
    Frame();
    EXPECT_TRUE(EnemyAlert().IsShowing());
    EXPECT_EQ(LiveSpawned(), 1);
    EXPECT_FALSE(EnemyMesh().IsFacingLeft()) << "turned toward the new noise";

    ASSERT_GT(FramesUntilState(EnemyPatrolR::Investigate), 0);
    Frames(5);
    ASSERT_GT(EnemyBody().Velocity.x, 0.0f);
    const float x = EnemyX();
    Enemy().Attract(Vector2D(ColumnX(26), 0.0f), 1.0f);
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Alert);
    // The velocity is cleared by Attract itself, before physics runs again; otherwise the enemy
    // would slide on during the new alert.
    EXPECT_EQ(EnemyBody().Velocity.x, 0.0f);
    Frames(3);
    EXPECT_NEAR(EnemyX(), x, 1e-6f) << "stands for the new alert";
    EXPECT_TRUE(EnemyMesh().IsFacingLeft());
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Investigate), 0);
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Linger), 0);
    EXPECT_LT(EnemyX(), ColumnX(26));
}

TEST_F(PatrolLevel, WatchdogReturnsItToTheRouteAfter425SecondsOutsidePatrol) {
    // The 6 s wait is longer than both the watchdog's 4.25 s and the 5 s stepped below, so
    // standing still here cannot be the watchdog's doing.
    LoadWaiting(Listener(20.0f, 6.0f));
    // Waiting at a point longer than the watchdog's limit is still patrolling.
    Frames(Frames(5.0f));
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Patrol);
    EXPECT_FALSE(Enemy().IsReturning());
    EXPECT_EQ(EnemyAnimator().GetCurrentState(), kStandAnim);

    // An investigation that never ends is cut short by the watchdog.
    Enemy().Attract(Vector2D(ColumnX(27), 0.0f), 1.0f);
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Investigate), 0);
    // Listener's investigation duration of zero leaves the watchdog as the way out of this state.
    const int investigating = FramesUntilState(EnemyPatrolR::Patrol, 600);
    EXPECT_NEAR(investigating * kStep, 4.25f, 2.0f * kStep);
    EXPECT_TRUE(Enemy().IsReturning());
    // The noise at column 27 drew it left of its leg, so the way back to column 30 leads right.
    EXPECT_FALSE(EnemyMesh().IsFacingLeft()) << "faces the start of its leg";
    EXPECT_EQ(EnemyBody().Velocity.x, 0.0f);
    ASSERT_GT(FramesUntil([this] { return !Enemy().IsReturning(); }), 0);
    EXPECT_NEAR(EnemyX(), ColumnX(30), Columns(0.5f));
    ASSERT_GT(FramesUntil([this] { return EnemyAnimator().GetCurrentState() == kWalkAnim; }), 0);
    EXPECT_NEAR(EnemyX(), ColumnX(31), Columns(0.5f)) << "waited again at the leg end";
}

// Both ranges are zero, so no attack is involved and contact alone decides. Hiding the player or
// disabling the enemy makes the same contact harmless.
TEST_F(PatrolLevel, TouchingAVisiblePlayerKillsItInAnyState) {
    struct Case {
        const char* name;
        bool hidden;
        bool disabled;
        bool dies;
    };
    const std::vector<Case> cases{
        {"visible", false, false, true},
        {"hidden", true, false, false},
        {"enemy disabled", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Patroller enemy;
        enemy.patrolDuration = 100.0f;
        LoadEnemies({enemy}, c.hidden ? Cover(kPlayerColumn) : "");
        Settle();
        // Started by hand, so that the check below can tell a kill, which silences it, from a
        // contact without one.
        EnemyEntity().GetComponent<SoundC>()->PlayLSFX(1, true);
        Enemy().SetEnemyDisabled(c.disabled);
        // Puts the enemy's body right onto the player instead of walking there.
        EnemyBody().SetPosition(PlayerPosition());
        Frames(2);
        EXPECT_EQ(player->IsDead(), c.dies);
        EXPECT_EQ(LoopPlaying(kPatrolLoop), !c.dies) << "its loops stop when it kills";
    }
}

// Any contact with a visible player kills it, whichever of the two walks into the other and from
// which side; the enemy neither sees nor hears here, so only the touch can kill.
TEST_F(PatrolLevel, TheTouchKillsWhoeverWalksIntoWhomFromEitherSide) {
    struct Case {
        const char* name;
        int enemyColumn;
        std::vector<int> route;
        // Zero is no key: the enemy does the walking, and its long route leads through the
        // player's column.
        int heldKey; // 0: the player stands
    };
    const std::vector<Case> cases{
        {"the player walks left into it", 50, {50, 51}, kKeyA},
        {"the player walks right into it", 70, {70, 71}, kKeyD},
        {"it walks right through the standing player", 50, {50, 70}, 0},
        {"it walks left through the standing player", 70, {70, 50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Patroller enemy;
        enemy.column = c.enemyColumn;
        enemy.route = c.route;
        enemy.patrolSpeed = 0.1f;
        enemy.patrolDuration = 100.0f;
        // The first argument is the player's own settings, here a walk speed, and the second the
        // rest of the level.
        Load("<floats><Walk_Speed>32</Walk_Speed></floats>", enemy.Xml());
        Settle();
        ASSERT_FALSE(player->IsDead());
        if (c.heldKey != 0) {
            Hold(c.heldKey, true);
        }
        const int frames = FramesUntil([this] { return player->IsDead(); }, 300);
        // Both keys are released whatever the case held, so no key stays down for the next one.
        Hold(kKeyA, false);
        Hold(kKeyD, false);
        EXPECT_GT(frames, 0);
        EXPECT_LT(std::fabs(EnemyX() - PlayerPosition().x), Columns(3.0f)) << "killed where the two meet";
    }
}

TEST_F(PatrolLevel, PouncesTowardThePlayerAndLingersAfterTheFirstAttack) {
    // Six columns right of the player and within the attack range of 7, so the pounce must go
    // left, with a negative horizontal velocity.
    Patroller enemy = Watcher(-6, 7.0f);
    enemy.attackSpeed = Vector2D(10.0f, 30.0f);
    LoadEnemies({enemy});
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Attack), 0);
    ASSERT_GT(FramesUntil([this] { return EnemyBody().Velocity.y > 0.0f; }, 30), 0);
    EXPECT_LT(EnemyBody().Velocity.x, 0.0f);
    EXPECT_TRUE(EnemyMesh().IsFacingLeft());
    EXPECT_TRUE(EffectPlaying(kAttackSound));
    // Counted from the first frame it moves upward, not from entering the attack state.
    const int attacking = FramesUntilState(EnemyPatrolR::Linger);
    EXPECT_NEAR(attacking * kStep, 0.15f, 2.0f * kStep) << "the first attack is a single pounce";
    ASSERT_GT(FramesUntil([this] { return player->IsDead(); }, 120), 0);
}

TEST_F(PatrolLevel, LaterAttacksPounceUntilTheKillThenPause085SecondsBeforeLingering) {
    Patroller enemy = Watcher(-6, 7.0f);
    // Straight up, so the enemy comes down where it was and cannot reach the player 6 columns
    // away; the pounces go on until the test brings the player to it.
    enemy.attackSpeed = Vector2D(0.0f, 20.0f);
    enemy.lingerDuration = 0.1f;
    LoadEnemies({enemy});
    // The first attack ends in Linger after one pounce without a kill, so the test has to pass it
    // to reach the second, repeating kind.
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Linger), 0);
    ASSERT_GT(FramesUntilState(EnemyPatrolR::Attack), 0);
    int pounces = 0;
    float previousVertical = EnemyBody().Velocity.y;
    // Short of the watchdog, which ends any attack after 4.25 s.
    for (int frame = 0; frame < Frames(2.0f); ++frame) {
        Frame();
        const float vertical = EnemyBody().Velocity.y;
        // A pounce is counted when the vertical velocity goes from zero or falling to rising, so a
        // long rise counts once.
        pounces += vertical > 0.0f && previousVertical <= 0.0f ? 1 : 0;
        previousVertical = vertical;
        ASSERT_EQ(Enemy().CurrentState(), EnemyPatrolR::Attack) << "pounces again each time it lands";
    }
    EXPECT_GE(pounces, 2);

    ASSERT_GT(FramesUntil([this] { return EnemyBody().Velocity.y > 0.0f; }, 120), 0);
    // Moved onto the enemy while it is in the air, so the kill comes in the middle of a pounce.
    player->SetBodyPosition(EnemyBody().Position);
    ASSERT_GT(FramesUntil([this] { return player->IsDead(); }, 5), 0);
    const int paused = FramesUntilState(EnemyPatrolR::Linger, 120);
    // Counted from the kill, not from a landing. The upper bound leaves 0.15 s beyond the pause,
    // plus two frames of counting error.
    EXPECT_GE(paused * kStep, 0.85f);
    EXPECT_LE(paused * kStep, 1.0f + 2.0f * kStep);
}

TEST_F(PatrolLevel, DisabledItOnlyFlashesWhiteAndResumesWhereItWas) {
    Patroller enemy;
    enemy.route = {40, 50};
    LoadEnemies({enemy});
    Frames(5);
    Enemy().SetEnemyDisabled(true);
    const float x = EnemyX();
    std::vector<int> switches;
    float previous = EnemyMesh().GetMesh().colorOverlay.x;
    for (int frame = 1; frame <= Frames(2.1f); ++frame) {
        Frame();
        const Vector4& overlay = EnemyMesh().GetMesh().colorOverlay;
        // Any change counts as a switch, so a gradual fade would give far more than the four
        // expected.
        if (overlay.x != previous) {
            switches.push_back(frame);
            EXPECT_EQ(overlay.y, overlay.x);
            EXPECT_EQ(overlay.z, overlay.x);
            EXPECT_EQ(overlay.w, overlay.x);
            previous = overlay.x;
        }
    }
    // One switch each half second gives 0.5, 1.0, 1.5 and 2.0 s within the 2.1 s watched.
    ASSERT_EQ(switches.size(), 4u);
    EXPECT_NEAR(switches[0] * kStep, 0.5f, 2.0f * kStep);
    for (std::size_t i = 1; i < switches.size(); ++i) {
        EXPECT_NEAR((switches[i] - switches[i - 1]) * kStep, 0.5f, 2.0f * kStep);
    }
    EXPECT_FLOAT_EQ(EnemyX(), x) << "no step of its patrol ran";
    // The state is kept while disabled, so the enemy walks on from here without starting over.
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Patrol);

    Enemy().SetEnemyDisabled(false);
    Frame();
    EXPECT_GT(EnemyX(), x);
}

TEST_F(PatrolLevel, TheDisableEventHoldsItForItsDurationOfStepsThenItWalksOn) {
    Patroller enemy;
    enemy.route = {40, 50};
    LoadEnemies({enemy});
    Frames(5);
    tinyxml2::XMLDocument xml;
    xml.Parse("<Disable_Enemy><floats><duration>1</duration></floats></Disable_Enemy>");
    EventList events;
    events.push_back(CreateEventNamed("Disable_Enemy"));
    events.back()->Load(xml.FirstChildElement());
    // The event runs in the player's queue although it acts on the enemies, and it takes hold in
    // the next frame.
    list->GetPlayer()->RunEvents(events);
    Frame();
    ASSERT_TRUE(Enemy().IsEnemyDisabled());
    const float x = EnemyX();
    const int held = FramesUntil([this] { return !Enemy().IsEnemyDisabled(); }, 120);
    EXPECT_NEAR(held * kStep, 1.0f, 2.0f * kStep);
    // Held in place; the player's queue runs first, so the step it is let go in may walk.
    EXPECT_LE(EnemyX() - x, enemy.patrolSpeed * kStep + 1e-6f);
    // The overlay switches on after half a second of the hold, so release has to clear it or the
    // enemy would walk on white.
    EXPECT_EQ(EnemyMesh().GetMesh().colorOverlay.x, 0.0f) << "let go without its overlay";
    Frame();
    EXPECT_GT(EnemyX(), x);
}

TEST_F(PatrolLevel, ASwitchedOffComponentPausesItsAnimatorAndDoesNothing) {
    LoadEnemies({Patroller()});
    // This switches off the component itself, unlike SetEnemyDisabled, under which it keeps
    // running to flash and hold still. Both calls come before any frame, so the paused animator is
    // their doing.
    Enemy().SetDisabled(true);
    Enemy().Initialize();
    EXPECT_TRUE(EnemyAnimator().IsPaused());
    const float x = EnemyX();
    Frames(30);
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Idle);
    EXPECT_FLOAT_EQ(EnemyX(), x);
    Enemy().SetDisabled(false);
    // One frame is enough: Idle resumes the animator and passes on to Patrol.
    Frame();
    EXPECT_FALSE(EnemyAnimator().IsPaused()) << "Idle resumes it";
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Patrol);
}

TEST_F(PatrolLevel, ARouteOfOnePointStandsThereAndStillSeesThePlayer) {
    Patroller enemy;
    enemy.column = 50;
    enemy.route = {50};
    enemy.detectionRange = Columns(12);
    // Five times the default speed, so that even a single patrol step would show in the position
    // check.
    enemy.patrolSpeed = 1.0f;
    LoadEnemies({enemy});
    Frames(3);
    // The player is 10 columns away and the range is 12, so it is seen although there is no leg to
    // walk.
    EXPECT_EQ(Enemy().CurrentState(), EnemyPatrolR::Alert);
    EXPECT_NEAR(EnemyX(), ColumnX(50), 1e-5f);
}

TEST(EnemyPatrolRDebugDraw, DrawsItsRouteInGreenOnlyWithTwoOrMorePoints) {
    RenderScene scene;
    Graphics graphics(scene.host);
    for (std::size_t count : {0u, 1u, 2u, 4u}) {
        EnemyPatrolR enemy;
        for (std::size_t i = 0; i < count; ++i) {
            enemy.Patrol_Positions.push_back(Vector2D(0.1f * static_cast<float>(i), 0.05f));
        }
        // Empties what the previous count left behind; without it, four points would find the one
        // line of the two-point route as well as their own three.
        graphics.GetDebugDraw().Draw(Vector2D(), 1.0f);
        enemy.DebugDraw();
        std::size_t lines = 0;
        // The lines are grouped by width, and the route uses one width.
        for (const auto& [width, group] : graphics.GetDebugDraw().Lines()) {
            EXPECT_FLOAT_EQ(width, 2.5f);
            for (const DebugLine& line : group) {
                EXPECT_EQ(line.color.y, 1.0f);
                EXPECT_EQ(line.color.x, 0.0f);
                ++lines;
            }
        }
        // The route is drawn open, with no line from the last point to the first: four points give
        // three lines. Zero needs its own branch, as count - 1 would wrap around in an unsigned
        // type.
        EXPECT_EQ(lines, count < 2 ? 0u : count - 1) << count << " points";
    }
}

} // namespace
} // namespace player_test
