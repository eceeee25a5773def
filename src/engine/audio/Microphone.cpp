/*
 * Provides the silent microphone used when none is installed, and writes samples out as WAV. Start
 * notes the real time and Stop turns the time elapsed into that many zero samples, so callers get
 * a recording of plausible length without a device. EncodeWav works on samples from any source.
 */
#include "engine/audio/Microphone.h"

#include "engine/scene/GameTime.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace game {
namespace {

std::unique_ptr<Microphone>& Installed() {
    static std::unique_ptr<Microphone> installed;
    return installed;
}

void Append(Bytes& out, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

void Append32(Bytes& out, uint32_t value) {
    // Shifting fixes the order as lowest byte first, as WAV requires, whatever the machine's own
    // order.
    const uint8_t le[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    Append(out, le, 4);
}

void Append16(Bytes& out, uint16_t value) {
    const uint8_t le[2] = {uint8_t(value), uint8_t(value >> 8)};
    Append(out, le, 2);
}

} // namespace

Microphone& Microphone::Current() {
    static Microphone silent;
    return Installed() ? *Installed() : silent;
}

void Microphone::Install(std::unique_ptr<Microphone> microphone) {
    // Destroys the microphone installed before, so a reference obtained from Current must not be
    // kept across this call.
    Installed() = std::move(microphone);
}

bool Microphone::Start(int rate) {
    if (rate <= 0)
        return false;
    sampleRate = rate;
    startedAt = GameTime::real();
    recording = true;
    return true;
}

std::vector<int16_t> Microphone::Stop() {
    if (!recording)
        return {};
    recording = false;
    // A negative time must not reach the conversion to size_t. At a rate of 16000, half a second
    // gives 8000 samples.
    const double seconds = std::max(0.0, GameTime::real() - startedAt);
    // Rounded: frames of a sixtieth add up to a hair under the whole seconds held.
    return std::vector<int16_t>(static_cast<size_t>(std::llround(seconds * sampleRate)), 0);
}

Bytes EncodeWav(const std::vector<int16_t>& samples, int rate) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    Bytes out;
    out.reserve(44 + dataSize);
    Append(out, "RIFF", 4);
    // Counts what follows this field: the 44-byte header less its first 8, plus the data. Three
    // samples make 6 bytes of data, 42 here and 50 in all.
    Append32(out, 36 + dataSize);
    Append(out, "WAVEfmt ", 8);
    Append32(out, 16);
    Append16(out, 1); // PCM
    Append16(out, 1); // mono
    Append32(out, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame and bits per sample: one channel of two bytes.
    Append32(out, static_cast<uint32_t>(rate) * 2);
    Append16(out, 2);
    Append16(out, 16);
    Append(out, "data", 4);
    Append32(out, dataSize);
    for (const int16_t sample : samples)
        Append16(out, static_cast<uint16_t>(sample));
    return out;
}

} // namespace game
