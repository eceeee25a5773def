#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace game {

/// The most bytes of one text from outside that a log line quotes. An address that an index makes, a name a server
/// sends or a server's reply has no length that we set, and a failure that is retried once a second quotes it again
/// each time, into the one file of the run and into the client log sent to the server. A real bundle's address is
/// about a hundred bytes and a server's message a line or two, so this keeps them whole.
constexpr size_t LogQuoteBytes = 240;

/// A text from outside as a log line quotes it: Excerpt's escapes of control characters and of bytes that are no
/// UTF-8, and, when that is longer than `maxBytes`, its head and its tail (an address's host and its file) with
/// "..." between them and the whole's length after them, as in "http://host/a...b/name.ab (5120 bytes)".
std::string LogQuote(std::string_view text, size_t maxBytes = LogQuoteBytes);
/// An exception's log text (ErrorText), quoted so: its message may hold what a peer sent.
std::string LogQuote(const std::exception& error, size_t maxBytes = LogQuoteBytes);
std::string LogQuote(const std::exception_ptr& error, size_t maxBytes = LogQuoteBytes);

} // namespace game
