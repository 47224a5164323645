/*
 * Checks that MaySaveOver refuses a save when one of the listed components is a placeholder, and
 * logs one line naming the file and the component kind.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "world/Component.h"
#include "world/PlaceholderComponent.h"
#include "world/SaveGuard.h"

namespace {

TEST(SaveGuard, RefusesObjectsHoldingPlaceholderComponents) {
    auto identifier = CreateComponent(ComponentTypes::Identifier);
    // A kind not built yet, whichever kinds the factory builds by now.
    PlaceholderComponent<ComponentTypes::NPC> npc;
    npc.SetType(ComponentTypes::NPC);
    // The same path passes without the placeholder, so the refusal below comes from npc alone.
    EXPECT_TRUE(MaySaveOver("SaveFile/Level1.xml", {identifier.get()}));

    LogCapture log;
    EXPECT_FALSE(MaySaveOver("SaveFile/Level1.xml", {identifier.get(), &npc}));
    EXPECT_EQ(log.CountContaining("ERROR:: Not saving SaveFile/Level1.xml: the NPC component is not built yet"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

} // namespace
