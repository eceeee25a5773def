/*
 * Checks the progress that heroes give to statistics conditions, and how hero rewards are checked
 * and merged. Progress reads a row from the player's statistics logic. Changes are pushed through
 * the gate and need a Settle before the next read, because a count is kept until a hero change
 * that concerns it.
 */
#include "economy/reward/api/RewardPublicPlugin.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "tests/heroes/hero/HeroTest.h"

namespace game::hero {
namespace {

// Rows of the sample conditions.
constexpr int CorvinQuality = 22001, CorvinLevel = 22002, CorvinBattleValue = 22004, FiveHeroes = 22005;
constexpr int QualityFourCount = 22006, LevelTwentyCount = 22007, ThreeStarCount = 22008, BattleValueCount = 22009;
constexpr int FriendCount = 22010;

class HeroConditionTest : public HeroTest {
protected:
    static int64_t Progress(int condition) {
        return GetPlayerLogic<statistics::IStatisticsPublicLogic>()->GetStatisticsData(condition);
    }
    template <class T>
    static Ref<T> GetPlayerLogic() {
        return Player::Me()->GetPlayerLogic<T>();
    }
};

TEST_F(HeroConditionTest, CountsAreKeptUntilAHeroChangeOfTheirKind) {
    const Guid corvin = Own(Corvin, 19, 3);
    Own(Sable, 25, 3); // of a template of rarity 4
    Own(Odo, 5, 1);
    EnterGame();
    // Only Sable, at 25, has reached level 20; Corvin stands one level short, so that the push
    // below carries him over.
    EXPECT_EQ(Progress(LevelTwentyCount), 1);
    EXPECT_EQ(Progress(ThreeStarCount), 2);
    EXPECT_EQ(Progress(FiveHeroes), 3);
    EXPECT_EQ(Progress(CorvinLevel), 19);
    EXPECT_EQ(Progress(CorvinQuality), 3);
    EXPECT_EQ(Progress(CorvinBattleValue), HeroOf(Corvin)->BattleValue());
    EXPECT_EQ(Progress(QualityFourCount), 1);
    EXPECT_EQ(Progress(BattleValueCount), 0) << "the server counts it";

    HeroOf(Odo)->dbHero()->starLevel = 4; // behind the logic's back: a cached count does not see it
    gate.Push(IHeroClient::SetHeroLevelExpData, corvin, 20, int64_t{0});
    Settle();
    EXPECT_EQ(Progress(LevelTwentyCount), 2) << "a level change counts again";
    EXPECT_EQ(Progress(ThreeStarCount), 2) << "but keeps the count of stars";

    gate.Push(IHeroClient::AddHeroData, answers->Own(Isolt, 30, 3, 5), true);
    Settle();
    // Corvin, Sable and Isolt have three stars, and Odo's star 4, written straight to the field
    // above, is seen at last.
    EXPECT_EQ(Progress(ThreeStarCount), 4) << "a new hero counts everything again";
    EXPECT_EQ(Progress(QualityFourCount), 2);
}

TEST_F(HeroConditionTest, ARelationCountNeedsARelationLevel) {
    Own(Corvin);
    Own(Brann);
    // This is enough for a relation level, while Corvin starts without one and gets it from the
    // push below.
    answers->SetRelation(Brann, 150);
    EnterGame();
    EXPECT_EQ(Progress(FriendCount), 1);
    gate.Push(IHeroClient::AddHeroRelationValue, Corvin, 100);
    Settle();
    EXPECT_EQ(Progress(FriendCount), 2);
}

TEST_F(HeroConditionTest, HeroRewardsAreCheckedAgainstTheTemplateAndMerge) {
    EnterGame();
    const auto check = [](int id, int quality) {
        std::string error;
        Reward reward{eRewardType::Hero, 0, id, 1};
        reward.quality = quality;
        const bool valid =
            reward::RewardPublicPlugin::CheckRewardInvalid(reward, [&](const std::string& e) { error = e; });
        return valid ? std::string("valid") : error;
    };
    // Corvin starts at quality 3 and rises to 5.
    EXPECT_EQ(check(Corvin, 0), "valid");
    // Neither 0 nor -1 lies between 3 and 5, yet both pass; the range is held against the 2 and
    // the 6 below.
    EXPECT_EQ(check(Corvin, -1), "valid");
    EXPECT_EQ(check(Corvin, 3), "valid");
    EXPECT_EQ(check(Corvin, 5), "valid");
    EXPECT_EQ(check(Corvin, 2), "英雄卡牌，id:1006 不可设置的品质");
    EXPECT_EQ(check(Corvin, 6), "英雄卡牌，id:1006 不可设置的品质");
    EXPECT_EQ(check(4242, 3), "英雄卡牌，id:4242 不存在");

    const Ref<RewardSet> rewards = New<RewardSet>();
    Reward first{eRewardType::Hero, 0, Corvin, 1};
    first.quality = 3;
    Reward second = first;
    second.quality = 4;
    rewards->AddReward(first);
    rewards->AddReward(second);
    ASSERT_EQ(rewards->Count(), 1);
    EXPECT_EQ((*rewards)[0].count, 2);
    // The rewards merge by hero although their qualities differ: the counts add up, and the
    // quality of the first one added stays.
    EXPECT_EQ((*rewards)[0].quality, 3);
    EXPECT_EQ(reward::RewardPublicPlugin::GetRewardName(first), "");
}

} // namespace
} // namespace game::hero
