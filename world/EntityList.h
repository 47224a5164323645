#pragma once

#include <string>

// The object store of one space. Saved component values are kept under its level name: the
// file the list was built from (never a scene word such as "RESTART").
class EntityList {
public:
    const std::string& GetLevelName() const { return levelName_; }
    void SetLevelName(std::string levelName) { levelName_ = std::move(levelName); }

private:
    std::string levelName_;
};
