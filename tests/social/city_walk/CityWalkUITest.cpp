#include "tests/social/city_walk/CityWalkUITest.h"
#include "economy/backpack/api/IItemGrid.h"
#include "engine/canvas/ScreenSpace.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "social/city_walk/api/Windows.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/city/CityHeroUI.h"
#include "social/city_walk/ui/city/CityWalkMainUI.h"
#include "social/city_walk/ui/city/CityWalkMapUI.h"
#include "social/city_walk/ui/city/CityWalkPlaceUI.h"
#include "social/city_walk/ui/city/EnterCityEventCenterConfirmUI.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "social/city_walk/ui/finger/CityWalkFingerPlayMgrUI.h"
#include "social/city_walk/ui/gifts/BatchGiftsUI.h"
#include "social/city_walk/ui/gifts/CityWalkGiftWidgets.h"
#include "social/city_walk/ui/gifts/CityWalkSendGiftMgrUI.h"
#include "social/city_walk/ui/heroes/CityHerosMsgViewUI.h"
#include "social/city_walk/ui/heroes/CityWalkHeroWidgets.h"
#include "social/city_walk/ui/heroes/MoodDrawLineUI.h"
#include "social/city_walk/ui/phone/CityWalkTongXunUI.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "ui/windows/OpenView.h"

namespace game::city_walk {
namespace {

using testing::ElementsAre;

TEST_F(CityWalkUITest, TheCityShowsItsHeroesWithTheirBubblesTheClockAndTheCountDown) {
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    // The heroes change next at 18:00; the count-down follows the clock from the next tick.
    SetClock({2024, 3, 10, 13, 0});
    StepSeconds(1);
    // From 13:00 to 18:00 is five hours, so a second later the text reads about 04:59:59. Leaving
    // out the last digit accepts anything down to 04:59:50, so a few more ticks do no harm.
    EXPECT_THAT(city->DaoJishiTxt->text(), testing::StartsWith("04:59:5"));
    Screenshot("CityWalkMain");

    // ElementsAre takes the whole list, so a second hero standing at the place fails as well as a
    // missing one.
    EXPECT_THAT(HeroesAt(city, 1), ElementsAre(Brann));
    EXPECT_THAT(HeroesAt(city, 2), ElementsAre(Isolt));
    EXPECT_THAT(HeroesAt(city, 3), ElementsAre(Wren));
    EXPECT_THAT(HeroesAt(city, 5), ElementsAre(Odo));
    // Talk, listening and the meal are always offered; the date only in the evening.
    EXPECT_THAT(Figure(city, Brann)->HaveActions(),
                ElementsAre(eCityEvent::Heart_to_heart_talk, eCityEvent::Listen_for, eCityEvent::Delicious_food));
    EXPECT_EQ(TextOf("clock/week"), "Sunday");
    EXPECT_EQ(TextOf("clock/section"), "Afternoon");
    EXPECT_EQ(TextOf("clock/span"), "13:00 - 16:00");
    Tap("CityWalkMainUI/Refresh");
    EXPECT_TRUE(IsShown("DaoJiShiTip"));
    // The city was opened with no item and none is stored, so neither the mark nor a message to
    // the server may appear.
    EXPECT_FALSE(IsShown("SignItemObj"));
    EXPECT_EQ(gate.CountOf(ICityWalkServer::SignItem), 0);
}

// The evening hour matters: the date is offered then, so three actions remain after listening is
// taken away.
TEST_F(CityWalkUITest, AfterListeningTheBubbleGoesAndTheOthersMoveUp) {
    SetClock({2024, 3, 10, 19, 30});
    answers->db->AlreadyListenForHeros.Add(Brann);
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    EXPECT_THAT(Figure(city, Brann)->HaveActions(),
                ElementsAre(eCityEvent::Heart_to_heart_talk, eCityEvent::Delicious_food, eCityEvent::Appointment));
    // Three actions fill bubbles 0 to 2. The fourth, used while all four are offered, has to be
    // hidden and not left with its old content.
    EXPECT_FALSE(Figure(city, Brann)->QiPaos[3]->node()->active());
}

// Follows one mark through its life: 57 is already stored and only shown, 58 comes with the
// window's data and is sent, and clearing sends -1.
TEST_F(CityWalkUITest, AMarkedItemIsStoredAndToldOnlyWhenItIsNew) {
    answers->db->NowSignItemID = 57;
    EnterGame();
    Open(CityWalkMainName);
    Step(3);
    EXPECT_TRUE(IsShown("SignItemObj"));
    // The server already holds 57, so showing it again must not send it back.
    EXPECT_EQ(gate.CountOf(ICityWalkServer::SignItem), 0);
    // Closed first, so that the next Open starts the window with the new data.
    UIMgr::singleton()->Close(CityWalkMainName);
    Step(3);

    const auto marked = New<CityWalkMainUIData>();
    marked->ItemID = 58;
    Open(CityWalkMainName, marked);
    Step(3);
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::SignItem), ElementsAre(std::tuple{58}));

    // Clearing asks in a message box, and the test confirms it before it looks for the call.
    Tap("SignItemObj/ClearSign");
    Tap("MessageBox/OK");
    // The list covers the whole test: 58 from the opening, then -1, the value that stands for no
    // marked item.
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::SignItem), ElementsAre(std::tuple{58}, std::tuple{-1}));
    EXPECT_FALSE(IsShown("SignItemObj"));
    EXPECT_EQ(answers->db->NowSignItemID, -1);
}

TEST_F(CityWalkUITest, AtNightTheCityIsEmptyOnceTheTutorialIsOver) {
    SetClock({2024, 3, 10, 22, 0});
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    EXPECT_THAT(Tips(), ElementsAre("The city sleeps at night. Come back in the morning."));
    // These are the same four places that hold a hero each by day, so an empty result here comes
    // from the hour and not from the choice of places.
    for (const int place : {1, 2, 3, 5})
        EXPECT_TRUE(HeroesAt(city, place).IsEmpty()) << place;
    // The tip stands clear of the title bar and its currencies.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        // One wide and one squarer screen are tried, as the layout differs with the ratio. The
        // half second lets it settle before the rectangles are read.
        backend.size = size;
        StepSeconds(0.5);
        // Both nodes must be drawn at this moment, since their rectangles are taken straight out
        // of the optionals. The tip therefore has to last through both sizes.
        const NamedBoxes boxes{{"tip", *DrawnRectOf(*NodeAt("MessageTip/modeNode"))},
                               {"bar", *DrawnRectOf(*NodeAt("CityWalkMainUI/MoneyItemRoot"))}};
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty()) << size.x;
        Screenshot(Format("CityAtNight{0}", size.x));
    }
}

// Two heroes are touched in turn to show that the second touch moves the selection instead of
// adding to it.
TEST_F(CityWalkUITest, TouchingAHeroSelectsItAloneAndEnteringGreetsAndOpensTheVisit) {
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    TouchHero(city, Brann);
    TouchHero(city, Isolt);
    EXPECT_FALSE(Figure(city, Brann)->selectImg->active());
    EXPECT_TRUE(Figure(city, Isolt)->selectImg->active());
    EXPECT_EQ(city->EnterCenter->HeroID(), Isolt);
    EXPECT_EQ(TextOf("EnterCenter/name"), "Isolt Emberwright");
    // Her four keepsakes, one for each heart level.
    EXPECT_EQ(city->EnterCenter->Grids().Count(), 4);
    Screenshot("CityWalkConfirm");

    // A click on the bare map drops the selection, which closes the panel and puts out the
    // figure's mark together.
    city->mapUI->OnPointerClick({});
    EXPECT_FALSE(city->EnterCenter->node()->active());
    EXPECT_FALSE(Figure(city, Isolt)->selectImg->active());

    // The map click closed the panel, so a hero has to be touched again before Enter can be
    // tapped.
    TouchHero(city, Brann);
    Tap("EnterCenter/Enter");
    StepUntil([] { return IsOpen(CityWalkActionMainUIName); });
    // Waits for the whole greeting, so that Skip ends this talk. The menu's buttons are looked for
    // only after it.
    StepUntil([] { return TextOf("TalkUI/msg") == "Well met! The forge can wait a while."; });
    Tap("TalkUI/Skip");
    Step(10);
    Screenshot("CityWalkActionMain");
    EXPECT_TRUE(IsShown("ActionRoot/Gossip"));
    EXPECT_TRUE(IsShown("ActionRoot/Meal"));
    // The clock still stands near the fixture's noon, and dates are offered only in the evening.
    EXPECT_FALSE(IsShown("ActionRoot/Date"));
}

// Walks one gossip from the topic through the answer to the reward window, and takes the expected
// gains from the tables by the ids and positions that were really sent.
TEST_F(CityWalkUITest, GossipSendsTheTopicAndTheAnswerAndShowsTheGainsGradedByTheTable) {
    SetValues({{2064, "6"}}); // the kind's own limit lets all five of Isolt's topics through
    EnterGame();
    Visit(Isolt); // whose favour is not yet full
    Tap("ActionRoot/Gossip");
    Step(3);
    // Of her five topics the first four are offered.
    ASSERT_EQ(Hero(Isolt)->GetEventByType(eCityEvent::Gossip).Count(), 5);
    // The fifth topic counts for the hero but gets no button, so this list is one shorter than the
    // count above.
    EXPECT_THAT(TextsOf("TalkSelectCommonUI/Option/txt"),
                ElementsAre("Harp strings", "The north wind", "A letter unsent", "The silver lake"));
    Tap("TalkSelectCommonUI/Option");
    const auto topics = gate.CallsOf(ICityWalkServer::EnterHeroEvent);
    ASSERT_EQ(topics.Count(), 1);
    EXPECT_EQ(std::get<0>(topics[0]), eCityEvent::Gossip);
    EXPECT_EQ(std::get<1>(topics[0]), Isolt);
    // The topic's row is found by the id that was sent, so the test need not assume which topic
    // stands behind the first button.
    const Ref<social_ITEM> topic = social_Table::Find(std::get<2>(topics[0]));
    Tap("TalkUI/Skip");
    Step(3);
    Tap("TalkSelectCommonUI/Option");
    const auto answers = gate.CallsOf(ICityWalkServer::EnterOption);
    ASSERT_EQ(answers.Count(), 1);
    // The server is told an index into the option row's OptionItems and not the button's place on
    // screen, so the same index finds the gains below.
    const int position = std::get<0>(answers[0]);
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    Screenshot("CityWalkActionReward");
    // The gains are the table's for the answer's place in the table, whatever its place in the list.
    const OptionItemData& answer = option_Table::Find(topic->option_id)->OptionItems[position];
    EXPECT_EQ(TextOf("relationAddValueTxt"), Format("+{0}", answer.liking_value));
    EXPECT_EQ(TextOf("HeartUpValueTxt"), Format("+{0}", answer.heartUpValue));
    EXPECT_EQ(TextOf("ActionPointChangeCount"), "-1");
    // One talk uses up the hero's gossip, even though four of the five topics were never chosen.
    EXPECT_FALSE(Hero(Isolt)->HasEvent(eCityEvent::Gossip));
    // The reward window closes by itself within this second and gives the menu back, without a
    // tap.
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(CityWalkActionRewardUIName));
    EXPECT_TRUE(IsShown("ActionRoot"));
}

TEST_F(CityWalkUITest, TheHeroListIsOrderedByFavourAndSelectsTheFirst) {
    EnterGame();
    const Ref<CityHerosMsgViewUI> list = As<CityHerosMsgViewUI>(Open(CityHerosMsgViewName));
    Step(3);
    Screenshot("CityHerosMsgView");
    // The checks below index the first card, so an empty list has to stop the test here.
    ASSERT_FALSE(list->Cards().IsEmpty());
    // Comparing neighbours is enough to prove the order of the whole list. Equal favour is
    // accepted, in either order.
    for (int n = 1; n < list->Cards().Count(); ++n)
        EXPECT_GE(list->Cards()[n - 1]->relationValue(), list->Cards()[n]->relationValue());
    EXPECT_EQ(list->HighLightCard(), list->Cards()[0]);
    EXPECT_EQ(list->Cards()[0]->hero()->resID(), Brann);

    // Each card's favour above it and its name and bar below stay clear of the next card.
    NamedBoxes cards;
    // Cards that are not drawn, such as those scrolled out of view, give no rectangle and are left
    // out.
    for (const Ref<hero_widgets::IHeroHeadCard>& card : list->Cards())
        if (const std::optional<Rect> drawn = DrawnRectOf(*card->GetTransform()))
            cards.emplace_back(std::to_string(card->hero()->resID()), *drawn);
    // Without this, a list that drew no cards would pass the overlap check with nothing to
    // compare.
    EXPECT_GT(cards.size(), 3u);
    EXPECT_THAT(OverlapsAmong(cards), testing::IsEmpty());
    // The compact card is drawn at four fifths: its name and favour still read at the size of other small texts.
    for (const Ref<hero_widgets::IHeroHeadCard>& card : list->Cards())
        for (const auto& [text, least] : {std::pair{"name", 14}, {"relationName", 14}, {"relationNum", 12}}) {
            // The label has to exist on each card, drawn or not; its height is checked only where
            // it is drawn.
            const Ref<Node> label = card->GetTransform()->FindBelow(text);
            ASSERT_TRUE(label) << text;
            if (const std::optional<Rect> drawn = DrawnRectOf(*label))
                EXPECT_GE(drawn->height, least) << label->Get<Label>()->text();
        }
    // Brann is at the top level: no "Next:" without a next level.
    EXPECT_FALSE(IsShown("CityHerosMsgViewUI/profile/unLockRoot"));
    // Each card names its hero's level as the hero's own page does, a level 0 too.
    for (const Ref<hero_widgets::IHeroHeadCard>& card : list->Cards()) {
        // The expected level text comes from the hero logic's relation data, so the card and the
        // hero's page are held to one source.
        const Ref<hero::HeroRelationData> relation =
            GetPlayerLogic<hero::IHeroLogic>()->GetRelationData(card->hero()->resID());
        ASSERT_TRUE(relation);
        EXPECT_EQ(card->GetTransform()->FindBelow("relationName")->Get<Label>()->text(), relation->relationLevelStr)
            << card->hero()->resID() << " at level " << relation->relationLevel;
    }
    EXPECT_EQ(TextOf("CityHerosMsgViewUI/profile/relationLevelTxt"), "Confidant");
    EXPECT_EQ(list->Cards()[0]->GetTransform()->FindBelow("relationName")->Get<Label>()->text(), "Confidant");
    // A hero below the top names the level to come: 1007 is an acquaintance, to become a friend.
    const Ref<hero_widgets::IHeroHeadCard> acquaintance =
        list->Cards().Find([](const Ref<hero_widgets::IHeroHeadCard>& card) { return card->hero()->resID() == 1007; });
    ASSERT_TRUE(acquaintance);
    // Goes through a real tap at the card's centre, so the card must lie on screen and nothing may
    // cover it.
    TapAt(ScreenRectOf(*acquaintance->GetTransform()).center());
    Settle();
    EXPECT_EQ(TextOf("CityHerosMsgViewUI/profile/relationLevelTxt"), "Acquaintance");
    EXPECT_EQ(TextOf("CityHerosMsgViewUI/profile/unLockLevel"), "Friend");
}

// Brann stands at relation stage 3 with two keepsakes collected; Odo and Sefa at stage 1, where only Sefa's row reveals
// the facts, and Sefa's age is untold.
TEST_F(CityWalkUITest, TheProfileMarksKeepsakesAndStagesAndShowsTheFactsItsStageReveals) {
    constexpr int Sefa = 1005;
    EnterGame();
    const Ref<Object> hooks = New<Object>();
    // Answers the profile's question about collected keepsakes: 2 for Brann and 0 for everyone
    // else. It is added before the window opens, because the first card is selected and shown at
    // once.
    Logic()->GetCollectCount.Add(hooks, [](int hero) { return hero == Brann ? 2 : 0; });
    const Ref<CityHerosMsgViewUI> list = As<CityHerosMsgViewUI>(Open(CityHerosMsgViewName));
    Step(3);
    ASSERT_EQ(list->HighLightCard()->hero()->resID(), Brann);
    // Gathers whether slots 1 to 4 of a numbered node are shown: "lock" reads lock1, lock2, lock3
    // and lock4.
    const auto shown = [](const char* name) {
        List<bool> slots;
        for (int slot = 1; slot <= 4; ++slot)
            slots.Add(IsShown(Format("CityHerosMsgViewUI/profile/{0}{1}", name, slot)));
        return slots;
    };
    List<bool> collected;
    for (const Ref<Node>& grid : autopilot::Find("CityHerosMsgViewUI/profile/xinWuRoot")->children())
        collected.Add(grid->FindBelow("CollectStateObj")->active());
    // With a count of 2 the first two grids carry the mark and the other two do not.
    EXPECT_EQ(collected, (List<bool>{true, true, false, false}));
    // At stage 3 the first three locks are gone and the fourth stays. The arrows are the reverse,
    // one for each stage reached, so Odo at stage 1 has just the first.
    EXPECT_EQ(shown("lock"), (List<bool>{false, false, false, true}));
    EXPECT_EQ(shown("arrow"), (List<bool>{true, true, true, false}));

    // Turned to the facts, the panel comes back to its front for the next hero.
    const auto select = [&](int hero) {
        const Ref<hero_widgets::IHeroHeadCard> card =
            list->Cards().Find([&](const Ref<hero_widgets::IHeroHeadCard>& c) { return c->hero()->resID() == hero; });
        // A failed assertion leaves only this lambda. The test then goes on with the hero selected
        // before.
        ASSERT_TRUE(card) << hero;
        // As its touch does: the card may lie past the list's fold.
        card->onClick.Raise(card);
        Settle();
    };
    Tap("CityHerosMsgViewUI/profile/Turn");
    EXPECT_EQ(TextOf("CityHerosMsgViewUI/profile/AgeTxt"), "41 years");
    select(Odo);
    EXPECT_TRUE(IsShown("CityHerosMsgViewUI/profile/ZhengmianRoot"));
    EXPECT_FALSE(IsShown("CityHerosMsgViewUI/profile/BackRoot"));
    EXPECT_EQ(shown("arrow"), (List<bool>{true, false, false, false}));
    // Selecting Odo turned the panel to its front, so the facts have to be turned up again for
    // each hero.
    Tap("CityHerosMsgViewUI/profile/Turn");
    for (const char* fact : {"AgeTxt", "LuckyDayTxt", "Constellation", "likeType", "likeGoodsTxt", "likeFoodTxt"})
        EXPECT_EQ(TextOf(Format("CityHerosMsgViewUI/profile/{0}", fact)), "Locked") << fact;
    select(Sefa);
    Tap("CityHerosMsgViewUI/profile/Turn");
    // "Unknown" is not "Locked": Sefa's stage reveals her facts, but there is no age to tell.
    EXPECT_EQ(TextOf("CityHerosMsgViewUI/profile/AgeTxt"), "Unknown");
}

// Opened without data the list selects its first card; given an id that is not in it, it must not
// fall back to that card.
TEST_F(CityWalkUITest, AHeroThePlayerLacksSelectsNoCardAndLeavesTheProfileEmpty) {
    EnterGame();
    const auto data = New<CityHerosMsgViewUIData>();
    data->cardID = 4242;
    const Ref<CityHerosMsgViewUI> list = As<CityHerosMsgViewUI>(Open(CityHerosMsgViewName, data));
    Step(3);
    log.ExpectError("allCardList not have card:4242");
    EXPECT_FALSE(list->Cards().IsEmpty());
    EXPECT_FALSE(list->HighLightCard());
    EXPECT_EQ(TextOf("CityHerosMsgViewUI/profile/relationLevelTxt"), "");
}

// The drags build on one another, since each starts where the last left the map. A step put in
// between changes the positions and counts expected after it.
TEST_F(CityWalkUITest, TheMapFollowsDragsInsideItsFrameWhileItsOperationIsOpen) {
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    const Ref<CityWalkMapUI> mapUI = city->mapUI;
    const Ref<Node> map = mapUI->node();
    // Half of what the 2400 wide map has beyond its frame, which is the furthest it may shift to
    // either side. A frame 1280 wide would give 560.
    const float bound = (2400 - mapUI->mapWindow->size().x) / 2;
    int touches = 0, drags = 0;
    const Ref<Object> owner = New<Object>();
    mapUI->OnClick.Add(owner, [&] { ++touches; });
    mapUI->OnBeginDragEvent.Add(owner, [&] { ++drags; });
    // A drag on the ground, where no figure or place covers it, moved by `by` once it has begun.
    const auto drag = [&](Vector2 by) {
        WaitOutClickBlock();
        // The press is 20 pixels to the left of this point. The move to it only begins the drag,
        // so the map should shift by `by` alone, without those 20 pixels.
        const Vector2 begun = *autopilot::TapPoint("map/BG") + Vector2(20, 0);
        const std::pair<TouchPhase, Vector2> steps[] = {{TouchPhase::Began, begun - Vector2(20, 0)},
                                                        {TouchPhase::Moved, begun},
                                                        {TouchPhase::Moved, begun + by},
                                                        {TouchPhase::Ended, begun + by}};
        for (const auto& [phase, point] : steps) {
            Input::Current().FeedPointer(Input::MouseId, phase, point);
            // Each phase is consumed before the next is fed, so press, moves and release reach the
            // map in separate steps.
            StepUntil([] { return !Input::Current().HasPendingEvents(); });
        }
        Settle();
    };
    const auto touch = [&] {
        Tap("map/BG");
        Settle();
    };
    drag({30, 10});
    EXPECT_EQ(map->localPosition(), Vector3(30, 10, 0)) << "one unit a screen pixel";
    EXPECT_EQ(drags, 1);
    // The map already stands at x 30, so this would carry it to bound + 30 if nothing held it.
    drag({bound, 0});
    EXPECT_FLOAT_EQ(map->localPosition().x, bound) << "held at the edge in the frame of the drag";
    int before = touches;
    touch();
    EXPECT_EQ(touches, before + 1);

    // While the operation is closed neither touches nor drags are told to the listeners: touches
    // stays as it was and drags stays at 2.
    mapUI->CloseMapOperate();
    before = touches;
    drag({-100, 0});
    touch();
    EXPECT_FLOAT_EQ(map->localPosition().x, bound);
    EXPECT_EQ(touches, before);
    EXPECT_EQ(drags, 2);
    mapUI->OpenMapOperate();
    drag({-100, 0});
    EXPECT_FLOAT_EQ(map->localPosition().x, bound - 100);
    before = touches;
    touch();
    EXPECT_EQ(touches, before + 1);

    // Following, a drag still begins but moves nothing, for good.
    mapUI->FollowPlayer();
    drag({-100, 0});
    // Two drags before closing, one after reopening and this one make four. The drag made while
    // closed is not among them.
    EXPECT_EQ(drags, 4);
    EXPECT_FLOAT_EQ(map->localPosition().x, bound - 100);

    // Zoomed out below the frame's width, the map is held in the middle.
    map->SetLocalScale({0.4f, 0.4f, 1});
    Step();
    // At a scale of 0.4 the map is 960 wide. A single step brings it from bound - 100 back to 0,
    // with no drag needed.
    EXPECT_FLOAT_EQ(map->localPosition().x, 0);
}

TEST_F(CityWalkUITest, TheMoodLinePutsEachMoodOnTheChart) {
    EnterGame();
    const Ref<CityHerosMsgViewUI> list = As<CityHerosMsgViewUI>(Open(CityHerosMsgViewName));
    Step(3);
    const Ref<MoodDrawLineUI> line = list->drawLine;
    // The limits are set by hand so that the expected points follow from plain numbers and not
    // from the window's layout.
    line->min_x = 0;
    line->min_y = 0;
    line->max_x = 500;
    line->max_y = 500;
    line->maxMoodValue = 140;
    line->SpanPointCount = 100;
    line->DrawAllLine({20, 100, 30});
    ASSERT_EQ(line->mainPoints().Count(), 3);
    // Height is mood / maxMoodValue * max_y: 20 / 140 * 500 is 71.43, 100 gives 357.14 and 30
    // gives 107.14. The three moods are spread evenly over 0 to 500, so the second lies at x 250.
    EXPECT_NEAR(line->mainPoints()[0].y, 71.43f, 0.01f);
    EXPECT_NEAR(line->mainPoints()[1].x, 250, 0.01f);
    EXPECT_NEAR(line->mainPoints()[1].y, 357.14f, 0.01f);
    EXPECT_NEAR(line->mainPoints()[2].y, 107.14f, 0.01f);
    // Three moods leave two gaps. With SpanPointCount at 100 the total comes to 405, so it changes
    // with either number.
    EXPECT_EQ(line->allPoints().Count(), 1 + 2 * 2 * 101);
}

TEST_F(CityWalkUITest, APhoneCallPricesByTheCallsMadeAndBringsTheHeroAfterItsTalk) {
    // The argument is the number of calls already made, so the first call costs Price(0), the 25
    // that the window shows below.
    EXPECT_EQ(CityWalkTongXunUI::Price(0), 25);
    EXPECT_EQ(CityWalkTongXunUI::Price(7), 300);

    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    Tap("CityWalkMainUI/Phone");
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkTongXunUIName); });
    Step(3);
    Screenshot("CityWalkTongXun");
    Tap("CityWalkTongXunUI/CityWalkSelectHeroItem");
    EXPECT_EQ(TextOf("CityWalkTongXunUI/costTxt"), "25");
    Tap("CityWalkTongXunUI/Call");
    EXPECT_THAT(Tips(), ElementsAre("Choose a place to meet first."));
    // A hero without a place is not enough: the call is stopped in the client, before the server
    // hears of it.
    EXPECT_EQ(gate.CountOf(ICityWalkServer::TongXunHero), 0);

    Tap("CityWalkTongXunUI/CityWalkPlaceItem");
    Screenshot("CityWalkTongXunPlace");
    Tap("CityWalkTongXunUI/Call");
    const auto calls = gate.CallsOf(ICityWalkServer::TongXunHero);
    ASSERT_EQ(calls.Count(), 1);
    // The test taps the first hero listed, whoever that is, and learns the id from the call.
    const int called = std::get<0>(calls[0]);
    EXPECT_FALSE(IsOpen(CityWalkTongXunUIName));
    // This count sets the price of the next call.
    EXPECT_EQ(Logic()->GetPublicData()->TongXunCount, 1);
    // The hero stays hidden while it answers the call.
    ASSERT_TRUE(Figure(city, called));
    EXPECT_FALSE(Figure(city, called)->node()->active());
    Tap("TalkUI/Skip");
    EXPECT_TRUE(Figure(city, called)->node()->active());

    // A second call asks first, since the city holds one hero that came by a call.
    Tap("CityWalkMainUI/Phone");
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkTongXunUIName); });
    Tap("CityWalkTongXunUI/CityWalkSelectHeroItem");
    Tap("CityWalkTongXunUI/CityWalkPlaceItem");
    Tap("CityWalkTongXunUI/Call");
    EXPECT_TRUE(IsShown("MessageBox"));
    Tap("MessageBox/Cancel");
    // Cancelling closes the phone window as well and sends nothing, so the count stays at the one
    // call made before.
    EXPECT_FALSE(IsOpen(CityWalkTongXunUIName));
    EXPECT_EQ(gate.CountOf(ICityWalkServer::TongXunHero), 1);
}

TEST_F(CityWalkUITest, APhoneCallCostsThePriceItShowsAndTheSecondTheNextPrice) {
    EnterGame();
    OpenCity();
    // Made once the city is open, so that only what the calls cost is counted.
    Ledger ledger(*this);
    for (int call = 0; call < 2; ++call) {
        Tap("CityWalkMainUI/Phone");
        Tap("TalkUI/Skip");
        StepUntil([] { return IsOpen(CityWalkTongXunUIName); });
        Step(3);
        Tap("CityWalkTongXunUI/CityWalkSelectHeroItem");
        Tap("CityWalkTongXunUI/CityWalkPlaceItem");
        // The price is read before Call is tapped, because the window closes with the call. The
        // second round reads the raised price afresh.
        const Ledger::Changes price =
            Ledger::Price(NodeAt("CityWalkTongXunUI/icon"), At<Label>("CityWalkTongXunUI/costTxt"));
        Tap("CityWalkTongXunUI/Call");
        // The first call has brought a hero to the city, so from the second on a box asks before
        // the call is sent.
        if (call > 0)
            Tap("MessageBox/OK");
        Settle();
        Tap("TalkUI/Skip");
        // Bought diamonds (value 2052), which count among all diamonds too.
        ledger.ExpectChanged(price + Ledger::Changes{{"RechargeYB", price.at("SystemYB")}});
    }
    // Coming back takes the amounts from the server, which shows that it charged the same as the
    // client displayed.
    ledger.ExpectSameAfterRelogin();
}

TEST_F(CityWalkUITest, AGiftIsGivenWithThanksAndTheFavourItBrings) {
    EnterGame();
    Visit(Isolt);
    Tap("ActionRoot/Gift");
    StepUntil([] { return IsShown("SendGiftMgr/gifts"); });
    Tap("TalkUI/Skip");
    Step(3);
    const Ref<CityWalkSendGiftMgrUI> panel = At<CityWalkSendGiftMgrUI>("sendGiftMgrRoot");
    ASSERT_FALSE(panel->Cards().IsEmpty());
    // Isolt likes the kind of the gifts of kind 2; they come first.
    for (int n = 1; n < panel->Cards().Count(); ++n)
        EXPECT_GE(panel->Cards()[n - 1]->Like, panel->Cards()[n]->Like);
    // The cards are sorted by liking, so the first is a gift that she likes at least as much as
    // any other.
    const Ref<CityWalkGiftCardUI> card = panel->Cards()[0];
    card->OnPointerClick({});
    Settle();
    Screenshot("CityWalkSendGift");
    EXPECT_TRUE(card->isHighLight);
    // Has to be read before Give, as the panel goes away with the gift.
    const int preview = panel->NowAddValue();
    Tap("SendGiftMgr/Give");
    const auto gifts = gate.CallsOf(ICityWalkServer::SendGiftToHero);
    ASSERT_EQ(gifts.Count(), 1);
    EXPECT_EQ(gifts[0], std::tuple(Isolt, card->GiftID, 1));
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    // The favour is the server's, which is what the panel previewed.
    EXPECT_GT(preview, 0);
    EXPECT_EQ(TextOf("relationAddValueTxt"), Format("+{0}", preview));
    // This gift does not lift Isolt to a new level, so the level text stays hidden.
    EXPECT_FALSE(IsShown("relationValueLevelTxt"));

    // The panel has gone with its shade, and the menu takes taps again: a second gift gets a new panel.
    Tap("CityWalkActionRewardUI/Tap");
    StepUntil([] { return !IsOpen(CityWalkActionRewardUIName); });
    EXPECT_FALSE(IsShown("SendGiftObjBG"));
    Tap("TalkUI/Skip"); // the thanks
    Tap("ActionRoot/Gift");
    StepUntil([] { return IsShown("SendGiftMgr/gifts"); });
    // The reference kept from the first gift is compared with the panel now shown, which must be a
    // different object.
    EXPECT_NE(At<CityWalkSendGiftMgrUI>("sendGiftMgrRoot"), panel);
}

TEST_F(CityWalkUITest, TheBatchTrayCountsItsPiecesAndSendsThemAfterTheBox) {
    EnterGame();
    const auto tray = New<BatchGiftsWindowData>();
    tray->HeroID = Isolt;
    const Ref<BatchGiftsUI> batch = As<BatchGiftsUI>(Open(BatchGiftsUIName, tray));
    Step(2);
    // The tray is still empty, so this only gives the tip. The single call checked at the end
    // shows that it sent nothing.
    batch->SendGifts();
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("Put a gift on the tray first."));
    // Gifts go up one piece at a time and the same gift adds to its count, so these four give 101
    // a count of 3 and 102 a count of 1.
    for (const int gift : {101, 101, 101, 102})
        batch->UpGift(gift);
    EXPECT_EQ(batch->giftsDic()[101].count, 3);
    EXPECT_EQ(batch->giftsDic()[102].count, 1);
    batch->SendGifts();
    Tap("MessageBox/OK");
    // The whole tray goes out as one call that maps each gift to its count.
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::SendGiftsToHero),
                ElementsAre(std::tuple(Isolt, Dict<int, int>{{101, 3}, {102, 1}})));
}

TEST_F(CityWalkUITest, TheFingerGamePlaysRoundsAndEndsWithItsGains) {
    EnterGame();
    Visit(Isolt);
    Tap("ActionRoot/Finger");
    StepUntil([] { return IsOpen(FingerPlayMgrName); });
    Tap("TalkUI/Skip");
    Step(3);
    Screenshot("CityWalkFingerPlay");
    // The hero's first hand is rock: paper wins.
    Tap("PlayerPoseRoot/Paper");
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::FingerPlayWithHero),
                ElementsAre(std::tuple(Isolt, FingerPlayPose::Paper)));
    StepSeconds(3);
    EXPECT_TRUE(IsShown("playResultRoot/vicObj"));
    // The visit opened this window, so the test has to fetch its view by name from the window
    // manager.
    const Ref<CityWalkFingerPlayMgrUI> game =
        As<CityWalkFingerPlayMgrUI>(UIMgr::singleton()->Find(FingerPlayMgrName)->view());
    EXPECT_EQ(game->State(), 3);
    // The click moves the game on from the round's result. The hero lost the round to paper, and
    // half a second later the first of its hearts is gone.
    game->Click();
    StepSeconds(0.5);
    EXPECT_FALSE(game->HeroHearts[0]->active());
    // Giving up plays the hero's line for a lost game first; only its end tells the server.
    game->RenShu();
    StepUntil([] { return IsShown("TalkUI/msg") && TextOf("TalkUI/msg") == "Ha! Better luck next time."; });
    EXPECT_EQ(gate.CountOf(ICityWalkServer::RenShu), 0);
    Tap("TalkUI/Skip");
    EXPECT_EQ(gate.CountOf(ICityWalkServer::RenShu), 1);
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    EXPECT_EQ(TextOf("relationAddValueTxt"), "+100");
    EXPECT_EQ(TextOf("HeartUpValueTxt"), "+50");
}

} // namespace
} // namespace game::city_walk

namespace game::city_walk {
namespace {

// Places single hero widgets on the main scene, so that they can be checked without the windows
// that normally hold them.
class CityWalkHeroWidgetsTest : public CityWalkTest {
protected:
    static constexpr int Isolt = 1002;

    // Hangs the widget directly under the main scene's root. The main scene must be there, so a
    // test enters the game first.
    template <class T>
    Ref<T> Place(const char* path) {
        const Ref<View> hub = UIMgr::singleton()->FindView<View>(UIMgr::MainSceneName);
        return hub->AddWidget<T>(path, hub->node());
    }
    // A grid is taken as gray when the image below it carries a material; in its normal colours it
    // has none.
    static bool IsGray(const Ref<backpack::IItemGrid>& grid) {
        return bool(grid->GetTransform()->GetBelow<Image>()->material());
    }
    Ref<hero::HeroRelationData> Relation(int hero) const {
        return FindPlayerLogic<hero::IHeroLogic>()->GetRelationData(hero);
    }
};

TEST_F(CityWalkHeroWidgetsTest, AHeroCardShowsTheNameAndFavourLevelAndTellsOfItsTouch) {
    EnterGame();
    const Ref<CityWalkHeroCardUI> card = Place<CityWalkHeroCardUI>(CityWalkHeroCardUI::Path);
    card->Init(Brann);
    card->ShowMsg();
    EXPECT_EQ(card->nameTxt->text(), TableMgr::singleton()->_Heros->GetItemByID(Brann)->real_name);
    EXPECT_EQ(card->RelationLevelTxt->text(), Relation(Brann)->relationLevelStr);
    // The sprite is checked only after two steps, whereas the texts are there as soon as ShowMsg
    // returns.
    Step(2);
    EXPECT_TRUE(card->RelationLevel->sprite());
    Screenshot("CityWalkHeroCard");
    std::vector<int> touched;
    // The callback hands over the card itself, so one listener could serve many cards and read the
    // hero from it.
    card->onCardClick.Add(card, [&](const Ref<CityWalkHeroCardUI>& which) { touched.push_back(which->HeroID); });
    card->OnCardClick();
    EXPECT_EQ(touched, std::vector<int>{Brann});
    card->HighLight();
    EXPECT_TRUE(card->highLightImg->active());
    card->HighLightOff();
    EXPECT_FALSE(card->highLightImg->active());

    // An unknown hero shows nothing.
    card->Init(999999);
    // The label still holds Brann's name. Clearing it first shows that ShowMsg wrote nothing for
    // the unknown hero.
    card->nameTxt->SetText("");
    card->ShowMsg();
    log.ExpectError("hero_sItem is null ,id；999999");
    EXPECT_EQ(card->nameTxt->text(), "");
}

TEST_F(CityWalkHeroWidgetsTest, AHeroItemGraysTheKeepsakesNotHeldAndCountsThoseAChangeBrings) {
    EnterGame();
    const Ref<CityWalkHeroItemUI> item = Place<CityWalkHeroItemUI>(CityWalkHeroItemUI::Path);
    item->InitMsg(Isolt);
    item->InitXiangXiMsg();
    const Ref<hero::HeroRelationData> relation = Relation(Isolt);
    EXPECT_EQ(item->LikeGiftType, 2);
    EXPECT_EQ(item->levelExp, relation->relationValueForLevel);
    // What is still missing to the next level: with a limit of 500 and 120 gained in this level it
    // would be 380.
    EXPECT_EQ(item->nextLevelNeedExp, relation->levelLimitValue - relation->relationValueForLevel);
    ASSERT_EQ(item->gridsList.Count(), 4);
    // The positions are keyed by item id in the order of the grids, so grid 1 belongs to 2044, as
    // the next check uses.
    EXPECT_EQ(item->xinWuPos.Keys(), (List<int>{2043, 2044, 2011, 2012}));
    EXPECT_EQ(item->gridsList[1]->GetTransform()->localPosition().x, item->xinWuPos.Get(2044).x);
    for (const Ref<backpack::IItemGrid>& grid : item->gridsList)
        EXPECT_TRUE(IsGray(grid));
    Step(2);
    Screenshot("CityWalkHeroItem");

    // Twice the ribbon, and an item that is nobody's keepsake.
    const int need = item->nextLevelNeedExp;
    // The gains below are 1, which has to fall short of the level, and need, which has to reach
    // it. With a need of 1 both would reach it.
    ASSERT_GT(need, 1);
    // The change is only noted here: 2043 twice makes a count of 2 in waiting, while 77777 has no
    // grid and is logged and passed over.
    item->OnMsgChanged(Isolt, 1, List<int>{2043, 2043, 77777}, eCityEvent::Gossip);
    log.ExpectError("grid is null,id:77777");
    EXPECT_FALSE(item->upLevel);                            // short of the next level
    EXPECT_EQ(item->nextLevelNeedExp, need);                // read again from the relation data
    EXPECT_EQ(item->gridsList[0]->GetData()->I_count(), 0); // not shown yet
    // A change for another hero must leave this item alone. Otherwise 2044 would lose its gray
    // below and the 500 could raise the level.
    item->OnMsgChanged(Brann, 500, List<int>{2044}, eCityEvent::Gossip);
    item->OnMsgChanged(Isolt, need, std::nullopt, eCityEvent::SendGift);
    log.ExpectError("ids is null,heroID:1002,cityEvent:SendGift");
    // The missing item list is logged but does not stop the favour from counting, and a gain of
    // exactly need is enough for the level.
    EXPECT_TRUE(item->upLevel);

    // Moves the waiting counts into the grids and empties tempDic, so a second call would not add
    // them again.
    item->ShowXinsCount();
    EXPECT_EQ(item->gridsList[0]->GetData()->I_count(), 2);
    EXPECT_FALSE(IsGray(item->gridsList[0]));
    EXPECT_TRUE(IsGray(item->gridsList[1]));
    EXPECT_TRUE(item->tempDic.IsEmpty());
}

} // namespace
} // namespace game::city_walk
