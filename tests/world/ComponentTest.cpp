/*
 * Covers what components share: links to siblings, copying, lookup in lists and the XML round
 * trip. A link holds the address of a pointer member and fills it from a list of siblings, which
 * LinkingC makes visible with one required and one optional link. The copying tests depend on two
 * sets of values, the live members and the cached ones that Pull takes from them; Clone, CopyFrom
 * and saving work from the cached set.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "core/Exception.h"
#include "render/MeshC.h"
#include "render/ShadowC.h"
#include "world/Component.h"
#include "world/ComponentLists.h"
#include "world/Entity.h"
#include "world/IdentifierC.h"

namespace {

// A component with a required link to a mesh and an optional one to a shadow.
class LinkingC final : public Component {
public:
    // The type matters beyond identity: the message about a missing required component prints its
    // name, Animator.
    static constexpr ComponentType kType = ComponentTypes::Animator;

    LinkingC() {
        SetType(kType);
        // The link gets the address of the member, so linking and unlinking write straight into
        // mesh and shadow. GetLinks returns the links in the order of these calls.
        AddLink(&mesh, true);
        AddLink(&shadow, false);
    }

    MeshC* mesh = nullptr;
    ShadowC* shadow = nullptr;
};

std::unique_ptr<Component> Make(ComponentType type) { return CreateComponent(type); }

TEST(ComponentLinks, TakeTheFirstSiblingOfTheirType) {
    LinkingC linking;
    auto first = Make(ComponentTypes::Mesh);
    auto second = Make(ComponentTypes::Mesh);
    auto shadow = Make(ComponentTypes::Shadow);
    LogCapture log;
    // The position in the list decides, not the order of creation: second stands before first and
    // wins. The linking component is in the list too, as it would be among its siblings, and is
    // passed over because its type differs.
    linking.LinkComponents({&linking, second.get(), shadow.get(), first.get()});
    EXPECT_EQ(linking.mesh, second.get());
    EXPECT_EQ(linking.shadow, shadow.get());
    EXPECT_TRUE(log.Lines().empty());

    // With no shadow in this list the optional link is left alone rather than reset, so a stale
    // target has to be cleared through Unlink.
    linking.LinkComponents({first.get()});
    EXPECT_EQ(linking.mesh, first.get()) << "relinking overwrites with the current first match";
    EXPECT_EQ(linking.shadow, shadow.get()) << "a link that finds nothing keeps its target";
}

TEST(ComponentLinks, MissingRequiredSiblingLogsOneLineAndOptionalStaysSilent) {
    LinkingC linking;
    LogCapture log;
    // Both links find nothing, yet only the required mesh is reported, hence exactly one line.
    linking.LinkComponents({&linking});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.CountContaining("ERROR:: Could not find required component Mesh for component type Animator"), 1);
    EXPECT_EQ(linking.mesh, nullptr);
}

TEST(ComponentLinks, UnlinkResetsTheFirstLinkOfTheTypeRequiredOrNot) {
    LinkingC linking;
    auto mesh = Make(ComponentTypes::Mesh);
    auto shadow = Make(ComponentTypes::Shadow);
    linking.LinkComponents({mesh.get(), shadow.get()});
    // Unlink goes by type and touches nothing else: mesh keeps its target until its own type is
    // passed.
    linking.Unlink(ComponentTypes::Shadow);
    EXPECT_EQ(linking.shadow, nullptr);
    EXPECT_EQ(linking.mesh, mesh.get());
    linking.Unlink(ComponentTypes::Mesh);
    EXPECT_EQ(linking.mesh, nullptr);
}

TEST(ComponentLinks, SettingNullThrowsTheEngineException) {
    MeshC* target = nullptr;
    ComponentObject<MeshC> link(&target);
    EXPECT_EQ(link.Type(), ComponentTypes::Mesh);
    try {
        link.Set(nullptr);
        // Reached only if Set returns normally; without it a missing exception would let the test
        // pass.
        FAIL() << "no exception";
    } catch (const Kestrune::exception& error) {
        EXPECT_STREQ(error.what(), "Required component not found!!!");
    }
}

// The cast is unchecked, so the component must have been created with the Identifier type.
IdentifierC& AsIdentifier(Component& component) { return static_cast<IdentifierC&>(component); }

TEST(ComponentCopies, CloneCopiesTheEditedValuesAndLeavesTheSourceAlone) {
    auto source = Make(ComponentTypes::Identifier);
    AsIdentifier(*source).id = "Door_3";
    // Pull fixes Door_3 as the cached value. The next assignment changes only the live id, so the
    // clone receives Door_3 and the source keeps its later text.
    source->Pull();
    AsIdentifier(*source).id = "changed in play";
    source->SetDisabled(true);
    Entity owner;
    source->SetOwner(&owner);

    std::unique_ptr<Component> copy = source->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(AsIdentifier(*copy).id, "Door_3");
    EXPECT_EQ(copy->GetType(), ComponentTypes::Identifier);
    EXPECT_TRUE(copy->IsDisabled());
    // The disabled flag travels with the copy, but the ties to an owner and an entity list do not;
    // the clone has to be added to an entity anew.
    EXPECT_EQ(copy->GetOwner(), nullptr);
    EXPECT_EQ(copy->GetEntityList(), nullptr);
    EXPECT_EQ(AsIdentifier(*source).id, "changed in play");
    // The two XML texts agree although the live ids differ, because saving uses the cached values.
    EXPECT_EQ(SavedXml(*copy), SavedXml(*source));
}

TEST(ComponentCopies, CopyFromTakesCachedValuesOfTheSameTypeOnly) {
    auto source = Make(ComponentTypes::Identifier);
    AsIdentifier(*source).id = "Lamp";
    source->Pull();
    source->SetDisabled(true);

    auto target = Make(ComponentTypes::Identifier);
    target->CopyFrom(*source);
    EXPECT_EQ(AsIdentifier(*target).id, "Lamp");
    EXPECT_TRUE(target->IsDisabled());

    auto other = Make(ComponentTypes::Mesh);
    LogCapture log;
    target->CopyFrom(*other);
    EXPECT_EQ(log.CountContaining("ERROR:: Cannot copy data from a component of a different type!"), 1);
    EXPECT_EQ(AsIdentifier(*target).id, "Lamp");
    // The mesh was never disabled, so a flag that is still set shows that the refused copy changed
    // nothing, not even the part common to all types.
    EXPECT_TRUE(target->IsDisabled());
}

TEST(ComponentLists, FindTakesTheFirstOfTheTypeAndCloneKeepsOrderAndEditedValues) {
    auto door = Make(ComponentTypes::Identifier);
    AsIdentifier(*door).id = "Door";
    door->Pull();
    auto mesh = Make(ComponentTypes::Mesh);
    auto lamp = Make(ComponentTypes::Identifier);
    AsIdentifier(*lamp).id = "Lamp";
    lamp->Pull();
    // These pointers own nothing; door, mesh and lamp must stay alive while the list is used.
    const std::vector<Component*> components = {mesh.get(), door.get(), lamp.get()};

    EXPECT_EQ(FindComponentByType(ComponentTypes::Identifier, components), door.get());
    EXPECT_EQ(FindComponentByType(ComponentTypes::Light, components), nullptr);
    EXPECT_EQ(FindComponentByType(ComponentTypes::Mesh, std::vector<Component*>{}), nullptr);

    const std::vector<std::unique_ptr<Component>> clones = CloneComponents(components);
    ASSERT_EQ(clones.size(), 3u);
    EXPECT_EQ(clones[0]->GetType(), ComponentTypes::Mesh);
    EXPECT_EQ(AsIdentifier(*clones[1]).id, "Door");
    EXPECT_EQ(AsIdentifier(*clones[2]).id, "Lamp");
    // Equal values are not enough: the clone must be an object of its own.
    EXPECT_NE(clones[1].get(), door.get());
}

TEST(ComponentLinks, AreListedWithTheirTypeAndRequiredFlag) {
    LinkingC linking;
    const auto& links = linking.GetLinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->Type(), ComponentTypes::Mesh);
    EXPECT_TRUE(links[0]->IsRequired());
    EXPECT_EQ(links[1]->Type(), ComponentTypes::Shadow);
    EXPECT_FALSE(links[1]->IsRequired());
}

// Saving and loading every kind gives the same XML again; kinds with fields keep their values.
TEST(ComponentFields, EveryKindRoundTripsThroughXml) {
    for (ComponentType type = 0; type < ComponentTypes::Count; ++type) {
        auto original = Make(type);
        // Takes the initial member values into the cache before the first save.
        original->Pull();
        const std::string saved = SavedXml(*original);
        tinyxml2::XMLDocument document;
        // The element belongs to document, which therefore has to live until Load has finished.
        const tinyxml2::XMLElement* host = ParseRoot(document, saved.c_str());
        auto loaded = Make(type);
        loaded->Load(host);
        EXPECT_EQ(SavedXml(*loaded), saved) << ComponentName(type);
    }
    tinyxml2::XMLDocument document;
    // The loop compares default values only, which a loader that ignored its input could also
    // produce. An id that differs from the default proves that text really passes through saving
    // and loading.
    auto identifier = Make(ComponentTypes::Identifier);
    identifier->Load(ParseRoot(document, "<Identifier><strings><ID>BGMSpeaker</ID></strings></Identifier>"));
    auto copy = Make(ComponentTypes::Identifier);
    tinyxml2::XMLDocument again;
    copy->Load(ParseRoot(again, SavedXml(*identifier).c_str()));
    EXPECT_EQ(AsIdentifier(*copy).id, "BGMSpeaker");
}

} // namespace
