/*
 * Opens the fetter windows by name in an entered game and checks what they show: the list of
 * fetters, the recommended teams and the table that pairs front heroes with back heroes. The
 * results are read from nodes on the canvas, from the window object that Open returns, or from a
 * cell that a test fills by hand through SetData. Expected errors are named after the calls that
 * log them.
 */
#include "battle/team/api/Windows.h"
#include "battle/team/ui/editor/RecommendTeamUI.h"
#include "battle/team/ui/fetter_table/Team_ConnectionformUI.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "tests/battle/team/TeamTest.h"

namespace game::team {
namespace {

using Texts = std::vector<std::string>;

class FetterWindowsUITest : public TeamTest {
protected:
    // Runs before the test body, so a test can open a window at once.
    FetterWindowsUITest() { EnterGame(); }
};

TEST_F(FetterWindowsUITest, TheFetterListShowsEveryFetterInTableOrder) {
    Open(TeamJiBanMsgUIName);
    Screenshot("TeamJiBanMsgUI");
    // Each item gives two texts, its name and then its description, so six texts in this order
    // stand for three fetters.
    const Texts texts = TextsOf("TeamSkillItem");
    EXPECT_EQ(texts, (Texts{"Oath of Blades", "Fights beside the front hero of its row: attack up.", "Twin Tides",
                            "Fights beside the front hero of its row: health up.", "Iron Vow",
                            "Fights beside the front hero of its row: defence up."}));
}

TEST_F(FetterWindowsUITest, TheRecommendedTeamsShowTheirLayoutAndKeepTheirData) {
    Open(RecommendTeamUIName);
    Screenshot("RecommendTeamUI");
    EXPECT_TRUE(IsOpen(RecommendTeamUIName));
    const auto item = New<RecommendTeamItemUI>();
    const auto data = New<RecommendTeamItemData>();
    data->t_id = 2;
    item->SetData(data, 0);
    EXPECT_EQ(item->uiData, data);
    // A value of another type must clear uiData: the cell would otherwise go on holding the data
    // of the row it showed before.
    item->SetData(Value(7), 1);
    EXPECT_FALSE(item->uiData);
}

TEST_F(FetterWindowsUITest, TheFetterTablePairsEveryFrontHeroWithEveryBackHeroAPageAtATime) {
    const auto table = As<Team_ConnectionformUI>(Open(Team_ConnectionformUIName));
    ASSERT_TRUE(table);
    Step(2);
    Screenshot("Team_ConnectionformUI");
    // Eleven templates may stand in front and eleven behind; the template shows five columns a page.
    ASSERT_EQ(table->frontHeros().Count(), 11);
    ASSERT_EQ(table->backHeros().Count(), 11);
    // Eleven columns at five a page make pages of 5, 5 and 1. MaxPage is thus a count, while
    // nowPage runs from 0 to 2.
    EXPECT_EQ(table->MaxPage, 3);
    // The player's own heroes come first.
    EXPECT_TRUE(heroes()->FindHeroByResID(table->frontHeros().First()->resID()));
    EXPECT_EQ(table->frontHeros().Last()->resID(), 1016);

    // Team 0's fetter pair, 1001 in front of 1006, has its icon; a hero meets itself in its own cell.
    const Ref<battle::TeamSkillData> pair = table->GetSkillData(1001, 1006);
    ASSERT_TRUE(pair);
    EXPECT_FALSE(pair->skillIDs.IsEmpty());
    // A pair without a fetter gives null, which a caller has to check before reading skillIDs.
    EXPECT_FALSE(table->GetSkillData(1001, 42));
    List<int> shown;
    for (const Ref<hero::IHero>& hero : table->shownFrontHeros())
        shown.Add(hero->resID());
    EXPECT_EQ(shown.Count(), 5);
    int withIcons = 0;
    // Adds 1 for each cell whose icon root is active. The check below is a lower bound, so more
    // pairs may show icons.
    for (const Ref<LianXieQuadUI>& cell : NodeAt("grid")->GetAllBelow<LianXieQuadUI>())
        withIcons += cell->node()->Find("JibanRoot")->activeInTree();
    EXPECT_GE(withIcons, 2);

    // The left column follows the grid up and down.
    const auto y = [](const char* list) { return NodeAt(list)->Find("viewport/content")->localPosition().y; };
    const float gridStart = y("grid"), leftStart = y("left");
    Drag("grid", {0, 150});
    Step(30);
    EXPECT_GT(y("grid"), gridStart);
    // Compares the distances moved since the drag began, so the two contents may rest at different
    // heights.
    EXPECT_FLOAT_EQ(y("left") - leftStart, y("grid") - gridStart);

    // A template that the player lacks is grey; one that is not listed has no card.
    EXPECT_TRUE(table->GetCardData(1003)->IsForceHeadGray);
    EXPECT_FALSE(table->GetCardData(1001)->IsForceHeadGray);
    EXPECT_FALSE(table->GetCardData(4242));
    log.ExpectError("hero is null in AllHeros,id:4242");

    // The second page holds the next five, the third the last one, and the pages wrap round both ways.
    table->NextPage();
    EXPECT_EQ(table->nowPage, 1);
    EXPECT_EQ(table->shownFrontHeros().Count(), 5);
    table->NextPage();
    EXPECT_EQ(table->nowPage, 2);
    EXPECT_EQ(table->shownFrontHeros().Count(), 1);
    Step(2);
    Screenshot("Team_ConnectionformUI-page3");
    table->NextPage();
    EXPECT_EQ(table->nowPage, 0);
    table->LastPage();
    EXPECT_EQ(table->nowPage, 2);
}

TEST_F(FetterWindowsUITest, AFetterCellShowsItsIconsTheSameHeroOrNothing) {
    const auto table = As<Team_ConnectionformUI>(Open(Team_ConnectionformUIName));
    Step(2);
    const Ref<LianXieQuadUI> cell = NodeAt("grid")->GetAllBelow<LianXieQuadUI>().First();
    const Ref<Node> root = cell->node();
    const auto shown = [&](const char* child) { return root->Find(child)->activeInTree(); };

    const auto same = New<LianXieQuadItemData>();
    same->IsSameHero = true;
    cell->SetData(same, 0);
    EXPECT_TRUE(shown("NoJiBanRoot"));
    EXPECT_FALSE(shown("JibanRoot"));

    const auto pair = New<LianXieQuadItemData>();
    pair->skillData = table->GetSkillData(1001, 1006);
    cell->SetData(pair, 0);
    EXPECT_TRUE(shown("JibanRoot"));
    EXPECT_FALSE(shown("NoJiBanRoot"));

    // Data with neither a pair nor the same-hero mark must hide both roots, including the one that
    // the previous SetData left shown in this cell.
    cell->SetData(New<LianXieQuadItemData>(), 0);
    EXPECT_FALSE(shown("JibanRoot"));
    EXPECT_FALSE(shown("NoJiBanRoot"));

    // Four icon names for three effects: the surplus is reported in the log.
    cell->SetIcons(List<std::string>{"jiban_1", "jiban_2", "jiban_3", "jiban_1"});
    log.ExpectError("skills.Count:4 > effects.Length:3");
}

} // namespace
} // namespace game::team
