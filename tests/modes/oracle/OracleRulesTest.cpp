/*
 * Checks the rules of the oracle mode without opening a window: the route search over a layer of
 * nine tiles, the records of a run, the parsed values and the tables. The first tests build their
 * records by hand and need no client, while those on the fixture start one first, since they read
 * the values and tables through it. Layer feeds both route tests: the first compares exact walks,
 * the second compares only whether a walk exists with what Reaches says. Where a test brings its
 * own table rows, it sets them before it starts the client. The error log is shared within a test,
 * so it is emptied between steps to tell which step complained.
 */
#include "modes/oracle/api/OracleRules.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/Formwork.h"
#include "modes/oracle/rules/GridRules.h"
#include "modes/oracle/rules/PathNavigation.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "records/oracle/GridData.h"
#include "records/oracle/OraclePublicDatas.h"
#include "tables/values/Value_Table.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::oracle {
namespace {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// A layer written as nine letters, tile 1 first: '.' resolved ground, 'o' a revealed empty tile, 'h' hidden, 'M' a
/// revealed monster, 'B' a revealed boss, 'D' a resolved door, '-' no tile.
List<Ref<OracleMapGrid>> Layer(std::string_view letters) {
    List<Ref<OracleMapGrid>> grids;
    // All nine positions are read without a length check, so a shorter string would be read past
    // its end.
    for (int i = 0; i < 9; ++i) {
        // The tile is left out of the list altogether, so with a '-' a grid's index no longer
        // equals its pos minus one. Look tiles up by pos, not by index.
        if (letters[i] == '-')
            continue;
        const Ref<OracleMapGrid> grid = New<OracleMapGrid>();
        grid->pos = i + 1;
        switch (letters[i]) {
        case '.':
            // Only the state is set here; the type keeps the default of a new grid. The same holds
            // for 'o' and 'h', and a letter not listed here keeps the default state as well.
            grid->state = eOracleGridState::Pass;
            break;
        case 'o':
            grid->state = eOracleGridState::Opened;
            break;
        case 'h':
            grid->state = eOracleGridState::Hidden;
            break;
        case 'M':
            grid->state = eOracleGridState::Opened, grid->type = eOracleGridType::Monster;
            break;
        case 'B':
            grid->state = eOracleGridState::Opened, grid->type = eOracleGridType::Boss;
            break;
        case 'D':
            grid->state = eOracleGridState::Pass, grid->type = eOracleGridType::TreasureDoor;
            break;
        }
        grids.Add(grid);
    }
    return grids;
}

// One search and its expected outcome. The walk lists both ends, so a search from a tile to itself
// expects that single tile, and steps go between tiles that share an edge: 1 leads to 2 and 4,
// never straight to 5.
struct PathCase {
    std::string_view layer;
    int from, to;
    std::vector<int> walk; // empty for no route
    // At -1 the number of routes is not checked. Zero is a real expectation, that the search found
    // nothing, so it can't serve as the default.
    int routes = -1;       // how many the search finds, where it matters
};

TEST(PathNavigationTest, FindsTheShortestRouteAndTheLastFoundOfEqualOnes) {
    // Twelve is the number of ways from corner to corner of an open three by three board without
    // entering a tile twice. Six of them have the shortest length of five tiles, and the expected
    // walk pins which of those six wins.
    const PathCase cases[] = {
        {"........B", 1, 9, {1, 4, 7, 8, 9}, 12}, // down the first column, not along the first row
        {".........", 1, 5, {1, 4, 5}},
        {".........", 5, 1, {5, 4, 1}},
        {".ho...hhh", 1, 3, {1, 4, 5, 6, 3}}, // around a hidden tile, onto a revealed one
        {"..o......", 1, 3, {1, 2, 3}},       // whatever the rest
        {"....M....", 4, 6, {4, 7, 8, 9, 6}}, // an unresolved monster blocks the middle
        {"Mh.......", 1, 2, {}},              // a hidden target, even beside the start
        {"M.h.o....", 1, 5, {1, 4, 5}},       // the start is never tested; empty revealed ground is walked
        {".....h.hB", 1, 9, {}, 0},           // shut off
        {"D.M......", 9, 1, {9, 8, 7, 4, 1}}, // back onto a resolved door, by the last of five equal routes
        {".........", 5, 5, {5}, 1},
        {"........-", 1, 9, {}, 0}, // no such tile
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << " " << c.from << "->" << c.to);
        // A search of its own for each case, so that allPaths holds the routes of this case alone.
        PathNavigation search;
        const Ref<PosPath> best = search.GetMinPath(Layer(c.layer), c.from, c.to);
        if (c.walk.empty())
            EXPECT_FALSE(best);
        else {
            // An expectation rather than an assertion, so that the cases after a missing route
            // still run; the check of best below is what keeps the null from being followed.
            EXPECT_TRUE(best);
            if (best)
                EXPECT_THAT(best->Nodes, ElementsAreArray(c.walk));
        }
        if (c.routes >= 0)
            EXPECT_EQ(search.allPaths.Count(), c.routes);
        // These hold for every route found, not just the shortest: each joins the two ends, and
        // none enters a tile twice, since a repeated tile would leave the set smaller than the
        // node list.
        for (const Ref<PosPath>& route : search.allPaths) {
            EXPECT_EQ(route->Nodes.First(), c.from);
            EXPECT_EQ(route->Nodes.Last(), c.to);
            Set<int> tiles;
            for (int tile : route->Nodes)
                tiles.Add(tile);
            EXPECT_EQ(tiles.Count(), route->Nodes.Count());
        }
    }
}

// The server asks only whether a route leads there, the board which route it takes: on every layer of resolved
// ground, revealed monsters and hidden tiles around the avatar on tile 1 or 5, both find a way to the same tiles.
TEST(PathNavigationTest, LeadsWhereverTheServerSaysThatARouteReaches) {
    int reached = 0;
    for (int from : {1, 5})
        for (int board = 0; board < 6561; ++board) {
            std::string letters;
            // The board number is read as base-3 digits, lowest digit first. From tile 1, board 5
            // gives tile 2 the digit 2, 'h', leaves 1, which gives tile 3 an 'M', and the rest
            // become '.': ".hM......". The start is always '.' and uses up no digit, so no two
            // numbers make the same board.
            for (int tile = 1, rest = board; tile <= 9; ++tile)
                if (tile == from)
                    letters += '.';
                else
                    letters += ".Mh"[rest % 3], rest /= 3;
            const List<Ref<OracleMapGrid>> grids = Layer(letters);
            // Reaches wants the tiles keyed by position, the search wants the plain list; both
            // hold the same grids, so they judge the same board.
            Dict<int, Ref<OracleMapGrid>> tiles;
            for (const Ref<OracleMapGrid>& grid : grids)
                tiles.Set(grid->pos, grid);
            for (int to = 1; to <= 9; ++to) {
                const bool routed = PathNavigation().GetMinPath(grids, from, to) != nullptr;
                // An assertion, so that the first disagreement ends the test with its board named
                // instead of flooding the output with thousands more.
                ASSERT_EQ(Reaches(tiles, from, to), routed) << letters << " " << from << "->" << to;
                reached += routed;
            }
        }
    // Each of the 2 * 6561 = 13122 boards counts at least once, for the start reaching itself.
    // More than that proves that the two sides did not agree merely by finding nothing.
    EXPECT_GT(reached, 6561 * 2) << "beyond the start itself";
}

TEST(OracleRecordsTest, TilesKnowWhetherTheyAreEmptyOrBearAStar) {
    const auto grid = [](eOracleGridState state, eOracleGridType type) {
        const Ref<OracleMapGrid> g = New<OracleMapGrid>();
        g->state = state, g->type = type;
        return g;
    };
    EXPECT_TRUE(grid(eOracleGridState::Opened, eOracleGridType::None)->IsEmptyGrid());
    // A resolved tile counts as empty even though its type still says monster, but a resolved door
    // does not, whichever of the two door types it has.
    EXPECT_TRUE(grid(eOracleGridState::Pass, eOracleGridType::Monster)->IsEmptyGrid());
    EXPECT_FALSE(grid(eOracleGridState::Pass, eOracleGridType::TreasureDoor)->IsEmptyGrid());
    EXPECT_FALSE(grid(eOracleGridState::Pass, eOracleGridType::RedTreasureDoor)->IsEmptyGrid());
    EXPECT_FALSE(grid(eOracleGridState::Hidden, eOracleGridType::None)->IsEmptyGrid());
    // An ordinary monster bears no star; a StartMonster and a boss do, and it is the type that
    // tells them apart, as the state is the same in all three.
    EXPECT_FALSE(grid(eOracleGridState::Opened, eOracleGridType::Monster)->HasStar());
    EXPECT_TRUE(grid(eOracleGridState::Opened, eOracleGridType::StartMonster)->HasStar());
    EXPECT_TRUE(grid(eOracleGridState::Opened, eOracleGridType::Boss)->HasStar());
}

TEST(OracleRecordsTest, ItemsWeaponsAndStarsOfARun) {
    FightDataTemp run;
    run.getItemDic = {{1, 3}, {2, 3}};
    // Taking more than is held stops at zero instead of going negative: 3 less 5 leaves 0, and the
    // entry goes with the last one. The returned number is what is left, not what was taken.
    EXPECT_EQ(run.MinusItem(1, 5), 0);
    EXPECT_FALSE(run.getItemDic.ContainsKey(1));
    EXPECT_EQ(run.MinusItem(2, 2), 1);
    EXPECT_EQ(run.GetItemCount(2), 1);
    // An item never held gives 0 too, and asking must not leave an entry behind.
    EXPECT_EQ(run.MinusItem(7, 1), 0);
    EXPECT_FALSE(run.getItemDic.ContainsKey(7));

    const Guid hero = Guid::NewGuid();
    MagicalWeaponData& weapons = *run.magicalWeapon;
    weapons.AddWeapon(hero, 4);
    // The same weapon twice is held twice. Each removal takes one of them, so the second removal
    // of 4 still succeeds, a weapon not held reports false, and the hero's entry disappears with
    // his last weapon.
    weapons.AddWeapon(hero, 4);
    EXPECT_TRUE(weapons.RemoveWeapon(hero, 4));
    EXPECT_FALSE(weapons.RemoveWeapon(hero, 5));
    EXPECT_TRUE(weapons.RemoveWeapon(hero, 4));
    EXPECT_FALSE(weapons.magicalWeaponDic.ContainsKey(hero));

    OraclePublicDatas saved;
    saved.SetStageStar(1, 3);
    // A worse result later does not lower the stars kept: 3 and then 2 stays 3.
    saved.SetStageStar(1, 2);
    EXPECT_EQ(saved.throughStages[1]->star, 3);
    EXPECT_EQ(saved.throughStages[1]->getRewardList.Count(), 0);
}

class OracleRulesTest : public GameTest {
protected:
    /// A layer of the first chapter with those tiles.
    static Ref<BaseScene> Scene(int layer, int formwork, std::string_view letters) {
        const Ref<BaseScene> scene = New<BaseScene>();
        scene->layer = layer;
        scene->oracle_itemid = 1;
        scene->oracle_formworkId = formwork;
        for (const Ref<OracleMapGrid>& grid : Layer(letters))
            scene->allGridDic.Add(grid->pos, grid);
        New<BaseSceneLogic>()->Init(scene);
        return scene;
    }
};

TEST_F(OracleRulesTest, ValuesComeInTheirOrderAndTheBoardIsAlwaysFull) {
    StartClient();
    const Values& values = Values::Get();
    EXPECT_EQ(values.MysteriousBuyItemId, 4);
    EXPECT_EQ(values.teamMapType, team::TeamMapType::NewOracle);
    // Neighbours come in rising order, and a corner has just two. Positions outside 1 to 9 give
    // null rather than an empty list, so callers have to test the pointer before they follow it.
    EXPECT_THAT(*Values::GetNearPosArr(5), ElementsAre(2, 4, 6, 8));
    EXPECT_THAT(*Values::GetNearPosArr(1), ElementsAre(2, 4));
    EXPECT_EQ(Values::GetNearPosArr(0), nullptr);
    EXPECT_EQ(Values::GetNearPosArr(10), nullptr);

    // Parses values from rows of its own, leaving those of the running client alone. The two
    // heading lines are the column types and the column names; a row is an id and a value parted
    // by a tab.
    const auto read = [](const std::string& rows) {
        const Ref<Value_Table> table = New<Value_Table>();
        table->ReadFromString("Table/value", "number\ttext\nid\tvalue\n" + rows);
        table->Init(TableInitType::Client);
        return Values(TuningValues<Values>(table.get()));
    };
    // In row 2122 '#' parts the entries and ':' a type from its number. Blanks around the numbers
    // do no harm, "6" without a number gets 0, and "x" is reported and dropped, so three entries
    // yield two items.
    const Values parsed = read("2122\t 4 : 12 # 6 #x\n2133\t30#70\n2135\t75\n");
    EXPECT_THAT(parsed.DesignStageGrids,
                ElementsAre(GridTypeItem{eOracleGridType::Box, 12}, GridTypeItem{eOracleGridType::Item, 0}));
    // Two weights in one comparison: 30 + 70 * 1000 = 70030. The sum of 100 checked next rules out
    // other pairs that would give the same number.
    EXPECT_EQ(parsed.DivBoxWeight + parsed.DivMonsterWeight * 1000, 30 + 70000);
    EXPECT_EQ(parsed.DivSumWeight, 100);
    // The table holds a percentage, the field a fraction: 75 becomes 0.75.
    EXPECT_EQ(parsed.ReplyHP, 0.75);
    // Without the keys, their defaults, which are not their starting values.
    EXPECT_EQ(parsed.CacodemonItemType, 1);
    EXPECT_EQ(parsed.MysteriousBuyItemId, 2);
    EXPECT_EQ(parsed.redDoorFormworkId, 2);
    std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains("Oracle Value Init str=x is not int"));

    // With one number where row 2133 needs two, the fields below keep 4 and 3, the values they
    // start with, and not the 2 and 1 that the first table led to. The nine entries of step_rule
    // are there all the same.
    const Values cut = read("2133\t7\n");
    EXPECT_EQ(cut.MysteriousBuyItemId, 4);
    EXPECT_EQ(cut.CacodemonItemType, 3);
    EXPECT_FALSE(cut.TreasureSceneMysticalType);
    EXPECT_EQ(cut.step_rule.Count(), 9);
    errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains("valuesTable 2133 length<2"));
    EXPECT_THAT(errors, testing::Contains("Oracle Value Init str= is not int"));
}

TEST_F(OracleRulesTest, ChaptersCountTheirLayersAndStarsAndTheTablesTheirIndexes) {
    StartClient();
    const Ref<oracle_ITEM> first = oracle_Table::Find(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->AllLayer(), 2);
    EXPECT_EQ(first->AllStartCount(), 4);
    EXPECT_EQ(oracle_Table::Find(2)->openStarCount, 4);

    const List<int> rewards{5, 6, 7};
    EXPECT_EQ(oracle_ITEM::GetRewardIdByIndex(&rewards, 1), 6);
    // An index past the end gives the last reward, so 9 in a list of three yields 7. A missing
    // list yields -1.
    EXPECT_EQ(oracle_ITEM::GetRewardIdByIndex(&rewards, 9), 7);
    EXPECT_EQ(oracle_ITEM::GetRewardIdByIndex(nullptr, 0), -1);

    const Ref<Oracle_item_effect_s> lightning = Oracle_effect_s_Table::Find(1);
    EXPECT_EQ(lightning->des, "A bolt kept in a jar.");
    EXPECT_EQ(lightning->funcTips, "Takes {0}% of the HP of a monster beside you.");
    EXPECT_EQ(Oracle_effect_Table::singleton()->GetItemBySkillType(OracleEnum::OracleItemSkillType::Money)->id, 4);
    EXPECT_EQ(Oracle_mysterious_man_Table::singleton()
                  ->GetItemByMysteriousManType(OracleEnum::MysticalPersonType::Diviner)
                  ->id,
              4);

    const auto* chapterRewards = Oracle_star_reward_Table::singleton()->GetAllRewardsByOracleID(1);
    ASSERT_TRUE(chapterRewards);
    EXPECT_THAT(chapterRewards->Keys(), ElementsAre(2, 4));
    EXPECT_EQ(Oracle_star_reward_Table::singleton()->GetAllRewardsByOracleID(9), nullptr);

    const List<int> excluded{2, 5};
    // The result maps each weapon id that is not excluded to a number one below it. The gaps of 2
    // and 5 stay, so the numbers run 0, 2, 3, 5 and are not counted afresh.
    const Dict<int, int> weapons = Oracle_weapon_Table::singleton()->RandomItem(2, &excluded);
    EXPECT_THAT(weapons.Keys(), ElementsAre(1, 3, 4, 6));
    EXPECT_THAT(weapons.Values(), ElementsAre(0, 2, 3, 5));
    EXPECT_EQ(Oracle_merchant_Table::singleton()->sumWeight, 25);
    EXPECT_EQ(Oracle_merchant_Table::singleton()->sumItemWeight, 15);
}

TEST_F(OracleRulesTest, AGridEffectRowHoldsOneEffectPerGroupOfColumns) {
    // The digit that ends a column name gives its group: the first three values after the id form
    // effect one, the next three effect two.
    SetTable("Oracle_effect",
             "id|chooseType1|targetType1|effectId1|chooseType2|targetType2|effectId2\n5|2|3|900001|0|1|7\n");
    StartClient();
    const Ref<Oracle_effect_item> row = Oracle_effect_item_Table::Find(5);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->effectInfoArr.Count(), 2);
    EXPECT_EQ(row->effectInfoArr[0].chooseType, ChooseType{2});
    EXPECT_EQ(row->effectInfoArr[0].targetType, TarGetType{3});
    EXPECT_EQ(row->effectInfoArr[0].effectId, 900001);
    EXPECT_EQ(row->effectInfoArr[1].targetType, TarGetType{1});
    EXPECT_EQ(row->effectInfoArr[1].effectId, 7);
}

TEST_F(OracleRulesTest, AChaptersStarsAreTheSumOfItsLayoutsAndKeptOnceCounted) {
    SetTable("Oracle", "id|unlock_id|formwork|openStarCount\n7|-1|201#202#203|0\n8|-1||0\n");
    // A layout's stars are its star_monster and one more: 2, 0 and 1 here make 3, 1 and 2, in sum
    // the 6 expected of chapter 7.
    SetTable("Oracle_formwork",
             "id|star_monster|box_weight|mysterious_man_must\n201|2|0#5#5|-1\n202|0|1|7#9\n203|1|1|-1\n");
    SetTable("Oracle_box", "id|upToId\n3|-1\n1|-1\n2|-1\n");
    StartClient();
    log.TakeErrors(); // the columns that these rows leave out
    const Ref<oracle_ITEM> chapter = oracle_Table::Find(7);
    EXPECT_EQ(chapter->AllLayer(), 3);
    EXPECT_EQ(chapter->AllStartCount(), 6);
    // Counted afresh, layout 203 alone would give 2. That the answer stays 6 shows that the first
    // count is kept, so a change of the layouts after it goes unnoticed.
    chapter->formworkArr = {203};
    EXPECT_EQ(chapter->AllStartCount(), 6);
    // A chapter that names no layout still counts one layer, though without stars.
    EXPECT_EQ(oracle_Table::Find(8)->AllLayer(), 1);
    EXPECT_EQ(oracle_Table::Find(8)->AllStartCount(), 0);
    log.TakeErrors(); // the layout -1

    List<int> boxes;
    for (const Ref<Oracle_box_item>& box : Oracle_box_Table::singleton()->AllItems())
        boxes.Add(box->id);
    // The rows were given as 3, 1, 2. The weights of a layout are matched to boxes by position, so
    // the order by id decides which box each weight belongs to.
    EXPECT_THAT(boxes, ElementsAre(1, 2, 3));
    const Ref<Oracle_formwork_item> layout = Oracle_formwork_Table::Find(201);
    EXPECT_EQ(layout->StarCount(), 3);
    // The weights 0, 5 and 5 belong to boxes 1, 2 and 3. Two hundred draws at even odds make it
    // practically impossible that box 2 or 3 never turns up.
    Set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.Add(layout->GetRandomBoxType());
    EXPECT_EQ(drawn, (Set<int>{2, 3})); // the box of the smallest id has weight 0
    EXPECT_EQ(layout->GetFixedMysteriousType(0), OracleEnum::MysticalPersonType::None);
    const Ref<Oracle_formwork_item> fixed = Oracle_formwork_Table::Find(202);
    // Layout 202 fixes two entries, so index 2 lies just past them and gives None, as the -1 of
    // layout 201 does.
    EXPECT_EQ(fixed->GetFixedMysteriousType(2), OracleEnum::MysticalPersonType::None);
    // One weight can't cover three boxes: the draw gives -1 and reports the length. The log was
    // emptied above, so this is the only error expected.
    EXPECT_EQ(fixed->GetRandomBoxType(), -1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("box_weight.Length=1")));
}

} // namespace
} // namespace game::oracle
