#include "battle/team/api/Windows.h"
#include "battle/team/ui/editor/RecommendTeamUI.h"
#include "tests/battle/team/TeamTest.h"

namespace game::team {
namespace {

using Texts = std::vector<std::string>;

class FetterWindowsUITest : public TeamTest {
protected:
    FetterWindowsUITest() { EnterGame(); }
};

TEST_F(FetterWindowsUITest, TheFetterListShowsEveryFetterInTableOrder) {
    Open(TeamJiBanMsgUIName);
    Screenshot("TeamJiBanMsgUI");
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
    item->SetData(Value(7), 1);
    EXPECT_FALSE(item->uiData);
}

} // namespace
} // namespace game::team
