#include "battle/team/api/Windows.h"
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

} // namespace
} // namespace game::team
