#pragma once

// The engine's own tests, run at shutdown in self-test mode; each writes its report into "SaveFile/Log/".
void RunVector2DTests();
void RunMatrixTests();
void RunGameStateTest();

// Runs the self-test when the start-up flags ask for it, then destroys the engine object.
void ShutdownEngine();
