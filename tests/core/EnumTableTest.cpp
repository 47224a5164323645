/*
 * Checks how a table of id and name pairs answers lookups both ways when ids or names repeat or
 * are absent.
 */
#include "core/EnumTable.h"

#include <gtest/gtest.h>

TEST(EnumTable, RepeatedIdKeepsLaterNameAndBothNamesMap) {
    const EnumTable table({{1, "first"}, {1, "second"}});
    EXPECT_EQ(table.ToString(1), "second");
    EXPECT_EQ(table.IdsByName().at("first"), 1);
    EXPECT_EQ(table.IdsByName().at("second"), 1);
    ASSERT_EQ(table.Entries().size(), 2u);
    // The entry list keeps both records in their given order, although ToString(1) yields the
    // later name.
    EXPECT_EQ(table.Entries()[0].name, "first");
}

TEST(EnumTable, RepeatedNameKeepsLaterId) {
    const EnumTable table({{1, "same"}, {2, "same"}});
    EXPECT_EQ(table.IdsByName().at("same"), 2);
    EXPECT_EQ(table.ToString(1), "same");
    EXPECT_EQ(table.ToString(2), "same");
}

TEST(EnumTable, MissesGiveTheMissText) {
    const EnumTable empty(std::vector<EnumEntry>{});
    EXPECT_EQ(empty.ToString(0), "Error: [ENUM NOT FOUND!]");
    const EnumTable levels({{0, ":: "}, {3, "SYSTEM:: "}, {2, "WARNING:: "}, {1, "ERROR:: "}, {4, "CRITICAL ERROR:: "}});
    EXPECT_EQ(levels.ToString(2), "WARNING:: ");
    EXPECT_EQ(levels.ToString(5), "Error: [ENUM NOT FOUND!]");
    // Names are matched with their case: "SYSTEM:: " is in the table, "system:: " is not.
    EXPECT_EQ(levels.IdsByName().count("system:: "), 0u);
}
