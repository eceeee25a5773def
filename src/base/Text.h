#pragma once

// Text is UTF-8 in std::string. Positions and lengths are in bytes, except in the functions named ...16, which count
// 16-bit code units as the servers and the tables do. Nothing here depends on the locale, and malformed UTF-8 reads
// as U+FFFD instead of failing.

#include "base/List.h"

#include <string>
#include <string_view>

namespace game {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Decodes the code point at `position`, which must lie inside the text, and steps over it.
char32_t NextCodePoint(std::string_view text, size_t& position);
void AppendCodePoint(std::string& text, char32_t codePoint);
bool IsValidUtf8(std::string_view text);
/// The text with every malformed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

int Length16(std::string_view text);
/// Throws Index when the range leaves the text. Half of a surrogate pair becomes U+FFFD.
std::string Substring16(std::string_view text, int start, int length);
std::string Substring16(std::string_view text, int start);
/// At most `length` units from the start; never cuts a character in two.
std::string Left16(std::string_view text, int length);
std::string PadLeft(std::string_view text, int length16, char padding = ' ');
std::string PadRight(std::string_view text, int length16, char padding = ' ');

/// Throws Index when the range leaves the text.
std::string Substring(std::string_view text, int start, int length);
std::string Substring(std::string_view text, int start);
/// -1 when not found.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);
bool Contains(std::string_view text, std::string_view part);
/// Throws Argument when `from` is empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class SplitOptions { KeepEmpty, RemoveEmpty };

/// With KeepEmpty, n separators give n + 1 parts, so the empty text gives one.
List<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);
List<std::string> Split(std::string_view text, std::string_view separator,
                        SplitOptions options = SplitOptions::KeepEmpty);
/// Splits at each of the ASCII characters in `separators`.
List<std::string> SplitAny(std::string_view text, std::string_view separators,
                           SplitOptions options = SplitOptions::KeepEmpty);
/// Lines end in LF, CR or CR LF; a final line break opens no further line.
List<std::string> SplitLines(std::string_view text);
std::string Join(std::string_view separator, const List<std::string>& parts);

bool IsWhiteSpace(char32_t codePoint);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// Removes Unicode white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Removes any of the given ASCII characters.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);
/// The part of `text` between its leading and trailing ASCII white space.
std::string_view TrimView(std::string_view text);

// Case is that of the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace game
