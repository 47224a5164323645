#include "core/Model.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Model, InstanceAloneBuildsMembersWithoutStartUp) {
    Model* model = Model::Instance();
    EXPECT_EQ(model, Model::Instance());
    EXPECT_FALSE(model->GetWindow().IsRunning());
    EXPECT_TRUE(model->GetGameStateManager().IsRunning());
    EXPECT_EQ(model->GetDeltaTime(), 0.0f);
    EXPECT_EQ(model->GetFPSText(), "inf FPS");
    model->Run();  // no window: leaves at once
    EXPECT_EQ(model->GetFrameTimeTotal(), 0u);
}

// The model holds the physics, whose contact rankings sit on their own cache lines: the instance
// must have the model's alignment (code built with wide vector stores faults without it).
TEST(Model, InstanceHasTheModelsAlignment) {
    static_assert(alignof(Model) >= 64, "the physics asks for cache-line alignment");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Model::Instance()) % alignof(Model), 0u);
}

TEST(Model, EditorIdCountersPerKind) {
    Model* model = Model::Instance();
    const int first = model->NextEditorId(1);
    EXPECT_EQ(model->NextEditorId(1), first + 1);
    EXPECT_GE(first, 2000);
    EXPECT_LT(first, 3000);
    EXPECT_EQ(model->NextEditorId(3), -1);
    EXPECT_EQ(model->NextEditorId(-1), -1);
}

TEST(Model, PausedGameSeesZeroDeltaTime) {
    Model* model = Model::Instance();
    FrameRateController& clock = model->GetFrameRateController();
    clock.StartFrame();
    clock.EndFrame();
    model->SetPaused(true);
    EXPECT_TRUE(model->IsPaused());
    EXPECT_EQ(model->GetDeltaTime(), 0.0f);
    EXPECT_GT(clock.GetDeltaTime(), 0.0f);
    model->SetPaused(false);
    EXPECT_EQ(model->GetDeltaTime(), clock.GetDeltaTime());
}
