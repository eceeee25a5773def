/*
 * Cuts addresses apart by plain text search and percent-encodes text byte by byte. Origin and Host
 * share the same cutting helpers, whose views point into the caller's text, while EscapeUri and
 * EscapeData differ only in the characters they spare.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "resources/http/HttpClient.h"

namespace game::Http {
namespace {

constexpr std::string_view Unreserved = "-._~";
constexpr std::string_view Reserved = ":/?#[]@!$&'()*+,;=";

/// With its "://"; empty when there is none.
std::string_view Scheme(std::string_view url) {
    const size_t end = url.find_first_of(":/?#");
    return end != std::string_view::npos && url.substr(end).starts_with("://") ? url.substr(0, end + 3) : "";
}

std::string_view HostAndPort(std::string_view url) {
    url.remove_prefix(Scheme(url).size());
    url = url.substr(0, url.find_first_of("/?#"));
    // Drops user information up to the last '@'. Without one, rfind gives npos, and npos + 1 wraps
    // to 0, which keeps everything.
    return url.substr(url.rfind('@') + 1);
}

std::string Escape(std::string_view text, std::string_view alsoKept) {
    std::string escaped;
    for (const char c : text) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (isLetter || IsDigit(c) || Contains(Unreserved, {&c, 1}) || Contains(alsoKept, {&c, 1}))
            escaped += c;
        else
            escaped += Format("%{0:X2}", static_cast<uint8_t>(c) + 0);
    }
    return escaped;
}

} // namespace

std::string Origin(std::string_view url) {
    return std::string(Scheme(url)).append(HostAndPort(url));
}

std::string Host(std::string_view url) {
    const std::string_view both = HostAndPort(url);
    // A closing ']' means an IPv6 address without a port: "[::1]" stays whole, and "[::1]:80"
    // loses ":80".
    return ToLower(both.ends_with(']') ? both : both.substr(0, both.rfind(':')));
}

std::string EscapeUri(std::string_view url) {
    return Escape(url, Reserved);
}

std::string EscapeData(std::string_view value) {
    return Escape(value, {});
}

} // namespace game::Http
