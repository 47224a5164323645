// Level1 played by keys: the shade walks its route on screen while the player stands at the start,
// and walking into it kills the player, after which the level starts again.
#include "support/GameShots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace game_shots;

// Mean x of the eye pixels above the ground, or none when the shade is out of view.
std::optional<double> EyeColumn(const PngImage& image) {
    const Box above{0, 0, image.Width(), 800};
    if (CountPixels(image, above, IsShadeEye) < 16) {
        return std::nullopt;
    }
    return MeanColumn(image, above, IsShadeEye);
}

// PLAY opens Level1 in this copy of the game. The player stands at its start while eight shots are
// taken (the shade comes back into view from the far end of its route), then holds D until it has
// walked through the route.
TEST(PatrolEnemyRun, TheShadeWalksOnScreenAndTouchingItKillsThePlayerAndRestartsTheLevel) {
    GameRun run;
    PlayStarts(run, "SaveFile/Level1.xml");

    constexpr int kStandingShots = 8;
    std::string script = ThroughTheMenus();
    for (int i = 0; i < kStandingShots; ++i) {
        script += std::to_string(1200 + 40 * i) + " shot stand" + std::to_string(i) + ".png\n";
    }
    script += "1520 down D\n2020 up D\n"
              "2300 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));
    const std::vector<std::string> messages = run.LogMessages();

    // The camera stays put while the player stands, and the shade's eyes move across the view.
    std::vector<PngImage> shots;
    for (int i = 0; i < kStandingShots; ++i) {
        shots.push_back(Shot(run, "stand" + std::to_string(i) + ".png"));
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
