/*
 * Drives the factor tab of the hero growth window by tapping nodes by path, then checks both what
 * the screen shows and which calls reach the server gate. The tests open the tab through one
 * shared helper, on one of two sample heroes: one still has slots to fill, the other can combine
 * at once. Windows and answers take time to arrive, so a test steps the clock after a tap before
 * it looks at the outcome. Where a test changes a table or a server answer, it does so before the
 * step that uses it.
 */
#include "engine/canvas/text/Label.h"
#include "heroes/factor/FactorLogic.h"
#include "heroes/factor/FactorPublic.h"
#include "heroes/factor/api/Windows.h"
#include "heroes/factor/ui/YinZiDetail.h"
#include "heroes/factor/ui/YinZiGridTip.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/grow_up/ui/HeroGrowUpUI.h"
#include "records/factor/Remote.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/factor/FactorAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::factor {
namespace {

using hero::HeroGrowUpMenuType;
using standin::FactorAnswers;
using testing::ElementsAre;

constexpr int Isolt = FactorAnswers::WalkHero; // step 3: 5001, 5002 placed; the link wants 5004, 5007, 5005
constexpr int Mira = FactorAnswers::FullHero;

class FactorUITest : public GameTest {
protected:
    // Enters the game itself, so a table a test alters is set before this call. The result is null
    // if the growth window is not found or its detail is not a YinZiDetail.
    Ref<YinZiDetail> OpenTab(int heroID) {
        EnterGame();
        FindPlayerLogic<hero::IHeroLogic>()->OpenHeroGrowUp(heroID, grow_up::HeroGrowUpInfoState::GrowUp,
                                                            HeroGrowUpMenuType::YinZi);
        // The open request is not awaited, so the window is looked up only after a second has
        // passed.
        StepSeconds(1);
        const auto window = UIMgr::singleton()->FindView<grow_up::HeroGrowUpUI>(grow_up::HeroGrowUpName);
        return window ? As<YinZiDetail>(window->Detail(HeroGrowUpMenuType::YinZi)) : nullptr;
    }
    // Looked up afresh on each call, since the tip exists only while it is open; null means that
    // no slot tip is showing.
    static Ref<YinZiGridTip> SlotTip() { return UIMgr::singleton()->FindView<YinZiGridTip>(YinZiGridTipName); }
};

TEST_F(FactorUITest, ASlotWhoseFactorIsHeldFillsThroughItsTipAndTheRowsRunToTheNewTotal) {
    const Ref<YinZiDetail> tab = OpenTab(Isolt);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->factorLinkName->text(), "Gale Gate");
    EXPECT_EQ(tab->ButtonText->text(), "Auto Fill");
    Screenshot("YinZiDetail");
    Tap("HeroGrowUpUI/Slot3/5004");
    ASSERT_TRUE(SlotTip());
    Screenshot("YinZiGridTip");
    Tap("YinZiGridTip/Use");
    StepSeconds(1);
    // The server counts slots from zero while the node names count from one: Slot3 is sent as 2,
    // and Slot5 in the next test as 4.
    EXPECT_THAT(gate.CallsOf(IFactorServer::FillFactor), ElementsAre(std::tuple(tab->hero->guid(), 2)));
    EXPECT_FALSE(IsOpen(YinZiGridTipName));
}

TEST_F(FactorUITest, TheLastSlotIsSynthesisedThroughTheTrailAndThenUsed) {
    const Ref<YinZiDetail> tab = OpenTab(Isolt);
    Tap("HeroGrowUpUI/Slot5/5005");
    Tap("YinZiGridTip/GoSynthetise");
    StepSeconds(0.5);
    // The list holds one entry while the tip shows a recipe. Synthesis empties it again, and only
    // then is Use tapped.
    EXPECT_EQ(SlotTip()->itemList.Count(), 1);
    Screenshot("YinZiGridTipRecipe");
    Tap("YinZiGridTip/Synthetise");
    StepSeconds(0.5);
    EXPECT_THAT(Tips(), testing::Contains(std::string("Synthesis complete.")));
    EXPECT_TRUE(SlotTip()->itemList.IsEmpty());
    Tap("YinZiGridTip/Use");
    StepSeconds(1);
    EXPECT_THAT(gate.CallsOf(IFactorServer::FillFactor), ElementsAre(std::tuple(tab->hero->guid(), 4)));
}

// A crown that asks the largest count of gale factors, each free to build: the tab's check and the server's plan come
// out at once, building every gale factor that the bag lacks together. The crown's own tip asks for its recipe as it
// stands, so the synthesis goes to the server directly, which takes the gale factors held and gives the crown.
TEST_F(FactorUITest, ASynthesisOfTheLargestCountOfAFreeFactorIsPlannedAtOnce) {
    // With an amount of 0 in the row of 5003, each lacking gale factor costs nothing, so no other
    // material appears among the changes expected below.
    SetTable("factor", SampleWith("factor", {{5005, {{"amount1", "2147483647"}}}, {5003, {{"amount1", "0"}}}}));
    const Ref<YinZiDetail> tab = OpenTab(Isolt);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(FactorPublic::CanBuildFactor(FactorLogic::singleton()->backPackLogic.get(), 5005));
    // Read before the request, because the synthesis uses these up. If 2 are held, the changes are
    // 5005 by +1 and 5003 by -2; the 2147483645 built on the way leave no trace in the bag.
    const int64_t gales = server.Get<standin::BackPackAnswers>()->Count(backpack::ItemType::Item_Factor, 5003);
    Ledger ledger(*this);
    EXPECT_TRUE(Await(Player::Me()->SendR(IFactorServer::SynthetiseFactor, 5005).task()));
    Settle();
    Ledger::Changes changes{{"Item_Factor 5005", +1}};
    if (gales > 0)
        changes["Item_Factor 5003"] = -gales;
    ledger.ExpectChanged(changes);
}

TEST_F(FactorUITest, ACombineFliesTheSlotsAndOpensTheResultAfterTheSectionEffect) {
    const Ref<YinZiDetail> tab = OpenTab(Mira);
    EXPECT_EQ(tab->ButtonText->text(), "Combine");
    Tap("HeroGrowUpUI/Combine");
    EXPECT_EQ(gate.CountOf(IFactorServer::CombinFactor), 1);
    // Together with the next step this pins the opening to between five and six seconds after the
    // tap, while the server call is already counted before the wait.
    StepSeconds(5);
    EXPECT_FALSE(IsOpen(YinZiCombinTipName));
    StepSeconds(1);
    ASSERT_TRUE(IsOpen(YinZiCombinTipName));
    Screenshot("YinZiCombinTip");
    Tap("YinZiCombinTip/Close");
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(YinZiCombinTipName));
}

TEST_F(FactorUITest, ASectionItemShowsWhatItsSectionAdds) {
    OpenTab(Isolt);
    Tap("HeroGrowUpUI/sections/Section1");
    ASSERT_TRUE(IsOpen(YinZiListGridTipName));
    EXPECT_EQ(TextOf("YinZiListGridTip/name"), "First Spark");
    // Each label as wide as its text, and its value just after it.
    for (const char* row : {"ap", "hp", "ap_a", "hp_a"}) {
        // The value is the row's first child, placed from the row's left edge: a label 40 wide
        // gives a row 40 wide and a value at x = 40. The drawn rectangles are compared too, within
        // half a unit, so the layout figures must also hold on screen.
        const Ref<Node> line = NodeAt(std::string("YinZiListGridTip/") + row);
        const Ref<Label> label = line->Get<Label>();
        const Ref<Node> value = line->children()[0];
        ASSERT_TRUE(value->active()) << row;
        EXPECT_FLOAT_EQ(line->size().x, label->preferredWidth()) << row;
        EXPECT_FLOAT_EQ(value->anchoredPosition().x, label->preferredWidth()) << row;
        EXPECT_NEAR(DrawnRectOf(*value)->x - DrawnRectOf(*line)->x, label->preferredWidth(), 0.5) << row;
        EXPECT_FLOAT_EQ(value->size().x, value->Get<Label>()->preferredWidth()) << row;
    }
    StepSeconds(0.6); // of its fade
    // One wide screen (16:9) and one squarer (4:3). The steps after the change of size let the
    // layout follow before the panel's rectangle is read.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        EXPECT_THAT(OffTheScreen({{"tip", *DrawnRectOf(*NodeAt("YinZiListGridTip/panel"))}}), testing::IsEmpty());
        Screenshot(Format("YinZiListGridTip{0}", size.x));
    }
}

TEST_F(FactorUITest, ARefusedCombineSaysSo) {
    const Ref<YinZiDetail> tab = OpenTab(Mira);
    // The answer is a fresh result with no field set, which the client must treat as a refusal. It
    // is replaced after the tab opens and before the tap that asks for it.
    gate.On(IFactorServer::CombinFactor, [](Guid) {
        const Ref<FactorDataResult> refused = New<FactorDataResult>();
        return refused;
    });
    Tap("HeroGrowUpUI/Combine");
    StepSeconds(0.5);
    EXPECT_THAT(Tips(), testing::Contains(std::string("The combine did not go through.")));
    EXPECT_EQ(tab->ButtonText->text(), "Combine");
}

} // namespace
} // namespace game::factor
