// The three values that travel as small sub-messages: GUIDs, date-times and decimals.

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Guid.h"
#include "records/codec/RecordReader.h"
#include "records/codec/RecordWriter.h"

#include <limits>

namespace game {

namespace {

using GuidHalves = std::array<uint64_t, 2>;

/// A date-time is an amount of the largest unit that measures its distance from 1970; the scale is the unit's index.
constexpr int64_t TicksPerUnit[] = {TimeSpan::TicksPerDay,    TimeSpan::TicksPerHour,        TimeSpan::TicksPerMinute,
                                    TimeSpan::TicksPerSecond, TimeSpan::TicksPerMillisecond, 1};
/// With this scale the amount 1 is the latest date-time and -1 the earliest.
constexpr int ExtremeScale = 15;

// The defaults, 0 days, stand for 1970 itself, so a sub-message without fields reads as the epoch.
struct ScaledTime {
    int64_t amount = 0;
    int scale = 0;
};

// The two extremes are tested first, as they have a form of their own. Otherwise the loop tries
// ever smaller units and must stop at the last, a single tick, which divides everything. Noon on 2
// January 1970 is 36 hours after the epoch: days leave a remainder, hours do not, so the result is
// {36, 1}.
ScaledTime ToScaled(DateTime time) {
    if (time == DateTime::MaxValue)
        return {1, ExtremeScale};
    if (time == DateTime::MinValue)
        return {-1, ExtremeScale};
    const int64_t ticks = (time - DateTime::UnixEpoch).ticks();
    int scale = 0;
    while (ticks % TicksPerUnit[scale] != 0)
        ++scale;
    return {ticks / TicksPerUnit[scale], scale};
}

DateTime AfterEpoch(int64_t ticks, DateTimeKind kind) {
    constexpr int64_t Epoch = DateTime::UnixEpoch.ticks();
    // Compares the distance, not the sum, so that the addition below cannot overflow. The lowest
    // distance allowed, -Epoch, leads to tick 0.
    if (ticks < -Epoch || ticks > DateTime::MaxTicks - Epoch)
        Throw(RecordFailure::DateTime, "out of range");
    return DateTime(Epoch + ticks, kind);
}

DateTime FromScaled(ScaledTime time, DateTimeKind kind) {
    if (time.scale == ExtremeScale && (time.amount == 1 || time.amount == -1))
        return DateTime(time.amount == 1 ? DateTime::MaxTicks : 0, kind);
    // Guards the index into TicksPerUnit, which has scales 0 to 5. ExtremeScale with an amount
    // other than 1 or -1 also ends here.
    if (time.scale < 0 || time.scale >= std::ssize(TicksPerUnit))
        Throw(RecordFailure::DateTime, "scale " + std::to_string(time.scale));
    // The product wraps before its range is checked, as it does on the servers.
    return AfterEpoch(time.amount * TicksPerUnit[time.scale], kind);
}

// The plain 64-bit form counts ticks from 1970. Its two limits stand for the extreme date-times
// and are tested first, since AfterEpoch would reject them.
DateTime FromFixedTicks(int64_t ticks) {
    if (ticks == std::numeric_limits<int64_t>::max())
        return DateTime::MaxValue;
    if (ticks == std::numeric_limits<int64_t>::min())
        return DateTime::MinValue;
    return AfterEpoch(ticks, DateTimeKind::Unspecified);
}

DateTimeKind ToKind(int code) {
    if (code < 0 || code > static_cast<int>(DateTimeKind::Local))
        Throw(RecordFailure::DateTime, "kind " + std::to_string(code));
    return static_cast<DateTimeKind>(code);
}

// An omitted field reads back as 0, because the readers below start their variables at 0. The test
// comes before the header, as a header without a value would make the next write fail.
void WriteUnlessZero(RecordWriter& writer, int number, WireType type, uint64_t value) {
    if (value == 0)
        return;
    writer.Header(number, type);
    writer.WriteUInt64(value);
}

} // namespace

// The caller has already written the field's header, which Open consumes. An empty GUID becomes a
// sub-message of length 0; any other takes 18 bytes, two one-byte headers and two halves of 8. The
// halves are copied as they lie in memory, so the bytes keep the order that ToBytes gave them.
void RecordWriter::WriteGuid(const Guid& value) {
    const Token token = Open();
    if (!value.IsEmpty()) {
        const auto halves = std::bit_cast<GuidHalves>(value.ToBytes());
        Header(1, WireType::Fixed64);
        WriteUInt64(halves[0]);
        Header(2, WireType::Fixed64);
        WriteUInt64(halves[1]);
    }
    Close(token);
}

Guid RecordReader::ReadGuid() {
    GuidHalves halves{};
    const Token token = Open();
    while (const int field = ReadHeader()) {
        // Fields may come in any order; a repeated one overwrites the earlier, and a missing half
        // stays 0.
        if (field <= 2)
            halves[field - 1] = ReadUInt64();
        else
            Skip();
    }
    Close(token);
    return Guid::FromBytes(std::bit_cast<std::array<uint8_t, 16>>(halves));
}

// For 36 hours after the epoch this writes 72, the zigzag form of 36, in field 1 and the scale 1
// in field 2.
void RecordWriter::WriteDateTime(const DateTime& value) {
    const ScaledTime time = ToScaled(value);
    const Token token = Open();
    WriteUnlessZero(*this, 1, WireType::SignedVarint, static_cast<uint64_t>(time.amount));
    WriteUnlessZero(*this, 2, WireType::Varint, static_cast<uint64_t>(time.scale));
    Close(token);
}

DateTime RecordReader::ReadDateTime() {
    // This form is a bare number with no sub-message around it, so it is handled before Open.
    if (type == WireType::Fixed64)
        return FromFixedTicks(ReadInt64());

    ScaledTime time;
    DateTimeKind kind = DateTimeKind::Unspecified;
    const Token token = Open();
    while (const int field = ReadHeader()) {
        if (field == 1) {
            if (type != WireType::Varint)
                ThrowWireType();
            // Zigzag cannot be told from the header, whose three type bits are those of any
            // varint. Setting the type here keeps ReadInt64 off its short path, which would return
            // the number undecoded.
            type = WireType::SignedVarint;
            time.amount = ReadInt64();
        } else if (field == 2) {
            time.scale = ReadInt32();
        } else if (field == 3) {
            kind = ToKind(ReadInt32());
        } else {
            Skip();
        }
    }
    Close(token);
    // Converted only now, since the scale may arrive after the amount.
    return FromScaled(time, kind);
}

// The last field holds the scale above a sign bit. For -1.25, low is 125 and the scale 2, so field
// 1 is 125, field 2 is left out and field 3 is 2 * 2 + 1 = 5.
void RecordWriter::WriteDecimal(const Decimal& value) {
    const Token token = Open();
    WriteUnlessZero(*this, 1, WireType::Varint, value.low());
    WriteUnlessZero(*this, 2, WireType::Varint, value.high());
    WriteUnlessZero(*this, 3, WireType::Varint, static_cast<uint64_t>(value.scale() * 2 + value.IsNegative()));
    Close(token);
}

Decimal RecordReader::ReadDecimal() {
    uint64_t low = 0;
    uint32_t high = 0;
    uint32_t scaleAndSign = 0;
    const Token token = Open();
    while (const int field = ReadHeader()) {
        if (field == 1)
            low = ReadUInt64();
        else if (field == 2)
            high = ReadUInt32();
        else if (field == 3)
            scaleAndSign = ReadUInt32();
        else
            Skip();
    }
    Close(token);

    // Zero drops whatever scale and sign came with it, and does so before the scale is checked.
    if (low == 0 && high == 0)
        return {};
    // After the shift the value fits a non-negative int, so only the upper limit needs a test. A 5
    // gives scale 2 and a negative sign.
    const auto scale = static_cast<int>(scaleAndSign >> 1);
    if (scale > Decimal::MaxScale)
        Throw(RecordFailure::DecimalScale);
    return Decimal::FromParts(low, high, (scaleAndSign & 1) != 0, scale);
}

} // namespace game
