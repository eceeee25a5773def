#include "heroes/hero/api/RelationTables.h"
#include "tests/heroes/hero/HeroTest.h"

#include <climits>

namespace game::hero {
namespace {

// Corvin is of job 6, whose favour levels 0 to 3 need 100, 200 and 300, with hearts of 50 and 100.
class HeroRelationTest : public HeroTest {
protected:
    void AddRelation(int heroID, int value) {
        gate.Push(IHeroClient::AddHeroRelationValue, heroID, value);
        Settle();
    }
    void SetHeart(int heroID, int value) {
        gate.Push(IHeroClient::SetHeroHeartUpValue, heroID, value);
        Settle();
    }

    const Ref<Listener> owner = New<Listener>();
};

TEST_F(HeroRelationTest, RelationPushesRaiseLevelsAndStoreThePopUpOfAChangedBonus) {
    Own(Corvin);
    EnterGame();
    std::vector<std::pair<int, int>> levels, stages;
    heroes()->OnHeroRelationLevelUp.Add(owner, [&](int hero, int level) { levels.push_back({hero, level}); });
    heroes()->OnHeroRelationStageUp.Add(owner, [&](int hero, int stage) { stages.push_back({hero, stage}); });
    const int64_t before = HeroOf(Corvin)->BattleValue();

    AddRelation(Corvin, 150);
    EXPECT_THAT(levels, ElementsAre(std::pair(Corvin, 1)));
    const Ref<AttributeUpData> popUp = heroes()->relationAttributeUpData();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->oldPro.Get(ProType::Attack), 0);
    EXPECT_EQ(popUp->newPro.Get(ProType::Attack), 10);
    EXPECT_EQ(popUp->titlePath, "haogantisheng");
    EXPECT_GT(HeroOf(Corvin)->BattleValue(), before) << "the owned hero recomputed";

    AddRelation(Corvin, 150);
    EXPECT_THAT(levels, ElementsAre(std::pair(Corvin, 1), std::pair(Corvin, 2)));
    EXPECT_THAT(stages, ElementsAre(std::pair(Corvin, 1))) << "the stage before";
    EXPECT_EQ(heroes()->GetRelationData(Corvin)->relationValue, 300);

    const Ref<WillRelationLevelUpData> will = heroes()->CalculateWillRelationLevel(Corvin, 300);
    EXPECT_EQ(will->willLevel, 3);
    EXPECT_EQ(will->expInWillLevel, 300);
    EXPECT_EQ(will->expLimitInWillLevel, 300);
    EXPECT_EQ(will->willRelation, "Confidant");
    EXPECT_EQ(heroes()->CalculateWillRelationLevel(Corvin, 50)->expInWillLevel, 50);
}

// The next level is named by the text row numbered one above the level, whichever job the hero has; the current one
// by the text row of its favour row.
TEST_F(HeroRelationTest, EachLevelNamesItselfAndTheNextLevel) {
    constexpr int Isolt = 1002; // of job 2, whose favour goes to level 4
    Own(Corvin);
    EnterGame();
    struct Case {
        int hero, gain, level;
        const char* name;
        const char* next;
    };
    const Case cases[] = {
        {Corvin, 0, 0, "Stranger", "Acquaintance"}, {Corvin, 150, 1, "Acquaintance", "Friend"},
        {Corvin, 150, 2, "Friend", "Confidant"},    {Corvin, 300, 3, "Confidant", ""},
        {Isolt, 600, 3, "Confidant", "Soulmate"},   {Isolt, 400, 4, "Soulmate", ""},
    };
    for (const Case& c : cases) {
        if (c.gain)
            AddRelation(c.hero, c.gain);
        const Ref<HeroRelationData> relation = heroes()->GetRelationData(c.hero);
        ASSERT_TRUE(relation) << c.hero;
        EXPECT_EQ(relation->relationLevel, c.level) << c.hero;
        EXPECT_EQ(relation->relationLevelStr, c.name) << c.hero << " at " << c.level;
        EXPECT_EQ(relation->nextLevelRelationLevelStr, c.next) << c.hero << " at " << c.level;
    }
}

// The favour held and the gain are summed in 64 bits and capped at the largest int, where the server stops a hero's
// favour: a gain past it previews the highest level, a full bar of the level below, as the capped total gives, where
// an int's sum would wrap to the lowest favour.
TEST_F(HeroRelationTest, APreviewPastTheLargestFavourShowsTheLevelOfTheCappedTotal) {
    Own(Corvin);
    EnterGame();
    AddRelation(Corvin, INT_MAX - 1);
    ASSERT_EQ(heroes()->GetRelationData(Corvin)->relationValue, INT_MAX - 1);
    for (const int gain : {0, 1, 2, INT_MAX}) {
        const Ref<WillRelationLevelUpData> will = heroes()->CalculateWillRelationLevel(Corvin, gain);
        ASSERT_TRUE(will) << gain;
        EXPECT_EQ(will->willLevel, 3) << gain;
        EXPECT_EQ(will->willRelation, "Confidant") << gain;
        EXPECT_EQ(will->expInWillLevel, 300) << gain;
        EXPECT_EQ(will->expLimitInWillLevel, 300) << gain;
    }
}

// Pushes that take the favour past either end of an int's range keep it at that end, where a sum in an int would wrap
// to the other.
TEST_F(HeroRelationTest, APushPastEitherEndOfTheFavoursRangeKeepsItAtThatEnd) {
    Own(Corvin);
    EnterGame();
    AddRelation(Corvin, INT_MAX - 1);
    AddRelation(Corvin, 2);
    EXPECT_EQ(heroes()->GetRelationData(Corvin)->relationValue, INT_MAX);
    AddRelation(Corvin, INT_MAX);
    EXPECT_EQ(heroes()->GetRelationData(Corvin)->relationValue, INT_MAX);
    AddRelation(Corvin, INT_MIN);
    AddRelation(Corvin, INT_MIN);
    EXPECT_EQ(heroes()->GetRelationData(Corvin)->relationValue, INT_MIN);
}

TEST_F(HeroRelationTest, HeartValuesRiseALevelOnce) {
    Own(Corvin);
    EnterGame();
    std::vector<int> levels;
    heroes()->OnHeroHeartUpLevelUp.Add(owner, [&](int, int level) { levels.push_back(level); });
    SetHeart(Corvin, 150);
    SetHeart(Corvin, 150);
    EXPECT_THAT(levels, ElementsAre(2));
    const Ref<HeroHeartUpData> heart = heroes()->GetHeartUpData(Corvin);
    EXPECT_EQ(heart->level, 2);
    EXPECT_TRUE(heart->IsFill);
    EXPECT_TRUE(heart->isMaxLv);
    EXPECT_EQ(heart->levelValue, 100);
    EXPECT_EQ(heart->levelLimit, 100);

    SetHeart(4242, 10);
    log.ExpectError("HeroLogic AddHeroHeartUpValue heroItem==null, heroID:4242");
}

TEST_F(HeroRelationTest, TheFavourAndHeartTablesCountAThresholdAsTheNextLevel) {
    EnterGame();
    const Ref<favour_Table> favours = favour_Table::singleton();
    const std::pair<int, int> levels[] = {{0, 0}, {100, 1}, {299, 1}, {300, 2}, {600, 3}, {10000, 3}};
    for (const auto [value, level] : levels)
        EXPECT_EQ(favours->GetFavourLvByExp(6, value), level) << value;
    EXPECT_EQ(favours->SwitchToLevelExp(6, 250), 150);
    EXPECT_EQ(favours->SwitchToLevelExp(6, 700), 700);
    EXPECT_EQ(favours->GetFavourLvByExp(9, 10), -1);
    EXPECT_EQ(favours->MaxFavourLevel(9), 0);
    EXPECT_EQ(favours->GetAttr(6, 2)->Get(ProType::HP_Max), 350) << "cumulative";

    const Ref<heartbeat_Table> hearts = heartbeat_Table::singleton();
    EXPECT_EQ(hearts->GetLevelByValue(0), 1);
    EXPECT_EQ(hearts->GetLevelByValue(50), 2);
    EXPECT_EQ(hearts->GetLevelValueBySumValue(50), 0);
    EXPECT_EQ(hearts->GetLevelValueBySumValue(120), 70);
}

TEST_F(HeroRelationTest, PushesForUnknownTemplatesOrWithoutStatesChangeNothingElse) {
    Own(Corvin);
    EnterGame();
    std::vector<int> levels;
    heroes()->OnHeroRelationLevelUp.Add(owner, [&](int, int level) { levels.push_back(level); });
    AddRelation(4242, 10);
    log.ExpectError("HeroLogic AddHeroRelationValue heroItem==null, heroID:4242");
    AddRelation(Wren, 200);
    EXPECT_EQ(heroes()->GetRelationData(Wren)->relationValue, 200) << "every template up to 1999 has a state";
    EXPECT_THAT(levels, ElementsAre(1));
    EXPECT_EQ(heroes()->RelationImgName(2), "Relation_youhao");
    EXPECT_EQ(heroes()->RelationImgName(5), "");
}

} // namespace
} // namespace game::hero
