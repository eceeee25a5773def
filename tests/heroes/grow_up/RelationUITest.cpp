/*
 * Follows the relation window of a hero from its opening on the card panel to the claim of a
 * stage's reward. The relation value decides which stages are reached; the window offers one
 * marker per stage and a single button whose state depends on the chosen stage. Claims are checked
 * on three sides: the button, the calls that pass the gate, and a ledger of what the player holds,
 * which must still agree after a new login.
 */
#include "tests/heroes/grow_up/GrowUpTest.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "heroes/grow_up/api/IAttributeUp.h"
#include "heroes/grow_up/ui/relation/HeroRelationUI.h"
#include "heroes/hero/api/RelationTables.h"
#include "records/hero/Remote.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/shell/support/Ledger.h"

namespace game::grow_up {
namespace {

using testing::ElementsAre;

/// Brann's job has levels 0-3 in stages 1, 1, 2 and 3; his keepsake row rewards stages 2 and 3.
class RelationUITest : public GrowUpTest {
protected:
    /// Opened as the card panel's relation button opens it.
    Ref<HeroRelationUI> OpenRelation(int relationValue) {
        // The value has to be set before OpenGrowUp, which enters the game.
        answers->SetRelation(Brann, relationValue);
        OpenGrowUp(Brann);
        Tap(Panel()->RelationImg->node()->Path());
        StepSeconds(0.5);
        return UIMgr::singleton()->FindView<HeroRelationUI>(RelationUIName);
    }
    // The markers keep the order of the content's children, which puts the last stage first: for
    // Brann 3, 2, 1.
    static std::vector<Ref<HeroRelationStage>> Markers(const HeroRelationUI& window) {
        std::vector<Ref<HeroRelationStage>> markers;
        for (const Ref<Node>& child : window.content->children())
            if (const Ref<HeroRelationStage> marker = child->Get<HeroRelationStage>())
                markers.push_back(marker);
        return markers;
    }
    // Reads whether the button reacts, not whether it shows, as a claimed reward leaves it visible
    // but grey.
    static bool Claimable(const HeroRelationUI& window) { return window.getRewardBtn->Get<Button>()->interactable(); }
};

TEST_F(RelationUITest, AReachedStageIsClaimedOnceAndThenGreyed) {
    // A value of 300 takes Brann to stage 2, the first of his stages with a reward.
    const Ref<HeroRelationUI> window = OpenRelation(300);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->relationLv->text(), "2");
    EXPECT_EQ(window->curRelationStage(), 2) << "the highest stage reached is chosen";
    EXPECT_EQ(window->curRewardState(), RewardState::CanGet);
    EXPECT_TRUE(window->getRewardBtn->active());
    EXPECT_EQ(window->getRewardBtntxt->text(), "Claim");
    EXPECT_TRUE(Claimable(*window));
    EXPECT_EQ(window->attrName[0]->text(), "Attack");
    EXPECT_EQ(window->attrValue[1]->text(), "350") << "HP of levels 1 and 2";
    EXPECT_EQ(window->rewardContent->children().Count(), 2) << "the grids of reward 1";
    Screenshot("RelationUI");

    Ledger ledger(*this);
    // The expected gain is read from the reward grids before the claim, so what is paid is
    // compared with what the window promised.
    const Ledger::Changes shown = Ledger::Shown(window->rewardContent);
    ASSERT_FALSE(shown.empty());
    Tap(window->getRewardBtn->Path());
    Step(2);
    ledger.ExpectChanged(shown);
    EXPECT_THAT(gate.CallsOf(hero::IHeroServer::GetRelationReward), ElementsAre(std::tuple{Brann, 2}));
    EXPECT_EQ(window->getRewardBtntxt->text(), "Claimed");
    EXPECT_FALSE(Claimable(*window));
    Screenshot("RelationUI_Claimed");
    ledger.ExpectSameAfterRelogin();
}

TEST_F(RelationUITest, TheFirstStageHasNoRewardAndAStageAheadSaysSo) {
    const Ref<HeroRelationUI> window = OpenRelation(0);
    const std::vector<Ref<HeroRelationStage>> markers = Markers(*window);
    // Brann's four levels fall into three stages, since levels 0 and 1 share the first. The checks
    // below index the markers and rely on this.
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers.front()->favourItem()->favour_stage, 3) << "the last stage first";
    EXPECT_EQ(window->curRelationStage(), 1);
    EXPECT_FALSE(window->getRewardBtn->active());
    EXPECT_TRUE(markers.back()->meetState->active());
    EXPECT_TRUE(markers.front()->noMeetState->active());

    // With the last stage first, index 1 is stage 2, which a value of 0 has not reached.
    markers[1]->toggle->SetOn(true); // the markers' paths are alike
    Step();
    EXPECT_EQ(window->curRelationStage(), 2);
    EXPECT_EQ(window->curRewardState(), RewardState::CantGet);
    EXPECT_EQ(window->getRewardBtntxt->text(), "Claim");
    Tap(window->getRewardBtn->Path());
    Step();
    // The client stops the claim itself: the tap brings a tip and no call goes out.
    EXPECT_EQ(gate.CountOf(hero::IHeroServer::GetRelationReward), 0);
    EXPECT_THAT(Tips(), ElementsAre("Reach this stage of your relation first."));
}

TEST_F(RelationUITest, TheServerRefusesAStageNotReachedOrWithoutARewardAndPaysNothing) {
    // Asked as a client would whose view of the relation is not the server's: Brann has reached stage 2 only.
    answers->SetRelation(Brann, 300);
    EnterGame();
    const Ref<Listener> owner = New<Listener>();
    std::vector<bool> answered;
    heroes()->GetRelationRewardAct.Add(owner, [&](bool claimed) { answered.push_back(claimed); });
    Ledger ledger(*this);
    // Stage 3 has a reward but is not reached; stage 1 is reached but has none. Calling the hero
    // logic directly gets past the window, which would not send either.
    for (const int stage : {3, 1}) {
        heroes()->GetRelationReward(Brann, stage);
        Settle();
        // Without an argument this expects no change at all.
        ledger.ExpectChanged();
    }
    EXPECT_THAT(answered, ElementsAre(false, false));
    EXPECT_TRUE(heroes()->FindHeroByResID(Brann)->dbHero()->getRelationRewardList.IsEmpty());
    EXPECT_TRUE(answers->Find(Brann)->dbhero->getRelationRewardList.IsEmpty()) << "nothing recorded on either side";
    ledger.ExpectSameAfterRelogin();
}

TEST_F(RelationUITest, AFailedClaimLeavesTheButton) {
    // Set before the window opens, so that the one claim made here is refused.
    gate.Answer(hero::IHeroServer::GetRelationReward, false);
    const Ref<HeroRelationUI> window = OpenRelation(300);
    Tap(window->getRewardBtn->Path());
    Step(2);
    // A refusal must leave the reward open to a new attempt, so neither caption nor button may
    // change.
    EXPECT_EQ(window->getRewardBtntxt->text(), "Claim");
    EXPECT_TRUE(Claimable(*window));
}

TEST_F(RelationUITest, OnlyTheFourGrowthAttributesHaveNames) {
    EXPECT_EQ(GetHeroGrowValueTextID(battle::ProType::Attack), 456);
    EXPECT_EQ(GetHeroGrowValueTextID(battle::ProType::HP_Assist), 459);
    // 0 means that the attribute has no text.
    EXPECT_EQ(GetHeroGrowValueTextID(battle::ProType::Crit), 0);
}

} // namespace
} // namespace game::grow_up
