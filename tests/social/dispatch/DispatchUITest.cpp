#include "base/Format.h"
#include "battle/rules/tables/SkillMsg_Table.h"
#include "economy/reward/ui/RewardGrid.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/main_line/api/Windows.h"
#include "social/dispatch/CommonUtil.h"
#include "social/dispatch/Tables.h"
#include "social/dispatch/api/BattleLimitRules.h"
#include "social/dispatch/api/ValueRows.h"
#include "social/dispatch/api/Windows.h"
#include "social/dispatch/ui/AppointMissionItemUI.h"
#include "social/dispatch/ui/AppointMissionUI.h"
#include "social/dispatch/ui/AppointOptionUI.h"
#include "social/dispatch/ui/AppointTipUI.h"
#include "standin/money/MoneyAnswers.h"
#include "tables/rows/rewards/reward_ITEM.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/dispatch/DispatchTest.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace game::dispatch {
namespace {

using money::MoneyEnum::TypeEnum;
using testing::ElementsAre;
using testing::ElementsAreArray;

class DispatchUITest : public DispatchTest {
protected:
    static Ref<AppointMissionUI> List() { return UIMgr::singleton()->FindView<AppointMissionUI>(); }
    static Ref<AppointOptionUI> Panel() { return List()->appointOption->Get<AppointOptionUI>(); }
    static Ref<AppointMissionItemUI> Row(const Ref<DBAppointMission>& mission) {
        return List()->DicMissionItemObj.Get(mission->guid);
    }
    void TapCard(const Ref<hero_widgets::IHeroHeadCard>& card) { TapNode(As<Component>(card)->node()); }
    void TapNode(const Ref<Node>& node) {
        WaitOutClickBlock();
        const std::optional<Vector2> point = autopilot::TapPoint(node);
        if (!point)
            throw std::runtime_error("out of reach: " + autopilot::Obstacle(node->Path()));
        TapAt(*point);
    }
    /// The template ids of the heads listed in the panel, free and away, in order.
    static std::vector<int> Listed() {
        std::vector<int> ids;
        for (const Ref<Node>& child : Panel()->allHeroRoot->children())
            if (const auto card = child->GetBelow<hero_widgets::IHeroHeadCard>())
                ids.push_back(card->hero()->resID());
        return ids;
    }
    void Choose(int resID) { TapCard(Panel()->DicAllHeroCardObj.Get(HeroOf(resID)->guid())); }
    /// Strongest first, those that fit before the others.
    static std::vector<int> Ranked(const HeroList& heroes, const std::function<bool(hero::IHero&)>& fits) {
        HeroList sorted = heroes;
        sorted.Sort([&](const Ref<hero::IHero>& a, const Ref<hero::IHero>& b) {
            if (fits(*a) != fits(*b))
                return fits(*a);
            return a->BattleValue() > b->BattleValue();
        });
        std::vector<int> ids;
        for (const Ref<hero::IHero>& hero : sorted)
            ids.push_back(hero->resID());
        return ids;
    }
    static bool Female(hero::IHero& hero) { return hero.gender() == 2; }
};

TEST_F(DispatchUITest, ListsTheMissionsByPositionWithTheirTimesAndHeroes) {
    answers->db->questLvID = answers->db->questUseLvID = 3;
    ClearMissions();
    const Ref<DBAppointMission> tower = Mission(103);
    const Ref<DBAppointMission> lamb = Mission(101);
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 600);
    Mission(104, {}, 0, State::Finished);
    EnterGame();
    Open(AppointMissionName);
    Screenshot("AppointMission");

    EXPECT_THAT(TextsOf("AppointMissionUI/list/name"), ElementsAre("The lost lamb", "River toll", "Old watchtower"));
    EXPECT_EQ(TextOf("AppointMissionUI/count"), "Missions left: 5/5");
    // 1.5 for the level, 1.1 for two heroes: 2970 seconds, of which 600 have passed.
    EXPECT_EQ(Row(toll)->costTime->text(), "00:39:30");
    StepSeconds(1);
    EXPECT_EQ(Row(toll)->costTime->text(), "00:39:29");
    EXPECT_EQ(Row(toll)->contentBgImg->node()->sizeDelta().x, 100);
    EXPECT_EQ(Row(lamb)->contentBgImg->node()->sizeDelta().x, 110);
    EXPECT_EQ(Row(lamb)->costTime->text(), "00:15:00");
    const Color offered = Row(lamb)->costTime->color();
    EXPECT_NEAR(offered.r, 98 / 255.0f, 1e-6);
    EXPECT_NEAR(offered.g, 1, 1e-6);
    EXPECT_NEAR(offered.b, 146 / 255.0f, 1e-6);
    // The base reward's money at the level's rate, and no base reward where the quest has none.
    EXPECT_THAT(TextsOf("AppointMissionUI/list/base"), ElementsAre("1600", "2"));
    EXPECT_FALSE(Row(tower)->baseParent->active());
    EXPECT_EQ(List()->missionLv->sprite()->name, "Img_wpA1");
    EXPECT_TRUE(IsShown("AppointMissionUI/LevelDown"));
    EXPECT_FALSE(IsShown("AppointMissionUI/LevelUp"));
    EXPECT_TRUE(Logic()->useHeros.Contains(HeroOf(1001)) && Logic()->useHeros.Contains(HeroOf(1002)));
    EXPECT_FALSE(Logic()->allHeros.Contains(HeroOf(1001)));

    gate.Push(IAppointMissionClient::NotifyMissionLevel, 1, 0, 1);
    Settle();
    EXPECT_FALSE(IsShown("AppointMissionUI/LevelDown") || IsShown("AppointMissionUI/LevelUp"));
    StepUntil([] { return List()->missionLv->sprite() && List()->missionLv->sprite()->name == "Img_wpC"; });
}

TEST_F(DispatchUITest, ChoosesHeroesAgainstTheBattleValueAndDispatches) {
    ClearMissions();
    const Ref<DBAppointMission> tower = Mission(103);
    tower->request = 1; // a heroine
    Mission(105, {1007, 1009}, 60);
    EnterGame();
    Open(AppointMissionName);
    TapNode(Row(tower)->node());
    Screenshot("AppointMission.option");
    EXPECT_TRUE(IsShown("AppointMissionUI/option") && !IsShown("AppointMissionUI/missions"));
    EXPECT_EQ(TextOf("AppointMissionUI/missionName"), "Old watchtower");
    EXPECT_EQ(TextOf("AppointMissionUI/request"), "Special: a heroine among those sent");

    std::vector<int> expected = Ranked(Logic()->allHeros, Female);
    expected.push_back(1007); // the away heroine before the away hero
    expected.push_back(1009);
    EXPECT_THAT(Listed(), ElementsAreArray(expected));

    const Ref<AppointMissionItemData> mission = Row(tower)->cardData;
    const Ref<hero::IHero> first = HeroOf(expected[0]);
    const int64_t value = first->BattleValue();
    EXPECT_EQ(TextOf("AppointMissionUI/limit"), Format("0/{0}", mission->battleLimit));
    EXPECT_EQ(TextOf("AppointMissionUI/chance"), "+0%");

    // Two that do not fit: 20 for each, no bonus.
    const std::vector<int> males = Ranked(Logic()->allHeros, [](hero::IHero& hero) { return !Female(hero); });
    Choose(males[0]);
    Choose(males[1]);
    EXPECT_EQ(TextOf("AppointMissionUI/chance"), "+40%");
    for (const int id : {males[0], males[1]})
        TapCard(Panel()->DicOptionHeroCardObj.Get(HeroOf(id)->guid()));
    EXPECT_EQ(TextOf("AppointMissionUI/chance"), "+0%");
    EXPECT_THAT(Listed(), ElementsAreArray(expected));

    mission->battleLimit = static_cast<int>(value + 200);
    Choose(expected[0]);
    EXPECT_EQ(TextOf("AppointMissionUI/limit"), Format("/{0}", value + 200));
    EXPECT_EQ(TextOf("AppointMissionUI/total"), Format("<color=#ff6666>{0}</color>", value));
    EXPECT_EQ(TextOf("AppointMissionUI/offset"), "<color=#ff6666>（-200）</color>");
    EXPECT_EQ(TextOf("AppointMissionUI/chance"), "+40%"); // 20 for the hero, 20 for the heroine
    EXPECT_TRUE(IsShown("AppointMissionUI/bonus"));

    // Away again, and back with the limit below.
    TapCard(Panel()->DicOptionHeroCardObj.Get(first->guid()));
    mission->battleLimit = static_cast<int>(value - 250);
    Choose(expected[0]);
    EXPECT_EQ(TextOf("AppointMissionUI/offset"), "<color=#4fffc3>（+250）</color>");

    const int male = Ranked(Logic()->allHeros, [](hero::IHero& hero) { return !Female(hero); })[0];
    Choose(male);
    EXPECT_EQ(TextOf("AppointMissionUI/chance"), "+60%");
    Choose(Listed()[0]);
    Choose(Listed()[0]);
    EXPECT_THAT(Tips(), testing::Contains("The mission does not take that many heroes."));
    EXPECT_EQ(mission->optionheroLst.Count(), 3);

    Tap("AppointMissionUI/Dispatch");
    const auto sent = gate.CallsOf(IAppointMissionServer::AppointMission);
    ASSERT_EQ(sent.size(), 1u);
    const Ref<AppointData> request = std::get<0>(sent[0]);
    EXPECT_EQ(request->appointMissionGuid, tower->guid);
    EXPECT_EQ(request->heroGuiIdLst.Count(), 3);
    EXPECT_THAT(Tips(), testing::Contains("The heroes set out."));
    EXPECT_TRUE(IsShown("AppointMissionUI/missions") && !IsShown("AppointMissionUI/option"));
    EXPECT_TRUE(Logic()->useHeros.Contains(first));
    EXPECT_EQ(Logic()->data.Get(tower->guid)->state(), State::ON);
}

// Each reward of the panel opens its preview: the quest row's rewards, then its special ones.
TEST_F(DispatchUITest, TheRewardButtonsPreviewTheQuestsTwoRewardRows) {
    ClearMissions();
    const Ref<DBAppointMission> both = Mission(104);
    EnterGame();
    Open(AppointMissionName);
    TapNode(Row(both)->node());
    const Ref<quest_ITEM> quest = QuestTable::Find(104);
    ASSERT_TRUE(quest && quest->reward1 >= 1 && quest->reward2 >= 1);
    for (const char* button : {"BaseReward", "SpecialReward"}) {
        SCOPED_TRACE(button);
        Tap(Format("AppointMissionUI/{0}", button));
        StepUntil([] { return IsOpen(RewardTipsName); });
        EXPECT_GT(NodeAt("RewardTips/rewards")->childCount(), 0);
        Screenshot(Format("RewardTips.{0}", button));
        Tap("RewardTips/Close");
        Step(2);
        EXPECT_FALSE(IsOpen(RewardTipsName));
    }
}

TEST_F(DispatchUITest, HidingThePanelGivesTheChosenHeroesBackAndTheToggleKeepsItsMode) {
    ClearMissions();
    const Ref<DBAppointMission> toll = Mission(102);
    EnterGame();
    Open(AppointMissionName);
    TapNode(Row(toll)->node());
    EXPECT_EQ(TextOf("AppointMissionUI/Fitting"), "Showing all");
    Tap("AppointMissionUI/Fitting");
    EXPECT_EQ(TextOf("AppointMissionUI/Fitting"), "Showing fitting");
    EXPECT_THAT(Listed(), ElementsAreArray(Ranked(Logic()->GetSpeciaHeros(1), Female)));
    const int free = Logic()->allHeros.Count();
    Choose(Listed()[0]);
    Choose(Listed()[0]);
    EXPECT_EQ(Logic()->allHeros.Count(), free - 2);
    TapCard(Panel()->DicOptionHeroCardObj.Values()[0]);
    EXPECT_EQ(TextOf("AppointMissionUI/Fitting"), "Showing fitting");
    Tap("AppointMissionUI/Back");
    EXPECT_EQ(Logic()->allHeros.Count(), free);
    EXPECT_TRUE(Row(toll)->cardData->optionheroLst.IsEmpty());
}

TEST_F(DispatchUITest, ChangingTheLevelWithThePanelOpenListsTheChosenHeroOnce) {
    answers->db->questLvID = answers->db->questUseLvID = 3;
    ClearMissions();
    const Ref<DBAppointMission> toll = Mission(102);
    EnterGame();
    Open(AppointMissionName);
    TapNode(Row(toll)->node());
    const int chosen = Listed()[0];
    Choose(chosen);
    ASSERT_FALSE(Logic()->allHeros.Contains(HeroOf(chosen)));

    Await(Logic()->SendChangeLvMsg(false));
    Settle();
    EXPECT_TRUE(IsShown("AppointMissionUI/missions") && !IsShown("AppointMissionUI/option"));
    EXPECT_EQ(std::ranges::count(Logic()->allHeros, HeroOf(chosen)), 1);
    TapNode(List()->DicMissionItemObj.Values()[0]->node());
    EXPECT_EQ(std::ranges::count(Listed(), chosen), 1);
}

TEST_F(DispatchUITest, ARunningMissionFinishesNowIsFetchedOrRecalled) {
    const Ref<standin::MoneyAnswers> money = server.Get<standin::MoneyAnswers>();
    money->Record(TypeEnum::SystemYB)->count = 3;
    money->Record(TypeEnum::RechargeYB)->count = 0;
    ClearMissions();
    // 2376 seconds at level 2, of which 1376 have passed.
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 1376);
    const Ref<DBAppointMission> lamb = Mission(101, {1004}, 60);
    EnterGame();
    Open(AppointMissionName);
    TapNode(Row(toll)->node());
    StepUntil([] { return IsOpen(AppointTipUIName); });
    Screenshot("AppointTipUI");
    EXPECT_EQ(TextOf("AppointTipUI/time"),
              CommonUtil::DayClock(AppointMissionLogic::LeftSeconds(*Row(toll)->cardData)));
    EXPECT_EQ(TextOf("AppointTipUI/chance"), "+60%"); // Isolt fits the heroine request of the mission's kind
    Tap("AppointTipUI/FinishNow");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Finish this mission at once for 4 diamonds?");
    Tap("MessageBox/OK");
    EXPECT_THAT(Tips(), testing::Contains("There are not enough diamonds."));
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::CompleteImmediatelyAppointMission), 0);

    money->Add(TypeEnum::SystemYB, 1);
    Tap("AppointTipUI/FinishNow");
    Tap("MessageBox/OK");
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::CompleteImmediatelyAppointMission), 1);
    Step(2);
    EXPECT_TRUE(IsShown("AppointTipUI/Fetch") && !IsShown("AppointTipUI/FinishNow") && !IsShown("AppointTipUI/Recall"));
    EXPECT_EQ(TextOf("AppointTipUI/time"), "00:00:00");
    StepSeconds(1.1);
    EXPECT_EQ(Row(toll)->costTime->text(), "Ready");
    EXPECT_EQ(RedPointManager::singleton()->GetRedCount(PointType::WP), 1);

    Tap("AppointTipUI/Fetch");
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::FinishAppointMission), 1);
    StepUntil([] { return !IsOpen(AppointTipUIName); });
    EXPECT_FALSE(Logic()->data.ContainsKey(toll->guid));
    EXPECT_TRUE(Logic()->allHeros.Contains(HeroOf(1001)));
    EXPECT_THAT(TextsOf("AppointMissionUI/list/name"), testing::Contains("River toll"));
    const Ref<AppointMissionItemData> replacement =
        Logic()->data.Values().Find([](const Ref<AppointMissionItemData>& mission) { return mission->id() == 102; });
    ASSERT_TRUE(replacement);
    EXPECT_TRUE(replacement->isNew);
    EXPECT_TRUE(List()->DicMissionItemObj.Get(replacement->guid())->newSign->active());

    StepUntil([] { return IsOpen("RewardUI"); });
    Tap("RewardUI/Close");
    // A fetch before its time is refused with the tip of it, the mission going on.
    Logic()->SendFinishMission(lamb->guid);
    Settle();
    EXPECT_THAT(Tips(), testing::Contains("The mission has not run long enough."));
    EXPECT_EQ(Logic()->data.Get(lamb->guid)->state(), State::ON);
    TapNode(Row(lamb)->node());
    StepUntil([] { return IsOpen(AppointTipUIName); });
    Tap("AppointTipUI/Recall");
    Settle();
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::GiveUpAppointMission), 1);
    EXPECT_FALSE(IsOpen(AppointTipUIName));
    EXPECT_EQ(Logic()->data.Get(lamb->guid)->state(), State::NoStarted);
    EXPECT_TRUE(Logic()->allHeros.Contains(HeroOf(1004)));
    EXPECT_THAT(Tips(), testing::Contains("The heroes have been recalled."));
}

/// The minutes that a diamond finishes (a row of the value table, which both ends read, 5 where it holds no number),
/// and the price that it makes.
struct FinishNowPrice {
    const char* minutesADiamond;
    int price;
};

class DispatchFinishNowTest : public DispatchUITest, public testing::WithParamInterface<FinishNowPrice> {};

TEST_P(DispatchFinishNowTest, FinishingNowCostsWhatItAsksAndTheFetchPaysTheTipsRewards) {
    // No fragment chance, so that the fetch pays the rewards that it must.
    SetTable("value", SampleWith("value", {{1062, {{"value", GetParam().minutesADiamond}}},
                                           {rows::RewardProbability, {{"value", "0"}}},
                                           {rows::SpProbability, {{"value", "0"}}}}));
    ClearMissions();
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 1376);
    EnterGame();
    Open(AppointMissionName);
    TapNode(Row(toll)->node());
    StepUntil([] { return IsOpen(AppointTipUIName); });
    Ledger ledger(*this);
    // The base reward, and the special one, since Lyra (1002) meets the toll's request.
    const Ref<AppointTipUI> tip = UIMgr::singleton()->FindView<AppointTipUI>();
    const Ledger::Changes sure = Ledger::Shown(tip->baseGridNode) + Ledger::Shown(tip->specialGridNode);
    ASSERT_FALSE(Ledger::Shown(tip->specialGridNode).empty());
    Tap("AppointTipUI/FinishNow");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), Format("Finish this mission at once for {0} diamonds?", GetParam().price));
    Tap("MessageBox/OK");
    Step(2);
    ledger.ExpectChanged({{"SystemYB", -GetParam().price}});

    Tap("AppointTipUI/Fetch");
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), sure);
    ledger.ExpectChanged(sure);
    ledger.ExpectSameAfterRelogin();
    // A cell without a number is the row's default at both ends, which the client reports at each login.
    if (std::string_view(GetParam().minutesADiamond) == "none")
        log.ExpectError("Value Table ParseFloat  error. id:1062");
}

INSTANTIATE_TEST_SUITE_P(Prices, DispatchFinishNowTest,
                         testing::Values(FinishNowPrice{"5", 4}, FinishNowPrice{"1", 17}, FinishNowPrice{"none", 4}));

// A fetch pays what the mission's tip window shows: the base reward, the special reward where the heroes sent meet the
// request, and the hero fragment where its chance wins. The fragment's chance is set here to 0 for each hero and 100
// for the bonus, so that the window's "+100%" wins it and "+0%" does not. Of the sample, the river toll (102) asks for
// one woman, and the old watchtower (103) for any one hero, and gives only its special reward.
struct MissionFetch {
    const char* name;
    int kind;
    std::vector<int> heroes;
    bool met;
};

class DispatchFetchTest : public DispatchUITest, public testing::WithParamInterface<MissionFetch> {};

TEST_P(DispatchFetchTest, PaysWhatTheTipShowsForWhatTheHeroesMeet) {
    const MissionFetch& c = GetParam();
    SetTable("value", SampleWith("value", {{rows::RewardProbability, {{"value", "0"}}},
                                           {rows::SpProbability, {{"value", "100"}}}}));
    ClearMissions();
    game::List<int> heroes;
    for (const int hero : c.heroes)
        heroes.Add(hero);
    const Ref<DBAppointMission> mission = Mission(c.kind, heroes, 100000);
    EnterGame();
    Open(AppointMissionName);
    TapNode(Row(mission)->node());
    StepUntil([] { return IsOpen(AppointTipUIName); });
    Step(2);
    Screenshot(std::string("AppointTipUI.") + c.name);
    const Ref<AppointTipUI> tip = UIMgr::singleton()->FindView<AppointTipUI>();
    EXPECT_EQ(tip->heroFragmentName->text(), c.met ? "+100%" : "+0%");
    const Ledger::Changes base = Ledger::Shown(tip->baseGridNode), special = Ledger::Shown(tip->specialGridNode);
    ASSERT_FALSE(special.empty());
    // The fragment shows as the box of its reward row, which the fetch opens.
    const Ref<reward::RewardGrid> box = tip->heroFragmentNode->GetBelow<reward::RewardGrid>();
    ASSERT_TRUE(box && box->GetData());
    const Ledger::Changes fragment = Ledger::Of(*box->GetData()->rewards);
    EXPECT_EQ(base.empty(), c.kind == 103) << "the watchtower has no base reward";
    Ledger ledger(*this);
    Tap("AppointTipUI/Fetch");
    StepUntil([] { return IsOpen("RewardUI"); });
    const Ledger::Changes paid = c.met ? base + special + fragment : base;
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), paid);
    ledger.ExpectChanged(paid);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Missions, DispatchFetchTest,
                         testing::Values(MissionFetch{"ATollWithAWoman", 102, {1001, 1002}, true},
                                         MissionFetch{"ATollWithoutOne", 102, {1001, 1004}, false},
                                         MissionFetch{
                                             "AWatchtowerOfOnlyASpecialReward", 103, {1001, 1004, 1006}, true}),
                         [](const testing::TestParamInfo<MissionFetch>& info) { return std::string(info.param.name); });

// A row of no time for a diamond, or less, has no count of blocks to give: the box asks the lowest int, as a
// personality's quick unlock does, and the server refuses the price below 0 that it is, taking nothing and finishing
// nothing. The mission's 1000 seconds left are a ninth of a block of -150 minutes, which the quotient alone priced
// at 1.
class DispatchFinishNowBelowNoTimeTest : public DispatchUITest, public testing::WithParamInterface<const char*> {};

TEST_P(DispatchFinishNowBelowNoTimeTest, AsksALowestPriceThatTheServerRefuses) {
    SetTable("value", SampleWith("value", {{1062, {{"value", GetParam()}}}}));
    ClearMissions();
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 1376);
    const auto dispatched = toll->lastAppointTime;
    EnterGame();
    Open(AppointMissionName);
    TapNode(Row(toll)->node());
    StepUntil([] { return IsOpen(AppointTipUIName); });
    Ledger ledger(*this);
    Tap("AppointTipUI/FinishNow");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Finish this mission at once for -2147483648 diamonds?");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("FinishNowLowestPrice{0}x{1}", size.x, size.y));
    }
    Tap("MessageBox/OK");
    Step(2);
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::CompleteImmediatelyAppointMission), 1);
    ledger.ExpectChanged();
    EXPECT_EQ(toll->lastAppointTime, dispatched);
    EXPECT_EQ(Logic()->data.Get(toll->guid)->db->lastAppointTime, dispatched);
    EXPECT_TRUE(IsShown("AppointTipUI/FinishNow") && !IsShown("AppointTipUI/Fetch"));
}

INSTANTIATE_TEST_SUITE_P(Rows, DispatchFinishNowBelowNoTimeTest, testing::Values("0", "-150"));

TEST_F(DispatchUITest, TheDaysAllowanceIsTakenByFetchesAndOnlyAResetGivesItBack) {
    answers->db->questLvID = answers->db->questUseLvID = 3;
    answers->db->leftCount = 2;
    const Ref<DBAppointMission> toll = TollAmongFive();
    EnterGame();
    Open(AppointMissionName);
    Ledger ledger(*this);
    const auto count = [] { return TextOf("AppointMissionUI/count"); };
    const auto offered = [](int kind) {
        return Logic()->data.Values().Find([&](const Ref<AppointMissionItemData>& mission) {
            return mission->id() == kind && mission->state() == State::NoStarted;
        });
    };
    const auto send = [&](int kind, std::vector<int> heroes) {
        const auto request = New<AppointData>();
        request->appointMissionGuid = offered(kind)->guid();
        for (const int id : heroes)
            request->heroGuiIdLst.Add(HeroOf(id)->guid());
        Await(Logic()->RequestAppointMission(request));
        Settle();
        return request->appointMissionGuid;
    };

    // Other offers, and the mission under way goes on with its heroes.
    Await(Logic()->SendChangeLvMsg(false));
    Settle();
    EXPECT_EQ(count(), "Missions left: 2/5");
    ASSERT_TRUE(Logic()->data.ContainsKey(toll->guid));
    EXPECT_TRUE(Logic()->useHeros.Contains(HeroOf(1001)));

    // Two are left, and one is under way: one more may set out, not two.
    const Guid lamb = send(101, {1004});
    EXPECT_EQ(Logic()->data.Get(lamb)->state(), State::ON);
    const Guid guard = offered(104)->guid();
    send(104, {1005, 1006, 1007});
    EXPECT_EQ(Logic()->data.Get(guard)->state(), State::NoStarted);
    EXPECT_EQ(answers->db->allAppointMission.Get(guard)->state, State::NoStarted);
    ledger.ExpectChanged();

    Logic()->SendFinishMission(toll->guid);
    StepUntil([] { return IsOpen("RewardUI"); });
    ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget"));
    Tap("RewardUI/Close");
    StepUntil([] { return !IsOpen("RewardUI"); });
    EXPECT_EQ(count(), "Missions left: 1/5");
    EXPECT_EQ(Logic()->data.Count(), 5);

    // The last of the allowance leaves no replacement behind it.
    answers->db->allAppointMission.Get(lamb)->lastAppointTime -= 100000;
    Logic()->data.Get(lamb)->db->lastAppointTime -= 100000;
    Logic()->SendFinishMission(lamb);
    StepUntil([] { return IsOpen("RewardUI"); });
    ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget"));
    Tap("RewardUI/Close");
    EXPECT_EQ(count(), "Missions left: 0/5");
    EXPECT_EQ(Logic()->data.Count(), 4);
    EXPECT_EQ(TextOf("AppointMissionUI/noMissions"), "All missions done: reset for new ones.");
    send(104, {1005, 1006, 1007});
    EXPECT_EQ(Logic()->data.Get(guard)->state(), State::NoStarted);

    Logic()->ResetMissions();
    Tap("MessageBox/OK");
    EXPECT_EQ(count(), "Missions left: 5/5");
    EXPECT_EQ(Logic()->data.Count(), 5);
    ledger.ExpectChanged({{"AppointMissionResetNum", -1}});
    ledger.ExpectSameAfterRelogin();
}

// A reset gives the allowance of the value table's row for the resets made: the first one that of the row after the
// first.
TEST_F(DispatchUITest, AResetGivesTheAllowanceOfTheValueTablesRowForTheResetsMade) {
    SetTable("value", SampleWith("value", {{rows::FirstMaxCount + 1, {{"value", "7"}}}}));
    EnterGame();
    Open(AppointMissionName);
    EXPECT_EQ(TextOf("AppointMissionUI/count"), "Missions left: 5/5");
    Ledger ledger(*this);
    Logic()->ResetMissions();
    Tap("MessageBox/OK");
    EXPECT_EQ(TextOf("AppointMissionUI/count"), "Missions left: 7/7");
    ledger.ExpectChanged({{"AppointMissionResetNum", -1}});
}

TEST_F(DispatchUITest, ADispatchIsRefusedWithTheTipOfWhatItLacks) {
    answers->db->questLvID = answers->db->questUseLvID = 3;
    ClearMissions();
    const Ref<DBAppointMission> tower = Mission(104); // three places
    Mission(101, {1001}, 60);                         // Brann is away on it
    EnterGame();
    // The stand-in values every hero as the client does.
    for (const Ref<hero::IHero>& hero : Heroes())
        EXPECT_EQ(answers->HeroBattleValue(hero->guid()), hero->BattleValue()) << hero->resID();
    std::vector<int> weakest = Ranked(Logic()->allHeros, [](hero::IHero&) { return true; }); // the free ones
    std::reverse(weakest.begin(), weakest.end());
    const int limit = Logic()->data.Get(tower->guid)->battleLimit;
    ASSERT_LT(HeroOf(weakest[0])->BattleValue() + HeroOf(weakest[1])->BattleValue() + HeroOf(weakest[2])->BattleValue(),
              limit);

    const struct {
        std::vector<int> heroes;
        const char* tip;
    } refused[] = {{{weakest[0], weakest[1], weakest[2]}, "The heroes chosen are not strong enough."},
                   {{weakest[0], weakest[1]}, "The mission does not take that many heroes."},
                   {{weakest[0], weakest[0], weakest[0]}, "The mission does not take that many heroes."},
                   {{1001, weakest.end()[-1], weakest.end()[-2]}, "The mission does not take that many heroes."}};
    const auto send = [&](const std::vector<int>& heroes) {
        const auto request = New<AppointData>();
        request->appointMissionGuid = tower->guid;
        for (const int id : heroes)
            request->heroGuiIdLst.Add(HeroOf(id)->guid());
        Await(Logic()->RequestAppointMission(request));
        Settle();
    };
    for (const auto& [heroes, tip] : refused) {
        send(heroes);
        EXPECT_THAT(Tips(), testing::Contains(tip)); // a tip already up is not shown again
        EXPECT_EQ(Logic()->data.Get(tower->guid)->state(), State::NoStarted) << tip;
        EXPECT_EQ(tower->state, State::NoStarted) << tip;
    }
    const std::vector<int> strongest(weakest.rbegin(), weakest.rbegin() + 3);
    send(strongest);
    EXPECT_EQ(tower->state, State::ON);
}

// A battle value of a mission past a 64-bit count, from a row's large power: both ends ask an int's bound, which no
// team of the sample reaches, and the client shows it, not the lowest int that any team would pass.
TEST_F(DispatchUITest, ABattleValuePastALongIsReachedByNoTeam) {
    answers->db->questLvID = answers->db->questUseLvID = 3;
    // 4.62e15 times the level's 2000: just past 2^63.
    SetTable("quest", SampleWith("quest", {{104, {{"power", "4.62e15"}}}}));
    ClearMissions();
    const Ref<DBAppointMission> tower = Mission(104);
    EnterGame();
    EXPECT_EQ(Logic()->data.Get(tower->guid)->battleLimit, std::numeric_limits<int>::max());
    std::vector<int> strongest = Ranked(Logic()->allHeros, [](hero::IHero&) { return true; });
    const auto request = New<AppointData>();
    request->appointMissionGuid = tower->guid;
    for (int i = 0; i < 3; ++i)
        request->heroGuiIdLst.Add(HeroOf(strongest[i])->guid());
    Await(Logic()->RequestAppointMission(request));
    Settle();
    EXPECT_THAT(Tips(), testing::Contains("The heroes chosen are not strong enough."));
    EXPECT_EQ(tower->state, State::NoStarted);
}

// A hero whose value, from a skill row's large power, passes a 64-bit count: both ends hold it at the count's bound,
// so that alone it reaches a mission of one place, and just below the bound both hold the value itself.
TEST_F(DispatchUITest, AHeroPastALongIsHeldAtItsBoundAtBothEnds) {
    ClearMissions();
    const Ref<DBAppointMission> watch = Mission(101); // one place
    EnterGame();
    const int strongest = Ranked(Logic()->allHeros, [](hero::IHero&) { return true; })[0];
    const double power = static_cast<double>(HeroOf(strongest)->OriginalBattleValue());
    int skill = 0, level = 0;
    for (const auto& [id, at] : HeroOf(strongest)->GetSkills())
        if (skill == 0 && battle::SkillMsg_Table::Find(id) && at >= 1 && at <= 10)
            std::tie(skill, level) = std::pair(id, at);
    ASSERT_NE(skill, 0);
    // The least factor that takes the value to 2^63, and the one below it; the hero's other skills add too little
    // beside it to change the factor's float.
    float past = static_cast<float>(0x1p63 / power);
    while (double{past} * power < 0x1p63)
        past = std::nextafter(past, INFINITY);
    while (double{std::nextafter(past, 0.0f)} * power >= 0x1p63)
        past = std::nextafter(past, 0.0f);
    const float below = std::nextafter(past, 0.0f);
    const struct {
        float factor;
        int64_t value;
    } cases[] = {{below, static_cast<int64_t>(double{below} * power)}, {past, INT64_MAX}};
    for (const auto& [factor, value] : cases) {
        char text[32];
        *std::to_chars(text, text + sizeof text - 1, double{factor}).ptr = 0;
        SetTable("SkillMsg", SampleWith("SkillMsg", {{skill, {{Format("power{0}", level), text}}}}));
        Relogin();
        EnterGame();
        EXPECT_EQ(HeroOf(strongest)->BattleValue(), value) << text;
        EXPECT_EQ(answers->HeroBattleValue(HeroOf(strongest)->guid()), value) << text;
    }
    const auto request = New<AppointData>();
    request->appointMissionGuid = watch->guid;
    request->heroGuiIdLst.Add(HeroOf(strongest)->guid());
    Await(Logic()->RequestAppointMission(request));
    Settle();
    EXPECT_EQ(watch->state, State::ON);
}

// A mission of one place asking 3e9 at its level's 2000, past an int: the panel shows an int's bound, and a hero of
// about 2.5e9, between that bound and the mission's product, is shown as enough. The server asks the same bound and
// takes him.
TEST_F(DispatchUITest, AHeroPastAnIntsBoundIsEnoughForAMissionAskingMore) {
    answers->db->questLvID = answers->db->questUseLvID = 3;
    SetTable("quest", SampleWith("quest", {{101, {{"power", "1.5e6"}}}}));
    ClearMissions();
    const Ref<DBAppointMission> lamb = Mission(101);
    EnterGame();
    const int strongest = Ranked(Logic()->allHeros, [](hero::IHero&) { return true; })[0];
    const double power = static_cast<double>(HeroOf(strongest)->OriginalBattleValue());
    int skill = 0, level = 0;
    for (const auto& [id, at] : HeroOf(strongest)->GetSkills())
        if (skill == 0 && battle::SkillMsg_Table::Find(id) && at >= 1 && at <= 10)
            std::tie(skill, level) = std::pair(id, at);
    ASSERT_NE(skill, 0);
    char factor[32];
    *std::to_chars(factor, factor + sizeof factor - 1, 2.5e9 / power).ptr = 0;
    SetTable("SkillMsg", SampleWith("SkillMsg", {{skill, {{Format("power{0}", level), factor}}}}));
    Relogin();
    EnterGame();
    const int64_t value = HeroOf(strongest)->BattleValue();
    ASSERT_GT(value, std::numeric_limits<int>::max());
    ASSERT_LT(value, int64_t{3'000'000'000});
    EXPECT_EQ(Logic()->data.Get(lamb->guid)->battleLimit, std::numeric_limits<int>::max());

    Open(AppointMissionName);
    TapNode(Row(lamb)->node());
    Step(2);
    Choose(strongest);
    EXPECT_THAT(TextOf("AppointMissionUI/offset"), testing::HasSubstr("（+"));
    const auto request = New<AppointData>();
    request->appointMissionGuid = lamb->guid;
    request->heroGuiIdLst.Add(HeroOf(strongest)->guid());
    Await(Logic()->RequestAppointMission(request));
    Settle();
    EXPECT_THAT(Tips(), testing::Not(testing::Contains("The heroes chosen are not strong enough.")));
    EXPECT_EQ(lamb->state, State::ON);
}

// The limit is the float product cut off to an int, its bound for a product at or past 2^31; a team reaches it at
// the limit itself.
TEST_F(DispatchUITest, TheBattleLimitStopsAtAnIntsBound) {
    const struct {
        float power;
        int powerNormal;
        int limit;
    } cases[] = {{0.8f, 1000, 800},
                 {1.0f, 2147483520, 2147483520}, // the largest float below 2^31
                 {1.0f, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}, // 2^31 as a float
                 {2.0f, 1073741824, std::numeric_limits<int>::max()},
                 {4.62e15f, 2000, std::numeric_limits<int>::max()},
                 {-1.0f, 5, -5}};
    for (const auto& [power, normal, limit] : cases) {
        EXPECT_EQ(BattleLimit(power, normal), limit) << power << " x " << normal;
        EXPECT_TRUE(ReachesBattleLimit(limit, limit));
        EXPECT_FALSE(ReachesBattleLimit(int64_t{limit} - 1, limit));
    }
    EXPECT_TRUE(ReachesBattleLimit(int64_t{3'000'000'000}, BattleLimit(1.5e6f, 2000)));
}

TEST_F(DispatchUITest, TheMainLineMarkGlowsWhileAFinishedMissionWaits) {
    ClearMissions();
    // 2376 seconds at level 2, of which 2370 have passed.
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 2370);
    EnterGame();
    Open(main_line::MainLineName);
    Step(2);
    EXPECT_FALSE(IsShown("MainLineUI/WeiPaiEff"));

    const int left = AppointMissionLogic::LeftSeconds(*Logic()->data.Get(toll->guid));
    ASSERT_GT(left, 0);
    StepSeconds(left + 1.1);
    ASSERT_TRUE(Logic()->HasCanGetFetchReward());
    EXPECT_TRUE(IsShown("MainLineUI/WeiPaiEff"));

    ClearMissions();
    PushState();
    StepSeconds(1.1);
    EXPECT_FALSE(IsShown("MainLineUI/WeiPaiEff"));
}

TEST_F(DispatchUITest, AMissionRunsOutWhileTheListAndTipAreOpen) {
    ClearMissions();
    const Ref<DBAppointMission> lamb = Mission(101, {1004}, 718); // 720 seconds at level 2
    EnterGame();
    Open(AppointMissionName);
    EXPECT_EQ(RedPointManager::singleton()->GetRedCount(PointType::WP), 0);
    TapNode(Row(lamb)->node());
    StepUntil([] { return IsOpen(AppointTipUIName); });
    EXPECT_TRUE(IsShown("AppointTipUI/Recall"));
    const int calls = gate.CountOf(IAppointMissionServer::GetAllAppointMission);
    StepSeconds(2.5);
    EXPECT_TRUE(IsShown("AppointTipUI/Fetch") && !IsShown("AppointTipUI/Recall"));
    EXPECT_EQ(Row(lamb)->costTime->text(), "Ready");
    EXPECT_EQ(Row(lamb)->costTime->color(), Color::White);
    EXPECT_TRUE(Row(lamb)->OverImg1->active() && !Row(lamb)->DoingImg->active());
    EXPECT_EQ(RedPointManager::singleton()->GetRedCount(PointType::WP), 1);
    EXPECT_EQ(gate.CountOf(IAppointMissionServer::GetAllAppointMission), calls);
}

TEST_F(DispatchUITest, AHighGradeReplacementShowsItsOwnMarkAndNoSwap) {
    ClearMissions();
    const Ref<DBAppointMission> lamb = Mission(101, {1004}, 60);
    const Ref<DBAppointMission> toll = Mission(102, {1001}, 60);
    EnterGame();
    Open(AppointMissionName);
    const auto finish = [&](const Ref<DBAppointMission>& done, int replacement) {
        const auto finished = New<FinishMissionData>();
        finished->guid = done->guid;
        finished->addMission = answers->Offer(replacement);
        finished->addMission->state = State::NoStarted;
        finished->leftCount = 5;
        gate.Push(IAppointMissionClient::NotifyMissionFinished, finished);
        Settle();
        StepSeconds(1);
        return finished->addMission;
    };
    const Ref<DBAppointMission> vault = finish(lamb, 106); // of rarity 1
    const Ref<DBAppointMission> tower = finish(toll, 103);
    // The rows are made anew on each change.
    ASSERT_TRUE(Row(vault) && Row(tower));
    EXPECT_TRUE(Row(vault)->cardData->isNew && Row(tower)->cardData->isNew);
    EXPECT_TRUE(Row(vault)->jyObj->active());
    EXPECT_FALSE(Row(vault)->newSign->active());
    EXPECT_TRUE(Row(tower)->newSign->active() && !Row(tower)->jyObj->active());
    Screenshot("AppointMission.elite");

    TapNode(Row(vault)->node());
    EXPECT_TRUE(Panel()->jyObj->active());
    EXPECT_FALSE(Panel()->hightQuestObj->active());
    Tap("AppointMissionUI/Back");
    TapNode(Row(tower)->node());
    EXPECT_FALSE(Panel()->jyObj->active());
    EXPECT_TRUE(Panel()->hightQuestObj->active());
}

TEST_F(DispatchUITest, ALongRosterMakesTheCardsInViewAndTheOthersAsTheyScrollIn) {
    const Ref<standin::HeroAnswers> roster = server.Get<standin::HeroAnswers>();
    for (int i = 0; i < 60; ++i)
        roster->Own(1001 + i % 8, 2 + i, 1 + i % 5, 3);
    ClearMissions();
    const Ref<DBAppointMission> tower = Mission(103);
    Mission(105, {1007, 1009}, 60);
    EnterGame();
    Open(AppointMissionName);
    TapNode(Row(tower)->node());
    // The free heroes as the panel ranks them, and the two away at the end.
    const auto ranked = [](const HeroList& heroes) {
        std::vector<int> ids;
        for (const Ref<hero::IHero>& hero : heroes)
            ids.push_back(hero->resID());
        return ids;
    };
    const auto isPrefix = [](const std::vector<int>& part, const std::vector<int>& whole) {
        return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
    };
    std::vector<int> expected = ranked(Logic()->allHeros);
    const int free = Logic()->allHeros.Count();
    EXPECT_EQ(Panel()->ListedFreeCount(), free);
    const int made = Panel()->DicAllHeroCardObj.Count();
    EXPECT_GT(made, 4);
    EXPECT_LT(made, free / 2);
    EXPECT_EQ(static_cast<int>(Listed().size()), made);
    EXPECT_TRUE(isPrefix(Listed(), expected));
    EXPECT_EQ(Panel()->allHeroRoot->childCount(), free + 2);
    Screenshot("AppointMission.roster");

    // A card taken out moves the rest up; the list still holds every hero but the chosen one.
    TapCard(Panel()->DicAllHeroCardObj.Get(Logic()->allHeros[0]->guid()));
    expected.erase(expected.begin());
    EXPECT_EQ(Panel()->ListedFreeCount(), free - 1);
    EXPECT_GE(Panel()->DicAllHeroCardObj.Count(), made - 1);
    EXPECT_TRUE(isPrefix(Listed(), expected));

    const Ref<ScrollView> view = At<ScrollView>("AppointMissionUI/heroes");
    for (int step = 20; step >= 0; --step) {
        view->SetNormalizedPosition(1, static_cast<float>(step) / 20);
        Step(2);
    }
    expected.push_back(1007); // the away heroine before the away hero
    expected.push_back(1009);
    EXPECT_THAT(Listed(), ElementsAreArray(expected));
    EXPECT_EQ(Panel()->DicAllHeroCardObj.Count(), free - 1);
    EXPECT_EQ(Panel()->allHeroRoot->childCount(), free + 1);
    Screenshot("AppointMission.scrolled");

    // The fitting ones only, listed anew from the top.
    view->SetNormalizedPosition(1, 1);
    Step(2);
    Tap("AppointMissionUI/Fitting");
    const HeroList fitting = Logic()->GetAllSortedHeroList(Logic()->allHeros, QuestTable::Find(103)->request);
    EXPECT_EQ(Panel()->ListedFreeCount(), fitting.Count());
    EXPECT_FALSE(Listed().empty());
    EXPECT_TRUE(isPrefix(Listed(), ranked(fitting)));
}

// A fetched mission gives a point of experience for each minute of its kind's base time: the lost lamb's ten, the
// river toll's thirty. What passes a level's experience carries over into the next, and a relogin shows it all again.
TEST_F(DispatchUITest, AFetchedMissionFillsTheLevelsBarAndARiseCarriesTheRestOver) {
    answers->db->questLvID = answers->db->questUseLvID = 1;
    answers->db->questLvExp = 95;
    ClearMissions();
    const Ref<DBAppointMission> lamb = Mission(101, {1004}, 100000);
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 100000);
    EnterGame();
    Open(AppointMissionName);
    const auto bar = [] { return TextOf("AppointMissionUI/levelBar/caption"); };
    EXPECT_EQ(bar(), "95/100");
    EXPECT_FALSE(IsShown("AppointMissionUI/LevelDown") || IsShown("AppointMissionUI/LevelUp"));

    Fetch(lamb->guid);
    EXPECT_THAT(gate.CallsOf(IAppointMissionServer::FinishAppointMission), ElementsAre(std::tuple{lamb->guid}));
    EXPECT_EQ(std::tuple(Logic()->questLvID, Logic()->questLvExp, Logic()->questUseLvID), std::tuple(2, 5, 2));
    EXPECT_EQ(bar(), "5/300");
    StepUntil([] { return List()->missionLv->sprite() && List()->missionLv->sprite()->name == "Img_wpB"; });
    EXPECT_TRUE(IsShown("AppointMissionUI/LevelDown"));
    // The replacement is offered at the level reached.
    const Ref<AppointMissionItemData> replacement =
        Logic()->data.Values().Find([](const Ref<AppointMissionItemData>& mission) { return mission->id() == 101; });
    ASSERT_TRUE(replacement);
    EXPECT_EQ(replacement->level(), 2);
    EXPECT_EQ(Logic()->data.Get(toll->guid)->level(), 1);

    Fetch(toll->guid);
    EXPECT_EQ(bar(), "35/300");
    Screenshot("AppointMission.levelBar");

    Relogin();
    EnterGame();
    Open(AppointMissionName);
    EXPECT_EQ(std::tuple(Logic()->questLvID, Logic()->questLvExp, Logic()->questUseLvID), std::tuple(2, 35, 2));
    EXPECT_EQ(bar(), "35/300");
}

// At a rise the level in use stays the one below the highest, whose bar is full; the highest level counts no more
// experience, and says so.
TEST_F(DispatchUITest, TheLevelInUseKeepsItsPlaceAtARiseAndTheHighestLevelStays) {
    answers->db->questLvID = 2;
    answers->db->questUseLvID = 1;
    answers->db->questLvExp = 295;
    const Ref<DBAppointMission> toll = TollAmongFive();
    EnterGame();
    Open(AppointMissionName);
    const auto bar = [] { return TextOf("AppointMissionUI/levelBar/caption"); };
    EXPECT_EQ(bar(), "100/100");
    Fetch(toll->guid);
    EXPECT_EQ(std::tuple(Logic()->questLvID, Logic()->questLvExp, Logic()->questUseLvID), std::tuple(3, 0, 2));
    EXPECT_EQ(bar(), "300/300");
    EXPECT_TRUE(IsShown("AppointMissionUI/LevelUp"));

    Await(Logic()->SendChangeLvMsg(true));
    Settle();
    EXPECT_EQ(bar(), "MAX");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("AppointMission.highest{0}x{1}", size.x, size.y));
    }
    const Ref<AppointMissionItemData> replacement =
        Logic()->data.Values().Find([](const Ref<AppointMissionItemData>& mission) { return mission->id() == 102; });
    ASSERT_TRUE(replacement);
    answers->db->allAppointMission.Get(replacement->guid())->state = State::ON;
    answers->db->allAppointMission.Get(replacement->guid())->lastAppointTime = Now() - 100000;
    PushState();
    Logic()->SendFinishMission(replacement->guid());
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(std::tuple(answers->db->questLvID, answers->db->questLvExp, answers->db->questUseLvID),
              std::tuple(3, 0, 3));
    EXPECT_EQ(std::tuple(Logic()->questLvID, Logic()->questLvExp, Logic()->questUseLvID), std::tuple(3, 0, 3));
    EXPECT_EQ(bar(), "MAX");
}

// A change of the level in use to a level that has no row, as below the first, is refused: no answer, and the client
// keeps its level and its missions as they were.
TEST_F(DispatchUITest, AChangeToALevelOfNoRowIsRefusedAndChangesNothing) {
    answers->db->questLvID = answers->db->questUseLvID = 1;
    EnterGame();
    Open(AppointMissionName);
    const auto offered = answers->db->allAppointMission.Keys();
    Await(Logic()->SendChangeLvMsg(false));
    Settle();
    EXPECT_THAT(gate.CallsOf(IAppointMissionServer::ChangeLv), ElementsAre(std::tuple{false}));
    EXPECT_THAT(Tips(), testing::Not(testing::Contains("The dispatch level has been switched.")));
    EXPECT_EQ(std::tuple(answers->db->questLvID, answers->db->questUseLvID), std::tuple(1, 1));
    EXPECT_EQ(Logic()->questUseLvID, 1);
    EXPECT_THAT(Logic()->data.Keys(), testing::UnorderedElementsAreArray(offered));
    EXPECT_EQ(answers->db->allAppointMission.Keys(), offered);
}

/// Levels of experience 100, then `exp` (the highest but for a 0), and where a fetch of the river toll's thirty
/// minutes leaves the level, its experience and the level in use, from level 1 at 90, and what the bar then says.
struct LevelRows {
    const char* second;
    const char* third;
    std::tuple<int, int, int> reached;
    const char* bar;
};

class DispatchLevelRowsTest : public DispatchUITest, public testing::WithParamInterface<LevelRows> {};

TEST_P(DispatchLevelRowsTest, ARowOfNoExperienceOrBelowIsTheHighestAndALastRowFillsNoFurther) {
    std::string rows = "id|power_normal|normalCount|specialCount|money_type|timelvfactor|rank|exp|oldlvmax\n"
                       "1|1000|1|1|3|1|C|100|0\n";
    rows += Format("2|1500|1.5|1.2|3|1.2|B|{0}|1\n", GetParam().second);
    if (*GetParam().third)
        rows += Format("3|2000|2|1.5|3|1.5|A+|{0}|2\n", GetParam().third);
    SetTable("questlv", rows);
    answers->db->questLvID = answers->db->questUseLvID = 1;
    answers->db->questLvExp = 90;
    ClearMissions();
    const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 100000);
    EnterGame();
    Open(AppointMissionName);
    Logic()->SendFinishMission(toll->guid);
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(std::tuple(Logic()->questLvID, Logic()->questLvExp, Logic()->questUseLvID), GetParam().reached);
    EXPECT_EQ(std::tuple(answers->db->questLvID, answers->db->questLvExp, answers->db->questUseLvID),
              GetParam().reached);
    EXPECT_EQ(TextOf("AppointMissionUI/levelBar/caption"), GetParam().bar);
}

INSTANTIATE_TEST_SUITE_P(Rows, DispatchLevelRowsTest,
                         testing::Values(LevelRows{"0", "", {2, 0, 2}, "MAX"}, LevelRows{"-1", "0", {2, 0, 2}, "MAX"},
                                         LevelRows{"10", "0", {3, 0, 3}, "MAX"},
                                         LevelRows{"15", "", {2, 15, 2}, "15/15"},
                                         LevelRows{"25", "", {2, 20, 2}, "20/25"}));

} // namespace
} // namespace game::dispatch
