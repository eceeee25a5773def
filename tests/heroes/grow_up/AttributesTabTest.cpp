#include "tests/heroes/grow_up/GrowTabsTest.h"

#include "economy/backpack/api/IItemGrid.h"
#include "engine/canvas/text/Label.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/tabs/attributes/HeroOneKeyLevelUpUI.h"
#include "heroes/grow_up/ui/tabs/attributes/ShuXingDetail.h"
#include "records/hero/DBHero.h"
#include "records/hero/Remote.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

using hero::HeroGrowUpMenuType;
using hero::IHeroServer;
using testing::Contains;
using testing::ElementsAre;

namespace {

class AttributesTabTest : public GrowTabsTest {
protected:
    Ref<ShuXingDetail> OpenAttributes(int heroID = Brann, HeroGrowUpInfoState state = HeroGrowUpInfoState::GrowUp) {
        return OpenTab<ShuXingDetail>(HeroGrowUpMenuType::ShuXing, heroID, state);
    }
    /// The grid of an exp item.
    static Ref<Node> Book(const ShuXingDetail& tab, int itemID) {
        // An exp item with a count of 0 still has its grid, so this finds it too; null means that
        // no child shows the item.
        for (const Ref<Node>& child : tab.GoodsContent->children())
            if (const Ref<backpack::IItemGrid> grid = child->Get<backpack::IItemGrid>())
                if (grid->GetData()->I_templateID() == itemID)
                    return child;
        return nullptr;
    }
    // One entry for each request, in the order sent: {3} means one request for three items, while
    // {1, 1, 1} would be three requests.
    std::vector<int> UsesSent() const {
        std::vector<int> counts;
        for (const auto& [guid, card, num] : gate.CallsOf(IHeroServer::UseExpCard))
            counts.push_back(num);
        return counts;
    }
};

TEST_F(AttributesTabTest, ShowsTheLevelItsExperienceAndTheExpItems) {
    const Ref<ShuXingDetail> tab = OpenAttributes();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->LevelText->text(), "10");
    EXPECT_EQ(tab->ExpText->text(), "30/100");
    // The fixture's `rarity_a` table gives quality 3 a `lvlimit` of 20, which is the lowest of the
    // three limits here.
    EXPECT_EQ(tab->maxLv, 20) << "the quality's cap is below the star's limit and the player's level";
    EXPECT_EQ(tab->MaxLevelText->text(), "Quality cap: level 20");
    EXPECT_EQ(tab->levelLimitUnlock->text(), "Four stars raises the level limit to 50");
    EXPECT_EQ(tab->SimpleContent->children().Count(), 4);
    ASSERT_EQ(tab->GoodsContent->children().Count(), 4) << "every exp item that heroes take";
    EXPECT_EQ(Book(*tab, GreenBook)->GetBelow<Label>()->text(), "5");
    Screenshot("ShengJiDetail");

    // The exp items stand clear of the one-key button, and each radar score clear of its grade icon.
    NamedBoxes items;
    for (const Ref<Node>& book : tab->GoodsContent->children())
        items.emplace_back(book->name(), DrawnRectOf(*book).value());
    items.emplace_back("OneKey", DrawnRectOf(*tab->node()->FindBelow("OneKey")).value());
    EXPECT_THAT(OverlapsAmong(items), testing::IsEmpty());
    for (int i = 0; i < 5; ++i) {
        const Ref<Node> score = tab->RadarLevelText[i]->node();
        // Measured before the score is hidden. The icon's box then leaves the score out, and the
        // score is switched on again before the two are compared.
        const Rect text = DrawnRectOf(*score).value();
        score->SetActive(false); // the icon's box alone
        const Rect icon = DrawnRectOf(*tab->RadarLevelIcons[i]->node()).value();
        score->SetActive(true);
        EXPECT_THAT(OverlapsAmong({{"icon", icon}, {"score " + tab->RadarLevelText[i]->text(), text}}),
                    testing::IsEmpty());
    }
}

TEST_F(AttributesTabTest, ATapSendsOneItem) {
    const Ref<ShuXingDetail> tab = OpenAttributes();
    Tap(Book(*tab, GreenBook)->name());
    StepSeconds(1);
    ASSERT_THAT(gate.CallsOf(IHeroServer::UseExpCard), ElementsAre(std::tuple{Hero()->guid(), GreenBook, 1}));
    EXPECT_EQ(Hero()->dbHero()->dbLevel(), 11) << "30 and 100 pass the 100 that level 10 needs";
    // 30 + 100 - 100 leaves 30, the same experience as before the tap, so the level above is what
    // shows that the book counted.
    EXPECT_EQ(Hero()->exp(), 30);
}

TEST_F(AttributesTabTest, AHoldAppliesBatchesLocallyAndItsReleaseSendsThemOnce) {
    const Ref<ShuXingDetail> tab = OpenAttributes();
    const Ref<Node> book = Book(*tab, GreenBook);
    // The times add up: 0.45 seconds is short of the half second, 0.55 is past it with one book,
    // and 0.8 has seen two more.
    Press(book, 0.45);
    EXPECT_EQ(tab->UseExpNum, 0) << "the first batch waits half a second";
    StepSeconds(0.1);
    EXPECT_EQ(tab->UseExpNum, 1);
    EXPECT_EQ(Hero()->dbHero()->dbLevel(), 11) << "applied on the client";
    EXPECT_EQ(Hero()->exp(), 30);
    StepSeconds(0.25);
    EXPECT_EQ(tab->UseExpNum, 3);
    EXPECT_EQ(gate.CountOf(IHeroServer::UseExpCard), 0);
    EXPECT_EQ(Book(*tab, GreenBook)->GetBelow<Label>()->text(), "2") << "the grid counts what is left";

    // The click that ends the press comes after the release, which has sent the batch.
    Release(book);
    StepSeconds(1);
    EXPECT_THAT(UsesSent(), ElementsAre(3));
    EXPECT_EQ(tab->UseExpNum, 0);

    // The next tap is one item again.
    Tap(book->name());
    StepSeconds(1);
    // `gate` keeps the earlier request in its record. A count left over from the hold would make
    // the second entry 4.
    EXPECT_THAT(UsesSent(), ElementsAre(3, 1));
}

TEST_F(AttributesTabTest, AHeldBookSpendsTheBooksItCountedAndEndsAtTheLevelTheTabShows) {
    const Ref<ShuXingDetail> tab = OpenAttributes();
    Ledger ledger(*this);
    const int before = std::stoi(tab->LevelText->text());
    const Ref<Node> book = Book(*tab, GreenBook);
    Press(book, 0.8);
    // Read before the release, which sets the count back to 0.
    const int used = tab->UseExpNum;
    ASSERT_GT(used, 1);
    Release(book);
    StepSeconds(1);
    const int shown = std::stoi(tab->LevelText->text());
    // The expected changes come from the tab's own count and level, so a request for another
    // number of books than the tab showed fails here.
    ledger.ExpectChanged(
        {{Format("Item_Exp {0}", GreenBook), -used}, {Format("hero {0} level", Brann), shown - before}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(AttributesTabTest, APressReleasedBeforeTheFirstBatchIsATap) {
    const Ref<ShuXingDetail> tab = OpenAttributes();
    const Ref<Node> book = Book(*tab, GreenBook);
    Press(book, 0.2);
    Release(book);
    StepSeconds(1);
    EXPECT_THAT(UsesSent(), ElementsAre(1));
}

TEST_F(AttributesTabTest, AHoldThatReachesTheOwnedCountSendsThemAll) {
    SetCount(ItemType::Item_Exp, GreenBook, 3);
    const Ref<ShuXingDetail> tab = OpenAttributes();
    const Ref<Node> book = Book(*tab, GreenBook);
    // At the hold's pace three books are used up after about 0.8 seconds, so the request goes
    // while the pointer is still down.
    Press(book, 1);
    EXPECT_THAT(UsesSent(), ElementsAre(3));
    EXPECT_EQ(tab->UseExpID, 0) << "the hold is over";
    Release(book);
    StepSeconds(1);
    EXPECT_THAT(UsesSent(), ElementsAre(3)) << "neither release nor click adds one";
}

// A feeding that the server leaves without an answer booked nothing: the levels shown during the hold go, and the
// feeding is over.
TEST_F(AttributesTabTest, AHoldWhoseSendIsNotAnsweredGoesBackToTheServersLevel) {
    const Ref<ShuXingDetail> tab = OpenAttributes();
    const Ref<Node> book = Book(*tab, GreenBook);
    Press(book, 0.8);
    ASSERT_EQ(Hero()->dbHero()->dbLevel(), 11) << "a batch passed the level";
    ASSERT_TRUE(heroes()->IsDoingLevelUp());
    // Set between press and release, because the release is what sends the request.
    gate.AnswerWithoutValue(IHeroServer::UseExpCard);
    Release(book);
    StepSeconds(1);
    ASSERT_EQ(gate.CountOf(IHeroServer::UseExpCard), 1);
    // Three books had brought him to level 11 on the client; level, experience, texts and the
    // grid's count must go back together.
    EXPECT_EQ(Hero()->dbHero()->dbLevel(), 10);
    EXPECT_EQ(Hero()->exp(), 30);
    EXPECT_EQ(tab->LevelText->text(), "10");
    EXPECT_EQ(tab->ExpText->text(), "30/100");
    EXPECT_EQ(Book(*tab, GreenBook)->GetBelow<Label>()->text(), "5");
    EXPECT_FALSE(heroes()->IsDoingLevelUp());
}

TEST_F(AttributesTabTest, ChangingTabMidHoldUndoesTheLocalLevelsAndSendsNothing) {
    const Ref<ShuXingDetail> tab = OpenAttributes();
    const Ref<Node> book = Book(*tab, GreenBook);
    Press(book, 0.8);
    ASSERT_EQ(Hero()->dbHero()->dbLevel(), 11) << "a batch passed the level";
    // Called on the window, since the pointer is still down on the book.
    Window()->OnClickMenu(ToNumber(HeroGrowUpMenuType::ZongLan));
    StepSeconds(1);
    EXPECT_EQ(Hero()->dbHero()->dbLevel(), 10);
    EXPECT_EQ(Hero()->exp(), 30);
    EXPECT_EQ(tab->UseExpNum, 0);
    // The change of tab has cleared the count, so this late release finds nothing to send.
    Release(book);
    StepSeconds(1);
    EXPECT_EQ(gate.CountOf(IHeroServer::UseExpCard), 0);
}

TEST_F(AttributesTabTest, AtTheStarsLimitAPressNamesTheNextLimit) {
    answers->heroes->allHeroData.Clear();
    // Level 20 at one star with quality 4, whose cap is 40: the limit he has reached is the star's
    // and not the quality's.
    answers->Own(Brann, 20, 1, 4);
    const Ref<ShuXingDetail> tab = OpenAttributes();
    Press(Book(*tab, GreenBook), 0);
    Release(Book(*tab, GreenBook));
    EXPECT_THAT(Tips(), Contains("Reach Two stars to raise the level limit to 30."));
    // The fixture owns none of item 3002, and the handler is called directly, without a press.
    tab->OnGridDown(3002);
    EXPECT_THAT(Tips(), Contains("Not enough experience cards.")) << "an item that is not owned";
}

TEST_F(AttributesTabTest, OneKeyListsTheItemsAndSendsTheRequest) {
    const Ref<ShuXingDetail> tab = OpenAttributes();
    Tap("OneKey");
    StepSeconds(1);
    const Ref<HeroOneKeyLevelUpUI> window = UIMgr::singleton()->FindView<HeroOneKeyLevelUpUI>(HeroOneKeyLevelUpUIName);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curLvTxt->text(), "Lv.10");
    EXPECT_EQ(window->maxLvTxt->text(), "Lv.20");
    // The other three exp items have a count of 0 and are left out here, unlike on the tab, which
    // lists four.
    ASSERT_EQ(window->content->children().Count(), 1) << "only items that are used";
    EXPECT_EQ(window->content->children()[0]->Get<HeroOneKeyLevelUpItem>()->num->text(), "X5");
    Screenshot("HeroOneKeyLevelUpUI");
    Ledger ledger(*this);
    Tap("HeroOneKeyLevelUpUI/Confirm");
    StepSeconds(1);
    // The request names the hero and no items, so the ledger below is what checks that the server
    // took the five books listed.
    EXPECT_THAT(gate.CallsOf(IHeroServer::OneKeyUpLevel), ElementsAre(std::tuple{Hero()->guid()}));
    EXPECT_FALSE(IsOpen(HeroOneKeyLevelUpUIName));
    // The five books that the window listed, and no more: 500 take him past the 100 of level 10, short of level 12.
    ledger.ExpectChanged({{"Item_Exp 3001", -5}, {"hero 1001 level", +1}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(AttributesTabTest, OneKeyWithoutExpItemsShowsATip) {
    SetCount(ItemType::Item_Exp, GreenBook, 0);
    OpenAttributes();
    Tap("OneKey");
    EXPECT_THAT(Tips(), ElementsAre("You have no exp items for one-key level up."));
    EXPECT_FALSE(IsOpen(HeroOneKeyLevelUpUIName));
}

TEST_F(AttributesTabTest, AHeroNotOwnedShowsTheTemplateAtLevelOne) {
    const Ref<ShuXingDetail> tab = OpenAttributes(Wren, HeroGrowUpInfoState::NotOwn);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->LevelText->text(), "1");
    EXPECT_FALSE(tab->GoodsContent);
    EXPECT_EQ(tab->mHeroBattle, heroes()->GetCombatPower(Wren));
    Screenshot("ShuXingDetail");
}

} // namespace
} // namespace game::grow_up
