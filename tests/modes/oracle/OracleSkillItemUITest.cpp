/*
 * Opens the tip of a skill item during a run laid down on the server before the player enters, and
 * reads its texts and its button. Using the item must call the bound action once and close the
 * tip.
 */
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "standin/oracle/OracleAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::oracle {
namespace {

class OracleSkillItemUITest : public GameTest {
protected:
    // Without an action the tip gets an empty one. The steps at the end let the window open before
    // its texts are read.
    void OpenTip(int item, Action<> onUse = {}) {
        const auto data = New<OracleUseSkillItemWindowData>();
        data->skillID = item;
        data->OnClickAction = std::move(onUse);
        Open(OracleUseSkillItemTipName, data);
        Step(10);
    }
};

TEST_F(OracleSkillItemUITest, ATipShowsTheItemAndOffersItsUseOnlyWhenItMayBeUsed) {
    server.Get<standin::OracleAnswers>()->db->serverFightData = server.Get<standin::OracleAnswers>()->NewRun(1);
    EnterGame();
    int used = 0;
    // The action is bound to this object, so it is kept until the tap is done.
    const auto owner = New<Object>();
    OpenTip(1, Bind(owner.get(), [&used] { ++used; }));
    Screenshot("OracleSkillItemTip");
    EXPECT_EQ(TextOf("UseSkillItemTip/name"), "Lightning");
    EXPECT_EQ(TextOf("UseSkillItemTip/count"), "1");
    EXPECT_EQ(TextOf("UseSkillItemTip/func"), "Takes 20% of the HP of a monster beside you.");
    Tap("UseSkillItemTip/Use");
    Step(10);
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(IsOpen(OracleUseSkillItemTipName));

    OpenTip(4); // the money is not used
    EXPECT_FALSE(IsShown("UseSkillItemTip/Use"));
    // Only the client's run loses the item; the tip reads its count there.
    OracleLogic::singleton()->serverFightData()->getItemDic.Remove(2);
    UIMgr::singleton()->Close(OracleUseSkillItemTipName);
    Step(10);
    OpenTip(2); // no longer held: the layout's count stays
    EXPECT_EQ(TextOf("UseSkillItemTip/count"), "0");
}

} // namespace
} // namespace game::oracle
