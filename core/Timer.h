#pragma once

#include <functional>

// Calls its callback once a duration has elapsed, once or repeatedly; advanced only by Tick.
class Timer {
public:
    using Callback = std::function<void()>;

    // Stores duration and callback, elapsed 0, stopped; repeat and loop interval stay.
    void Set(float duration, Callback callback);
    void SetDuration(float duration) { duration_ = duration; }
    void SetLoopInterval(float interval) { loopInterval_ = interval; }
    float GetLoopInterval() const { return loopInterval_; }

    void Start();
    void StartLoop();
    void Stop();
    void Pause() { stopped_ = true; }
    // Runs again only while elapsed is below the duration.
    void Resume();
    void StopLoop();
    bool IsRunning() const { return !stopped_; }

    // Fires now, whatever the elapsed time and the stopped flag.
    void Trigger();
    // Fires at most once; the time beyond the limit is dropped on a restart.
    void Tick(float dt);

private:
    void AfterFiring();

    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    float loopInterval_ = 0.0f;
    Callback callback_;
    bool stopped_ = true;
    bool repeat_ = false;
};
