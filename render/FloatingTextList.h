#pragma once

#include <string>
#include <vector>

class Font;
struct TextEntry;

// Short on-screen notices: each slides to the right and disappears after 8 s. A notice posted while
// an earlier one still covers the start of its line goes on the next line down, so they do not
// overlap; a scene change clears them all.
class FloatingTextList {
public:
    explicit FloatingTextList(const std::string& fontPath);

    TextEntry& Add(const std::string& text);
    void Update(float dt);
    void Clear();
    size_t Count() const { return notices_.size(); }

private:
    struct Notice {
        std::string text;
        float elapsed;
        int id;
        int line;
    };

    // The lowest line no notice still covers at its start (the first line when all are covered).
    int FreeLine() const;

    Font* font_;
    std::vector<Notice> notices_;
};
