#include "economy/backpack/api/IItemGrid.h"
#include "economy/backpack/api/Windows.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/Windows.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Slider.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "social/city_walk/MoodManager.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/ValueRows.h"
#include "social/city_walk/ui/finger/CityWalkFingerPlayMgrUI.h"
#include "social/city_walk/ui/gifts/BatchGiftsUI.h"
#include "social/city_walk/ui/gifts/CityWalkGiftWidgets.h"
#include "social/city_walk/ui/gifts/CityWalkSendGiftMgrUI.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/shell/support/Ledger.h"
#include "tests/social/city_walk/CityWalkUITest.h"
#include "tests/ui/support/Drawn.h"
#include "ui/ColorUtils.h"
#include "ui/messages/MessageRows.h"

#include <climits>
#include <map>

namespace game::city_walk {
namespace {

using testing::ElementsAre;
using Currency = standin::MoneyAnswers::Currency;

class CityWalkVisitTest : public CityWalkUITest {
protected:
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    const Ref<standin::HeroAnswers> heroes = server.Get<standin::HeroAnswers>();

    /// Sets what the player holds of a currency, and tells the client.
    void Hold(Currency type, int64_t count) { purse->Add(type, count - purse->Record(type)->count); }

    static Ref<Label> LabelIn(const Ref<Node>& root, const std::string& name) {
        for (const Ref<Label>& label : root->GetAllBelow<Label>(Search::All))
            if (label->node()->name() == name)
                return label;
        return nullptr;
    }
    /// The option of the open choice list whose price reads `cost`, or null.
    static Ref<Node> OptionCosting(const std::string& cost) {
        for (const Ref<Node>& option : Options())
            if (LabelIn(option, "costCount")->text() == cost)
                return option;
        return nullptr;
    }
    static std::vector<std::string> OptionTexts() {
        std::vector<std::string> texts;
        for (const Ref<Node>& option : Options())
            texts.push_back(LabelOf(option, "txt"));
        return texts;
    }
    Ref<CityWalkSendGiftMgrUI> OpenGifts() {
        Tap("ActionRoot/Gift");
        StepUntil([] { return IsShown("SendGiftMgr/gifts"); });
        Tap("TalkUI/Skip");
        Step(3);
        return At<CityWalkSendGiftMgrUI>("sendGiftMgrRoot");
    }
    static Ref<CityWalkGiftCardUI> Card(const Ref<CityWalkSendGiftMgrUI>& panel, int gift) {
        for (const Ref<CityWalkGiftCardUI>& card : panel->Cards())
            if (card->GiftID == gift)
                return card;
        return nullptr;
    }
    void Touch(const Ref<CityWalkGiftCardUI>& card) {
        card->OnPointerClick({});
        Settle();
    }
    static Ref<CityWalkFingerPlayMgrUI> FingerGame() {
        return As<CityWalkFingerPlayMgrUI>(UIMgr::singleton()->Find(FingerPlayMgrName)->view());
    }
    /// Until the talk has written the whole line.
    void AwaitTalk(const std::string& line) {
        StepUntil([&] { return IsShown("TalkUI/msg") && TextOf("TalkUI/msg") == line; });
    }
    static int Shown(const List<Ref<Node>>& nodes) {
        return static_cast<int>(
            std::count_if(nodes.begin(), nodes.end(), [](const Ref<Node>& n) { return n->active(); }));
    }
    /// Wren's heart-up, all of it, as the client holds it.
    static int64_t HeartUp() {
        const Ref<hero::HeroHeartUpData> heart = FindPlayerLogic<hero::IHeroLogic>()->GetHeartUpData(Wren);
        return heart ? heart->sumValue : 0;
    }
    /// Sets the clock to the first quarter of an hour after noon in which the hero's mood is of that level.
    void AtMoodLevel(int heroID, int level) {
        const List<int>& day = *MoodManager::singleton()->HeroMoodDataDic.Find(heroID);
        int span = 29;
        while (span < 70 && mood_bonus_Table::singleton()->GetMoodLevel(day[span]) != level)
            ++span;
        ASSERT_LT(span, 70);
        SetClock(DateTime(2024, 3, 10, 5, 1).AddMinutes(span * 15));
        Step();
    }
};

// The menu stands between the two figures, on a wide screen and on a square one: the hero stays in sight.
TEST_F(CityWalkVisitTest, TheMenuLeavesBothFiguresInSight) {
    EnterGame();
    Visit(Isolt);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        NamedBoxes boxes;
        for (const char* part : {"CityWalkActionMainUI/ActionRoot", "TalkBGUIRoot/left", "TalkBGUIRoot/right"})
            if (const std::optional<Rect> drawn = DrawnRectOf(*NodeAt(part)))
                boxes.emplace_back(part, *drawn);
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
        EXPECT_THAT(OffTheScreen(boxes), testing::IsEmpty());
    }
}

TEST_F(CityWalkVisitTest, TheMenuCountsTheFingerGamesAndRefusesWhatThePlayerCannotPay) {
    EnterGame();
    Visit(Isolt);
    // A game takes a bar of six.
    EXPECT_EQ(TextOf("Finger/fingerCount"), "x1");
    EXPECT_FALSE(NodeAt("ActionRoot/Finger")->GetBelow<Image>()->material());
    UIMgr::singleton()->Close(CityWalkActionMainUIName);
    Step(3);

    Logic()->GetPublicData()->FigerEnergy = 0;
    Visit(Isolt);
    EXPECT_EQ(TextOf("Finger/fingerCount"), "x0");
    EXPECT_TRUE(NodeAt("ActionRoot/Finger")->GetBelow<Image>()->material());
    Tap("ActionRoot/Finger");
    EXPECT_THAT(Tips(), ElementsAre("Not enough energy for the finger game."));
    EXPECT_EQ(gate.CountOf(ICityWalkServer::EnterHeroEvent), 0);

    Hold(Currency::CityWalkActionPoint, 0);
    Settle();
    Tap("ActionRoot/Gossip");
    EXPECT_EQ(Tips().back(), "Not enough action points.");
    EXPECT_TRUE(IsShown("ActionRoot/Gossip"));
    EXPECT_FALSE(IsShown("TalkSelectCommonUI/Option"));
    EXPECT_EQ(gate.CountOf(ICityWalkServer::EnterHeroEvent), 0);
}

// Neither the finger game nor its gains close by the back key, which then asks whether to quit.
TEST_F(CityWalkVisitTest, TheBackKeyOverTheFingerGameOrItsGainsAsksToQuitAndLeavesThemOpen) {
    constexpr int QuitMessage = 9;
    const auto asksToQuit = [] {
        EXPECT_TRUE(IsShown("MessageBox_2"));
        EXPECT_EQ(TextOf("MessageBox_2/content"), MessageRow(QuitMessage)->m_msg);
    };
    EnterGame();
    Visit(Isolt);
    Tap("ActionRoot/Finger");
    StepUntil([] { return IsOpen(FingerPlayMgrName); });
    Tap("TalkUI/Skip");
    StepSeconds(1);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        PressBack();
        StepSeconds(0.5);
        asksToQuit();
        Screenshot(Format("FingerPlayQuit{0}", size.x));
        Tap("MessageBox_2/Left");
        StepSeconds(1);
        EXPECT_FALSE(IsOpen("MessageBox_2"));
        EXPECT_TRUE(IsShown("FingerPlayMgr/PlayerPoseRoot"));
    }
    Tap("PlayerPoseRoot/Paper");
    EXPECT_EQ(gate.CountOf(ICityWalkServer::FingerPlayWithHero), 1) << "the game plays on";

    StepSeconds(3);
    Tap("FingerPlayMgr/TapArea");
    Tap("FingerPlayMgr/RenShuBtn");
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    PressBack();
    asksToQuit();
    EXPECT_TRUE(IsOpen(CityWalkActionRewardUIName));
    Tap("MessageBox_2/Left");
    EXPECT_TRUE(IsOpen(CityWalkActionRewardUIName));
}

TEST_F(CityWalkVisitTest, OfFourAnswersTwoMoveToTheEndAndTheGradeIsTheAnswersPlaceInTheTable) {
    constexpr int Topic = 2104; // Isolt's, with four answers
    // The draw takes the first answer away, then the second of what is left.
    const auto draw = CityWalkActionMainUI::DrawMovedAnswers;
    CityWalkActionMainUI::DrawMovedAnswers = [](int count, int, int) {
        EXPECT_EQ(count, 2);
        return List<int>{0, 1};
    };
    struct Restore {
        decltype(draw) saved;
        ~Restore() { CityWalkActionMainUI::DrawMovedAnswers = saved; }
    } restore{draw};
    SetValues({{2064, "6"}}); // every topic of Isolt's is offered
    EnterGame();
    Visit(Isolt);
    Tap("ActionRoot/Gossip");
    Step(3);
    TapOption(social_s_Table::Find(Topic)->title);
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::EnterHeroEvent),
                ElementsAre(std::tuple(eCityEvent::Gossip, Isolt, Topic)));
    Tap("TalkUI/Skip");
    Step(3);

    const Ref<option_s_ITEM> titles = option_s_Table::Find(social_Table::Find(Topic)->option_id);
    std::vector<std::string> table;
    for (int n = 0; n < 4; ++n)
        table.push_back(*titles->GetTitleByIndex(n));
    // a, b, c, d: a goes to the end, then c (the second of b, c, d, a).
    EXPECT_THAT(OptionTexts(), ElementsAre(table[1], table[3], table[0], table[2]));
    const std::vector<std::string> shown = OptionTexts();
    const auto place = [&](const std::string& title) {
        return static_cast<int>(std::find(table.begin(), table.end(), title) - table.begin());
    };

    const int position = place(shown[0]);
    TapOption(shown[0]);
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::EnterOption), ElementsAre(std::tuple(position)));
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    static constexpr const char* Grades[] = {"s", "a", "b", "c"};
    EXPECT_EQ(SpriteOf("relationValueLevelTxt"), Grades[position]);
    const OptionItemData& answer = option_Table::Find(titles->id)->OptionItems[position];
    EXPECT_EQ(TextOf("relationAddValueTxt"), Format("+{0}", answer.liking_value));
    // The window closes itself 0.8 s later.
    StepSeconds(0.7);
    EXPECT_TRUE(IsOpen(CityWalkActionRewardUIName));
    StepSeconds(0.2);
    EXPECT_FALSE(IsOpen(CityWalkActionRewardUIName));
}

/// An answer to Isolt's topic 2105, whose option row has no talk in its second group: the answer's place in the list
/// shown, and the favour and heart-up of the group that it stands for.
struct AnswerPaid {
    const char* name;
    int position;
    int favour;
    int heart;
};

class CityWalkAnswerPaidTest : public CityWalkVisitTest, public testing::WithParamInterface<AnswerPaid> {};

// The list leaves the group without a talk out, and the server pays the answer of the place that the player chose in
// it, as the gains window shows it.
TEST_P(CityWalkAnswerPaidTest, PaysTheAnswerOfItsPlaceInTheListShown) {
    const AnswerPaid& c = GetParam();
    constexpr int Topic = 2105;
    const auto draw = CityWalkActionMainUI::DrawMovedAnswers;
    CityWalkActionMainUI::DrawMovedAnswers = [](int, int, int) { return List<int>{}; };
    struct Restore {
        decltype(draw) saved;
        ~Restore() { CityWalkActionMainUI::DrawMovedAnswers = saved; }
    } restore{draw};
    SetValues({{2064, "6"}}); // every topic of Isolt's is offered
    EnterGame();
    Visit(Isolt);
    Tap("ActionRoot/Gossip");
    Step(3);
    TapOption(social_s_Table::Find(Topic)->title);
    Tap("TalkUI/Skip");
    Step(3);
    const Ref<option_s_ITEM> titles = option_s_Table::Find(social_Table::Find(Topic)->option_id);
    ASSERT_EQ(Options().Count(), 3);
    Ledger ledger(*this);
    const auto heartHeld = [this] {
        for (const Ref<hero::HeartUpValueData>& held : heroes->heroes->HeroHeartUpValueMsges)
            if (held->heroId == Isolt)
                return held->heartUpValue;
        return 0;
    };
    const int heartBefore = heartHeld();
    TapOption(*titles->GetTitleByIndex(c.position));
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::EnterOption), ElementsAre(std::tuple(c.position)));
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    EXPECT_EQ(TextOf("relationAddValueTxt"), Format("+{0}", c.favour));
    EXPECT_EQ(TextOf("HeartUpValueTxt"), Format("+{0}", c.heart));
    EXPECT_EQ(heartHeld() - heartBefore, c.heart);
    ledger.ExpectChanged({{Format("hero {0} favour", Isolt), c.favour}});
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Topic2105, CityWalkAnswerPaidTest,
                         testing::Values(AnswerPaid{"First", 0, 10, 10},
                                         AnswerPaid{"SecondPastTheGroupLeftOut", 1, 5, 5},
                                         AnswerPaid{"Third", 2, 1, 1}),
                         [](const testing::TestParamInfo<AnswerPaid>& info) { return std::string(info.param.name); });

// An answer past the list, or before it, pays nothing.
TEST_F(CityWalkVisitTest, AnAnswerOutsideTheListPaysNothing) {
    constexpr int Topic = 2105;
    EnterGame();
    ASSERT_TRUE(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Gossip, Isolt, Topic)));
    Ledger ledger(*this);
    for (const int position : {-1, 3})
        Await(Player::Me()->SendR(ICityWalkServer::EnterOption, position).task());
    ledger.ExpectChanged();
}

// A topic refused leaves no answer to pay, not even that of a topic before it that was left unanswered.
TEST_F(CityWalkVisitTest, AnAnswerAfterARefusedTopicPaysNothing) {
    constexpr int Topic = 2105; // Isolt's
    EnterGame();
    ASSERT_TRUE(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Gossip, Isolt, Topic)));
    Ledger ledger(*this);
    // A gossip again, now over, and a talk that she did not bring.
    EXPECT_FALSE(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Gossip, Isolt, Topic)));
    Await(Player::Me()->SendR(ICityWalkServer::EnterOption, 0).task());
    EXPECT_FALSE(Await<bool>(
        Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Heart_to_heart_talk, Isolt, WrenGossip)));
    Await(Player::Me()->SendR(ICityWalkServer::EnterOption, 0).task());
    ledger.ExpectChanged();
}

TEST_F(CityWalkVisitTest, BackOverAListReturnsToTheMenuOrLeavesWithAFarewell) {
    EnterGame();
    Hold(Currency::Gold, 0); // no dish can be paid for: the back button is the one way on
    const Ref<CityWalkActionMainUI> visit = Visit(Wren);
    Tap("ActionRoot/Meal");
    Tap("TalkUI/Skip");
    StepUntil([] { return !Options().IsEmpty(); });
    for (const Ref<Node>& dish : Options())
        EXPECT_LT(dish->Get<CanvasGroup>()->alpha(), 1);
    Screenshot("CityWalkMealTooDear");
    Tap("CityWalkActionMainUI/Back");
    Settle();
    EXPECT_TRUE(IsShown("ActionRoot/Meal"));
    EXPECT_FALSE(IsShown("TalkSelectCommonUI/Option"));
    EXPECT_TRUE(IsOpen(CityWalkActionMainUIName));

    // Over the list of topics it closes the list and leaves.
    Tap("ActionRoot/Gossip");
    StepUntil([] { return !Options().IsEmpty(); });
    Tap("CityWalkActionMainUI/Back");
    AwaitTalk("Walk softly on your way.");
    EXPECT_FALSE(IsShown("TalkSelectCommonUI/Option"));
    EXPECT_TRUE(IsOpen(CityWalkActionMainUIName));
    Tap("TalkUI/Skip");
    StepUntil([] { return !IsOpen(CityWalkActionMainUIName); });
    EXPECT_EQ(gate.CountOf(ICityWalkServer::EnterHeroEvent), 0);
}

TEST_F(CityWalkVisitTest, AMealDimsWhatTheGoldCannotPayAndShowsTheGainsOfItsGrade) {
    constexpr int DearDish = 106; // 100 gold, of the park
    // Wren rates the dear dish best, for 30 favour and 30 heart-up; a meal costs 2 action points.
    SetValues({{2038, "2"}});
    SetCells("evaluate", {{Wren, {{"foodtype6", "1"}}}});
    SetCells("evaluate_talk_reward", {{Wren, {{"favour_value_food1", "30"}, {"money_value_food1", "30"}}}});
    heroes->SetHeart(Wren, 30); // the 30 more pass the first heart level, at 50
    EnterGame();
    Hold(Currency::Gold, 99);
    const Ref<CityWalkActionMainUI> visit = Visit(Wren);
    Tap("ActionRoot/Meal");
    Tap("TalkUI/Skip");
    StepUntil([] { return Options().Count() == 2; });
    const auto dish = [] { return OptionCosting("100"); };
    ASSERT_TRUE(dish());
    Screenshot("CityWalkMeal");
    EXPECT_LT(dish()->Get<CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(LabelIn(dish(), "costCount")->color(), ColorUtils::RedColor);
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(dish()));
    Settle();
    EXPECT_EQ(gate.CountOf(ICityWalkServer::EnterHeroEvent), 0);
    visit->Return();
    Settle();

    Hold(Currency::Gold, 100);
    Tap("ActionRoot/Meal");
    Tap("TalkUI/Skip");
    StepUntil([] { return Options().Count() == 2; });
    EXPECT_EQ(dish()->Get<CanvasGroup>()->alpha(), 1);
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(dish()));
    Settle();
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::EnterHeroEvent),
                ElementsAre(std::tuple(eCityEvent::Delicious_food, Wren, DearDish)));
    StepUntil([] { return IsShown("Food_AniRoot"); });
    Screenshot("CityWalkMealAnimation");
    AwaitTalk("Delicious! You know my taste.");
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    EXPECT_EQ(TextOf("relationAddValueTxt"), "+30");
    EXPECT_EQ(SpriteOf("relationValueLevelTxt"), "s");
    EXPECT_EQ(TextOf("HeartUpValueTxt"), "+30");
    EXPECT_EQ(TextOf("ActionPointChangeCount"), "-2");
    Screenshot("CityWalkMealReward");

    // The gauge runs full for the level passed, then the level's keepsake pops up: Wren's first, the pressed flower.
    constexpr int FirstKeepsake = 2045;
    EXPECT_FALSE(IsOpen(reward::RewardUIName));
    float highest = 0;
    StepUntil([&] {
        highest = std::max(highest, visit->HeartUpVSlider->value());
        return IsOpen(reward::RewardUIName);
    });
    EXPECT_EQ(highest, visit->HeartUpVSlider->maxValue());
    Step(10);
    Screenshot("CityWalkHeartLevelKeepsake");
    ASSERT_EQ(NodeAt("RewardUI/GridTarget")->childCount(), 1);
    EXPECT_EQ(At<backpack::IItemGrid>("RewardUI/GridTarget")->GetData()->I_templateID(), FirstKeepsake);
    // The gauge then shows what is past the level.
    EXPECT_LT(visit->HeartUpVSlider->value(), visit->HeartUpVSlider->maxValue());
    EXPECT_FALSE(Hero(Wren)->HasEvent(eCityEvent::Delicious_food));
}

TEST_F(CityWalkVisitTest, AMealCostsTheGoldAndPointsItShowsAndBringsItsFavourAndTheKeepsakeOfItsLevel) {
    constexpr int DearDish = 106; // 100 gold, of the park, which Wren grades second: 30 favour and 30 heart-up
    heroes->SetHeart(Wren, 30);   // the 30 more pass the first heart level
    EnterGame();
    Visit(Wren);
    Tap("ActionRoot/Meal");
    Tap("TalkUI/Skip");
    StepUntil([] { return Options().Count() == 2; });
    const Ref<Node> dish = OptionCosting("100");
    ASSERT_TRUE(dish);
    Ledger ledger(*this);
    const Ledger::Changes price = {{"Gold", -std::stoll(LabelIn(dish, "costCount")->text())}};
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(dish));
    Settle();
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::EnterHeroEvent),
                ElementsAre(std::tuple(eCityEvent::Delicious_food, Wren, DearDish)));
    StepUntil([] { return IsShown("TalkUI/msg"); });
    StepSeconds(3);
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    const Ledger::Changes gains = {{"CityWalkActionPoint", std::stoll(TextOf("ActionPointChangeCount"))},
                                   {Format("hero {0} favour", Wren), std::stoll(TextOf("relationAddValueTxt"))}};
    StepUntil([] { return IsOpen(reward::RewardUIName); });
    Step(10);
    ledger.ExpectChanged(price + gains + Ledger::Shown("RewardUI/GridTarget"));
    ledger.ExpectSameAfterRelogin();
}

// A date is graded by the hero's entry for dates of its type, not by the dishes': the park's second date, type 8, is
// Wren's second date entry, grade 3, which brings 30 favour and 30 heart-up (her second dish entry, grade 2, would
// bring 45).
TEST_F(CityWalkVisitTest, ADateIsGradedByTheHerosEntryForDatesOfItsType) {
    constexpr int Picnic = 108; // 40 gold
    SetClock({2024, 3, 10, 19, 30});
    EnterGame();
    Visit(Wren);
    Tap("ActionRoot/Date");
    Tap("TalkUI/Skip");
    StepUntil([] { return Options().Count() == 2; });
    const Ref<Node> date = OptionCosting("40");
    ASSERT_TRUE(date);
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(date));
    Settle();
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::EnterHeroEvent),
                ElementsAre(std::tuple(eCityEvent::Appointment, Wren, Picnic)));
    StepUntil([] { return IsShown("TalkUI/msg"); });
    StepSeconds(3);
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    EXPECT_EQ(TextOf("relationAddValueTxt"), "+30");
    EXPECT_EQ(TextOf("HeartUpValueTxt"), "+30");
    Screenshot("CityWalkDateReward");
}

// A meal accepted while a window of the whole screen covers the visit plays nothing of its end: no animation, comment
// or reward, neither then nor once the window is closed. The hero's profile opens over the visit while the answer is on
// its way.
TEST_F(CityWalkVisitTest, AMealAcceptedUnderTheProfilePlaysNoEnd) {
    EnterGame();
    const Ref<CityWalkActionMainUI> visit = Visit(Brann);
    Tap("ActionRoot/Meal");
    Tap("TalkUI/Skip");
    StepUntil([] { return Options().Count() == 2; });
    const Ref<Node> dish = OptionCosting("10");
    ASSERT_TRUE(dish);
    const TaskSource<bool> accepted;
    gate.On(ICityWalkServer::EnterHeroEvent, [accepted](eCityEvent, int, int) { return accepted.task(); });
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(dish));
    Settle();
    ASSERT_EQ(gate.CountOf(ICityWalkServer::EnterHeroEvent), 1);
    visit->EnterHeroMsgShow();
    Settle();
    ASSERT_TRUE(IsOpen(CityHerosMsgViewName));
    ASSERT_FALSE(visit->Visible());
    accepted.TrySetResult(true);
    Settle();
    EXPECT_FALSE(Hero(Brann)->HasEvent(eCityEvent::Delicious_food)) << "the meal was had";
    UIMgr::singleton()->Find(CityHerosMsgViewName)->view()->Close();
    StepSeconds(4);
    EXPECT_FALSE(IsShown("Food_AniRoot"));
    EXPECT_FALSE(IsShown("TalkUI/msg")) << TextOf("TalkUI/msg");
    EXPECT_FALSE(IsOpen(CityWalkActionRewardUIName));
}

// A meal whose price the stand-in meets as no number is refused with the line that names its cell, and costs and gives
// nothing: it would read as 0, a meal for nothing.
TEST_F(CityWalkVisitTest, AMealPricedInNoNumberIsRefused) {
    constexpr int DearDish = 106;
    EnterGame();
    server.SetTable("content", TableFile(SampleWith("content", {{DearDish, {{"price", "12#"}}}})));
    Ledger ledger(*this);
    EXPECT_FALSE(
        Await(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Delicious_food, Wren, DearDish).task()));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("table content, row 106, column price: 12# is no number; what reads it is refused"));
    ledger.ExpectChanged();
    EXPECT_TRUE(Hero(Wren)->HasEvent(eCityEvent::Delicious_food));
    ledger.ExpectSameAfterRelogin();
}

// A meal priced below nothing, in gold or in action points, is refused by the stand-in, and costs and gives nothing.
class CityWalkMealBelowNothingTest : public CityWalkVisitTest, public testing::WithParamInterface<bool> {};

TEST_P(CityWalkMealBelowNothingTest, IsRefused) {
    constexpr int DearDish = 106;
    if (GetParam())
        SetCells("content", {{DearDish, {{"price", "-100"}}}});
    else
        SetValues({{rows::XiaoHaoXingDongLi_MeiShi, "-5"}});
    EnterGame();
    Ledger ledger(*this);
    EXPECT_FALSE(
        Await(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Delicious_food, Wren, DearDish).task()));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Prices, CityWalkMealBelowNothingTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "InGold" : "InActionPoints");
                         });

TEST_F(CityWalkVisitTest, TheGiftPanelPreviewsTheFavourWithTheMoodAndALikedKindCountsDouble) {
    // Every mood adds a quarter, and a flower and a book bring 10 each; Brann likes flowers.
    SetCells("mood_bonus", {{1, {{"bonus", "1.25"}}},
                            {2, {{"bonus", "1.25"}}},
                            {3, {{"bonus", "1.25"}}},
                            {4, {{"bonus", "1.25"}}},
                            {5, {{"bonus", "1.25"}}}});
    SetCells("item_gift", {{101, {{"love", "10"}}}, {103, {{"love", "10"}}}});
    EnterGame();
    Visit(Brann);
    const Ref<CityWalkSendGiftMgrUI> panel = OpenGifts();
    EXPECT_EQ(panel->calculateLikeValue({{101, 3}}), 75);
    EXPECT_EQ(panel->calculateLikeValue({{103, 3}}), 37);
    EXPECT_EQ(panel->calculateLikeValue({{101, 1}, {103, 2}}), 50);
    EXPECT_EQ(TextOf("moodScaleAdd"), "Mood bonus 25%");
}

TEST_F(CityWalkVisitTest, AGiftTakesTheBooksGivenAndBringsTheFavourAndTheKeepsakeThatItShows) {
    constexpr int Book = 103; // of the kind Isolt likes
    EnterGame();
    Visit(Isolt);
    const Ref<CityWalkSendGiftMgrUI> panel = OpenGifts();
    Ledger ledger(*this);
    Touch(Card(panel, Book));
    Tap("SendGiftMgr/Give");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    const int favour = std::stoi(TextOf("relationAddValueTxt"));
    EXPECT_GT(favour, 0);
    Tap("CityWalkActionRewardUI/Tap");
    StepUntil([] { return IsOpen(reward::RewardUIName); });
    Step(10);
    ledger.ExpectChanged(
        Ledger::Changes{{Format("Item_Gift {0}", Book), -1}, {Format("hero {0} favour", Isolt), favour}} +
        Ledger::Shown("RewardUI/GridTarget"));

    // More books than are held, or none at all: the stand-in takes nothing and gives nothing.
    for (const int count : {99, 0})
        EXPECT_FALSE(Await(Player::Me()->SendR(ICityWalkServer::SendGiftToHero, Isolt, Book, count).task())) << count;
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

/// Isolt's relation before a gift of a book, and what the gift's gains read and which stage effect plays.
struct StageUp {
    int relation;
    const char* gain;
    const char* effect;
};

class CityWalkStageUpTest : public CityWalkVisitTest, public testing::WithParamInterface<StageUp> {};

TEST_P(CityWalkStageUpTest, AGiftThatRaisesTheStageShowsItsEffectAndWaitsForATapBeforeTheKeepsake) {
    constexpr int Book = 103; // of the kind Isolt likes: 60 favour at a mood without bonus, and her first keepsake
    SetCells("mood_bonus",
             {{1, {{"bonus", "1"}}}, {2, {{"bonus", "1"}}}, {4, {{"bonus", "1"}}}, {5, {{"bonus", "1"}}}});
    heroes->SetRelation(Isolt, GetParam().relation);
    EnterGame();
    Visit(Isolt);
    const Ref<CityWalkSendGiftMgrUI> panel = OpenGifts();
    Touch(Card(panel, Book));
    Tap("SendGiftMgr/Give");
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::SendGiftToHero), ElementsAre(std::tuple(Isolt, Book, 1)));
    StepSeconds(0.9);
    EXPECT_TRUE(IsShown("TalkUI/msg"));
    EXPECT_FALSE(IsOpen(CityWalkActionRewardUIName));
    StepSeconds(0.2);
    ASSERT_TRUE(IsOpen(CityWalkActionRewardUIName));
    Step(2);
    EXPECT_EQ(TextOf("relationAddValueTxt"), GetParam().gain);
    EXPECT_FALSE(IsShown("relationValueLevelTxt"));
    AwaitTalk("Thank you! Here, take this in return.");

    StepUntil([] { return IsShown("CityWalkActionRewardUI/TipObj"); });
    const Ref<Node> effects = NodeAt("haoGanDuEffectRoot");
    ASSERT_EQ(effects->childCount(), 1);
    EXPECT_EQ(effects->children()[0]->name(), GetParam().effect);
    Screenshot(Format("CityWalkStageUp{0}", GetParam().relation));
    // Until the tap nothing closes, and the keepsake waits.
    StepSeconds(3);
    EXPECT_TRUE(IsOpen(CityWalkActionRewardUIName));
    EXPECT_FALSE(IsOpen(reward::RewardUIName));
    Tap("CityWalkActionRewardUI/Tap");
    StepUntil([] { return IsOpen(reward::RewardUIName); });
    Step(10);
    Screenshot(Format("CityWalkGiftKeepsake{0}", GetParam().relation));
    EXPECT_EQ(NodeAt("RewardUI/GridTarget")->childCount(), 1);
}

TEST_F(CityWalkVisitTest, AGiftsKeepsakeComesBackEvenWhenItsGainsAreTappedAwayAtOnce) {
    constexpr int Book = 103; // of the kind Isolt likes: 60 favour and her first keepsake
    EnterGame();
    Visit(Isolt);
    const Ref<CityWalkSendGiftMgrUI> panel = OpenGifts();
    Touch(Card(panel, Book));
    Tap("SendGiftMgr/Give");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Tap("CityWalkActionRewardUI/Tap");
    Step(2);
    EXPECT_FALSE(IsOpen(CityWalkActionRewardUIName));
    StepUntil([] { return IsOpen(reward::RewardUIName); });
    Step(10);
    EXPECT_EQ(NodeAt("RewardUI/GridTarget")->childCount(), 1);
}

// Her levels need 100, 200, 300 and 400: stage 3 begins at 600, and stage 4, her last level, at 1000.
INSTANTIATE_TEST_SUITE_P(Stages, CityWalkStageUpTest,
                         testing::Values(StageUp{590, "+60", "Ui_HaoGanXinLai_Ty_01"},
                                         StageUp{990, "Full", "Ui_HaoGanQinMi_Ty_01"}));

TEST_F(CityWalkVisitTest, TheTrayTakesPiecesFromTheCardsAndGivesThemBack) {
    constexpr int Flower = 101, Ribbon = 102, MusicBox = 104; // 12, 5 and 1 held
    EnterGame();
    Visit(Isolt);
    const Ref<CityWalkSendGiftMgrUI> panel = OpenGifts();
    Tap("SendGiftMgr/Batch");
    StepUntil([] { return IsOpen(BatchGiftsUIName); });
    Step(3);
    const Ref<BatchGiftsUI> batch = As<BatchGiftsUI>(UIMgr::singleton()->Find(BatchGiftsUIName)->view());
    batch->SendGifts();
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("Put a gift on the tray first."));

    for (const int gift : {Flower, Flower, Flower, Ribbon, MusicBox})
        Touch(Card(panel, gift));
    const auto icon = [&](int gift) { return batch->giftsDic().Get(gift).grid->GetItemGrid()->GetData()->I_count(); };
    EXPECT_EQ(icon(Flower), 3);
    EXPECT_EQ(icon(Ribbon), 1);
    EXPECT_EQ(Card(panel, Flower)->ShowCount, 9);
    // The last music box is on the tray already.
    Touch(Card(panel, MusicBox));
    EXPECT_EQ(Tips().back(), "No more of this gift is left.");
    EXPECT_EQ(icon(MusicBox), 1);
    Screenshot("CityWalkBatchGifts");

    // A tap on a piece of the tray, on its item or beside it, puts one back on its card; the last one takes the icon
    // away. The item's own tip does not open.
    const auto takeBack = [&](const Ref<Node>& where) {
        TapAt(ScreenRectOf(*where).center());
        Settle();
    };
    const auto piece = [&](int gift) { return batch->giftsDic().Get(gift).grid; };
    takeBack(piece(Flower)->GetItemGrid()->GetTransform());
    EXPECT_EQ(icon(Flower), 2);
    EXPECT_EQ(Card(panel, Flower)->ShowCount, 10);
    takeBack(piece(Flower)->GetRoot()->Find("nameText"));
    EXPECT_EQ(icon(Flower), 1);
    EXPECT_EQ(Card(panel, Flower)->ShowCount, 11);
    EXPECT_FALSE(IsOpen(backpack::ItemGridTipName));
    Touch(Card(panel, Flower));
    takeBack(piece(MusicBox)->GetRoot());
    EXPECT_FALSE(batch->giftsDic().ContainsKey(MusicBox));
    EXPECT_EQ(Card(panel, MusicBox)->ShowCount, 1);

    batch->SendGifts();
    Tap("MessageBox/OK");
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::SendGiftsToHero),
                ElementsAre(std::tuple(Isolt, Dict<int, int>{{Flower, 2}, {Ribbon, 1}})));
}

TEST_F(CityWalkVisitTest, FiveWinsEndTheFingerGameWithTheWinnersGains) {
    EnterGame();
    Visit(Isolt);
    Tap("ActionRoot/Finger");
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::EnterHeroEvent),
                ElementsAre(std::tuple(eCityEvent::FingerPlay, Isolt, -1)));
    StepUntil([] { return IsOpen(FingerPlayMgrName); });
    Tap("TalkUI/Skip");
    Step(3);
    const Ref<CityWalkFingerPlayMgrUI> game = FingerGame();
    EXPECT_EQ(Shown(game->PlayerHearts), 3);
    EXPECT_EQ(Shown(game->HeroHearts), 5);

    // No tool is held: the button buys one, then uses it, once a round.
    Hold(Currency::FingerPlayBanOnePose, 0);
    Settle();
    Tap("FingerPlayToolObj/Tool");
    EXPECT_EQ(gate.CountOf(ICityWalkServer::UseFingerPlayTools), 0);
    Tap("MoneyBuyUI/Buy");
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::UseFingerPlayTools),
                ElementsAre(std::tuple(Isolt, FingerPlayTools::LockOneFinger)));
    EXPECT_FALSE(IsShown("FingerPlayToolObj"));
    Hold(Currency::FingerPlayBanOnePose, 1);
    Settle();
    game->UseBanOnePoseTool();
    Settle();
    EXPECT_EQ(gate.CountOf(ICityWalkServer::UseFingerPlayTools), 1);
    Screenshot("CityWalkFingerTool");

    // Each pose here beats the hand that the hero has drawn for its round.
    for (int round = 0; round < 5; ++round) {
        Tap(Format("PlayerPoseRoot/{0}", PoseFor('W')));
        StepSeconds(3);
        ASSERT_TRUE(IsShown("playResultRoot/vicObj")) << round;
        EXPECT_EQ(IsShown("LianXuVicRoot"), round >= 1) << round;
        if (round == 1) {
            EXPECT_EQ(SpriteOf("lianXuImg"), "citywalk_x2");
            Screenshot("CityWalkFingerTwoWins");
        }
        if (round == 4)
            break;
        game->Click();
        // A heart of the hero goes 0.3 s after the tap.
        StepSeconds(0.25);
        EXPECT_EQ(Shown(game->HeroHearts), 5 - round) << round;
        StepSeconds(0.1);
        EXPECT_EQ(Shown(game->HeroHearts), 4 - round) << round;
    }
    EXPECT_EQ(gate.CountOf(ICityWalkServer::FingerPlayWithHero), 5);
    game->Click();
    AwaitTalk("You win this time!");
    EXPECT_EQ(gate.CountOf(ICityWalkServer::OverRunEvent), 0);
    Tap("TalkUI/Skip");
    EXPECT_EQ(gate.CountOf(ICityWalkServer::OverRunEvent), 1);
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    EXPECT_EQ(TextOf("relationAddValueTxt"), "+100");
    EXPECT_EQ(TextOf("HeartUpValueTxt"), "+100");
    EXPECT_FALSE(IsShown("relationValueLevelTxt"));
    EXPECT_TRUE(IsShown("ResultWinObj"));
    EXPECT_EQ(TextOf("ResultWinScoreTxt"), "5:0");
    Screenshot("CityWalkFingerWon");
}

/// Gifts to Isolt at a moment of a mood level, one through the panel's button or several through the tray.
struct Giving {
    const char* name;
    int moodLevel;
    Dict<int, int> gifts;
    bool batch;
    int preview;
};

class CityWalkGiftFavourTest : public CityWalkVisitTest, public testing::WithParamInterface<Giving> {};

// The hero gains what the panel previewed, at her mood of the moment: the server draws the moods as the client does,
// and shares a batch's favour out so that its kinds add up to the preview.
TEST_P(CityWalkGiftFavourTest, TheHeroGainsWhatThePanelPreviewed) {
    const Giving& c = GetParam();
    constexpr int Book = 103; // of the kind Isolt likes, which brings her first keepsake
    SetCells("item_gift", {{101, {{"love", "11"}}}, {102, {{"love", "13"}}}});
    EnterGame();
    AtMoodLevel(Isolt, c.moodLevel);
    Visit(Isolt);
    const Ref<CityWalkSendGiftMgrUI> panel = OpenGifts();
    EXPECT_EQ(TextOf("moodScaleAdd"), c.moodLevel == 5 ? "Mood bonus 25%" : "Mood bonus -20%");
    Ledger ledger(*this);

    Ref<BatchGiftsUI> batch;
    if (c.batch) {
        Tap("SendGiftMgr/Batch");
        StepUntil([] { return IsOpen(BatchGiftsUIName); });
        Step(3);
        batch = As<BatchGiftsUI>(UIMgr::singleton()->Find(BatchGiftsUIName)->view());
    }
    for (const auto& [gift, count] : c.gifts)
        for (int n = 0; n < count; ++n)
            Touch(Card(panel, gift));
    EXPECT_EQ(panel->NowAddValue(), c.preview);
    EXPECT_TRUE(IsShown("willToSliderTxt"));
    for (const Vector2 size : {Vector2{1024, 768}, Vector2{1280, 720}}) {
        backend.size = size;
        StepSeconds(0.5);
        Screenshot(Format("CityWalkGiftPreview{0}{1}x{2}", c.name, size.x, size.y));
    }
    if (batch) {
        batch->SendGifts();
        Tap("MessageBox/OK");
    } else {
        Tap("SendGiftMgr/Give");
    }
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    EXPECT_EQ(TextOf("relationAddValueTxt"), Format("+{0}", c.preview));
    Tap("CityWalkActionRewardUI/Tap");
    Ledger::Changes changes{{Format("hero {0} favour", Isolt), c.preview}};
    for (const auto& [gift, count] : c.gifts)
        changes = changes + Ledger::Changes{{Format("Item_Gift {0}", gift), -count}};
    if (c.gifts.ContainsKey(Book)) {
        StepUntil([] { return IsOpen(reward::RewardUIName); });
        Step(10);
        changes = changes + Ledger::Shown("RewardUI/GridTarget");
    } else {
        StepSeconds(2);
    }
    ledger.ExpectChanged(changes);
    ledger.ExpectSameAfterRelogin();
}

// Flowers bring 11 and ribbons 13, books 30, doubled for Isolt; a high mood adds a quarter, a low one takes a fifth.
INSTANTIATE_TEST_SUITE_P(
    Moods, CityWalkGiftFavourTest,
    testing::Values(Giving{"ABookInAHighMood", 5, {{103, 1}}, false, 75},
                    Giving{"AFlowerInALowMood", 1, {{101, 1}}, false, 8},
                    Giving{"ATrayInAHighMood", 5, {{101, 1}, {102, 1}}, true, 30},           // 13.75 + 16.25
                    Giving{"ATrayInALowMood", 1, {{101, 2}, {102, 1}, {103, 1}}, true, 76}), // 17.6 + 10.4 + 48
    [](const testing::TestParamInfo<Giving>& info) { return std::string(info.param.name); });

/// A flower whose row gives a love below 0, given to Isolt in a low mood, which takes a fifth off, from what she holds.
struct Falling {
    const char* name;
    int held;
    int love;
    int preview;
    /// What her favour loses: the preview, or what is left above the lowest int.
    int fall;
};

class CityWalkGiftFallTest : public CityWalkVisitTest, public testing::WithParamInterface<Falling> {};

// A gift that takes favour away takes what the panel previewed, as far as the lowest int, and the server's answer and
// push say what it took: both ends then hold the same favour, and so does a new login. A gain of 0 or above only would
// leave the client showing a fall that never came.
TEST_P(CityWalkGiftFallTest, TheHeroLosesWhatThePanelPreviewed) {
    const Falling& c = GetParam();
    constexpr int Flower = 101;
    SetCells("item_gift", {{Flower, {{"love", std::to_string(c.love)}}}});
    heroes->SetRelation(Isolt, c.held);
    EnterGame();
    AtMoodLevel(Isolt, 1);
    Visit(Isolt);
    const Ref<CityWalkSendGiftMgrUI> panel = OpenGifts();
    Ledger ledger(*this);
    Touch(Card(panel, Flower));
    EXPECT_EQ(panel->NowAddValue(), c.preview);
    Tap("SendGiftMgr/Give");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    EXPECT_EQ(TextOf("relationAddValueTxt"), Format("+{0}", c.fall)) << "the answer's favour";
    Tap("CityWalkActionRewardUI/Tap");
    StepSeconds(2);
    ledger.ExpectChanged({{Format("hero {0} favour", Isolt), c.fall}, {Format("Item_Gift {0}", Flower), -1}});
    EXPECT_EQ(heroes->RelationValue(Isolt), int64_t{c.held} + c.fall);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CityWalkGiftFallTest,
    testing::Values(Falling{"BelowZero", 40, -11, -8, -8}, // -8.8
                    Falling{"ToBelowNothing", 0, -11, -8, -8}, Falling{"PastTheLowestInt", INT_MIN + 5, -11, -8, -5},
                    Falling{"TheLowestLove", 0, INT_MIN, -1717986918, -1717986918}, // -1717986918.4
                    Falling{"TheLowestLoveAtTheBound", INT_MIN + 1, INT_MIN, -1717986918, -1}),
    [](const testing::TestParamInfo<Falling>& info) { return std::string(info.param.name); });

// A heart-up that falls and rises again past a level pays that level's keepsake again, as the visit's pop-up shows
// it: Wren, 5 short of her second level, passes it in a gossip, falls back in a heart-to-heart talk whose answer takes
// 30 of each, and passes it again with a meal, whose pop-up shows a second pressed flower. A server that paid a level
// once would leave the pop-up showing a flower that never came.
TEST_F(CityWalkVisitTest, AHeartThatFallsAndRisesAgainPaysTheKeepsakeThatItsPopUpShows) {
    constexpr int FirstKeepsake = 2045;
    SetCells("option", {{1, {{"heartbeat_value2", "-30"}, {"liking_value2", "-30"}}}});
    heroes->SetHeart(Wren, 45);
    EnterGame();
    const Values& values = Values::Get();
    const std::string favour = Format("hero {0} favour", Wren);
    const std::string keepsake = Format("Item_Normal {0}", FirstKeepsake);
    Ledger ledger(*this);

    ASSERT_TRUE(
        Await(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Gossip, Wren, WrenGossip).task()));
    Player::Me()->SendR(ICityWalkServer::EnterOption, 0); // 10 favour and 10 heart-up
    Settle();
    ledger.ExpectChanged({{favour, 10}, {keepsake, 1}, {"CityWalkActionPoint", -values.XiaoHaoXingDongLi_XianLiao}});
    EXPECT_EQ(HeartUp(), 55);

    ASSERT_TRUE(Await(
        Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Heart_to_heart_talk, Wren, 3102).task()));
    Player::Me()->SendR(ICityWalkServer::EnterOption, 1);
    Settle();
    ledger.ExpectChanged({{favour, -30}, {"CityWalkActionPoint", -values.XiaoHaoXingDongLi_TanXin}});
    EXPECT_EQ(HeartUp(), 25);

    // The dish of 100 gold, which Wren grades second: 30 favour and 30 heart-up.
    Visit(Wren);
    Tap("ActionRoot/Meal");
    Tap("TalkUI/Skip");
    StepUntil([] { return Options().Count() == 2; });
    const Ref<Node> dish = OptionCosting("100");
    ASSERT_TRUE(dish);
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(dish));
    Settle();
    StepUntil([] { return IsShown("TalkUI/msg"); });
    StepSeconds(3);
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    EXPECT_EQ(TextOf("relationAddValueTxt"), "+30");
    StepUntil([] { return IsOpen(reward::RewardUIName); });
    Step(10);
    const Ledger::Changes shown = Ledger::Shown("RewardUI/GridTarget");
    EXPECT_EQ(shown, (Ledger::Changes{{keepsake, 1}}));
    ledger.ExpectChanged(
        Ledger::Changes{{favour, 30}, {"Gold", -100}, {"CityWalkActionPoint", -values.XiaoHaoXingDongLi_MeiShi}} +
        shown);
    EXPECT_EQ(HeartUp(), 55);
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(HeartUp(), 55);
}

/// A road by which the server raises a hero's favour, and heart-up where it brings some.
enum class GainRoad { Gift, Gifts, Meal, Talk };

class CityWalkGainBoundTest : public CityWalkVisitTest, public testing::WithParamInterface<GainRoad> {};

// Every road stops a hero's favour and heart-up at the largest int and tells the client only what reaches it: Wren,
// one short of it in both, gains 1 of each, at both ends and after a relogin. A gain past it would wrap round.
TEST_P(CityWalkGainBoundTest, StopsTheTotalsAtTheLargestInt) {
    constexpr int DearDish = 106; // 100 gold, of the park: 30 favour and 30 heart-up for Wren
    heroes->SetRelation(Wren, INT_MAX - 1);
    heroes->SetHeart(Wren, INT_MAX - 1);
    EnterGame();
    const Values& values = Values::Get();
    Ledger ledger(*this);
    Ledger::Changes spent;
    bool bringsHeart = true;
    switch (GetParam()) {
    case GainRoad::Gift: { // neither flowers nor ribbons are of her kind: no keepsake
        const auto answer = Await(Player::Me()->SendR(ICityWalkServer::SendGiftToHero, Wren, 101, 1).task());
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->relationValue, 1) << "what the favour took";
        spent = {{"Item_Gift 101", -1}};
        bringsHeart = false;
        break;
    }
    case GainRoad::Gifts: { // the first kind reaches the bound, and the second adds nothing
        const auto answers = Await(
            Player::Me()->SendR(ICityWalkServer::SendGiftsToHero, Wren, Dict<int, int>{{101, 1}, {102, 1}}).task());
        ASSERT_TRUE(answers && answers->Count() == 2);
        EXPECT_EQ((*answers)[0]->relationValue + (*answers)[1]->relationValue, 1) << "what the favour took";
        spent = {{"Item_Gift 101", -1}, {"Item_Gift 102", -1}};
        bringsHeart = false;
        break;
    }
    case GainRoad::Meal:
        ASSERT_TRUE(Await(
            Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Delicious_food, Wren, DearDish).task()));
        spent = {{"Gold", -100}, {"CityWalkActionPoint", -values.XiaoHaoXingDongLi_MeiShi}};
        break;
    case GainRoad::Talk:
        ASSERT_TRUE(
            Await(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Gossip, Wren, WrenGossip).task()));
        Player::Me()->SendR(ICityWalkServer::EnterOption, 0); // 10 favour and 10 heart-up
        spent = {{"CityWalkActionPoint", -values.XiaoHaoXingDongLi_XianLiao}};
        break;
    }
    Settle();
    ledger.ExpectChanged(spent + Ledger::Changes{{Format("hero {0} favour", Wren), 1}});
    EXPECT_EQ(heroes->RelationValue(Wren), INT_MAX);
    const int64_t heart = bringsHeart ? INT_MAX : INT_MAX - 1;
    EXPECT_EQ(HeartUp(), heart);
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(HeartUp(), heart);
}

std::string RoadName(const testing::TestParamInfo<GainRoad>& info) {
    switch (info.param) {
    case GainRoad::Gift:
        return "Gift";
    case GainRoad::Gifts:
        return "Gifts";
    case GainRoad::Meal:
        return "Meal";
    case GainRoad::Talk:
        return "Talk";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Roads, CityWalkGainBoundTest,
                         testing::Values(GainRoad::Gift, GainRoad::Gifts, GainRoad::Meal, GainRoad::Talk), RoadName);

/// A road that would bring a keepsake that the bag cannot take, since it holds the largest int of it already: the
/// hero's heart-up before, and the keepsake. Meals and talks are Wren's, the finger game and gifts Isolt's.
enum class KeepsakeRoad { Meal, Talk, FingerGame, Gift, Gifts };

struct FullKeepsake {
    const char* name;
    KeepsakeRoad road;
    int heart;
    int keepsake;
    /// Cells of the sample's tables, table by table, for the road's rows.
    std::map<std::string, std::map<int, std::map<std::string, std::string>>> cells = {};
};

class CityWalkFullKeepsakeTest : public CityWalkVisitTest, public testing::WithParamInterface<FullKeepsake> {};

// Each road that is paid for a gain weighs the keepsakes that the gain would bring before it takes anything, and
// refuses with its own refusal: the menu comes back with the event still offered, or the gift stays on its panel, and
// nothing is taken, nor the heart-up moved, at either end. A road that took first would leave the player paying for a
// keepsake that the bag never took.
TEST_P(CityWalkFullKeepsakeTest, RefusesAndTakesNothing) {
    const FullKeepsake& c = GetParam();
    const int hero = c.road == KeepsakeRoad::Meal || c.road == KeepsakeRoad::Talk ? Wren : Isolt;
    constexpr int DearDish = 106, Flower = 101, Book = 103; // a dish that Wren grades second; Isolt likes books
    for (const auto& [table, rows] : c.cells)
        SetTable(table, SampleWith(table, rows));
    heroes->SetHeart(hero, c.heart);
    server.Get<standin::BackPackAnswers>()->Stock(standin::BackPackAnswers::ItemType::Item_Normal, c.keepsake, INT_MAX);
    EnterGame();
    const auto heart = [&] { return FindPlayerLogic<hero::IHeroLogic>()->GetHeartUpData(hero)->sumValue; };
    Visit(hero);
    // The gift event takes its action points as its panel opens, before any gift is chosen.
    const bool gift = c.road == KeepsakeRoad::Gift || c.road == KeepsakeRoad::Gifts;
    const Ref<CityWalkSendGiftMgrUI> panel = gift ? OpenGifts() : nullptr;
    Ledger ledger(*this);
    switch (c.road) {
    case KeepsakeRoad::Meal: {
        Tap("ActionRoot/Meal");
        Tap("TalkUI/Skip");
        StepUntil([] { return Options().Count() == 2; });
        WaitOutClickBlock();
        TapAt(*autopilot::TapPoint(OptionCosting("100")));
        Settle();
        EXPECT_THAT(gate.CallsOf(ICityWalkServer::EnterHeroEvent),
                    ElementsAre(std::tuple(eCityEvent::Delicious_food, Wren, DearDish)));
        EXPECT_TRUE(IsShown("ActionRoot/Meal"));
        break;
    }
    case KeepsakeRoad::Talk:
        Tap("ActionRoot/Gossip");
        Step(3);
        TapOption(social_s_Table::Find(WrenGossip)->title);
        Tap("TalkUI/Skip");
        Settle();
        EXPECT_THAT(gate.CallsOf(ICityWalkServer::EnterHeroEvent),
                    ElementsAre(std::tuple(eCityEvent::Gossip, Wren, WrenGossip)));
        EXPECT_TRUE(Options().IsEmpty()) << "no answers to a topic refused";
        EXPECT_EQ(gate.CountOf(ICityWalkServer::EnterOption), 0);
        EXPECT_TRUE(IsShown("ActionRoot/Gossip"));
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            StepSeconds(0.5);
            Screenshot(Format("CityWalkTopicRefused{0}x{1}", size.x, size.y));
        }
        break;
    case KeepsakeRoad::FingerGame:
        Tap("ActionRoot/Finger");
        Settle();
        EXPECT_EQ(gate.CountOf(ICityWalkServer::EnterHeroEvent), 1);
        EXPECT_FALSE(IsOpen(FingerPlayMgrName));
        EXPECT_TRUE(IsShown("ActionRoot/Finger"));
        break;
    case KeepsakeRoad::Gift:
        Touch(Card(panel, Book));
        Tap("SendGiftMgr/Give");
        Settle();
        EXPECT_THAT(gate.CallsOf(ICityWalkServer::SendGiftToHero), ElementsAre(std::tuple(Isolt, Book, 1)));
        EXPECT_TRUE(IsShown("SendGiftMgr/gifts"));
        break;
    case KeepsakeRoad::Gifts:
        Tap("SendGiftMgr/Batch");
        StepUntil([] { return IsOpen(BatchGiftsUIName); });
        Step(3);
        Touch(Card(panel, Flower));
        Touch(Card(panel, Book));
        As<BatchGiftsUI>(UIMgr::singleton()->Find(BatchGiftsUIName)->view())->SendGifts();
        Tap("MessageBox/OK");
        Settle();
        EXPECT_THAT(gate.CallsOf(ICityWalkServer::SendGiftsToHero),
                    ElementsAre(std::tuple(Isolt, Dict<int, int>{{Flower, 1}, {Book, 1}})));
        EXPECT_TRUE(IsOpen(BatchGiftsUIName)) << "the tray waits, its flower with the book";
        break;
    }
    StepSeconds(2);
    EXPECT_FALSE(IsOpen(CityWalkActionRewardUIName));
    EXPECT_FALSE(IsOpen(reward::RewardUIName));
    ledger.ExpectChanged();
    EXPECT_EQ(heart(), c.heart);
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(heart(), c.heart);
}

// Her first heart level needs 50, and her gauge is full at 150. Wren's keepsakes are the pressed flower (2045) and the
// sketchbook (2046), Isolt's the silk ribbon (2043), which a liked gift brings too.
INSTANTIATE_TEST_SUITE_P(Roads, CityWalkFullKeepsakeTest,
                         testing::Values(
                             // The dish's 30 heart-up passes the first level, or fills the gauge.
                             FullKeepsake{"AMealPastALevel", KeepsakeRoad::Meal, 30, 2045},
                             FullKeepsake{"AMealThatFillsTheGauge", KeepsakeRoad::Meal, 140, 2046},
                             // Of the topic's two answers, only the second passes the level; either may be chosen.
                             FullKeepsake{"ATalkOfWhichOneAnswerPassesALevel",
                                          KeepsakeRoad::Talk,
                                          45,
                                          2045,
                                          {{"option", {{1, {{"heartbeat_value1", "1"}}}}}}},
                             // A loss's 50 heart-up passes the level as a win's 100 does; the game is paid before its
                             // end is known, so it is refused when either end alone would pass it.
                             FullKeepsake{"AFingerGameThatEitherEndPastALevel", KeepsakeRoad::FingerGame, 0, 2043},
                             FullKeepsake{"AFingerGameWhoseLossAlonePassesALevel",
                                          KeepsakeRoad::FingerGame,
                                          0,
                                          2043,
                                          {{"value", {{rows::FingerResultWin_HeartUpValue, {{"value", "49"}}}}}}},
                             FullKeepsake{"AFingerGameWhoseWinAlonePassesALevel",
                                          KeepsakeRoad::FingerGame,
                                          0,
                                          2043,
                                          {{"value", {{rows::FingerResultLose_HeartUpValue, {{"value", "49"}}}}}}},
                             FullKeepsake{"ALikedGift", KeepsakeRoad::Gift, 0, 2043},
                             FullKeepsake{"ATrayWithALikedGift", KeepsakeRoad::Gifts, 0, 2043}),
                         [](const testing::TestParamInfo<FullKeepsake>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::city_walk
