// Which rewards of a set merge, alike at both ends: the client's handlers of each main type answer by one rule, and
// the stand-in builds its sets by the same rule with the stack sizes of its own tables, never by the client's
// combining, which only the client's plugins turn on. So the stand-in on its own, as the program runs it, merges
// exactly as the client does.

#include "base/Format.h"
#include "records/backpack/Enums.h"
#include "records/reward/RewardSet.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <limits>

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

// A reward of none beside an equal cell merges into it and leaves it as it was, at the bound too; one that does not
// combine, or has no equal cell, keeps a cell of its own, of none.
TEST_F(RewardCombiningTest, ARewardOfNoneLeavesAnEqualCellAsItWas) {
    const List<Reward> withNone = {
        {eRewardType::Money, 0, 1, 10},  {eRewardType::BackPack, Normal, Stacked, 2},
        {eRewardType::Money, 0, 1, 0},   {eRewardType::BackPack, Normal, Stacked, 0},
        {eRewardType::Hero, 0, 1001, 0}, {eRewardType::Diamond, 0, 8, 1},
        {eRewardType::Diamond, 0, 8, 0}, {eRewardType::Money, 0, 2, std::numeric_limits<int>::max()},
        {eRewardType::Money, 0, 2, 0},   {eRewardType::Money, 0, 1, 5},
    };
    const std::string expected = "0,0,1,15 1,2,2001,2 50,0,1001,0 53,0,8,1 53,0,8,0 0,0,2,2147483647";
    standin::GameServer alone(ContentDir());
    standin::AddFeatures(alone);
    EXPECT_EQ(Listed(alone.Get<standin::RewardAnswers>()->Combined(withNone)), expected);

    StartClient();
    const auto clients = New<RewardSet>();
    clients->AddRewardList(withNone);
    EXPECT_EQ(Listed(clients->rewards), expected);
}

// Every kind of item that the client knows, twice: a kind merges by the stack of its own rows, or never where every
// piece is unique (holy marks), and the stand-in reads each the same.
TEST_F(RewardCombiningTest, EachKindOfItemMergesAsTheClientsTemplatesSay) {
    using enum backpack::BackPackEnum::ItemType;
    struct Kind {
        backpack::BackPackEnum::ItemType kind;
        int id;
        bool merges;
    };
    const Kind kinds[] = {
        {Item_Normal, Stacked, true}, {Item_Normal, Unique, false},
        {Item_Use, 10001, true},      {Item_Exp, 3001, true},
        {Item_Gift, 101, true},       {Item_Factor, 5001, true},
        {Item_Fragment, 1001, true},  {Item_Factor_Fragment, 5101, true},
        {Item_Rune, 10101, true},     {Item_HolyMark, 10103, false},
        {Item_HeadShow, 26, false},
    };
    List<Reward> twice;
    std::string expected;
    for (const Kind& kind : kinds) {
        const Reward item{eRewardType::BackPack, static_cast<int>(kind.kind), kind.id, 1};
        twice.Add(item);
        twice.Add(item);
        for (int cell = 0; cell < (kind.merges ? 1 : 2); ++cell)
            expected += Format("{0}1,{1},{2},{3}", expected.empty() ? "" : " ", static_cast<int>(kind.kind), kind.id,
                               kind.merges ? 2 : 1);
    }
    standin::GameServer alone(ContentDir());
    standin::AddFeatures(alone);
    EXPECT_EQ(Listed(alone.Get<standin::RewardAnswers>()->Combined(twice)), expected);

    StartClient();
    const auto clients = New<RewardSet>();
    clients->AddRewardList(twice);
    EXPECT_EQ(Listed(clients->rewards), expected);
}

} // namespace
} // namespace game::reward
