/*
 * Turns a RecordFailure into an exception with a general error kind and a readable text. One
 * switch holds both, so Throw, the RecordError constructor and ToString cannot disagree about a
 * failure.
 */
#include "records/codec/RecordError.h"

namespace game {

namespace {

// The text refers to a string literal, so copies of it stay valid for the whole run.
struct FailureTraits {
    ErrorKind kind;
    std::string_view text;
};

// There is no default case, which lets a compiler warn when a new enumerator has no entry here.
FailureTraits TraitsOf(RecordFailure failure) {
    switch (failure) {
    case RecordFailure::EndOfData:
        return {ErrorKind::EndOfData, "the data ends inside a value"};
    case RecordFailure::Overflow:
        return {ErrorKind::Overflow, "a number does not fit its member"};
    case RecordFailure::InvalidField:
        return {ErrorKind::Format, "invalid field number"};
    case RecordFailure::InvalidWireType:
        return {ErrorKind::Format, "invalid wire type"};
    case RecordFailure::BooleanValue:
        return {ErrorKind::Format, "a boolean is neither 0 nor 1"};
    case RecordFailure::DateTime:
        return {ErrorKind::Date, "invalid date-time"};
    case RecordFailure::DecimalScale:
        return {ErrorKind::Format, "the scale of a decimal is above 28"};
    case RecordFailure::CorruptGroup:
        return {ErrorKind::Format, "end of a group that was not started"};
    case RecordFailure::WrongGroup:
        return {ErrorKind::Format, "a group is closed by another field"};
    case RecordFailure::SubMessageLength:
        return {ErrorKind::Format, "a sub-message has a negative length"};
    case RecordFailure::SubMessageEnd:
        return {ErrorKind::Format, "a sub-message does not end where it should"};
    case RecordFailure::TooDeep:
        return {ErrorKind::Format, "sub-messages are nested too deeply"};
    case RecordFailure::InvalidOperation:
        return {ErrorKind::InvalidOperation, "invalid operation"};
    case RecordFailure::Recursion:
        return {ErrorKind::InvalidOperation, "a record contains itself"};
    case RecordFailure::DuplicateKey:
        return {ErrorKind::DuplicateKey, "a dictionary key occurs twice"};
    case RecordFailure::NullKey:
        return {ErrorKind::Argument, "a dictionary entry has no key"};
    case RecordFailure::NullReference:
        return {ErrorKind::NullReference, "a null value cannot be written here"};
    case RecordFailure::MissingArgument:
        return {ErrorKind::Argument, "there is no value to write"};
    case RecordFailure::InvalidCast:
        return {ErrorKind::BadCast, "invalid cast"};
    case RecordFailure::UnexpectedSubtype:
        return {ErrorKind::InvalidOperation, "Unexpected sub-type"};
    case RecordFailure::CannotCreate:
        return {ErrorKind::InvalidOperation, "cannot create an instance"};
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return {ErrorKind::General, "unknown failure"};
}

// Adds the detail after a colon: InvalidWireType with "7 in field 5" becomes "invalid wire type: 7
// in field 5". Without a detail the text stands alone, with no colon.
std::string Message(RecordFailure failure, std::string_view detail) {
    std::string text(ToString(failure));
    if (!detail.empty())
        text.append(": ").append(detail);
    return text;
}

} // namespace

std::string_view ToString(RecordFailure failure) {
    return TraitsOf(failure).text;
}

// The base class gets only the broad kind, which several failures share: a duplicate field of
// `reason` is kept because Format alone, for example, does not tell WrongGroup from TooDeep.
RecordError::RecordError(RecordFailure failure, std::string_view detail)
    : Error(TraitsOf(failure).kind, Message(failure, detail)), reason(failure) {}

// The detail may be a temporary string, because its characters are copied into the message before
// the exception leaves.
void Throw(RecordFailure failure, std::string_view detail) {
    throw RecordError(failure, detail);
}

} // namespace game
