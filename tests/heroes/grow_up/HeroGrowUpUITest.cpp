/*
 * Exercises the hero growth window in a running client: how it opens from the hero list or the
 * hero logic, which tabs its row shows, how arrows and swipes step through a list of heroes, and
 * how its decorations are hidden. Tests open the window, act on it by taps or direct calls, step
 * frames so that loads and server answers arrive, and then read the window, its card panel and the
 * state kept by the hero logic. Traffic to the server is followed through the gate, which counts
 * LookCard calls and can be set to refuse them. The fixture's ShownTabs is defined here as well.
 */
#include "tests/heroes/grow_up/GrowUpTest.h"

#include "engine/canvas/text/Label.h"
#include "heroes/grow_up/api/GrowUpTabs.h"
#include "heroes/grow_up/ui/tabs/overview/ZonglanDetail.h"
#include "heroes/hero_list/api/IHeroPersonal.h"
#include "heroes/hero_list/ui/HeroPersonalUI1.h"
#include "heroes/hero_widgets/ui/HeroCardItem.h"
#include "heroes/hero_widgets/ui/HeroCardUI.h"
#include "records/hero/Remote.h"
#include "ui/widgets/tabs/TabList.h"

namespace game::grow_up {

using hero::HeroGrowUpMenuType;
using testing::ElementsAre;

// Captions come back in row order. A hidden button still sits in the tab list, so its node's
// active flag decides whether it counts.
std::vector<std::string> GrowUpTest::ShownTabs(const HeroGrowUpUI& window) {
    std::vector<std::string> names;
    for (const Ref<ITabSimpleBtn>& button : window.tabList->GetTabBtnObjs())
        if (button->node()->active())
            names.push_back(button->node()->GetBelow<Label>()->text());
    return names;
}

namespace {

/// The tab names of the types that are in the game, in menu order.
std::vector<std::string> RegisteredTabs(int lastType) {
    // Indexed by type minus 1, so the order must follow the numeric values of HeroGrowUpMenuType,
    // with the overview at 1. lastType may be at most 7, the length of the array.
    const char* names[] = {"Overview", "Attributes", "Stars", "Awaken", "Factors", "Holy Marks", "Weapon"};
    std::vector<std::string> shown;
    for (int type = 1; type <= lastType; ++type)
        if (GrowUpTabs::Has(static_cast<HeroGrowUpMenuType>(type)))
            shown.push_back(names[type - 1]);
    return shown;
}

TEST_F(GrowUpTest, TappingAHeroOfTheListOpensItsOverviewUnderItsTitle) {
    EnterGame();
    Tap("Heroes");
    StepSeconds(1);
    // The card is looked up by the hero it shows, not by its place in the list, so the test does
    // not depend on sorting. Only an owned card that is active in the tree can be tapped.
    Ref<hero_widgets::HeroCardUI> card;
    for (const auto& cell : NodeAt("HeroPersonalUI1")->GetAllBelow<hero_widgets::HeroCardItem>())
        if (cell->ownedCard() && cell->ownedCard()->node()->activeInTree() &&
            cell->ownedCard()->Hero()->resID() == Brann)
            card = cell->ownedCard();
    ASSERT_TRUE(card);
    Tap(card->mainImg->node()->Path());
    StepSeconds(1);

    const Ref<HeroGrowUpUI> window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curHeroResID(), Brann);
    EXPECT_EQ(window->CurMenuType(), HeroGrowUpMenuType::ZongLan);
    EXPECT_TRUE(window->Detail(HeroGrowUpMenuType::ZongLan)->node()->activeInTree());
    EXPECT_EQ(TextOf("HeroGrowUpUI/page/m_topMoneyRoot"), "Overview");
    // All seven buttons exist whatever the game has registered; the next check compares just the
    // visible ones with the registered types.
    EXPECT_EQ(window->tabList->GetTabBtnObjs().Count(), 7) << "every tab of the menu row, the absent ones hidden";
    EXPECT_EQ(ShownTabs(*window), RegisteredTabs(7));
    EXPECT_EQ(heroes()->currentRedPointHero(), heroes()->FindHeroByResID(Brann));
    EXPECT_EQ(TextOf(Panel()->HeroNameText->node()->Path()), "Brann of the Ford");
    Screenshot("HeroGrowUp");

    // Closing must also reset what opening set in the hero logic: the red point hero goes back to
    // none and its pre-battle counterpart to -1.
    window->Return();
    Step(2);
    EXPECT_FALSE(IsOpen(HeroGrowUpName));
    EXPECT_FALSE(heroes()->currentRedPointHero());
    EXPECT_EQ(heroes()->currentRedPointHeroPreBattle(), -1);
}

TEST_F(GrowUpTest, AFirstTabThatIsNotInTheGameGivesWayToTheOverview) {
    StartClient();
    // Whichever growth tab no feature has brought into the game yet.
    HeroGrowUpMenuType absent = HeroGrowUpMenuType::None;
    // The check against None keeps the first match. With YinZi registered and ShengYin not, absent
    // becomes ShengYin and WuQi is passed over.
    for (const HeroGrowUpMenuType type :
         {HeroGrowUpMenuType::YinZi, HeroGrowUpMenuType::ShengYin, HeroGrowUpMenuType::WuQi})
        if (absent == HeroGrowUpMenuType::None && !GrowUpTabs::Has(type))
            absent = type;
    // With all three registered there is no absent tab to ask for, so the fallback cannot be
    // tried.
    if (absent == HeroGrowUpMenuType::None)
        GTEST_SKIP() << "every growth tab is in the game";
    const Ref<HeroGrowUpUI> window = OpenGrowUp(Brann, HeroGrowUpInfoState::GrowUp, absent);
    EXPECT_EQ(window->CurMenuType(), HeroGrowUpMenuType::ZongLan);
    // The window falls back without making a detail for the type it was asked for.
    EXPECT_FALSE(window->Detail(absent));
}

TEST_F(GrowUpTest, AHeroNotOwnedGetsTheTwoTabsOfItsRowAndAGreyCard) {
    const Ref<HeroGrowUpUI> window = OpenGrowUp(Wren, HeroGrowUpInfoState::NotOwn);
    // The row for a hero not owned is built with two buttons, unlike the owned hero's row, which
    // has seven and hides some.
    EXPECT_EQ(window->tabList->GetTabBtnObjs().Count(), 2);
    EXPECT_EQ(ShownTabs(*window), RegisteredTabs(2));
    EXPECT_FALSE(Panel()->UIArrowTween->active()) << "no list";
    // The panel keeps two sets of objects, one for owned heroes and one for the others, and
    // exactly one of the two checked here may show.
    EXPECT_FALSE(Panel()->OwnVisibleObjs[0]->active());
    EXPECT_TRUE(Panel()->NotOwnVisibleObjs[0]->active());
    EXPECT_FALSE(heroes()->currentRedPointHero());
    Screenshot("HeroGrowUp_NotOwn");
}

TEST_F(GrowUpTest, TabsHaveTheirTemplatesByTypeAndState) {
    // In these cases the state matters only for ShuXing: GrowUp and Look share one template, while
    // NotOwn has its own. None and Max lie outside the real tabs and give an empty path.
    const struct {
        HeroGrowUpMenuType type;
        HeroGrowUpInfoState state;
        const char* path;
    } cases[] = {
        {HeroGrowUpMenuType::ZongLan, HeroGrowUpInfoState::GrowUp, "UI/Hero/ZonglanDetail"},
        {HeroGrowUpMenuType::ShuXing, HeroGrowUpInfoState::GrowUp, "UI/Hero/ShengJiDetail"},
        {HeroGrowUpMenuType::ShuXing, HeroGrowUpInfoState::Look, "UI/Hero/ShengJiDetail"},
        {HeroGrowUpMenuType::ShuXing, HeroGrowUpInfoState::NotOwn, "UI/Hero/ShuXingDetail"},
        {HeroGrowUpMenuType::TuPo, HeroGrowUpInfoState::GrowUp, "UI/Hero/TuPoDetail"},
        {HeroGrowUpMenuType::JueXing, HeroGrowUpInfoState::GrowUp, "UI/Hero/JueXingDetail"},
        {HeroGrowUpMenuType::YinZi, HeroGrowUpInfoState::GrowUp, "UI/Factor/YinZiDetail"},
        {HeroGrowUpMenuType::ShengYin, HeroGrowUpInfoState::GrowUp, "UI/HolyMark/HolyMarkDetail"},
        {HeroGrowUpMenuType::WuQi, HeroGrowUpInfoState::GrowUp, "UI/Weapon/WeaponDetail"},
        {HeroGrowUpMenuType::None, HeroGrowUpInfoState::GrowUp, ""},
        {HeroGrowUpMenuType::Max, HeroGrowUpInfoState::GrowUp, ""},
    };
    // LayoutPath is asked directly, so no window or client is needed, and tabs that are not
    // registered can be checked too.
    for (const auto& [type, state, path] : cases)
        EXPECT_EQ(MenuDetail::LayoutPath(type, state), path) << ToNumber(type);
}

TEST_F(GrowUpTest, ArrowsWrapRoundTheList) {
    // Three heroes are needed to tell the directions apart; in a list of two, left and right of
    // Brann would both be the same hero.
    const Ref<HeroGrowUpUI> window =
        OpenGrowUp(Brann, HeroGrowUpInfoState::GrowUp, HeroGrowUpMenuType::ZongLan, {Brann, Isolt, Corvin});
    EXPECT_TRUE(Panel()->UIArrowTween->active());
    Tap(Panel()->leftBtnTrans->Path());
    Step(2);
    EXPECT_EQ(window->curHeroResID(), Corvin) << "left of the first is the last";
    Tap(Panel()->rightBtnTrans->Path());
    Step(2);
    EXPECT_EQ(window->curHeroResID(), Brann) << "right of the last is the first";
    // Neither Corvin nor Brann is marked new here, so stepping onto them has nothing to report to
    // the server.
    EXPECT_EQ(gate.CountOf(hero::IHeroServer::LookCard), 0);
}

TEST_F(GrowUpTest, AHeroSteppedOntoIsLookedAtByItsOwnIdEvenWhenTheWindowMovesOn) {
    // Added before the game is entered, so that the client starts with both Isolt and Corvin
    // marked as new.
    answers->newHeros.Add(Corvin);
    const Ref<HeroGrowUpUI> window =
        OpenGrowUp(Brann, HeroGrowUpInfoState::GrowUp, HeroGrowUpMenuType::ZongLan, {Brann, Isolt, Corvin});
    List<int> lostMarks;
    const Ref<Listener> owner = New<Listener>();
    heroes()->RemoveNewHeroEvent.Add(owner, [&](int id) { lostMarks.Add(id); });

    // The first look is refused. Left of Brann wraps round to Corvin, so the logged error carries
    // his ID, 1006, and his mark has to survive.
    gate.Answer(hero::IHeroServer::LookCard, false);
    window->LeftHero();
    Step(2);
    log.ExpectError("the card not in newHeros,id:1006");
    EXPECT_TRUE(heroes()->NewHeros().Contains(Corvin)) << "a refusal keeps the mark";

    gate.Answer(hero::IHeroServer::LookCard, true);
    // No frame passes between these three steps, so the answer about Isolt arrives when the window
    // already shows Corvin. The mark must be removed by the ID that was asked about, not by the
    // hero on screen.
    window->RightHero(); // Brann
    window->RightHero(); // Isolt, who is new
    window->RightHero(); // and on to Corvin before the answer
    Step(2);
    EXPECT_EQ(window->curHeroResID(), Corvin);
    // Corvin is asked about twice because the refusal left him new. Brann, passed on the way,
    // causes no call.
    EXPECT_THAT(gate.CallsOf(hero::IHeroServer::LookCard),
                ElementsAre(std::tuple{Corvin}, std::tuple{Isolt}, std::tuple{Corvin}));
    // The event reports granted looks only, so Corvin's refused first one is absent and each hero
    // appears once.
    EXPECT_THAT(lostMarks, ElementsAre(Isolt, Corvin));
    EXPECT_TRUE(heroes()->NewHeros().IsEmpty());
}

TEST_F(GrowUpTest, AHeroTheServerNoLongerHoldsNewKeepsItsMarkAndStillOpens) {
    // The order matters: the client takes its new heroes on entering the game, so the removal that
    // follows changes the server's side alone and the two disagree about Isolt.
    EnterGame();
    answers->newHeros.Remove(Isolt); // looked at on another device since the login
    heroes()->OpenHeroGrowUp(Isolt, HeroGrowUpInfoState::GrowUp, HeroGrowUpMenuType::ZongLan, {});
    StepSeconds(1);
    const Ref<HeroGrowUpUI> window = Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curHeroResID(), Isolt);
    // The client still believes Isolt is new and therefore asks. The refusal is logged but must
    // not keep the window from opening on her.
    EXPECT_EQ(gate.CountOf(hero::IHeroServer::LookCard), 1);
    log.ExpectError("the card not in newHeros,id:1002");
    EXPECT_TRUE(heroes()->NewHeros().Contains(Isolt)) << "the server removed no mark";
}

TEST_F(GrowUpTest, OnlyAFastSwipeOfMoreThanFiveUnitsChangesTheHero) {
    // A swipe has to pass both limits. 6 units in 0.005 s is 1200 a second and counts; 6 in 0.01 s
    // is 600 and does not; 5 in 0.001 s is 5000 a second but not more than five units.
    const struct {
        float dx;
        double seconds;
        int shown;
    } cases[] = {
        {6, 0.005, Corvin}, // 1200 a second, to the right: the previous hero
        {-6, 0.005, Isolt}, // to the left: the next
        {6, 0.01, Brann},   // 600 a second
        {5, 0.001, Brann},  // too short however fast
    };
    const Ref<HeroGrowUpUI> window =
        OpenGrowUp(Brann, HeroGrowUpInfoState::GrowUp, HeroGrowUpMenuType::ZongLan, {Brann, Isolt, Corvin});
    // Kept so that every case can return to the normal frame length after its one frame of special
    // length.
    const double frame = backend.frameSeconds;
    for (const auto& [dx, seconds, shown] : cases) {
        window->NotifyRefresh(true);
        const Ref<HeroInfoGrowUp> panel = Panel();
        // The distance is split into two halves around a single frame of the case's length, so the
        // panel measures the whole of dx over exactly that time.
        panel->OnDragStep({dx / 2, 0});
        backend.frameSeconds = seconds;
        Step(1);
        // The vertical 1 must not count. Measured as a length, the last case would be about 5.1
        // units, over the limit, and would change the hero.
        panel->OnDragStep({dx / 2, 1});
        panel->OnDragEnd();
        // Restored before stepping on, so that the change of hero runs at the usual speed and the
        // next case starts from the same conditions.
        backend.frameSeconds = frame;
        Step(2);
        EXPECT_EQ(window->curHeroResID(), shown) << dx << " in " << seconds;
        // Back to Brann for the next case.
        while (window->curHeroResID() != Brann)
            window->RightHero();
        Step(2);
    }
}

TEST_F(GrowUpTest, ASwipeThatTurnsBackCountsOnlyFromTheTurn) {
    const Ref<HeroGrowUpUI> window =
        OpenGrowUp(Brann, HeroGrowUpInfoState::GrowUp, HeroGrowUpMenuType::ZongLan, {Brann, Isolt, Corvin});
    const Ref<HeroInfoGrowUp> panel = Panel();
    // Counted from the start, the drag ends at 40 - 3 - 3 = 34 units to the right and would show
    // Corvin. Counted from the turn it is 6 to the left, which leads to Isolt.
    panel->OnDragStep({40, 0});
    Step(3);
    panel->OnDragStep({-3, 0});
    panel->OnDragStep({-3, 0});
    panel->OnDragEnd();
    Step(2);
    EXPECT_EQ(window->curHeroResID(), Isolt) << "6 units to the left within the frame of the turn";
}

TEST_F(GrowUpTest, TheConsoleHidesTheDecorationsUntilThePlayerAsksForThem) {
    const Ref<HeroGrowUpUI> window = OpenGrowUp(Brann);
    // Raises the event directly, as the console command would, with true meaning hide.
    heroes()->OnHideHeroInfoUI.Raise(true);
    Step();
    EXPECT_FALSE(window->hideObjs[0]->active());
    EXPECT_TRUE(window->greenBg->active());
    // The button that brings the decorations back also removes itself and the green background.
    Tap(window->showUIBtn->Path());
    Step();
    EXPECT_TRUE(window->hideObjs[0]->active());
    EXPECT_FALSE(window->greenBg->active());
    EXPECT_FALSE(window->showUIBtn->active());
}

TEST_F(GrowUpTest, TheWeaponTabStacksThePanelButtonsAroundTheLeftOne) {
    OpenGrowUp(Brann, HeroGrowUpInfoState::GrowUp, HeroGrowUpMenuType::ZongLan, {Brann, Isolt});
    const Ref<HeroInfoGrowUp> panel = Panel();
    // Both starting positions are taken before the move, since the stacked places are derived from
    // the left one and the way back is checked against both.
    const Vector3 left = panel->leftBtnTrans->localPosition(), right = panel->rightBtnTrans->localPosition();
    panel->RightBtnLeftPos();
    EXPECT_EQ(panel->rightBtnTrans->localPosition(), (Vector3{left.x, left.y - 50, left.z}));
    EXPECT_EQ(panel->leftBtnTrans->localPosition(), (Vector3{left.x, left.y + 50, left.z}));
    // Local positions can be compared only under a common parent, so this check gives the two
    // above their meaning.
    EXPECT_EQ(panel->rightBtnTrans->parent(), panel->leftBtnTrans->parent());
    // Has to undo the move of both buttons, not only that of the right one.
    panel->RightBtnInitPos();
    EXPECT_EQ(panel->rightBtnTrans->localPosition(), right);
    EXPECT_EQ(panel->leftBtnTrans->localPosition(), left);
}

} // namespace
} // namespace game::grow_up
