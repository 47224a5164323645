#include "support/GameShots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace game_shots;

// Mean brightness (0..255) of the top 200 rows of a screenshot (sky and trees, clear of the
// flickering lamp).
double SkyBrightness(const PngImage& image) { return Brightness(image, Box{0, 0, image.Width(), 200}); }

// Level0 played without touching anything. It is up from about frame 775; the crate that starts in
// the air lands on its pressure plate before frame 900, whose collision list brings the lights up;
// the timer by the start waits five seconds and brings them up again.
TEST(LevelEventsRun, FallingCrateAndTimerEachBrightenTheLevel) {
    GameRun run;
    const std::string script =
        ThroughTheMenus() +
        "850 shot start.png\n"
        "1000 shot landed.png\n"
        "1250 shot timed.png\n"
        "1260 quit\n";
    ASSERT_NO_FATAL_FAILURE(PlayCleanly(run, script));

    const auto sky = [&run](const char* name) { return SkyBrightness(Shot(run, name)); };
    const double start = sky("start.png");
    const double landed = sky("landed.png");
    const double timed = sky("timed.png");
    EXPECT_GT(start, 5.0);  // the level, not a black loading screen
    EXPECT_GT(landed, start + 4.0);
    EXPECT_GT(timed, landed + 4.0);
}

} // namespace
