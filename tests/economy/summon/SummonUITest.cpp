#include "economy/summon/Banner.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/api/Windows.h"
#include "economy/summon/ui/GetCardUI.h"
#include "economy/summon/ui/GetCardUIItem.h"
#include "engine/canvas/controls/Toggle.h"
#include "records/summon/Remote.h"
#include "standin/summon/SummonAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/effects/UIEffect.h"
#include "ui/widgets/lists/PageList.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::summon {
namespace {

using standin::SummonAnswers;
using testing::ElementsAre;

class SummonUITest : public GameTest {
protected:
    static Ref<GetCardLogic> logic() { return GetCardLogic::singleton(); }
    static Ref<GetCardUI> window() { return UIMgr::singleton()->FindView<GetCardUI>(); }
    static Ref<GetCardUIItem> Panel(int page) { return window()->panels()[page - 1]; }
    static int RowOf(const Ref<GetCardUIItem>& panel) { return panel->getCardItem ? panel->getCardItem->id : 0; }

    void EnterSummon() {
        EnterGame();
        Tap("MainUI/Summon");
        Settle();
    }
};

TEST_F(SummonUITest, LooksRight) {
    EnterSummon();
    ASSERT_TRUE(window());
    Screenshot("GetCardUI.Ten");
    window()->m_pageList->JumpPage(2);
    StepSeconds(1);
    Screenshot("GetCardUI.ChooseTen");
    window()->m_pageList->JumpPage(3);
    StepSeconds(1);
    Screenshot("GetCardUI.Normal");
}

} // namespace
} // namespace game::summon
