#include "battle/stage/fighters/RoleSimple.h"
#include "economy/backpack/api/Windows.h"
#include "economy/goods_source/api/GoodsSource.h"
#include "economy/money/api/IMoneyLogic.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "modes/explore/ExploreClientLogic.h"
#include "modes/explore/Tables.h"
#include "modes/explore/ui/ExploreMainUI.h"
#include "modes/explore/ui/ExploreStoreHouseMainUI.h"
#include "modes/main_line/api/Windows.h"
#include "modes/map/api/IMapUI.h"
#include "records/explore/Remote.h"
#include "standin/explore/ExploreAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "tables/TableMgr.h"
#include "tests/battle/replay/Framing.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/effects/UIEffect.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace game::explore {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Currency = standin::MoneyAnswers::Currency;

class ExploreTest : public GameTest {
protected:
    ExploreTest() = default;
    explicit ExploreTest(DateTime start) : GameTest(start) {}
    static Ref<ExploreClientLogic> Logic() { return ExploreClientLogic::singleton(); }
    void SetPoints(Currency currency, int count) {
        const Ref<standin::MoneyAnswers> money = server.Get<standin::MoneyAnswers>();
        const auto purse = GetPlayerLogic<money::IMoneyLogic>();
        money->Spend(currency, purse->GetMoneyCount(static_cast<money::Currency>(currency)));
        money->Add(currency, count);
        Settle();
    }
    void OpenMain() {
        EnterGame();
        Open(ExploreMainName);
        StepUntil([] { return IsShown("ExploreMainUI/chapters/chapter1"); });
        Step(10);
    }
    /// The list comes up scrolled to the last open chapter: drag it back to the first, and tap that.
    void TapFirstChapter() {
        Drag("ExploreMainUI/chapterScroll", {0, -400});
        StepSeconds(1);
        Tap("ExploreMainUI/chapters/chapter1");
    }
    /// The last camera that draws the node's layer, which draws it over the others; null for none.
    static Ref<Camera> CameraDrawing(const Node& node) {
        Ref<Camera> drawing;
        for (const Ref<Camera>& camera : Engine::Current().cameras())
            if (camera->Sees(node.layer()))
                drawing = camera;
        return drawing;
    }

    const Ref<standin::ExploreAnswers> answers = server.Get<standin::ExploreAnswers>();
};

// The explorer is a model: the page's backdrop would hide it, so a camera of the window draws it after the canvas.
TEST_F(ExploreTest, TheExplorerIsDrawnAfterThePage) {
    OpenMain();
    const Ref<ExploreMainUI> window = UIMgr::singleton()->FindView<ExploreMainUI>();
    const Ref<Node> explorer = NodeAt("ExploreMainUI/avatar")->GetBelow<stage::RoleSimple>(Search::All)->node();
    List<Ref<Camera>> drawing;
    for (const Ref<Camera>& camera : Engine::Current().cameras())
        if (camera->Sees(explorer->layer()))
            drawing.Add(camera);
    ASSERT_EQ(drawing.Count(), 1);
    EXPECT_EQ(drawing[0]->node()->GetAbove<ExploreMainUI>(), window);
    EXPECT_GT(drawing[0]->depth(), window->RootCanvas()->camera()->depth());
}

// The explorer stands on its chapter's place, in the map's window, however far the map has moved to show it; after a
// walk to another chapter the map has followed it there.
TEST_F(ExploreTest, TheExplorerStandsOnItsPlaceAndTheMapFollowsItsWalk) {
    OpenMain();
    const Ref<Camera> camera = CanvasCameraOf(*NodeAt("ExploreMainUI/mapSlot"));
    const auto at = [&](const char* path) { return WorldToScreen(NodeAt(path)->position(), camera); };
    const Rect view = ScreenRectOf(*NodeAt("ExploreMainUI/view"));
    for (const char* chapter : {"3", "1"}) {
        SCOPED_TRACE(chapter);
        if (chapter == std::string("1")) {
            TapFirstChapter();
            StepUntil([] { return IsShown("ExploreMainUI/middle"); });
        }
        const std::string place = std::string("ExploreMainUI/explore") + chapter;
        EXPECT_LT(Distance(at("ExploreMainUI/avatar"), at(place.c_str())), 1);
        EXPECT_TRUE(view.Contains(at("ExploreMainUI/avatar")));
        EXPECT_LT(std::fabs(at("ExploreMainUI/avatar").x - view.center().x), view.width / 8);
        EXPECT_LT(std::fabs(at("ExploreMainUI/avatar").y - view.center().y), view.height / 8);
    }
}

// The map, the explore buttons, the chapters, the results and the currencies each keep their own part of the screen,
// at 16:9 and at 4:3, with the buttons beside the explorer but clear of it, at its first chapter and at another it has
// walked to, and each currency's buy button lies clear of its amounts.
TEST_F(ExploreTest, ThePanelsLieClearOfTheMapAndOfEachOther) {
    OpenMain();
    const Ref<Node> explorer = NodeAt("ExploreMainUI/avatar");
    const Ref<Camera> drawing = CameraDrawing(*explorer);
    ASSERT_TRUE(drawing);
    for (const char* chapter : {"3", "1"}) {
        if (chapter == std::string("1")) {
            TapFirstChapter();
            StepUntil([] { return IsShown("ExploreMainUI/middle"); });
        }
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            StepSeconds(0.5);
            // The buttons' place is set as the explorer arrives, for the screen it has then.
            NodeAt("ExploreMainUI")->Get<ExploreMainUI>()->SetMiddlePos();
            Step(2);
            SCOPED_TRACE(Format("chapter {0} at {1}", chapter, size.x));
            NamedBoxes boxes;
            const auto add = [&](const std::string& name, const Ref<Node>& node) {
                if (const std::optional<Rect> box = DrawnRectOf(*node))
                    boxes.emplace_back(name, *box);
            };
            add("map", NodeAt("ExploreMainUI/mapSlot"));
            add("buttons", NodeAt("ExploreMainUI/middle"));
            add("chapters", NodeAt("ExploreMainUI/Chapters"));
            add("results", NodeAt("ExploreMainUI/results"));
            for (const Ref<Node>& point : NodeAt("ExploreMainUI/points")->children())
                add(point->name(), point);
            EXPECT_EQ(boxes.size(), 7u);
            EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
            EXPECT_THAT(OffTheScreen(boxes), testing::IsEmpty());
            const Rect figure = framing::ScreenBoundsOf(*explorer, *drawing);
            ASSERT_GT(figure.width, 0);
            EXPECT_THAT(OverlapsAmong({{"explorer", figure}, boxes[1]}), testing::IsEmpty());
            EXPECT_LT(Distance(figure.center(), boxes[1].second.center()), boxes[1].second.width)
                << "the buttons stand beside the explorer";
            for (const Ref<Node>& point : NodeAt("ExploreMainUI/points")->children()) {
                NamedBoxes parts;
                for (const char* part : {"count", "limit"})
                    parts.emplace_back(part, *DrawnRectOf(*point->FindBelow(part)));
                parts.emplace_back("buy", *DrawnRectOf(*point->GetBelow<Button>()->node()));
                EXPECT_THAT(OverlapsAmong(parts), testing::IsEmpty());
            }
        }
    }
}

TEST_F(ExploreTest, TheTablesParseTheirListsAndCurrencies) {
    // A cell that names the language's folder reads with the language's code.
    SetTable("explore", SampleWith("explore", {{2, {{"mapimg", "zh_ch/RiftScene2"}}}}));
    EnterGame();
    const std::string language = TableMgr::singleton()->Language();
    ASSERT_FALSE(language.empty());
    EXPECT_EQ(explore_Table::Find(2)->mapimg, language + "/RiftScene2");
    const Ref<explore_ITEM> first = explore_Table::Find(1);
    ASSERT_TRUE(first);
    EXPECT_THAT(first->ShowRewards, ElementsAre(3701, 3702));
    EXPECT_THAT(explore_Table::singleton()->GetmoneyTypes(), ElementsAre(300, 301, 302));
    EXPECT_EQ(&explore_Table::singleton()->GetmoneyTypes(), &explore_Table::singleton()->GetmoneyTypes());
    const List<Ref<storehouse_ITEM>> rare = storehouse_Table::singleton()->GetItemsByGroup(2, 4);
    ASSERT_EQ(rare.Count(), 1);
    EXPECT_EQ(rare[0]->quality, 4);
    EXPECT_TRUE(storehouse_Table::singleton()->GetItemsByGroup(9, 1).IsEmpty());
}

TEST_F(ExploreTest, FiveExplorationsNeedFivePointsAndTheAnswerUpdatesTheStorehouse) {
    EnterGame();
    SetPoints(Currency::ExplorePoint2, 4);
    EXPECT_FALSE(Await(Logic()->Explore(3, ExploreTypeEnum::More)));
    EXPECT_EQ(gate.CountOf(IExploreServer::Explore), 0);
    EXPECT_FALSE(Tips().empty());
    SetPoints(Currency::ExplorePoint2, 5);
    const Ref<ExploreResultData> answer = Await(Logic()->Explore(3, ExploreTypeEnum::More));
    ASSERT_TRUE(answer);
    EXPECT_THAT(gate.CallsOf(IExploreServer::Explore), ElementsAre(std::tuple(3, ExploreTypeEnum::More)));
    EXPECT_EQ(answer->Rewards.Count(), 5);
    // The newest group's record is replaced whole by the answer's.
    EXPECT_EQ(Logic()->publicData->groupData.Get(3), answer->shgDatas.Get(3));
    EXPECT_TRUE(GetItemState(*Logic()->publicData, 3, 301));
    EXPECT_FALSE(GetItemState(*Logic()->publicData, 7, 301));
}

// The storehouse opens a group once the one before is filled, as its tip says: the groups before the newest start
// filled, and the result that fills the newest opens the next, where the following result finds.
TEST_F(ExploreTest, AGroupOpensOnceTheOneBeforeIsFilled) {
    EnterGame();
    const Ref<ExplorePublicDatas> data = Logic()->publicData;
    ASSERT_EQ(data->curGroup, 3);
    for (const int group : {1, 2})
        for (const Ref<storehouse_ITEM>& row : storehouse_Table::singleton()->items())
            if (row->group == group)
                EXPECT_TRUE(GetItemState(*data, group, row->ID)) << row->ID;
    // Group 3 has its first item found and six to find.
    SetPoints(Currency::ExplorePoint2, 5);
    ASSERT_TRUE(Await(Logic()->Explore(3, ExploreTypeEnum::More)));
    EXPECT_EQ(data->curGroup, 3);
    SetPoints(Currency::ExplorePoint2, 1);
    const Ref<ExploreResultData> filling = Await(Logic()->Explore(3, ExploreTypeEnum::Onece));
    ASSERT_TRUE(filling);
    EXPECT_EQ(filling->newestGroup, 4);
    EXPECT_EQ(data->curGroup, 4);
    EXPECT_TRUE(GetItemState(*data, 3, 307));
    EXPECT_FALSE(GetItemState(*data, 4, 401));
    SetPoints(Currency::ExplorePoint2, 1);
    ASSERT_TRUE(Await(Logic()->Explore(3, ExploreTypeEnum::Onece)));
    EXPECT_TRUE(GetItemState(*data, 4, 401));
    EXPECT_FALSE(GetItemState(*data, 4, 402));
}

// Chapter 3's two rewards both give gold, which its result pays as one cell, beside the diamonds.
TEST_F(ExploreTest, AResultMergesTheGoldOfItsRewardsIntoOneCell) {
    EnterGame();
    SetPoints(Currency::ExplorePoint2, 1);
    const Ref<ExploreResultData> answer = Await(Logic()->Explore(3, ExploreTypeEnum::Onece));
    ASSERT_TRUE(answer && answer->isScucess);
    ASSERT_EQ(answer->Rewards.Count(), 1);
    List<std::string> cells;
    for (const Reward& reward : *answer->Rewards[0]->normalReward)
        cells.Add(reward.ToString());
    EXPECT_EQ(cells, (List<std::string>{"0,-1,1,510", "0,-1,3,5"}));
}

// An exploration whose currency the stand-in meets as no number is refused with the line that names its cell: it would
// read as the currency 0. Nothing is taken or given, and so after a relogin.
TEST_F(ExploreTest, AnExplorationOfACurrencyOfNoNumberIsRefused) {
    EnterGame();
    SetPoints(Currency::ExplorePoint2, 1);
    server.SetTable("explore", TableFile(SampleWith("explore", {{3, {{"moneyType", "0x10"}}}})));
    Ledger ledger(*this);
    const Ref<ExploreResultData> answer =
        Await(Player::Me()->SendAsync(IExploreServer::Explore, 3, ExploreTypeEnum::Onece).task());
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->isScucess);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("table explore, row 3, column moneyType: 0x10 is no number; what reads it is refused"));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(ExploreTest, AnExplorationCostsTheChaptersPriceAndPaysWhatItsResultsShow) {
    OpenMain();
    SetPoints(Currency::ExplorePoint2, 6);
    const Ref<ExploreMainUI> window = UIMgr::singleton()->FindView<ExploreMainUI>();
    Ledger ledger(*this);
    const Ledger::Changes price = Ledger::Price(NodeAt("ExploreMainUI/chapters/chapter3/costIcon"),
                                                At<Label>("ExploreMainUI/chapters/chapter3/cost"));
    ASSERT_EQ(price, (Ledger::Changes{{"ExplorePoint2", -1}}));
    Tap("ExploreMainUI/Once");
    StepUntil([&] { return window->exploreIng; });
    StepUntil([&] { return !window->exploreIng; });
    const Ledger::Changes once = Ledger::Shown("ExploreMainUI/resultList");
    ASSERT_FALSE(once.empty());
    ledger.ExpectChanged(price + once);

    // Five at five times the price, of which the third of all finds a treasure as well.
    Tap("ExploreMainUI/More");
    StepUntil([&] { return window->exploreIng; });
    StepUntil([&] { return !window->exploreIng; });
    const Ledger::Changes more = Ledger::Shown("ExploreMainUI/resultList") + -once;
    ledger.ExpectChanged(price + price + price + price + price + more);

    // A chapter that is not open yet is refused by the server too, whatever the client sends.
    const Ref<ExploreResultData> locked =
        Await(Player::Me()->SendAsync(IExploreServer::Explore, 4, ExploreTypeEnum::Onece).task());
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->isScucess);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// The provisions that an exploration spends come back at each of their refreshes, by their row's amount and never
// past their limit, and their counter shows them as they come. An ordinary Wednesday evening, so that the midnight
// begins no week or month.
class ExploreMidnightTest : public ExploreTest {
protected:
    ExploreMidnightTest() : ExploreTest(DateTime(2024, 3, 13, 23, 50)) {}
};

TEST_F(ExploreMidnightTest, SpentProvisionsComeBackAtTheirRefreshUpToTheirLimit) {
    OpenMain();
    SetPoints(Currency::ExplorePoint, 85);
    const Ref<ExploreMainUI> window = UIMgr::singleton()->FindView<ExploreMainUI>();
    TapFirstChapter();
    Ledger ledger(*this);
    Tap("ExploreMainUI/Once");
    StepUntil([&] { return window->exploreIng; });
    StepUntil([&] { return !window->exploreIng; });
    ledger.ExpectChanged(Ledger::Changes{{"ExplorePoint", -1}} + Ledger::Shown("ExploreMainUI/resultList"));
    EXPECT_EQ(TextOf("ExploreMainUI/points/point300/count"), "84");

    // A minute before midnight nothing comes; at midnight the row's 20, of which the limit takes only what it leaves.
    const DateTime midnight = clock.LocalNow().date().AddDays(1);
    // The wheel war's day closes at midnight as well, its best going to the week.
    ledger.Ignore("wheel war today's best");
    ledger.Ignore("wheel war week score");
    SetClock(midnight.AddMinutes(-1));
    Settle();
    ledger.ExpectChanged();
    SetClock(midnight.AddSeconds(1));
    Settle();
    ledger.ExpectChanged({{"ExplorePoint", +16}});
    EXPECT_EQ(TextOf("ExploreMainUI/points/point300/count"), "100");
    EXPECT_FALSE(IsShown("ExploreMainUI/points/point300/refill")) << "nothing is left to count down to";
    ledger.ExpectSameAfterRelogin();
}

// The refill counts down as hours, minutes and seconds, a whole day as well.
TEST_F(ExploreMidnightTest, TheRefillCountsDownInHoursMinutesAndSeconds) {
    OpenMain();
    SetPoints(Currency::ExplorePoint, 5);
    const Ref<ChallengePointItem> point = NodeAt("ExploreMainUI/points/point300")->Get<ChallengePointItem>();
    const DateTime midnight = clock.LocalNow().date().AddDays(1);
    for (const auto& [at, shown] : {std::pair(midnight.AddSeconds(-61), "00:01:01"), std::pair(midnight, "24:00:00"),
                                    std::pair(midnight.AddSeconds(1), "23:59:59")}) {
        SetClock(at);
        point->UpdateTime();
        EXPECT_EQ(TextOf("ExploreMainUI/points/point300/refillTime"), shown);
    }
}

// A result shows every cell of its rows: one whose gold is below 0 would show a loss that never comes, and nothing
// but the price taken, so the server refuses the exploration before it is paid, as it does one whose rows would not
// be booked whole (a currency that the purse keeps no amount of, a stack past the largest int). The client tips the
// refusal, and neither end moves on to another result or group. Chapter 1 shows rows 3701 (gold 10) and 3702. Five
// explorations at once are weighed together: each of their moonpetals fits beside the 21 held, the five do not.
struct UnbookedExploration {
    const char* name;
    std::map<std::string, std::string> cells;
    const char* button = "Once";
    /// The stand-in's line of a row's fault.
    const char* told = nullptr;
};

class ExploreUnbookedTest : public ExploreTest, public testing::WithParamInterface<UnbookedExploration> {};

TEST_P(ExploreUnbookedTest, IsRefusedBeforeItIsPaid) {
    SetTable("reward", SampleWith("reward", {{3701, GetParam().cells}}));
    OpenMain();
    SetPoints(Currency::ExplorePoint, 5);
    const Ref<ExploreMainUI> window = UIMgr::singleton()->FindView<ExploreMainUI>();
    TapFirstChapter();
    const int group = Logic()->publicData->curGroup;
    Ledger ledger(*this);
    Tap(Format("ExploreMainUI/{0}", GetParam().button));
    Settle();
    EXPECT_EQ(gate.CountOf(IExploreServer::Explore), 1);
    EXPECT_THAT(Tips(), ElementsAre("The exploration cannot go on now."));
    if (GetParam().told)
        EXPECT_THAT(log.TakeErrors(), ElementsAre(GetParam().told));
    EXPECT_FALSE(window->exploreIng);
    EXPECT_EQ(Logic()->publicData->curGroup, group);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Rows, ExploreUnbookedTest,
                         testing::Values(UnbookedExploration{"GoldBelowNothing",
                                                             {{"r1_p2", "-10"}},
                                                             "Once",
                                                             "paid reward Money -1, id 1, count -10: its count is "
                                                             "below 0; what reads it is refused"},
                                         UnbookedExploration{"GoldAsNoCurrencyOfThePurse",
                                                             {{"r1_p1", "7"}},
                                                             "Once",
                                                             "paid reward Money -1, id 7, count 10: it names what the "
                                                             "tables lack; what reads it is refused"},
                                         UnbookedExploration{"MoonpetalsPastTheLargestInt",
                                                             {{"r1", "2"}, {"r1_p1", "2003"}, {"r1_p2", "2147483647"}}},
                                         UnbookedExploration{"FiveWhoseMoonpetalsPassTheLargestIntOnlyTogether",
                                                             {{"r1", "2"}, {"r1_p1", "2003"}, {"r1_p2", "500000000"}},
                                                             "More"}),
                         [](const testing::TestParamInfo<UnbookedExploration>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ExploreTest, ARefusalTipsAndChangesNothing) {
    EnterGame();
    answers->refuseNext = true;
    const int group = Logic()->publicData->curGroup;
    EXPECT_FALSE(Await(Logic()->Explore(1, ExploreTypeEnum::Onece)));
    EXPECT_THAT(Tips(), ElementsAre("The exploration cannot go on now."));
    EXPECT_EQ(Logic()->publicData->curGroup, group);
}

TEST_F(ExploreTest, TheLogicAnswersItsQueries) {
    EnterGame();
    EXPECT_FALSE(Logic()->CanShowAndTips(4));
    EXPECT_THAT(Tips(), ElementsAre("Fill the storehouse of group 3 first."));
    EXPECT_TRUE(Logic()->CanShowAndTips(3));
    EXPECT_EQ(Logic()->GetMoneyRefreshId(), 1);
    const auto other = New<goods_source::SourceTemplate>();
    other->sourceType = goods_source::SourceType::Oracle;
    other->sourceID = 1;
    EXPECT_FALSE(Logic()->IsEnable(other));
    other->sourceType = goods_source::SourceType::Explore;
    EXPECT_TRUE(Logic()->IsEnable(other));
    other->sourceID = 4;
    EXPECT_FALSE(Logic()->IsEnable(other));
}

TEST_F(ExploreTest, TheMapListsTheOpenChaptersAndTheFirstClosedOne) {
    OpenMain();
    EXPECT_TRUE(IsShown("ExploreMainUI/chapters/chapter4/locked"));
    EXPECT_FALSE(IsShown("ExploreMainUI/chapters/chapter5"));
    EXPECT_TRUE(IsShown("ExploreMainUI/chapters/chapter3/chosen"));
    EXPECT_EQ(UIMgr::singleton()->FindView<ExploreMainUI>()->curChapter, 3);
    // The list is scrolled by two rows, so that the chosen one comes first, on a 16:9 and a 4:3 screen; a drag brings
    // the rows above it back.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        SCOPED_TRACE(size.x);
        const Ref<Node> rows = NodeAt("ExploreMainUI/chapters");
        EXPECT_FLOAT_EQ(rows->anchoredPosition().y, 2 * (120 + 10));
        const Rect frame = ScreenRectOf(*rows->parent());
        const Rect chosen = ScreenRectOf(*NodeAt("ExploreMainUI/chapters/chapter3"));
        EXPECT_NEAR(chosen.y + chosen.height, frame.y + frame.height, 12);
    }
    Screenshot("ExploreMainScrolled");
    Drag("ExploreMainUI/chapterScroll", {0, -400});
    StepSeconds(2);
    {
        const Ref<Node> rows = NodeAt("ExploreMainUI/chapters");
        const Rect frame = ScreenRectOf(*rows->parent()), first = ScreenRectOf(*rows->children()[0]);
        EXPECT_NEAR(first.y + first.height, frame.y + frame.height, 12);
    }
    EXPECT_THAT(TextOf("ExploreMainUI/chapters/chapter4/level"), "<color=#F57C57>Player level 45</color>");
    // Currencies from the highest type down; only the first counts down, below its limit.
    const std::vector<std::string> points = TextsOf("ExploreMainUI/points");
    EXPECT_TRUE(IsShown("ExploreMainUI/points/point300/refill"));
    EXPECT_FALSE(IsShown("ExploreMainUI/points/point301/refill"));
    EXPECT_EQ(NodeAt("ExploreMainUI/points")->children()[0]->name(), "point302");
    // The map names the chapters' places, and none of the main line's.
    const std::vector<std::string> places = TextsOf("ExploreMainUI/mapSlot");
    EXPECT_THAT(places, Contains("Glass Marsh"));
    EXPECT_THAT(places, Not(Contains("Stonewatch Ford")));
    // Each chapter's background is its scene-map picture.
    for (const auto& [chapter, picture] : {std::pair("chapter1", "RiftScene1"), std::pair("chapter2", "RiftScene2")}) {
        const Ref<Image> bg = NodeAt(Format("ExploreMainUI/chapters/{0}/bg", chapter))->Get<Image>();
        ASSERT_TRUE(bg);
        StepUntil([&] { return bg->sprite() != nullptr; });
        EXPECT_EQ(bg->sprite()->name, picture);
    }
    Screenshot("ExploreMain");
}

// From an item's source list the chapter asked for is chosen, though a later one is open, and comes first.
TEST_F(ExploreTest, ASourceListChoosesItsChapterAndScrollsToIt) {
    EnterGame();
    const auto source = New<goods_source::SourceTemplate>();
    source->sourceType = goods_source::SourceType::Explore;
    source->sourceID = 2;
    source->itemData = New<goods_source::GoodSourceItemData>();
    source->itemData->item_Type = 2;
    source->itemData->item_Id = 2001;
    source->itemData->needAmount = 20;
    Logic()->GoToGetGoodsTemplate(source);
    StepUntil([] { return IsShown("ExploreMainUI/chapters/chapter2/chosen"); });
    EXPECT_FALSE(IsShown("ExploreMainUI/chapters/chapter3/chosen"));
    EXPECT_EQ(UIMgr::singleton()->FindView<ExploreMainUI>()->curChapter, 2);
    EXPECT_FLOAT_EQ(NodeAt("ExploreMainUI/chapters")->anchoredPosition().y, 120 + 10);
    // The item looked for only shows what is owned and needed: a tap on it opens no tip.
    Step(10);
    Tap("ExploreMainUI/tracked/ItemGrid");
    Step(5);
    EXPECT_FALSE(IsOpen(backpack::ItemSimpleGridTipName));
    EXPECT_FALSE(IsOpen(backpack::ItemGridTipName));
    Screenshot("ExploreMainTracked");
    backend.size = {1024, 768};
    StepSeconds(0.5);
    Screenshot("ExploreMainTracked_4x3");
}

// Back goes on to the main line only where the hub opened the exploration; opened to find an item, it closes alone.
TEST_F(ExploreTest, BackOpensTheMainLineOnlyWhenTheHubOpenedTheExploration) {
    OpenMain();
    Tap("ExploreMainUI/Back");
    StepUntil([] { return !IsOpen(ExploreMainName) && IsOpen(main_line::MainLineName); });
    UIMgr::singleton()->Close(main_line::MainLineName);
    StepUntil([] { return !IsOpen(main_line::MainLineName); });

    const auto source = New<goods_source::SourceTemplate>();
    source->sourceType = goods_source::SourceType::Explore;
    source->sourceID = 2;
    source->itemData = New<goods_source::GoodSourceItemData>();
    source->itemData->item_Type = 2;
    source->itemData->item_Id = 2001;
    source->itemData->needAmount = 20;
    Logic()->GoToGetGoodsTemplate(source);
    StepUntil([] { return IsShown("ExploreMainUI/chapters/chapter2/chosen"); });
    Step(10);
    Tap("ExploreMainUI/Back");
    StepUntil([] { return !IsOpen(ExploreMainName); });
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(main_line::MainLineName));
}

TEST_F(ExploreTest, FiveResultsAreWalkedToOneAfterAnother) {
    OpenMain();
    SetPoints(Currency::ExplorePoint2, 5);
    Tap("ExploreMainUI/More");
    StepUntil([this] { return gate.CountOf(IExploreServer::Explore) == 1; });
    Settle();
    const Ref<ExploreMainUI> window = UIMgr::singleton()->FindView<ExploreMainUI>();
    EXPECT_TRUE(window->exploreIng);
    EXPECT_EQ(NodeAt("ExploreMainUI/resultList")->childCount(), 5);
    // Another chapter cannot be chosen while the results are walked to.
    TapFirstChapter();
    EXPECT_THAT(Tips(), Contains("The exploration cannot go on now."));
    StepUntil([&] { return !window->exploreIng; });
    EXPECT_TRUE(IsShown("ExploreMainUI/resultList/result5"));
    Screenshot("ExploreResults");

    // Five more: the list comes to rest on its newest entry. The third found a treasure, whose shine the list hides
    // while it is scrolled out of view.
    SetPoints(Currency::ExplorePoint2, 5);
    Tap("ExploreMainUI/More");
    StepUntil([&] { return window->exploreIng; });
    StepUntil([&] { return !window->exploreIng; });
    ASSERT_TRUE(window->scrollRect);
    StepSeconds(1);
    EXPECT_NEAR(window->scrollRect->normalizedPosition().y, 0, 0.01);
    const Ref<Node> third = NodeAt("ExploreMainUI/resultList/result3");
    const Ref<UIEffect> shine = third->GetBelow<UIEffect>(Search::All);
    ASSERT_TRUE(shine);
    const Ref<Camera> camera = window->RootCanvas()->camera();
    for (const float at : {0.0f, 1.0f}) {
        window->scrollRect->SetNormalizedPosition(1, at);
        Step(2);
        const bool inView =
            ContainsScreenPoint(*NodeAt("ExploreMainUI/resultClip"), WorldToScreen(third->position(), camera), camera);
        EXPECT_EQ(inView, at == 1) << at;
        EXPECT_EQ(shine->node()->active(), inView) << at;
    }
}

// At each stop the box opens beside the explorer, on the map, rather than under it.
TEST_F(ExploreTest, TheBoxOfAStopOpensBesideTheExplorer) {
    OpenMain();
    const Ref<ExploreMainUI> window = UIMgr::singleton()->FindView<ExploreMainUI>();
    const Ref<Node> explorer = NodeAt("ExploreMainUI/avatar");
    const Ref<Camera> drawing = CameraDrawing(*explorer);
    ASSERT_TRUE(drawing);
    window->ExploreOnce();
    StepUntil([&] { return window->showingStop; });
    Step(2);
    const std::optional<Rect> box = DrawnRectOf(*NodeAt("ExploreMainUI/box"));
    ASSERT_TRUE(box);
    EXPECT_THAT(OverlapsAmong({{"explorer", framing::ScreenBoundsOf(*explorer, *drawing)}, {"box", *box}}),
                testing::IsEmpty());
    EXPECT_TRUE(ScreenRectOf(*NodeAt("ExploreMainUI/view")).Contains(box->center()));
}

TEST_F(ExploreTest, ATrackedItemRisesByWhatAStopFindsOnceItsBoxHasOpened) {
    EnterGame();
    // The item looked for: 3 of it among a result's normal rewards, 2 more among its special ones.
    const Ref<standin::RewardAnswers> rewards = server.Get<standin::RewardAnswers>();
    const Reward sought = rewards->MakeReward(2, 2001, 3);
    const auto result = New<RewardSetInfo>();
    result->normalReward->AddRewardList({sought});
    result->normalReward->AddRewardList(rewards->RewardsOf(3701));
    result->specialRewards->AddRewardList({rewards->MakeReward(2, 2001, 2)});
    const auto answer = New<ExploreResultData>();
    answer->isScucess = true;
    answer->Rewards.Add(result);
    gate.Answer(IExploreServer::Explore, answer);
    SetPoints(Currency::ExplorePoint2, 5);

    const auto source = New<goods_source::SourceTemplate>();
    source->sourceType = goods_source::SourceType::Explore;
    source->sourceID = 3;
    source->itemData = New<goods_source::GoodSourceItemData>();
    source->itemData->item_Type = sought.subType;
    source->itemData->item_Id = sought.id;
    source->itemData->itemAmount = 4;
    source->itemData->needAmount = 20;
    Logic()->GoToGetGoodsTemplate(source);
    StepUntil([] { return IsShown("ExploreMainUI/chapters/chapter3/chosen"); });
    Step(10);
    const Ref<ExploreMainUI> window = UIMgr::singleton()->FindView<ExploreMainUI>();
    ASSERT_TRUE(window->dropFrom);
    EXPECT_EQ(window->dropFrom->count, 4);
    EXPECT_THAT(TextsOf("ExploreMainUI/tracked"), ElementsAre("<color=#ff7a6b>4</color>/20"));

    window->ExploreOnce();
    StepUntil([&] { return window->showingStop; });
    EXPECT_EQ(window->dropFrom->count, 4) << "not before the box has opened";
    // Another exploration while that box opens walks to the same stop again, and the avatar's arrival there does not
    // show it, nor count it, a second time.
    window->ExploreOnce();
    Settle();
    window->mapUI->CameraArriveOk.Raise();
    StepUntil([&] { return !window->exploreIng; });
    EXPECT_EQ(window->dropFrom->count, 4 + 5 + 5);
    EXPECT_THAT(TextsOf("ExploreMainUI/tracked"), ElementsAre("<color=#ff7a6b>14</color>/20"));
    EXPECT_EQ(NodeAt("ExploreMainUI/resultList")->childCount(), 2);
    EXPECT_TRUE(IsShown("ExploreMainUI/resultList/result2"));
}

TEST_F(ExploreTest, AnEntryWithoutARewardPlaceStillCountsTheTrackedItem) {
    EnterGame();
    const Ref<standin::RewardAnswers> rewards = server.Get<standin::RewardAnswers>();
    const auto data = New<ExploreResultShowItemData>();
    data->index = 1;
    data->Reward = New<RewardSetInfo>();
    data->Reward->normalReward->AddRewardList({rewards->MakeReward(2, 2001, 3)});
    data->Reward->specialRewards->AddRewardList({rewards->MakeReward(2, 2001, 2)});
    data->dropFrom = New<DropFromItemData>();
    data->dropFrom->itemData = New<goods_source::GoodSourceItemData>();
    data->dropFrom->itemData->item_Type = 2;
    data->dropFrom->itemData->item_Id = 2001;
    const auto entry = New<Node>("entry")->Add<ExploreResultItem>();
    entry->Init(data);
    EXPECT_EQ(data->dropFrom->count, 5);
    entry->node()->Destroy();
}

TEST_F(ExploreTest, TheStorehouseOpensOnTheNewestGroup) {
    EnterGame();
    Open(ExploreStoreHouseMainName);
    Step(10);
    EXPECT_TRUE(IsShown("ExploreStoreHouseMainUI/tab3/open"));
    EXPECT_TRUE(IsShown("ExploreStoreHouseMainUI/tab4/closed"));
    EXPECT_EQ(UIMgr::singleton()->FindView<ExploreStoreHouseMainUI>()->curChooseGroup, 3);
    EXPECT_TRUE(IsShown("ExploreStoreHouseMainUI/item301/found"));
    EXPECT_FALSE(IsShown("ExploreStoreHouseMainUI/item302/found"));
    Screenshot("ExploreStoreHouse");
    // The row starts at the newest group: each tab shows whole or not at all, on a 16:9 and a 4:3 screen.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        const Ref<Node> tabs = NodeAt("ExploreStoreHouseMainUI/tabs");
        const Rect shown = ScreenRectOf(*tabs->parent());
        int whole = 0;
        for (const Ref<Node>& tab : tabs->children()) {
            SCOPED_TRACE(Format("{0} at {1}", tab->name(), size.x));
            const Rect r = ScreenRectOf(*tab);
            const float inside = std::max(0.f, std::min(r.right(), shown.right()) - std::max(r.x, shown.x));
            EXPECT_TRUE(inside < 0.5f || inside > r.width - 0.5f) << inside << " of " << r.width;
            whole += inside > r.width - 0.5f;
        }
        EXPECT_GE(whole, 3);
        EXPECT_LT(ScreenRectOf(*NodeAt("ExploreStoreHouseMainUI/tab3")).x,
                  ScreenRectOf(*NodeAt("ExploreStoreHouseMainUI/tab4")).x);
    }
    Tap("ExploreStoreHouseMainUI/tab5");
    EXPECT_THAT(Tips(), ElementsAre("Fill the storehouse of group 4 first."));
    EXPECT_EQ(UIMgr::singleton()->FindView<ExploreStoreHouseMainUI>()->curChooseGroup, 3);
}

} // namespace
} // namespace game::explore
