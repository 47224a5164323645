#include "support/GameRun.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Mean brightness (0..255) of the top 200 rows of a screenshot (sky and trees, clear of the
// flickering lamp), every fourth pixel each way.
double SkyBrightness(const PngImage& image) {
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < 200; y += 4) {
        for (int x = 0; x < image.Width(); x += 4) {
            const auto pixel = image.Pixel(x, y);
            sum += (pixel[0] + pixel[1] + pixel[2]) / 3.0;
            ++count;
        }
    }
    return sum / count;
}

// Level0 played without touching anything. It is up from about frame 775; the crate that starts in
// the air lands on its pressure plate before frame 900, whose collision list brings the lights up;
// the timer by the start waits five seconds and brings them up again.
TEST(LevelEventsRun, FallingCrateAndTimerEachBrightenTheLevel) {
    GameRun run;
    const std::string script =
        "0 move 4 4\n"
        "380 tap SPACE\n440 tap SPACE\n500 tap SPACE\n560 tap SPACE\n"  // the splash pictures
        "650 tap ENTER\n"                                               // PLAY
        "850 shot start.png\n"
        "1000 shot landed.png\n"
        "1250 shot timed.png\n"
        "1260 quit\n";
    const GameRun::Result result = run.Start({}, script);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;

    const auto sky = [&run](const char* name) { return SkyBrightness(PngImage((run.GameDir() / name).string())); };
    const double start = sky("start.png");
    const double landed = sky("landed.png");
    const double timed = sky("timed.png");
    EXPECT_GT(start, 5.0);  // the level, not a black loading screen
    EXPECT_GT(landed, start + 4.0);
    EXPECT_GT(timed, landed + 4.0);
}

} // namespace
