/*
 * Checks that the shared configuration keeps the arguments of its first Instance call, and that
 * Release lets the next call decide afresh.
 */
#include "core/EngineConfiguration.h"

#include <gtest/gtest.h>

TEST(EngineConfiguration, FirstCallDecidesUntilReleased) {
    // An instance left by another test in this process would ignore the arguments below.
    EngineConfiguration::Release();
    const EngineConfiguration& first = EngineConfiguration::Instance(true, 1, false, 0);
    const EngineConfiguration& second = EngineConfiguration::Instance(false, 1, true, 0);
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(second.IsEditorMode());
    EXPECT_FALSE(second.IsSelfTest());

    EngineConfiguration::Release();
    const EngineConfiguration& fresh = EngineConfiguration::Instance(false, 1, true, 0);
    EXPECT_FALSE(fresh.IsEditorMode());
    EXPECT_TRUE(fresh.IsSelfTest());
    EngineConfiguration::Release();
}
