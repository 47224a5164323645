#pragma once

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/Model.h"
#include "support/LogCapture.h"
#include "support/TextFile.h"
#include "world/Space.h"

// XML of level objects, events and prefabs as the level files hold them.
namespace gameplay_xml {

inline std::string Gridbox(int number, const std::string& components) {
    return "<Gridbox Number=\"" + std::to_string(number) + "\">" + components + "</Gridbox>";
}

inline std::string Body(int width, int height) {
    return "<Rigidbody><bools><Add_To_Physics>false</Add_To_Physics><Blocking>false</Blocking></bools><vec2ds>"
           "<Hitbox_Size x=\"" + std::to_string(width) + "\" y=\"" + std::to_string(height) +
           "\"/></vec2ds></Rigidbody>";
}

inline std::string Identified(const std::string& id) {
    return "<Identifier><strings><ID>" + id + "</ID></strings></Identifier>";
}

// One event-list field holding the events' XML.
inline std::string Events(const std::string& field, const std::string& events = "") {
    return "<" + field + ">" + events + "</" + field + ">";
}

// Sets the global variable name to value when it runs.
inline std::string SetVariable(const std::string& name, int value) {
    return "<Set_Global_Variable><strings><Variable_Name>" + name + "</Variable_Name></strings><floats><Value>" +
           std::to_string(value) + "</Value></floats></Set_Global_Variable>";
}

inline std::string Wait(float duration) {
    return "<Wait><floats><Duration>" + std::to_string(duration) + "</Duration></floats></Wait>";
}

} // namespace gameplay_xml

inline void ExpectAt(const Vector2D& actual, const Vector2D& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

// A folder of level and prefab files inside the game folder (the working directory), removed
// afterwards; the configuration's prefab directory points into it and the engine's scene request,
// door, respawn point and variables start clear.
class GameplayFiles : public ::testing::Test {
protected:
    GameplayFiles()
        : folder_("SaveFile/GameplayTest_" + std::to_string(getpid()) + "_" + TestName()),
          savedPrefabDirectory_(Model::Instance()->GetConfig().prefabDirectory) {
        Model::Instance()->GetConfig().prefabDirectory = folder_ + "/Prefabs/";
        GlobalState& global = Global();
        global.nextSceneFile.clear();
        global.levelChangeRequested = false;
        global.doorId = -1;
        global.respawn = false;
        global.respawnPosition = Vector2D(GlobalState::kNoRespawn, GlobalState::kNoRespawn);
        global.ClearGlobalVariables();
        global.ClearAllSavedValues();
    }

    ~GameplayFiles() override {
        Model::Instance()->GetConfig().prefabDirectory = savedPrefabDirectory_;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static GlobalState& Global() { return Model::Instance()->GetGlobalState(); }
    static int Variable(const std::string& name) { return Global().GetGlobalVariable(name); }

    // Writes a file of the folder; answers its game path.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = folder_ + "/" + name;
        WriteTextFile(path, text);
        return path;
    }

    void WritePrefab(const std::string& name, const std::string& components) const {
        Write("Prefabs/" + name + ".xml",
              "<Root><Prefab Name=\"" + name + "\">" + components + "</Prefab></Root>");
    }

    // A level file of the folder holding the objects, loaded and set up as the game does.
    std::unique_ptr<Space> LoadLevel(const std::string& name, const std::string& gridboxes) const {
        const std::string path = Write(name, "<Root>" + gridboxes + "</Root>");
        return LoadFile(path);
    }

    static std::unique_ptr<Space> LoadFile(const std::string& path) {
        auto space = std::make_unique<Space>(0);
        EXPECT_TRUE(space->Load(path, path)) << path;
        return space;
    }

    const std::string& Folder() const { return folder_; }

private:
    static std::string TestName() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    }

    std::string folder_;
    std::string savedPrefabDirectory_;
};
