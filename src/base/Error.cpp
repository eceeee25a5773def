/*
 * Builds the log text of errors and holds the functions that throw them, the specific ones passing
 * through Throw with a fixed kind and wording.
 */
#include "base/Error.h"

#include <iterator>

namespace game {

std::string_view ToString(ErrorKind kind) {
    static constexpr std::string_view names[] = {
        "Error",
        "NullReference",
        "Index",
        "MissingKey",
        "DuplicateKey",
        "BadCast",
        "Changed",
        "Format",
        "Overflow",
        "Date",
        "DivideByZero",
        "Argument",
        "InvalidOperation",
        "NotSupported",
        "EndOfData",
        "Io",
        "Timeout",
        "Cancelled",
    };
    // The kind's number is the index, so the names must keep the order of ErrorKind. This checks
    // only their count, and relies on Cancelled being last.
    static_assert(std::size(names) == static_cast<size_t>(ErrorKind::Cancelled) + 1);
    return names[static_cast<size_t>(kind)];
}

std::string Error::ToString() const {
    // Qualified because the member of the same name hides the free function.
    return std::string(game::ToString(errorKind)) + ": " + text;
}

void Throw(ErrorKind kind, std::string message) {
    throw Error(kind, std::move(message));
}

void ThrowNullReference() {
    Throw(ErrorKind::NullReference, "a null reference was used");
}

void ThrowIndex(long long index, long long count) {
    Throw(ErrorKind::Index, "index " + std::to_string(index) + " is outside a range of " + std::to_string(count));
}

void ThrowChanged() {
    Throw(ErrorKind::Changed, "the collection was changed during enumeration");
}

std::string ErrorText(const std::exception& error) {
    // The what() of an Error lacks its kind, so the full text needs the real type.
    const auto* known = dynamic_cast<const Error*>(&error);
    return known ? known->ToString() : error.what();
}

std::string ErrorText(const std::exception_ptr& error) {
    if (!error)
        return {};
    // An exception_ptr can be inspected only by rethrowing it, which must not be done with a null
    // one.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return ErrorText(thrown);
    } catch (...) {
        return "unknown failure";
    }
}

} // namespace game
