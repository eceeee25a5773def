#pragma once

// The machine's microphone: mono 16-bit samples from Start to Stop. A back end with a capture device installs its own;
// without one (headless, or no device) recording gives silence of the length recorded.

#include "base/Bytes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class Microphone {
public:
    virtual ~Microphone() = default;

    /// The one in use: the installed one, else the silent one.
    static Microphone& Current();
    /// Null goes back to the silent one.
    static void Install(std::unique_ptr<Microphone> microphone);

    /// False when it cannot record; a recording under way is dropped.
    virtual bool Start(int rate);
    /// The samples since Start; nothing when it was not recording.
    virtual std::vector<int16_t> Stop();
    /// Drops what was recorded.
    virtual void Cancel() { Stop(); }
    virtual bool IsRecording() const { return recording; }

protected:
    bool recording = false;
    int sampleRate = 0;

private:
    double startedAt = 0;
};

/// A WAV file of 16-bit mono samples.
Bytes EncodeWav(const std::vector<int16_t>& samples, int rate);

} // namespace game
