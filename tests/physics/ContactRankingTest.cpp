// The ranking must name the contact a full scan names after every change: the greatest key, the
// earliest on ties (+0 and -0 tie), NaN never winning, at every pool size around its block edges,
// with either way of finding the winner.
#include "physics/ContactRanking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// Keys hold the lowest key for NaN, as the ranking keeps them.
int ScanBest(const std::vector<float>& keys)
{
    std::size_t winner = 0;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i] > keys[winner])
            winner = i;
    return static_cast<int>(winner);
}

} // namespace

class ContactRankingScans : public ::testing::TestWithParam<ContactRanking::Scan> {
protected:
    void SetUp() override
    {
        if (GetParam() == ContactRanking::Scan::Wide && !ContactRanking::WideScanAvailable())
            GTEST_SKIP() << "this processor has no 512-bit vectors";
    }
};

INSTANTIATE_TEST_SUITE_P(BothScans, ContactRankingScans,
                         ::testing::Values(ContactRanking::Scan::Blocks, ContactRanking::Scan::Wide),
                         [](const auto& info) { return info.param == ContactRanking::Scan::Wide ? "Wide" : "Blocks"; });

TEST_P(ContactRankingScans, NamesTheContactAFullScanNames)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float lowest = -std::numeric_limits<float>::infinity();
    // Few distinct values, so that ties are common; the winner is often the one that changes.
    const std::vector<float> values{0.0f, -0.0f, 1.0f, 2.0f, 2.0f, 3.0f, -1.0f, lowest, nan, 1e-4f, 5e-4f};
    std::mt19937 random(11);
    for (const int count : {1, 3, 4, 15, 16, 17, 31, 32, 33, 64, 100, 1024}) {
        ContactRanking ranking(GetParam());
        ranking.Reset(count);
        std::vector<float> keys(static_cast<std::size_t>(count), lowest);
        EXPECT_EQ(ranking.Best(), 0) << count; // all at the lowest key: the first one
        std::uniform_int_distribution<int> index(0, count - 1);
        std::uniform_int_distribution<std::size_t> value(0, values.size() - 1);
        std::uniform_int_distribution<int> changesPerQuery(1, 6);
        for (int change = 0; change < 4000; ++change) {
            // Mostly the current winner or its neighbours, as in a resolution pass, several
            // between queries and the same one more than once.
            const int best = ranking.Best();
            for (int set = changesPerQuery(random); set > 0; --set) {
                const int pick = (change + set) % 3;
                const int at = pick == 0 ? best : pick == 1 ? index(random) : std::max(0, best - set);
                const float key = values[value(random)];
                ranking.Set(at, key);
                keys[static_cast<std::size_t>(at)] = key != key ? lowest : key;
                ASSERT_EQ(ranking.Key(at), keys[static_cast<std::size_t>(at)]);
            }
            const int expected = ScanBest(keys);
            ASSERT_EQ(ranking.Best(), expected) << count << " change " << change;
        }
    }
    ContactRanking empty(GetParam());
    empty.Reset(0);
    EXPECT_EQ(empty.Best(), -1);
    // The pool of contacts never holds more; a larger count is refused rather than ranked wrongly.
    EXPECT_THROW(empty.Reset(ContactRanking::MaxCount + 1), std::length_error);
}
