/*
 * Checks the star tab: what it shows of the next star, the step that buys it, and the pop-up that
 * presents it. Fragments pay for a star; when some are missing, star stones fill the gap and a box
 * asks first, while a full count sends the request at once. After the answer the pop-up plays an
 * entrance and covers the hero window, which refreshes its tab when it shows again. The tests
 * therefore step the clock past the entrance before they read the pop-up's rows and stars.
 */
#include "tests/heroes/grow_up/GrowTabsTest.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/tabs/breakthrough/TuPoDetail.h"
#include "heroes/grow_up/ui/tabs/breakthrough/TuPoSuccessUI.h"
#include "heroes/hero_widgets/ui/ShuXingUpItem.h"
#include "records/hero/DBHero.h"
#include "records/hero/Remote.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "ui/tweens/groups/UINodeListTween.h"
#include "ui/widgets/numbers/BattleChangeUI.h"
#include "ui/windows/UIMgr.h"
#include <algorithm>

namespace game::grow_up {

using hero::HeroGrowUpMenuType;
using hero::IHeroServer;
using testing::Contains;
using testing::ElementsAre;

namespace {

class BreakthroughTabTest : public GrowTabsTest {
protected:
    Ref<TuPoDetail> OpenBreakthrough() { return OpenTab<TuPoDetail>(HeroGrowUpMenuType::TuPo); }
    // Null while the pop-up is closed.
    static Ref<TuPoSuccessUI> PopUp() { return UIMgr::singleton()->FindView<TuPoSuccessUI>(TuPoSuccessUIName); }
    // Keeps the order of the children and skips those that are not attribute rows.
    static std::vector<std::string> RowNames(const Ref<Node>& parent) {
        std::vector<std::string> names;
        for (const Ref<Node>& child : parent->children())
            if (const Ref<hero_widgets::ShuXingUpItem> row = child->Get<hero_widgets::ShuXingUpItem>())
                names.push_back(row->text->text());
        return names;
    }
};

TEST_F(BreakthroughTabTest, ShowsTheNextStarAndWhatItCosts) {
    const Ref<TuPoDetail> tab = OpenBreakthrough();
    ASSERT_TRUE(tab);
    EXPECT_THAT(RowNames(tab->AttrTrans),
                ElementsAre("Level limit", "Attack growth", "HP growth", "Attack assist growth", "HP assist growth"));
    EXPECT_EQ(tab->itemCountText->text(), "<color=#ff7a6b>8</color>/10");
    // 8 held of 10 needed; the star stones do not count towards the bar.
    EXPECT_FLOAT_EQ(tab->slide->value(), 0.8f);
    EXPECT_TRUE(tab->nextStarTrans->active());
    EXPECT_TRUE(tab->tuPoEffEct->active()) << "star stones make up the fragments";
    Screenshot("TuPoDetail");
}

// The skill to come is the next star's that has one: Brann's third star keeps an empty slot, so at two stars his tab
// names the passive of his fifth, as Corvin's names that of his third and Isolt's that of hers.
TEST_F(BreakthroughTabTest, TheSkillToComeIsTheNextStarsThatHasOne) {
    // Only Brann's star is set here; Isolt and Corvin keep theirs from the sample data.
    answers->Find(Brann)->dbhero->starLevel = 2;
    const std::pair<int, const char*> heroes[] = {{Isolt, "Banked Coals"}, {Corvin, "Keen Edge"}, {Brann, "Keen Edge"}};
    for (const auto& [heroID, skill] : heroes) {
        SCOPED_TRACE(heroID);
        const Ref<TuPoDetail> tab = OpenTab<TuPoDetail>(HeroGrowUpMenuType::TuPo, heroID);
        ASSERT_TRUE(tab);
        EXPECT_TRUE(tab->SkillName->node()->active());
        EXPECT_EQ(tab->SkillName->text(), skill);
        EXPECT_NE(tab->SkillDesc->text(), "No description yet.");
        // Closed and settled before the loop goes on, so that the next hero's tab is opened anew.
        UIMgr::singleton()->Close(HeroGrowUpName);
        Settle();
    }
}

// The pop-up of a star names the skill that the star brings, and none for a star whose slot is empty.
TEST_F(BreakthroughTabTest, ThePopUpOfAStarShowsItsSkillOrNone) {
    const std::pair<int, const char*> heroes[] = {{Brann, ""}, {Corvin, "Keen Edge"}};
    for (const auto& [heroID, skill] : heroes) {
        SCOPED_TRACE(heroID);
        answers->Find(heroID)->dbhero->starLevel = 2;
        // A fragment's item id is its hero's id. 50 cover this star without star stones, so the
        // tap sends the request with no box in between.
        SetCount(ItemType::Item_Fragment, heroID, 50);
        OpenTab<TuPoDetail>(HeroGrowUpMenuType::TuPo, heroID);
        Tap("breakBtn");
        StepSeconds(3);
        ASSERT_EQ(Hero(heroID)->dbHero()->dbStarLevel(), 3);
        const Ref<TuPoSuccessUI> popUp = PopUp();
        ASSERT_TRUE(popUp);
        EXPECT_EQ(popUp->SkillRoot->active(), *skill != 0);
        if (*skill)
            EXPECT_EQ(popUp->SkillName->text(), skill);
        // The pop-up goes first, as it lies over the hero window.
        UIMgr::singleton()->Close(TuPoSuccessUIName);
        UIMgr::singleton()->Close(HeroGrowUpName);
        Settle();
    }
}

// The power change lies in the title bar clear of the page's title and of the star page's three currencies.
TEST_F(BreakthroughTabTest, ThePowerChangeLeavesTheTitleAndTheCurrenciesClear) {
    OpenBreakthrough();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        Step(2);
        // Shown directly, so that no star has to rise for it.
        BattleChangeMgr::singleton()->CreateBattleChangeUI(2285, 123456);
        StepSeconds(0.3);
        const Ref<Node> bar = NodeAt("HeroGrowUpUI/TopTitle");
        const Ref<Node> currencies = bar->FindBelow("MoneyItemRoot");
        NamedBoxes boxes{{"power", *DrawnRectOf(*NodeAt("BattleChangeUI"))}};
        for (const Ref<Node>& row : {bar->FindBelow("ReturnBtnGroup"), bar->FindBelow("title")->parent()})
            boxes.emplace_back(row->name(), *DrawnRectOf(*row));
        // Slots that are switched off are left out. With three boxes in the list before the first
        // slot, that slot is named `currency 1`.
        for (const Ref<Node>& slot : currencies->children())
            if (slot->activeInTree())
                boxes.emplace_back("currency " + std::to_string(boxes.size() - 2), *DrawnRectOf(*slot));
        // Power, back button group, title and three currencies. The count is checked because an
        // overlap test over fewer boxes would pass too easily.
        ASSERT_EQ(boxes.size(), 6) << "three currencies";
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
        Screenshot(Format("BattleChangeUI.{0}", size.x));
        // Lets the display run out before the next size shows its own.
        StepSeconds(3);
    }
}

TEST_F(BreakthroughTabTest, StarStonesAskFirstThenTheStarRisesAndThePopUpShowsIt) {
    const Ref<TuPoDetail> tab = OpenBreakthrough();
    ConfirmStep("breakBtn", "This star uses 2 star stones for the missing fragments. Go ahead?",
                IHeroServer::HeroBreaktThrough);
    EXPECT_EQ(Hero()->dbHero()->dbStarLevel(), 4);

    const Ref<TuPoSuccessUI> popUp = PopUp();
    ASSERT_TRUE(popUp);
    StepSeconds(0.05);
    // Comes about 0.15 seconds after OK, while the entrance still plays, and must have no effect.
    popUp->Close();
    Step();
    EXPECT_TRUE(PopUp()) << "the entrance cannot be cut short";
    StepSeconds(3);
    EXPECT_THAT(RowNames(popUp->AttrTrans),
                ElementsAre("Level limit", "Attack growth", "HP growth", "Attack assist growth", "HP assist growth"));
    ASSERT_EQ(popUp->AttrTrans->children().Count(), 5);
    for (const Ref<Node>& row : popUp->AttrTrans->children())
        EXPECT_TRUE(row->Get<hero_widgets::ShuXingUpItem>()->UpNumObj->active());
    EXPECT_TRUE(popUp->guide->active());
    EXPECT_FALSE(popUp->AdvancedEff->active()) << "star 4 keeps the colour of stars 1-5";
    // The tween holds just the lit stars: 4 of the 5 active nodes in the row.
    ASSERT_EQ(popUp->startNodeListTween->m_nodes.Count(), 4) << "four lit stars";
    const List<Ref<Node>>& stars = popUp->starContent->children();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(popUp->startNodeListTween->m_nodes[i], stars[i]) << "revealed in turn, the first ones of the row";
    EXPECT_EQ(std::count_if(stars.begin(), stars.end(), [](const Ref<Node>& star) { return star->active(); }), 5)
        << "of the five of the colour";
    // The five nodes of the colour are active whether lit or not, so the alpha tells what can be
    // seen: 1 for the fourth, 0 for the fifth, where the empty slot of the background shows
    // instead.
    const auto seen = [](const Ref<Node>& star) { return star->Get<CanvasGroup>()->alpha(); };
    EXPECT_FLOAT_EQ(seen(stars[3]), 1) << "revealed";
    EXPECT_FLOAT_EQ(seen(stars[4]), 0) << "the fifth leaves its empty slot";
    EXPECT_EQ(popUp->starContentBg->children()[4]->Get<Image>()->sprite()->name, "herostar0");
    const std::optional<Rect> art = DrawnRectOf(*popUp->playerRoot);
    ASSERT_TRUE(art);
    EXPECT_THAT(OffTheScreen({{"art", *art}}), testing::IsEmpty()) << "the hero's feet stay on the screen";
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("TuPoSuccessUI{0}", size.x));
    }
    // The pop-up covers the whole screen: the window under it is switched off, and shown again it refreshes its tab.
    const Ref<View> growUp = UIMgr::singleton()->FindView<View>(HeroGrowUpName);
    EXPECT_FALSE(growUp->Visible());
    // Planted so that a right text afterwards must come from a refresh on showing again, not from
    // the answer to the request.
    tab->itemCountText->SetText("stale");
    Tap("TuPoSuccessUI/guide");
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(TuPoSuccessUIName));
    EXPECT_TRUE(growUp->Visible());
    EXPECT_TRUE(IsShown("BattleChangeUI"));
    // The 8 fragments went into star 4, and the star after it takes 50.
    EXPECT_EQ(tab->itemCountText->text(), "<color=#ff7a6b>0</color>/50") << "the tab shows the next star";
}

TEST_F(BreakthroughTabTest, AStarCostsTheGoldItShowsTheFragmentsHeldAndTheStonesItAsksFor) {
    const Ref<TuPoDetail> tab = OpenBreakthrough();
    Ledger ledger(*this);
    // Both prices are read before the step; afterwards the tab shows those of the next star.
    const int gold = std::stoi(tab->chargeGold->text());
    EXPECT_EQ(tab->itemCountText->text(), "<color=#ff7a6b>8</color>/10");
    ConfirmStep("breakBtn", "This star uses 2 star stones for the missing fragments. Go ahead?",
                IHeroServer::HeroBreaktThrough);
    // 8 fragments and 2 stones make the 10; the other 3 of the 5 stones stay.
    ledger.ExpectChanged({{"Gold", -gold},
                          {Format("Item_Fragment {0}", Brann), -8},
                          {Format("Item_Normal {0}", StarStone), -2},
                          {Format("hero {0} star", Brann), +1}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(BreakthroughTabTest, TooLittleGoldOrARefusalShowsATip) {
    SetGold(100);
    OpenBreakthrough();
    ExpectGoldShort("breakBtn", IHeroServer::HeroBreaktThrough);

    // The client is already logged in with the old amounts, so the new gold and fragments reach it
    // through the relogin below.
    SetGold(100000);
    SetCount(ItemType::Item_Fragment, Brann, 60);
    Relogin();
    OpenGrowUp(Brann, HeroGrowUpInfoState::GrowUp, HeroGrowUpMenuType::TuPo);
    // 60 fragments are more than the 10 needed, so no box opens and the tap gets the refusal at
    // once.
    gate.Answer(IHeroServer::HeroBreaktThrough, false);
    Tap("breakBtn");
    StepSeconds(0.1);
    EXPECT_THAT(Tips(), Contains("The star would not rise."));
    EXPECT_EQ(Hero()->dbHero()->dbStarLevel(), 3);
    EXPECT_FALSE(IsOpen(TuPoSuccessUIName));
}

TEST_F(BreakthroughTabTest, TheRuleHelpListsEveryStarsLimit) {
    const Ref<TuPoDetail> tab = OpenBreakthrough();
    // The test deletes the created node itself at its end.
    const List<Ref<Node>> roots = tab->CreateRegularRoot();
    ASSERT_EQ(roots.Count(), 1);
    const Ref<TuPoRegularChildRootUI> table = roots[0]->Get<TuPoRegularChildRootUI>();
    ASSERT_EQ(table->itemRoot->children().Count(), 10);
    // Index 3 is star 4, and its 50 agrees with the limit that the attributes tab announces for
    // four stars.
    EXPECT_EQ(table->itemRoot->children()[3]->Get<TuPoRegularItemUI>()->levelTxt->text(), "50");
    UIItemWidget::DeleteInstance(roots[0], true);
}

} // namespace
} // namespace game::grow_up
