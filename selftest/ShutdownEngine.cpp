/*
 * Ends the engine; the tests come before Model::Destroy because the banner is logged through the
 * Model instance.
 */
#include "core/EngineConfiguration.h"
#include "core/Model.h"
#include "selftest/SelfTests.h"

void ShutdownEngine() {
    if (EngineConfiguration::Instance().IsSelfTest()) {
        Model::Instance()->GetLogger().Log(true, 3, "UNIT TESTING FOR ENGINE");
        RunVector2DTests();
        RunMatrixTests();
        RunGameStateTest();
    }
    Model::Destroy();
}
