#include "economy/backpack/api/IBackPackLogic.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Toggle.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/grow_up/ui/HeroGrowUpUI.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero_list/api/IHeroPersonal.h"
#include "heroes/hero_list/ui/HeroPersonalUI1.h"
#include "heroes/hero_widgets/ui/HeroCardItem.h"
#include "heroes/hero_widgets/ui/HeroCardUI.h"
#include "heroes/hero_widgets/ui/HeroCardUI_NotOwn.h"
#include "records/hero/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/factor/FactorAnswers.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tests/heroes/hero_widgets/HeroWidgetsTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/UIMgr.h"

namespace game::hero_list {
namespace {

using hero_widgets::Brann;
using hero_widgets::Corvin;
using hero_widgets::Isolt;
using hero_widgets::Odo;
using hero_widgets::Sable;
using hero_widgets::Wren;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// The stand-in owns Brann (level 20), Isolt (level 10, new) and Wren (level 10); the bag holds 49 of Odo's
/// fragments, one short of his summon.
class HeroListUITest : public hero_widgets::HeroWidgetsTest {
protected:
    HeroListUITest() {
        answers->heroes->allHeroData.Clear();
        answers->newHeros.Clear();
        bag->bag->items.Clear();
        answers->Own(Brann, 20, 1, 4);
        answers->Own(Isolt, 10, 1, 5);
        answers->Own(Wren, 10, 6, 3);
        answers->newHeros.Add(Isolt);
        bag->Stock(backpack::ItemType::Item_Fragment, Odo, 49);
    }

    // Enters the game, so changes to the starting heroes or tables belong before it. The second of
    // steps lets the window open; the result is null if it did not.
    Ref<HeroPersonalUI1> OpenList() {
        EnterGame();
        Tap("Heroes");
        StepSeconds(1);
        return UIMgr::singleton()->FindView<HeroPersonalUI1>(HeroPersonalName);
    }
    /// The template ids of the cards in list order.
    static std::vector<int> Listed(const HeroPersonalUI1& view) {
        // Reads the window's data instead of its cells, so heroes without a cell on screen are
        // included.
        std::vector<int> ids;
        for (const Ref<HeroCardData>& card : view.listed())
            ids.push_back(card->HeroID());
        return ids;
    }
    // Returns inactive cells too; a caller that wants what is visible has to check for itself.
    static std::vector<Ref<hero_widgets::HeroCardItem>> Cells() {
        std::vector<Ref<hero_widgets::HeroCardItem>> cells;
        for (const Ref<hero_widgets::HeroCardItem>& cell :
             NodeAt("HeroPersonalUI1")->GetAllBelow<hero_widgets::HeroCardItem>())
            cells.push_back(cell);
        return cells;
    }
    /// The cell that shows the template.
    static Ref<hero_widgets::HeroCardItem> CellOf(int heroID) {
        for (const auto& cell : Cells()) {
            // A cell that is out of use may still hold its last hero, so it must not match.
            if (!cell->node()->activeInTree())
                continue;
            // A cell can hold a card of both kinds. The one whose node is active tells which hero
            // the cell shows now.
            const auto& own = cell->ownedCard();
            const auto& other = cell->notOwnedCard();
            if (own && own->node()->activeInTree() && own->Hero() && own->Hero()->resID() == heroID)
                return cell;
            if (other && other->node()->activeInTree() && other->HeroID() == heroID)
                return cell;
        }
        // Null means that no active cell shows the hero, for example because another tab leaves
        // him out.
        return nullptr;
    }
    // The two frames let the list rebuild before the caller reads it.
    void Choose(const std::string& toggle) {
        Tap(toggle);
        Step(2);
    }

    const Ref<standin::BackPackAnswers> bag = server.Get<standin::BackPackAnswers>();
};

TEST_F(HeroListUITest, TheListShowsOwnedHeroesByLevelThenTheRestNeverTheMonsters) {
    const Ref<HeroPersonalUI1> view = OpenList();
    ASSERT_TRUE(view);
    Screenshot("HeroPersonal");
    EXPECT_THAT(TextsOf("HeroPersonalUI1"), testing::Contains("Heroes"));
    EXPECT_EQ(TextOf("HeroPersonalUI1/heroNumTxt"), "3");
    // Three owned heroes and thirteen others: Odo, Sable, Corvin and 1007 to 1016.
    EXPECT_EQ(TextOf("HeroPersonalUI1/heroNumSumTxt"), "/16");
    std::vector<int64_t> values;
    for (const int id : view->ShownHeroes())
        values.push_back(heroes()->FindHeroByResID(id)->BattleValue());
    EXPECT_EQ(values.size(), 3u);
    // The order allows equal neighbours, so the check does not depend on how ties are broken.
    EXPECT_TRUE(std::ranges::is_sorted(values, std::greater<>())) << "by battle value first";

    view->dropdown->SetValue(1);
    Step(2);
    // Isolt and Wren tie at level 10 and Isolt comes first here, while the card list in
    // HeroCardListTest.cpp puts Wren first in the same tie. The heroes not owned follow by id.
    EXPECT_THAT(Listed(*view), ElementsAre(Brann, Isolt, Wren, Odo, Sable, Corvin, 1007, 1008, 1009, 1010, 1011, 1012,
                                           1013, 1014, 1015, 1016));

    Tap("HeroPersonalUI1/tabList/Tab1");
    Step(2);
    // The tab filters both parts of the list but keeps the owned hero in front.
    EXPECT_THAT(Listed(*view), ElementsAre(Brann, Corvin, 1007, 1010, 1011, 1013, 1015))
        << "job tab 1 has jobs 1 and 6";
}

TEST_F(HeroListUITest, AGuidesTopHeroComesFirstOnTheNextFrameAndStaysFirst) {
    // One guide of one step that names Wren, third by level, as the hero to put first.
    SetTable("guide", "id|nodeID0\n1|10\n");
    SetTable("guideNode", "id|onlyName|nextGuideNodeID|jumpGuideID|guideUIType|guideDirect|cIDs|eventIDs|triggerID|"
                          "endLockTipID|isBubble|bubbleClickEnd|bubbleEndCIDs|isServerSave|rewardID|offlinegoonID\n"
                          "10||0|0|3|0|0|1|0|0|0|0|0|0|0|0\n");
    SetTable("en/guideNode_s", "id|guideMsg\n10|Wren first\n");
    // The rows form a chain: guide 1 starts at step 10, step 10 lists event 1, and event 1 carries
    // 1003, the id of Wren.
    SetTable("guideEvent", "id|eventType|params\n1|4|1003\n");
    const Ref<HeroPersonalUI1> view = OpenList();
    // Ordering by level puts Wren last of the owned, so her later move to the front can come just
    // from the guide.
    view->dropdown->SetValue(1);
    Step(2);
    ASSERT_THAT(view->ShownHeroes(), ElementsAre(Brann, Isolt, Wren));

    const Ref<guide::GuideManager> guide = guide::GuideManager::singion();
    guide->StartGuide(1, 0);
    // Shows that the chain of table rows was followed; without it the checks on the list would
    // prove nothing.
    ASSERT_EQ(guide->topHeroID(), Wren);
    EXPECT_THAT(view->ShownHeroes(), ElementsAre(Brann, Isolt, Wren)) << "not before the list's next frame";
    // A single frame must be enough, since the list takes up the guide's hero without being
    // reopened or sorted again.
    Step();
    EXPECT_THAT(view->ShownHeroes(), ElementsAre(Wren, Brann, Isolt));
    EXPECT_THAT(Listed(*view), ElementsAre(Wren, Brann, Isolt, Odo, Sable, Corvin, 1007, 1008, 1009, 1010, 1011, 1012,
                                           1013, 1014, 1015, 1016))
        << "only the owned part changes";

    view->dropdown->SetValue(3);
    Step(2);
    // By quality Wren would come last of the three with her 3, so her first place is due to the
    // guide.
    EXPECT_EQ(view->ShownHeroes().First(), Wren) << "another order keeps it first";
    Tap("HeroPersonalUI1/tabList/Tab1");
    Step(2);
    // The guide's hero moves up just where the tab lists her; she is not added to a tab of other
    // jobs.
    EXPECT_THAT(view->ShownHeroes(), ElementsAre(Brann)) << "a job tab without it lists as before";
}

TEST_F(HeroListUITest, TheStarSortShowsItsTogglesAndFiltersByStarColour) {
    const Ref<HeroPersonalUI1> view = OpenList();
    view->dropdown->SetValue(2);
    Step(2);
    EXPECT_TRUE(IsShown("HeroPersonalUI1/starGo"));
    EXPECT_FALSE(IsShown("HeroPersonalUI1/qualityGo"));
    // The first toggle stands for no filter and is on when the order is chosen.
    EXPECT_TRUE(view->starTogs[0]->isOn());
    // Wren leads with star 6. Brann and Isolt tie at star 1.
    EXPECT_THAT(view->ShownHeroes(), ElementsAre(Wren, Brann, Isolt));

    Choose("HeroPersonalUI1/starGo/2");
    // Wren is owned at star 6, the first of colour 2; the others count at the colour of their table stars.
    const Ref<hero::Tables> tables = hero::Tables::singleton();
    // A star without a row gives -1, which matches no colour asked for here, so such a hero is
    // left out of the expectation.
    const auto colourOf = [&tables](int star) {
        const Ref<hero::rising_ITEM> rising = tables->risingTable->GetItemByID(star);
        return rising ? rising->colour : -1;
    };
    // The test relies on the colour changing between stars 5 and 6. If the sample table moves that
    // border, it stops here instead of failing later with a puzzling list.
    ASSERT_EQ(colourOf(5), 1);
    ASSERT_EQ(colourOf(6), 2);
    std::vector<int> expected{Wren};
    // Owned heroes are left out because their own star counts, not the one in their row. Ids from
    // 2000 up are not part of the list.
    for (const Ref<hero_ITEM>& row : HeroTable::singleton()->items())
        if (row->id != Brann && row->id != Isolt && row->id != Wren && row->id < 2000 && colourOf(row->star) == 2)
            expected.push_back(row->id);
    EXPECT_THAT(Listed(*view), ElementsAreArray(expected));
}

TEST_F(HeroListUITest, TheQualitySortShowsItsTogglesAndKeepsOneQuality) {
    const Ref<HeroPersonalUI1> view = OpenList();
    view->dropdown->SetValue(3);
    Step(2);
    EXPECT_TRUE(IsShown("HeroPersonalUI1/qualityGo"));
    EXPECT_FALSE(IsShown("HeroPersonalUI1/starGo"));
    EXPECT_THAT(view->ShownHeroes(), ElementsAre(Isolt, Brann, Wren)) << "qualities 5, 4 and 3";

    Choose("HeroPersonalUI1/qualityGo/4");
    // Brann is owned at quality 4; the others count at their table rarity.
    std::vector<int> expected{Brann};
    // The rest follow Brann in table order. Isolt and Wren must stay out even if their row says 4,
    // since they are owned at 5 and 3.
    for (const Ref<hero_ITEM>& row : HeroTable::singleton()->items())
        if (row->id != Brann && row->id != Isolt && row->id != Wren && row->id < 2000 && row->rarity == 4)
            expected.push_back(row->id);
    EXPECT_THAT(Listed(*view), ElementsAreArray(expected));

    // Toggle 0 lifts the filter, which brings back the 3 owned and 13 other heroes.
    Choose("HeroPersonalUI1/qualityGo/0");
    EXPECT_EQ(Listed(*view).size(), 16u) << "all again";
}

TEST_F(HeroListUITest, ANewHerosCardShowsOneShineAndATapLooksAtIt) {
    const Ref<HeroPersonalUI1> view = OpenList();
    const Ref<hero_widgets::HeroCardItem> cell = CellOf(Isolt);
    ASSERT_TRUE(cell);
    const Ref<hero_widgets::HeroCardUI> card = cell->ownedCard();
    EXPECT_TRUE(card->newSign->active());
    EXPECT_EQ(card->newSign->childCount(), 1) << "one shine";
    // Filling the card again with the same hero must reuse the shine; a second child would draw it
    // twice.
    card->SetData(card->Hero());
    EXPECT_EQ(card->newSign->childCount(), 1);
    EXPECT_FALSE(CellOf(Brann)->ownedCard()->newSign->active());

    // Each tap opens the hero's grow-up window over the list; it is closed before the next.
    const auto closeGrowUp = [this] {
        // The grow-up window lies over the list, so it has to go before the next tap can reach a
        // card.
        UIMgr::singleton()->Close(grow_up::HeroGrowUpName);
        Step(2);
    };
    Tap(cell->ownedCard()->mainImg->node()->Path());
    Step(2);
    // The first tap sends one request, hides the mark and takes Isolt off the list of new heroes.
    // The later taps must leave this count at 1.
    EXPECT_EQ(gate.CountOf(hero::IHeroServer::LookCard), 1);
    EXPECT_FALSE(card->newSign->active());
    EXPECT_FALSE(heroes()->NewHeros().Contains(Isolt));
    closeGrowUp();
    Tap(cell->ownedCard()->mainImg->node()->Path());
    Step(2);
    EXPECT_EQ(gate.CountOf(hero::IHeroServer::LookCard), 1) << "a hero once looked at is new no more";
    closeGrowUp();
    Tap(CellOf(Brann)->ownedCard()->mainImg->node()->Path());
    EXPECT_EQ(gate.CountOf(hero::IHeroServer::LookCard), 1) << "a hero that is not new needs no look";
}

TEST_F(HeroListUITest, EachFillWithANewHeroListensOnceMoreAndShowsBattleValuesShort) {
    // Added before the game is entered, so Brann counts as new beside Isolt and a card for either
    // one holds a handler.
    answers->newHeros.Add(Brann);
    const Ref<HeroPersonalUI1> view = OpenList();
    // Each tab binds the cells to other heroes, as scrolling does.
    for (int round = 0; round < 10; ++round)
        for (const char* tab : {"Tab1", "Tab2", "Tab3", "Tab0"}) {
            // Ten rounds of four tabs refill the cells forty times. Tab0 comes last, so Brann and
            // Wren have cells again for the checks below.
            Tap(Format("HeroPersonalUI1/tabList/{0}", tab));
            Step(2);
        }
    // Hidden cells are counted as well, because a card keeps its hero and its handler while it is
    // not shown.
    int holding = 0;
    for (const auto& cell : Cells())
        if (const auto& card = cell->ownedCard();
            card && card->Hero() && heroes()->NewHeros().Contains(card->Hero()->resID()))
            ++holding;
    EXPECT_GT(holding, 0);
    // Just a lower bound is checked: each further fill with a new hero holds one more handler, so
    // the total can be well above the number of cards.
    EXPECT_GE(heroes()->RemoveNewHeroEvent.Count(), holding) << "at least one per card that shows a new hero";

    // Two more fills with the new hero hold two more handlers; HideNew hides the mark and lets go of one.
    const Ref<hero_widgets::HeroCardUI> card = CellOf(Brann)->ownedCard();
    // The checks work with differences from this count, since the tab changes leave a total that
    // is not known in advance. With n handlers here, two fills give n + 2 and HideNew brings that
    // to n + 1.
    const int before = heroes()->RemoveNewHeroEvent.Count();
    card->SetData(card->Hero());
    card->SetData(card->Hero());
    EXPECT_EQ(heroes()->RemoveNewHeroEvent.Count(), before + 2);
    EXPECT_TRUE(card->newSign->active());
    card->HideNew();
    EXPECT_FALSE(card->newSign->active());
    EXPECT_EQ(heroes()->RemoveNewHeroEvent.Count(), before + 1);
    Screenshot("HeroPersonal.cards");
    backend.size = {1024, 768};
    // Gives the window time to lay itself out for the new screen size before the picture is taken.
    StepSeconds(0.5);
    Screenshot("HeroPersonal.cards_4x3");
    // A hero that is not new adds none.
    const Ref<hero_widgets::HeroCardUI> plain = CellOf(Wren)->ownedCard();
    plain->SetData(plain->Hero());
    // Still n + 1: Wren was never new, so filling her card must leave the event alone.
    EXPECT_EQ(heroes()->RemoveNewHeroEvent.Count(), before + 1);
    EXPECT_EQ(card->BattleValueTxt->text(), MillionText::GetMillionValue(card->Hero()->BattleValue()));
    EXPECT_EQ(MillionText::GetMillionValue(999999), "999999");
    // The short form starts at exactly one million and counts in ten thousands: 1000000 / 10000
    // gives 100.0. One less is still written out in full.
    EXPECT_EQ(MillionText::GetMillionValue(1000000), ClientText(2, "100.0"));
}

// Either card moves under another node where it stands; an owned card without a parent goes to the top of the scene,
// a card of a hero not owned stays where it is.
TEST_F(HeroListUITest, ACardMovesUnderAnotherNodeWhereItStands) {
    const Ref<HeroPersonalUI1> view = OpenList();
    const Ref<hero_widgets::HeroCardUI> card = CellOf(Brann)->ownedCard();
    const Ref<hero_widgets::HeroCardUI_NotOwn> odo = CellOf(Odo)->notOwnedCard();
    for (const Ref<Node>& moved : {card->node(), odo->node()}) {
        const Ref<Node> home = moved->parent();
        // The world position is noted before the move, because the local one changes with the
        // parent.
        const Vector3 at = moved->position();
        if (moved == card->node())
            card->SetParentObj(view->node());
        else
            odo->SetParentObj(view->node());
        EXPECT_EQ(moved->parent(), view->node());
        EXPECT_LT(Distance(moved->position(), at), 0.01f);
        // Puts the card back under its cell at the same place, so the checks with no parent start
        // from the usual state.
        moved->SetParent(home, Keep::World);
    }
    card->SetParentObj(nullptr);
    EXPECT_FALSE(card->node()->parent());
    const Ref<Node> odoHome = odo->node()->parent();
    odo->SetParentObj(nullptr);
    EXPECT_EQ(odo->node()->parent(), odoHome);
    // The card now has no parent that would take it along when destroyed, so the test removes it
    // itself.
    card->node()->Destroy();
}

TEST_F(HeroListUITest, AHeroShortOfFragmentsIsSummonedOnceItHasThem) {
    const Ref<HeroPersonalUI1> view = OpenList();
    const Ref<hero_widgets::HeroCardUI_NotOwn> odo = CellOf(Odo)->notOwnedCard();
    // With 49 of 50 fragments the card shows the empty frame and the hint instead of the summon
    // button.
    EXPECT_EQ(PictureOf(odo->pinZhiBg), "card_quality_bg_no");
    EXPECT_EQ(PictureOf(odo->pinZhiDi), "card_quality_di_empty");
    EXPECT_TRUE(odo->pieceNotEnough->active());
    EXPECT_FALSE(odo->zhaoHuanBtn->active());

    // This view shows the fragment stack on each cell. The test goes back to the plain view before
    // it looks at the summon button.
    Tap("HeroPersonalUI1/SelectFenJie");
    Step(2);
    EXPECT_EQ(TextOf(CellOf(Odo)->pieceCount->node()->Path()), "x49");
    // The fiftieth fragment arrives while the list is open, so the card has to change without the
    // window being reopened.
    bag->Give(backpack::ItemType::Item_Fragment, Odo, 1);
    Settle();
    Tap("HeroPersonalUI1/UnSelectFenJie");
    Step(2);
    EXPECT_TRUE(odo->zhaoHuanBtn->active());
    // The frame now follows Odo's quality, 3, which is also the quality he is summoned with.
    EXPECT_EQ(PictureOf(odo->pinZhiBg), "card_quality_bg_3");
    Screenshot("HeroPersonalSummon");
    EXPECT_TRUE(odo->rootCamera && odo->viewport) << "the list hands its camera and viewport on";

    Tap(odo->zhaoHuanBtn->Path());
    StepSeconds(1);
    EXPECT_EQ(gate.CountOf(hero::IHeroServer::SummonHero), 1);
    EXPECT_TRUE(IsOpen("GetCardMsgUI")) << "the new hero's message";
    EXPECT_EQ(TextOf("HeroPersonalUI1/heroNumTxt"), "4");
    // The total stays at 16, because Odo moves from the heroes not owned to the owned ones.
    EXPECT_EQ(TextOf("HeroPersonalUI1/heroNumSumTxt"), "/16");
    EXPECT_THAT(view->ShownHeroes(), testing::Contains(Odo));
}

// A summon that the server refuses, by its default failure (-1) or as the stand-in does (0), names no hero: no hero
// message opens, which would show no hero and ignore every tap, and the card can be tried again.
TEST_F(HeroListUITest, ARefusedSummonShowsNoHeroMessage) {
    OpenList();
    Choose("HeroPersonalUI1/SelectFenJie");
    bag->Give(backpack::ItemType::Item_Fragment, Odo, 1);
    Settle();
    Choose("HeroPersonalUI1/UnSelectFenJie");
    for (const int answer : {-1, 0}) {
        SCOPED_TRACE(answer);
        gate.Answer(hero::IHeroServer::SummonHero, answer);
        // The card is looked up again in each round, since the list may have bound the cell anew
        // after the last reply.
        const Ref<hero_widgets::HeroCardUI_NotOwn> odo = CellOf(Odo)->notOwnedCard();
        // In the second round this shows that the first refusal left the card ready for another
        // try.
        ASSERT_TRUE(odo->zhaoHuanBtn->active());
        Tap(odo->zhaoHuanBtn->Path());
        StepSeconds(1);
        EXPECT_FALSE(IsOpen("GetCardMsgUI"));
        EXPECT_TRUE(IsOpen(HeroPersonalName));
    }
    // One request for each of the two answers: the second try really reached the server.
    EXPECT_EQ(gate.CountOf(hero::IHeroServer::SummonHero), 2);
    // The error carries the answer -1 where a hero's id would stand.
    log.ExpectError("ZhaoHuan Default,hero:-1");
}

// The card counts Odo's fragments over both of their stacks, 49 and 1, and so does the stand-in, which takes them from
// both.
TEST_F(HeroListUITest, ASummonTakesTheFragmentsOfEveryStack) {
    bag->Stock(backpack::ItemType::Item_Fragment, Odo, 1);
    OpenList();
    // Taken after the list is open and before the tap, so the differences below come from the
    // summon alone.
    Ledger ledger(*this);
    const Ref<hero_widgets::HeroCardUI_NotOwn> odo = CellOf(Odo)->notOwnedCard();
    // Neither stack is enough alone; the button is there because 49 and 1 make up the 50 needed.
    ASSERT_TRUE(odo->zhaoHuanBtn->active());
    Tap(odo->zhaoHuanBtn->Path());
    StepSeconds(1);
    EXPECT_TRUE(IsOpen("GetCardMsgUI"));
    // A hero who was not there counts from zero, so the gains are his starting values: level 1,
    // star 1, quality 3 and a weapon at level 1 and step 1.
    ledger.ExpectChanged({{"Item_Fragment 1004", -50},
                          {"heroes", +1},
                          {"hero 1004", +1},
                          {"hero 1004 level", +1},
                          {"hero 1004 star", +1},
                          {"hero 1004 quality", +3},
                          {"hero 1004 weapon level", +1},
                          {"hero 1004 weapon step", +1}});
    ledger.ExpectSameAfterRelogin();
}

// A changed row asks for fragments below nothing: the card, reading it, offers the summon, and the stand-in refuses it
// and keeps the fragments. Nothing opens, and the card stays as it was.
TEST_F(HeroListUITest, ASummonOfFragmentsBelowNothingIsRefusedAndCostsNothing) {
    // The row must change before the game is entered. With a need of -1, the 49 fragments in the
    // bag are more than enough for the card.
    SetTable("hero", SampleWith("hero", {{Odo, {{"Synthesis", "-1"}}}}));
    OpenList();
    Ledger ledger(*this);
    const Ref<hero_widgets::HeroCardUI_NotOwn> odo = CellOf(Odo)->notOwnedCard();
    ASSERT_TRUE(odo->zhaoHuanBtn->active());
    Tap(odo->zhaoHuanBtn->Path());
    StepSeconds(1);
    EXPECT_EQ(gate.CountOf(hero::IHeroServer::SummonHero), 1);
    EXPECT_FALSE(IsOpen("GetCardMsgUI"));
    EXPECT_TRUE(CellOf(Odo)->notOwnedCard());
    // An empty list of changes means that nothing may differ, the fragments included.
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// With the fragment stacks shown, each of the first two rows' cells keeps its stack below its card, and both inside the
// list, on a 16:9 and a 4:3 screen.
TEST_F(HeroListUITest, TheFirstTwoRowsShowTheirFragmentStacksWholeBelowTheCards) {
    EnterGame();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        // The size is set before the window opens, so the list is laid out for it from the start.
        backend.size = size;
        Tap("Heroes");
        StepSeconds(1);
        const Ref<HeroPersonalUI1> view = UIMgr::singleton()->FindView<HeroPersonalUI1>(HeroPersonalName);
        Tap("HeroPersonalUI1/SelectFenJie");
        Step(2);
        const Rect list = ScreenRectOf(*NodeAt("HeroPersonalUI1/heroCardsViewport"));
        const std::vector<int> ids = Listed(*view);
        // The loop below reads twelve ids, the cells of the first two rows.
        ASSERT_GE(ids.size(), 12u);
        for (size_t i = 0; i < 12; ++i) {
            const Ref<hero_widgets::HeroCardItem> cell = CellOf(ids[i]);
            ASSERT_TRUE(cell) << ids[i];
            // A cell has a node for each kind of card; the active one is what the player sees.
            const Ref<Node> card = cell->ownHero->activeInTree() ? cell->ownHero : cell->notOwnHero;
            NamedBoxes boxes;
            for (const auto& [name, node] : {std::pair{"card", card}, std::pair{"fragments", cell->pieceRoot}}) {
                // There is no rectangle if the node draws nothing, so a missing card or stack
                // fails here by name.
                const std::optional<Rect> drawn = DrawnRectOf(*node);
                ASSERT_TRUE(drawn) << name << " of " << ids[i];
                boxes.emplace_back(Format("{0} of {1}", name, ids[i]), *drawn);
                // The list clips what it draws: the whole box has to lie inside it.
                const Rect box = ScreenRectOf(*node);
                // One unit of slack on each side allows for rounding in the layout.
                EXPECT_GE(box.x, list.x - 1) << boxes.back().first;
                EXPECT_LE(box.right(), list.right() + 1) << boxes.back().first;
                EXPECT_GE(box.y, list.y - 1) << boxes.back().first;
                EXPECT_LE(box.top(), list.top() + 1) << boxes.back().first;
            }
            // The boxes are collected anew for each cell, so this compares a card with its own
            // stack and not with its neighbours.
            EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
        }
        // Closes the window so that the next round opens it afresh at the other size.
        Tap("HeroPersonalUI1/Back");
        StepSeconds(1);
    }
}

// Opened to grow the hero at a list position, the list shows and the grow-up window opens over the card there; a
// position past the list only shows the list.
TEST_F(HeroListUITest, TheGrowUpEntryByPositionOpensTheCardThereOrNothingPastTheList) {
    EnterGame();
    // Position 0 is an owned hero, 4 is past the three owned ones and so a hero not owned, and 16
    // is the first position past a list of 16.
    for (const int position : {0, 4, 16}) {
        SCOPED_TRACE(Format("position {0}", position));
        const auto data = New<HeroPersonalWindowData>();
        data->heroPersonalEnum = HeroPersonalEnum::EnterHeroGrowByIndex;
        // The first parameter is the position in the list, the second the page on which the
        // grow-up window opens.
        data->param1 = position;
        data->param2 = static_cast<int>(hero::HeroGrowUpMenuType::ZongLan);
        UIMgr::singleton()->OpenAsync(HeroPersonalName, data);
        StepSeconds(1);
        const Ref<HeroPersonalUI1> view = UIMgr::singleton()->FindView<HeroPersonalUI1>(HeroPersonalName);
        ASSERT_TRUE(view);
        const std::vector<int> listed = Listed(*view);
        // Position 16 tests the end of the list only as long as there are 16 entries, so another
        // count stops the test.
        ASSERT_EQ(listed.size(), 16u);
        const auto growUp = UIMgr::singleton()->FindView<grow_up::HeroGrowUpUI>(grow_up::HeroGrowUpName);
        if (position < static_cast<int>(listed.size())) {
            ASSERT_TRUE(growUp);
            // The position counts in the list's current order, so the expected hero is read from
            // the list and not from the table.
            EXPECT_EQ(growUp->curHeroResID(), listed[position]);
            UIMgr::singleton()->Close(grow_up::HeroGrowUpName);
        } else {
            EXPECT_FALSE(growUp);
        }
        // The next round has to open the window anew, because its data is handed over on opening.
        UIMgr::singleton()->Close(HeroPersonalName);
        StepSeconds(1);
    }
}

// The list stays open below a hero's grow-up window: what the hero grew there shows on its card once the list is back.
class HeroListGrowthTest : public GameTest {};

TEST_F(HeroListGrowthTest, AHerosCardShowsThePowerItGrewBehindTheList) {
    constexpr int Mira = standin::FactorAnswers::FullHero; // her factor board's first step is full
    EnterGame();
    Tap("MainUI/Heroes");
    StepSeconds(1);
    const Ref<hero::IHero> mira = Player::Me()->GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(Mira);
    ASSERT_TRUE(mira);
    // Reads the text from the visible card at each call, so it shows what the player would see at
    // that moment.
    const auto cardPower = [&] {
        for (const Ref<hero_widgets::HeroCardUI>& card :
             NodeAt("HeroPersonalUI1")->GetAllBelow<hero_widgets::HeroCardUI>())
            if (card->node()->activeInTree() && card->Hero() == mira)
                return card->BattleValueTxt->text();
        // This text equals no number, so a missing card fails the comparison and shows why.
        return std::string("<no card>");
    };
    const int64_t before = mira->BattleValue();
    EXPECT_EQ(cardPower(), MillionText::GetMillionValue(before));

    // Opens the window through the hero logic and not by a tap on the card. The list stays open
    // below it.
    Player::Me()->GetPlayerLogic<hero::IHeroLogic>()->OpenHeroGrowUp(Mira, grow_up::HeroGrowUpInfoState::GrowUp,
                                                                     hero::HeroGrowUpMenuType::YinZi);
    StepSeconds(1);
    Tap("HeroGrowUpUI/Combine");
    // The tip opens after the combine has been answered, so the test waits for it instead of
    // counting frames.
    StepUntil([] { return IsOpen("YinZiCombinTip"); });
    Tap("YinZiCombinTip/Close");
    StepSeconds(1);
    Tap("HeroGrowUpUI/Back");
    StepSeconds(1);
    ASSERT_FALSE(IsOpen(grow_up::HeroGrowUpName));
    // Without a real gain the last check would also pass on a card that was never refreshed.
    ASSERT_GT(mira->BattleValue(), before) << "the combine adds to her attributes";
    EXPECT_EQ(cardPower(), MillionText::GetMillionValue(mira->BattleValue()));
}

} // namespace
} // namespace game::hero_list
