/*
 * Runs events that change the camera, the view or the visual components of an entity over time.
 * Most tests hand over an event, step the queue and look at the value at its start, part of the
 * way or at its end. Values on the way are compared with a tolerance, while end values must match
 * almost exactly, because an event lands on its end value whatever the rounding of the steps. The
 * remaining tests leave out the camera, view or component and expect one log line and an end at
 * the next queue check.
 */
#include "EventTestSupport.h"

#include "render/LightC.h"
#include "render/MeshC.h"
#include "render/TextC.h"
#include "render/Font.h"
#include "world/TransformC.h"

namespace {

TEST_F(ScreenEventRun, ZoomStartsAtItsValueAndEndsAtTheEndValueWithinItsDuration) {
    entity.RunEvents(ReadEvents(
        "<Camera_Zoom><floats><Starting_Zoom>0.5</Starting_Zoom><Ending_Zoom>1</Ending_Zoom><Duration>1</Duration>"
        "</floats></Camera_Zoom>"));
    // The starting value is applied as the event is handed over, before any queue check.
    EXPECT_FLOAT_EQ(camera.zoom, 0.5f);
    const int steps = StepsUntilIdle();
    // Summing 60 float steps may reach one second a step early or late, so either count is
    // accepted.
    EXPECT_GE(steps, 59);
    EXPECT_LE(steps, 60);
    EXPECT_FLOAT_EQ(camera.zoom, 1.0f);

    // A Starting_Zoom of 0 means that the zoom starts from the camera's present value. From 0.8 to
    // 2 is 1.2, spread over the 30 steps of half a second, so the first step gives 0.8 + 0.04 =
    // 0.84.
    camera.zoom = 0.8f;
    entity.RunEvents(ReadEvents("<Camera_Zoom><floats><Starting_Zoom>0</Starting_Zoom><Ending_Zoom>2</Ending_Zoom>"
                                "<Duration>0.5</Duration></floats></Camera_Zoom>"));
    EXPECT_FLOAT_EQ(camera.zoom, 0.8f);
    entity.UpdateEvents(kStep);
    EXPECT_NEAR(camera.zoom, 0.8f + 1.2f / 30.0f, 1e-4f);
}

TEST_F(ScreenEventRun, FadeEndsOpaqueAndStays) {
    // Two seconds are 120 steps, and one more check finishes the fade.
    EXPECT_EQ(Run(ReadEvents("<Camera_Fade><floats><Duration>2</Duration></floats></Camera_Fade>")), 121);
    EXPECT_FLOAT_EQ(camera.frameMesh.tint.w, 1.0f);
    // Another event runs through the queue to show that the screen stays opaque after the fade has
    // left it.
    entity.RunEvents(ReadEvents("<Wait/>"));
    StepsUntilIdle();
    EXPECT_FLOAT_EQ(camera.frameMesh.tint.w, 1.0f);
}

TEST_F(ScreenEventRun, ShakeStartsOnceAndWaitsItsTime) {
    // Cleared first, so that the time read below can only come from the event.
    camera.shakeTime = 0.0f;
    entity.RunEvents(ReadEvents(
        "<Camera_Shake><floats><Intensity>0.01</Intensity><Shake_Time>0.51</Shake_Time></floats></Camera_Shake>"));
    EXPECT_FLOAT_EQ(camera.shakeTime, 0.51f);
    EXPECT_FLOAT_EQ(camera.shakeMagnitude, 0.01f);
    // 0.51 s is 30.6 steps, so the event leaves the queue at the 31st check.
    EXPECT_EQ(StepsUntilIdle(), 31);
}

TEST_F(ScreenEventRun, OffsetAndTargetFinishInStart) {
    // Both events do all their work as they start, so each takes one check. Without a Lock_X the
    // camera stays unlocked in x, and the target is the entity that runs the event.
    EXPECT_EQ(Run(ReadEvents("<Camera_Offset><vec2ds><Camera_Offset x=\"0.1\" y=\"0.2\"/></vec2ds></Camera_Offset>"
                             "<Camera_Target><bools><Lock_Y>true</Lock_Y></bools></Camera_Target>")),
              2);
    EXPECT_FLOAT_EQ(camera.offset.x, 0.1f);
    EXPECT_FLOAT_EQ(camera.offset.y, 0.2f);
    EXPECT_TRUE(camera.easing);
    EXPECT_EQ(camera.GetTarget(), &entity);
    EXPECT_FALSE(camera.lockX);
    EXPECT_TRUE(camera.lockY);
}

TEST_F(ScreenEventRun, MoveEasedBothWaysIsHalfWayAtHalfTime) {
    // The destination is relative: from (1, 0) by (1, 0.5) to (2, 0.5). Half of that way is (1.5,
    // 0.25), and easing at both ends leaves the middle where it would be without easing.
    camera.position = Vector2D(1.0f, 0.0f);
    entity.RunEvents(ReadEvents(
        "<Move_Camera><floats><Duration>1</Duration></floats><vec2ds><Relative_Destination x=\"1\" y=\"0.5\"/>"
        "</vec2ds><bools><Ease_In>true</Ease_In><Ease_Out>true</Ease_Out></bools></Move_Camera>"));
    for (int step = 0; step < 30; ++step) {
        entity.UpdateEvents(kStep);
    }
    EXPECT_NEAR(camera.position.x, 1.5f, 1e-3f);
    EXPECT_NEAR(camera.position.y, 0.25f, 1e-3f);
    StepsUntilIdle();
    EXPECT_FLOAT_EQ(camera.position.x, 2.0f);
    EXPECT_FLOAT_EQ(camera.position.y, 0.5f);
}

TEST_F(ScreenEventRun, BlurPassesThroughTruncatedValuesToItsEnd) {
    std::vector<int> seen;
    entity.RunEvents(ReadEvents("<Blur_Screen><ints><endBlur>5</endBlur></ints><floats><duration>1</duration></floats>"
                                "</Blur_Screen>"));
    while (entity.HasEvents()) {
        entity.UpdateEvents(kStep);
        // Only changes are recorded. The blur is a whole number, so each value lasts for several
        // steps, and a list without gaps or repeats shows that it rises steadily to 5.
        if (seen.empty() || seen.back() != CurrentView().blurAmount) {
            seen.push_back(CurrentView().blurAmount);
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ScreenEventRun, BrightnessAndOpacityReachTheirEnds) {
    // The two events run one after the other in one queue. Fade_Space names no end value and ends
    // at opacity 0.
    Run(ReadEvents("<Change_Lighting_World><floats><End_Brightness>0.2</End_Brightness><Duration>0.5</Duration>"
                   "</floats></Change_Lighting_World><Fade_Space><floats><Duration>0.25</Duration></floats></Fade_Space>"));
    EXPECT_FLOAT_EQ(CurrentView().brightness, 0.2f);
    EXPECT_FLOAT_EQ(CurrentView().opacity, 0.0f);
}

// Kinds that find no camera or view log their line and finish at the next queue check.
TEST_F(EventRun, ScreenKindsWithoutTheirCameraOrViewFinishWithOneLine) {
    const char* kinds[] = {"Camera_Fade", "Camera_Offset", "Camera_Shake", "Camera_Target", "Camera_Zoom",
                           "Move_Camera", "Blur_Screen", "Change_Lighting_World", "Fade_Space"};
    for (const char* kind : kinds) {
        LogCapture log;
        EXPECT_EQ(Run(ReadEvents(std::string("<") + kind + "/>")), 1) << kind;
        EXPECT_EQ(log.ErrorLines().size(), 1u) << kind;
        // The line has to carry the name of the kind, so that the log tells which event failed.
        EXPECT_EQ(log.CountContaining(std::string(kind) + ": "), 1) << kind;
    }
}

} // namespace

namespace {

class VisualEvents : public ScreenEventRun {
protected:
    // Attaches a component by hand, setting the type and list before the entity takes ownership.
    // The reference is taken before the move and stays valid, since moving a unique_ptr does not
    // move the object it owns. T needs a default constructor and a kType.
    template <class T>
    T& Add() {
        auto component = std::make_unique<T>();
        component->SetType(T::kType);
        component->SetEntityList(&list);
        T& added = *component;
        entity.AddComponent(std::move(component));
        return added;
    }
};

TEST_F(VisualEvents, TintMovesToItsEnd) {
    MeshC& mesh = Add<MeshC>();
    entity.RunEvents(ReadEvents("<Change_Tint><vec3ds><End_Tint x=\"1\" y=\"0\" z=\"0\" w=\"1\"/></vec3ds><floats>"
                                "<Duration>0.5</Duration></floats></Change_Tint>"));
    for (int step = 0; step < 15; ++step) {
        entity.UpdateEvents(kStep);
    }
    // 15 of 30 steps bring y from 1 halfway to 0. One step changes it by about 0.033, so the
    // tolerance of 0.02 still catches a step too many or too few.
    EXPECT_NEAR(mesh.GetMesh().tint.y, 0.5f, 0.02f);
    StepsUntilIdle();
    EXPECT_FLOAT_EQ(mesh.GetMesh().tint.y, 0.0f);
    EXPECT_FLOAT_EQ(mesh.GetMesh().tint.x, 1.0f);
}

TEST_F(VisualEvents, LightingMovesTheTintOrTheGradient) {
    LightC& light = Add<LightC>();
    // Starting from black makes each colour channel that the event raises visible.
    light.GetTint() = Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    Run(ReadEvents("<Change_Lighting><vec3ds><End_Tint x=\"1\" y=\"1\" z=\"0\" w=\"0.5\"/></vec3ds><floats>"
                   "<Duration>0.25</Duration></floats></Change_Lighting>"));
    EXPECT_FLOAT_EQ(light.GetTint().x, 1.0f);
    EXPECT_FLOAT_EQ(light.GetTint().w, 0.5f);

    // A gradient of another length than the light's own reaches its end colour by colour.
    light.GetGradient() = {Vector4(0, 0, 0, 1), Vector4(1, 1, 1, 1)};
    Run(ReadEvents("<Change_Lighting><vecvec4ds><End_Gradient size=\"3\"><Item0 x=\"1\" y=\"0\" z=\"0\" w=\"1\"/>"
                   "<Item1 x=\"0\" y=\"1\" z=\"0\" w=\"1\"/><Item2 x=\"0\" y=\"0\" z=\"1\" w=\"1\"/></End_Gradient>"
                   "</vecvec4ds><floats><Duration>0.25</Duration></floats></Change_Lighting>"));
    // The light had two colours and the event ends with three, so the list has taken over the
    // length of the end gradient.
    ASSERT_EQ(light.GetGradient().size(), 3u);
    EXPECT_FLOAT_EQ(light.GetGradient()[2].z, 1.0f);
    EXPECT_FLOAT_EQ(light.GetGradient()[2].x, 0.0f);
    // The tint keeps the value from the first event: an event with a gradient leaves it alone.
    EXPECT_FLOAT_EQ(light.GetTint().x, 1.0f);
}

struct TextMove {
    bool relative;
    // With a relative offset the event's values are added to the text's own: (0.1, 0.2) + (0.3, 0)
    // = (0.4, 0.2). Otherwise they replace it, giving (0.3, 0).
    Vector2D expectedEnd;
};

TEST_F(VisualEvents, TextMovesItsSizeOffsetAndColourToTheirEnds) {
    // Own offset (0.1, 0.2); the event goes from (0, 0) to (0.3, 0) over 0.5 s.
    for (const TextMove& move : {TextMove{true, Vector2D(0.4f, 0.2f)}, TextMove{false, Vector2D(0.3f, 0.0f)}}) {
        // A new owner and text for each case, so that both start from the same own offset.
        Entity owner;
        owner.SetEntityList(&list);
        auto added = std::make_unique<TextC>();
        added->SetType(TextC::kType);
        added->SetEntityList(&list);
        TextC& text = *added;
        owner.AddComponent(std::move(added));
        text.SetOffset(Vector2D(0.1f, 0.2f));
        // Has to come before GetTextId is used, and after SetOffset, so that the starting x taken
        // from the font belongs to the text's own offset.
        text.Initialize();
        const float startX = text.GetFont()->GetText(text.GetTextId()).x;
        owner.RunEvents(ReadEvents(
            std::string("<Text_Transition><vec2ds><End_Offset x=\"0.3\" y=\"0\"/></vec2ds><vec3ds>"
                        "<Begin_Color x=\"0\" y=\"0\" z=\"0\" w=\"0\"/><End_Color x=\"1\" y=\"1\" z=\"1\" "
                        "w=\"1\"/></vec3ds><floats><Begin_Size>10</Begin_Size><End_Size>20</End_Size><Duration>0.5"
                        "</Duration></floats><bools><Relative_Offset>") +
            (move.relative ? "true" : "false") + "</Relative_Offset></bools></Text_Transition>"));
        owner.UpdateEvents(kStep);
        // Where the move starts: at the text's own offset or at the origin. The first step then
        // adds 0.3 / 30 = 0.01 in x.
        const Vector2D first = move.relative ? Vector2D(0.1f, 0.2f) : Vector2D();
        EXPECT_NEAR(text.GetOffset().x, first.x + 0.01f, 1e-4f) << move.relative;
        EXPECT_NEAR(text.GetOffset().y, first.y, 1e-4f) << move.relative;
        // One update has already been made above, so the count starts at 1 and the loop stops at
        // 15 of 30 steps. That is the middle between sizes 10 and 20 and between alpha 0 and 1.
        int steps = 1;
        for (; steps < 15; ++steps) {
            owner.UpdateEvents(kStep);
        }
        EXPECT_NEAR(text.GetSize(), 15.0f, 1e-3f);
        EXPECT_NEAR(text.color.w, 0.5f, 1e-4f);
        // Rule B: steps while a whole step fits in what remains of 0.5 s, then lands on the end values.
        while (owner.HasEvents() && steps < 100) {
            owner.UpdateEvents(kStep);
            ++steps;
        }
        EXPECT_GE(steps, 30);
        EXPECT_LE(steps, 31);
        EXPECT_FLOAT_EQ(text.GetSize(), 20.0f);
        EXPECT_FLOAT_EQ(text.GetOffset().x, move.expectedEnd.x) << move.relative;
        EXPECT_FLOAT_EQ(text.GetOffset().y, move.expectedEnd.y) << move.relative;
        EXPECT_FLOAT_EQ(text.color.x, 1.0f);

        // What the renderer draws follows at the text's next update.
        text.Update(kStep);
        const TextEntry& entry = text.GetFont()->GetText(text.GetTextId());
        // The font's entry stores colours as bytes, so an alpha of 1 becomes 255. Both end
        // offsets, 0.4 and 0.3, lie right of the initial 0.1, so x has grown in either case.
        EXPECT_EQ(entry.color.a, 255);
        EXPECT_GT(entry.x, startX) << move.relative;
    }
}

TEST_F(EventRun, TextTransitionWithoutTextSaysSoAndFinishes) {
    LogCapture log;
    EXPECT_EQ(Run(ReadEvents("<Text_Transition><floats><Duration>1</Duration></floats></Text_Transition>")), 1);
    // This message does not contain the name of the event kind.
    EXPECT_EQ(log.CountContaining("ERROR:: Text component not added!"), 1);
}

TEST_F(EventRun, VisualKindsWithoutTheirComponentFinishWithOneLine) {
    for (const char* kind : {"Change_Tint", "Create_Ripple", "WaitForLineEmitter", "Wait_For_Particles",
                             "Text_Transition"}) {
        LogCapture log;
        EXPECT_EQ(Run(ReadEvents(std::string("<") + kind + "/>")), 1) << kind;
        // Only the number of lines is checked, as the wording differs between kinds.
        EXPECT_EQ(log.ErrorLines().size(), 1u) << kind;
    }
}

} // namespace
