/*
 * Pins down the results of the text helpers and of the random draws, odd cases included. Number
 * parsing and conversion run through tables that pair a text with its value or its error, since
 * callers may depend on either. The word check is filled with forbidden and allowed words and then
 * asked about whole texts. The random tests compare sequences drawn in seeded scopes, which must
 * repeat whatever else is drawn around or inside them.
 */
#include "framework/BaseRandom.h"
#include "framework/text/Converter.h"
#include "framework/text/ParseNumbers.h"
#include "framework/text/StringCheckMgr.h"
#include "framework/text/StringUtil.h"
#include "tests/support/Expect.h"

namespace game {
namespace {

using namespace ParseNumbers;

TEST(ParseNumbers, ReadsOrNamesTheFault) {
    // asInt and asLong hold the number or the error's message; where asLong is left out, both
    // agree. Under TreatAsUnsigned, 4294967295 fits 32 bits and comes back as the int with the
    // same bits, -1, while the long keeps the value. Reading stops at the first character that is
    // no digit of the radix, so "178" in radix 8 is 1 * 8 + 7 = 15; IsTight turns such a rest into
    // an error.
    const struct {
        const char* text;
        int radix;
        int flags;
        const char* asInt;
        const char* asLong = asInt;
    } cases[] = {
        {"2147483647", 10, 0, "2147483647"},
        {"-2147483648", 10, 0, "-2147483648"},
        {"2147483648", 10, 0, "Int32", "2147483648"},
        {"21474836480", 10, 0, "Int32", "21474836480"},
        {"-9223372036854775808", 10, 0, "Int32", "-9223372036854775808"},
        {"9223372036854775808", 10, 0, "Int32", "Int64"},
        {"-92233720368547758080", 10, 0, "Int32", "Int64"},
        {"4294967295", 10, TreatAsUnsigned, "-1", "4294967295"},
        {"18446744073709551616", 10, TreatAsUnsigned, "UInt32", "UInt64"},
        {"-1", 10, TreatAsUnsigned, "SR.Overflow_NegativeUnsigned"},
        {"256", 10, TreatAs8Bit, "SByte", "256"},
        {"65536", 10, TreatAs16Bit, "Int16", "65536"},
        {" +12a", 10, 0, "12"},
        {" 12", 10, IsTight, "SR.Format_NoParsibleDigits"},
        {"12a", 10, IsTight, "SR.Format_ExtraJunkAtEnd"},
        {"-", 10, 0, "SR.Format_NoParsibleDigits"},
        {"", 10, 0, "SR.ArgumentOutOfRange_Index"},
        {"  ", 10, 0, "SR.Format_EmptyInputString"},
        {"-0x10", -1, 0, "16"},
        {"0XfFfFfFfF", 16, 0, "-1", "4294967295"},
        {"-1", 16, 0, "SR.Arg_CannotHaveNegativeValue"},
        {"178", 8, 0, "15"},
        {"1", 3, 0, "SR.Arg_InvalidBase (radix)"},
    };
    const auto outcome = [](auto parse) {
        try {
            return ToString(parse());
        } catch (const Error& error) {
            return error.message();
        }
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome([&] { return StringToInt(c.text, c.radix, c.flags); }), c.asInt) << c.text;
        EXPECT_EQ(outcome([&] { return StringToLong(c.text, c.radix, c.flags); }), c.asLong) << c.text;
    }

    // Starts at the blank, which is skipped, and ends at the comma, index 4. The second call
    // starts there, finds no digit and leaves position alone.
    int position = 1;
    EXPECT_EQ(StringToInt("x 12,y", 10, 0, position), 12);
    EXPECT_ERROR(StringToInt("x 12,y", 10, 0, position), Format);
    EXPECT_EQ(position, 4);
}

TEST(Converter, TakesTheFastPathOrFallsBack) {
    const struct {
        const char* text;
        double value;
        bool fast;
    } cases[] = {
        {"-1.5", -1.5, true},
        {".5", 0.5, true},
        {"1.", 1, true},
        {"1234.56789", 1234.56789, true},
        {"9999999999", 9999999999, false},
        {"1e3", 1000, false},
    };
    for (const auto& c : cases) {
        double value;
        EXPECT_EQ(Converter::TryParseDouble(c.text, value), c.fast) << c.text;
        EXPECT_EQ(Converter::ToDouble(c.text), c.value) << c.text;
        EXPECT_EQ(Converter::ToSingle(c.text), static_cast<float>(c.value)) << c.text;
    }
    for (const char* text : {"", "-", "1.2.3"})
        EXPECT_ERROR(Converter::ToSingle(text), Format) << text;
    EXPECT_TRUE(Converter::ToBoolean("TRUE") && Converter::ToBoolean("1"));
    EXPECT_FALSE(Converter::ToBoolean("yes") || Converter::ToBoolean("2"));
}

TEST(StringCheckMgr, FindsWordsAnywhereUnlessAnAllowedOneCoversThem) {
    StringCheckMgr check;
    // The empty word must not count, or harmless texts would match it. ab is the start of abc, so
    // "abd" is found although the longer word fails at d.
    for (const char* word : {"abc", "ab", "", "坏蛋"})
        check.addBlackStr(word);
    check.AddBlackChars('0', '2');
    // From z down to x is an empty range: "xay" stays allowed.
    check.AddBlackChars('z', 'x');
    // Ends at the highest 16-bit value, where a 16-bit counter would wrap to 0 and never pass the
    // end.
    check.AddBlackChars(0xFFFE, 0xFFFF);
    // Covers the ab inside "tables", but not the second one in "tables ab".
    check.addWhiteStr("table");
    check.TrucMemory();
    for (const char* text : {"xaby", "abd", "大坏蛋", "x1x", "tables ab"})
        EXPECT_TRUE(check.is_black(text)) << text;
    for (const char* text : {"", "xay", "ABC", "坏人", "3", "tables"})
        EXPECT_FALSE(check.is_black(text)) << text;
}

GAME_ENUM(Tongue, English, Chinese);
// An empty description makes EnumToDescription fall back to the name, English.
std::string_view DescriptionOf(Tongue tongue) {
    return tongue == Tongue::Chinese ? "中文" : "";
}

TEST(StringUtil, KeepsItsOddities) {
    using namespace StringUtil;
    LogWatch log;
    EXPECT_EQ(SafeFormat("{1}", 5), "{1}");
    log.ExpectError("str format :{1} error , args :1,e:");
    std::string into = "before";
    SafeFormatInto(into, "{0}+{1}", 1, "a");
    EXPECT_EQ(into, "1+a");
    SafeFormatInto(into, "{1}", 5);
    EXPECT_EQ(into, "{1}") << "a bad format stands as written, as SafeFormat gives it";
    log.ExpectError("str format :{1} error , args :1,e:");
    EXPECT_EQ(GetCollectString(List{1, 2, 3}), "{1,2,3}");
    // A leading empty item leaves no comma, a trailing one does.
    EXPECT_EQ(GetCollectString(List<std::string>{"", "x", ""}), "{x,}");
    EXPECT_EQ(GetCollectString("abc"), "abc");
    EXPECT_EQ(ComputNameCharCount("abþÿ中"), 7);
    EXPECT_EQ(EnumToDescription(Tongue::English) + EnumToDescription(Tongue::Chinese), "English中文");
    // The cut is at the last dot, even one in a folder's name; a dot at the very start cuts
    // nothing.
    EXPECT_EQ(RemoveFileExt("a/b.c/d"), "a/b");
    EXPECT_EQ(RemoveFileExt(".hidden"), ".hidden");
    std::string dir, file;
    PirsDirFile("a/b/c.txt", dir, file);
    EXPECT_EQ(dir + "|" + file, "a/b|c.txt");
    // file is input and output at once, so the input has to be read before file is overwritten.
    PirsDirFile(file, dir, file);
    EXPECT_EQ(dir + "|" + file, "|c.txt");
}

TEST(BaseRandom, PicksRisingValuesWithinTheRange) {
    EXPECT_EQ(BaseRandom::RandomNoRepeatInts(5, 0, 5), (List{0, 1, 2, 3, 4}));
    for (int round = 0; round < 1000; ++round) {
        List<int> values;
        // Three values from 2 to 5, as the upper end is not included. Asserted first, since the
        // indexing below needs all three.
        ASSERT_TRUE(BaseRandom::RandomNoRepeatInts(values, 3, 2, 6));
        ASSERT_TRUE(2 <= values[0] && values[0] < values[1] && values[1] < values[2] && values[2] < 6);
    }
    EXPECT_EQ(BaseRandom::Next(0), 0);
    EXPECT_ERROR(BaseRandom::Next(-1), Argument);
}

TEST(BaseRandom, ASeededScopeRepeatsItsDrawsWhateverCameBeforeOrInside) {
    const auto draws = [](int count) {
        std::vector<int> values;
        for (int i = 0; i < count; ++i)
            values.push_back(BaseRandom::Next(1000000));
        return values;
    };
    std::vector<int> first;
    {
        const BaseRandom::Seeded seeded(7);
        first = draws(20);
    }
    draws(5); // the thread's own generator moves on meanwhile
    const BaseRandom::Seeded seeded(7);
    std::vector<int> again = draws(10);
    {
        const BaseRandom::Seeded inner(8); // leaves the outer scope's generator where it was
        EXPECT_NE(draws(10), std::vector<int>(first.begin(), first.begin() + 10));
    }
    // Has to go on at the eleventh draw of seed 7, as if the inner scope had not been there.
    const std::vector<int> rest = draws(10);
    again.insert(again.end(), rest.begin(), rest.end());
    EXPECT_EQ(again, first);
}

// The platform's draws (the dungeon's and the rift's idle shows) follow a seeded scope too, so that a test's show goes
// alike in every run, and they leave the thread's own sequence where it was.
TEST(BaseRandom, PlatformDrawsRepeatUnderASeedApartFromTheThreadsSequence) {
    // With platform set, each round gives two values: even indexes hold platform draws, odd ones
    // the thread's own.
    const auto draws = [](bool platform) {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) {
            if (platform)
                values.push_back(BaseRandom::PlatformNext(1000000));
            values.push_back(BaseRandom::Next(1000000));
        }
        return values;
    };
    std::vector<int> first, again, alone;
    {
        const BaseRandom::Seeded seeded(7);
        first = draws(true);
    }
    {
        const BaseRandom::Seeded seeded(7);
        again = draws(true);
    }
    {
        const BaseRandom::Seeded seeded(7);
        alone = draws(false);
    }
    EXPECT_EQ(again, first);
    std::vector<int> ownOfFirst;
    for (size_t i = 1; i < first.size(); i += 2)
        ownOfFirst.push_back(first[i]);
    // Equal only if the platform draws took nothing from the thread's sequence.
    EXPECT_EQ(ownOfFirst, alone);
    EXPECT_EQ(BaseRandom::PlatformNext(0), 0);
}

} // namespace
} // namespace game
