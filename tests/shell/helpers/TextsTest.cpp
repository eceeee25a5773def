/*
 * Checks the helpers that turn times, names, words and ids into text and back, mostly as tables of
 * inputs with their expected texts. The fixture mounts the content folder and loads the English
 * strings before a test runs, since the time texts take their unit names from tables. Tests of
 * word filters and random names write their own small tables as tab-separated text. Helpers that
 * refuse their input also log an error, which the test has to expect.
 */
#include "framework/files/FolderFileSystem.h"
#include "framework/text/StringExt.h"
#include "shell/helpers/ids/GuidGenerator.h"
#include "shell/helpers/ids/PlayerUtils.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/helpers/words/SearchWordMgr.h"
#include "shell/helpers/words/WordChecks.h"
#include "tables/TableMgrClient.h"
#include "tables/rows/texts/StringSimple_TableItem.h"
#include "tables/rows/texts/StringTable.h"
#include "tables/rows/texts/player_name_Table.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/paths/Paths.h"
#include "ui/ColorUtils.h"

namespace game {
namespace {

using enum TIME_FMT;
using namespace TransTimeUtils;

struct TextsTest : FrameworkTest {
    TextsTest() {
        New<FolderFileSystem>(ContentDir());
        tables->WillLoad("Table/en/string", tables->_String);
        tables->LoadTables();
    }

    static void Read(TableBase& table, const std::string& text) {
        table.ReadFromString("test", text);
        // Parsing alone does not finish a table; it is initialised for the client as well, before
        // a filter or a name draw reads it.
        table.Init(TableInitType::Client);
    }

    Ref<TableMgrClient> tables = New<TableMgrClient>();
};

TEST_F(TextsTest, Durations) {
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second. With hours and minutes only, the day
    // is folded in as 24 + 1 = 25, while minutes and seconds alone drop the larger parts. The
    // simple form keeps the colon after the last part when a smaller one is left out, as in
    // "25:01:".
    const struct {
        int64_t seconds;
        TIME_FMT flags;
        const char* simple;
        const char* named;
    } cases[] = {
        {3725, SHOW_HMS_ALIGN, "01:02:05", "01h02m05s"},
        {90061, SHOW_MAX | DAY_TO_HOUR, "1:1:1:1", "1d1h1m1s"},
        {90061, SHOW_HM_ALIGN | DAY_TO_HOUR, "25:01:", "25h01m"},
        {90061, SHOW_MS_ALIGN, "01:01", "01m01s"},
        {3605, SHOW_MAX, "1:5", "1h5s"},
        {120, SHOW_MAX, "2:0", "2m0s"},
        {11100, SHOW_MAX_ONE | SHOW_HMS_ALIGN, "3:", "3h"},
        {0, SHOW_MAX_ONE | SHOW_MS_ALIGN, "00:00", "00m00s"},
        {-70, SHOW_HMS, "0:0:-70", "0h0m-70s"},
    };
    // SHOW_MAX starts at the largest part that is not zero and skips a zero in the middle, so 3605
    // gives "1h5s", but a zero at the end stays, as in "2m0s". A negative duration is not split
    // up: -70 stays whole in the seconds.
    for (const auto& c : cases) {
        EXPECT_EQ(TransTimeSecondToString(c.seconds, c.flags, true), c.simple);
        EXPECT_EQ(TransTimeSecondToString(c.seconds, c.flags, false), c.named);
    }
}

TEST_F(TextsTest, Clocks) {
    // FormateTime adds hours from 3600 on and days from 86400 on, so 90000 is "1d 01:00:00", while
    // SwitchLeftSecondToHMS lets the hours run past 99. TranslateTimeCompare gives a number and
    // its unit: a time still ahead counts as 0, 3599 seconds ago is told in minutes, and 2.5 days
    // are cut to 2.
    const std::pair<std::string, const char*> cases[] = {
        {FormateTime(0), ""},
        {FormateTime(5), "05"},
        {FormateTime(65), "01:05"},
        {FormateTime(3600), "01:00:00"},
        {FormateTime(3605), "01:00:05"},
        {FormateTime(90000), "1d 01:00:00"},
        {FormateTime(5, SHOW_MINUTE), "0:5"},
        {TransTimeSecondIntToString(86399), "23:59:59"},
        {TransTimeSecondIntToString(86400), "2 days"},
        {TimeTool::SwitchLeftSecondToHMS(360065), "100:01:05"},
        {TimeTool::CreateTimeStr(10), "10"},
        {TimeTool::CreateTimeStr(9), "09"},
        {TimeTool::CreateTimeStr(0), "00"},
        {TimeTool::CreateTimeStr(-1), "0-1"},
        {TranslateTimeCompare(clock.LocalNow().AddSeconds(9)).first, "0"},
        {TranslateTimeCompare(clock.LocalNow().AddSeconds(-3599)).second, "分钟"},
        {TranslateTimeCompare(clock.LocalNow().AddDays(-2.5)).first, "2"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);

    // A negative rest gives null here, and -1 in all four parts from the split into days, hours,
    // minutes and seconds.
    EXPECT_TRUE(TimeTool::SwitchLeftSecondToHMS(-1).IsNull());
    int parts[4];
    // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4.
    TimeTool::SwitchLeftSecondToDHMS(93784, parts[0], parts[1], parts[2], parts[3]);
    EXPECT_THAT(parts, testing::ElementsAre(1, 2, 3, 4));
    TimeTool::SwitchLeftSecondToDHMS(-86400, parts[0], parts[1], parts[2], parts[3]);
    EXPECT_THAT(parts, testing::Each(-1));
}

TEST_F(TextsTest, WordFilters) {
    // The second row has no word. It must be passed over, as an empty word is part of any text and
    // would bar them all.
    const std::string words = "number\ttext\nid\tvalue\n1\tAdmin\n2\t\n3\t坏蛋\n";
    Read(*tables->blackStrings, words);
    Read(*tables->chatBlackStrings, words);
    const auto names = New<NameCheckMgr>();
    const auto chat = New<ChatCheckMgr>();
    names->Init();
    chat->Init();
    // Building the filters uses the table up: its rows are gone afterwards.
    EXPECT_TRUE(tables->blackStrings->items().IsEmpty());

    // Names ignore the case of a barred word and chat does not, so "ADMIN" is barred only as a
    // name. A tab is barred in both, a line break only in names. The format check is separate:
    // "1.50" reads as a number and fails it, "1.5a" does not.
    const struct {
        const char* text;
        bool badName;
        bool badChat;
        bool badFormat = false;
    } cases[] = {
        {"Ann.B_7", false, false}, {"Ann B", true, false},  {"Ann-B", true, false},       {"a\nb", true, false},
        {"a\tb", true, true},      {"xAdminx", true, true}, {"ADMIN", true, false},       {"好人", false, false},
        {"大坏蛋", true, true},    {"1.5a", false, false},  {"1.50", false, false, true}, {"", false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names->is_black(c.text), c.badName) << c.text;
        EXPECT_EQ(chat->is_black(c.text), c.badChat) << c.text;
        EXPECT_EQ(names->is_formatError(c.text), c.badFormat) << c.text;
    }
    // Goes through the whole ASCII range, including the zero character, so no sign is let through
    // by oversight. Characters beyond it are allowed, as the Chinese names above show.
    for (int c = 0; c < 128; ++c)
        EXPECT_EQ(names->is_black(std::string(1, static_cast<char>(c))), !std::isalnum(c) && c != '.' && c != '_') << c;
}

TEST_F(TextsTest, RandomNamesPassTheFilter) {
    EXPECT_TRUE(PlayerUtils::GetRandomName(PlayerType::Robot).IsNull());
    log.ExpectError("cannot find table Robot");
    // A minimum length of 99 is more than a name may have, which is refused before any table is
    // looked up.
    EXPECT_TRUE(PlayerUtils::GetRandomName(PlayerType::Robot, 99).IsNull());
    log.ExpectError("min size cannot bigger than max");

    const auto table = tables->_PlayerNameDic.Add(PlayerType::Robot, New<player_name_Table>());
    // Names from the second row contain "-", which the name filter bars, so they have to be drawn
    // again. Twenty draws make it very unlikely that a skipped check goes unnoticed.
    Read(*table, "number\ttext\ttext\nid\tname1\tname2\n1\tGood\tGood\n2\tNo-\tNo-\n");
    New<NameCheckMgr>()->Init();
    for (int i = 0; i < 20; ++i)
        EXPECT_THAT(PlayerUtils::GetRandomName(PlayerType::Robot).str(), testing::Not(testing::HasSubstr("-")));
}

TEST_F(FrameworkTest, SearchFindsWordsByAnyPart) {
    using testing::UnorderedElementsAre;
    const auto search = New<SearchWordMgr>();
    search->Init({"light", "twilight", "lily", "龙之光"});
    EXPECT_THAT(search->Search("li"), UnorderedElementsAre("light", "twilight", "lily"));
    EXPECT_THAT(search->Search("之"), UnorderedElementsAre("龙之光"));
    // Deleting works by part too: "twilight" contains "light" and goes with it, which leaves
    // "lily" as the only word with an "i".
    search->Delete("light");
    EXPECT_THAT(search->Search("i"), UnorderedElementsAre("lily"));
    EXPECT_FALSE(search->SearchIndex("t"));
}

TEST_F(FrameworkTest, Ids) {
    // The first number fills the first group, where -2 reads fffffffe, and has to come back
    // signed. The last number ends up in the tail of the id.
    const Guid guid = GuidGenerator(-2, UINT32_MAX, 0x01020304).NewGuid();
    EXPECT_EQ(guid.ToString(), "fffffffe-0ba4-26c0-0000-000001020304");
    EXPECT_EQ(GuidExt::PirseAppID(guid), -2);

    int uid, server;
    // The id is the number of digits of the server, the server, then the player: "2", "12", "5".
    EXPECT_EQ(PlayerUtils::GetRoleIdByPlayer(5, 12), "2125");
    EXPECT_TRUE(PlayerUtils::GetUidServerIdByRoleId("2125", uid, server) && uid == 5 && server == 12);
    // What fails, among others: no leading count, a count of 9 with two digits left, no player
    // after the server, a letter in the player, and a player number too large for an int.
    for (const char* bad : {"", "x125", "912", "212", "212x", "1199999999999"}) {
        EXPECT_FALSE(PlayerUtils::GetUidServerIdByRoleId(bad, uid, server)) << bad;
        log.ExpectError("PlayerUtils GetIntByLength");
    }
}

TEST(SmallTexts, Cases) {
    LogWatch log;
    // The callback gets the text between the marks without them and puts them back itself, adding
    // "!" to show that it ran. A lone closing or opening mark stays as it is.
    const auto fill = [](std::string_view text) {
        return CommonUtils::GetStringAreaValue(text, "{", "}",
                                               [](const std::string& name) { return "{" + name + "!}"; });
    };
    // The end is the last match, not the first: up to "&" the area after "id=" is "7&x". If the
    // start or the end does not occur, nothing is found.
    const auto area = [](std::string_view start, std::string_view end) {
        std::string found;
        return CommonUtils::TryGetUrlArea("a?id=7&x&y", start, end, found) ? found : "none";
    };
    // Sizes go by 1024, so 1536 is "1.50K". Colour channels are cut, not rounded: 0.5 * 255 =
    // 127.5 becomes 7f, and alpha is left out.
    const std::pair<std::string, const char*> cases[] = {
        {StringExt::SafeFormat("{2}", 1, "b"), ""},
        {fill("} {a} and {b} {"), "} {a!} and {b!} {"},
        {CommonUtils::GetStringAreaValue("a{b}c", "{", "}", nullptr), "ac"},
        {area("id=", "&"), "7&x"},
        {area("id=", ""), "7&x&y"},
        {area("id=", "?"), "none"},
        {area("no=", ""), "none"},
        {MathHalp::toSpaceString(1023), "1023B"},
        {MathHalp::toSpaceString(1536), "1.50K"},
        {MathHalp::toSpaceString(1048576), "1.00M"},
        {ColorUtils::GetColorContent("hp", Color(1, 0.5f, 0.02f, 0)), "<color=#ff7f05>hp</color>"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    // Logged by the first case, whose index 2 lies beyond its two arguments, 0 and 1.
    log.ExpectError("String SafeFormat format={2},arg1=1,arg1=b");
    EXPECT_TRUE(StringExtern::isURL("HTTPS://x") && !StringExtern::isURL("http"));
}

} // namespace
} // namespace game
