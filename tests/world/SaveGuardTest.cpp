#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "world/Component.h"
#include "world/SaveGuard.h"

namespace {

// A built component holding an event list.
class ListHolderC final : public Component {
public:
    ListHolderC() {
        SetType(ComponentTypes::Identifier);
        AddField("Events", &events, "");
    }
    EventList events;
};

TEST(SaveGuard, RefusesObjectsHoldingPlaceholderKinds) {
    auto identifier = CreateComponent(ComponentTypes::Identifier);
    auto player = CreateComponent(ComponentTypes::Player);
    ListHolderC holder;
    EXPECT_TRUE(MaySaveOver("SaveFile/Level1.xml", {identifier.get(), &holder}));

    LogCapture log;
    EXPECT_FALSE(MaySaveOver("SaveFile/Level1.xml", {identifier.get(), player.get()}));
    EXPECT_EQ(CountIn(log, "ERROR:: Not saving SaveFile/Level1.xml: the Player component is not built yet"), 1);

    holder.events.push_back(CreateEvent(EventTypes::Wait));
    EXPECT_FALSE(MaySaveOver("SaveFile/Prefabs/Door.xml", {&holder}));
    EXPECT_EQ(CountIn(log, "the Wait event is not built yet"), 1);
    EXPECT_EQ(log.Lines().size(), 2u);
}

} // namespace
