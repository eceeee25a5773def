#include "heroes/personality/ui/GodGridUI.h"
#include "heroes/personality/GodGridLogic.h"
#include "heroes/personality/ui/PersonalityTip.h"
#include "records/personality/Remote.h"
#include "standin/personality/PersonalityAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::personality {
namespace {

using standin::PersonalityAnswers;
using testing::ElementsAre;

constexpr int Steadfast = PersonalityAnswers::Free;
constexpr int Radiant = PersonalityAnswers::Unlocking;

class GodGridUITest : public GameTest {
protected:
    Ref<GodGridUI> OpenWindow() {
        EnterGame();
        Open(GodGridMainName);
        StepSeconds(1);
        return UIMgr::singleton()->FindView<GodGridUI>(GodGridMainName);
    }
    static Ref<PersonalityTip> Tip() { return UIMgr::singleton()->FindView<PersonalityTip>(PersonalityTipName); }
    static Ref<HeroGridItem> FirstHero(const GodGridUI& window) {
        return window.heroLoopList->node()->FindBelow("item0")->Get<HeroGridItem>();
    }
};

TEST_F(GodGridUITest, AFreePersonalityGoesOntoAnOfferedSlotOfTheFirstHero) {
    const Ref<GodGridUI> window = OpenWindow();
    ASSERT_TRUE(window);
    Screenshot("GodGridUI");
    Tap("GodGridUI/personalities/item1");
    StepSeconds(0.5);
    ASSERT_TRUE(Tip());
    EXPECT_EQ(Tip()->personalityID, Steadfast);
    Screenshot("PersonalityTip");
    Tap("PersonalityTip/Equip");
    StepSeconds(0.5);
    EXPECT_TRUE(window->equipTipObj->active());
    const Ref<HeroGridItem> first = FirstHero(*window);
    EXPECT_TRUE(first->personalitySlotItems[1]->equipObj->active());
    EXPECT_FALSE(first->personalitySlotItems[2]->equipObj->active()); // slot 3 takes only high personalities
    Screenshot("GodGridUIEquip");
    Tap("GodGridUI/heroes/item0/slot2/equip");
    StepSeconds(0.5);
    EXPECT_THAT(gate.CallsOf(IGodGridServer::EquipPersonality),
                ElementsAre(std::tuple(first->heroGridData->heroID, 2, Steadfast)));
    EXPECT_FALSE(window->equipTipObj->active());
    EXPECT_EQ(first->personalitySlotItems[1]->equipedPersonalityID, Steadfast);
}

TEST_F(GodGridUITest, TheCountdownRunsOutAndTheTipFetchesThePersonality) {
    OpenWindow();
    Tap("GodGridUI/personalities/item2");
    StepSeconds(0.5);
    ASSERT_TRUE(Tip());
    EXPECT_THAT(Tip()->unlockingTimeText->text(), testing::StartsWith("0d 0h 0m 5"));
    StepSeconds(60);
    Tap("PersonalityTip/Fetch");
    StepSeconds(0.5);
    EXPECT_THAT(gate.CallsOf(IGodGridServer::UnLockPersonality), ElementsAre(std::tuple(Radiant)));
    EXPECT_TRUE(Tip()->unlockedGroupObj->active());
}

TEST_F(GodGridUITest, ALockedSlotSaysWhichQualityOpensIt) {
    const Ref<GodGridUI> window = OpenWindow();
    for (int i = 0; i < 5; ++i) {
        const Ref<Node> cell = window->heroLoopList->node()->FindBelow("item" + std::to_string(i));
        const Ref<HeroGridItem> row = cell ? cell->Get<HeroGridItem>() : nullptr;
        if (!row || !row->heroGridData || !row->heroGridData->isOwn || row->heroGridData->hero->dbHero()->quality != 4)
            continue;
        EXPECT_TRUE(row->personalitySlotItems[2]->lockObj->active());
        row->personalitySlotItems[2]->OnClickLockBtn();
        EXPECT_THAT(Tips(), ElementsAre("The third slot opens at the highest quality."));
        return;
    }
    ADD_FAILURE() << "no hero of quality 4 is listed";
}

} // namespace
} // namespace game::personality
