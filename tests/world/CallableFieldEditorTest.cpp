/*
 * Drives the drop-down editor of a callable field through simulated clicks. Each frame runs draw,
 * which calls DrawEditor on the fixture's event, and the tests then compare the event's Function
 * with the indices and names cached in its field. SetUp draws one frame, so a test body starts
 * with an editor that has already been shown.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "events/ActivateFunction.h"
#include "support/GuiDriver.h"
#include "world/CallableField.h"
#include "world/Component.h"

namespace {

class CallableFieldEditor : public ::testing::Test {
protected:
    void SetUp() override { gui.Frame(draw); }

    const CallableField& field() const {
        return static_cast<const CallableField&>(*event.GetFields().callables.at(0));
    }
    // Opens a drop-down by the text it shows and picks an entry of its list.
    void Choose(const std::string& shown, const std::string& entry) {
        // The text must be the one on display at that moment. A failed ASSERT leaves only this
        // helper, so the calling test carries on.
        ASSERT_TRUE(gui.ClickText(shown, draw)) << shown;
        // This frame draws the opened list before an entry is looked for in it.
        gui.Frame(draw);
        ASSERT_TRUE(gui.ClickText(entry, draw)) << entry;
        gui.Frame(draw);
    }

    ActivateFunction event;
    GuiDriver gui;
    // Captures this, so it edits the event member of the same fixture object.
    GuiDriver::Draw draw = [this] { event.DrawEditor(); };
};

std::vector<std::string> FunctionNamesOf(ComponentType type) {
    std::vector<std::string> names;
    const std::unique_ptr<Component> prototype = CreateComponent(type);
    for (const auto& function : prototype->GetFunctions()) {
        // The names are stored as strings of their own because the prototype dies on return.
        names.push_back(function->GetName());
    }
    return names;
}

TEST_F(CallableFieldEditor, ANeverEditedFieldShowsAlertCAndATypeWithFunctionsHoldsItsFirst) {
    EXPECT_EQ(gui.FindText("AlertC").size(), 1u);
    // The cached index is one less than the component type's value.
    EXPECT_EQ(field().cachedComponentType, ComponentTypes::Alert - 1);
    EXPECT_EQ(event.Function, nullptr) << "AlertC has no functions";
    EXPECT_TRUE(gui.FindText("Function Name").empty());

    Choose("AlertC", "Animator");
    const std::vector<std::string> names = FunctionNamesOf(ComponentTypes::Animator);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(field().cachedComponentType, ComponentTypes::Animator - 1);
    EXPECT_EQ(field().functionNames, names);
    ASSERT_NE(event.Function, nullptr);
    EXPECT_EQ(event.Function->GetName(), names[0]);
    EXPECT_EQ(gui.FindText("Function Name").size(), 1u);

    Choose(names[0], names[2]);
    ASSERT_NE(event.Function, nullptr);
    EXPECT_EQ(event.Function->GetName(), names[2]);
    EXPECT_EQ(field().selectedFunction, 2);
}

TEST_F(CallableFieldEditor, ATypeWithoutFunctionsDropsTheHeldOneSoThatTheSavedFieldReadsBack) {
    Choose("AlertC", "Animator");
    ASSERT_NE(event.Function, nullptr);
    Choose("Animator", "Button");
    EXPECT_EQ(event.Function, nullptr);
    EXPECT_TRUE(field().functionNames.empty());

    event.Pull();
    LogCapture log;
    std::unique_ptr<Event> copy = event.Clone();
    // The capture starts after Pull, so only errors logged while cloning can fail this.
    EXPECT_TRUE(log.ErrorLines().empty());
    EXPECT_EQ(SavedXml(*copy), SavedXml(event));
}

TEST_F(CallableFieldEditor, TheHeldFunctionsArgumentsAreEditedUnderProperties) {
    Choose("AlertC", "Animator");
    ASSERT_TRUE(gui.ClickText("Properties", draw));
    EXPECT_EQ(gui.FindText("State").size(), 1u);
    EXPECT_EQ(gui.FindText("Forced").size(), 1u);
}

} // namespace
