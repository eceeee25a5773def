#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Toggle.h"
#include "heroes/hero_list/ui/HeroCardListUI.h"
#include "heroes/hero_widgets/ui/HeroCardUI.h"
#include "heroes/hero_widgets/ui/HeroCardUI_NotOwn.h"
#include "records/hero/Remote.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tests/heroes/hero_widgets/HeroWidgetsTest.h"

namespace game::hero_list {
namespace {

using hero_widgets::Brann;
using hero_widgets::HeroCardUI;
using hero_widgets::HeroCardUI_NotOwn;
using hero_widgets::Isolt;
using hero_widgets::Odo;
using hero_widgets::Wren;
using testing::ElementsAre;

constexpr const char* CardListPath = "UI/Hero/HeroCardListUI";

/// Brann (level 20, star 1, quality 4), Isolt (level 10, star 1, quality 5) and Wren (level 10, star 6, the first of
/// colour 2, quality 3), owned in that order.
class HeroCardListTest : public hero_widgets::HeroWidgetsTest {
protected:
    // Runs before EnterGame, so the client starts with just these three heroes. The order of the
    // Own calls matters: it decides ties and the order by time of purchase.
    HeroCardListTest() {
        answers->heroes->allHeroData.Clear();
        answers->newHeros.Clear();
        answers->Own(Brann, 20, 1, 4);
        answers->Own(Isolt, 10, 1, 5);
        answers->Own(Wren, 10, 6, 3);
    }

    Ref<HeroCardListUI> MakeList() {
        EnterGame();
        const Ref<HeroCardListUI> list = Make<HeroCardListUI>(CardListPath);
        Step(2);
        return list;
    }
    /// The template ids of the shown cards in grid order; not-owned cards as negative ids.
    static std::vector<int> Grid(const HeroCardListUI& list) {
        std::vector<int> ids;
        for (const Ref<Node>& child : list.heroCardTarget->children()) {
            // An inactive child is skipped, so a card that is hidden rather than removed does not
            // count as shown.
            if (!child->active())
                continue;
            // A child with neither kind of card adds nothing. An owned Wren gives 1003, a
            // not-owned Odo gives -1004.
            if (const Ref<HeroCardUI> owned = child->Get<HeroCardUI>())
                ids.push_back(owned->Hero()->resID());
            else if (const Ref<HeroCardUI_NotOwn> other = child->Get<HeroCardUI_NotOwn>())
                ids.push_back(-other->HeroID());
        }
        return ids;
    }
    static std::vector<int> Owned(const HeroCardListUI& list) {
        std::vector<int> ids;
        for (const int id : Grid(list))
            if (id > 0)
                ids.push_back(id);
        return ids;
    }
    // The hero must be owned, because the lookup's result is used unchecked.
    static int64_t Battle(int heroID) { return heroes()->FindHeroByResID(heroID)->BattleValue(); }
};

TEST_F(HeroCardListTest, OwnedCardsComeFirstAndTheRestKeepTableOrder) {
    const Ref<HeroCardListUI> list = MakeList();
    std::vector<int> notOwned;
    // The expected ids are built in row order and negated to match what Grid returns for cards not
    // owned.
    for (const Ref<hero_ITEM>& row : HeroTable::singleton()->items())
        if (row->IsCollectible() && row->id != Brann && row->id != Isolt && row->id != Wren)
            notOwned.push_back(-row->id);
    const std::vector<int> grid = Grid(*list);
    // This has to stop the test on a wrong size, because the next line steps three places into the
    // grid.
    ASSERT_EQ(grid.size(), 3 + notOwned.size()) << "every collectible template, never one above 1999";
    EXPECT_EQ(std::vector<int>(grid.begin() + 3, grid.end()), notOwned);

    std::vector<int> byBattle = Owned(*list);
    // The comparison is strict, so two heroes of equal battle value pass in either order.
    EXPECT_TRUE(std::is_sorted(byBattle.begin(), byBattle.end(), [](int a, int b) { return Battle(a) > Battle(b); }));
    EXPECT_EQ(list->paiXuTxt->text(), "Battle Value");
    // The positions here are the numbers the other tests pass as an order: 0 battle value, 1
    // level, 2 stars, 3 quality.
    EXPECT_THAT(list->dropdown->options(), ElementsAre("Battle Value", "Level", "Stars", "Quality"));
    Screenshot("HeroCardListUI");
}

TEST_F(HeroCardListTest, EqualKeysShowTheLaterHeroFirst) {
    const Ref<HeroCardListUI> list = MakeList();
    list->PaiXuHandle(1);
    // Brann leads with level 20. Of the two at level 10, Wren was given after Isolt and so comes
    // first.
    EXPECT_THAT(Owned(*list), ElementsAre(Brann, Wren, Isolt)) << "Isolt and Wren share level 10";
    EXPECT_EQ(list->paiXuTxt->text(), "Level");
    EXPECT_LT(Grid(*list).back(), 0) << "not-owned cards stay after the owned";

    list->PaiXuHandle(3);
    // Qualities 5, 4 and 3 leave no tie, so the order of owning plays no part here.
    EXPECT_THAT(Owned(*list), ElementsAre(Isolt, Brann, Wren));
    EXPECT_TRUE(list->QualityToggles->active());
    EXPECT_FALSE(list->StarToggles->active());
    // The latest hero comes first, the reverse of the constructor's Own calls.
    list->PaiXuByBuyTime();
    EXPECT_THAT(Owned(*list), ElementsAre(Wren, Isolt, Brann));
}

TEST_F(HeroCardListTest, FiltersCombineAndTheLevelOrderClearsThem) {
    const Ref<HeroCardListUI> list = MakeList();
    const int allCards = static_cast<int>(Grid(*list).size());
    list->PaiXuHandle(2);
    EXPECT_TRUE(list->StarToggles->active());
    // The colour is read from the hero, so the toggle's name follows the star table instead of a
    // fixed number.
    const int wrenStar = static_cast<int>(heroes()->FindHeroByResID(Wren)->starType());
    Tap(Format("star{0}", wrenStar));
    EXPECT_EQ(list->nowStar, wrenStar);
    EXPECT_THAT(Owned(*list), ElementsAre(Wren));

    // The star filter from the tap is still on. Wren passes it but has quality 3, while Isolt has
    // quality 5 but the wrong star colour.
    list->OnQualityToggleChanged(5);
    EXPECT_TRUE(Owned(*list).empty()) << "Wren is not of quality 5";
    list->OnStarToggleChanged(1);
    // Brann shares Isolt's star colour, but the quality filter of 5 still holds and drops him at
    // 4.
    EXPECT_THAT(Owned(*list), ElementsAre(Isolt));

    list->dropdown->SetValue(1);
    EXPECT_EQ(list->nowPaiXu, 1);
    // Zero means no filter, for stars as for quality.
    EXPECT_EQ(list->nowStar, 0);
    EXPECT_EQ(list->nowQuality, 0);
    EXPECT_TRUE(list->starAllToggle->isOn());
    EXPECT_EQ(static_cast<int>(Grid(*list).size()), allCards) << "every card again";
    EXPECT_FALSE(list->StarToggles->active());
}

TEST_F(HeroCardListTest, ANewHeroReplacesItsNotOwnedCard) {
    const Ref<HeroCardListUI> list = MakeList();
    ASSERT_TRUE(As<HeroCardUI_NotOwn>(list->GetHeroCard(Odo)));
    EXPECT_TRUE(As<HeroCardUI>(list->GetHeroCard(Wren)));
    EXPECT_FALSE(list->GetHeroCard(9999));

    std::vector<int> tapped;
    list->MyHeroClick.Add(Holder(),
                          [&](const Ref<hero_widgets::IHeroCard>& card) { tapped.push_back(card->Hero()->resID()); });
    list->NotOwnGotoGrow = true;
    list->ShowAll();
    EXPECT_TRUE(list->GetHeroCard(Wren)->MyTransform()->CallMethod("HeroCardClick"));
    EXPECT_THAT(tapped, ElementsAre(Wren));

    const Ref<hero::DBHeroData> odo = answers->Own(Odo, 30, 1, 5);
    gate.Push(hero::IHeroClient::AddHeroData, odo, true);
    Step(2);
    list->AddHero(heroes()->FindHeroByResID(Odo));
    // The second call is deliberate: adding a hero that already has a card must not make another.
    list->AddHero(heroes()->FindHeroByResID(Odo));
    Step(2);
    EXPECT_EQ(list->cardList.Count(), 4) << "one card per hero";
    EXPECT_TRUE(As<HeroCardUI>(list->GetHeroCard(Odo)));
    const std::vector<int> grid = Grid(*list);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), -Odo), 0);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), Odo), 1);
    EXPECT_GT(grid[3], 0) << "the four owned cards first";
}

TEST_F(HeroCardListTest, GreyedCardsGoAfterEveryOther) {
    const Ref<HeroCardListUI> list = MakeList();
    // Isolt is the one owned hero left ungreyed, so she must lead although Brann has the higher
    // level.
    list->setGrayFunc = [](int heroID) { return heroID == Brann || heroID == Wren; };
    list->showDisplayOnly = true;
    list->showNotOwnHero = false;
    list->InitCard({});
    Step(2);
    const std::vector<int> grid = Grid(*list);
    // Guards the reads of the last two places below. The grid may hold more than the three owned
    // cards.
    ASSERT_GE(grid.size(), 3u);
    const std::vector<int> ownedOrder = Owned(*list);
    EXPECT_EQ(ownedOrder.front(), Isolt);
    EXPECT_EQ(grid[grid.size() - 2], ownedOrder[1]);
    EXPECT_EQ(grid.back(), ownedOrder[2]) << "greyed cards end the grid, in their card-list order";
    EXPECT_THAT(std::vector<int>(ownedOrder.begin() + 1, ownedOrder.end()), ElementsAre(Brann, Wren));
}

} // namespace
} // namespace game::hero_list
