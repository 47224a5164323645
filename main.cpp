// Entry point of the game: start-up flags, engine start-up, main loop and shutdown.
#include "core/EngineConfiguration.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "selftest/SelfTests.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

namespace {

bool ReadFlags(int argc, char** argv, bool& editor, bool& selfTest) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--editor") {
            editor = true;
        } else if (argument == "--selftest") {
            selfTest = true;
        } else {
            return false;
        }
    }
    return true;
}

// Logs what escaped the main loop and shuts the engine down in full.
int Abort(const char* what) {
    Model::Instance()->GetLogger().Log(true, 4, what);
    ShutdownEngine();
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    bool editor = false;
    bool selfTest = false;
    if (!ReadFlags(argc, argv, editor, selfTest)) {
        std::fprintf(stderr, "usage: kestrune [--editor] [--selftest]\n");
        return 2;
    }
    EngineConfiguration::Instance(editor, 1, selfTest, 0);

    const std::uint64_t systemStart = TickMilliseconds();
    Model* model = Model::Instance();
    model->Open();
    Logger& logger = model->GetLogger();
    logger.Log(true, 3, "Model Ctor elapsed: ", TickMilliseconds() - systemStart);

    const std::uint64_t initStart = TickMilliseconds();
    model->Init();
    logger.Log(true, 3, "Model Init elapsed: ", TickMilliseconds() - initStart);
    logger.Log(true, 3, "System Init elapsed: ", TickMilliseconds() - systemStart);

    try {
        model->Run();
    } catch (const std::exception& error) {
        return Abort(error.what());
    } catch (...) {
        return Abort("Unknown exception");
    }
    // A game that could not go on (its first scene did not load) ends with a failure status.
    const int status = model->GetGameStateManager().EndedInFailure() ? 1 : 0;
    ShutdownEngine();
    EngineConfiguration::Release();
    return status;
}
