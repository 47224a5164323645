// Level1 played by keys: the shade walks its route on screen while the player stands at the start,
// and walking into it kills the player, after which the level starts again.
#include "support/GameRun.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The shade's eyes are the only red of the level with no yellow in it (lamps and wood have
// less blue than green).
bool IsEyeRed(const PngImage& image, int x, int y) {
    const auto pixel = image.Pixel(x, y);
    return pixel[0] > 130 && pixel[0] > 2 * pixel[1] && pixel[2] >= pixel[1];
}

// Mean x of the eye pixels above the ground, or none when the shade is out of view.
std::optional<double> EyeColumn(const PngImage& image) {
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < 800; y += 2) {
        for (int x = 0; x < image.Width(); x += 2) {
            if (IsEyeRed(image, x, y)) {
                sum += x;
                ++count;
            }
        }
    }
    return count >= 4 ? std::optional<double>(sum / count) : std::nullopt;
}

// Mean grey difference of the ground rows (fixed to the world) of two shots.
double GroundDifference(const PngImage& a, const PngImage& b) {
    double sum = 0.0;
    int count = 0;
    for (int y = 840; y < 896; y += 4) {
        for (int x = 0; x < a.Width(); x += 2) {
            const auto p = a.Pixel(x, y);
            const auto q = b.Pixel(x, y);
            sum += std::fabs((p[0] + p[1] + p[2]) / 3.0 - (q[0] + q[1] + q[2]) / 3.0);
            ++count;
        }
    }
    return sum / count;
}

int CountContaining(const std::vector<std::string>& messages, const std::string& text) {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&](const std::string& message) {
        return message.find(text) != std::string::npos;
    }));
}

// PLAY opens Level1 in this copy of the game. The player stands at its start while eight shots are
// taken (the shade comes back into view from the far end of its route), then holds D until it has
// walked through the route.
TEST(PatrolEnemyRun, TheShadeWalksOnScreenAndTouchingItKillsThePlayerAndRestartsTheLevel) {
    GameRun run;
    std::string menu = run.ReadFile("SaveFile/MainMenu.xml");
    const std::string level0 = "SaveFile/Level0.xml";
    ASSERT_NE(menu.find(level0), std::string::npos);
    menu.replace(menu.find(level0), level0.size(), "SaveFile/Level1.xml");
    run.WriteFile("SaveFile/MainMenu.xml", menu);

    constexpr int kStandingShots = 8;
    std::string script =
        "0 move 4 4\n"
        "380 tap SPACE\n440 tap SPACE\n500 tap SPACE\n560 tap SPACE\n"  // the splash pictures
        "650 tap ENTER\n";                                              // PLAY
    for (int i = 0; i < kStandingShots; ++i) {
        script += std::to_string(1200 + 40 * i) + " shot stand" + std::to_string(i) + ".png\n";
    }
    script += "1520 down D\n2020 up D\n"
              "2300 quit\n";
    const GameRun::Result result = run.Start({}, script);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    const std::vector<std::string> messages = run.LogMessages();
    for (const std::string& message : messages) {
        EXPECT_EQ(message.find("ERROR"), std::string::npos) << message;
    }

    // The camera stays put while the player stands, and the shade's eyes move across the view.
    std::vector<PngImage> shots;
    for (int i = 0; i < kStandingShots; ++i) {
        shots.emplace_back((run.GameDir() / ("stand" + std::to_string(i) + ".png")).string());
    }
    EXPECT_LT(GroundDifference(shots.front(), shots.back()), 1.0);
    std::vector<double> eyes;
    for (const PngImage& shot : shots) {
        if (const std::optional<double> column = EyeColumn(shot)) {
            eyes.push_back(*column);
        }
    }
    ASSERT_GE(eyes.size(), 2u) << "the shade was not in view";
    EXPECT_GT(*std::max_element(eyes.begin(), eyes.end()) - *std::min_element(eyes.begin(), eyes.end()), 30.0);

    // Walking into it killed the player: after the death the level was loaded a second time (no
    // door is used in this run, so nothing else reloads it).
    EXPECT_GE(CountContaining(messages, "Number of objects added to the quadtree"), 2);
}

} // namespace
