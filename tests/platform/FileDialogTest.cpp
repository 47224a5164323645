#include <gtest/gtest.h>

#include "platform/FileDialog.h"
#include "support/FakeZenity.h"

namespace {

const std::vector<std::pair<std::string, std::string>> kEditorFilters = {
    {"All", "*.*"}, {"XML", "*.xml"}, {"Text", "*.TXT"}};

TEST(FileDialog, FiltersOfferLowerCaseTwinsAndTheChosenPathComesBack) {
    FakeZenity zenity("/game/SaveFile/Level0.xml");
    std::string path;
    ASSERT_EQ(RunFileDialog("Browse for file", "/game", kEditorFilters, path), FileDialogResult::Chosen);
    EXPECT_EQ(path, "/game/SaveFile/Level0.xml");
    // The folder gains a trailing slash, "*.*" becomes "*" so that names without a dot match too,
    // and the upper-case pattern gains a lower-case twin.
    EXPECT_EQ(zenity.Arguments(), "--file-selection\n--title=Browse for file\n--filename=/game/\n"
                                  "--file-filter=All | *\n--file-filter=XML | *.xml\n"
                                  "--file-filter=Text | *.TXT *.txt\n");
}

TEST(FileDialog, CancelLeavesThePathAndAMissingDialogIsUnavailable) {
    std::string path = "kept";
    {
        FakeZenity zenity("");
        EXPECT_EQ(RunFileDialog("Browse for file", "", kEditorFilters, path), FileDialogResult::Cancelled);
    }
    // The fake went out of scope above, and this PATH leads to no program.
    ScopedEnv noPath("PATH", "/nonexistent");
    EXPECT_EQ(RunFileDialog("Browse for file", "", kEditorFilters, path), FileDialogResult::Unavailable);
    EXPECT_EQ(path, "kept");
}

} // namespace
