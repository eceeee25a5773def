/*
 * Checks the rules for reward sets apart from any window: merging, sorting, scaling, validity and
 * the building of sets from table rows. Sets are compared as text, where each reward reads main
 * type, sub type, id, count. Here 70 is Coins, 71 Cards and 72 Unseen.
 */
#include "economy/reward/api/Rewards.h"
#include "tests/economy/reward/RewardTest.h"

namespace game::reward {

using RewardRulesTest = RewardTest;

/// Takes the place of the sample table. Commas stand for tabs.
template <class T>
Ref<T> Read(const std::string& titles, const std::string& rows) {
    // The titles fill two lines, so the data starts on the third. Since every comma becomes a tab,
    // no value may contain one.
    std::string text = titles + "\n" + titles + "\n" + rows;
    std::ranges::replace(text, ',', '\t');
    const auto table = New<T>();
    table->ReadFromString("test", text);
    return table;
}

TEST_F(RewardRulesTest, MergesOnlyWhatItsTypeAllowsAndNothingIntoAnEmptySet) {
    const auto twice = SetOf({Of(Coins, 1, 2), Of(Cards, 1), Of(Unseen, 1), Of(Coins, 1, 3)});
    const auto set = New<RewardSet>();
    set->AddRewardSet(twice);
    // An empty set takes the rewards as they are, so the coins stay apart as 2 and 3.
    EXPECT_EQ(Listed(set), "70,0,1,2 71,0,1,1 72,0,1,1 70,0,1,3");
    set->AddRewardSet(twice);
    // Now both coin rewards go into the first equal cell, 2 + 2 + 3 = 7, and the later cell keeps
    // its 3. Cards and Unseen are appended again.
    EXPECT_EQ(Listed(set), "70,0,1,7 71,0,1,1 72,0,1,1 70,0,1,3 71,0,1,1 72,0,1,1");
}

TEST_F(RewardRulesTest, SortsByMainTypeThenSubTypeThenTheTypesOwnOrder) {
    const auto set = SetOf({Of(Coins, 1), Of(Cards, 9), Of(Cards, 2), {.mainType = Cards, .subType = 1, .id = 5}});
    Sort(*set);
    EXPECT_EQ(Listed(set), "71,1,5,0 71,0,2,1 71,0,9,1 70,0,1,1");
}

TEST_F(RewardRulesTest, ScalesOnlyCurrenciesAndRoundsHalvesToEven) {
    const auto set = SetOf({Of(eRewardType::Money, 1, 1), Of(eRewardType::Money, 3, 3), Of(Coins, 1, 5)});
    // 1 * 2.5 = 2.5 becomes 2 and 3 * 2.5 = 7.5 becomes 8; the Coins keep their 5.
    EXPECT_EQ(Listed(*set * 2.5f), "0,0,1,2 0,0,3,8 70,0,1,5");
}

TEST_F(RewardRulesTest, TellsWhyARewardIsInvalid) {
    std::string reason;
    const auto isValid = [&](const Reward& reward) {
        return RewardPublicPlugin::CheckRewardInvalid(reward, [&](const std::string& text) { reason = text; });
    };
    EXPECT_TRUE(isValid(Of(Coins, 1)));
    EXPECT_FALSE(isValid(Of(Coins, 0)));
    EXPECT_EQ(reason, "no id");
    EXPECT_FALSE(isValid(Of(Unseen, 1)));
    EXPECT_EQ(reason, "CheckRewardInvalid: rewardType = 72 找不到对应的处理模块");
}

// Both translation rows have target 8, and the later one decides: main type 70, sub type 4. Slots
// 1 and 3 merge to 10 + 1 = 11, and the slot of -1 is skipped.
TEST_F(RewardRulesTest, BuildsARowFromItsSlotsAndHandsOutCopies) {
    const auto types = Read<rewardEnumTranslateTable>("id,MainType,SubType,TargetType", "1,71,0,8\n2,70,4,8\n");
    const auto rows =
        Read<RewardTable>("id,iconset,iconimg,iconimgRecived,frameset,frameimg,showtype,system,"
                          "r1,r1_p1,r1_p2,r1_p3,r1_p4,r2,r2_p1,r2_p2,r2_p3,r2_p4,r3,r3_p1,r3_p2,r3_p3,r3_p4",
                          "1,,,,,,1,88,8,5,10,0,,-1,0,0,0,,8,5,1,0,\n");

    const Ref<RewardSet> first = RewardPublicPlugin::GetRewardsByID(1);
    EXPECT_EQ(Listed(first), "70,4,5,11");
    EXPECT_EQ((*first)[0].system, eRewardSystem::NewPlayer);
    first->RemoveAt(0);
    // Emptying the first set leaves the table's row intact: id 1 counts twice, 11 + 11 = 22, and
    // -1 adds nothing.
    EXPECT_EQ(Listed(logic()->GetRewardSet({1, -1, 1})), "70,4,5,22");

    EXPECT_EQ(RewardPublicPlugin::GetRewardsByID(5)->Count(), 0);
    log.ExpectError("GetItemByID 5 is null");
    // A type without a translation row still yields a reward, with main type 0 and its id and
    // count kept, besides the two errors.
    EXPECT_EQ(MakeByResource(9, 1, 2).ToString(), "0,0,1,2");
    log.ExpectError("wrong reward type 9");
    log.ExpectError("Reward-MakeByResource-9 is invalid");
}

} // namespace game::reward
