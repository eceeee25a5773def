// Which rewards of a set merge, alike at both ends: the client's handlers of each main type answer by one rule, and
// the stand-in builds its sets by the same rule with the stack sizes of its own tables, never by the client's
// combining, which only the client's plugins turn on. So the stand-in on its own, as the program runs it, merges
// exactly as the client does.

#include "records/reward/RewardSet.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

namespace game::reward {
namespace {

constexpr int Normal = 2;     // the backpack's kind of plain items
constexpr int Stacked = 2001; // a stack of up to 9999
constexpr int Unique = 2005;  // a stack of one

/// Each main type twice, the second time after another reward, and a unique item three times.
const List<Reward> Twice = {
    {eRewardType::Money, 0, 1, 10},
    {eRewardType::BackPack, Normal, Stacked, 2},
    {eRewardType::BackPack, Normal, Unique, 1},
    {eRewardType::Hero, 0, 1001, 1},
    {eRewardType::PlayerProperty, 0, 1, 50},
    {eRewardType::Diamond, 0, 8, 1},
    {eRewardType::Privilege, 0, 2, 1},
    {eRewardType::OracleItem, 0, 1, 1},
    {eRewardType::Money, 0, 1, 500},
    {eRewardType::BackPack, Normal, Stacked, 3},
    {eRewardType::BackPack, Normal, Unique, 1},
    {eRewardType::Hero, 0, 1001, 1},
    {eRewardType::PlayerProperty, 0, 1, 25},
    {eRewardType::Diamond, 0, 8, 1},
    {eRewardType::Privilege, 0, 2, 1},
    {eRewardType::OracleItem, 0, 1, 2},
    {eRewardType::BackPack, Normal, Unique, 1},
};

/// Currencies, stacks, heroes, player properties and oracle items merge; a unique item, diamonds and privileges
/// keep a cell each.
const std::string Merged = "0,0,1,510 1,2,2001,5 1,2,2005,1 50,0,1001,2 51,0,1,75 53,0,8,1 52,0,2,1 55,0,1,3 "
                           "1,2,2005,1 53,0,8,1 52,0,2,1 1,2,2005,1";

std::string Listed(const List<Reward>& rewards) {
    std::string text;
    for (const Reward& reward : rewards)
        text += (text.empty() ? "" : " ") + reward.ToString();
    return text;
}

std::string CombinedByAStandInOfItsOwn() {
    standin::GameServer alone(ContentDir());
    standin::AddFeatures(alone);
    return Listed(alone.Get<standin::RewardAnswers>()->Combined(Twice));
}

using RewardCombiningTest = GameTest;

TEST_F(RewardCombiningTest, TheStandInOnItsOwnMergesAsTheClientsHandlersDo) {
    ASSERT_EQ(RewardSet::canCombine.load(), nullptr) << "no client's plugins have started yet";
    EXPECT_EQ(CombinedByAStandInOfItsOwn(), Merged);

    StartClient();
    const auto clients = New<RewardSet>();
    clients->AddRewardList(Twice);
    EXPECT_EQ(Listed(clients->rewards), Merged);
    EXPECT_EQ(Listed(server.Get<standin::RewardAnswers>()->Combined(Twice)), Merged);
    EXPECT_EQ(CombinedByAStandInOfItsOwn(), Merged) << "the client's combining, now on, changes nothing";
}

} // namespace
} // namespace game::reward
