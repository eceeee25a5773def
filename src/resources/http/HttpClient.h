#pragma once

// One blocking HTTP exchange, for a worker thread. The path is sent exactly as it is given, with no folding or
// re-encoding. Only http and https are spoken, and a certificate has to verify and to match its host; a request begun
// over https follows no redirection to plain http. Each thread keeps its connections open for its next request, until
// it ends.

#include "base/Bytes.h"
#include "base/Dict.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct HttpRequest {
    static constexpr int DefaultTimeOut = 100'000;
    /// The answers that are read whole (the web services' JSON, a start-up file) take kilobytes; anything bigger is
    /// read piece by piece through `onData`.
    static constexpr size_t DefaultMaxBody = 4 << 20;

    std::string url;
    /// Makes it a POST.
    std::optional<std::string> body = {};
    /// Beside "Accept: */*" and "Connection: keep-alive".
    Dict<std::string, std::string> headers = {};
    /// Milliseconds that may pass without a byte arriving, counted from the start.
    int timeOut = DefaultTimeOut;
    /// Milliseconds that the whole exchange may take, redirections included, by the steady clock; none when 0.
    int deadline = 0;
    /// Bytes of body that the result may hold: the request fails at the byte past them, having held no more. Not for
    /// `onData`, whose taker bounds what it keeps.
    size_t maxBody = DefaultMaxBody;
    /// Bytes of body that each `timeOut` has to bring from the end of the headers on, or the rest of the body that the
    /// answer states where that is less; an answer that keeps the exchange alive more slowly fails as a time-out. None
    /// when 0.
    size_t minBytesPerTimeOut = 0;
    bool useHttp10 = false;
    /// Takes the body piece by piece, in place of the result. If it throws, so does the request.
    std::function<void(ByteView piece)> onData = {};
    /// Asked many times a second.
    std::function<bool()> cancelled = {};
};

namespace Http {

/// The body of a successful reply, after any redirections. Otherwise it throws an Io, Timeout or Cancelled Error whose
/// text quotes neither the address nor the reply, since both may hold a token.
std::string Fetch(const HttpRequest& request);

/// Further requests to a host wait until one of these has ended. For the whole process.
void SetConnectionLimit(int perHost);

/// The schemes that a redirection of a request to this address may lead to: one begun over https stays on it, since
/// plain http would undo its certificate check.
const char* RedirectSchemes(std::string_view url);

/// "http://host:port" of an address: the part that may be logged.
std::string Origin(std::string_view url);
std::string Host(std::string_view url);

/// Percent-encodes what may not appear in an address, and keeps the reserved characters.
std::string EscapeUri(std::string_view url);
/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeData(std::string_view value);

} // namespace Http
} // namespace game
