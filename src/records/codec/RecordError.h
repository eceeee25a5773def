#pragma once

#include "base/Error.h"

namespace game {

/// Why a record could not be written or read.
enum class RecordFailure {
    // The wire.
    EndOfData,
    Overflow,
    InvalidField,
    InvalidWireType,
    BooleanValue,
    DateTime,
    DecimalScale,
    CorruptGroup,
    WrongGroup,
    SubMessageLength,
    SubMessageEnd,
    TooDeep,
    InvalidOperation,
    // The values.
    Recursion,
    DuplicateKey,
    NullKey,
    NullReference,
    MissingArgument,
    InvalidCast,
    UnexpectedSubtype,
    CannotCreate,
};

std::string_view ToString(RecordFailure failure);

/// Nothing is rolled back: a failed read leaves what was read before it, and the output of a failed write is useless.
class RecordError : public Error {
public:
    RecordError(RecordFailure failure, std::string_view detail);

    RecordFailure failure() const { return reason; }

private:
    RecordFailure reason;
};

[[noreturn]] void Throw(RecordFailure failure, std::string_view detail = {});

} // namespace game
