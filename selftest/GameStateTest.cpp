#include "core/GameStateManager.h"
#include "selftest/Level1.h"
#include "selftest/SelfTestReport.h"
#include "selftest/SelfTests.h"
#include "selftest/TestTrace.h"

#include <memory>

// Runs on a private manager whose Update is not gated on window focus, so the walk always ends.
void RunGameStateTest() {
    GameStateManager manager;
    SelfTestReport report("TestGameStates.txt");
    manager.ChangeState(std::make_unique<TEST::Level1>());
    report.Write("System Initialized");
    while (manager.IsRunning()) {
        manager.ApplyRequest();
        manager.HandleEvents();
        manager.Update();
        manager.Draw();
    }
    for (const std::string& line : TestTrace::Lines()) {
        report.Write(line);
    }
    report.Write("System End");
}
