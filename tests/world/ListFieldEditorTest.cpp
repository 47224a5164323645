/*
 * Checks resizing of list fields in the editor: what new elements hold, how a typed size is
 * limited, and what happens to a pick that points into the list. Sizes are typed into the drawn
 * inputs and the results are read from the field caches, since resizing does not touch the
 * object's own lists.
 */
#include <gtest/gtest.h>

#include "core/Model.h"
#include "support/GuiDriver.h"
#include "world/ListFieldEditor.h"
#include "world/Serializable.h"
#include "world/SoundStruct.h"

namespace {

// One list of each element kind whose default is easy to tell from a value.
class Lists final : public Serializable {
public:
    Lists() {
        AddField("Route", &route, "");
        AddField("Images", &images, "");
        AddField("Sounds", &sounds, "");
    }
    // These values differ from the defaults of 0, an empty string and a volume of 1.0, so a lost
    // element that came back would show.
    std::vector<int> route{5, 6, 7};
    std::vector<std::string> images{"a.png", "b.png", "c.png"};
    std::vector<SoundStruct> sounds{SoundStruct("x.wav", 0.5f), SoundStruct("y.wav", 0.25f), SoundStruct("z.wav", 0.75f)};
};

// Typing a size into the n-th "Size" input drawn: a click in its box selects what it holds.
void TypeSize(GuiDriver& gui, const GuiDriver::Draw& draw, std::size_t n, const std::string& size) {
    const std::vector<ImVec2> labels = gui.FindText("Size");
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_LT(n, labels.size());
    gui.Click(ImVec2(40.0f, labels[n].y), draw);
    gui.Type(size, draw);
}

TEST(ListFieldEditor, AListShrunkAndGrownAgainGetsDefaultsNotTheLostElements) {
    Lists lists;
    lists.Pull();
    GuiDriver gui;
    const GuiDriver::Draw draw = [&] { lists.DrawEditor(); };
    gui.Frame(draw);
    for (std::size_t n = 0; n < 3; ++n) {
        // Shrinking to 1 and growing to 3 takes the route from 5, 6, 7 to 5 and then to 5, 0, 0.
        // Each of the three lists goes through the same two sizes.
        TypeSize(gui, draw, n, "1");
        TypeSize(gui, draw, n, "3");
    }
    const FieldLists& fields = lists.GetFields();
    EXPECT_EQ(fields.intLists[0].cache, (std::vector<int>{5, 0, 0}));
    ASSERT_EQ(fields.stringLists[0].cache.size(), 3u);
    // Cached strings are character buffers, so they are compared as C strings.
    EXPECT_STREQ(fields.stringLists[0].cache[0].data(), "a.png");
    EXPECT_STREQ(fields.stringLists[0].cache[1].data(), "");
    EXPECT_STREQ(fields.stringLists[0].cache[2].data(), "");
    const std::vector<SoundStruct>& sounds = fields.soundStructs[0].cache;
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0].filename, "x.wav");
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(sounds[i].filename, "");
        EXPECT_FLOAT_EQ(sounds[i].volume, 1.0f);
    }
    EXPECT_EQ(lists.route, (std::vector<int>{5, 6, 7})) << "resizing edits the cache only";
}

TEST(ListFieldEditor, ATypedSizeIsClampedAndNeverNegative) {
    Lists lists;
    lists.Pull();
    GuiDriver gui;
    const GuiDriver::Draw draw = [&] { lists.DrawEditor(); };
    gui.Frame(draw);
    TypeSize(gui, draw, 0, "1000000000");
    EXPECT_EQ(lists.GetFields().intLists[0].cache.size(), static_cast<std::size_t>(kMaxEditedListSize));
    TypeSize(gui, draw, 0, "-5");
    EXPECT_TRUE(lists.GetFields().intLists[0].cache.empty());
}

// A route of points, as a patrol holds it.
class Route final : public Serializable {
public:
    Route() { AddField("Points", &points, ""); }
    std::vector<Vector2D> points{Vector2D(1.0f, 2.0f)};
};

TEST(ListFieldEditor, AResizeDisarmsAPickThatMayPointIntoTheList) {
    Route route;
    route.Pull();
    GuiDriver gui;
    const GuiDriver::Draw draw = [&] { route.DrawEditor(); };
    gui.Frame(draw);
    const std::vector<ImVec2> icons = gui.ImageCentres();
    ASSERT_EQ(icons.size(), 2u);
    gui.Click(icons[0], draw);
    ConfigData& config = Model::Instance()->GetConfig();
    // The pick holds the address of the list's first element.
    ASSERT_EQ(config.positionPickTarget, &route.GetFields().vec2dLists[0].cache[0]);
    // Growing from 1 to 40 points can move the elements to new memory, which would leave that
    // address dangling, so the resize drops the pick.
    TypeSize(gui, draw, 0, "40");
    EXPECT_EQ(route.GetFields().vec2dLists[0].cache.size(), 40u);
    EXPECT_EQ(config.positionPickTarget, nullptr);
}

TEST(ListFieldEditor, ListsReadLongerThanTheLimitKeepTheirElements) {
    struct Case {
        int typed;
        std::size_t current;
        std::size_t expected;
    };
    // The upper bound is the larger of the limit and the current size. With 1200 elements, typing
    // 1300 stays at 1200 and typing 1100 shrinks to 1100; -1 gives 0, and a huge number over 3
    // elements stops at the limit.
    const Case cases[] = {{1200, 1200, 1200}, {1300, 1200, 1200}, {1100, 1200, 1100},
                          {-1, 1200, 0},      {2000000000, 3, kMaxEditedListSize}};
    for (const Case& c : cases) {
        EXPECT_EQ(EditedListSize(c.typed, c.current), c.expected) << c.typed << " typed over " << c.current;
    }
}

} // namespace
