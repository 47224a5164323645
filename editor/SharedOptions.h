#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "editor/GuiWindow.h"

// "Options": shader recompiling, texture reloading and the loading state, the frame time, and a search for
// a phrase through the XML files below "SaveFile".
class SharedOptions : public GuiWindow {
public:
    static constexpr std::size_t kPhraseSize = 255;

    explicit SharedOptions(Editor* editor);
    explicit SharedOptions(EntityList* list);

    void DrawEditor(Editor*) override { Draw(); }
    void DrawGameplay(EntityList*) override { Draw(); }

    // Each file's first line holding the phrase (exact, case-sensitive), lines counted from 0.
    void Search(const std::string& phrase);
    const std::vector<std::string>& XmlFiles() const { return xmlFiles_; }
    const std::vector<std::pair<std::string, int>>& Results() const { return results_; }

private:
    void Draw();

    std::array<char, kPhraseSize> phrase_{};
    std::vector<std::string> xmlFiles_;
    std::vector<std::pair<std::string, int>> results_;
};
