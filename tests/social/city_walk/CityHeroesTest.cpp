#include "framework/BaseRandom.h"
#include "shell/player/Player.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/CityWalkRules.h"
#include "social/city_walk/ui/city/CityWalkMapUI.h"
#include "social/city_walk/ui/phone/CityWalkTongXunUI.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/social/city_walk/CityWalkUITest.h"

#include <set>
#include <vector>

namespace game::city_walk {
namespace {

using testing::ElementsAre;

// The city's heroes change at each turn of the hero periods: the server draws them afresh from the player's heroes and
// pushes the whole city.

/// A draw of the city, and what it must keep to.
struct CityDraw {
    const char* name;
    int heroes;
    int places;
    CityHeroLimits limits;
    int placed;
};

class CityDrawTest : public testing::TestWithParam<CityDraw> {};

TEST_P(CityDrawTest, PlacesAsManyAsTheLimitsAllowEachOnceAndTheSameForASeed) {
    const CityDraw& c = GetParam();
    List<int> heroes, places;
    for (int n = 0; n < c.heroes; ++n)
        heroes.Add(1001 + n);
    for (int n = 0; n < c.places; ++n)
        places.Add(1 + n);
    const int room = std::max(std::min(c.limits.drawnAtPlace, c.limits.atPlace), 0);
    std::set<int> everDrawn;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        List<PlacedHero> drawn;
        {
            const BaseRandom::Seeded seeded(seed);
            drawn = DrawCityHeroes(heroes, places, c.limits);
        }
        ASSERT_EQ(drawn.Count(), c.placed) << seed;
        std::map<int, int> atPlace;
        for (int n = 0; n < drawn.Count(); ++n) {
            ASSERT_TRUE(heroes.Contains(drawn[n].heroID));
            ASSERT_TRUE(places.Contains(drawn[n].placeID));
            if (n > 0)
                EXPECT_LT(drawn[n - 1].heroID, drawn[n].heroID) << "in the candidates' order, each once";
            EXPECT_LE(++atPlace[drawn[n].placeID], room) << seed;
            everDrawn.insert(drawn[n].heroID);
        }
        const BaseRandom::Seeded again(seed);
        const List<PlacedHero> repeated = DrawCityHeroes(heroes, places, c.limits);
        ASSERT_EQ(repeated.Count(), drawn.Count());
        for (int n = 0; n < drawn.Count(); ++n)
            EXPECT_TRUE(repeated[n].heroID == drawn[n].heroID && repeated[n].placeID == drawn[n].placeID) << seed;
    }
    // Who is left out changes from draw to draw.
    if (c.placed > 0)
        EXPECT_EQ(static_cast<int>(everDrawn.size()), c.heroes);
}

INSTANTIATE_TEST_SUITE_P(Limits, CityDrawTest,
                         testing::Values(CityDraw{"AllFit", 3, 6, {8, 3, 3}, 3},
                                         CityDraw{"TheCityTakesItsMost", 10, 6, {8, 3, 3}, 8},
                                         CityDraw{"APlaceTakesTheSmallerOfItsLimits", 10, 3, {8, 3, 1}, 3},
                                         CityDraw{"APlaceInOneDrawTakesFewer", 10, 3, {8, 2, 3}, 6},
                                         CityDraw{"NoPlace", 3, 0, {8, 3, 3}, 0},
                                         CityDraw{"ACityLimitBelowNothing", 3, 6, {-1, 3, 3}, 0},
                                         CityDraw{"APlaceLimitBelowNothing", 3, 6, {8, -2, 3}, 0}),
                         [](const testing::TestParamInfo<CityDraw>& info) { return std::string(info.param.name); });

TEST(CityDrawRuleTest, ARareEventComesAtSomeDrawsAndACommonOneAtEvery) {
    int rareKept = 0;
    for (uint64_t seed = 1; seed <= 64; ++seed) {
        const BaseRandom::Seeded seeded(seed);
        const List<int> kept = DrawHeroEvents({{1101, false}, {1102, true}, {1104, false}});
        EXPECT_TRUE(kept.Contains(1101) && kept.Contains(1104)) << seed;
        rareKept += kept.Contains(1102);
    }
    EXPECT_GT(rareKept, 16);
    EXPECT_LT(rareKept, 48);
}

TEST(FingerHandRuleTest, TheWeightsKeepOrChangeTheHandAndTheToolNamesAnother) {
    using enum FingerPlayPose;
    std::set<FingerPlayPose> first, changed;
    int kept = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        const BaseRandom::Seeded seeded(seed);
        const FingerPlayPose hand = DrawFingerHand(std::nullopt, 50, 50);
        first.insert(hand);
        EXPECT_NE(LockedPose(hand), hand) << seed;
        EXPECT_EQ(DrawFingerHand(Rock, 100, 0), Rock) << seed;
        const FingerPlayPose other = DrawFingerHand(Rock, 0, 100);
        EXPECT_NE(other, Rock) << seed;
        changed.insert(other);
        // Weights of nothing, or below it, draw alike.
        kept += DrawFingerHand(Paper, 0, -5) == Paper;
    }
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(changed, (std::set{scissors, Paper}));
    EXPECT_GT(kept, 15);
    EXPECT_LT(kept, 45);
}

class CityHeroesTest : public CityWalkUITest {
protected:
    const Ref<standin::HeroAnswers> heroes = server.Get<standin::HeroAnswers>();

    /// The heroes of the city and their places, as the client holds them.
    static List<std::pair<int, int>> ClientCity() {
        List<std::pair<int, int>> city;
        for (const Ref<CityEventHeroData>& hero : Logic()->GetPublicData()->cityHeros)
            city.Add({hero->heroId, hero->placeId});
        return city;
    }
    /// Hours, minutes and seconds of a count-down's text, in seconds.
    static int Seconds(const std::string& hms) {
        return std::stoi(hms.substr(0, 2)) * 3600 + std::stoi(hms.substr(3, 2)) * 60 + std::stoi(hms.substr(6, 2));
    }
    List<std::pair<int, int>> ServerCity() const {
        List<std::pair<int, int>> city;
        for (const Ref<CityEventHeroData>& hero : answers->db->cityHeros)
            city.Add({hero->heroId, hero->placeId});
        return city;
    }
};

// Before seven the four placed heroes stand, one of them called by phone and one listened to; at seven the server draws
// the city from the player's heroes for whom it has its talks, with no event done and nobody listened to, the called
// hero gone with the others; the window shows the new city at once and counts down to noon, and a login shows it again.
TEST_F(CityHeroesTest, AtSevenTheCityIsDrawnAfreshFromThePlayersHeroesAndALoginShowsItAgain) {
    SetClock({2024, 3, 10, 6, 59, 50});
    EnterGame();
    ASSERT_TRUE(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Listen_for, Brann, 1110)));
    ASSERT_TRUE(Await<Ref<CityEventHeroData>>(Player::Me()->SendR(ICityWalkServer::TongXunHero, 1005, 1)));
    ASSERT_TRUE(answers->db->AlreadyListenForHeros.Contains(Brann));
    const Ref<CityWalkMainUI> city = OpenCity();
    int refreshed = 0;
    Logic()->onHerosRefresh.Add(city, [&] { ++refreshed; });
    EXPECT_NEAR(Seconds(city->DaoJishiTxt->text()), 10, 1);

    SetClock({2024, 3, 10, 7, 0, 1});
    StepSeconds(1.5);
    EXPECT_EQ(refreshed, 1);
    const List<std::pair<int, int>> drawn = ClientCity();
    EXPECT_EQ(drawn, ServerCity());
    // Of the player's heroes, those with the city's talks: Wren is not the player's, 1005 has none.
    std::set<int> ids;
    std::map<int, int> atPlace;
    for (const auto& [hero, place] : drawn) {
        ids.insert(hero);
        EXPECT_LE(++atPlace[place], Values::Get().PlaceMaxHeroCount);
        EXPECT_TRUE(HeroesAt(city, place).Contains(hero)) << hero;
    }
    EXPECT_EQ(ids, (std::set{Brann, Isolt, Odo}));
    for (const Ref<CityEventHeroData>& hero : Logic()->GetPublicData()->cityHeros) {
        EXPECT_FALSE(hero->isInviteHero);
        EXPECT_TRUE(hero->overEvents.IsEmpty());
    }
    EXPECT_TRUE(answers->db->AlreadyListenForHeros.IsEmpty());
    EXPECT_NEAR(Seconds(city->DaoJishiTxt->text()), 5 * 3600 - 2, 1);
    Screenshot("CityWalkMorningHeroes");

    // The next seconds are still the morning's: nothing more is drawn.
    StepSeconds(2);
    EXPECT_EQ(refreshed, 1);
    Relogin();
    EnterGame();
    EXPECT_EQ(ClientCity(), drawn);
}

// A clock that leaps over the noon's and the night's turns draws the city once; set back, it draws nothing, and
// coming round to the same turns again draws nothing more.
TEST_F(CityHeroesTest, ALeapOverTurnsDrawsOnceAndAClockSetBackNone) {
    EnterGame();
    int refreshed = 0;
    const Ref<Object> hook = New<Object>();
    Logic()->onHerosRefresh.Add(hook, [&] { ++refreshed; });
    SetClock({2024, 3, 10, 19, 0});
    Step(3);
    EXPECT_EQ(refreshed, 1);
    SetClock({2024, 3, 10, 11, 0});
    Step(3);
    SetClock({2024, 3, 10, 19, 30});
    Step(3);
    EXPECT_EQ(refreshed, 1);
    SetClock({2024, 3, 11, 7, 0});
    Step(3);
    EXPECT_EQ(refreshed, 2);
}

// The city is drawn at each begin of the hero periods on every day of the year: across the New Year, where the cycle
// count of a day's period falls back, and across the end of a short month or over the leap day, where that count leaps
// at midnight. Each turn comes once, not before its time, and a login shows the last city drawn.
struct YearTurns {
    const char* name;
    DateTime from;
    std::vector<DateTime> turns;
};

class CityYearTurnsTest : public CityHeroesTest, public testing::WithParamInterface<YearTurns> {};

TEST_P(CityYearTurnsTest, EachTurnDrawsTheCityOnceAndALoginShowsTheLast) {
    const YearTurns& c = GetParam();
    SetClock(c.from);
    EnterGame();
    int refreshed = 0;
    const Ref<Object> hook = New<Object>();
    Logic()->onHerosRefresh.Add(hook, [&] { ++refreshed; });
    for (int n = 0; n < static_cast<int>(c.turns.size()); ++n) {
        const DateTime turn = c.turns[n];
        SetClock(turn.AddMinutes(-1));
        Step(3);
        EXPECT_EQ(refreshed, n) << "before " << turn.ToString();
        SetClock(turn.AddSeconds(1));
        Step(3);
        EXPECT_EQ(refreshed, n + 1) << "at " << turn.ToString();
        EXPECT_EQ(ClientCity(), ServerCity());
        EXPECT_FALSE(ClientCity().IsEmpty());
    }
    const List<std::pair<int, int>> last = ClientCity();
    Relogin();
    EnterGame();
    EXPECT_EQ(ClientCity(), last);
}

INSTANTIATE_TEST_SUITE_P(Days, CityYearTurnsTest,
                         testing::Values(YearTurns{"AcrossTheNewYear",
                                                   {2024, 12, 30, 6, 50},
                                                   {{2024, 12, 30, 7, 0},
                                                    {2024, 12, 30, 12, 0},
                                                    {2024, 12, 30, 18, 0},
                                                    {2024, 12, 31, 7, 0},
                                                    {2024, 12, 31, 12, 0},
                                                    {2024, 12, 31, 18, 0},
                                                    {2025, 1, 1, 7, 0},
                                                    {2025, 1, 1, 12, 0},
                                                    {2025, 1, 1, 18, 0},
                                                    {2025, 1, 2, 7, 0}}},
                                         YearTurns{"AcrossAMonthsEnd",
                                                   {2025, 4, 30, 17, 50},
                                                   {{2025, 4, 30, 18, 0}, {2025, 5, 1, 7, 0}, {2025, 5, 1, 12, 0}}},
                                         YearTurns{"OverTheLeapDay",
                                                   {2024, 2, 28, 17, 50},
                                                   {{2024, 2, 28, 18, 0},
                                                    {2024, 2, 29, 7, 0},
                                                    {2024, 2, 29, 12, 0},
                                                    {2024, 2, 29, 18, 0},
                                                    {2024, 3, 1, 7, 0}}}),
                         [](const testing::TestParamInfo<YearTurns>& info) { return std::string(info.param.name); });

// Over the New Year as on any night: a clock set back into the old year draws nothing, coming again to the turn drawn
// draws nothing more, and the next turn draws.
TEST_F(CityHeroesTest, AClockSetBackOverTheNewYearDrawsNothingAndTheNextTurnDraws) {
    SetClock({2024, 12, 31, 23, 50});
    EnterGame();
    int refreshed = 0;
    const Ref<Object> hook = New<Object>();
    Logic()->onHerosRefresh.Add(hook, [&] { ++refreshed; });
    SetClock({2025, 1, 1, 7, 30});
    Step(3);
    EXPECT_EQ(refreshed, 1);
    const List<std::pair<int, int>> morning = ClientCity();
    for (const DateTime back : {DateTime(2024, 12, 31, 18, 30), DateTime(2024, 12, 31, 23, 59),
                                DateTime(2025, 1, 1, 7, 0), DateTime(2025, 1, 1, 11, 59)}) {
        SetClock(back);
        Step(3);
        EXPECT_EQ(refreshed, 1) << back.ToString();
    }
    EXPECT_EQ(ClientCity(), morning);
    SetClock({2025, 1, 1, 12, 0, 1});
    Step(3);
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(ClientCity(), ServerCity());
}

// The rare flags of the values decide, with a row's own mark, which events come with a hero only at some turns: with
// none rare, every hero brings all its rows; with every kind rare, the turns of a week leave some out.
TEST_F(CityHeroesTest, RareKindsComeAtSomeTurnsAndCommonOnesAtEvery) {
    std::map<int, std::string> rare;
    for (int kind = 1; kind <= 7; ++kind)
        rare[rows::RareFlagOfKind(kind)] = "0";
    SetValues(rare);
    SetCells("social", {{1106, {{"rare", "0"}}}, {2106, {{"rare", "0"}}}, {4106, {{"rare", "0"}}}});
    EnterGame();
    for (int day = 11; day <= 13; ++day) {
        SetClock({2024, 3, day, 7, 0});
        Step(3);
        for (const Ref<CityEventHeroData>& hero : answers->db->cityHeros)
            EXPECT_EQ(hero->events.Count(), answers->Place(hero->heroId, hero->placeId)->events.Count());
    }
    for (int kind = 1; kind <= 7; ++kind)
        rare[rows::RareFlagOfKind(kind)] = "1";
    SetValues(rare);
    bool someLeftOut = false;
    for (int day = 14; day <= 20; ++day) {
        SetClock({2024, 3, day, 7, 0});
        Step(3);
        for (const Ref<CityEventHeroData>& hero : answers->db->cityHeros)
            someLeftOut |= hero->events.Count() < answers->Place(hero->heroId, hero->placeId)->events.Count();
    }
    EXPECT_TRUE(someLeftOut);
}

// A kind's cell may hold its number in place of its name: the listening rows written so are still of a rare kind.
TEST_F(CityHeroesTest, AKindWrittenAsItsNumberKeepsItsRareFlag) {
    std::map<int, std::string> rare;
    for (int kind = 1; kind <= 7; ++kind)
        rare[rows::RareFlagOfKind(kind)] = kind == static_cast<int>(eCityEvent::Listen_for) ? "1" : "0";
    SetValues(rare);
    std::map<int, std::map<std::string, std::string>> cells;
    for (const int row : {1106, 2106, 3106, 4106})
        cells[row]["rare"] = "0";
    for (const int row : {1110, 2110, 4110})
        cells[row]["type"] = std::to_string(static_cast<int>(eCityEvent::Listen_for));
    SetCells("social", cells);
    EnterGame();
    bool listenLeftOut = false;
    for (int day = 11; day <= 20; ++day) {
        SetClock({2024, 3, day, 7, 0});
        Step(3);
        for (const Ref<CityEventHeroData>& hero : answers->db->cityHeros) {
            const int all = answers->Place(hero->heroId, hero->placeId)->events.Count();
            EXPECT_GE(hero->events.Count(), all - 1) << "only the listening is rare";
            listenLeftOut |= hero->events.Count() < all;
        }
    }
    EXPECT_TRUE(listenLeftOut);
}

// A call brings one of the player's heroes to a place of the city that has room for it: a place holding its most
// heroes, a city holding its most, another place or a hero not the player's are refused before they are paid, and the
// hero that the call sends away (the last one called, or the hero itself) leaves its room to the call.
// A talk is entered only with a row that the hero brought this turn, of the kind asked: another hero's topic, a row of
// another kind or none is refused, and takes no action point.
struct TalkEntered {
    const char* name;
    eCityEvent kind;
    int row;
    bool entered;
};

class TalkEnteredTest : public CityHeroesTest, public testing::WithParamInterface<TalkEntered> {};

TEST_P(TalkEnteredTest, OnlyARowThatTheHeroBroughtOfItsKind) {
    const TalkEntered& c = GetParam();
    HoldTheCity();
    EnterGame();
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    const auto points = standin::MoneyAnswers::Currency::CityWalkActionPoint;
    const int held = purse->Record(points)->count;
    EXPECT_EQ(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, c.kind, Isolt, c.row)), c.entered);
    EXPECT_EQ(purse->Record(points)->count, c.entered ? held - 1 : held);
    EXPECT_EQ(answers->db->AlreadyListenForHeros.Contains(Isolt), c.entered && c.kind == eCityEvent::Listen_for);
}

INSTANTIATE_TEST_SUITE_P(Rows, TalkEnteredTest,
                         testing::Values(TalkEntered{"HerGossip", eCityEvent::Gossip, 2105, true},
                                         TalkEntered{"HerListening", eCityEvent::Listen_for, 2110, true},
                                         TalkEntered{"AnotherHerosGossip", eCityEvent::Gossip, 1105, false},
                                         TalkEntered{"HerListeningAsGossip", eCityEvent::Gossip, 2110, false},
                                         TalkEntered{"HerGossipAsListening", eCityEvent::Listen_for, 2105, false},
                                         TalkEntered{"NoRow", eCityEvent::Heart_to_heart_talk, -1, false}),
                         [](const testing::TestParamInfo<TalkEntered>& info) { return std::string(info.param.name); });

// Both ends read a kind's cell as the client does: a number with a leading zero or a name padded with spaces is still
// Isolt's listening, and a row that the client leaves out (a cell of it that is no number) is no event at either end:
// the hero offers it exactly when the server lets it be entered.
struct KindCell {
    const char* name;
    std::map<std::string, std::string> cells;
    bool listening;
};

class KindCellTest : public CityHeroesTest, public testing::WithParamInterface<KindCell> {};

TEST_P(KindCellTest, TheHeroOffersWhatTheServerEnters) {
    const KindCell& c = GetParam();
    SetCells("social", {{2110, c.cells}});
    HoldTheCity();
    EnterGame();
    EXPECT_EQ(Hero(Isolt)->GetEventByType(eCityEvent::Listen_for).Count(), c.listening ? 1 : 0);
    EXPECT_EQ(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Listen_for, Isolt, 2110)),
              c.listening);
    if (!c.listening)
        log.ExpectError("id:2110,rare [x]convert to Int32 error");
}

INSTANTIATE_TEST_SUITE_P(Cells, KindCellTest,
                         testing::Values(KindCell{"Named", {}, true},
                                         KindCell{"NumberWithALeadingZero", {{"type", "03"}}, true},
                                         KindCell{"PaddedName", {{"type", " Listen_for "}}, true},
                                         KindCell{"RowLeftOut", {{"rare", "x"}}, false}),
                         [](const testing::TestParamInfo<KindCell>& info) { return std::string(info.param.name); });

// Brann (1001) stands in the square, Wren (1003), who is not the player's, in the park.
struct PhoneCall {
    const char* name;
    std::map<int, std::string> values;
    int hero;
    int place;
    bool placed;
};

class PhoneCallTest : public CityHeroesTest, public testing::WithParamInterface<PhoneCall> {};

TEST_P(PhoneCallTest, ACallIsPlacedOnlyWhereTheCityHasRoomAndIsPaidOnlyThen) {
    const PhoneCall& c = GetParam();
    HoldTheCity();
    SetValues(c.values);
    EnterGame();
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    const auto currency = static_cast<standin::MoneyAnswers::Currency>(2);
    const int held = purse->Record(currency)->count;
    const List<std::pair<int, int>> before = ServerCity();
    const Ref<CityEventHeroData> called =
        Await<Ref<CityEventHeroData>>(Player::Me()->SendR(ICityWalkServer::TongXunHero, c.hero, c.place));
    Settle();
    EXPECT_EQ(called != nullptr, c.placed);
    EXPECT_EQ(purse->Record(currency)->count, c.placed ? held - 25 : held);
    EXPECT_EQ(answers->db->TongXunCount, c.placed ? 1 : 0);
    if (!c.placed)
        EXPECT_EQ(ServerCity(), before);
    else
        EXPECT_TRUE(ServerCity().Contains({c.hero, c.place}));
    std::map<int, int> atPlace;
    for (const auto& [hero, place] : ServerCity())
        EXPECT_LE(++atPlace[place], std::stoi(c.values.count(rows::PlaceMaxHeroCount)
                                                  ? c.values.at(rows::PlaceMaxHeroCount)
                                                  : std::to_string(rows::PlaceMaxHeroCountOtherwise)));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, PhoneCallTest,
    testing::Values(PhoneCall{"ToAPlaceWithRoom", {}, 1005, 1, true},
                    PhoneCall{"ToAFullPlace", {{rows::PlaceMaxHeroCount, "1"}}, 1005, 1, false},
                    PhoneCall{"TheHeroWithinItsOwnFullPlace", {{rows::PlaceMaxHeroCount, "1"}}, 1001, 1, true},
                    PhoneCall{"ToAFullCity", {{rows::CityHerosMaxCount, "4"}}, 1005, 4, false},
                    PhoneCall{"AHeroOfTheCityWithinAFullCity", {{rows::CityHerosMaxCount, "4"}}, 1001, 4, true},
                    PhoneCall{"ToAPlaceOutsideTheCity", {}, 1005, 7, false},
                    PhoneCall{"AHeroNotThePlayers", {}, 1003, 4, false}),
    [](const testing::TestParamInfo<PhoneCall>& info) { return std::string(info.param.name); });

// Through the phone: a call to a place that holds its most heroes leaves the phone open, the price and the count as
// they were; a call that replaces the hero called before takes that hero's room.
TEST_F(CityHeroesTest, ThePhonesCallToAFullPlaceIsRefusedAndOneReplacingTheCalledHeroIsPlaced) {
    HoldTheCity();
    SetValues({{rows::PlaceMaxHeroCount, "1"}});
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    const auto currency = static_cast<standin::MoneyAnswers::Currency>(2);
    const auto call = [&](int hero, bool confirm) {
        Tap("CityWalkMainUI/Phone");
        Tap("TalkUI/Skip");
        StepUntil([] { return IsOpen(CityWalkTongXunUIName); });
        Step(2);
        WaitOutClickBlock();
        for (const Ref<Node>& item : autopilot::FindAll("CityWalkTongXunUI/CityWalkSelectHeroItem"))
            if (item->Get<CityWalkSelectHeroItem>()->heroID == hero)
                TapAt(*autopilot::TapPoint(item));
        const Ref<Node> place = autopilot::FindAll("CityWalkTongXunUI/CityWalkPlaceItem")[0];
        const int placeID = place->Get<CityWalkPlaceItem>()->PlaceID();
        TapAt(*autopilot::TapPoint(place));
        Settle();
        Tap("CityWalkTongXunUI/Call");
        if (confirm)
            Tap("MessageBox/OK");
        Settle();
        return placeID;
    };
    // Every place of the list has its one hero but the sixth; the first is the square's, Brann's.
    const int held = purse->Record(currency)->count;
    const int square = call(Odo, false);
    ASSERT_TRUE(ServerCity().Contains({Brann, square}));
    EXPECT_EQ(gate.CountOf(ICityWalkServer::TongXunHero), 1);
    EXPECT_TRUE(IsOpen(CityWalkTongXunUIName));
    EXPECT_EQ(purse->Record(currency)->count, held);
    EXPECT_EQ(Logic()->GetPublicData()->TongXunCount, 0);
    EXPECT_TRUE(ServerCity().Contains({Odo, 5}));
    UIMgr::singleton()->Close(CityWalkTongXunUIName);
    Step(3);

    // Brann called to his own square leaves where he stood; Odo then replaces him, the hero called before, and leaves
    // the theatre.
    call(Brann, false);
    Tap("TalkUI/Skip");
    EXPECT_EQ(purse->Record(currency)->count, held - 25);
    call(Odo, true);
    Tap("TalkUI/Skip");
    EXPECT_EQ(purse->Record(currency)->count, held - 25 - 50);
    EXPECT_EQ(Logic()->GetPublicData()->TongXunCount, 2);
    EXPECT_TRUE(ServerCity().Contains({Odo, square}));
    EXPECT_FALSE(ServerCity().Contains({Brann, square}));
    ASSERT_TRUE(Figure(city, Odo));
    Screenshot("CityWalkPhoneReplaced");
}

// The calls are counted by the hero period: at its turn the count starts again from the first price, on both ends, and
// a login shows it so.
TEST_F(CityHeroesTest, TheCallsCountAgainFromTheFirstAtEachTurn) {
    SetClock({2024, 3, 10, 11, 0});
    EnterGame();
    ASSERT_TRUE(Await<Ref<CityEventHeroData>>(Player::Me()->SendR(ICityWalkServer::TongXunHero, 1005, 1)));
    ASSERT_TRUE(Await<Ref<CityEventHeroData>>(Player::Me()->SendR(ICityWalkServer::TongXunHero, 1006, 1)));
    // The phone window counts its calls as they succeed; these two were sent past it.
    Logic()->GetPublicData()->TongXunCount = 2;
    EXPECT_EQ(CityWalkTongXunUI::Price(Logic()->GetPublicData()->TongXunCount), 75);
    SetClock({2024, 3, 10, 12, 0, 1});
    StepSeconds(1.5);
    EXPECT_EQ(answers->db->TongXunCount, 0);
    EXPECT_EQ(Logic()->GetPublicData()->TongXunCount, 0);
    EXPECT_EQ(CityWalkTongXunUI::Price(Logic()->GetPublicData()->TongXunCount), 25);
    Relogin();
    EnterGame();
    EXPECT_EQ(Logic()->GetPublicData()->TongXunCount, 0);
}

} // namespace
} // namespace game::city_walk
