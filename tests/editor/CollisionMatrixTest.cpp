/*
 * Checks the numbering of the collision matrix's check boxes and that saving keeps it. The boxes
 * form a triangle in which row r has columns 0 to r, counted from row 7 down.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "editor/CollisionMatrix.h"

namespace {

TEST(CollisionMatrixBoxes, RowsRunFromLayerSevenDownToZero) {
    struct Case {
        int row;
        int column;
        int box;
    };
    // Rows 7 to 4 hold 8 + 7 + 6 + 5 = 26 boxes, so (3, 1) is the second box after them.
    const Case cases[] = {{7, 0, 0}, {7, 7, 7}, {6, 0, 8}, {6, 6, 14}, {3, 0, 26}, {3, 1, 27}, {1, 1, 34}, {0, 0, 35}};
    // For (1, 1), rows 7 to 2 hold 33 boxes, so its index is 34; row 0 has the single box 35.
    for (const Case& c : cases) {
        EXPECT_EQ(CollisionMatrix::BoxIndex(c.row, c.column), c.box) << c.row << "," << c.column;
    }
}

TEST(CollisionMatrixBoxes, ABoxIsSavedUnderItsNumber) {
    CollisionMatrix matrix(nullptr);
    matrix.Box(CollisionMatrix::BoxIndex(3, 1)) = true;
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("Collision_Matrix");
    document.InsertEndChild(element);
    matrix.Pull();
    matrix.Save(document, element);
    const tinyxml2::XMLElement* bools = element->FirstChildElement("bools");
    ASSERT_NE(bools, nullptr);
    int count = 0;
    // The running count is also the expected number in each name, so a gap or a swapped pair of
    // elements fails. Box 27 is (3, 1), the one ticked above.
    for (const tinyxml2::XMLElement* box = bools->FirstChildElement(); box != nullptr; box = box->NextSiblingElement()) {
        EXPECT_EQ(std::string(box->Name()), "checkbox" + std::to_string(count));
        EXPECT_STREQ(box->GetText(), count == 27 ? "true" : "false");
        ++count;
    }
    EXPECT_EQ(count, CollisionMatrix::kBoxes);
}

} // namespace
