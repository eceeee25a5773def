#pragma once

// How long a test waits for what its own threads and loopback peers do, while it runs frames. Seconds alone would fail
// a test on a loaded or stalled machine, where the process runs little or nothing for a while: the wait gives up only
// once both its seconds and its frames have passed, or after a bound of seconds far above, however few frames ran, so
// that a machine that runs no frame still ends it (and ctest's bound ends a process that hangs inside a frame).

#include <functional>
#include <string>

namespace game {

class Patience {
public:
    struct Bounds {
        double seconds = 0;
        int frames = 0;
        double stalledSeconds = 0;
    };

    /// The clock gives seconds of the machine's steady clock, unless a test of the waits gives its own.
    explicit Patience(Bounds bounds, std::function<double()> clock = SteadySeconds);

    /// Counts a frame run in the wait; false once the patience has run out.
    bool Frame();
    /// "in 120 s and 20000 frames", for the failure.
    std::string Spent() const;

    static double SteadySeconds();

private:
    Bounds bounds;
    std::function<double()> clock;
    double start = 0;
    int frames = 0;
};

} // namespace game
