/*
 * Checks that the editor's layer palettes survive a round trip through their XML file. One
 * EditorLayers takes entries through the form's text buffers and saves them, the file is then
 * parsed directly, and a second EditorLayers loads it. The path comes from the shared Model
 * configuration, which the fixture points at a file of its own during the test.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Model.h"
#include "editor/Editor.h"
#include "editor/EditorLayers.h"

namespace {

constexpr const char* kLayerFile = "SaveFile/PaletteFileTest.xml";

std::vector<std::string> Names(const MeshObjectList& palette) {
    std::vector<std::string> names;
    for (const std::unique_ptr<MeshObject>& entry : palette) {
        names.push_back(entry->GetName());
    }
    return names;
}

class PaletteFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Model::Instance()->GetConfig().layerDirectory;
        Model::Instance()->GetConfig().layerDirectory = kLayerFile;
    }
    void TearDown() override {
        // The configuration outlives the test, so later tests in the same process would otherwise
        // go on using the removed file.
        Model::Instance()->GetConfig().layerDirectory = previous_;
        std::filesystem::remove(kLayerFile);
    }
    std::string previous_;
};

// Names typed in the form are no XML element names; they are kept as fields under fixed elements.
TEST_F(PaletteFileTest, EntriesWithAnyNameAreSavedAndReadBack) {
    const std::vector<std::string> awkward = {"", " ", "3rd", "Tall tree", " a<b & \"c\" ", "-x"};
    {
        EditorLayers layers(nullptr);
        layers.SetLayer(Editor::kForegroundLayer);
        for (const std::string& name : awkward) {
            std::strcpy(layers.NewName(), name.c_str());
            std::strcpy(layers.NewTexture(), "Sprites/gridbox.png");
            layers.AddPaletteEntry();
            EXPECT_STREQ(layers.NewName(), "");
            EXPECT_STREQ(layers.NewTexture(), "");
        }
        ASSERT_TRUE(layers.SavePalettes());
    }
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.LoadFile(kLayerFile), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* foreground = document.FirstChildElement("Root")->FirstChildElement("ForegroundLayer");
    ASSERT_NE(foreground, nullptr);
    int index = 0;
    for (const tinyxml2::XMLElement* item = foreground->FirstChildElement(); item != nullptr;
         item = item->NextSiblingElement()) {
        EXPECT_EQ(std::string(item->Name()), "Item" + std::to_string(index++));
    }
    // One more than the six names added: the palette already holds "None", which takes Item0.
    EXPECT_EQ(index, 1 + static_cast<int>(awkward.size()));

    // A second object, so the added entries can only have come from the file.
    EditorLayers reloaded(nullptr);
    reloaded.LoadPalettes();
    // The XML reader drops text made only of blanks: that name comes back empty, the entry stays.
    const std::vector<std::string> expected = {"None", "", "", "3rd", "Tall tree", " a<b & \"c\" ", "-x"};
    // The first two names both come back empty yet stay two entries: equal names are not merged.
    EXPECT_EQ(Names(reloaded.ForegroundPalette()), expected);
    EXPECT_EQ(Names(reloaded.BackgroundPalette()), std::vector<std::string>{"None"});
    EXPECT_EQ(reloaded.ForegroundPalette().back()->mesh.textureName, "Sprites/gridbox.png");
}

} // namespace
