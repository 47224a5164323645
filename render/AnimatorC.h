#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "world/Component.h"
#include "world/FrameSoundReceiver.h"

class MeshC;
class SoundC;

// Plays sprite-sheet animations on its entity's sprite: frames numbered over all sheets,
// grouped into states that loop or play once, counted in update steps.
class AnimatorC final : public Component, public FrameSoundReceiver {
public:
    static constexpr ComponentType kType = ComponentTypes::Animator;

    AnimatorC();

    void Initialize() override;
    void Update(float dt) override;
    void DebugDraw() override;

    void Change_State(int state, bool forced);
    void Play_Again();
    void Start_Loop();
    void Stop_Loop() { doNotLoop_ = true; }

    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }
    bool IsFinished() const { return finished_; }
    bool IsLastTick() const { return frameTime_ == tick_ + 1; }
    int GetFrameTime() const { return frameTime_; }
    void SetFrameTime(int time);
    void SetOnFinish(std::function<void()> callback) { onFinish_ = std::move(callback); }
    // The current state plays to its end, then state follows and loops.
    void PlayOnceThen(int state);
    void SetPersistentState(int state) { persistentState_ = state; }
    // Sets Default_State and its saved copy, so that clones and saves carry it.
    void SetDefaultState(int state);
    // The next frame to be shown.
    int GetCurrentFrame() const { return frameCounter_; }
    int GetCurrentState() const { return currentState_; }
    int GetCurrentSheet() const { return currentSheet_; }
    void SetFrame(int frame);
    // Number_Of_Frames; the number of states (1 without a States list) and a state's first frame.
    int GetFrameCount() const { return frameCount_; }
    // The sheet's grid ("Columns" x "Rows").
    int GetColumns() const { return columns_; }
    int GetRows() const { return rows_; }
    int GetStateCount() const { return stateCount_; }
    int GetFirstFrameOf(int state) const;
    // Starts the sound's looping sound index when the animation reaches frame.
    void SetFrameSound(SoundC* sound, int index, int frame) override;
    // Links the sprite directly (for animators built outside an entity).
    void SetMesh(MeshC* mesh) { mesh_ = mesh; }

private:
    void Step(bool mayDestroy);
    void Reset();
    void ApplySpecialTimes();
    void ShowFrame();
    void AdvanceFrame();
    void CheckSound();
    int TimeOfFrameOnScreen() const;
    int LastFrameOf(int state) const;
    int SheetOfFrame(int frame) const;
    bool SelectSheet(int sheet);
    void SetGrid(int columns, int rows);
    void RunOnFinish();

    int columns_ = 1;
    int rows_ = 1;
    int tick_ = 0;
    int frameTime_ = 20;
    int frameCount_ = 1;
    int frameCounter_ = 0;
    bool paused_ = false;
    bool doNotLoop_ = false;
    bool destroyWhenFinished_ = false;
    std::vector<int> states_;
    std::vector<int> frameTimes_;
    std::vector<int> sheetStarts_;
    int stateCount_ = 0;
    int firstFrame_ = 0;
    int lastFrame_ = 0;
    bool finished_ = false;
    int currentState_ = 0;
    int defaultState_ = 0;
    bool pauseOnStart_ = false;
    int persistentState_ = -1;
    int queuedState_ = -1;
    bool showAtOnce_ = false;
    int currentSheet_ = 0;
    int syncSoundIndex_ = 0;
    int syncFrame_ = 0;
    SoundC* syncSound_ = nullptr;
    std::vector<Vector2D> specialStateTimes_;
    std::vector<Vector2D> specialFrameTimes_;
    std::function<void()> onFinish_;
    std::vector<std::string> spriteSheets_;
    std::vector<Vector2D> sheetGrids_;
    MeshC* mesh_ = nullptr;
};
