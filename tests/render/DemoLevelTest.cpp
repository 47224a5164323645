/*
 * Loads the shipped level files and fails on a visual component or layer decoration with a field
 * its loader reports as an issue. Components found in the Gridbox elements are created by tag name
 * and loaded on their own, while the items of the two editor layers are loaded as MeshObject.
 * Across all three levels it also gathers which kinds occur and how many decorations can drift.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "render/MeshObject.h"
#include "world/Component.h"
#include "world/Factories.h"

namespace {

const std::set<std::string> kVisualKinds = {"Mesh",   "Animator", "Light", "ParticleSystem",
                                            "Ripple", "Shadow",   "Text",  "LineEmitter"};

} // namespace

// The shipped levels show every visual component, and each of their fields is one the component reads.
TEST(DemoLevels, UseEveryVisualComponentWithFieldsTheyRead)
{
    std::set<std::string> used;
    int drifting = 0;
    for (const char* file : {"SaveFile/Level0.xml", "SaveFile/Level1.xml", "SaveFile/Level2.xml"}) {
        tinyxml2::XMLDocument document;
        // The paths are relative, so the test depends on its working directory. The assertion
        // leaves the test at once, because a failed load would give no root element to walk.
        ASSERT_EQ(document.LoadFile(file), tinyxml2::XML_SUCCESS) << file;
        const tinyxml2::XMLElement* root = document.FirstChildElement();
        for (const tinyxml2::XMLElement* box = root->FirstChildElement("Gridbox"); box;
             box = box->NextSiblingElement("Gridbox")) {
            for (const tinyxml2::XMLElement* element = box->FirstChildElement(); element;
                 element = element->NextSiblingElement()) {
                if (!kVisualKinds.count(element->Name()))
                    continue;
                used.insert(element->Name());
                std::unique_ptr<Component> component = CreateComponentNamed(element->Name());
                FieldReadIssues issues;
                component->Load(element, &issues);
                // The text after << is evaluated only when the check fails, so front() is not
                // called on an empty list.
                EXPECT_TRUE(issues.empty()) << file << " " << element->Name() << ": " << issues.front();
            }
        }
        const tinyxml2::XMLElement* layers = root->FirstChildElement("EditorLayers");
        ASSERT_NE(layers, nullptr) << file;
        for (const char* layer : {"ForegroundLayer", "BackgroundLayer"})
            for (const tinyxml2::XMLElement* item = layers->FirstChildElement(layer)->FirstChildElement(); item;
                 item = item->NextSiblingElement()) {
                MeshObject decoration;
                FieldReadIssues issues;
                decoration.Load(item, &issues);
                EXPECT_TRUE(issues.empty()) << file << " " << decoration.GetName() << ": " << issues.front();
                // Depth 5 moves with no parallax, so a decoration there does not count even with
                // the effect on. The bool adds 0 or 1.
                drifting += decoration.parallaxEffect && decoration.depth != 5;
            }
    }
    // Only names from kVisualKinds were inserted, so a mismatch means that some kind occurs in
    // none of the levels.
    EXPECT_EQ(used, kVisualKinds);
    EXPECT_GT(drifting, 0);
}
