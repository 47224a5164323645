// The engine's own loop, in this process, through every scene: a probe component placed in the
// files whose spaces stay active asks for the scene changes (as the menu buttons do) and takes
// screenshots. Each test runs the engine once, so ctest runs each in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/EngineConfiguration.h"
#include "core/Model.h"
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"
#include "platform/InputDevices.h"
#include "platform/Screenshot.h"
#include "render/Graphics.h"
#include "render/TextC.h"
#include "render/View.h"
#include "support/GameRun.h"
#include "support/PngImage.h"
#include "world/Entity.h"
#include "world/Factories.h"
#include "world/GameScene.h"
#include "world/LoadingScene.h"
#include "world/MenuScene.h"

namespace {

// One step of the flow: waits until `ready` holds for `frames` frames in a row, then acts once.
struct FlowStep {
    std::function<bool(SceneLoader*)> ready;
    int frames;
    std::function<void(SceneLoader*)> act;
};

struct FlowScript {
    std::vector<FlowStep> steps;
    std::size_t next = 0;
    int readyFrames = 0;
    int lastFrame = -1;
    int releaseKeyAt = -1;
    int key = 0;
};

FlowScript& Script() {
    static FlowScript script;
    return script;
}

// Runs the flow once per frame, whichever of its copies (one per loaded space) comes first.
class FlowProbeC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Alert;

    void Update(float) override {
        FlowScript& script = Script();
        const int frame = Model::Instance()->GetWindow().GetFrame();
        if (frame == script.lastFrame) {
            return;
        }
        script.lastFrame = frame;
        if (script.releaseKeyAt == frame) {
            InputDevices::Instance().Keys().SetDown(script.key, false);
        }
        if (script.next >= script.steps.size()) {
            return;
        }
        SceneLoader* scene = SceneLoader::Current();
        FlowStep& step = script.steps[script.next];
        if (!step.ready(scene)) {
            script.readyFrames = 0;
            return;
        }
        if (++script.readyFrames < step.frames) {
            return;
        }
        script.readyFrames = 0;
        ++script.next;
        step.act(scene);
    }
};

void Request(const std::string& scene) {
    GlobalState& global = Model::Instance()->GetGlobalState();
    global.nextSceneFile = scene;
    global.levelChangeRequested = true;
}

void Tap(int key) {
    InputDevices::Instance().Keys().SetDown(key, true);
    Script().key = key;
    Script().releaseKeyAt = Model::Instance()->GetWindow().GetFrame() + 1;
}

// Draws the top state now and writes the back buffer.
void Shot(const std::string& path) {
    Model& model = *Model::Instance();
    model.GetGameStateManager().Draw();
    WriteScreenshot(path, model.GetWindow().GetWidth(), model.GetWindow().GetHeight());
    if (Graphics* graphics = Graphics::Current()) {
        graphics->SetCurrentView(0);
    }
}

GameScene* Level(SceneLoader* scene) {
    auto* game = dynamic_cast<GameScene*>(scene);
    return game != nullptr && !game->IsOverlay() ? game : nullptr;
}

GameScene* Overlay(SceneLoader* scene) {
    auto* game = dynamic_cast<GameScene*>(scene);
    return game != nullptr && game->IsOverlay() ? game : nullptr;
}

bool MenuShown(SceneLoader* scene) {
    auto* menu = dynamic_cast<MenuScene*>(scene);
    return menu != nullptr && menu->Menu().visible;
}


int Count(const std::vector<std::string>& messages, const std::string& text) {
    int count = 0;
    for (const std::string& message : messages) {
        count += message == text ? 1 : 0;
    }
    return count;
}

struct Box {
    int x0, y0, x1, y1;
};

// Pixels of the box (rows from the top) with a channel above 150.
int BrightPixels(const PngImage& image, const Box& box) {
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const std::array<int, 4> p = image.Pixel(x, y);
            count += std::max({p[0], p[1], p[2]}) > 150 ? 1 : 0;
        }
    }
    return count;
}

std::string StatisticsText(const GameRun& run) {
    for (const auto& entry : std::filesystem::directory_iterator(run.GameDir() / "SaveFile/Log/Stats")) {
        return run.ReadFile("SaveFile/Log/Stats/" + entry.path().filename().string());
    }
    return "";
}

// A scratch game folder with the probe in two of its files, made the working directory, and the
// engine run over it with a script.
class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"SaveFile/MainMenu.xml", "SaveFile/Loading.xml", "SaveFile/HUD.xml",
                                 "SaveFile/PauseMenu.xml", "SaveFile/ConfirmMenu.xml"}) {
            std::string text = run_.ReadFile(file);
            text.insert(text.rfind("</Root>"), "<Gridbox Number=\"0\"><AlertC/></Gridbox>\n");
            run_.WriteFile(file, text);
        }
        ComponentFactories()[ComponentTypes::Alert] = &Create<FlowProbeC, Component>;
        ASSERT_EQ(chdir(run_.GameDir().c_str()), 0);
        setenv("KESTRUNE_HEADLESS", "1", 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }

    void RunEngine(const std::string& script) {
        run_.WriteFile("script.txt", script);
        setenv("KESTRUNE_SCRIPT", (run_.GameDir() / "script.txt").c_str(), 1);
        EngineConfiguration::Instance(false, 1, false, 0);
        Model* model = Model::Instance();
        model->Open();
        model->Init();
        model->Run();
        Model::Destroy();
        EngineConfiguration::Release();
    }

    std::string Path(const std::string& name) const { return (run_.GameDir() / name).string(); }

    GameRun run_;
};

} // namespace

TEST_F(SceneFlow, SplashMenuLoadingLevelPauseOverlaysRestartMenuEnd) {
    FlowScript& script = Script();
    std::string loadingText;
    int levelStart = 0;
    int levelEnd = 0;
    Camera* levelCamera = nullptr;
    SceneLoader* firstLevel = nullptr;
    bool pausedAfterFirstEscape = false;
    bool cameraKept = false;
    std::vector<RigidBodyC*> levelBodies;
    bool bodiesKept = false;
    bool pauseKept = false;
    std::string rebuiltName;
    const auto frame = [] { return Model::Instance()->GetWindow().GetFrame(); };
    script.steps = {
        {MenuShown, 10, [&](SceneLoader*) {
             Shot(Path("menu.png"));
             // A notice still on screen goes with the scene: the loading screen's corner stays dark.
             Model::Instance()->PostFloatingText("CHEAT ACTIVATED!");
             Request("SaveFile/Level0.xml");
         }},
        {[](SceneLoader* s) { return dynamic_cast<LoadingScene*>(s) != nullptr; }, 1, [&](SceneLoader* s) {
             Shot(Path("loading.png"));
             Entity* text = s->FindEntity("LoadingText");
             loadingText = text != nullptr ? text->GetComponent<TextC>()->displayText : "";
         }},
        {Level, 30, [&](SceneLoader* s) {
             firstLevel = s;
             levelCamera = s->GetMainSpace().GetCamera();
             Shot(Path("level.png"));
             Tap(GameScene::kEscapeKey);
         }},
        {Level, 3, [&](SceneLoader* s) {
             pausedAfterFirstEscape = Level(s)->PauseMenu().visible;
             levelBodies = Model::Instance()->GetPhysics().GetBodies();
             Shot(Path("pause.png"));
             Request("SaveFile/ConfirmMenu.xml");
         }},
        {Overlay, 20, [&](SceneLoader*) {
             Shot(Path("confirm.png"));
             Request("RETURN");
         }},
        {Level, 5, [&](SceneLoader* s) {
             cameraKept = Graphics::Current()->GetView(0)->camera == levelCamera && s == firstLevel;
             pauseKept = Level(s)->PauseMenu().visible;
             bodiesKept = !levelBodies.empty() && Model::Instance()->GetPhysics().GetBodies() == levelBodies;
             Request("SaveFile/ConfirmMenu.xml");
         }},
        {Overlay, 5, [&](SceneLoader*) { Request("RESTART"); }},
        {[&](SceneLoader* s) { return Level(s) != nullptr && s != firstLevel; }, 10, [&](SceneLoader* s) {
             rebuiltName = s->GetSceneName();
             // Built at the start of the first of the ten frames.
             levelStart = frame() - 9;
             Request("SaveFile/ConfirmMenu.xml");
         }},
        {Overlay, 5, [&](SceneLoader*) {
             // Every state goes at the start of the next frame.
             levelEnd = frame() + 1;
             Request("SaveFile/MainMenu.xml");
         }},
        {MenuShown, 5, [&](SceneLoader*) { Request("END"); }},
    };
    // Two taps skip the second and third logos.
    RunEngine("100 tap SPACE\n200 shot splash.png\n400 tap SPACE\n440 tap SPACE\n5000 quit\n");

    EXPECT_EQ(script.next, script.steps.size()) << "stopped before step " << script.next;
    const std::vector<std::string> messages = run_.LogMessages();
    for (const std::string& message : messages) {
        EXPECT_EQ(message.find("ERROR"), std::string::npos) << message;
    }
    // Two menus, the loading scene and three level scenes (the first, the rebuild and the menu scenes' own)
    EXPECT_EQ(Count(messages, ":: CONFIRM MENU scene"), 3);
    EXPECT_EQ(Count(messages, "SYSTEM:: Cleaning up - CONFIRM MENU scene!"), 3);
    EXPECT_TRUE(pausedAfterFirstEscape);
    EXPECT_TRUE(cameraKept);
    EXPECT_TRUE(pauseKept);
    EXPECT_TRUE(bodiesKept);
    EXPECT_EQ(rebuiltName, "SaveFile/Level0.xml");
    EXPECT_TRUE(std::regex_match(loadingText, std::regex(R"(\d{1,3}%)"))) << loadingText;

    // Screens at 1600 x 900: the first logo in the middle of a black screen; the menus' gold
    // titles; the percentage alone on the loading screen; the level's lamp and its title text,
    // hidden with every text while the pause menu shows.
    const Box corner{0, 0, 300, 200};
    const struct {
        const char* file;
        Box box;
        int least;
        int most;
    } screens[] = {
        {"splash.png", {520, 380, 1080, 520}, 5000, 1000000},
        {"splash.png", corner, 0, 0},
        {"menu.png", {330, 110, 1270, 240}, 20000, 1000000},
        {"loading.png", {740, 490, 860, 550}, 200, 1000000},
        {"loading.png", corner, 0, 0},
        {"loading.png", {0, 600, 1600, 900}, 0, 0},
        {"level.png", {240, 85, 430, 135}, 300, 1000000},
        {"level.png", {630, 490, 690, 545}, 300, 1000000},
        {"pause.png", {240, 85, 430, 135}, 0, 0},
        {"confirm.png", {440, 280, 1160, 370}, 5000, 1000000},
    };
    for (const auto& screen : screens) {
        const PngImage image(Path(screen.file));
        ASSERT_EQ(image.Width(), 1600) << screen.file;
        const int bright = BrightPixels(image, screen.box);
        EXPECT_GE(bright, screen.least) << screen.file << " box at " << screen.box.x0 << "," << screen.box.y0;
        EXPECT_LE(bright, screen.most) << screen.file << " box at " << screen.box.x0 << "," << screen.box.y0;
    }

    // The last visit of Level0 ended when the confirm menu's main menu request cleared every state.
    // Headless runs count time in frames of 1/60 s.
    const auto ticks = [](int frame) { return static_cast<std::uint64_t>(frame) * 10000000ull / 60ull; };
    std::ostringstream seconds;
    seconds << static_cast<double>(ticks(levelEnd) - ticks(levelStart)) / 10000000.0;
    EXPECT_EQ(StatisticsText(run_), "Level0.xml\n==========\n# of times Visited: 2\n# of times Restarted: 0\n"
                                    "Time Spent: " + seconds.str() + "s\n\n\n"
                                    "Level1.xml\n==========\n# of times Visited: 0\n# of times Restarted: 0\n"
                                    "Time Spent: \n\n\n"
                                    "Level2.xml\n==========\n# of times Visited: 0\n# of times Restarted: 0\n"
                                    "Time Spent: \n\n\n"
                                    "Level3.xml\n==========\n# of times Visited: 0\n# of times Restarted: 0\n"
                                    "Time Spent: \n\n\n\n");
}

TEST_F(SceneFlow, RequestedFilesOutsideSaveFileStayAndFilesThatCannotBeShownLeadBackToTheSceneBefore) {
    run_.WriteFile("SaveFile/Broken.xml", "<Root><Gridbox Number=\"1\"></Root>");
    run_.WriteFile("SaveFile/Empty.xml", "<Root/>");
    FlowScript& script = Script();
    const auto inMenu = [](SceneLoader* s) { return dynamic_cast<MenuScene*>(s) != nullptr; };
    const auto inLevel0 = [](SceneLoader* s) { return Level(s) != nullptr && s->GetSceneName() == "SaveFile/Level0.xml"; };
    std::size_t level0Objects = 0;
    script.steps = {
        {MenuShown, 5, [](SceneLoader*) { Request("../SaveFile/Level0.xml"); }},
        {inMenu, 2, [](SceneLoader*) { Request("/etc/hosts"); }},
        {inMenu, 2, [](SceneLoader*) { Request("Shaders/Level0.xml"); }},
        {inMenu, 2, [](SceneLoader*) { Request("SaveFile/Broken.xml"); }},
        // The broken level leads back to the main menu, which loads again.
        {MenuShown, 5, [](SceneLoader*) { Request("SaveFile/Level0.xml"); }},
        {inLevel0, 5,
         [&](SceneLoader* s) {
             level0Objects = s->GetMainSpace().GetEntityList().GetEntities().size();
             Request("SaveFile/Missing.xml");
         }},
        // A missing or empty level leads back to the level played before, whole.
        {inLevel0, 5, [](SceneLoader*) { Request("SaveFile/Empty.xml"); }},
        {inLevel0, 5,
         [&](SceneLoader* s) {
             EXPECT_EQ(s->GetMainSpace().GetEntityList().GetEntities().size(), level0Objects);
             Request("END");
         }},
    };
    RunEngine("5000 quit\n");

    EXPECT_EQ(script.next, script.steps.size()) << "stopped before step " << script.next;
    EXPECT_GT(level0Objects, 100u);
    std::vector<std::string> errors;
    for (const std::string& message : run_.LogMessages()) {
        if (message.rfind("ERROR:: ", 0) == 0) {
            errors.push_back(message);
        }
    }
    const std::vector<std::string> expected = {
        "ERROR:: Scene file \"../SaveFile/Level0.xml\" is not in the SaveFile folder; the scene stays.",
        "ERROR:: Scene file \"/etc/hosts\" is not in the SaveFile folder; the scene stays.",
        "ERROR:: Scene file \"Shaders/Level0.xml\" is not in the SaveFile folder; the scene stays.",
        "ERROR:: Error loading xml(SaveFile/Broken.xml): 14 (XML_ERROR_MISMATCHED_ELEMENT at line 1: XMLElement "
        "name=Gridbox)",
        "ERROR:: Scene file \"SaveFile/Broken.xml\" could not be shown: back to the main menu.",
        "ERROR:: Error loading xml(SaveFile/Missing.xml): 3 (XML_ERROR_FILE_NOT_FOUND: filename=SaveFile/Missing.xml)",
        "ERROR:: Scene file \"SaveFile/Missing.xml\" could not be shown: back to \"SaveFile/Level0.xml\".",
        "ERROR:: Scene file \"SaveFile/Empty.xml\" holds no objects.",
        "ERROR:: Scene file \"SaveFile/Empty.xml\" could not be shown: back to \"SaveFile/Level0.xml\".",
    };
    EXPECT_EQ(errors, expected);
}

// The window's close message and a scene request in one frame: the requested scene is deleted
// while the engine's parts still exist, and the game shuts down normally.
TEST_F(SceneFlow, SceneRequestedInTheFrameTheWindowClosesIsDroppedSafely) {
    FlowScript& script = Script();
    script.steps = {
        {MenuShown, 5, [](SceneLoader*) {
             Model::Instance()->GetWindow().OnClose();
             Request("SaveFile/Level0.xml");
         }},
    };
    RunEngine("5000 quit\n");

    EXPECT_EQ(script.next, script.steps.size());
    const std::vector<std::string> messages = run_.LogMessages();
    const auto close = std::find(messages.begin(), messages.end(), "SYSTEM:: Window Close");
    ASSERT_NE(close, messages.end());
    // The loading scene was made but never loaded its files.
    EXPECT_EQ(std::count(close, messages.end(), ":: IN-GAME scene"), 1);
    EXPECT_EQ(std::count_if(close, messages.end(),
                            [](const std::string& m) { return m.rfind("SYSTEM:: Loading Serializables", 0) == 0; }),
              0);
    EXPECT_FALSE(StatisticsText(run_).empty());
}
