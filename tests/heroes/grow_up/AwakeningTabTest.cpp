#include "tests/heroes/grow_up/GrowTabsTest.h"

#include "base/Format.h"
#include "engine/canvas/text/Label.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/tabs/awakening/JueXingDetail.h"
#include "heroes/grow_up/ui/tabs/awakening/JueXingSuccessUI.h"
#include "heroes/hero/api/Values.h"
#include "heroes/hero_widgets/ui/ShuXingUpItem.h"
#include "records/hero/DBHero.h"
#include "records/hero/Remote.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

using hero::HeroGrowUpMenuType;
using hero::IHeroServer;
using testing::ElementsAre;

namespace {

/// Brann at level 31 with 2 of the 5 dawn crystals that his first awakening takes, and 3 dawn essences.
class AwakeningTabTest : public GrowTabsTest {
protected:
    static constexpr int DawnCrystal = 2021, DawnEssence = 2023, DuskEssence = 2024;

    // 2 crystals and 3 essences make up the 5 that the step takes, with none to spare. The dusk
    // essence is in the bag too, but the box does not name it.
    AwakeningTabTest() {
        answers->Find(Brann)->dbhero->level = 31;
        SetCount(ItemType::Item_Normal, DawnCrystal, 2);
        SetCount(ItemType::Item_Normal, DawnEssence, 3);
        SetCount(ItemType::Item_Normal, DuskEssence, 1);
    }
    Ref<JueXingDetail> OpenAwakening() { return OpenTab<JueXingDetail>(HeroGrowUpMenuType::JueXing); }
    /// Awakens through the box and checks that the step costs the gold shown and the items that the box names.
    void AwakenAsTheBoxNames(const JueXingDetail& tab, Ledger& ledger) {
        // Read before the step, while the label still shows this step's price.
        const int gold = std::stoi(tab.chargeGold->text());
        ConfirmStep("awakenBtn", "This awakening uses Dawn Crystal x2、Dawn Essence x3. Go ahead?",
                    IHeroServer::HeroAwaken);
        ledger.ExpectChanged({{"Gold", -gold},
                              {Format("Item_Normal {0}", DawnCrystal), -2},
                              {Format("Item_Normal {0}", DawnEssence), -3},
                              {Format("hero {0} quality", Brann), +1}});
    }
    int Owned(int itemID) {
        const Ref<backpack::ItemData> stack =
            server.Get<standin::BackPackAnswers>()->Find(ItemType::Item_Normal, itemID);
        return stack ? stack->count : 0;
    }
};

TEST_F(AwakeningTabTest, ShowsTheNextQualityAndTheItemsItTakes) {
    const Ref<JueXingDetail> tab = OpenAwakening();
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->InfoObj->active());
    EXPECT_FALSE(tab->MaxTips->active());
    EXPECT_EQ(tab->AttrTrans->children().Count(), 4);
    ASSERT_EQ(tab->priItemList.Count(), 1);
    EXPECT_EQ(tab->specialItemList.Count(), 2);
    EXPECT_TRUE(tab->items[0]->active());
    EXPECT_FALSE(tab->items[1]->active()) << "the first step takes one kind of item";
    EXPECT_TRUE(tab->jueXingEffEct->active()) << "the essences make up the crystals";
    EXPECT_FALSE(tab->jueXingImg->active());
    EXPECT_EQ(tab->chargeGold->text(), "10000");
    // The slot counts crystals alone: the 3 essences that close the gap switch on the effect above
    // but do not enter the 2/5.
    EXPECT_EQ(TextOf("slot1Grid/count"), "<color=#ff7a6b>2</color>/5") << "two crystals of the five it takes";
    // Each of the four bonuses grows by the step of the quality rows, from quality 3 to 4 of a template of rarity 3.
    for (const Ref<hero_widgets::ShuXingUpItem>& row : tab->AttrTrans->GetAllBelow<hero_widgets::ShuXingUpItem>()) {
        SCOPED_TRACE(row->text->text());
        EXPECT_THAT(row->text->text(), testing::EndsWith("加成"));
        // In the fixture's `rarity_a` table, start rarity 3 has 0 at quality 3 and 0.05 at quality
        // 4, hence 0% and 5%.
        EXPECT_EQ(row->currentValue->text() + " > " + row->nextValue->text() + " " + row->UpNumVal->text(),
                  "0% > 5% +5%");
    }
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        // Two frames, so that the layout has taken the new size before the screenshot.
        Step(2);
        Screenshot(Format("JueXingDetail{0}", size.x));
    }
}

TEST_F(AwakeningTabTest, TheBoxListsWhatItUsesAndTheAnswerOpensThePopUp) {
    const Ref<JueXingDetail> tab = OpenAwakening();
    ConfirmStep("awakenBtn", "This awakening uses Dawn Crystal x2、Dawn Essence x3. Go ahead?",
                IHeroServer::HeroAwaken);
    EXPECT_EQ(Hero()->quality(), 4);
    const Ref<JueXingSuccessUI> popUp = UIMgr::singleton()->FindView<JueXingSuccessUI>(JueXingSuccessUIName);
    ASSERT_TRUE(popUp);
    StepSeconds(3);
    ASSERT_EQ(popUp->AttrTrans->children().Count(), 4);
    EXPECT_EQ(popUp->quality, 4);
    EXPECT_TRUE(popUp->qualityEffect) << "the glow follows the entrance";
    for (const Ref<hero_widgets::ShuXingUpItem>& row : popUp->AttrTrans->GetAllBelow<hero_widgets::ShuXingUpItem>())
        EXPECT_EQ(row->currentValue->text() + " > " + row->nextValue->text() + " " + row->UpNumVal->text(),
                  "0% > 5% +5%")
            << row->text->text();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("JueXingSuccessUI{0}", size.x));
    }
    const Ref<View> growUp = UIMgr::singleton()->FindView<View>(HeroGrowUpName);
    EXPECT_FALSE(growUp->Visible()) << "under a pop-up of the whole screen";
    popUp->Close();
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(JueXingSuccessUIName));
    EXPECT_TRUE(growUp->Visible());
    // The tab has taken over the new quality by the time its window shows again.
    EXPECT_EQ(tab->curLastEffectQuality, 4);
}

TEST_F(AwakeningTabTest, AnAwakeningCostsTheGoldAndTheItemsThatItsBoxNames) {
    const Ref<JueXingDetail> tab = OpenAwakening();
    Ledger ledger(*this);
    AwakenAsTheBoxNames(*tab, ledger);
    ledger.ExpectSameAfterRelogin();
}

// A row of the first step's quality that holds no number counts as 3 at both ends, so that the server charges the
// first step's price that the box names.
TEST_F(AwakeningTabTest, AQualityRowWithoutANumberCostsTheFirstStepAtBothEnds) {
    SetTable("value", SampleWith("value", {{hero::rows::HeroAwakeInitRarity, {{"value", "none"}}}}));
    const Ref<JueXingDetail> tab = OpenAwakening();
    log.ExpectError("Value Table ParseInt  error. id:1919");
    Ledger ledger(*this);
    // Brann has quality 3, so a first quality of 3 makes this his first step again: the same 2
    // crystals and 3 essences must go.
    AwakenAsTheBoxNames(*tab, ledger);
}

TEST_F(AwakeningTabTest, ConvertingASpecialItemSendsTheCountAndRefreshesAfterTheAnswer) {
    const Ref<JueXingDetail> tab = OpenAwakening();
    // Called directly, since the second slot is switched off and offers nothing to tap.
    tab->ChangeItem(1);
    EXPECT_FALSE(IsOpen("ItemChangeUI")) << "the first step has no second item";
    tab->ChangeItem(0);
    StepSeconds(0.5);
    ASSERT_TRUE(IsOpen("ItemChangeUI"));
    Screenshot("ItemChangeUI");
    Tap("ItemChangeUI/OK");
    StepSeconds(0.5);
    // The arguments after the hero are the slot's index 0 and the count 1. One essence becomes one
    // crystal: 2 crystals and 3 essences turn into 3 and 2.
    ASSERT_THAT(gate.CallsOf(IHeroServer::ConvertAwakenItem), ElementsAre(std::tuple{Hero()->guid(), 0, 1}));
    EXPECT_EQ(Owned(DawnCrystal), 3);
    EXPECT_EQ(Owned(DawnEssence), 2);
    // The lines above read the server; this reads the tab's own item, which shows the new count
    // once the answer is in.
    EXPECT_EQ(tab->priItemList[0]->I_count(), 3) << "refreshed after the answer";
}

TEST_F(AwakeningTabTest, AsManyCrystalsAsTheStepTakesShowAsEnough) {
    // Exactly the price, the edge case: 5 of 5 has to take the colour for enough.
    SetCount(ItemType::Item_Normal, DawnCrystal, 5);
    OpenAwakening();
    EXPECT_EQ(TextOf("slot1Grid/count"), "<color=#7fe58a>5</color>/5");
}

TEST_F(AwakeningTabTest, TooLittleGoldShowsATip) {
    // Far below the 10000 that the step costs.
    SetGold(100);
    OpenAwakening();
    ExpectGoldShort("awakenBtn", IHeroServer::HeroAwaken);
}

TEST_F(AwakeningTabTest, AtTheTopQualityOnlyTheBadgeShows) {
    // Quality 5 is the highest that the fixture's table has a row for.
    answers->Find(Brann)->dbhero->quality = 5;
    const Ref<JueXingDetail> tab = OpenAwakening();
    EXPECT_TRUE(tab->MaxTips->active());
    EXPECT_FALSE(tab->InfoObj->active());
    EXPECT_FALSE(tab->chargeGo->active());
    // With no next quality beside it, the badge stands in the middle.
    EXPECT_EQ(tab->CurQualityImage->node()->localPosition().x, 0);
    for (const Ref<Node>& row : tab->AttrTrans->children())
        EXPECT_TRUE(row->Get<hero_widgets::ShuXingUpItem>()->maxObj->active());
}

} // namespace
} // namespace game::grow_up
