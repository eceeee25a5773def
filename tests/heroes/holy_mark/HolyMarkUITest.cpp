#include "base/Numeric.h"
#include "economy/backpack/ui/cells/ItemGrid.h"
#include "economy/money/api/MoneyIconUI.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/HeroGrowUpUI.h"
#include "heroes/holy_mark/api/ValueRows.h"
#include "heroes/holy_mark/api/Windows.h"
#include "heroes/holy_mark/ui/core/HolyCoreResonanceTip.h"
#include "heroes/holy_mark/ui/core/HolyMarkStrengthUI.h"
#include "heroes/holy_mark/ui/making/HolyMarkMakeUI.h"
#include "heroes/holy_mark/ui/refine/HolyMarkRefineUI.h"
#include "heroes/holy_mark/ui/selection/HolyMarkConfigUI.h"
#include "heroes/holy_mark/ui/tab/HolyMarkDetail.h"
#include "heroes/holy_mark/ui/tab/HolyMarkSlotItem.h"
#include "heroes/holy_mark/ui/tips/HolyMarkTipItem.h"
#include "heroes/holy_mark/ui/tips/UIProsCommonText.h"
#include "records/holy_mark/Remote.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/holy_mark/HolyMarkAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/heroes/holy_mark/HolyMarkTestSupport.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"
#include "ui/widgets/layout/EllipseCarousel.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <initializer_list>

namespace game::holy_mark {
namespace {

using Result = HolyMarkEnum::eHolyMarkResult;
using testing::ElementsAre;

class HolyMarkUITest : public HolyMarkTest {
protected:
    Ref<HolyMarkDetail> OpenTab() {
        EnterGame();
        heroes()->OpenHeroGrowUp(1001, grow_up::HeroGrowUpInfoState::GrowUp, hero::HeroGrowUpMenuType::ShengYin);
        StepSeconds(1);
        const Ref<grow_up::HeroGrowUpUI> window = UIMgr::singleton()->FindView<grow_up::HeroGrowUpUI>();
        return window ? As<HolyMarkDetail>(window->Detail(hero::HeroGrowUpMenuType::ShengYin)) : nullptr;
    }
    /// The hero's core, open for feeding.
    Ref<HolyMarkStrengthUI> OpenStrength() {
        logic()->EnterStrength(Hero());
        StepSeconds(1);
        return UIMgr::singleton()->FindView<HolyMarkStrengthUI>();
    }
    /// Chooses for feeding every mark of those templates.
    void Choose(HolyMarkStrengthUI& window, std::initializer_list<int> templateIds) {
        for (const Ref<LocalHolyMarkData>& view : logic()->GetHolyMarkSortDic(-1))
            if (std::ranges::find(templateIds, view->dBHolyMarkData->templateID) != templateIds.end())
                window.ToggleAction(true, view->dBHolyMarkData->UUID);
    }
};

TEST_F(HolyMarkUITest, TheTabShowsSixSlotsByTypeAndEquipAllWithoutABetterMarkTips) {
    const Ref<HolyMarkDetail> tab = OpenTab();
    ASSERT_TRUE(tab);
    List<std::string> names;
    int filled = 0;
    for (const Ref<Node>& anchor : tab->MarkRoot) {
        const Ref<HolyMarkSlotItem> slot = anchor->children()[0]->Get<HolyMarkSlotItem>();
        names.Add(slot->node()->name());
        filled += slot->m_bFill ? 1 : 0;
    }
    EXPECT_THAT(names, ElementsAre("1", "2", "3", "1", "5", "6"));
    EXPECT_EQ(filled, 2);
    EXPECT_FALSE(tab->bHeroCanStrength);
    Screenshot("HolyMarkDetail");
    tab->OneKeyEquip();
    Step();
    EXPECT_THAT(Tips(), ElementsAre("No better mark to equip."));
    EXPECT_EQ(gate.CountOf(IHolyMarkServer::OneKeyEquipHolyMark), 0);

    Tap("HolyMarkDetail/slot1/2");
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("HollyMarkTipsRoot/HolyMarkGridTipItem/change"));
    Screenshot("HolyMarkGridTipItem");
    tab->ShowZonglan();
    Screenshot("HolyMarkOverview");
}

TEST_F(HolyMarkUITest, TheSelectionListsTheBestFirstAndAnEquipClosesIt) {
    EnterGame();
    HolyMarkConfigUI::OpenFor(Hero(), 2, 1);
    StepSeconds(1);
    const Ref<HolyMarkConfigUI> window = UIMgr::singleton()->FindView<HolyMarkConfigUI>();
    ASSERT_TRUE(window);
    EXPECT_EQ(logic()->selectHolyMarkType, 2);
    const Ref<LocalHolyMarkData> blue = logic()->GetHolyMarkSortDic(2).Find(
        [](const Ref<LocalHolyMarkData>& view) { return view->dBHolyMarkData->templateID == 10203; });
    window->SetGoodsData(blue->dBHolyMarkData);
    StepSeconds(0.5);
    Screenshot("HolyMarkConfigUI");
    const Ref<HolyMarkTipItem> second = window->HolyMarkTipContent->children()[1]->Get<HolyMarkTipItem>();
    second->Equip();
    Settle();
    StepSeconds(0.5);
    ASSERT_EQ(gate.CallsOf(IHolyMarkServer::EquipHolyMark).Count(), 1);
    EXPECT_EQ(std::get<1>(gate.CallsOf(IHolyMarkServer::EquipHolyMark)[0]), 1);
    EXPECT_FALSE(IsOpen(HolyMarkConfigName));
    EXPECT_EQ(logic()->selectHolyMarkType, -1);
}

TEST_F(HolyMarkUITest, FeedingPreviewsTheLevelAndTheSuccessShowsTheResonances) {
    EnterGame();
    const Ref<HolyMarkStrengthUI> window = OpenStrength();
    ASSERT_TRUE(window);
    for (const int templateId : {10203, 10403})
        window->ToggleAction(true, logic()
                                       ->GetHolyMarkSortDic(-1)
                                       .Find([&](const Ref<LocalHolyMarkData>& view) {
                                           return view->dBHolyMarkData->templateID == templateId;
                                       })
                                       ->dBHolyMarkData->UUID);
    EXPECT_EQ(window->NextLevelText->text(), "3");
    EXPECT_EQ(window->moneyText->text(), "200");
    const Ref<HolyMarkData> core = logic()->GetHeroHolyMarkData(Hero()->guid());
    const auto expOfLevel = [&] { return Format("{0}/{1}", core->exp, holycore_lv_Table::Find(core->Level())->exp); };
    EXPECT_EQ(window->ExpText->text(), expOfLevel()) << "the choice shows on the bars, not in the count";
    Screenshot("HolyMarkStrengthUI");
    window->StrengthBtn();
    Settle();
    StepSeconds(1);
    EXPECT_EQ(gate.CountOf(IHolyMarkServer::HolyCoreStrength), 1);
    EXPECT_TRUE(window->m_useList.IsEmpty());
    EXPECT_TRUE(IsOpen(HolyCoreResonanceSuccessTipName));
    Screenshot("HolyCoreResonanceSuccessTip");
    // Under the level-up's window the bar has run on: its experience is that of the new level, out of what it needs.
    ASSERT_EQ(core->Level(), 3);
    EXPECT_EQ(window->LevelText->text(), "3");
    EXPECT_EQ(window->ExpText->text(), expOfLevel());
}

// The level-up window's battle values are the core's own; the power pop-up that follows its closing starts from the
// hero's power before the feed, rises by what the core's value rose, and ends on the hero's power now.
TEST_F(HolyMarkUITest, TheCoresRiseIsTheRiseOfTheHerosPower) {
    ASSERT_TRUE(OpenTab());
    const int64_t before = Hero()->BattleValue();
    const Ref<HolyMarkStrengthUI> window = OpenStrength();
    ASSERT_TRUE(window);
    Choose(*window, {10203, 10403});
    window->StrengthBtn();
    Settle();
    StepSeconds(1);
    const Ref<HolyCoreResonanceSuccessTip> grew = UIMgr::singleton()->FindView<HolyCoreResonanceSuccessTip>();
    ASSERT_TRUE(grew);
    const int64_t rise = std::stoll(grew->NewBattleText->text()) - std::stoll(grew->OldBattleText->text());
    ASSERT_GT(rise, 0);
    const int64_t after = Hero()->BattleValue();
    EXPECT_EQ(after - before, rise);
    grew->Close();
    StepSeconds(0.3);
    const auto pill = [] {
        std::string texts;
        if (const Ref<Node> node = Node::FindInScene("BattleChangeUI"))
            for (const Ref<Label>& label : node->GetAllBelow<Label>())
                texts += label->text() + "|";
        return texts;
    };
    EXPECT_EQ(pill(), Format("{0}|{1}|", before, rise)) << "the pop-up starts from the power before the feed";
    StepSeconds(0.8);
    EXPECT_EQ(pill(), Format("{0}|", after));
}

// The chosen marks' experience shows as a lighter bar that runs on past the core's own: the core's bar draws nothing
// over that lead.
TEST_F(HolyMarkUITest, TheChosenMarksLeadOfTheBarIsInSight) {
    EnterGame();
    const Ref<HolyMarkStrengthUI> window = OpenStrength();
    ASSERT_TRUE(window);
    Choose(*window, {10203});
    StepSeconds(1);
    const Rect own = *DrawnRectOf(*NodeAt("HolyMarkStrengthUI/bar/filled"));
    const Rect preview = *DrawnRectOf(*NodeAt("HolyMarkStrengthUI/preview/filled"));
    ASSERT_GT(preview.right(), own.right() + 10);
    const NamedBoxes boxes{
        {"lead", Rect{own.right() + 1, preview.y, preview.right() - own.right() - 2, preview.height}},
        {"core's bar", *DrawnRectOf(*NodeAt("HolyMarkStrengthUI/bar"))}};
    EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
    Screenshot("HolyMarkStrengthUI.lead");
}

TEST_F(HolyMarkUITest, FeedingCostsTheGoldShownTakesTheMarksFedAndGivesBackWhatItsTipSays) {
    EnterGame();
    const Ref<HolyMarkStrengthUI> window = OpenStrength();
    ASSERT_TRUE(window);
    Ledger ledger(*this);
    Ledger::Changes fed;
    for (const int templateId : {10203, 10403}) {
        const Ref<DBHolyMarkData> mark = logic()
                                             ->GetHolyMarkSortDic(-1)
                                             .Find([&](const Ref<LocalHolyMarkData>& view) {
                                                 return view->dBHolyMarkData->templateID == templateId;
                                             })
                                             ->dBHolyMarkData;
        window->ToggleAction(true, mark->UUID);
        fed[Format("{0} {1}", EnumName(mark->itemType), templateId)] = -1;
    }
    const int gold = std::stoi(window->moneyText->text());
    window->StrengthBtn();
    Settle();
    EXPECT_THAT(Tips(), testing::ElementsAre("Given back: Whetstones x10"));
    ledger.ExpectChanged(fed + Ledger::Changes{{"Gold", -gold}, {"NormalRefineStone", +10}});
    ledger.ExpectSameAfterRelogin();
}

// The price per mark and the share of a refine charge that comes back are the value table's, which the window and
// the tip show and the server counts alike: a charge of 3 at a share of 0.5 gives back 2, rounded half to even.
TEST_F(HolyMarkUITest, FeedingCostsAndGivesBackWhatTheValueTableSays) {
    SetTable("value", SampleWith("value", {{rows::HolyCore_UnitConsumeMoney, {{"value", "30"}}},
                                           {rows::RefineConsumeMoneyReturnPercentage, {{"value", "0.5"}}}}));
    EnterGame();
    const Ref<HolyMarkStrengthUI> window = OpenStrength();
    ASSERT_TRUE(window);
    const Ref<DBHolyMarkData> refined =
        logic()
            ->GetHolyMarkSortDic(-1)
            .Find([](const Ref<LocalHolyMarkData>& view) { return view->dBHolyMarkData->templateID == 10203; })
            ->dBHolyMarkData;
    server.Get<standin::HolyMarkAnswers>()->db->refineMarkChargeDic.Set(refined->UUID, 3);
    logic()->db->refineMarkChargeDic.Set(refined->UUID, 3);
    Ledger ledger(*this);
    Choose(*window, {10203, 10403});
    EXPECT_EQ(window->moneyText->text(), "90") << "three marks";
    window->StrengthBtn();
    Settle();
    EXPECT_THAT(Tips(), testing::ElementsAre("Given back: Whetstones x17")) << "15 of the marks, 2 of the charge";
    ledger.Ignore("Item_HolyMark 10203");
    ledger.Ignore("Item_HolyMark 10403");
    ledger.ExpectChanged({{"Gold", -90}, {"NormalRefineStone", +17}});
}

// The tip of what came back shows over the window of the core's level-up, which opens with it: the tip stands clear of
// the window's figures and rows on a 16:9 and a 4:3 screen.
TEST_F(HolyMarkUITest, TheGivenBackTipLeavesTheLevelUpsRowsInSight) {
    EnterGame();
    const Ref<HolyMarkStrengthUI> window = OpenStrength();
    ASSERT_TRUE(window);
    Choose(*window, {10203, 10403});
    window->StrengthBtn();
    StepSeconds(0.5);
    ASSERT_THAT(Tips(), testing::SizeIs(1));
    const Ref<HolyCoreResonanceSuccessTip> grew = UIMgr::singleton()->FindView<HolyCoreResonanceSuccessTip>();
    ASSERT_TRUE(grew);
    ASSERT_GT(grew->Content->childCount(), 0);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        SCOPED_TRACE(size.x);
        NamedBoxes boxes{{"tip", *DrawnRectOf(*NodeAt("MessageTip"))}};
        for (const char* row : {"HolyCoreResonanceSuccessTip/levels", "HolyCoreResonanceSuccessTip/battles"})
            boxes.emplace_back(row, *DrawnRectOf(*NodeAt(row)));
        for (const Ref<Node>& row : grew->Content->children())
            if (const std::optional<Rect> box = DrawnRectOf(*row))
                boxes.emplace_back(row->name(), *box);
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
    }
    Screenshot("HolyCoreResonanceSuccessTip.givenBack");
}

TEST_F(HolyMarkUITest, MakingOpensOnModeOneAndTheRingSnapsToTheFront) {
    EnterGame();
    Await(logic()->EnterMake(0, 0, false));
    StepSeconds(1);
    const Ref<HolyMarkMakeUI> window = UIMgr::singleton()->FindView<HolyMarkMakeUI>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curSelectIndex, 1);
    EXPECT_FALSE(window->IsMakeUIOpen());
    EXPECT_EQ(window->TipsText->text(), "Luck: Radiant");
    EXPECT_EQ(window->sliderTxt->text(), "150/300");
    Screenshot("HolyMarkMakeUI");

    ASSERT_EQ(window->holyMarkItems.Count(), window->m_moveDatas.Count());
    for (int i = 0; i < window->holyMarkItems.Count(); ++i)
        EXPECT_EQ(window->holyMarkItems[i].id, window->m_moveDatas[i].id);

    // The luck bar: a whole number of caps is full, any other share keeps its fraction.
    const float start = window->sliderEffPoint->localPosition().x;
    window->SetBufferSliderValue(1);
    const float full = window->sliderEffPoint->localPosition().x;
    ASSERT_GT(full, start); // the sample's luck is half its cap
    window->SetBufferSliderValue(1.25f);
    EXPECT_NEAR(window->sliderEffPoint->localPosition().x, start - (full - start) * 0.5f, 1e-3);
    const List<Ref<ParticleSystem>> glow = window->sliderEffLine->GetAllBelow<ParticleSystem>(Search::All);
    ASSERT_FALSE(glow.IsEmpty());
    for (const Ref<ParticleSystem>& particles : glow)
        EXPECT_EQ(particles->material()->GetTextureOffset("_MaskTex"), Vector2(0.75f, 0));

    window->SetTarAngle(2);
    EXPECT_EQ(window->GetMoveDataById(2)->angle, 270);
    window->GetMoveDataById(2)->angle = 80;
    window->closeTarIndex = 2;
    window->isCloseTarIndex = true;
    StepSeconds(8);
    EXPECT_EQ(window->curSelectIndex, 2);

    window->OnClickOpenMakeUI();
    window->MakeBtn();
    Settle();
    StepSeconds(1);
    ASSERT_EQ(gate.CountOf(IHolyMarkServer::MakeHolyMark), 1);
    EXPECT_EQ(window->MarkSuccPart->childCount(), 1);
    Screenshot("HolyMarkMakePanel");
}

class HolyMarkLuckTest : public HolyMarkUITest {
protected:
    /// The window on mode 1 at level 1, with that much luck there.
    Ref<HolyMarkMakeUI> OpenWithLuck(int luck) {
        server.Get<standin::HolyMarkAnswers>()->db->luckyDic.Set(1, luck);
        EnterGame();
        Await(logic()->EnterMake(0, 0, false));
        StepSeconds(1);
        return UIMgr::singleton()->FindView<HolyMarkMakeUI>();
    }
    static Ref<Slider> Bar(const HolyMarkMakeUI& window) { return window.uINodeSliderTextTween->m_slider(); }
    void Make(HolyMarkMakeUI& window) {
        window.MakeBtn();
        Settle();
    }
};

TEST_F(HolyMarkLuckTest, TheNumbersFollowTheBarThroughEachMake) {
    const Ref<HolyMarkMakeUI> window = OpenWithLuck(150);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->sliderTxt->text(), "150/300");
    Make(*window);
    ASSERT_EQ(gate.CountOf(IHolyMarkServer::MakeHolyMark), 1);
    Step(12); // halfway through the bar's run
    const float shown = Bar(*window)->value() * 300;
    EXPECT_GT(shown, 150);
    EXPECT_LT(shown, 170);
    EXPECT_EQ(window->sliderTxt->text(), Format("{0}/300", RoundToInt(shown)));
    StepSeconds(1);
    EXPECT_EQ(window->sliderTxt->text(), "170/300");
    Make(*window);
    StepSeconds(1);
    EXPECT_NEAR(Bar(*window)->value(), 190.0f / 300, 1e-5);
    EXPECT_EQ(window->sliderTxt->text(), "190/300");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("HolyMarkMakeUI.afterMakes{0}x{1}", size.x, size.y));
    }
}

TEST_F(HolyMarkLuckTest, AMakeThatFillsTheLuckEmptiesTheBarAndARefreshShowsTheLuckOverAFullOne) {
    const Ref<HolyMarkMakeUI> window = OpenWithLuck(290);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->sliderTxt->text(), "290/300");
    // The stand-in starts the luck again at 0, below the first rank's cap of 100.
    Make(*window);
    StepSeconds(1);
    EXPECT_EQ(window->makeSliderCount, 1);
    EXPECT_EQ(Bar(*window)->value(), 0);
    EXPECT_EQ(window->sliderTxt->text(), "0/100");
    // Any other refresh sets the bar at once, full for the pass it carries, and its numbers are the luck's own.
    window->ClickFilterBtn(1);
    EXPECT_EQ(Bar(*window)->value(), 1);
    EXPECT_EQ(window->sliderTxt->text(), "0/100");
}

TEST_F(HolyMarkLuckTest, ALevelChosenDuringTheRunStopsItAndTheNumbersAreTheLuckOwn) {
    const Ref<HolyMarkMakeUI> window = OpenWithLuck(290);
    ASSERT_TRUE(window);
    Make(*window);
    Step(3);
    window->ClickFilterBtn(1);
    StepSeconds(1);
    // The run, had it gone on, would end on its own numbers over a full bar: "100/100".
    EXPECT_EQ(Bar(*window)->value(), 1);
    EXPECT_EQ(window->sliderTxt->text(), "0/100");
}

TEST_F(HolyMarkLuckTest, TheBarIsCutIntoTheCellsOfItsLevel) {
    const Ref<HolyMarkMakeUI> window = OpenWithLuck(150);
    ASSERT_TRUE(window);
    const std::optional<Rect> bar = DrawnRectOf(*window->uINodeSliderTextTween->node());
    ASSERT_TRUE(bar);
    // Level 1 has three cells: two marks, at a third and at two thirds of the bar.
    const List<Ref<Node>>& marks = window->sliderSpitGroup->children();
    ASSERT_EQ(marks.Count(), 2);
    for (int i = 0; i < marks.Count(); ++i) {
        const std::optional<Rect> mark = DrawnRectOf(*marks[i]);
        ASSERT_TRUE(mark);
        EXPECT_NEAR(mark->center().x, bar->x + bar->width * static_cast<float>(i + 1) / 3, 2) << i;
    }
}

/// The count that a backpack cell names.
std::string CountOf(const backpack::ItemGrid& cell) {
    return Format("{0} {1}", EnumName(cell.GetData()->I_itemType()), cell.GetData()->I_templateID());
}

TEST_F(HolyMarkUITest, MakingCostsThePriceAndMaterialsShownAndGivesTheMarkItShows) {
    EnterGame();
    Await(logic()->EnterMake(0, 0, false));
    StepSeconds(1);
    const Ref<HolyMarkMakeUI> window = UIMgr::singleton()->FindView<HolyMarkMakeUI>();
    ASSERT_TRUE(window);
    window->OnClickOpenMakeUI();
    Step(2);
    Ledger ledger(*this);
    // The price beside its currency, and each material's cell with "held/needed".
    Ledger::Changes shown = Ledger::Price(window->MoneyIcon->node(), window->moneyText);
    const List<Ref<backpack::ItemGrid>> materials = window->ItemContent->GetAllBelow<backpack::ItemGrid>();
    ASSERT_FALSE(materials.IsEmpty());
    for (const Ref<backpack::ItemGrid>& cell : materials) {
        const std::string count = cell->node()->GetBelow<Label>()->text();
        shown[CountOf(*cell)] -= std::stoi(count.substr(count.rfind('/') + 1));
    }
    window->MakeBtn();
    Settle();
    StepSeconds(1);
    const List<Ref<backpack::ItemGrid>> made = window->MarkSuccPart->GetAllBelow<backpack::ItemGrid>();
    ASSERT_EQ(made.Count(), 1);
    ledger.ExpectChanged(shown + Ledger::Changes{{CountOf(*made[0]), +1}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(HolyMarkUITest, RefiningCostsWhatItsCountersShowAndSavingNothing) {
    // Enough of the high stones that a refine with no line locked takes.
    server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::HighRefineStone)->count = 100;
    EnterGame();
    logic()->EnterRefine(Hero(), GoldOfSlot(0)->UUID);
    StepSeconds(1);
    const Ref<HolyMarkRefineUI> window = UIMgr::singleton()->FindView<HolyMarkRefineUI>();
    ASSERT_TRUE(window);
    Ledger ledger(*this);
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "with a line locked" : "with no line locked");
        if (locked) {
            window->ToggleAction(true, 0);
            Step(2); // the icon's picture
        }
        const Ledger::Changes shown = Ledger::Price(window->UseMoneyIcon->node(), window->UseNumText) +
                                      Ledger::Price(window->UseMoneyIcon2->node(), window->UseNumText2);
        Await(window->RefineBtnClick());
        Settle();
        StepSeconds(1);
        ASSERT_TRUE(window->newDBHolyMarkData);
        ledger.ExpectChanged(shown);
        // A candidate that scores lower is kept only once the player confirms it.
        const Task<> saving = window->SaveBtnClick();
        Settle();
        if (IsOpen("MessageBox"))
            Tap("MessageBox/OK");
        Await(saving);
        Settle();
        EXPECT_FALSE(window->newDBHolyMarkData);
        ledger.ExpectChanged();
    }
    ledger.ExpectSameAfterRelogin();
}

struct MakeShortfall {
    const char* name;
    int level;
    bool isSenior;
    void (*arrange)(standin::GameServer& server);
    const char* materialCount = nullptr;            // of the first material of a level 1 mark, in place of its table's
    const char* paidDiamonds = nullptr;             // a fourth material of a level 1 mark: that many paid diamonds
    std::map<std::string, std::string> row101 = {}; // more cells of the level 1 mark's row
};

class HolyMarkMakeShortfallTest : public HolyMarkTest, public testing::WithParamInterface<MakeShortfall> {};

// The making window asks only for what the rules allow, so these go to the stand-in directly: each is refused, and
// costs nothing.
TEST_P(HolyMarkMakeShortfallTest, IsRefusedBeforeAnythingIsTaken) {
    GetParam().arrange(server);
    if (GetParam().materialCount)
        SetTable("makemark", SampleWith("makemark", {{101, {{"amount1", GetParam().materialCount}}}}));
    if (GetParam().paidDiamonds)
        SetTable("makemark",
                 SampleWith("makemark",
                            {{101, {{"itemtype4", "1"}, {"item4", "2"}, {"amount4", GetParam().paidDiamonds}}}}));
    if (!GetParam().row101.empty())
        SetTable("makemark", SampleWith("makemark", {{101, GetParam().row101}}));
    EnterGame();
    Ledger ledger(*this);
    const Task<Ref<MakeHolyMarkResult>> answer =
        Player::Me()->SendR(IHolyMarkServer::MakeHolyMark, GetParam().level, 1, GetParam().isSenior);
    const Ref<MakeHolyMarkResult> result = Await(answer);
    EXPECT_FALSE(result && result->isSuccess);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

void SetMoney(standin::GameServer& server, standin::MoneyAnswers::Currency type, int64_t count) {
    server.Get<standin::MoneyAnswers>()->Record(type)->count = count;
}

// A level 1 mark asks player level 1, a material 2001, and 1000 gold or else 50 diamonds; a level 2 mark asks player
// level 90, where the sample player is at 30.
INSTANTIATE_TEST_SUITE_P(
    Refusals, HolyMarkMakeShortfallTest,
    testing::Values(MakeShortfall{"BelowThePlayerLevel", 2, false, [](standin::GameServer&) {}},
                    MakeShortfall{"TooLittleGold", 1, false,
                                  [](standin::GameServer& server) {
                                      SetMoney(server, standin::MoneyAnswers::Currency::Gold, 999);
                                  }},
                    MakeShortfall{"NoMaterial", 1, false,
                                  [](standin::GameServer& server) {
                                      server.Get<standin::BackPackAnswers>()
                                          ->Find(backpack::BackPackEnum::ItemType::Item_Normal, 2001)
                                          ->count = 0;
                                  }},
                    MakeShortfall{"AMaterialBelowNothing", 1, false, [](standin::GameServer&) {}, "-1"},
                    MakeShortfall{"TooFewDiamonds", 1, true,
                                  [](standin::GameServer& server) {
                                      SetMoney(server, standin::MoneyAnswers::Currency::SystemYB, 30);
                                      SetMoney(server, standin::MoneyAnswers::Currency::RechargeYB, 19);
                                  }},
                    // 50 diamonds of either kind and 15 paid ones, where 40 and 20 are held.
                    MakeShortfall{"BothKindsOfDiamondsPastThePurse", 1, true,
                                  [](standin::GameServer& server) {
                                      SetMoney(server, standin::MoneyAnswers::Currency::SystemYB, 40);
                                      SetMoney(server, standin::MoneyAnswers::Currency::RechargeYB, 20);
                                  },
                                  nullptr, "15"},
                    // The second material takes the first one's back: together nothing, but each is weighed as it
                    // is given.
                    MakeShortfall{"AMaterialAndOneBelowNothingWhereNoneIsHeld",
                                  1,
                                  false,
                                  [](standin::GameServer& server) {
                                      server.Get<standin::BackPackAnswers>()
                                          ->Find(backpack::BackPackEnum::ItemType::Item_Normal, 2001)
                                          ->count = 0;
                                  },
                                  nullptr,
                                  nullptr,
                                  {{"itemtype2", "2"}, {"item2", "2001"}, {"amount2", "-1"}}},
                    // A material of gold below nothing would cancel the price, where no gold is held.
                    MakeShortfall{
                        "GoldBelowNothingAgainstThePrice",
                        1,
                        false,
                        [](standin::GameServer& server) { SetMoney(server, standin::MoneyAnswers::Currency::Gold, 0); },
                        nullptr,
                        nullptr,
                        {{"itemtype2", "1"}, {"item2", "1"}, {"amount2", "-1000"}}},
                    // A material in a currency of which the player keeps no amount.
                    MakeShortfall{"ACurrencyThePurseLacks",
                                  1,
                                  false,
                                  [](standin::GameServer&) {},
                                  nullptr,
                                  nullptr,
                                  {{"itemtype2", "1"}, {"item2", "999"}, {"amount2", "5"}}}),
    [](const testing::TestParamInfo<MakeShortfall>& info) { return std::string(info.param.name); });

struct RefineShortfall {
    const char* name;
    int templateId;
    int locks;
    int highStones = 100;
    const char* highStonePrice = nullptr; // in place of the price of the first mark level with no line locked
    bool highStonesInGold = false;        // the values name gold for the high stones, and the purse holds 2000
};

class HolyMarkRefineShortfallTest : public HolyMarkTest, public testing::WithParamInterface<RefineShortfall> {};

// The refining window opens only for a mark that may be refined and asks only what the purse covers, so these go to
// the stand-in directly: each is refused, and costs nothing.
TEST_P(HolyMarkRefineShortfallTest, IsRefusedBeforeAnythingIsTaken) {
    const RefineShortfall& c = GetParam();
    server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::HighRefineStone)->count = c.highStones;
    if (c.highStonePrice)
        SetTable("markshape", SampleWith("markshape", {{1, {{"money_num_1_2", c.highStonePrice}}}}));
    if (c.highStonesInGold) {
        SetTable("value", SampleWith("value", {{rows::RefineConsumeMoneyIDs[1], {{"value", "1"}}}}));
        SetMoney(server, standin::MoneyAnswers::Currency::Gold, 2000);
    }
    Guid mark;
    for (const Ref<backpack::ItemData>& item : server.Get<standin::BackPackAnswers>()->bag->items.Values())
        if (item->templateID == c.templateId)
            mark = item->UUID;
    List<int> locks;
    for (int line = 0; line < c.locks; ++line)
        locks.Add(line);
    EnterGame();
    Ledger ledger(*this);
    const Task<Ref<RefineHolyMarkResult>> answer = Player::Me()->SendR(IHolyMarkServer::RefineHolyMark, mark, locks);
    const Ref<RefineHolyMarkResult> result = Await(answer);
    EXPECT_NE(result ? result->result : Result::Success, Result::Success);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// 10105 is the Gold mark of four lines that hero 1001 wears; 10404 a Purple one of two lines. With no line locked a
// refine asks 50 high stones and 2000 gold: 2050 gold when the values name gold for both.
INSTANTIATE_TEST_SUITE_P(Refusals, HolyMarkRefineShortfallTest,
                         testing::Values(RefineShortfall{"APurpleMark", 10404, 0},
                                         RefineShortfall{"EveryLineLocked", 10105, 4},
                                         RefineShortfall{"TooFewStones", 10105, 0, 49},
                                         RefineShortfall{"AStonePriceBelowNothing", 10105, 0, 100, "-50"},
                                         RefineShortfall{"GoldForTheStonesAndGold", 10105, 0, 100, nullptr, true}),
                         [](const testing::TestParamInfo<RefineShortfall>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HolyMarkUITest, RefiningLocksLinesShowsTheCandidateAndSaves) {
    EnterGame();
    logic()->EnterRefine(Hero(), GoldOfSlot(0)->UUID);
    StepSeconds(1);
    const Ref<HolyMarkRefineUI> window = UIMgr::singleton()->FindView<HolyMarkRefineUI>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->UseNumText->text(), "50");
    EXPECT_EQ(window->UseNumText2->text(), "2000");
    window->ToggleAction(true, 0);
    EXPECT_EQ(window->UseNumText->text(), "5");
    Await(window->RefineBtnClick());
    Settle();
    StepSeconds(1);
    EXPECT_TRUE(window->newDBHolyMarkData);
    Screenshot("HolyMarkRefineUI");
    Await(window->SaveBtnClick());
    Settle();
    EXPECT_EQ(gate.CountOf(IHolyMarkServer::SaveRefineHolyMark), 1);
    EXPECT_FALSE(window->newDBHolyMarkData);
}

TEST_F(HolyMarkTest, AnAttributeNumberShowsItsChangeBesideIt) {
    EnterGame();
    Assets::Get().AddFile("UI/Test/ProsText.xml", R"(<Node><Canvas/><SimpleView/>
        <Label name="pros" rect="0 0 300 40"><UIProsCommonText/><UINodeNumberRunTween m_auto="false"/>
          <Label name="change" rect="0 0 100 40"><UINodeNumberRunTween m_auto="false"/></Label>
        </Label></Node>)");
    UIMgr::singleton()->RegUI({"ProsText", "UI/Test/ProsText"});
    const Ref<View> view = UIMgr::singleton()->Open("ProsText");
    Step();
    const Ref<UIProsCommonText> pros = view->node()->GetBelow<UIProsCommonText>();
    ASSERT_TRUE(pros);
    const Ref<Node> change = pros->node()->Child(0);
    const auto shown = [&] { return change->active() ? change->Get<Label>()->text() : std::string("hidden"); };

    struct Case {
        int64_t v;
        bool changeVisible;
        std::string change;
    };
    for (const Case& c :
         {Case{0, true, "hidden"}, Case{0, false, "+0"}, Case{20, true, "+20"}, Case{-20, true, "-20"}}) {
        pros->SetData(100, c.v, c.changeVisible);
        StepSeconds(1);
        EXPECT_EQ(shown(), c.change) << c.v << " " << c.changeVisible;
    }
    EXPECT_EQ(pros->node()->Get<Label>()->text(), "100");
    EXPECT_NEAR(change->localPosition().x, pros->node()->Get<Label>()->preferredWidth(), 1e-3);

    // The newer setters: a hidden change appears at once, a shown one counts on, and none hides it.
    pros->SetData(100, 0, true);
    StepSeconds(1);
    pros->OnlySetDataNew(150, 30, true);
    EXPECT_EQ(pros->node()->Get<Label>()->text(), "150");
    EXPECT_EQ(shown(), "+30");
    pros->SetDataNew(180, 45, true);
    StepSeconds(1);
    EXPECT_EQ(pros->node()->Get<Label>()->text(), "180");
    EXPECT_EQ(shown(), "+45");
    pros->SetDataNew(180, 0, true);
    EXPECT_EQ(shown(), "hidden");
}

TEST(EllipseCarouselTest, PlacesWrapsAndOrdersByHeight) {
    const Vector2 front = EllipseCarousel::Place({0, 0}, 300, 100, 270);
    EXPECT_NEAR(front.x, 0, 1e-3);
    EXPECT_NEAR(front.y, -100, 1e-3);
    EXPECT_EQ(EllipseCarousel::Wrap(450), 90);
    EXPECT_EQ(EllipseCarousel::Wrap(-10), 350);
    EXPECT_EQ(EllipseCarousel::Wrap(360), 360);
    EXPECT_FLOAT_EQ(EllipseCarousel::DragDelta({10, 3, 0}, 0.5f, 2), 10);
}

} // namespace
} // namespace game::holy_mark
