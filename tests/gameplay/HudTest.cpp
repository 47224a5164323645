#include <gtest/gtest.h>

#include <string>

#include "HudAnimator.h"
#include "PushedScene.h"
#include "gameplay/HUDC.h"
#include "render/AnimatorC.h"
#include "render/MeshC.h"
#include "world/Entity.h"

namespace {

const std::string kHud = "<Root><Gridbox Number=\"1\"><Transform/><Identifier><strings><ID>HUD</ID></strings>"
                         "</Identifier>" + HudAnimatorXml() + "<HUD/></Gridbox></Root>";

HUDC& HudOf(PushedScene& scene) { return *scene.Find("HUD").GetComponent<HUDC>(); }

} // namespace

TEST(Hud, ShowsItselfInALevelAndStaysOnOnceALevelWasSeen) {
    PushedScene level("SaveFile/Level0.xml");
    level.Load(kHud);
    HUDC& hud = HudOf(level);
    EXPECT_FALSE(hud.IsVisible());
    level.Step();
    EXPECT_TRUE(hud.IsVisible());
    // Known for good: a menu on top no longer hides it, only the HUD event does.
    PushedScene menu("SaveFile/PauseMenu.xml");
    level.Step();
    EXPECT_TRUE(hud.IsVisible());
    hud.SetVisible(false);
    level.Step();
    EXPECT_FALSE(hud.IsVisible());
}

TEST(Hud, OutsideALevelItHidesEveryStepAndUnderAStateThatIsNotASceneItKeepsItsSwitch) {
    PushedScene menu("SaveFile/MainMenu.xml");
    menu.Load(kHud);
    HUDC& hud = HudOf(menu);
    const Mesh& mesh = menu.Find("HUD").GetComponent<MeshC>()->GetMesh();
    EXPECT_FALSE(mesh.hidden);
    hud.SetVisible(true);
    menu.Step();
    EXPECT_FALSE(hud.IsVisible());
    hud.SetVisible(true);
    PushStateThatIsNotAScene();
    menu.Step(3);
    EXPECT_TRUE(hud.IsVisible());
    hud.SetVisible(false);
    menu.Step();
    EXPECT_FALSE(hud.IsVisible());
}

TEST(Hud, TheSwitchShowsAndHidesTheSpriteAndItsAnimation) {
    PushedScene level;
    level.Load(kHud);
    HUDC& hud = HudOf(level);
    Entity& entity = level.Find("HUD");
    hud.SetVisible(false);
    EXPECT_TRUE(entity.GetComponent<MeshC>()->GetMesh().hidden);
    EXPECT_TRUE(entity.GetComponent<AnimatorC>()->IsPaused());
    hud.SetVisible(true);
    EXPECT_FALSE(entity.GetComponent<MeshC>()->GetMesh().hidden);
    EXPECT_FALSE(entity.GetComponent<AnimatorC>()->IsPaused());
}
