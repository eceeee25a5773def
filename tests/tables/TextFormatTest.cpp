#include "tables/rows/battle/Formations.h"
#include "tables/rows/texts/StringSimple_TableItem.h"
#include "tests/tables/TableTest.h"

namespace game {
namespace {

using namespace std::string_literals;
using TextFormat = TableTest;

TEST_F(TextFormat, Cases) {
    const std::string head = "a\tb\nid\tvalue\n";
    const struct {
        std::string text;
        bool succeeds;
        std::string rows;
        std::vector<std::string> errors;
    } cases[] = {
        {head, true, ""},
        {head + "1\tx\r\n2\t \"y\"\r3\t\n", true, "1=x;2= \"y\";3=;"},
        {head + "1\tx\n\n2\ty\n\n", true, "1=x;2=y;"},
        {head + "9\0+007\tlost\0x\n"s, true, "7=x;"},
        {"a\tb\tc\td\nid\tvalue\tspare\tvalue\n1\tx\ty\tz\n", true, "1=z;"},
        {head + " 1\tx\n\ty\n2\tz\n", true, "2=z;", {"index[0]colume[id],value: 1error msg:", "value:error msg:"}},
        {head + "1\tx\n1\ty\n", true, "1=x;", {"  table[t]load id:1 error !"}},
        {"a\nid\n1\n", true, "1=;", {"表配置错误:[t] not find colum:[value]"}},
        {"", false, "", {" ReadFromString table[t] is empty!"}},
        {"a\tb\nid\tvalue", false, "", {" [t] ReadType error!", " table[t]load data error !"}},
        {"a\nid\tvalue\n", false, "", {"ReadType error!", "load data error !"}},
        {head + "1\tx\n2\n", false, "", {"data column:1 , title colume2,lase element:2", "load data error !"}},
        {head + "1\tx\n\n\n", false, "", {"data column:1", "load data error !"}},
        {head + "1\tx\r\n\r\n", false, "", {"data column:1", "load data error !"}},
        {head + "1\tx\t\n", false, "", {" load [t] type:game::Table<game::StringSimple_TableItem> ,error!"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const auto table = New<Table<StringSimple_TableItem>>();
        EXPECT_EQ(table->ReadFromString("t", test.text), test.succeeds);
        std::string rows;
        for (const auto& row : table->items())
            rows += Format("{0}={1};", row->m_id, row->m_value);
        EXPECT_EQ(rows, test.rows);

        std::vector<testing::Matcher<std::string>> expected;
        for (const std::string& error : test.errors)
            expected.push_back(HasSubstr(error));
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAreArray(expected));
    }
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(TextFormat, WarnsOfAnUnendedLastLineUnlessItIsBlank) {
    const auto table = New<Table<StringSimple_TableItem>>();
    EXPECT_TRUE(table->ReadFromString("first", TableFile({"id,value", "1,x"}) + " "));
    EXPECT_TRUE(table->ReadFromString("second", TableFile({"id,value", "1,x"}) + "2\ty"));
    EXPECT_THAT(IdsOf(table->items()), ElementsAre(1));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("[second]")));
}

TEST_F(TextFormat, OnlyAnEmptyTextLeavesTheOldRows) {
    const auto table = Read<Table<StringSimple_TableItem>>({"id,value", "1,x"});
    table->ReadFromString("t", "");
    EXPECT_EQ(table->items().Count(), 1);
    table->ReadFromString("t", "no header");
    EXPECT_EQ(table->items().Count(), 0);
    EXPECT_FALSE(table->CheckID(1));
    log.TakeErrors();
}

TEST_F(TextFormat, TextOptions) {
    const auto read = [](bool enter, bool language) {
        const auto table = New<Table<StringSimple_TableItem>>();
        table->ReadFromString("t", TableFile({"id,value", R"(1,a\nb\u00A0zh_ch)"}), enter, language);
        return table->GetItemByID(1)->m_value.str();
    };
    EXPECT_EQ(read(false, false), R"(a\nb\u00A0zh_ch)");
    EXPECT_EQ(read(false, true), R"(a\nb\u00A0en)");
    EXPECT_EQ(read(true, true), "a\nb\u00A0zh_ch");
    tables->SetLanguage("");
    EXPECT_EQ(read(false, true), R"(a\nb\u00A0zh_ch)");
}

TEST_F(TextFormat, TheOlderBindingKeepsARowWithABadCell) {
    const auto table = Read<monster_formation_Table>(
        {"id,position1,position2,position3,ability_label1,ability_label2,ability_label3,ability_label_other",
         "1,4,x,7,-2,-3,-2,-5", "2,1,2,3,-2,-2,-2,"});
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("old function CollectFields")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("load error:not find [number1]"),
                                              HasSubstr("id[1], column:position2, content:x")));
    EXPECT_THAT(table->GetItemByID(1)->abilitys, ElementsAre(-5, -2));
    EXPECT_THAT(table->GetItemByID(1)->items.Keys(), ElementsAre(4, 7));
    EXPECT_THAT(table->GetItemByID(2)->abilitys, ElementsAre(0, -2));
}

} // namespace
} // namespace game
