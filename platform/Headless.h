#pragma once

// True when KESTRUNE_HEADLESS=1: focus is taken as present, warning boxes log,
// the file dialog answers from the input script.
bool IsHeadlessRun();
