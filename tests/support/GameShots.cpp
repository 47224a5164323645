/*
 * Gives the end-to-end tests their scripts, their runs and their measurements on screenshots. A
 * test may first change what PLAY starts, then plays a script with PlayCleanly, and afterwards
 * reads the shots, log messages and statistics from the same run's game copy. The picture helpers
 * test colours pixel by pixel or compare two shots to find how far the camera moved.
 */
#include "support/GameShots.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace game_shots {

// The first logo lasts until about frame 360 and ignores taps. Those after it are 60 frames apart,
// since a logo takes a tap only half a second after it starts.
std::string SplashSkipped() { return "0 move 4 4\n380 tap SPACE\n440 tap SPACE\n500 tap SPACE\n560 tap SPACE\n"; }

std::string ThroughTheMenus() { return SplashSkipped() + "650 tap ENTER\n"; }

// Has to come before the run starts, as the game reads the menu from the copy. Only the first
// mention of Level0 is replaced; a menu without one stays as it is.
void PlayStarts(GameRun& run, const std::string& level) {
    std::string menu = run.ReadFile("SaveFile/MainMenu.xml");
    const std::string level0 = "SaveFile/Level0.xml";
    const std::size_t at = menu.find(level0);
    if (at != std::string::npos) {
        menu.replace(at, level0.size(), level);
        run.WriteFile("SaveFile/MainMenu.xml", menu);
    }
}

void PlayCleanly(GameRun& run, const std::string& script) {
    const GameRun::Result result = run.Start({}, script);
    // Ends only this helper on a timeout; the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(Errors(run.LogMessages()), std::vector<std::string>{});
}

PngImage Shot(const GameRun& run, const std::string& name) { return PngImage((run.GameDir() / name).string()); }

double Grey(const PngImage& image, int x, int y) {
    const auto pixel = image.Pixel(x, y);
    return (pixel[0] + pixel[1] + pixel[2]) / 3.0;
}

// The box is cut to the picture, so parts outside it add nothing.
int CountPixels(const PngImage& image, const Box& box, const PixelTest& test) {
    int count = 0;
    for (int y = std::max(0, box.y0); y < std::min(image.Height(), box.y1); ++y) {
        for (int x = std::max(0, box.x0); x < std::min(image.Width(), box.x1); ++x) {
            count += test(image.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

double MeanColumn(const PngImage& image, const Box& box, const PixelTest& test) {
    double sum = 0.0;
    int count = 0;
    for (int y = std::max(0, box.y0); y < std::min(image.Height(), box.y1); ++y) {
        for (int x = std::max(0, box.x0); x < std::min(image.Width(), box.x1); ++x) {
            if (test(image.Pixel(x, y))) {
                sum += x;
                ++count;
            }
        }
    }
    // Passing pixels at x 10, 11 and 15 give 12. No match gives -1, which cannot be mistaken for
    // column 0.
    return count > 0 ? sum / count : -1.0;
}

// White has blue and green enough but fails on red: (150, 230, 240) passes, (255, 255, 255) does
// not.
bool IsEnergyBall(const std::array<int, 4>& p) { return p[2] > 200 && p[1] > 190 && p[0] < 190 && p[2] > p[0] + 40; }

// (140, 30, 40) passes; an orange (200, 90, 40) is red enough but fails because its blue is below
// its green.
bool IsShadeEye(const std::array<int, 4>& p) { return p[0] > 130 && p[0] > 2 * p[1] && p[2] >= p[1]; }

bool IsTitleGold(const std::array<int, 4>& p) { return p[0] > 200 && p[1] > 150 && p[2] < 130; }

bool IsCrateWood(const std::array<int, 4>& p) { return p[0] > 75 && p[0] > p[1] + 28 && p[1] > p[2] + 15; }

// Does not cut the box to the picture as CountPixels does, so the box must lie inside it.
double Brightness(const PngImage& image, const Box& box) {
    double sum = 0.0;
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            sum += Grey(image, x, y);
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

// Samples 14 rows and every second column. A larger shift leaves fewer columns to compare, 450 of
// 800 at 700 pixels, so the mean is used to keep shifts comparable. Both shots need the same
// width.
double GroundDifference(const PngImage& earlier, const PngImage& later, int shift) {
    double sum = 0.0;
    int count = 0;
    for (int y = 840; y < 896; y += 4) {
        for (int x = 0; x + shift < later.Width(); x += 2) {
            sum += std::fabs(Grey(later, x, y) - Grey(earlier, x + shift, y));
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

int GroundShift(const PngImage& earlier, const PngImage& later) {
    int best = 0;
    double bestDifference = GroundDifference(earlier, later, 0);
    for (int shift = 1; shift <= 700; ++shift) {
        const double difference = GroundDifference(earlier, later, shift);
        // Strictly smaller, so on a tie the smaller shift wins and two equal shots give 0.
        if (difference < bestDifference) {
            bestDifference = difference;
            best = shift;
        }
    }
    return best;
}

int CountContaining(const std::vector<std::string>& messages, const std::string& text) {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&](const std::string& message) {
        return message.find(text) != std::string::npos;
    }));
}

std::vector<std::string> Errors(const std::vector<std::string>& messages) {
    std::vector<std::string> errors;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(errors),
                 [](const std::string& message) { return message.find("ERROR") != std::string::npos; });
    return errors;
}

namespace {

int NumberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

} // namespace

LevelVisit VisitOf(const GameRun& run, const std::string& levelFile) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(run.GameDir() / "SaveFile/Log/Stats", error)) {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string stats = text.str();
        const std::size_t at = stats.find(levelFile + "\n");
        if (at == std::string::npos) {
            continue;
        }
        // The section ends at the first blank line, so a count missing here is not taken from the
        // next level.
        const std::string section = stats.substr(at, stats.find("\n\n", at) - at);
        return LevelVisit{NumberAfter(section, "# of times Visited: "), NumberAfter(section, "# of times Restarted: ")};
    }
    return LevelVisit{};
}

} // namespace game_shots
