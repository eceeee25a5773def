#include "framework/SubtractiveRandom.h"
#include "social/city_walk/MoodManager.h"
#include "social/city_walk/Tables.h"
#include "tests/social/city_walk/CityWalkTest.h"

namespace game::city_walk {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class MoodsTest : public CityWalkTest {
protected:
    static Ref<MoodManager> Moods() { return MoodManager::singleton(); }
    static const List<int>& Day(int hero) { return *Moods()->HeroMoodDataDic.Find(hero); }
    static List<int> Slice(const List<int>& moods, int first, int last) {
        return moods.GetRange(first, last - first + 1);
    }
};

TEST(SubtractiveRandomTest, DrawsTheSameSequenceFromTheSameSeed) {
    SubtractiveRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);

    SubtractiveRandom a(195264000), b(195264000), lowest(INT32_MIN), highest(INT32_MAX);
    for (int i = 0; i < 200; ++i) {
        const int drawn = a.Next(20, 41);
        EXPECT_EQ(drawn, b.Next(20, 41));
        EXPECT_GE(drawn, 20);
        EXPECT_LT(drawn, 41);
    }
    EXPECT_EQ(lowest.Next(), highest.Next()); // the smallest seed counts as the largest
    EXPECT_EQ(a.Next(7, 7), 7);
}

TEST_F(MoodsTest, TheSeedIsTheDateAndEveryHeroHasAMoodForEachQuarterOfAnHour) {
    EXPECT_EQ(MoodManager::SeedOf({2024, 3, 10, 12, 30}), 195264000); // 2,260 days
    EnterGame();
    ASSERT_TRUE(Moods()->HeroMoodDataDic.Find(Brann));
    EXPECT_EQ(Day(Brann).Count(), 96);
    for (const int mood : Day(Brann)) {
        EXPECT_GE(mood, 1);
        EXPECT_LE(mood, 100);
    }

    // Redrawn on the same date, nothing changes.
    const Dict<int, List<int>> before = Moods()->HeroMoodDataDic;
    Moods()->Refresh();
    EXPECT_EQ(Moods()->HeroMoodDataDic.Values(), before.Values());

    // The refresh point on Monday redraws from Monday's date.
    SetClock({2024, 3, 11, 5, 0, 1});
    Step();
    EXPECT_NE(Day(Brann), *before.Find(Brann));
    const List<int> monday = Day(Brann);
    Moods()->Refresh();
    EXPECT_EQ(Day(Brann), monday);
}

TEST_F(MoodsTest, TwoClientsStartedOnOneDateHoldTheSameMoods) {
    EnterGame();
    const Ref<MoodManager> first = Moods();
    const Dict<int, List<int>> sunday = first->HeroMoodDataDic;
    ASSERT_GT(sunday.Count(), 1);

    // Another login, later on the same day, makes a manager of its own that draws the same.
    SetClock({2024, 3, 10, 21, 45});
    Relogin();
    ASSERT_NE(Moods().get(), first.get());
    EXPECT_EQ(Moods()->HeroMoodDataDic.Keys(), sunday.Keys());
    EXPECT_EQ(Moods()->HeroMoodDataDic.Values(), sunday.Values());

    SetClock({2024, 3, 12, 9, 0});
    Relogin();
    EXPECT_NE(Moods()->HeroMoodDataDic.Values(), sunday.Values());
}

TEST_F(MoodsTest, TheSpanCountsFromTheLastRefreshPoint) {
    EnterGame();
    const std::tuple<DateTime, int> cases[] = {
        {{2024, 3, 10, 5, 14}, 0},  {{2024, 3, 10, 5, 15}, 1},  {{2024, 3, 10, 12, 0}, 28},
        {{2024, 3, 11, 4, 59}, 95}, {{2024, 3, 10, 4, 59}, 95},
    };
    for (const auto& [time, index] : cases) {
        SetClock(time);
        EXPECT_EQ(Moods()->GetCurMoodIndex(Brann), index) << time.ToString();
    }
}

TEST_F(MoodsTest, TheMoodsAroundNowAreThoseOfTheDayWithinAnHourEitherSide) {
    SetClock({2024, 3, 10, 15, 0}); // span 40
    EnterGame();
    const List<int> day = Day(Brann);
    EXPECT_EQ(Moods()->GetCurMood(Brann), day[40]);
    EXPECT_EQ(*Moods()->GetCurSpanMoods(Brann), Slice(day, 36, 44));
    SetClock({2024, 3, 10, 5, 30});
    EXPECT_EQ(*Moods()->GetCurSpanMoods(Brann), Slice(day, 0, 6));
    SetClock({2024, 3, 10, 4, 30}); // span 94 of the day that began yesterday
    EXPECT_EQ(*Moods()->GetCurSpanMoods(Brann), Slice(Day(Brann), 90, 95));

    EXPECT_EQ(Moods()->GetCurMood(1), -1);
    EXPECT_FALSE(Moods()->GetCurSpanMoods(1));
    log.ExpectError("HeroMoodDataDic not have the hero:1");
}

TEST_F(MoodsTest, EachRoundOfDrawsUsesEveryBandOnce) {
    SetTable("mood_bonus", "id|mood_lower|mood_upper|mood_section|bonus\n1|1|10|1|0.8\n2|11|20|2|1\n3|21|30|3|1.2\n");
    EnterGame();
    const List<int>& day = Day(Brann);
    const Ref<mood_bonus_Table> bands = mood_bonus_Table::singleton();
    for (int round = 0; round + 3 <= 12; round += 3)
        EXPECT_THAT((List<int>{bands->GetMoodLevel(day[round]), bands->GetMoodLevel(day[round + 1]),
                               bands->GetMoodLevel(day[round + 2])}),
                    UnorderedElementsAre(1, 2, 3));
}

TEST_F(MoodsTest, WithoutBandsOrARefreshPointThereAreNoMoods) {
    SetTable("mood_bonus", "id|mood_lower|mood_upper|mood_section|bonus\n");
    EnterGame();
    EXPECT_EQ(Day(Brann)[0], -1);
    EXPECT_EQ(Moods()->GetCurMood(Brann), -1);

    SetValues({{2059, "404"}});
    Relogin();
    EXPECT_EQ(Moods()->GetCurMoodIndex(Brann), -1);
    log.ExpectError("refreshItem is null,id:404");
    EXPECT_FALSE(Moods()->GetCurSpanMoods(Brann));
    log.ExpectError("cur index is -1,hero:1001");
    log.TakeErrors();
}

TEST_F(MoodsTest, AMoodsLevelIsItsBand) {
    StartClient();
    const Ref<mood_bonus_Table> bands = mood_bonus_Table::singleton();
    for (const auto& [mood, level] : {std::pair{20, 1}, {21, 2}, {100, 5}, {101, -1}, {-1, 1}})
        EXPECT_EQ(bands->GetMoodLevel(mood), level) << mood;
}

} // namespace
} // namespace game::city_walk
