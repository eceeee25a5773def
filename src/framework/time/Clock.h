#pragma once

#include "base/DateTime.h"

namespace game {

/// What the framework asks of the device: the time, sleep and the number of processors. The base class answers for the
/// real device; a test installs one it drives by hand. Every operation is safe on any thread.
class Clock {
public:
    /// Makes a clock the current one for as long as the scope lives.
    class Scope {
    public:
        explicit Scope(Clock& clock);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Clock* previous;
    };

    static Clock& Current();

    virtual ~Clock() = default;

    /// The device's wall clock, which the user can set. Game code reads TimeMgr instead.
    virtual DateTime LocalNow() const;
    /// Time since some fixed moment; never goes back.
    virtual TimeSpan Elapsed() const;
    virtual void Sleep(int milliseconds);
    virtual int processorCount() const;
};

} // namespace game
