#pragma once

// Every failure the game can survive is an Error. Game code lets them travel up to the nearest boundary (a frame
// callback, a received message, a plugin step), which logs them and goes on with the frame.

#include <exception>
#include <string>
#include <string_view>

namespace game {

enum class ErrorKind {
    General,
    NullReference,
    Index,
    MissingKey,
    DuplicateKey,
    BadCast,
    Changed, // a container was changed while it was being enumerated
    Format,
    Overflow,
    Date,
    DivideByZero,
    Argument,
    InvalidOperation,
    NotSupported,
    EndOfData,
    Io,
    Timeout,
    Cancelled,
};

std::string_view ToString(ErrorKind kind);

class Error : public std::exception {
public:
    explicit Error(std::string message) : Error(ErrorKind::General, std::move(message)) {}
    Error(ErrorKind kind, std::string message) : errorKind(kind), text(std::move(message)) {}

    ErrorKind kind() const { return errorKind; }
    const std::string& message() const { return text; }
    const char* what() const noexcept override { return text.c_str(); }

    /// "Kind: message", as it is written to the log.
    std::string ToString() const;

private:
    ErrorKind errorKind;
    std::string text;
};

[[noreturn]] void Throw(ErrorKind kind, std::string message);

// Out of line, so that the checks which call them stay small.
[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowIndex(long long index, long long count);
[[noreturn]] void ThrowChanged();

/// The log text of any exception.
std::string ErrorText(const std::exception& error);
std::string ErrorText(const std::exception_ptr& error);

} // namespace game
