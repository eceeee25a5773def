/*
 * Checks when a skipped battle is charged for, by counting the CostMoney calls that reach the
 * gate. A small HUD replaces the real one and reports that the player skips, so a battle ends
 * early without input. Each test enters a battle, plays it to the end and then reads the count.
 */
#include "battle/replay/api/Windows.h"
#include "engine/assets/Assets.h"
#include "records/money/Remote.h"
#include "tests/battle/replay/ReplayTest.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::replay {
namespace {

/// The HUD as far as the end of a battle reads it.
class SkippedHud final : public View, public IBattleUI {
public:
    static void Describe(Class<SkippedHud>& c) { c.Base<View>(); }

    void StartUI() override {}
    void ShowRound(int) override {}
    void ShowWave(int, int) override {}
    void RoundAttackOver(int) override {}
    void FlyHead(const Ref<stage::Role>&, int, int, int, int) override {}
    void ShowRoleTipItem(const Ref<stage::Role>&, int) override {}
    void SetVisible(bool visible) override { shown = visible; }
    bool jumpFight() const override { return true; }

    bool shown = true;
};

class SkipTest : public ReplayTest {
protected:
    void SetUp() override {
        EnterGame();
        // The template below names this class by its tag, so both have to be in place before a
        // test enters a battle.
        RegisterClasses<SkippedHud>();
        // In place of the HUD's own template.
        Assets::Get().AddFile("UI/Battles/BattleUI.xml", "<Node><Canvas/><SkippedHud/></Node>");
    }

    /// Until the end of the replay, and its event.
    void PlayToTheEnd() {
        StepUntil([] { return field() && field()->record() && !field()->aiDoing(); });
        StepSeconds(2.1);
    }

    // Counts from the start of the test, over all its battles.
    int Charges() const { return gate.CountOf(money::IMoneyServer::CostMoney); }
};

TEST_F(SkipTest, ASkippedBattleSpendsOneSkipUnlessItIsFree) {
    battle()->InBattleScene(Duel());
    PlayToTheEnd();
    EXPECT_FALSE(UIMgr::singleton()->FindView<SkippedHud>()->shown);
    EXPECT_EQ(Charges(), 1);
    const auto calls = gate.CallsOf(money::IMoneyServer::CostMoney);
    EXPECT_EQ(std::get<0>(calls[0]), money::MoneyEnum::TypeEnum::JumpFightNum);
    EXPECT_EQ(std::get<1>(calls[0]), 1);

    battle()->BackPlay();
    EXPECT_TRUE(battle()->backPlay());
    PlayToTheEnd();
    // Still the 1 of the first showing: watching the same battle again costs nothing.
    EXPECT_EQ(Charges(), 1);
}

TEST_F(SkipTest, AForcedSkipAndThePrivilegeAreFree) {
    battle()->InBattleScene(Duel(), true);
    PlayToTheEnd();
    EXPECT_EQ(Charges(), 0);

    battle()->OverBattleScene();
    StepUntil([] { return SceneName() == SceneMgr::MainSceneName; });
    // Added after the first battle, so that the zero above is owed to the forced skip alone and
    // the one below to this answer.
    battle()->GetIsJumpEvent.Add(battle(), [] { return true; });
    battle()->InBattleScene(Duel());
    PlayToTheEnd();
    EXPECT_EQ(Charges(), 0);
}

} // namespace
} // namespace game::replay
