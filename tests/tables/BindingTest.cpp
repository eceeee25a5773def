/*
 * Checks how the text of a cell becomes a value and how table rows are built from such cells. The
 * first tests call the converters directly; the others read small tables of Row, whose binding and
 * Init are static functions that a test can swap. They show when rows are built, which errors are
 * reported and how numbered columns fill lists. Statics outlive a fixture, so Rows sets both
 * functions again for each test.
 */
#include "tests/tables/TableTest.h"

#include <thread>

namespace game {
namespace {

// The values are separate bits, so "Red, Blue" combines to 1 + 4 = 5.
GAME_ENUM(Tint, Red = 1, Blue = 4);

// Turns every result into text, and an Error into "fails", so that converters of different types
// fit into one list of cases. Other exceptions pass through.
template <class T>
std::string Converted(std::string_view cell) try {
    if constexpr (std::is_enum_v<T>)
        return ToText(ToNumber(ConvertEnum<T>(cell)));
    else
        return ToText(ConvertTool<T>(cell));
} catch (const Error&) {
    return "fails";
}

TEST(Cells, Conversions) {
    // Short types are parsed in a wider type and then cut: for int16_t 65537 becomes 65537 - 65536
    // = 1, while 2147483648 fails because it exceeds 32 signed bits. uint32_t is cut from 64 bits,
    // so 4294967296 becomes 0. Integer cells refuse spaces around the number, whereas double and
    // enum cells accept them. Enum names are case-sensitive, and a number needs no name.
    const struct {
        std::string (*convert)(std::string_view);
        std::vector<std::pair<const char*, const char*>> cases;
    } types[] = {
        {Converted<bool>, {{"1", "True"}, {"tRUe", "True"}, {"2", "False"}, {"yes", "False"}, {"", "False"}}},
        {Converted<int>, {{"+7", "7"}, {"-2147483648", "-2147483648"}, {"2147483648", "fails"}, {"", "fails"}}},
        {Converted<int>, {{" 1", "fails"}, {"1 ", "fails"}, {"1a", "fails"}, {"0x10", "fails"}, {"-", "fails"}}},
        {Converted<int16_t>, {{"32768", "-32768"}, {"65537", "1"}, {"2147483648", "fails"}}},
        {Converted<uint16_t>, {{"4294967295", "65535"}, {"4294967296", "fails"}, {"-1", "fails"}}},
        {Converted<uint32_t>, {{"4294967296", "0"}, {"18446744073709551616", "fails"}, {"-1", "fails"}}},
        {Converted<int64_t>, {{"-9223372036854775808", "-9223372036854775808"}, {"9223372036854775808", "fails"}}},
        {Converted<uint64_t>, {{"18446744073709551615", "18446744073709551615"}, {"-0", "fails"}}},
        {Converted<float>, {{"1.5", "1.5"}, {"-.5", "-0.5"}, {"5.", "5"}, {"1e3", "1000"}, {"", "fails"}}},
        {Converted<double>, {{"0.1", "0.1"}, {" 2 ", "2"}, {"1.2.3", "fails"}}},
        {Converted<Tint>, {{" Blue ", "4"}, {"Red, Blue", "5"}, {"9", "9"}, {"blue", "fails"}, {"", "fails"}}},
    };
    for (const auto& type : types)
        for (const auto& [cell, expected] : type.cases)
            EXPECT_EQ(type.convert(cell), expected) << '"' << cell << '"';
}

// Multi-value cells: every '#' starts a part, empty ones too, and a part that is no number takes the default.
TEST(Cells, SplitAtTheKeyParser) {
    EXPECT_THAT(TableItem::SplitToInts("", 0), ElementsAre(0));
    EXPECT_THAT(TableItem::SplitToInts("3#x#5", 0), ElementsAre(3, 0, 5));
    // Unlike a whole int cell, a part may have spaces around it. The empty part and 9999999999,
    // too large for an int, both take the default -1.
    EXPECT_THAT(TableItem::SplitToInts(" -2 #+4##9999999999", -1), ElementsAre(-2, 4, -1, -1));
    EXPECT_THAT(TableItem::SplitToString("a##b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(TableItem::SplitToString("#"), ElementsAre("", ""));
}

/// A row whose binding and Init the test supplies.
struct Row : TableItem {
    struct Group {
        Tint tint{};
        List<int> numbers;
    };

    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override {
        c.FieldTitle(id, "id");
        // Runs after the id is bound, so a binding can see the row's id.
        bind(*this, c);
    }
    void Init(TableInitType initType) override {
        TableItem::Init(initType);
        init(*this);
    }

    // Tables create their rows themselves, so a test can reach them through statics but not
    // through constructor arguments.
    static inline std::function<void(Row&, Columns&)> bind;
    static inline std::function<void(Row&)> init;

    int id = 0;
    // The value that stays when the table has no column n.
    int number = 42;
    List<int> numbers;
    List<Group> groups;
};

struct Rows : TableTest {
    Rows() {
        Row::bind = [](Row& row, Columns& c) { c.FieldTitle(row.number, "n"); };
        // Captures the fixture, so this function may be called only while the fixture lives; the
        // next fixture replaces it.
        Row::init = [this](Row& row) { built.Add(row.id); };
    }

    List<int> built;
};

TEST_F(Rows, AreBuiltOnceWhenFirstNeededAndListedInFileOrder) {
    const auto table = Read<Table<Row>>({"id,n", "3,30", "1,10", "2,20"});
    // A look-up that misses builds no row.
    EXPECT_FALSE(table->GetItemByID(9));
    EXPECT_THAT(built, ElementsAre());

    const Ref<Row> row = table->GetItemByID(2);
    EXPECT_EQ(row->number, 20);
    EXPECT_TRUE(row->table() == table && table->GetItemByID(2) == row);
    EXPECT_THAT(IdsOf(table->items()), ElementsAre(3, 1, 2));
    // The look-up built 2, then the enumeration built the remaining 3 and 1 in file order. The
    // listing still follows the file: 3, 1, 2.
    EXPECT_THAT(built, ElementsAre(2, 3, 1));

    const auto twin = New<Row>();
    twin->id = 2;
    table->Add(twin);
    log.ExpectError("[Table/test] has same key:2");
    // A row with a key already in use is reported, and the key keeps giving the first row, but the
    // new one is still listed.
    EXPECT_TRUE(table->GetItemByID(2) == row && table->items().Last() == twin);
}

TEST_F(Rows, ABadCellIsReportedUntilAnEnumerationDropsItsLine) {
    const auto table = Read<Table<Row>>({"id,n", "1,", "2,5"});
    EXPECT_FALSE(table->GetItemByID(1));
    EXPECT_FALSE(table->GetItemByID(1));
    EXPECT_THAT(IdsOf(table->items()), ElementsAre(2));
    EXPECT_FALSE(table->GetItemByID(1));
    const auto report = HasSubstr(" read table:[Table/test] error:id:1,n []convert to Int32 error:");
    // Two look-ups and the enumeration report the bad cell, which makes three. The enumeration
    // dropped the line, so the last look-up finds nothing to report.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(report, report, report));
}

TEST_F(Rows, NestedLists) {
    Row::bind = [](Row& row, Columns& c) {
        // The numbers in the titles set the order, not the place in the file: n1, n2, n3 give 5,
        // -1, 7, and the condition drops the -1.
        c.ListTitles(row.numbers, "n{0}", c.CountColumns("n")).SetAddCondition([](int n) { return n != -1; });
        // n counts from 1, as the titles do, so groups[1] comes from tint2 and the g2 columns. The
        // inner titles count two from 0: g2_0 and g2_1.
        c.ClassTitles(row.groups, 2, [&](Row::Group& group, int n) {
            c.FieldTitle(group.tint, {"tint{0}", n});
            c.ArrayTitles(group.numbers, {"g{0}_{1}", n}, 2, 0);
        });
    };
    const auto table = Read<Table<Row>>({"id,n3,n2,n1,tint1,tint2,g1_0,g1_1,g2_0,g2_1", "1,7,-1,5,Red,4,10,11,20,21"});
    const Ref<Row> row = table->GetItemByID(1);
    EXPECT_THAT(row->numbers, ElementsAre(5, 7));
    EXPECT_EQ(row->groups[1].tint, Tint::Blue);
    EXPECT_THAT(row->groups[0].numbers, ElementsAre(10, 11));
    EXPECT_THAT(row->groups[1].numbers, ElementsAre(20, 21));
}

TEST_F(Rows, MissingColumns) {
    const auto read = [&] {
        const auto table = Read<Table<Row>>({"id,a,c", "1,5,7", "2,5,7"});
        // The missing title is reported once although there are two rows, and before a row is
        // asked for.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not find colum:")));
        return table->GetItemByID(1);
    };
    EXPECT_EQ(read()->number, 42);

    Row::bind = [](Row& row, Columns& c) { c.ArrayTitles(row.numbers, {"a", "b", "c"}); };
    // An array keeps its places, so the missing b leaves a 0 between 5 and 7. A list with the same
    // titles fails the row instead.
    EXPECT_THAT(read()->numbers, ElementsAre(5, 0, 7));

    Row::bind = [](Row& row, Columns& c) { c.ListTitles(row.numbers, {"a", "b", "c"}); };
    EXPECT_FALSE(read());
    log.ExpectError("error:id:1");
}

TEST_F(Rows, ABindingThatDependsOnValuesFailsInsteadOfReadingTheWrongCell) {
    // A fresh row has id 0 and asks for a, while row 1 asks for b. Titles must not depend on the
    // values of a row.
    Row::bind = [](Row& row, Columns& c) { c.FieldTitle(row.number, row.id == 0 ? "a" : "b"); };
    EXPECT_FALSE(Read<Table<Row>>({"id,a,b", "1,5,7"})->GetItemByID(1));
    log.ExpectError("the title b is not bound for every row");
}

TEST_F(Rows, InitMayLookUpItsNeighboursAndSurvivesACycle) {
    // Row 1 needs row 2, which is built while row 1 is still in its Init. Row 3 names itself; it
    // is reported and dropped instead of recursing without end. The 0 of row 2 passes without an
    // error.
    Row::init = [](Row& row) { row.table()->CheckID(row.number); };
    const auto table = Read<Table<Row>>({"id,n", "1,2", "2,0", "3,3"});
    EXPECT_THAT(IdsOf(table->items()), ElementsAre(1, 2));
    log.ExpectError("error:id:3");
}

TEST_F(Rows, TwoThreadsMayBuildRowsThatReferToEachOthersTables) {
    constexpr int Count = 300;
    List<std::string> lines = {"id,n"};
    // Odd rows name the next id in the other table and even rows name 0: left 1 builds right 2,
    // while the other thread may be building right 1, which needs left 2.
    for (int id = 1; id <= Count; ++id)
        lines.Add(Format("{0},{1}", id, id % 2 ? id + 1 : 0));
    const auto left = Read<Table<Row>>(lines);
    const auto right = Read<Table<Row>>(lines);
    Row::init = [&](Row& row) {
        // No lock is taken here, so the test relies on rows of both tables being built one at a
        // time.
        built.Add(row.id);
        (row.table() == left ? right : left)->CheckID(row.number);
    };

    const auto lookUpAll = [](const Ref<Table<Row>>& table) {
        for (int id = 1; id <= Count; ++id)
            EXPECT_EQ(table->GetItemByID(id)->id, id);
    };
    std::thread worker(lookUpAll, left);
    lookUpAll(right);
    worker.join();
    // Two tables of 300 rows give 600 entries; a row built twice would raise the count.
    EXPECT_EQ(built.Count(), 2 * Count);
}

} // namespace
} // namespace game
