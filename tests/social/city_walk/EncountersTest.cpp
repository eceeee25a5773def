/*
 * These tests check how the clock decides what heroes in the city offer. The first ones map an
 * hour and minute to a part of the day, including a night whose start is moved by value row 2018.
 * Next come the condition rows, which join weekday, part of the day, place and stage into one yes
 * or no. The remaining tests enter the game, move the clock or take heroes out of the city, and
 * ask the logic or the hero again. Tables and values are replaced before the client starts, while
 * the clock is also moved during play.
 */
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "tests/social/city_walk/CityWalkTest.h"

namespace game::city_walk {
namespace {

using testing::Contains;
using testing::Not;

class EncountersTest : public CityWalkTest {
protected:
    // The date is fixed, so a result can differ only by hour, minute and the values the client was
    // started with.
    static TimeSection At(int hour, int minute) {
        return ICityWalkPublicLogic::GetTimeSection({2024, 3, 10, hour, minute});
    }
};

TEST_F(EncountersTest, ThePartOfTheDayFollowsTheHours) {
    StartClient();
    // The pairs sit on the edges of the sections: 6:59 is still Night and 7:00 is Morning, 21:59
    // is still Evening and 22:00 is Night.
    const std::tuple<int, int, TimeSection> cases[] = {
        {12, 0, TimeSection::Noon},    {6, 59, TimeSection::Night},     {7, 0, TimeSection::Morning},
        {9, 59, TimeSection::Morning}, {13, 0, TimeSection::AfterNoon}, {18, 59, TimeSection::Dusk},
        {19, 0, TimeSection::Evening}, {21, 59, TimeSection::Evening},  {22, 0, TimeSection::Night},
        {0, 0, TimeSection::Night},
    };
    for (const auto& [hour, minute, section] : cases)
        EXPECT_EQ(At(hour, minute), section) << hour << ":" << minute;
}

TEST_F(EncountersTest, ANightThatStartsAtOrAfterMidnightLeavesTheLateHoursToTheEvening) {
    // With the start at 0, 23:30 is Evening, though the unchanged values make Night of everything
    // from 22:00.
    SetValues({{2018, "0"}});
    StartClient();
    EXPECT_EQ(At(23, 30), TimeSection::Evening);
    EXPECT_EQ(At(3, 0), TimeSection::Night);
}

TEST_F(EncountersTest, ANightFromTwoOClockKeepsTheEveningPastMidnight) {
    SetValues({{2018, "2"}});
    StartClient();
    EXPECT_EQ(At(23, 0), TimeSection::Evening);
    // The hour 1 is below the start of 2, so it still counts to the evening of the day before;
    // Night then runs from 2:00 to 6:59.
    EXPECT_EQ(At(1, 0), TimeSection::Evening);
    EXPECT_EQ(At(2, 0), TimeSection::Night);
    EXPECT_EQ(At(6, 59), TimeSection::Night);
}

TEST_F(EncountersTest, AtNightTheCitySleepsAndNobodyWalks) {
    EnterGame();
    EXPECT_FALSE(Logic()->IsSleep());
    EXPECT_TRUE(Logic()->IsHeroInWalk(Wren));
    EXPECT_FALSE(Logic()->IsHeroInWalk(1005)); // not in the city
    // 22:00 is the first minute of Night. Wren was walking before it, so the change below comes
    // from the clock alone.
    SetClock({2024, 3, 10, 22, 0});
    EXPECT_TRUE(Logic()->IsSleep());
    EXPECT_FALSE(Logic()->IsHeroInWalk(Wren));
}

TEST_F(EncountersTest, AConditionAllowsItsWeekdaysPartsOfTheDayPlacesAndStages) {
    StartClient();
    const DateTime sundayNoon{2024, 3, 10, 12};
    // Each refused case changes one thing from an allowed one where it can: condition 2 takes
    // Sunday noon at place 3 with stage 1, then fails for Monday, for stage 3 and for place 2 in
    // turn.
    const std::tuple<int, DateTime, int, int, bool> cases[] = {
        {2, sundayNoon, 3, 1, true},
        {2, {2024, 3, 10, 15, 59}, 3, 2, true},
        {2, {2024, 3, 10, 16, 0}, 3, 1, false}, // dusk
        {2, {2024, 3, 11, 12}, 3, 1, false},    // Monday
        {2, {2024, 3, 16, 12}, 3, 1, true},     // Saturday
        {2, sundayNoon, 3, 3, false},
        {2, sundayNoon, 2, 1, false},
        {1, sundayNoon, 0, 1, false},
        {1, sundayNoon, 7, 1, false}, // a place without a column
        {1, sundayNoon, 1, 0, false},
        {1, sundayNoon, 1, 5, false}, // a stage without a column
        {1, sundayNoon, 6, 4, true},
        {1, {2024, 3, 10, 23}, 1, 1, false}, // no encounters at night
    };
    for (const auto& [condition, time, place, stage, allowed] : cases)
        EXPECT_EQ(ICityWalkPublicLogic::IsConditionRight(condition, time, place, -1, stage), allowed)
            << condition << " " << time.ToString() << " place " << place << " stage " << stage;

    // An id without a row refuses and logs an error, which the test has to claim.
    EXPECT_FALSE(ICityWalkPublicLogic::IsConditionRight(99, sundayNoon, 1, -1, 1));
    log.ExpectError("social_conditionItem is null,id:99");
}

TEST_F(EncountersTest, AHeroOffersItsRowsWhenTheirConditionsAllowTheClockAndItsPlace) {
    HoldTheCity(); // Wren stays in the park over the days
    EnterGame();
    ASSERT_EQ(Hero(Wren)->eventData->placeId, 3);
    EXPECT_THAT(Gossip(Wren), Contains(WrenGossip));
    SetClock({2024, 3, 10, 15, 59});
    EXPECT_THAT(Gossip(Wren), Contains(WrenGossip));
    // One minute later the afternoon has become dusk, and the topic goes although day and place
    // are unchanged.
    SetClock({2024, 3, 10, 16, 0});
    EXPECT_THAT(Gossip(Wren), Not(Contains(WrenGossip)));
    EXPECT_FALSE(Hero(Wren)->HasEvent(eCityEvent::Gossip));
    SetClock({2024, 3, 11, 12});
    EXPECT_FALSE(Hero(Wren)->HasEvent(eCityEvent::Gossip));
    EXPECT_FALSE(Hero(Wren)->HasEvent(eCityEvent::Heart_to_heart_talk));

    SetClock({2024, 3, 16, 12}); // Saturday
    EXPECT_THAT(Gossip(Wren), Contains(WrenGossip));
    // The whole list is compared, so a second talk offered at this time would fail the test too.
    EXPECT_EQ(Ids(Hero(Wren)->GetEventByType(eCityEvent::Heart_to_heart_talk)), List<int>{3102});
    EXPECT_FALSE(Hero(Wren)->HasEvent(eCityEvent::Appointment));
    SetClock({2024, 3, 16, 19, 0});
    EXPECT_EQ(Ids(Hero(Wren)->GetEventByType(eCityEvent::Appointment)), List<int>{3103});
    // This is the last minute of Evening, so the appointment holds for the whole section that
    // began at 19:00.
    SetClock({2024, 3, 16, 21, 59});
    EXPECT_TRUE(Hero(Wren)->HasEvent(eCityEvent::Appointment));

    // Called to the old town, the hero leaves the park's topic behind.
    SetClock({2024, 3, 17, 12});
    // It is Sunday noon, when the park offered the topic before, so only the new place can take it
    // away.
    Logic()->SetHero(answers->Place(Wren, 2));
    EXPECT_THAT(Gossip(Wren), Not(Contains(WrenGossip)));
}

TEST_F(EncountersTest, LateAtNightOnlyGiftsAndTheFingerGameRemain) {
    EnterGame();
    SetClock({2024, 3, 10, 23, 0});
    const Ref<CityWalkHero> hero = Hero(Brann);
    for (const eCityEvent kind : {eCityEvent::Gossip, eCityEvent::Heart_to_heart_talk, eCityEvent::Listen_for,
                                  eCityEvent::Delicious_food, eCityEvent::Appointment})
        EXPECT_FALSE(hero->HasEvent(kind)) << EnumName(kind);
    EXPECT_TRUE(hero->HasEvent(eCityEvent::SendGift));
    EXPECT_TRUE(hero->HasEvent(eCityEvent::FingerPlay));
    EXPECT_TRUE(hero->HaveAnyEvent());
    EXPECT_FALSE(hero->HasEvent(eCityEvent::None));

    // Ending the same event twice records it once, and the other events stay open.
    hero->OverEvent(eCityEvent::FingerPlay);
    hero->OverEvent(eCityEvent::FingerPlay);
    EXPECT_FALSE(hero->HasEvent(eCityEvent::FingerPlay));
    EXPECT_EQ(hero->eventData->overEvents.Count(), 1);
    EXPECT_TRUE(hero->HasEvent(eCityEvent::SendGift));
}

TEST_F(EncountersTest, AKeepsakeBelongsToEachHeroWhoseRowListsIt) {
    // Brann and Odo share the keepsake 3001; Isolt alone has 3002.
    SetTable("hero_keepsake", "id|gift_type|keepsake1_id|weight1|general_keepsake1\n"
                              "1001|1|3001|1|0\n1002|2|3002|1|0\n1004|1|3003|1|3001\n1200|1|3004|1|0\n");
    EnterGame();
    EXPECT_TRUE(Logic()->IsHaveRelatedHero(3001));
    EXPECT_TRUE(Logic()->IsHaveRelatedHero(3002));
    EXPECT_FALSE(Logic()->IsHaveRelatedHero(3005));
    log.TakeErrors(); // the shortened table leaves other heroes' rows out

    Logic()->RemoveHero(Brann);
    EXPECT_TRUE(Logic()->IsHaveRelatedHero(3001)); // Odo stays
    Logic()->RemoveHero(1004);
    EXPECT_FALSE(Logic()->IsHaveRelatedHero(3001));
    // This query also counts owned heroes who are not in the city, so it stays true after both
    // have been removed.
    EXPECT_TRUE(Logic()->IsHaveRelatedHeroInAll(3001)); // Brann is owned

    EXPECT_FALSE(Logic()->IsHaveRelatedHero(3004));
    log.ExpectError("the heroKeepsakeItem:1200 is not belong to any hero");
}

TEST_F(EncountersTest, TheSampleMoonpetalIsAKeepsakeOfBrannAndOdo) {
    EnterGame();
    constexpr int Moonpetal = 2003;
    EXPECT_TRUE(hero_keepsake_Table::singleton()->GetItemByID(Brann)->IsContainItem(Moonpetal));
    EXPECT_TRUE(Logic()->IsHaveRelatedHero(Moonpetal));
    Logic()->RemoveHero(Brann);
    EXPECT_TRUE(Logic()->IsHaveRelatedHero(Moonpetal)); // Odo stays
    Logic()->RemoveHero(1004);
    EXPECT_FALSE(Logic()->IsHaveRelatedHero(Moonpetal));
    EXPECT_TRUE(Logic()->IsHaveRelatedHeroInAll(Moonpetal));
    // Wren was not removed, so her keepsake is still found after the other two have left.
    EXPECT_TRUE(Logic()->IsHaveRelatedHero(2045)); // Wren's own
}

} // namespace
} // namespace game::city_walk
