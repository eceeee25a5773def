/*
 * Checks how rows of the condition and counter tables become typed conditions, and how the values
 * of those conditions are compared and cached. A test fills the tables first and then starts the
 * client or enters the game, since the rows are read from there on. It looks at the built
 * condition through the plugin, or at its value through the player's logic, which needs a player
 * in the game. The cache tests rely on a kind whose value tells how often it was computed, and on
 * values put into the cache by hand.
 */
#include "records/statistics/EconomyConditions.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/statistics/api/StatisticsEventMgr.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "tests/shell/support/GameTest.h"

namespace game::statistics {
namespace {

using testing::ElementsAre;

/// How many of the levels 4, 5 and 6 pass the filter, plus a hundred for each time that it has been computed before.
struct LevelCount : ConditionActionData {
    Ref<ConditionValueFuncData> level;
};

class LevelCountPlugin final : public FeaturePlugin {
    Task<> Create() override {
        const auto count = [this](const LevelCount& condition, Player&) {
            const ConditionValueFuncData& filter = *condition.level;
            // Each check adds 0 or 1, and the hundreds show which computation gave the value. With
            // "at least 5" the levels 5 and 6 pass, so the first computation gives 2 and a third
            // would give 202. A value read from the cache keeps its old hundreds.
            return filter.Check(4) + filter.Check(5) + filter.Check(6) + 100 * computed++;
        };
        RegisterKind<LevelCount>(eConditionType::RechargeGetDiamond)
            .Comparison(&LevelCount::level)
            .Live(count)
            .Cached();
        return {};
    }

    // Kept in the plugin and not in a condition, so all conditions of the kind share the count and
    // it runs on over a second login.
    int computed = 0;
};

class KindsTest : public GameTest {
protected:
    void SetCounters(const std::string& rows) {
        // The rows follow the header directly, so each must give its cells in this order and end
        // with a newline.
        SetTable("statistics", "id|mainkey|subkey1|subkey2|con_type_1|con_exact_1|con_type_2|con_exact_2|refresh|"
                               "period|con_id|statisticsType\n" +
                                   rows);
    }
    void SetConditions(const std::string& rows) {
        SetTable("Achievement_condition", "id|mainkey|subkey1|subkey2|subkey3|con_type_1|con_exact_1|con_type_2|"
                                          "con_exact_2|count_type|count_exact|period_id\n" +
                                              rows);
    }

    // Gives an empty reference when the id has no running condition, which the tests of bad rows
    // rely on.
    static Ref<ConditionActionData> Running(int id) {
        return StatisticsPublicPlugin::singleton()->GetRunningConditionActionData(id);
    }
    static int64_t ValueOf(int id) { return GetPlayerLogic<IStatisticsLogic>()->GetStatisticsData(id); }
};

TEST(ComparisonTest, EachCodeComparesTheValueWithTheTarget) {
    // The three letters answer for 9, 10 and 11 against the target 10: "nyy" makes code 4 "at
    // least" and "yny" makes code 6 "not equal". Code -1 lets every value pass, while 0 and 7 let
    // none.
    const std::pair<int, std::string> cases[] = {{-1, "yyy"}, {0, "nnn"}, {1, "nny"}, {2, "nyn"}, {3, "ynn"},
                                                 {4, "nyy"},  {5, "yyn"}, {6, "yny"}, {7, "nnn"}};
    for (const auto& [code, expected] : cases) {
        const ConditionValueFuncData comparison(static_cast<ConditionValueType>(code), 10);
        std::string answers;
        for (const int value : {9, 10, 11})
            answers += comparison.Check(value) ? 'y' : 'n';
        EXPECT_EQ(answers, expected) << "code " << code;
    }
}

TEST_F(KindsTest, CellsFillTheParametersInOrder) {
    SetCounters("1|2023|2|2001|-1|-1|-1|-1|8|77|500|2\n");
    SetConditions("1|2022|5|-1|7|-1|-1|-1|-1|4|1|-1\n"
                  "2|2022|-1|-1|7|-1|-1|-1|-1|4|1|-1\n"
                  "3|1000|1|9|9|-1|-1|-1|-1|4|10|2\n");
    StartClient();

    const auto itemOf = [](int id) {
        const auto used = Cast<ConsumeItemNumActionData>(Running(id));
        return std::pair(used->itemtype, used->itemid);
    };
    // A cell of -1 is skipped and takes up no parameter. The cells 5, -1, 7 give type 5 and id 7,
    // while -1, -1, 7 put the 7 into the type and leave the id at 0.
    EXPECT_EQ(itemOf(1), std::pair(5, 7));
    EXPECT_EQ(itemOf(2), std::pair(7, 0));
    EXPECT_FALSE(StatisticsPublicPlugin::singleton()->HasStatisticsData(1)); // it names no counter

    // Found by its own id, with all but the target from the counter's row, whose period has no timer.
    const auto gained = Cast<GetItemNumActionData>(Running(3));
    // The condition's own cells 9 and 9 and its period 2 are not used: item 2001, condition id 500
    // and period 77 come from counter row 1, and only the target 10 from the condition.
    EXPECT_EQ(std::tuple(gained->itemid, gained->conditionID, gained->period, gained->data->value),
              std::tuple(2001, 500, 77, 10));
    // The counter's con_id is carried as conditionID but is no key to look the condition up by.
    EXPECT_FALSE(Running(500));
}

TEST_F(KindsTest, ABadRowCostsOnlyItself) {
    SetConditions("1|2048|-1|-1|-1|-1|-1|-1|-1|4|1|-1\n"
                  "2|1000|-1|-1|-1|-1|-1|-1|-1|4|1|-1\n"
                  "3|1000|999999|-1|-1|-1|-1|-1|-1|4|1|-1\n"
                  "4|2052|999|-1|-1|-1|-1|-1|-1|2|0|-1\n");
    EnterGame();
    log.ExpectError("Achievement_condition_ITEM InitImp id=2,subkeys.Length==0");
    log.ExpectError("SystemOpenActionData,statisticsID=0,conditionID=4,table=Menus not find id=999");
    for (const int id : {1, 2, 3})
        EXPECT_FALSE(Running(id)) << id;
    // The unknown system is logged, yet the condition stays: its value equals the target 0 under
    // code 2, so it counts as finished.
    EXPECT_TRUE(GetPlayerLogic<IStatisticsLogic>()->CheckFinish(4));
}

TEST_F(KindsTest, ACachedValueBelongsToOneComparisonAndOnePlayer) {
    AddPlugin<LevelCountPlugin>();
    // Row 2 gives its filter in the second pair of cells, which serves as well as the first. Rows
    // 1 and 3 differ only in their target, 1 against 9, which must not part their cached values.
    SetConditions("1|2024|-1|-1|-1|4|5|-1|-1|4|1|-1\n"   // at least 5
                  "2|2024|-1|-1|-1|-1|-1|2|5|4|1|-1\n"   // exactly 5
                  "3|2024|-1|-1|-1|4|5|-1|-1|4|9|-1\n"); // at least 5 again
    EnterGame();
    EXPECT_EQ(ValueOf(1), 2);
    EXPECT_EQ(ValueOf(2), 101);
    // Had row 3 been computed anew it would read 202; the 2 is the value cached for row 1.
    EXPECT_EQ(ValueOf(3), 2);

    EnterGame();
    // The new login dropped the cached 2, and two computations came before this one, so it reads 2
    // + 200.
    EXPECT_EQ(ValueOf(1), 202);
}

TEST_F(KindsTest, AnEventIsAnnouncedBeforeItDropsTheValuesOfItsKinds) {
    using enum eConditionType;
    StartClient();
    const Ref<StatisticsEventMgr> cache = StatisticsEventMgr::singleton();
    cache->SetValue(HeroLevelNum, {}, 5);
    cache->SetValue(HeroFavorNum, {}, 6);

    List<std::pair<eConditionType, int64_t>> heard;
    // The listener reads the cache while it is being told, so it catches whether a value is
    // dropped too early. A kind without a cached value is heard as 0.
    cache->ChangeEventType.Add(login,
                               [&](eConditionType kind) { heard.Add({kind, cache->GetValue(kind, {}).value_or(0)}); });
    cache->ChangeEvent(eConditionEventType::AddHero);
    EXPECT_THAT(heard,
                ElementsAre(std::pair(HeroQualityNum, 0), std::pair(HeroLevelNum, 5), std::pair(HeroStarNum, 0)));
    EXPECT_EQ(cache->GetValue(HeroLevelNum, {}), std::nullopt);
    // Favor is not among the kinds that the event announces, so its value must survive.
    EXPECT_EQ(cache->GetValue(HeroFavorNum, {}), 6);
}

} // namespace
} // namespace game::statistics
