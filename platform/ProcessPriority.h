#pragma once
// A short burst of higher scheduling priority for the window animations and the
// clock measurement, which keep the user-interface thread busy on purpose.
//
// The boost only goes as far as an unprivileged process may: the nice value is
// lowered to the floor that RLIMIT_NICE grants (usually that is no change at
// all), never into a real-time scheduling class, even when the program runs
// with privileges. Failure is ignored. On Linux the nice value belongs to the
// calling thread, which is the one that does the busy work.

namespace Platform {

class TPriorityBoost {
public:
    TPriorityBoost();
    ~TPriorityBoost();
    TPriorityBoost(const TPriorityBoost&) = delete;
    TPriorityBoost& operator=(const TPriorityBoost&) = delete;

    // Whether the priority was actually raised.
    bool Raised() const { return raised_; }

private:
    int previous_ = 0;
    bool raised_ = false;
};

} // namespace Platform
