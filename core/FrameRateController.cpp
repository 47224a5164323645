/*
 * Measures a frame between StartFrame and EndFrame and, unless the step is fixed, holds EndFrame
 * back until the frame time has passed. Nanosecond stamps drive the wait and the delta time, while
 * a separate pair of millisecond ticks gives the frame length. The end tick is taken after the
 * wait, so that length includes it.
 */
#include "core/FrameRateController.h"

#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

std::uint64_t Nanoseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}

float SecondsBetween(std::uint64_t from, std::uint64_t to) {
    return static_cast<float>(static_cast<double>(to - from) / 1e9);
}

// Sleep until half a millisecond before the deadline, then spin: Linux wakes well within that.
constexpr std::uint64_t kSpinNanoseconds = 500000;

} // namespace

FrameRateController::FrameRateController(bool fixedStep) : fixedStep_(fixedStep) {}

void FrameRateController::StartFrame() {
    startStamp_ = Nanoseconds();
    startTick_ = static_cast<std::uint32_t>(TickMilliseconds());
}

void FrameRateController::EndFrame() {
    if (fixedStep_) {
        endStamp_ = Nanoseconds();
        dt_ = kFrameTime;
    } else {
        const std::uint64_t deadline = startStamp_ + static_cast<std::uint64_t>(static_cast<double>(kFrameTime) * 1e9);
        const std::uint64_t now = Nanoseconds();
        // Also guards the unsigned subtraction below, which would wrap to a huge sleep on a late
        // frame.
        if (now + kSpinNanoseconds < deadline) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(deadline - kSpinNanoseconds - now));
        }
        // The measured time ends the spin, not the deadline, so dt_ cannot come out below
        // kFrameTime through rounding.
        do {
            endStamp_ = Nanoseconds();
            dt_ = SecondsBetween(startStamp_, endStamp_);
        } while (dt_ < kFrameTime);
        // After a stall of 0.25 s the game still advances by 0.1 s.
        dt_ = std::min(dt_, kMaxDeltaTime);
    }
    endTick_ = static_cast<std::uint32_t>(TickMilliseconds());
}

std::uint64_t FrameRateController::GetFrameMilliseconds() const {
    // Unsigned 32-bit subtraction survives a wrap of the tick counter: 5 - 4294967290 gives 11.
    return static_cast<std::uint32_t>(endTick_ - startTick_);
}

std::string FrameRateController::GetFPSText() const {
    char text[11];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(1.0f / dt_));
    return std::string(text) + " FPS";
}
