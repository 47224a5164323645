#pragma once

#include <string>

// The tab bar of the window groups, over the GUI library's tab bars. A tab's content follows its Item;
// the layer closes a shown tab at the next Item or at EndBar.
namespace EditorTabs {

// Bar flags.
constexpr int kNoAnimation = 0x1;
constexpr int kNoReorder = 0x2;
constexpr int kNoMiddleClickClose = 0x4;
constexpr int kNewTabsStayInPlace = 0x8;
constexpr int kNoAutoSelectNewTabs = 0x10;
constexpr int kFitToLabels = 0x20;
constexpr int kEqualWidths = 0x40;
// Tab flags.
constexpr int kUnsavedDocument = 0x1;
constexpr int kSelectTab = 0x2;

// False when the bar is not shown; EndBar is called either way.
bool BeginBar(const std::string& id, int flags);
// True when the tab is the shown one. With an open flag that is false the tab is only kept alive.
bool Item(const std::string& label, bool* open, int flags);
void EndBar();

// The GUI library's flags for ours (ours are not theirs: never pass them through).
int LibraryBarFlags(int flags);
int LibraryTabFlags(int flags);

} // namespace EditorTabs
