#include "records/guide/Remote.h"
#include "standin/guide/GuideAnswers.h"
#include "tests/social/city_walk/CityWalkTest.h"

namespace game::city_walk {
namespace {

using testing::ElementsAre;

class HeroEventsTest : public CityWalkTest {
protected:
    // Marks each row as Social; a test that needs another table adds its action by hand. The
    // dishes are not filled in, so a meal row made here is not offered until FoodContentList is
    // set.
    static Ref<CityEventHeroData> Record(int hero, int place, std::initializer_list<int> socialRows) {
        const auto record = New<CityEventHeroData>();
        record->heroId = hero;
        record->placeId = place;
        for (const int id : socialRows) {
            const auto action = record->events.Add(New<HeroAction>());
            action->id = id;
            action->type = ActionTableType::Social;
        }
        return record;
    }
};

TEST_F(HeroEventsTest, MoreGossipThanTheLimitGivesThatManyInTheirOrder) {
    EnterGame();
    // Brann's four topics and the tutorial's, all allowed at any time of day.
    const List<int> allowed{1101, 1104, 1105, 1106, 379};
    Logic()->SetHero(Record(Brann, 1, {1101, 1104, 1105, 1106, 379}));
    // Which three come up is left open, so the draw is repeated and only the count and the order
    // are checked. Rising places in the allowed list prove the order: 1101, 1105, 379 stand at 0,
    // 2 and 4 and would pass, while 1105 before 1101 would fail.
    for (int draw = 0; draw < 8; ++draw) {
        const List<int> shown = Gossip(Brann);
        ASSERT_EQ(shown.Count(), 3);
        EXPECT_LT(allowed.IndexOf(shown[0]), allowed.IndexOf(shown[1]));
        EXPECT_LT(allowed.IndexOf(shown[1]), allowed.IndexOf(shown[2]));
    }
    // 1102 is not offered here. That leaves two topics, fewer than the limit of three, so the
    // whole list can be compared.
    Logic()->SetHero(Record(Brann, 1, {1101, 1102, 1106}));
    EXPECT_EQ(Gossip(Brann), (List<int>{1101, 1106}));
}

TEST_F(HeroEventsTest, TheTutorialHeroOffersItsTopicFirstUntilTheTutorialIsOver) {
    // Set before EnterGame, so that the client logs in with the tutorial already under way.
    server.Get<standin::GuideAnswers>()->guideId = 15; // the city walk's, under way
    EnterGame();
    constexpr int Guide = 1026;
    constexpr int GuideTopic = 379;
    // At 23:00 nothing is allowed, yet the tutorial's topic is offered, as a new action.
    SetClock({2024, 3, 10, 23, 0});
    Logic()->SetHero(Record(Guide, 2, {}));
    EXPECT_TRUE(Hero(Guide)->HasEvent(eCityEvent::Gossip));
    EXPECT_EQ(Gossip(Guide), List<int>{GuideTopic});
    EXPECT_EQ(Hero(Guide)->GetEventByType(eCityEvent::Gossip)[0]->type, ActionTableType::Social);

    log.TakeErrors(); // the sample tutorial has no steps for the city walk
}

TEST_F(HeroEventsTest, AmongTheTutorialHerosOwnTopicsItsTopicMovesToTheFrontUntilTheTutorialIsOver) {
    // An owned hero, whose topics pass their conditions, as the tutorial's.
    SetValues({{2073, "1001"}});
    server.Get<standin::GuideAnswers>()->guideId = 15;
    EnterGame();
    constexpr int GuideTopic = 379;
    // The tutorial's topic stands second in the record, so finding it first below shows that it
    // was moved, not merely kept in place.
    Logic()->SetHero(Record(Brann, 1, {1101, GuideTopic}));
    EXPECT_EQ(Gossip(Brann), (List<int>{GuideTopic, 1101}));

    // Once the tutorial is over the topics keep their own order, and late at night there are none.
    gate.Push(guide::IGuideClient::GuideData, standin::GuideAnswers::Finished, 0, false);
    // The push has to be handled first; the same record then gives its topics in the record's own
    // order.
    Settle();
    EXPECT_EQ(Gossip(Brann), (List<int>{1101, GuideTopic}));
    SetClock({2024, 3, 10, 23, 0});
    EXPECT_FALSE(Hero(Brann)->HasEvent(eCityEvent::Gossip));
    EXPECT_TRUE(Gossip(Brann).IsEmpty());
    log.TakeErrors();
}

TEST_F(HeroEventsTest, AMealNeedsItsDishesAndEndsForTheVisitOnceOver) {
    EnterGame();
    const Ref<CityWalkHero> hero = Hero(Brann);
    ASSERT_FALSE(hero->eventData->FoodContentList.IsEmpty());
    EXPECT_EQ(Ids(hero->GetEventByType(eCityEvent::Delicious_food)), List<int>{1111});
    EXPECT_TRUE(hero->HasEvent(eCityEvent::Delicious_food));
    hero->OverEvent(eCityEvent::Delicious_food);
    EXPECT_FALSE(hero->HasEvent(eCityEvent::Delicious_food));

    const auto hungry = Record(Brann, 1, {1111});
    // The end set by OverEvent does not carry over to the hero that SetHero puts in place, as the
    // last check on this record shows. The hero is therefore looked up again instead of using the
    // pointer from above.
    Logic()->SetHero(hungry);
    EXPECT_FALSE(Hero(Brann)->HasEvent(eCityEvent::Delicious_food)); // no dishes to choose from
    // Changes the record after SetHero has taken it. The hero sees the dishes because it refers to
    // this very object.
    hungry->FoodContentList = {101};
    EXPECT_TRUE(Hero(Brann)->HasEvent(eCityEvent::Delicious_food));

    // Two meals in one record are logged as an error, yet both are still returned.
    Logic()->SetHero(Record(Brann, 1, {1111, 2111}));
    EXPECT_EQ(Hero(Brann)->GetEventByType(eCityEvent::Delicious_food).Count(), 2);
    log.ExpectError("cityevent:Delicious_food count > 1");
}

TEST_F(HeroEventsTest, RowsThatCannotBeJudgedAreNotOffered) {
    EnterGame();
    const auto record = Record(Brann, 1, {9999});
    const auto evaluated = record->events.Add(New<HeroAction>());
    evaluated->id = 1;
    evaluated->type = ActionTableType::Evaluate;
    const auto unknown = record->events.Add(New<HeroAction>());
    unknown->id = 1101;
    unknown->type = ActionTableType{7};
    Logic()->SetHero(record);
    // Of the three actions two stay: 9999, which has no row, and the evaluated one. Being kept in
    // heroEvents does not mean being offered, as the next check shows.
    EXPECT_EQ(Hero(Brann)->heroEvents.Count(), 2); // the unknown table is dropped
    EXPECT_TRUE((Gossip(Brann)).IsEmpty());
    log.ExpectError("heroAction type:Evaluate");
    // Asking through HasEvent logs a different line from the one that Gossip brought, so each is
    // expected right after its own call.
    EXPECT_FALSE(Hero(Brann)->HasEvent(eCityEvent::Listen_for));
    log.ExpectError("heroEvents,type:evaluate");
    log.TakeErrors(); // the table's own line for the missing row

    // A hero without relation data offers nothing that needs a condition.
    Logic()->SetHero(Record(1200, 1, {1101}));
    EXPECT_TRUE((Gossip(1200)).IsEmpty());
    log.ExpectError("heroRelationData is null,id；1200");
}

TEST_F(HeroEventsTest, OneHeroArrivesAtTheEndAndTheWholeCityIsReplacedAtOnce) {
    EnterGame();
    EXPECT_EQ(Logic()->heros().Count(), 4);
    std::vector<std::string> events;
    const Ref<Object> owner = New<Object>();
    Logic()->onAddHero.Add(owner,
                           [&](const Ref<CityWalkHero>& hero) { events.push_back(Format("add {0}", hero->res_id())); });
    Logic()->onHerosRefresh.Add(owner, [&] { events.push_back("refresh"); });

    // Brann already walks the city, so SetHero replaces instead of adding: the old entry goes, the
    // new one is put at the end, and the count stays at 4. onAddHero is raised all the same.
    const Ref<CityEventHeroData> moved = answers->Place(Brann, 4);
    Logic()->SetHero(moved);
    EXPECT_EQ(Logic()->heros().Last()->eventData, moved);
    EXPECT_EQ(Logic()->GetPublicData()->cityHeros.Last(), moved);
    EXPECT_EQ(Logic()->heros().Count(), 4);
    EXPECT_EQ(Logic()->FindHeroData(Brann)->placeId, 4);

    // Leaves both lists at once and raises neither of the two events, as the list of events
    // further down shows.
    Logic()->RemoveHero(Wren);
    EXPECT_FALSE(Logic()->GetHero(Wren));
    EXPECT_FALSE(Logic()->FindHeroData(Wren));
    EXPECT_EQ(Logic()->GetPublicData()->cityHeros.Count(), 3);

    // A pushed city replaces everything: three heroes become one. Wren's arrival is told by a
    // single refresh, with no add of its own.
    gate.Push(ICityWalkClient::SetAllHeros, List<Ref<CityEventHeroData>>{answers->Place(Wren, 3)});
    Settle();
    EXPECT_THAT(events, ElementsAre("add 1001", "refresh"));
    ASSERT_EQ(Logic()->heros().Count(), 1);
    EXPECT_EQ(Logic()->heros()[0]->eventData, Logic()->GetPublicData()->cityHeros[0]); // shared, not copied

    // An empty list is a valid city: it clears both lists and raises a refresh. The null list
    // pushed after it is only logged as an error, so the events stay at three.
    gate.Push(ICityWalkClient::SetAllHeros, List<Ref<CityEventHeroData>>{});
    Settle();
    EXPECT_TRUE((Logic()->heros()).IsEmpty());
    EXPECT_TRUE((Logic()->GetPublicData()->cityHeros).IsEmpty());
    EXPECT_THAT(events, ElementsAre("add 1001", "refresh", "refresh"));

    gate.Push(ICityWalkClient::SetAllHeros, std::optional<List<Ref<CityEventHeroData>>>{});
    Settle();
    log.ExpectError("------------------------heroDatas is null");
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(HeroEventsTest, AnEmptyEntryInThePushedCityIsLeftOut) {
    EnterGame();
    gate.Push(ICityWalkClient::SetAllHeros,
              List<Ref<CityEventHeroData>>{answers->Place(Brann, 1), nullptr, answers->Place(Wren, 3)});
    Settle();
    // The index counts from zero in the list as it was pushed, gap included.
    log.ExpectError("cityHero is null,index:1");
    EXPECT_EQ(Logic()->GetPublicData()->cityHeros.Count(), 2);
    EXPECT_EQ(Logic()->heros().Count(), 2);
    // Every lookup past the gap still works.
    EXPECT_EQ(Logic()->FindHeroData(Wren)->placeId, 3);
    EXPECT_FALSE(Logic()->FindHeroData(1002));
    // From Brann and Wren, 1002 is added at the end and Brann is taken out, which leaves two with
    // 1002 last.
    Logic()->SetHero(answers->Place(1002, 2));
    Logic()->RemoveHero(Brann);
    EXPECT_EQ(Logic()->GetPublicData()->cityHeros.Count(), 2);
    EXPECT_EQ(Logic()->heros().Last()->res_id(), 1002);
}

} // namespace
} // namespace game::city_walk
