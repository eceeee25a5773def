/*
 * Records mono 16-bit sound from the default OpenAL capture device between Start and Stop, or
 * hands both calls to the base class when no device opens.
 */
#include "engine/backend/desktop/CaptureMicrophone.h"

#include "base/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace game {

CaptureMicrophone::~CaptureMicrophone() {
    Close();
}

void CaptureMicrophone::Close() {
    if (device) {
        alcCaptureStop(static_cast<ALCdevice*>(device));
        alcCaptureCloseDevice(static_cast<ALCdevice*>(device));
    }
    device = nullptr;
}

bool CaptureMicrophone::Start(int rate) {
    Close();
    if (rate <= 0)
        return false;
    // The buffer size counts samples, not bytes: at 16000 Hz it is 16000 * 60 = 960000.
    ALCdevice* opened = alcCaptureOpenDevice(nullptr, static_cast<ALCuint>(rate), AL_FORMAT_MONO16, rate * MaxSeconds);
    silent = !opened;
    if (silent) {
        console::Info("no capture device: recording silence");
        return Microphone::Start(rate);
    }
    device = opened;
    alcCaptureStart(opened);
    sampleRate = rate;
    recording = true;
    return true;
}

std::vector<int16_t> CaptureMicrophone::Stop() {
    if (silent) {
        silent = false;
        return Microphone::Stop();
    }
    if (!recording || !device)
        return {};
    recording = false;
    auto* opened = static_cast<ALCdevice*>(device);
    // The device gathers the samples itself, so they are read here in one go, and before Close,
    // which discards the device and its buffer.
    ALCint available = 0;
    alcGetIntegerv(opened, ALC_CAPTURE_SAMPLES, 1, &available);
    std::vector<int16_t> samples(static_cast<size_t>(std::max(0, available)));
    if (available > 0)
        alcCaptureSamples(opened, samples.data(), available);
    Close();
    return samples;
}

} // namespace game
