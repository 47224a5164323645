// Malformed levels and configuration files read through the loaders as the game reads them: each
// loads and runs in bounded time and memory, logs the line that names what is wrong and where, and
// leaves the file's other objects as they were authored.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ConfigData.h"
#include "core/LevelStats.h"
#include "core/LevelGrid.h"
#include "core/Model.h"
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"
#include "render/MeshC.h"
#include "support/LogCapture.h"
#include "support/ObjectLevel.h"
#include "support/TextFile.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/Space.h"
#include "world/TransformC.h"

using namespace ObjectXml;

namespace {

// Both bounds apply to one case, covering its load and its run together. The memory bound is 512 *
// 1024 = 524288 kilobytes, which is 512 MiB.
constexpr double kLongestLoadSeconds = 20.0;
constexpr long kMostGrowthKilobytes = 512 * 1024;

// The peak resident size of the whole process, which Linux reports in kilobytes. It never falls,
// so the difference of two readings is how far a case raised the peak, and 0 if it stayed below an
// earlier one.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Three objects every case's level holds beside the malformed ones.
struct Kept {
    int column;
    int row;
    const char* id;
};
// Their cells differ from the victim's at column 10, row 10. The columns and rows are used again
// to work out the expected ids and positions.
const Kept kKept[] = {{2, 2, "keepA"}, {20, 5, "keepB"}, {38, 17, "keepC"}};

std::string KeptObjects() {
    // The size, tint and mass written here are the ones ExpectKeptAsAuthored looks for, so the two
    // must change together.
    std::string objects;
    for (const Kept& kept : kKept) {
        objects += Gridbox(kept.column, kept.row,
                           Identifier(kept.id) + "<Mesh><vec2ds><Size x=\"2\" y=\"3\"/></vec2ds><vec3ds><Tint x=\"0.5\" "
                                                 "y=\"0.25\" z=\"1\" w=\"0.75\"/></vec3ds></Mesh>" +
                               Body({1.0f, 1.0f, 0.0f}));
    }
    return objects;
}

// Cells are numbered down the columns: column * kRows + row. It has to match the column and row
// that Victim passes to Gridbox, because the expected log lines contain this number.
constexpr int kVictimCell = 10 * kRows + 10;

std::string Victim(const std::string& components) { return Gridbox(10, 10, Identifier("victim") + components); }

std::string Repeated(int count, const std::string& components) {
    std::string objects;
    for (int i = 0; i < count; ++i) {
        // Fills the grid row by row: object 0 goes to column 0 of row 0, and object kColumns
        // starts row 1.
        objects += Gridbox(i % kColumns, i / kColumns, components);
    }
    return objects;
}

struct Logged {
    std::string line;
    // The default lets a case list just the text of a line that appears once.
    int times = 1;
};

// One malformed level: the objects added to the kept ones, the error lines expected from it, and
// an optional look at the victim's body.
struct LevelCase {
    const char* name;
    std::string objects;
    std::vector<Logged> logged; // and no other ERROR line
    // What the malformed object holds after the run, when it is loaded.
    std::function<void(const RigidBodyC& victim)> check;
};

// The body of the object with the ID "victim".
const RigidBodyC& VictimBody(EntityList& list) { return *list.FindEntity("victim")->GetComponent<RigidBodyC>(); }

class MalformedFiles : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    MalformedFiles() : folder_("SaveFile/Malformed_" + std::to_string(getpid())) {}
    ~MalformedFiles() override {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, which matters in a
        // destructor.
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = folder_ + "/" + name;
        WriteTextFile(path, text);
        return path;
    }

    std::string folder_;
};

// Loaded as a level scene loads its level, then run for half a second.
void LoadAndRun(Space& space, const std::string& path) {
    UPhysics& physics = Model::Instance()->GetPhysics();
    // The physics belongs to the shared model, so bodies from an earlier level are removed before
    // the new one is loaded.
    physics.Clear();
    space.Load(path, path);
    // Needs the loaded level, since the collision matrix comes from its entity list.
    physics.BuildLevel(space.GetEntityList().GetCollisionMatrix());
    // Each step updates the entities first and then the physics, both with the same step length.
    for (int step = 0; step < 30; ++step) {
        space.Update(ObjectLevel::kStep);
        physics.Update(ObjectLevel::kStep);
    }
}

void ExpectKeptAsAuthored(EntityList& list) {
    for (const Kept& kept : kKept) {
        SCOPED_TRACE(kept.id);
        Entity* entity = list.FindEntity(kept.id);
        // Ends the helper at the first missing object, which also avoids reading through a null
        // pointer below. The calling test continues.
        ASSERT_NE(entity, nullptr);
        // For keepA this is 2 * kRows + 2; the position is then derived from the same number.
        EXPECT_EQ(entity->id, kept.column * kRows + kept.row);
        const Vector2D cell = GridIndexToWorld(entity->id);
        EXPECT_FLOAT_EQ(entity->GetTransform().position.x, cell.x);
        EXPECT_FLOAT_EQ(entity->GetTransform().position.y, cell.y);
        const Mesh& mesh = entity->GetComponent<MeshC>()->GetMesh();
        // Exact comparison works because 2, 3 and 0.75 have exact float values.
        EXPECT_EQ(mesh.scale.x, 2.0f);
        EXPECT_EQ(mesh.scale.y, 3.0f);
        EXPECT_EQ(mesh.tint.w, 0.75f);
        EXPECT_EQ(entity->GetComponent<RigidBodyC>()->Mass, 0.0f);
    }
}

} // namespace

TEST_F(MalformedFiles, LevelsLoadAndRunWithTheFaultNamedAndTheOtherObjectsKept) {
    // Expected lines are put together from the file, the path of elements down to the value, and
    // the reason, so a message that names the wrong place fails the case.
    const std::string file = folder_ + "/Level.xml: ";
    const std::string refused = " is not a finite number; the field keeps its default.";
    const std::string trigger = "<EventObject><vecEvents><InteractEvent size=\"1\"><Wait><floats><Duration>inf"
                                "</Duration></floats></Wait></InteractEvent></vecEvents></EventObject>";
    // The victim stands still in its cell.
    const auto inItsCell = [](const RigidBodyC& victim) {
        // A velocity or position that is refused leaves the body where its grid number puts it,
        // even after 30 steps.
        const Vector2D cell = GridIndexToWorld(kVictimCell);
        EXPECT_FLOAT_EQ(victim.Position.x, cell.x);
        EXPECT_FLOAT_EQ(victim.Position.y, cell.y);
    };
    const std::string victim = "Gridbox " + std::to_string(kVictimCell) + " > ";
    // Each row gives a name, the added objects, the expected error lines and a check, or null for
    // none. A bad x and y in one element count as two lines, an empty list means that no error may
    // be logged, and the 300 oversized sprites must each log the same line.
    const LevelCase cases[] = {
        {"mass not a number", Victim("<Rigidbody><floats><Mass>nan</Mass></floats></Rigidbody>"),
         {{file + victim + "Rigidbody > floats > Mass: \"nan\"" + refused}},
         [](const RigidBodyC& victim) { EXPECT_EQ(victim.Mass, 1.0f); }},
        {"velocity infinite", Victim("<Rigidbody><vec2ds><Velocity x=\"inf\" y=\"-INF\"/></vec2ds></Rigidbody>"),
         {{file + victim + "Rigidbody > vec2ds > Velocity x: \"inf\"" + refused},
          {file + victim + "Rigidbody > vec2ds > Velocity y: \"-INF\"" + refused}},
         inItsCell},
        {"gravity beyond the float range",
         Victim("<Rigidbody><bools><HasGravity>true</HasGravity></bools><vec2ds><Gravity x=\"0\" y=\"-1e39\"/>"
                "</vec2ds></Rigidbody>"),
         {{file + victim + "Rigidbody > vec2ds > Gravity y: \"-1e39\"" + refused}},
         [](const RigidBodyC& victim) {
             // The text -1e39 lies beyond the largest float, about 3.4e38, so y keeps its default
             // of -0.98. The negative velocity shows that this default really acted on the body
             // during the run.
             EXPECT_EQ(victim.Gravity.y, -0.98f);
             EXPECT_LT(victim.Velocity.y, 0.0f);
             EXPECT_TRUE(std::isfinite(victim.Position.y));
         }},
        {"position not a number", Victim("<Rigidbody><vec2ds><Position x=\"nan\" y=\"0\"/></vec2ds></Rigidbody>"),
         {{file + victim + "Rigidbody > vec2ds > Position x: \"nan\"" + refused}}, inItsCell},
        {"colour not a number", Victim("<Mesh><vec3ds><Tint x=\"1\" y=\"nan\" z=\"1\" w=\"1\"/></vec3ds></Mesh>"),
         {{file + victim + "Mesh > vec3ds > Tint y: \"nan\"" + refused}}, nullptr},
        {"duration in an event list infinite", Victim(trigger),
         {{file + victim + "EventObject > vecEvents > InteractEvent > Wait > floats > Duration: \"inf\"" +
           refused}},
         nullptr},
        {"speed not a number", Victim("<Light><floats><Size_Speed>nan</Size_Speed></floats></Light>"),
         {{file + victim + "Light > floats > Size_Speed: \"nan\"" + refused}}, nullptr},
        {"hitbox of 1e30 tiles", Victim(Body({1e30f, 1.0f, 0.0f})), {{file + victim + "Rigidbody Hitbox_Size x of \"\" is no size a body can have (1e+30): 1 tile is used."}}, nullptr},
        {"64 static bodies covering the world", Repeated(64, Body({1000.0f, 1000.0f, 0.0f})), {}, nullptr},
        {"every sprite 1e30 tiles wide", Repeated(300, "<Mesh><vec2ds><Size x=\"1e30\" y=\"1e30\"/></vec2ds></Mesh>"),
         {{"Mesh Size 1e+30 x 1e+30 tiles is larger than any level (1000 tiles a side): 1 x 1 is used.", 300}},
         nullptr},
        {"grid numbers that are no whole numbers", "<Gridbox Number=\"1e30\"/><Gridbox Number=\"12abc\"/>",
         {{file + "Object id too big for grid! (Number \"1e30\")"},
          {file + "Object id too big for grid! (Number \"12abc\")"}},
         nullptr},
        {"a component that does not exist", Victim("<Rigidbodyy/>"),
         {{file + "Component name(Rigidbodyy) does not exist in the library!"}}, nullptr},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, which keeps the path in the expected lines valid for
        // all of them.
        const std::string path = Write("Level.xml", Level(KeptObjects() + c.objects));
        // Read before the level is loaded, so memory used by earlier cases is not counted against
        // this one.
        const long peak = PeakKilobytes();
        const auto start = std::chrono::steady_clock::now();
        // Starts before the space exists and outlives it, so lines logged while loading and
        // running are all caught.
        LogCapture log;
        Space space(0);
        LoadAndRun(space, path);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        EXPECT_LT(spent.count(), kLongestLoadSeconds);
        EXPECT_LT(PeakKilobytes() - peak, kMostGrowthKilobytes);
        std::size_t lines = 0;
        for (const Logged& logged : c.logged) {
            EXPECT_EQ(log.CountContaining(logged.line), logged.times) << logged.line;
            lines += static_cast<std::size_t>(logged.times);
        }
        // The loop above finds the expected lines, and this total rules out further ones. The case
        // with two infinite velocity values, for example, must give exactly 2 error lines.
        EXPECT_EQ(log.ErrorLines().size(), lines) << (log.ErrorLines().empty() ? "" : log.ErrorLines().front());
        if (c.check) {
            c.check(VictimBody(space.GetEntityList()));
        }
        ExpectKeptAsAuthored(space.GetEntityList());
        // The shared physics outlives the space of this round, so it is emptied while the level's
        // entities still exist.
        Model::Instance()->GetPhysics().Clear();
    }
}

TEST_F(MalformedFiles, ConfigurationNumbersThatAreNotFiniteKeepTheirDefaultsAndAreNamed) {
    // Three bad numbers sit among three good ones, and LogicDistance holds one of each, so a
    // refusal has to work per value and not per element or file.
    const std::string path = Write("Config.xml",
                                   "<Root><Config><floats><LetterInterval>nan</LetterInterval><CameraSpeed>-inf"
                                   "</CameraSpeed><Fadeout>1.5</Fadeout></floats><ints><WindowWidth>1024</WindowWidth>"
                                   "</ints><vec2ds><LogicDistance x=\"0.25\" y=\"1e39\"/></vec2ds></Config></Root>");
    // Never loaded, so its members show the defaults that the refused values must keep.
    const ConfigData defaults("unused.xml");
    ConfigData config(path);
    LogCapture log;
    config.Load();
    const std::string refused = " is not a finite number; the field keeps its default.";
    const std::vector<std::string> expected = {
        "ERROR:: " + path + ": Config > floats > LetterInterval: \"nan\"" + refused + "\n",
        "ERROR:: " + path + ": Config > floats > CameraSpeed: \"-inf\"" + refused + "\n",
        "ERROR:: " + path + ": Config > vec2ds > LogicDistance y: \"1e39\"" + refused + "\n",
    };
    // Compares whole lines and their order, which follows the file: the two floats first, then the
    // vector.
    EXPECT_EQ(log.ErrorLines(), expected);
    EXPECT_EQ(config.letterInterval, defaults.letterInterval);
    EXPECT_EQ(config.cameraSpeed, defaults.cameraSpeed);
    EXPECT_EQ(config.logicDistance.y, defaults.logicDistance.y);
    // The file's other values are read.
    EXPECT_EQ(config.fadeout, 1.5f);
    EXPECT_EQ(config.windowWidth, 1024);
    // The y of the same element was refused, yet its x is taken.
    EXPECT_EQ(config.logicDistance.x, 0.25f);
}

TEST_F(MalformedFiles, AReadOnlyConfigurationIsNotReplacedAndTheLossIsTold) {
    const std::string text = "<Root><Config><ints><WindowWidth>1024</WindowWidth></ints></Config></Root>";
    const std::string path = Write("Config.xml", text);
    ConfigData config(path);
    config.Load();
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    config.windowWidth = 800;
    // Brings the new width into the field caches, so the refused save has a value that differs
    // from the file.
    config.Pull();
    LogCapture log;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(config.Save());
    const std::string told = "Could not save config file " + path + " (the file is read-only)";
    // Searching backwards from position 0 can only match at the start, so this tests that the
    // output begins with the message.
    EXPECT_EQ(::testing::internal::GetCapturedStderr().rfind(told, 0), 0u);
    EXPECT_EQ(log.CountContaining("ERROR:: " + told), 1);
    // The file must still hold its old text, width 1024 included, and no temporary file may stay
    // beside it.
    EXPECT_EQ(ReadTextFile(path), text);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(MalformedFiles, StatisticsThatCannotBeWrittenTellWhy) {
    // A regular file takes the name that Write needs for its folder, so writing fails whatever
    // rights the user running the test has.
    WriteTextFile(folder_ + "/Stats", "a file where the folder should be");
    LevelStats stats;
    std::string why;
    // Failure shows as an empty returned string, and the reason arrives through the second
    // argument.
    EXPECT_EQ(stats.Write(folder_ + "/Stats/", &why), "");
    EXPECT_FALSE(why.empty());
}
