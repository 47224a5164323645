/*
 * Checks that the engine's exception can be caught as std::exception and keeps its code and text
 * when copied.
 */
#include "core/Exception.h"

#include <gtest/gtest.h>

TEST(Exception, CarriesCodeAndTextThroughCopies) {
    try {
        throw Kestrune::exception(7, "Unable to initialize model");
    } catch (const std::exception& caught) {
        // A reference cast throws std::bad_cast on a type mismatch, which would fail the test.
        const auto& engine = dynamic_cast<const Kestrune::exception&>(caught);
        Kestrune::exception copy = engine;
        EXPECT_STREQ(copy.what(), "Unable to initialize model");
        EXPECT_EQ(copy.Code(), 7);
    }
}
