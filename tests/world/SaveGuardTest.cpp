#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "world/Component.h"
#include "world/SaveGuard.h"

namespace {

TEST(SaveGuard, RefusesObjectsHoldingPlaceholderComponents) {
    auto identifier = CreateComponent(ComponentTypes::Identifier);
    auto npc = CreateComponent(ComponentTypes::NPC);
    EXPECT_TRUE(MaySaveOver("SaveFile/Level1.xml", {identifier.get()}));

    LogCapture log;
    EXPECT_FALSE(MaySaveOver("SaveFile/Level1.xml", {identifier.get(), npc.get()}));
    EXPECT_EQ(log.CountContaining("ERROR:: Not saving SaveFile/Level1.xml: the NPC component is not built yet"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

} // namespace
