// The engine's shutdown after a run that failed: a clean-up that throws (a second std::bad_alloc,
// the first having ended the main loop) is logged, every state is still deleted, and the steps
// after it (statistics, configuration, the log's end banner) are carried out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/Model.h"
#include "support/GameRun.h"

namespace {

class FailingCleanup : public GameState {
public:
    explicit FailingCleanup(int& deleted) : deleted_(deleted) {}
    ~FailingCleanup() override { ++deleted_; }
    void Init() override {}
    void Cleanup() override { throw std::bad_alloc(); }
    void HandleEvents(GameStateManager&) override {}
    void Update(GameStateManager&) override {}
    void Draw(GameStateManager&) override {}

private:
    int& deleted_;
};

} // namespace

TEST(Shutdown, ACleanUpThatThrowsIsLoggedAndTheRestOfTheShutdownIsCarriedOut) {
    GameRun run;
    ASSERT_EQ(chdir(run.GameDir().c_str()), 0);
    Model* model = Model::Instance();
    model->GetConfig().Load();
    model->GetConfig().windowWidth = 1024;
    model->GetConfig().Pull();
    int deleted = 0;
    GameStateManager& states = model->GetGameStateManager();
    for (int i = 0; i < 2; ++i) {
        states.PushState(std::make_unique<FailingCleanup>(deleted));
        states.ApplyRequest();
    }
    // The requested state is never shown: it is only deleted.
    states.PushState(std::make_unique<FailingCleanup>(deleted));
    model->GetLogger().Log(true, 4, "std::bad_alloc");

    Model::Destroy();

    EXPECT_EQ(deleted, 3);
    const std::vector<std::string> log = run.LogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "=============== END LOGGING ===============");
    const std::vector<std::string> messages = GameRun::StampedMessages(log);
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "CRITICAL ERROR:: Cleaning up the game states failed at shutdown: std::bad_alloc"),
              1);
    // The other steps did not fail.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& message) { return message.find(" at shutdown: ") != std::string::npos; }),
              1);
    EXPECT_NE(run.ReadFile("SaveFile/Config.xml").find("<WindowWidth>1024</WindowWidth>"), std::string::npos);
    const std::filesystem::path stats = run.GameDir() / "SaveFile/Log/Stats";
    ASSERT_TRUE(std::filesystem::is_directory(stats));
    EXPECT_FALSE(std::filesystem::is_empty(stats));
}
