#include "social/city_walk/MoodManager.h"
#include "social/city_walk/api/CityWalkRules.h"
#include "tests/social/city_walk/CityWalkTest.h"

#include <climits>
#include <cmath>

namespace game::city_walk {
namespace {

struct Favour {
    const char* name;
    List<GiftKind> gifts;
    double bonus;
    int whole;             // what the panel previews
    List<int> shares = {}; // per kind in order of gift id, as the server gives them; for one kind, the whole
};

class GiftFavourTest : public testing::TestWithParam<Favour> {};

TEST_P(GiftFavourTest, IsTheTruncatedSumAndItsSharesAddUpToIt) {
    const Favour& c = GetParam();
    EXPECT_EQ(GiftsFavour(c.gifts, c.bonus), c.whole);
    const Dict<int, int> shares = GiftShares(c.gifts, c.bonus);
    const List<int> expected = c.gifts.Count() == 1 ? List<int>{c.whole} : c.shares;
    EXPECT_EQ(shares.Values(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, GiftFavourTest,
    testing::Values(
        Favour{"LikedKindDoublesAtAQuarterMore", {{101, 10, true, 3}}, 1.25, 75},
        Favour{"AnotherKindIsTruncated", {{103, 10, false, 3}}, 1.25, 37},
        Favour{"ALowMoodTakesAFifth", {{101, 11, false, 1}}, 0.8, 8},
        // Two halves make a whole: the shares take it where the running sum crosses it, whatever order they came in.
        Favour{"HalvesAddUp", {{205, 13, false, 1}, {101, 11, false, 1}}, 1.25, 30, {13, 17}},
        Favour{
            "ABatchInALowMood", {{101, 11, false, 2}, {102, 13, false, 1}, {103, 30, true, 1}}, 0.8, 76, {17, 11, 48}},
        Favour{"NoGifts", {}, 1.25, 0, {}},
        // Past the range of an int the favour stops at its end; a bonus that is no number brings none.
        Favour{"BeyondAnInt", {{101, INT_MAX, true, 1}}, 1.0, INT_MAX},
        Favour{"BelowAnInt", {{101, INT_MIN, true, 1}}, 1.0, INT_MIN},
        Favour{"NoNumber", {{101, 10, false, 1}}, std::nan(""), 0}),
    [](const testing::TestParamInfo<Favour>& info) { return std::string(info.param.name); });

TEST(MoodSpanTest, LastsBetweenAMinuteAndADay) {
    for (const auto& [hours, spans, minutes] :
         {std::tuple{2, 8, 15}, {2, 0, 120}, {0, 8, 1}, {1, 61, 1}, {24, 1, 1440}, {25, 1, 1440}, {INT_MAX, 1, 1440}})
        EXPECT_EQ(MoodSpanMinutes(hours, spans), minutes) << hours << "/" << spans;
    EXPECT_EQ(MoodSpansPerDay(0), 1440);
}

TEST(MoodDrawTest, StaysWithinABandThatReachesTheEndOfAnInt) {
    SubtractiveRandom random(195264000);
    List<int> bag;
    const auto band = [](int) { return std::optional(std::pair(INT_MAX - 1, INT_MAX)); };
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(DrawMood(random, bag, 1, band), INT_MAX - 1);
}

TEST(FingerEnergyTest, IsTheGamesWorthWithinAnInt) {
    EXPECT_EQ(StartingFingerEnergy(6, 1), 6);
    EXPECT_EQ(StartingFingerEnergy(4, 2), 8);
    EXPECT_EQ(StartingFingerEnergy(65536, 32767), INT_MAX - 65535);
    EXPECT_EQ(StartingFingerEnergy(65536, 32768), INT_MAX); // one past the range
    EXPECT_EQ(StartingFingerEnergy(-6, 1), 0);
    EXPECT_EQ(StartingFingerEnergy(6, -1), 0);
}

// A game is paid while the energy reaches its price, and takes it; a price below 0 neither pays nor refuses anything.
TEST(FingerEnergyTest, PaysForAGameThatItReachesAndLosesWhatTheGameTakes) {
    EXPECT_FALSE(FingerEnergyPays(5, 6));
    EXPECT_TRUE(FingerEnergyPays(6, 6));
    EXPECT_EQ(FingerEnergyAfterGame(6, 6), 0);
    EXPECT_EQ(FingerEnergyAfterGame(13, 6), 7);
    EXPECT_TRUE(FingerEnergyPays(0, -6));
    EXPECT_EQ(FingerEnergyAfterGame(0, -6), 0);
    EXPECT_EQ(FingerEnergyAfterGame(INT_MAX, 0), INT_MAX);
}

// The server holds no moods of its own: at every moment it reads the mood that the client shows.
class GiftMoodTest : public CityWalkTest {};

TEST_F(GiftMoodTest, TheServersMoodIsTheOneTheClientShows) {
    EnterGame();
    for (const DateTime time :
         {DateTime{2024, 3, 10, 12, 0}, DateTime{2024, 3, 10, 23, 59}, DateTime{2024, 3, 11, 3, 0},
          DateTime{2024, 3, 11, 5, 0}, DateTime{2024, 3, 11, 17, 44}}) {
        SetClock(time);
        Step();
        for (const int hero : {Brann, Wren})
            EXPECT_EQ(answers->MoodNow(hero), MoodManager::singleton()->GetCurMood(hero)) << time.ToString();
    }
}

// Before the refresh point the moods are those of the day that began at yesterday's: a client started then holds the
// same as one that ran through the night.
TEST_F(GiftMoodTest, AClientStartedBeforeTheRefreshPointHoldsTheNightsMoods) {
    EnterGame();
    SetClock({2024, 3, 11, 3, 0});
    Step();
    const int night = MoodManager::singleton()->GetCurMood(Brann);
    const List<int> sunday = *MoodManager::singleton()->HeroMoodDataDic.Find(Brann);
    Relogin();
    EXPECT_EQ(*MoodManager::singleton()->HeroMoodDataDic.Find(Brann), sunday);
    EXPECT_EQ(MoodManager::singleton()->GetCurMood(Brann), night);
    EXPECT_EQ(answers->MoodNow(Brann), night);
}

// The client draws its moods as it starts, before the login aligns its clock with the server's: a device that is on
// another day till then holds the server's moods from the login on, whose panel then previews what the server gives.
TEST_F(GiftMoodTest, AClientStartedOnAnotherDayHoldsTheServersMoodsOnceLoggedIn) {
    clock.Set({2024, 3, 7, 12, 0});
    StartClient();
    clock.Set({2024, 3, 10, 12, 0});
    EnterGame();
    for (int hero = Brann; hero <= Brann + 5; ++hero)
        EXPECT_EQ(MoodManager::singleton()->GetCurMood(hero), answers->MoodNow(hero)) << hero;
}

// Moods counted in spans outside a minute and a day keep to them, at both ends.
TEST_F(GiftMoodTest, SpansBeyondTheirBoundsKeepToThem) {
    SetValues({{2028, "0"}, {2029, "8"}});
    SetClock({2024, 3, 10, 12, 7});
    EnterGame();
    EXPECT_EQ(MoodManager::SpansPerDay(), 1440);
    EXPECT_EQ(MoodManager::singleton()->GetCurMoodIndex(Brann), 7 * 60 + 7);
    EXPECT_EQ(answers->MoodNow(Brann), MoodManager::singleton()->GetCurMood(Brann));
}

} // namespace
} // namespace game::city_walk
