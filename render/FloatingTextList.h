#pragma once

#include <string>
#include <vector>

class Font;
struct TextEntry;

// Short on-screen notices: each slides to the right and disappears after 8 s.
class FloatingTextList {
public:
    explicit FloatingTextList(const std::string& fontPath);

    TextEntry& Add(const std::string& text);
    void Update(float dt);
    size_t Count() const { return notices_.size(); }

private:
    struct Notice {
        std::string text;
        float elapsed;
        int id;
    };

    Font* font_;
    std::vector<Notice> notices_;
};
