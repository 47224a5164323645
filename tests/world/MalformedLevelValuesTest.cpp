// Level data whose numbers have no int or byte value: loading and running such a level is defined
// (this suite runs in the sanitizer build too); each refused value is logged, and a clamped one is
// used as its limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics/RigidBodyC.h"
#include "physics/TileSize.h"
#include "render/AnimatorC.h"
#include "support/LogCapture.h"
#include "support/ObjectLevel.h"
#include "world/Entity.h"
#include "world/TransformC.h"

using namespace ObjectXml;

namespace {

std::string Hitbox(const std::string& x, const std::string& y) {
    return Identifier("box") + "<Rigidbody><vec2ds><Hitbox_Size x=\"" + x + "\" y=\"" + y +
           "\"/></vec2ds><bools><HasGravity>false</HasGravity></bools></Rigidbody>";
}

std::string TextColour(const std::string& channel) {
    return Identifier("text") + "<Text><vec3ds><Color x=\"" + channel + "\" y=\"0.5\" z=\"" + channel +
           "\" w=\"1\"/><Outline_Color x=\"1\" y=\"" + channel + "\" z=\"0\" w=\"1\"/></vec3ds></Text>";
}

// Four frames in two sheets of two, the second sheet's grid and the special times as given.
std::string Animator(const std::string& secondGrid, const std::string& stateTime, const std::string& frameTime) {
    return Identifier("anim") + Sprite(1, 1) +
           "<Animator><ints><Number_Of_Frames>4</Number_Of_Frames></ints><vecints><States size=\"2\"><Item0>0"
           "</Item0><Item1>2</Item1></States></vecints><vecstrings><Spritesheets size=\"2\"><Item0>Sprites/a.png"
           "</Item0><Item1>Sprites/b.png</Item1></Spritesheets></vecstrings><vecvec2ds><Spritesheet_Col_Rows "
           "size=\"2\"><Item0 x=\"2\" y=\"1\"/><Item1 " +
           secondGrid + "/></Spritesheet_Col_Rows><Special_State_Times size=\"1\"><Item0 " + stateTime +
           "/></Special_State_Times><Special_Frame_Times size=\"1\"><Item0 " + frameTime +
           "/></Special_Frame_Times></vecvec2ds></Animator>";
}

} // namespace

TEST(MalformedLevelValues, LoadAndRunWithEachRefusedValueLogged) {
    const struct Case {
        const char* name;
        std::string components;
        std::vector<std::string> logged;
    } cases[] = {
        // Not a number or infinite: refused by the reader, which names the place; the field keeps
        // its default.
        {"hitbox width not a number", Hitbox("nan", "2"), {"Gridbox 210 > Rigidbody > vec2ds > Hitbox_Size x: \"nan\""}},
        {"hitbox height infinite", Hitbox("3", "-inf"), {"Gridbox 210 > Rigidbody > vec2ds > Hitbox_Size y: \"-inf\""}},
        {"hitbox beyond the int range", Hitbox("2147483648", "3e9"),
         {"Rigidbody Hitbox_Size x of", "Rigidbody Hitbox_Size y of"}},
        {"text colour not a number", TextColour("nan"),
         {"Text > vec3ds > Color x: \"nan\"", "Text > vec3ds > Color z: \"nan\"",
          "Text > vec3ds > Outline_Color y: \"nan\""}},
        {"text colour infinite", TextColour("inf"),
         {"Text > vec3ds > Color x: \"inf\"", "Text > vec3ds > Color z: \"inf\"",
          "Text > vec3ds > Outline_Color y: \"inf\""}},
        {"text colour far above 1", TextColour("1e30"), {}},
        {"animator grid and times not numbers", Animator("x=\"nan\" y=\"1e10\"", "x=\"nan\" y=\"2\"", "x=\"1\" y=\"nan\""),
         {"Spritesheet_Col_Rows > Item1 x: \"nan\"", "Special_State_Times > Item0 x: \"nan\"",
          "Special_Frame_Times > Item0 y: \"nan\"", "Spritesheet_Col_Rows columns must be at least 1",
          "Spritesheet_Col_Rows rows must be at least 1"}},
        {"animator times beyond the int range", Animator("x=\"2\" y=\"1\"", "x=\"1\" y=\"1e10\"", "x=\"3e9\" y=\"1\""),
         {"Animator Special_State_Times time is no number", "Animator Special_Frame_Times names no frame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogCapture log;
        ObjectLevel level;
        level.Load(Level(Gridbox(10, 10, c.components)));
        level.Steps(3);
        if (AnimatorC* animator = level.Find("anim") ? level.Get("anim").GetComponent<AnimatorC>() : nullptr) {
            animator->Change_State(1, true); // into the second sheet
            level.Steps(3);
        }
        for (const std::string& line : c.logged) {
            EXPECT_EQ(log.CountContaining(line), 1) << line;
        }
        EXPECT_EQ(log.ErrorLines().size(), c.logged.size());
    }
}

// A refused hitbox side is one tile, and with it an odd count: the body is not moved half a tile.
TEST(MalformedLevelValues, ARefusedHitboxSideIsOneTile) {
    ObjectLevel level;
    level.Load(Level(Gridbox(10, 10, Hitbox("nan", "3e9"))));
    const RigidBodyC& body = level.BodyOf("box");
    EXPECT_FLOAT_EQ(body.GetHitboxSize().x, TileSize::Width);
    EXPECT_FLOAT_EQ(body.GetHitboxSize().y, TileSize::Height);
    level.Load(Level(Gridbox(10, 10, Hitbox("1", "1"))));
    const Vector2D oneTile = level.Get("box").GetTransform().position;
    level.Load(Level(Gridbox(10, 10, Hitbox("nan", "inf"))));
    EXPECT_EQ(level.Get("box").GetTransform().position.x, oneTile.x);
    EXPECT_EQ(level.Get("box").GetTransform().position.y, oneTile.y);
}
