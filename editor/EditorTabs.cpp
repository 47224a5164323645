/*
 * Keeps a stack of open tab bars, so that callers need not end tabs themselves and bars can be
 * nested. BeginBar pushes an entry, Item and EndBar work on the top one, and EndBar pops it. Each
 * BeginBar therefore needs its EndBar, even for a hidden bar.
 */
#include "editor/EditorTabs.h"

#include <imgui.h>

#include <vector>

namespace EditorTabs {
namespace {

struct OpenBar {
    bool shown = false;
    bool itemOpen = false;
};

std::vector<OpenBar>& Bars() {
    static std::vector<OpenBar> bars;
    return bars;
}

void CloseOpenItem(OpenBar& bar) {
    if (bar.itemOpen) {
        ImGui::EndTabItem();
        bar.itemOpen = false;
    }
}

} // namespace

// Some flags are inverted: with 0, tabs can be reordered, new ones are selected and the strip
// scrolls. kFitToLabels wins over kEqualWidths.
int LibraryBarFlags(int flags) {
    int library = 0;
    if ((flags & kNoReorder) == 0) {
        library |= ImGuiTabBarFlags_Reorderable;
    }
    if ((flags & kNoMiddleClickClose) != 0) {
        library |= ImGuiTabBarFlags_NoCloseWithMiddleMouseButton;
    }
    if ((flags & kNoAutoSelectNewTabs) == 0) {
        library |= ImGuiTabBarFlags_AutoSelectNewTabs;
    }
    // Equal widths shrink the tabs to the bar; otherwise each tab fits its label and the strip scrolls.
    library |= (flags & kEqualWidths) != 0 && (flags & kFitToLabels) == 0 ? ImGuiTabBarFlags_FittingPolicyResizeDown
                                                                         : ImGuiTabBarFlags_FittingPolicyScroll;
    return library;
}

int LibraryTabFlags(int flags) {
    int library = 0;
    if ((flags & kUnsavedDocument) != 0) {
        library |= ImGuiTabItemFlags_UnsavedDocument;
    }
    if ((flags & kSelectTab) != 0) {
        library |= ImGuiTabItemFlags_SetSelected;
    }
    return library;
}

bool BeginBar(const std::string& id, int flags) {
    OpenBar bar;
    bar.shown = ImGui::BeginTabBar(id.c_str(), LibraryBarFlags(flags));
    // Pushed even when hidden; otherwise EndBar would pop the enclosing bar.
    Bars().push_back(bar);
    return bar.shown;
}

bool Item(const std::string& label, bool* open, int flags) {
    if (Bars().empty()) {
        return false;
    }
    OpenBar& bar = Bars().back();
    // The previous tab has to end before the library may begin another.
    CloseOpenItem(bar);
    if (!bar.shown) {
        return false;
    }
    bar.itemOpen = ImGui::BeginTabItem(label.c_str(), open, LibraryTabFlags(flags));
    return bar.itemOpen;
}

void EndBar() {
    if (Bars().empty()) {
        return;
    }
    OpenBar& bar = Bars().back();
    CloseOpenItem(bar);
    // The library expects EndTabBar only after a BeginTabBar that returned true.
    if (bar.shown) {
        ImGui::EndTabBar();
    }
    Bars().pop_back();
}

} // namespace EditorTabs
