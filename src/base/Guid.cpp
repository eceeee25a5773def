#include "base/Guid.h"

#include "base/Bytes.h"
#include "base/GuidSource.h"
#include "base/Text.h"

#include <atomic>
#include <bit>
#include <random>

namespace game {

namespace {

/// For each byte of the byte form, its position in the text.
constexpr int TextPosition[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int Shift(int position) {
    return 56 - 8 * (position % 8);
}

std::atomic<int64_t> deviceDraws{0};
thread_local int64_t threadDeviceDraws = 0;
thread_local int64_t threadMade = 0;

/// 64 bits from the operating system's source, in two draws.
uint64_t DeviceBits() {
    thread_local std::random_device device;
    static_assert(sizeof(std::random_device::result_type) == 4);
    const uint64_t high = device();
    const uint64_t low = device();
    threadDeviceDraws += 2;
    deviceDraws.fetch_add(2, std::memory_order_relaxed);
    return high << 32 | low;
}

/// xoroshiro128++: its 128 bits of state are seeded whole from the device, its period of 2^128 - 1 outlasts any run,
/// and it passes the usual statistical batteries while costing a few nanoseconds a draw. Two threads start at
/// unrelated points of that period, so their identities meet no more than drawn ones would. It is no cipher, which
/// is why keys come from the device itself.
class Generator {
public:
    Generator() {
        do {
            state[0] = DeviceBits();
            state[1] = DeviceBits();
        } while ((state[0] | state[1]) == 0); // the one state that never leaves itself
    }

    uint64_t Next() {
        const uint64_t s0 = state[0];
        uint64_t s1 = state[1];
        const uint64_t result = std::rotl(s0 + s1, 17) + s0;
        s1 ^= s0;
        state[0] = std::rotl(s0, 49) ^ s1 ^ (s1 << 21);
        state[1] = std::rotl(s1, 28);
        return result;
    }

private:
    uint64_t state[2];
};

// Version 4 and variant 1 mark a random identity.
uint64_t MarkHigh(uint64_t bits) {
    return (bits & ~uint64_t{0xF000}) | 0x4000;
}

uint64_t MarkLow(uint64_t bits) {
    return bits >> 2 | uint64_t{1} << 63;
}

} // namespace

Guid Guid::NewGuid() {
    thread_local Generator generator; // seeded at the thread's first identity
    ++threadMade;
    Guid guid;
    guid.high = MarkHigh(generator.Next());
    guid.low = MarkLow(generator.Next());
    return guid;
}

Guid GuidSource::FromDevice() {
    const uint64_t high = MarkHigh(DeviceBits());
    const uint64_t low = MarkLow(DeviceBits());
    std::array<uint8_t, 16> bytes;
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<uint8_t>((TextPosition[i] < 8 ? high : low) >> Shift(TextPosition[i]));
    return Guid::FromBytes(bytes);
}

int64_t GuidSource::DeviceDrawsOnThisThread() {
    return threadDeviceDraws;
}

int64_t GuidSource::DeviceDraws() {
    return deviceDraws.load(std::memory_order_relaxed);
}

int64_t GuidSource::MadeOnThisThread() {
    return threadMade;
}

Guid Guid::Parse(std::string_view text) {
    Guid guid;
    if (!TryParse(text, guid))
        ThrowMalformed(text);
    return guid;
}

bool Guid::TryParse(std::string_view text, Guid& value) {
    const bool success = value.Read(TrimView(text));
    if (!success)
        value = Empty;
    return success;
}

Guid Guid::FromBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() != 16)
        Throw(ErrorKind::Argument, "a Guid has 16 bytes, not " + std::to_string(bytes.size()));
    Guid guid;
    for (int i = 0; i < 16; ++i)
        (i < 8 ? guid.high : guid.low) |= uint64_t{bytes[i]} << Shift(TextPosition[i]);
    return guid;
}

std::array<uint8_t, 16> Guid::ToBytes() const {
    std::array<uint8_t, 16> bytes;
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<uint8_t>((i < 8 ? high : low) >> Shift(TextPosition[i]));
    return bytes;
}

std::string Guid::ToString(std::string_view pattern) const {
    std::array<uint8_t, 16> bytes;
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<uint8_t>((i < 8 ? high : low) >> Shift(i));
    std::string text = ToHex(bytes);
    if (EqualsIgnoreCase(pattern, "N"))
        return text;
    for (const size_t position : {8, 13, 18, 23})
        text.insert(position, 1, '-');
    if (EqualsIgnoreCase(pattern, "B"))
        return "{" + text + "}";
    if (!pattern.empty() && !EqualsIgnoreCase(pattern, "D"))
        Throw(ErrorKind::Format, "\"" + std::string(pattern) + "\" is not a pattern for a Guid");
    return text;
}

void Guid::ThrowMalformed(std::string_view text) {
    Throw(ErrorKind::Format, "\"" + std::string(text) + "\" is not a Guid");
}

} // namespace game
