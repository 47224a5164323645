/*
 * Plays numbered frames by moving a mesh's UV window over the grid of the current sprite sheet.
 * Initialize has to run once the fields are loaded: it repairs bad values, then builds the
 * per-frame times and the sheet start numbers that the rest indexes. After that each Step counts a
 * tick, and when the frame's time is up it shows frameCounter_ and increments it, so during normal
 * play the counter stands one past the frame on screen. Change_State swaps the range firstFrame_
 * to lastFrame_ that Step plays, and the sheet when the new range starts on another one.
 */
#include "render/AnimatorC.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "audio/SoundC.h"
#include "core/TruncatedInt.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "render/RenderLog.h"
#include "world/Entity.h"
#include "world/FieldDescriptor.h"

namespace {

// Keeps onFinish_ callable at all times, since calling an empty std::function throws.
void DoNothing() {}

// A grid size from data: below 1 is logged and taken as 1.
int GridCount(int value, const char* name)
{
    if (value >= 1)
        return value;
    RenderLog(LOG_ERROR, std::string("Animator ") + name + " must be at least 1, using 1");
    return 1;
}

// The steps of a special time entry; none, logged, when no int holds it.
std::optional<int> TimeOf(const Vector2D& entry, const char* field)
{
    const std::optional<int> time = TruncatedInt(entry.y);
    if (!time)
        RenderLog(LOG_ERROR, std::string("Animator ") + field + " time is no number of steps: " +
                                 std::to_string(entry.y));
    return time;
}

} // namespace

// Fields are registered by address so that Load can fill them before Initialize checks them; the
// names are the tags used in data, such as Columns in the cursor's animation.
AnimatorC::AnimatorC() : onFinish_(DoNothing)
{
    AddField("Columns", &columns_, "");
    AddField("Rows", &rows_, "");
    AddField("Frame_Time", &frameTime_, "");
    AddField("DoNotLoop", &doNotLoop_, "");
    AddField("Destroy_When_Finish", &destroyWhenFinished_, "");
    AddField("Number_Of_Frames", &frameCount_, "");
    AddField("Default_State", &defaultState_, "");
    AddField("States", &states_, "");
    AddField("Pause_on_start", &pauseOnStart_, "");
    AddField("Persistent_State", &persistentState_, "");
    AddField("Special_State_Times", &specialStateTimes_, "x: State num, y: Frame Time");
    AddField("Special_Frame_Times", &specialFrameTimes_, "x: Frame num, y: Frame Time");
    AddField("Current_Spritesheet", &currentSheet_, "");
    AddField("Spritesheets", &spriteSheets_, "");
    AddField("Spritesheet_Col_Rows", &sheetGrids_, "");
    AddFunction("Change_State", &AnimatorC::Change_State, {"State", "Forced"});
    AddFunction("Play_Again", &AnimatorC::Play_Again);
    AddFunction("Start_Loop", &AnimatorC::Start_Loop);
    AddFunction("Stop_Loop", &AnimatorC::Stop_Loop);
    AddLink(&mesh_, true);
}

void AnimatorC::Initialize()
{
    // Both counts are divisors in the UV scale and in ShowFrame, so they must be at least 1 before
    // Reset shows a frame.
    columns_ = GridCount(columns_, "Columns");
    rows_ = GridCount(rows_, "Rows");
    if (frameCount_ < 1) {
        RenderLog(LOG_ERROR, "Animator Number_Of_Frames must be at least 1, using 1");
        frameCount_ = 1;
    }
    // Each entry is the first frame of a state. Ascending order lets LastFrameOf derive a state's
    // end from the next entry, and the range check keeps frame indexes inside frameTimes_. Equal
    // neighbours pass: with 0, 4, 4 state 1 covers 4 to 3, which is no frame.
    if (!std::is_sorted(states_.begin(), states_.end()) ||
        (!states_.empty() && (states_.front() < 0 || states_.back() >= frameCount_))) {
        RenderLog(LOG_ERROR, "Animator States must ascend within the frames; states ignored");
        states_.clear();
    }
    if (!states_.empty() && (defaultState_ < 0 || defaultState_ >= static_cast<int>(states_.size()))) {
        RenderLog(LOG_ERROR, "Animator Default_State names no state, using 0");
        defaultState_ = 0;
    }
    if (currentSheet_ < 0 || (currentSheet_ > 0 && currentSheet_ >= static_cast<int>(spriteSheets_.size()))) {
        RenderLog(LOG_ERROR, "Animator Current_Spritesheet names no sheet, using 0");
        currentSheet_ = 0;
    }
    if (spriteSheets_.size() != sheetGrids_.size())
        RenderLog(LOG_WARNING, "Animator Spritesheet_Col_Rows needs one entry per sprite sheet");
    frameTimes_.clear();
    Reset();
    // One entry per frame must exist before the special times are written, because they are stored
    // by index.
    frameTimes_.assign(static_cast<size_t>(frameCount_), frameTime_);
    ApplySpecialTimes();
    if (mesh_)
        mesh_->GetMesh().SetUVScale(1.0f / static_cast<float>(columns_), 1.0f / static_cast<float>(rows_));
    // Warns when the last row would stay empty: a grid of 5 x 4 needs at least 16 frames. Playback
    // goes on either way.
    if (frameCount_ <= (rows_ - 1) * columns_)
        RenderLog(LOG_WARNING, "Number of frames doesn't match columns x rows!");
    if (Graphics* graphics = Graphics::Current()) {
        for (const std::string& sheet : spriteSheets_) {
            Mesh preload(1.0f, 1.0f, sheet);
            graphics->GetTexture(&preload);
        }
    }
    // Step looks at the destroy flag only on its non-looping path, so the flag has to switch
    // looping off.
    if (destroyWhenFinished_)
        doNotLoop_ = true;
}

void AnimatorC::Reset()
{
    paused_ = pauseOnStart_;
    tick_ = 0;
    finished_ = false;
    sheetStarts_.clear();
    long long total = 0;
    size_t sheets = std::min(spriteSheets_.size(), sheetGrids_.size());
    for (size_t i = 0; i < sheets; ++i) {
        // Each sheet starts where the cells of those before it end: grids of 5 x 4 and 3 x 2 give
        // starts 0 and 20. The sum is kept in a long long and capped here, so many large grids
        // cannot overflow an int.
        sheetStarts_.push_back(static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max())));
        // A grid whose cell count no int holds counts as no cells.
        total += std::max(0, TruncatedInt(sheetGrids_[i].y * sheetGrids_[i].x).value_or(0));
    }
    // Without a States list all frames form the single state 0. Nothing is shown yet; the first
    // step that is due shows frame 0.
    if (states_.empty()) {
        frameCounter_ = 0;
        stateCount_ = 1;
        firstFrame_ = 0;
        lastFrame_ = frameCount_ - 1;
        currentState_ = 0;
        return;
    }
    stateCount_ = static_cast<int>(states_.size());
    firstFrame_ = frameCounter_ = states_[static_cast<size_t>(defaultState_)];
    lastFrame_ = LastFrameOf(defaultState_);
    currentState_ = defaultState_;
    // Showing first and incrementing after sets up the rule that the counter is one past the
    // visible frame.
    ShowFrame();
    ++frameCounter_;
}

// A state ends just before the next one starts, and the last state ends with the last frame. With
// states 0, 4, 10 and 16 frames, state 0 ends at 3 and state 2 at 15.
int AnimatorC::LastFrameOf(int state) const
{
    size_t next = static_cast<size_t>(state) + 1;
    return next < states_.size() ? states_[next] - 1 : frameCount_ - 1;
}

// Frame entries are applied after state entries, so a single frame can differ from the rest of its
// state; within one list the later entry wins. Entries with an unusable time or target are skipped
// and the others still count.
void AnimatorC::ApplySpecialTimes()
{
    for (const Vector2D& entry : specialStateTimes_) {
        const std::optional<int> state = TruncatedInt(entry.x);
        const std::optional<int> time = TimeOf(entry, "Special_State_Times");
        if (!time)
            continue;
        // Without a States list only state 0 is accepted, and it stands for the whole animation.
        if (!state || (states_.empty() ? *state != 0 : (*state < 0 || *state >= static_cast<int>(states_.size())))) {
            RenderLog(LOG_ERROR, "Animator Special_State_Times names no state: " +
                                     (state ? std::to_string(*state) : std::to_string(entry.x)));
            continue;
        }
        int first = states_.empty() ? 0 : states_[static_cast<size_t>(*state)];
        int last = states_.empty() ? frameCount_ - 1 : LastFrameOf(*state);
        for (int frame = first; frame <= last; ++frame)
            frameTimes_[static_cast<size_t>(frame)] = *time;
    }
    for (const Vector2D& entry : specialFrameTimes_) {
        const std::optional<int> frame = TruncatedInt(entry.x);
        const std::optional<int> time = TimeOf(entry, "Special_Frame_Times");
        if (!time)
            continue;
        if (!frame || *frame < 0 || *frame >= frameCount_) {
            RenderLog(LOG_ERROR, "Animator Special_Frame_Times names no frame: " +
                                     (frame ? std::to_string(*frame) : std::to_string(entry.x)));
            continue;
        }
        frameTimes_[static_cast<size_t>(*frame)] = *time;
    }
}

void AnimatorC::ShowFrame()
{
    if (!mesh_)
        return;
    // Frames are numbered over all sheets, so the sheet's start is taken off first. Frame 23 on a
    // 3 x 2 sheet starting at 20 becomes cell 3: column 0, row 1, offset (0, 0.5).
    int frame = frameCounter_;
    if (currentSheet_ >= 0 && currentSheet_ < static_cast<int>(sheetStarts_.size()))
        frame -= sheetStarts_[static_cast<size_t>(currentSheet_)];
    frame = std::max(frame, 0);
    mesh_->GetMesh().SetUVOffset(1.0f / static_cast<float>(columns_) * static_cast<float>(frame % columns_),
                                 1.0f / static_cast<float>(rows_) * static_cast<float>(frame / columns_));
}

void AnimatorC::AdvanceFrame()
{
    ShowFrame();
    ++frameCounter_;
}

// The visible frame is the one before the counter. The common frame time stands in when the
// counter is 0 or beyond the table.
int AnimatorC::TimeOfFrameOnScreen() const
{
    if (frameCounter_ < 1 || frameCounter_ > static_cast<int>(frameTimes_.size()))
        return frameTime_;
    return frameTimes_[static_cast<size_t>(frameCounter_ - 1)];
}

// Called after the counter has moved on, so syncFrame_ is compared with the next frame to be
// shown. Clearing the pointer makes each request fire once.
void AnimatorC::CheckSound()
{
    if (syncSound_ && frameCounter_ == syncFrame_) {
        syncSound_->PlayLSFX(syncSoundIndex_, true);
        syncSound_ = nullptr;
    }
}

void AnimatorC::RunOnFinish()
{
    // The callback is moved out and replaced before it runs, so it may install a new one without
    // destroying the function that is executing.
    std::function<void()> callback = std::move(onFinish_);
    onFinish_ = DoNothing;
    callback();
}

void AnimatorC::Update(float) { Step(true); }

// Takes the same step as Update but leaves the owner alive: an animation due to destroy it goes on
// to the pause or queued-state branch instead.
void AnimatorC::DebugDraw() { Step(false); }

void AnimatorC::Step(bool mayDestroy)
{
    // An unforced state change shows its first frame on the very next step, without waiting for a
    // tick count and even while paused.
    if (showAtOnce_) {
        showAtOnce_ = false;
        ShowFrame();
        ++frameCounter_;
        CheckSound();
        return;
    }
    if (paused_)
        return;
    // With a frame time of 8, seven steps return here and the eighth goes on. A time of 1 or less
    // advances on every step.
    if (++tick_ < TimeOfFrameOnScreen())
        return;
    tick_ = 0;
    // The counter passes lastFrame_ as soon as that frame is shown, so getting here means the last
    // frame has also had its full time.
    if (frameCounter_ > lastFrame_) {
        if (!doNotLoop_) {
            frameCounter_ = firstFrame_;
            onFinish_();
        } else if (destroyWhenFinished_ && mayDestroy) {
            if (GetOwner())
                GetOwner()->Destroy();
            return;
        } else if (queuedState_ == -1) {
            // Both flags are set before the callback runs, so a callback that restarts the
            // animation is not undone afterwards.
            paused_ = true;
            finished_ = true;
            RunOnFinish();
            return;
        } else {
            int queued = queuedState_;
            // Change_State ignores a request for the state already playing, so a replay has to
            // rewind the counter itself.
            bool replay = queued == currentState_;
            RunOnFinish();
            Change_State(queued, true);
            if (replay)
                frameCounter_ = firstFrame_;
            // The queued state loops from here on, and -1 marks the queue as empty.
            doNotLoop_ = false;
            queuedState_ = -1;
            onFinish_ = DoNothing;
        }
    }
    AdvanceFrame();
    CheckSound();
}

// Counts the later sheets that start at or before the frame. With starts 0, 20 and 26, frame 23
// passes 20, stops at 26 and gives sheet 1.
int AnimatorC::SheetOfFrame(int frame) const
{
    int sheet = 0;
    for (int start : sheetStarts_) {
        if (start == 0)
            continue;
        if (start > frame)
            break;
        ++sheet;
    }
    return sheet;
}

// Needs both a texture path and a grid for the sheet, else nothing changes. The index must not be
// negative. The sheet and grid are switched before ShowFrame, which computes the cell from them.
bool AnimatorC::SelectSheet(int sheet)
{
    if (sheet >= static_cast<int>(spriteSheets_.size()) || sheet >= static_cast<int>(sheetGrids_.size()))
        return false;
    currentSheet_ = sheet;
    const Vector2D& grid = sheetGrids_[static_cast<size_t>(sheet)];
    // A count no int holds is no count: it is logged and taken as 1.
    SetGrid(TruncatedInt(grid.x).value_or(0), TruncatedInt(grid.y).value_or(0));
    if (mesh_) {
        mesh_->GetMesh().SetTexture(spriteSheets_[static_cast<size_t>(sheet)]);
        mesh_->GetMesh().SetUVScale(1.0f / static_cast<float>(columns_), 1.0f / static_cast<float>(rows_));
    }
    ShowFrame();
    return true;
}

void AnimatorC::SetGrid(int columns, int rows)
{
    columns_ = GridCount(columns, "Spritesheet_Col_Rows columns");
    rows_ = GridCount(rows, "Spritesheet_Col_Rows rows");
}

void AnimatorC::Change_State(int state, bool forced)
{
    if (state == currentState_ || state < 0 || state >= stateCount_)
        return;
    // The persistent state can be left only by a forced change; a negative value turns this off.
    if (!forced && persistentState_ >= 0 && persistentState_ == currentState_)
        return;
    int first = states_.empty() ? 0 : states_[static_cast<size_t>(state)];
    if (!sheetStarts_.empty()) {
        int sheet = SheetOfFrame(first);
        if (sheet != currentSheet_) {
            // Set ahead of SelectSheet because that shows frameCounter_ at once; the old number
            // would pick a wrong cell on the new sheet.
            firstFrame_ = frameCounter_ = first;
            SelectSheet(sheet);
        }
    }
    frameCounter_ = firstFrame_ = first;
    lastFrame_ = states_.empty() ? frameCount_ - 1 : LastFrameOf(state);
    tick_ = 0;
    currentState_ = state;
    // A forced change leaves the first frame to the normal tick count, or to the AdvanceFrame that
    // follows directly when Step made the change.
    showAtOnce_ = !forced;
    finished_ = false;
    paused_ = false;
    onFinish_ = DoNothing;
}

void AnimatorC::Play_Again()
{
    tick_ = 0;
    frameCounter_ = 0;
    ShowFrame();
    paused_ = false;
    finished_ = false;
}

// Rewinds to the start of the current state, not of the whole animation. The mesh keeps its
// picture until the next due step.
void AnimatorC::Start_Loop()
{
    paused_ = false;
    doNotLoop_ = false;
    finished_ = false;
    tick_ = 0;
    frameCounter_ = firstFrame_;
}

void AnimatorC::SetFrameTime(int time)
{
    frameTime_ = time;
    // The refill wipes the special times, so they are applied again on top of the new common time.
    std::fill(frameTimes_.begin(), frameTimes_.end(), time);
    ApplySpecialTimes();
}

// The state now playing is not touched; the new default is read when Initialize resets the
// animation.
void AnimatorC::SetDefaultState(int state)
{
    defaultState_ = state;
    if (FieldDescriptor<int>* field = FindFieldOf(GetFields().ints, defaultState_))
        field->cache = state;
}

// Looping must be off for Step to reach the branch that reads the queue.
void AnimatorC::PlayOnceThen(int state)
{
    queuedState_ = state;
    doNotLoop_ = true;
}

void AnimatorC::SetFrame(int frame)
{
    tick_ = 0;
    frameCounter_ = frame;
    ShowFrame();
}

int AnimatorC::GetFirstFrameOf(int state) const
{
    if (state < 0 || state >= static_cast<int>(states_.size()))
        return 0;
    return states_[static_cast<size_t>(state)];
}

// Holds one request at a time, so a new call replaces a pending one. The sound is not owned and
// must outlive the wait for its frame.
void AnimatorC::SetFrameSound(SoundC* sound, int index, int frame)
{
    syncSound_ = sound;
    syncSoundIndex_ = index;
    syncFrame_ = frame;
}
