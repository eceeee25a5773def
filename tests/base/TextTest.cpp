/*
 * Text and byte helpers are checked here against literal inputs and expected outputs: UTF-8
 * handling with lengths in UTF-16 units, splitting, null-aware strings, number parsing,
 * formatting, hex and Base64. Most tests are tables of cases, and a failing case prints its input
 * where the value alone would not identify it. The refusal cases matter as much as the results,
 * since they fix which kind of error a caller gets. The tests share no state and can run in any
 * order.
 */
#include "base/Text.h"
#include "base/Bytes.h"
#include "base/Excerpt.h"
#include "base/Format.h"
#include "base/FormatInto.h"
#include "base/GuidText.h"
#include "base/NullableString.h"
#include "base/Parse.h"
#include "tests/support/Expect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using Texts = List<std::string>;

TEST(Text, CountsAndCutsInSixteenBitUnits) {
    // The emoji lies outside the 16-bit range and takes two units, so the length is 1 + 1 + 2 + 1
    // = 5.
    const std::string text = "a中\U0001F600b";
    EXPECT_EQ(Length16(text), 5);
    EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
    EXPECT_EQ(Substring16(text, 1, 3), "中\U0001F600");
    // Unit 3 is the second half of the emoji's pair. The lone half comes out as the replacement
    // character, whereas Left16 below drops a half pair at its end.
    EXPECT_EQ(Substring16(text, 3), "\uFFFDb");
    EXPECT_EQ(Left16(text, 3), "a中");
    EXPECT_EQ(PadLeft("中", 3), "  中");
    // Start 4 plus count 2 reaches 6, past the 5 units there are.
    EXPECT_ERROR(Substring16(text, 4, 2), Index);
    EXPECT_ERROR(Substring("abc", 4), Index);
}

TEST(Text, ReadsMalformedBytesAsTheReplacementCharacter) {
    // In order: an overlong form, a surrogate, a value above U+10FFFF, a sequence cut short and a
    // stray continuation byte.
    for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE4\xB8", "\x80"})
        EXPECT_FALSE(IsValidUtf8(bad)) << ToHex(AsBytes(bad));
    EXPECT_TRUE(IsValidUtf8("\uFFFD中"));
    // The two bytes of the unfinished character give one replacement, not two, and the z after
    // them survives.
    EXPECT_EQ(RepairUtf8("\xE4\xB8z"), "\uFFFDz");
}

TEST(Text, AnExcerptIsShortAndPrintable) {
    // The limit of 200 applies to the printed form and cuts between whole characters. In the last
    // case 198 letters plus the four characters of \x01 would make 202, so the escape is left out
    // although the input has just 199 bytes. The count in brackets is that of the input's bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"plain \uFFFD中", "plain \uFFFD中"},
        {std::string("a\0b\r\n\x7F\xC2\x85", 8), R"(a\x00b\x0D\x0A\x7F\xC2\x85)"},
        {"\xFF\xE4\xB8z", R"(\xFF\xE4\xB8z)"},
        {std::string(250, 'x'), std::string(200, 'x') + "... (250 bytes)"},
        {std::string(199, 'x') + "中", std::string(199, 'x') + "... (202 bytes)"},
        {std::string(198, 'x') + "\x01", std::string(198, 'x') + "... (199 bytes)"},
    };
    for (const auto& [text, excerpt] : cases)
        EXPECT_EQ(Excerpt(text), excerpt) << ToHex(AsBytes(text));
    EXPECT_EQ(Excerpt("abcdef", 3), "abc... (6 bytes)");
}

TEST(Text, SplitsTrimsAndReplaces) {
    EXPECT_EQ(Split("a,,b,", ','), (Texts{"a", "", "b", ""}));
    // Splitting an empty text gives one empty piece, not an empty list.
    EXPECT_EQ(Split("", ','), Texts{""});
    EXPECT_EQ(SplitAny("a;,b", ",;", SplitOptions::RemoveEmpty), (Texts{"a", "b"}));
    // The pair \r\n is one break and the lone \r another, which gives the empty middle line. The
    // final \n adds no line after it.
    EXPECT_EQ(SplitLines("a\r\n\rb\n"), (Texts{"a", "", "b"}));
    EXPECT_EQ(Join("+", {"", "a"}), "+a");
    EXPECT_EQ(Trim("\u3000 中 x\t"), "中 x");
    // Matches are taken left to right and the output is not searched again: the first two letters
    // become one, and the third is copied.
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
}

TEST(NullableString, TellsNullFromEmptyOnlyWhenAsked) {
    const NullableString null, empty = "";
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(null == empty);
    EXPECT_EQ("<" + null + ">", "<>");
}

TEST(GuidText, ReadsAsTheTextItWasGivenHoweverLong) {
    const std::string guid = "6b29fc40-ca47-1067-b31d-00dd010662d1";
    // The lengths run from a proper GUID of 36 characters to one more, far more, few and none, so
    // text of another shape must be kept unchanged too.
    for (const std::string& text : {guid, guid + "0", std::string(300, 'x'), std::string("abc"), std::string()}) {
        const GuidText held(text);
        EXPECT_EQ(held.str(), text);
        EXPECT_EQ(held.size(), text.size());
        EXPECT_TRUE(held == text);
        EXPECT_EQ(held, GuidText(NullableString(text)));
        EXPECT_FALSE(held.IsNull());
        EXPECT_TRUE(held.ToNullable() == text);
        GuidText copy = held;
        // Overwriting the copy must leave the original as it was, whatever the two share inside.
        copy = GuidText(guid.substr(2));
        EXPECT_EQ(held.str(), text);
    }
    EXPECT_NE(GuidText(guid), GuidText(guid + "0"));
    EXPECT_TRUE(GuidText(guid) != guid.substr(1));

    const GuidText null, empty = "";
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(null == empty);
    EXPECT_TRUE(GuidText(NullableString()).IsNull());
    EXPECT_TRUE(GuidText(static_cast<const char*>(nullptr)).IsNull());
}

TEST(Parse, TellsMalformedFromTooLarge) {
    EXPECT_EQ(ParseInt(" -2147483648\n"), INT32_MIN);
    EXPECT_EQ(ParseULong("+18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(ParseDouble("-1,234.5e1"), -12345);
    // A value too small for a float becomes 0, while one too large, such as 1e39 below, is an
    // error.
    EXPECT_EQ(ParseFloat("1e-60"), 0);
    EXPECT_TRUE(ParseBool(" TRUE"));
    for (const char* bad : {"", "-", "+-1", "1.0", "1 2", "0x10"})
        EXPECT_ERROR(ParseInt(bad), Format) << bad;
    for (const char* bad : {"", ".", "--1", "inf", "1.2,3", "1e"})
        EXPECT_ERROR(ParseDouble(bad), Format) << bad;
    EXPECT_ERROR(ParseInt("2147483648"), Overflow);
    // The text is a well-formed number, so the error is about range and not format.
    EXPECT_ERROR(ParseUInt("-1"), Overflow);
    EXPECT_ERROR(ParseFloat("1e39"), Overflow);

    int value = 7;
    EXPECT_FALSE(TryParseInt("12x", value));
    // A failed try overwrites the old 7 with 0, so callers cannot rely on a default set
    // beforehand.
    EXPECT_EQ(value, 0);
}

// This enum has no ToString and formats as its number, 7; the next one has an overload and formats
// as its name.
enum class Plain { Seven = 7 };
enum class Named { One };
std::string_view ToString(Named) {
    return "One";
}

TEST(Format, FillsPlaceholders) {
    // Doubled braces print as single ones. Width 4 pads on the left and -4 on the right, counting
    // the Chinese character as one, so three spaces are added each time.
    EXPECT_EQ(Format("{{{1}}} {0,4}|{0,-4}|", "中", true), "{True}    中|中   |");
    EXPECT_EQ(Format("{0}{1}{2}{3}", Plain::Seven, Named::One, nullptr, 'c'), "7Onec");
    EXPECT_EQ(FormatList("{1}{0}", Texts{"a", "b"}), "ba");
    for (const char* bad : {"{1}", "{", "}", "{0", "{a}", "{}", "{0,}", "{0:Q}", "{0,99999999999}"})
        EXPECT_ERROR(Format(bad, 1), Format) << bad;
}

TEST(Format, ReplacesATextInItsOwnRoom) {
    // The starting text must be longer than the result, so that its buffer has room and the
    // unchanged address proves reuse.
    std::string text = "a text that was longer than the next one";
    const char* const room = text.data();
    const FormatArg args[] = {7, "x"};
    FormatListInto(text, "{1}{0}:{0,3}", args);
    EXPECT_EQ(text, "x7:  7");
    EXPECT_EQ(text.data(), room);
}

TEST(Format, WritesNumbersByPattern) {
    // Rounding follows the decimal digits as written: the double nearest 2.675 lies slightly below
    // it, yet f2 gives 2.68. A negative value that rounds to zero loses its sign, as -0.004 does.
    const struct {
        FormatArg value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {-5, "D2", "-05"},
        {INT64_MIN, "", "-9223372036854775808"},
        {-1, "X", "FFFFFFFF"},
        {uint8_t{10}, "x2", "0a"},
        {1234567, "N0", "1,234,567"},
        {0.1f, "", "0.1"},
        {100.0, "", "100"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1.5e15, "", "1.5E+15"},
        {-0.0, "", "0"},
        {NAN, "f2", "NaN"},
        {2.675, "f2", "2.68"},
        {999.996f, "N2", "1,000.00"},
        {-0.004, "f2", "0.00"},
        {0.5, "0", "1"},
        {0.05, "0", "0"},
        {12.04, "0.#", "12"},
        {12.25, "0.#", "12.3"},
        {3, "00.0", "03.0"},
        {0.5, "#.##", ".5"},
        {1234.5, "#,##0' x'", "1,235 x"},
        {0.1234, "0.0%", "12.3%"},
        {1234.5, "e2", "1.23e+003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(c.pattern), c.text);
    // D patterns are for integers, so a double is refused even though the pattern itself is valid.
    EXPECT_ERROR(Format("{0:D2}", 1.5), Format);
}

TEST(Bytes, RoundTripThroughHexAndBase64) {
    EXPECT_EQ(ToHex(FromHex("00 fF\n1a"), " "), "00 ff 1a");
    for (const auto [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foob", "Zm9vYg=="}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
    }
    // These have a wrong length, too much padding, padding in the middle and a character outside
    // the alphabet.
    for (const char* bad : {"Zg=", "Z===", "Z=g=", "Zm9*"})
        EXPECT_ERROR(FromBase64(bad), Format) << bad;
    // Three digits leave half a byte over.
    EXPECT_ERROR(FromHex("abc"), Format);
}

} // namespace
} // namespace game
