#pragma once

// What the end-to-end runs of the shipped game share: the way from the splash screen into a level
// and the checks they make on screenshots and the log.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/PngImage.h"

namespace game_shots {

// Shots are 1600 x 900 at a level's zoom of 2.5: one world unit is 2000 pixels.
constexpr int kWidth = 1600;
constexpr double kPixelsPerUnit = 2000.0;

// The script's first lines: the cursor out of the way and the splash pictures skipped; the main menu
// shows from about frame 600.
std::string SplashSkipped();
// The same, and PLAY chosen at frame 650: the level is up from about frame 775.
std::string ThroughTheMenus();
// Makes PLAY in the run's game copy start `level` (a file under SaveFile/) instead of Level0.
void PlayStarts(GameRun& run, const std::string& level);
// Plays the script to its end: no hang, exit status 0, and no ERROR line in the log.
void PlayCleanly(GameRun& run, const std::string& script);
// A screenshot the script took, from the run's game copy.
PngImage Shot(const GameRun& run, const std::string& name);

double Grey(const PngImage& image, int x, int y);

struct Box {
    int x0, y0, x1, y1;  // x1 and y1 excluded
};
using PixelTest = std::function<bool(const std::array<int, 4>&)>;
int CountPixels(const PngImage& image, const Box& box, const PixelTest& test);
// The mean x of the pixels that pass, or -1 when none does.
double MeanColumn(const PngImage& image, const Box& box, const PixelTest& test);

// The glow of the energy ball: light cyan.
bool IsEnergyBall(const std::array<int, 4>& pixel);
// The shade's eyes: the only red of the levels with no yellow in it (lamps and wood have less blue
// than green).
bool IsShadeEye(const std::array<int, 4>& pixel);
// The gold of the menus' titles ("KESTRUNE", "PAUSED", "HOW TO PLAY").
bool IsTitleGold(const std::array<int, 4>& pixel);
// Crate wood: orange brown, redder than the earth around it (also in the dark).
bool IsCrateWood(const std::array<int, 4>& pixel);
// Mean brightness (0..255) of a box.
double Brightness(const PngImage& image, const Box& box);

// Mean grey difference between the ground rows (fixed to the world, below the grass) of `later`
// and those of `earlier` moved left by `shift` pixels.
double GroundDifference(const PngImage& earlier, const PngImage& later, int shift = 0);
// How many pixels the ground has moved left from `earlier` to `later` (the camera followed the
// player to the right): the shift that matches best, up to 700.
int GroundShift(const PngImage& earlier, const PngImage& later);

int CountContaining(const std::vector<std::string>& messages, const std::string& text);
// Every log message with "ERROR" in it (none is expected in a run of the shipped game).
std::vector<std::string> Errors(const std::vector<std::string>& messages);

// The level statistics the game wrote at its end: the "# of times Visited:" and "# of times
// Restarted:" counts of a level file ("Level0.xml"), -1 when not found.
struct LevelVisit {
    int visited = -1;
    int restarted = -1;
};
LevelVisit VisitOf(const GameRun& run, const std::string& levelFile);

} // namespace game_shots
