/*
 * Walks UTF-8 text forwards, one code point at a time, wherever characters matter: validation,
 * UTF-16 lengths and conversion, Unicode trimming. NextCodePoint is the one decoder behind these
 * and AppendCodePoint the matching encoder. Searching, splitting and ASCII case work on bytes
 * instead, which cannot hit the middle of a character as long as the sought text is itself whole
 * UTF-8. The splitters share the loop in SplitAt and differ in the search they hand to it. No
 * state is kept between calls, and results are new strings except where a view into the caller's
 * text is returned.
 */
#include "base/Text.h"
#include "base/Excerpt.h"

namespace game {

namespace {

constexpr std::string_view AsciiWhiteSpace = " \t\n\v\f\r";

bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

int Units16(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

// The sum is taken in size_t, so two large ints cannot overflow before the comparison. An empty
// range at the very end passes: start 5 and length 0 in a text of 5.
void CheckRange(int start, int length, size_t size) {
    if (start < 0 || length < 0 || static_cast<size_t>(start) + static_cast<size_t>(length) > size)
        ThrowIndex(start < 0 ? start : static_cast<long long>(start) + length, static_cast<long long>(size));
}

int Position(size_t found) {
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

// If nothing but the given characters is there, the search returns npos; the min turns that into
// the size, because substr throws for a start beyond the end.
std::string_view StripStart(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

// A search without a match returns npos, and npos + 1 wraps to 0, so text made up of the given
// characters comes out empty.
std::string_view StripEnd(std::string_view text, std::string_view characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

// `findSeparator` gets the text still to be split and returns the offset of the next separator in
// it, or npos to make the rest the last part. It must not report an empty separator at offset 0,
// since the loop would then stop advancing.
template <class Find>
List<std::string> SplitAt(std::string_view text, size_t separatorSize, SplitOptions options, Find findSeparator) {
    List<std::string> parts;
    for (;;) {
        const size_t end = findSeparator(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || options == SplitOptions::KeepEmpty)
            parts.Add(std::string(part));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + separatorSize);
    }
}

// Bytes from 0x80 up pass unchanged, so multi-byte characters survive a bytewise pass.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

// After malformed input the position lies behind the lead and the trailing bytes accepted so far,
// but before the byte that broke the sequence, which is then decoded afresh: E2 82 41 gives U+FFFD
// and then A. Each call moves by at least one byte, so loops over a text end.
char32_t NextCodePoint(std::string_view text, size_t& position) {
    const auto lead = static_cast<uint8_t>(text[position++]);
    if (lead < 0x80)
        return lead;
    // 80 to BF are trailing bytes without a lead, C0 and C1 could start only overlong forms, and
    // F5 and up would exceed U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return ReplacementCharacter;

    // The range of the second byte rules out overlong forms, surrogates and values above U+10FFFF.
    uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload of the lead: 5, 4 or 3 bits for 1, 2 or 3 trailing bytes.
    char32_t codePoint = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i, ++position) {
        // Past the end a 0 is used, which lies below any value of `lowest`, so a cut-off sequence
        // ends as malformed without a read outside the text.
        const auto next = position < text.size() ? static_cast<uint8_t>(text[position]) : uint8_t{0};
        if (next < lowest || next > highest)
            return ReplacementCharacter;
        codePoint = codePoint << 6 | (next & 0x3F);
        // The narrowed range holds for the second byte alone.
        lowest = 0x80;
        highest = 0xBF;
    }
    return codePoint;
}

// Surrogates and values above U+10FFFF are replaced first, so what is appended is a valid sequence
// whatever is passed in.
void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (IsSurrogate(codePoint) || codePoint > 0x10FFFF)
        codePoint = ReplacementCharacter;
    constexpr char32_t Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int trailing = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // U+20AC has two trailing bytes: E0 | 2 gives E2, then the lower groups of six bits give 82
    // and AC.
    text += static_cast<char>(Leads[trailing] | codePoint >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
}

// The decoder returns U+FFFD both for an error and for a correctly encoded U+FFFD, so the bytes
// themselves are compared to tell the two apart.
bool IsValidUtf8(std::string_view text) {
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        if (static_cast<unsigned char>(text[position]) < 0x80)
            ++position;
        else if (NextCodePoint(text, position) == ReplacementCharacter && text.substr(start, 3) != "\uFFFD")
            return false;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    if (IsValidUtf8(text))
        return std::string(text);
    std::string repaired;
    for (size_t position = 0; position < text.size();)
        AppendCodePoint(repaired, NextCodePoint(text, position));
    return repaired;
}

// Control characters and malformed bytes are written as a backslash, x and two hex digits, so a
// line feed becomes \x0A. `maxBytes` bounds the excerpt itself; the note with the full size comes
// on top of it.
std::string Excerpt(std::string_view text, size_t maxBytes) {
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string excerpt;
    size_t position = 0;
    while (position < text.size()) {
        const size_t start = position;
        const char32_t codePoint = NextCodePoint(text, position);
        const std::string_view bytes = text.substr(start, position - start);
        const bool malformed = codePoint == ReplacementCharacter && bytes != "\uFFFD";
        std::string piece;
        if (malformed || codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
            for (const unsigned char byte : bytes)
                piece += {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xF]};
        } else {
            piece = bytes;
        }
        // A piece goes in whole or not at all, so neither a character nor an escape is cut.
        // Stepping back to `start` makes the note appear even when the very last character was the
        // one that did not fit.
        if (excerpt.size() + piece.size() > maxBytes) {
            position = start;
            break;
        }
        excerpt += piece;
    }
    if (position < text.size())
        excerpt += "... (" + std::to_string(text.size()) + " bytes)";
    return excerpt;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (size_t position = 0; position < text.size();) {
        const char32_t codePoint = NextCodePoint(text, position);
        if (Units16(codePoint) == 1) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // For U+1F600 the difference is 0xF600: its upper bits, 0x3D, give D83D, and the lower
            // ten, 0x200, give DE00. The second unit needs no subtraction, as 0x10000 has no bits
            // among the lower ten.
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // A high surrogate is joined with a low one right after it. Either of them alone goes on
        // as it is, and AppendCodePoint turns it into U+FFFD.
        if ((codePoint & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00)
            codePoint = 0x10000 + ((codePoint & 0x3FF) << 10 | (units[++i] & 0x3FF));
        AppendCodePoint(text, codePoint);
    }
    return text;
}

// Counts the units ToUtf16 would produce, without building them.
int Length16(std::string_view text) {
    int length = 0;
    for (size_t position = 0; position < text.size();)
        length += Units16(NextCodePoint(text, position));
    return length;
}

// Goes through UTF-16 because the range may begin or end inside a surrogate pair.
std::string Substring16(std::string_view text, int start, int length) {
    const std::u16string units = ToUtf16(text);
    CheckRange(start, length, units.size());
    return FromUtf16(std::u16string_view(units).substr(start, length));
}

// A start beyond the end makes the length negative, which CheckRange rejects.
std::string Substring16(std::string_view text, int start) {
    return Substring16(text, start, Length16(text) - start);
}

std::string Left16(std::string_view text, int length) {
    size_t end = 0;
    for (size_t next = 0; next < text.size() && length > 0; end = next) {
        length -= Units16(NextCodePoint(text, next));
        // Leaves before `end` moves, so a character that needs two units where one is left stays
        // out: with length 2, an a followed by U+1F600 gives just the a.
        if (length < 0)
            break;
    }
    return std::string(text.substr(0, end));
}

// Text that already has `length16` units or more comes back uncut.
std::string PadLeft(std::string_view text, int length16, char padding) {
    return std::string(std::max(length16 - Length16(text), 0), padding).append(text);
}

std::string PadRight(std::string_view text, int length16, char padding) {
    return std::string(text).append(std::max(length16 - Length16(text), 0), padding);
}

std::string Substring(std::string_view text, int start, int length) {
    CheckRange(start, length, text.size());
    return std::string(text.substr(start, length));
}

std::string Substring(std::string_view text, int start) {
    return Substring(text, start, static_cast<int>(text.size()) - start);
}

// A start equal to the size is allowed; from there, only an empty part is found.
int IndexOf(std::string_view text, std::string_view part, int start) {
    CheckRange(start, 0, text.size());
    return Position(text.find(part, start));
}

int LastIndexOf(std::string_view text, std::string_view part) {
    return Position(text.rfind(part));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty())
        Throw(ErrorKind::Argument, "the text to replace is empty");
    std::string result;
    // The search goes on in the source behind each match, so inserted text is not searched again
    // and replacing a by aa ends.
    for (size_t found; (found = text.find(from)) != std::string_view::npos; text.remove_prefix(found + from.size()))
        result.append(text.substr(0, found)).append(to);
    return result.append(text);
}

List<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

List<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    // An empty separator leaves the text whole, because find would report it at offset 0 again and
    // again.
    return SplitAt(text, separator.size(), options, [&](std::string_view rest) {
        return separator.empty() ? std::string_view::npos : rest.find(separator);
    });
}

List<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    return SplitAt(text, 1, options, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

List<std::string> SplitLines(std::string_view text) {
    // CR LF is folded first, as splitting at both characters would put an empty line between them.
    // KeepEmpty yields at least one part, so Last has something to return. The empty text gives no
    // lines.
    List<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    if (lines.Last().empty())
        lines.RemoveLast();
    return lines;
}

std::string Join(std::string_view separator, const List<std::string>& parts) {
    std::string text;
    for (int i = 0; i < parts.Count(); ++i)
        text.append(i > 0 ? separator : "").append(parts[i]);
    return text;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= '\t' && c <= '\r') || c == ' ' || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    size_t start = 0;
    // `start` moves only after a white space character was read, so it stops before the first
    // other one. Malformed bytes read as U+FFFD and are kept.
    for (size_t next = 0; next < text.size() && IsWhiteSpace(NextCodePoint(text, next));)
        start = next;
    return std::string(text.substr(start));
}

// Decoding runs forwards only, so the whole text is read and `end` remembers where the last
// character that is no white space stopped.
std::string TrimEnd(std::string_view text) {
    size_t end = 0;
    for (size_t next = 0; next < text.size();)
        if (!IsWhiteSpace(NextCodePoint(text, next)))
            end = next;
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(StripStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(StripStart(text, characters));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(StripEnd(text, characters));
}

// The result points into the caller's text and must not outlive it.
std::string_view TrimView(std::string_view text) {
    return StripEnd(StripStart(text, AsciiWhiteSpace), AsciiWhiteSpace);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

// Compares without building lowered copies; letters outside ASCII match only the same bytes.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

} // namespace game
