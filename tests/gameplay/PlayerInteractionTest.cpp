#include "PlayerTestLevel.h"

#include "render/LightC.h"

namespace player_test {
namespace {

// A static trigger of 3 x 3 tiles around the resting player's middle.
std::string TriggerAtPlayer(const std::string& components) {
    return Gridbox(60, 34, components + "<Rigidbody><floats><Mass>0</Mass></floats><bools><Blocking>false"
                                        "</Blocking></bools><vec2ds><Hitbox_Size x=\"3\" y=\"3\"/></vec2ds>"
                                        "</Rigidbody>");
}

// A lamp switch: an interactable whose trigger sets "Switched".
std::string LampSwitch(bool interactable) {
    return TriggerAtPlayer(std::string(interactable ? "<Interact/>" : "") +
                           "<EventObject><vecEvents><InteractEvent size=\"1\"><Set_Global_Variable><strings>"
                           "<Variable_Name>Switched</Variable_Name></strings><floats><Value>1</Value></floats>"
                           "</Set_Global_Variable></InteractEvent></vecEvents></EventObject>");
}

std::string Lamp(const char* id, bool on) {
    return TriggerAtPlayer(std::string("<Identifier><strings><ID>") + id + "</ID></strings></Identifier><Light><bools>"
                           "<Turned_On>" + (on ? "true" : "false") + "</Turned_On></bools></Light>");
}

class PlayerInteraction : public PlayerLevel {
protected:
    PlayerInteraction() { Global().ClearGlobalVariables(); }

    static GlobalState& Global() { return Model::Instance()->GetGlobalState(); }

    // Interact pressed for a frame, then released.
    void TapInteract() {
        Hold(kKeyE, true);
        Frame();
        Hold(kKeyE, false);
        Frame();
    }

    LightC& LampLight() const { return *list->GetComponents(ComponentTypes::Light).front()->GetOwner()->GetComponent<LightC>(); }
};

TEST_F(PlayerInteraction, ReleasingInteractAtASwitchRunsItsTrigger) {
    Load("", LampSwitch(true));
    Settle();
    Hold(kKeyE, true);
    Frames(3);
    EXPECT_EQ(Global().GetGlobalVariable("Switched"), 0);
    Hold(kKeyE, false);
    Frame();
    Frames(2);
    EXPECT_EQ(Global().GetGlobalVariable("Switched"), 1);
}

TEST_F(PlayerInteraction, OnlyInteractableObjectsAreUsedAndOnlyWithControls) {
    Load("", LampSwitch(false));
    Settle();
    TapInteract();
    Frames(2);
    EXPECT_EQ(Global().GetGlobalVariable("Switched"), 0);

    Load("", LampSwitch(true));
    Settle();
    player->DisableControls();
    TapInteract();
    Frames(2);
    EXPECT_EQ(Global().GetGlobalVariable("Switched"), 0);
    player->EnableControls();
    Frame();
    TapInteract();
    Frames(2);
    EXPECT_EQ(Global().GetGlobalVariable("Switched"), 1);
}

TEST_F(PlayerInteraction, StandingInASwitchedOnLightLightsThePlayer) {
    Load("", Lamp("Light_Hall", true));
    Settle();
    EXPECT_TRUE(player->IsLit());
    EXPECT_EQ(player->GetCurrentLight(), &LampLight());

    LampLight().Turn_Off();
    Frame();
    EXPECT_FALSE(player->IsLit());
    EXPECT_EQ(player->GetCurrentLight(), nullptr);

    LampLight().Turn_On();
    Frame();
    EXPECT_TRUE(player->IsLit());

    player->SetBodyPosition(Vector2D(0.5f, PlayerPosition().y));
    Frames(2);
    EXPECT_FALSE(player->IsLit());
    EXPECT_EQ(player->GetCurrentLight(), nullptr);
}

TEST_F(PlayerInteraction, OnlyObjectsNamedLightAndSwitchedOnLight) {
    struct Case {
        const char* id;
        bool on;
    };
    const Case cases[] = {{"Lamp_Hall", true}, {"Ligh", true}, {"Light", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Load("", Lamp(c.id, c.on));
        Settle();
        EXPECT_FALSE(player->IsLit());
    }
    Load("", Lamp("Light", true));
    Settle();
    EXPECT_TRUE(player->IsLit());
}

} // namespace
} // namespace player_test
