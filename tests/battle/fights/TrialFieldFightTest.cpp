// The trial field's fights, as the stand-in computes them for the chapter asked for.

#include "modes/trial_field/TrialFieldLogic.h"
#include "records/trial_field/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/trial_field/TrialFieldAnswers.h"
#include "tests/battle/fights/FightTest.h"
#include "tests/shell/support/SampleTables.h"

#include <map>

namespace game::trial_field {
namespace {

using battle::FightResult;
using battle::ProType;
constexpr auto Mode = team::TeamMapType::ShiLianZhanChang;

class TrialFieldFightTest : public FightTest {
protected:
    void Fight(int chapter) {
        TrialFieldLogic::singleton()->C_StartFight(chapter);
        Settle();
    }
};

TEST_F(TrialFieldFightTest, TheTrialTeamFightsTheChaptersStageScaledByItsLevel) {
    EnterGame();
    SetTeam(Mode, {HeroGuid(1001), HeroGuid(1002), HeroGuid(1007), HeroGuid(1006)});
    const auto battles = server.Get<standin::BattleAnswers>();
    RewardSet rolled;
    rolled.rewards = battles->RollDrops(6, battles->nextSeed);
    ASSERT_GT(rolled.Count(), 0);
    const auto before = Holdings(rolled.rewards);
    server.Get<standin::TrialFieldAnswers>()->used.Remove(3); // its challenges back: the sample has used them all
    Fight(3);                                                 // stage 6, at level 1
    ASSERT_TRUE(Received());
    auto scale = New<battle::BattleMonsterProChangeData>();
    scale->normalMonsterScalePros = {{ProType::Attack, 10}, {ProType::HP_Max, 10}};
    scale->bossMonsterScalePros = {{ProType::Attack, 15}, {ProType::HP_Max, 15}};
    ExpectTeamAgainstStage(*Received(), Mode, 6, scale);
    EXPECT_EQ(Received()->sceneType, battle::PlaceSceneType::SLZC);
    EXPECT_EQ(Received()->winCamp, FightResult::Victory);
    EXPECT_TRUE(server.Get<standin::TrialFieldAnswers>()->progress.Get(3)->isFinished);
    // The stage's drops, as the fight's seed rolls them, arrive, and the band shows them.
    const Ref<RewardSet> drops = TrialFieldLogic::singleton()->currentDrops;
    ASSERT_TRUE(drops);
    EXPECT_EQ(Sums(*drops), Sums(rolled));
    ExpectArrived(rolled, before);
    EXPECT_EQ(BandShows(), Sums(rolled));
    log.TakeWarnings();
}

// The server's drop rolls follow the template rows as the client reads them: a line whose Min is below 1 gives one, and
// a line that names no item is left out before the weights are laid out. Template 106 of stage 6 becomes a weighted
// pick of a line of item 0 of weight 1000 and a line of gold of weight 1, from 0 to 500; 107 gives ore from -3 to 3.
TEST_F(TrialFieldFightTest, ADropLineBelowOneGivesOneAndALineOfNoItemIsLeftOut) {
    SetTable("droptemple",
             SampleWith("droptemple", {{106,
                                        {{"type", "1"},
                                         {"chance1", "1000"},
                                         {"item1", "0"},
                                         {"itemtype2", "1"},
                                         {"item2", "1"},
                                         {"chance2", "1"},
                                         {"Min2", "0"},
                                         {"Max2", "500"}}},
                                       {107, {{"Min1", "-3"}, {"Max1", "3"}, {"chance2", "0"}, {"item2", "0"}}}}));
    const auto battles = server.Get<standin::BattleAnswers>();
    for (int seed = standin::BattleAnswers::FirstSeed; seed < standin::BattleAnswers::FirstSeed + 20; ++seed) {
        RewardSet rolled;
        rolled.rewards = battles->RollDrop(6, seed);
        EXPECT_EQ(Sums(rolled),
                  (std::map<std::pair<int, int>, int64_t>{{{static_cast<int>(eRewardType::Money), 1}, 1},
                                                          {{static_cast<int>(eRewardType::BackPack), 2001}, 1}}))
            << "seed " << seed;
    }
    EnterGame();
    SetTeam(Mode, {HeroGuid(1001), HeroGuid(1002), HeroGuid(1007), HeroGuid(1006)});
    RewardSet rolled;
    rolled.rewards = battles->RollDrops(6, battles->nextSeed);
    const auto before = Holdings(rolled.rewards);
    server.Get<standin::TrialFieldAnswers>()->used.Remove(3);
    Fight(3);
    ASSERT_TRUE(Received());
    ASSERT_EQ(Received()->winCamp, FightResult::Victory);
    const auto shown = BandShows();
    EXPECT_EQ(shown, Sums(rolled));
    EXPECT_EQ(shown.at({static_cast<int>(eRewardType::Money), 1}), 1);
    EXPECT_EQ(shown.at({static_cast<int>(eRewardType::BackPack), 2001}), 1);
    ExpectArrived(rolled, before);
    log.TakeWarnings();
}

TEST_F(TrialFieldFightTest, ALoneFreshHeroLosesAndTheChapterStaysUnwon) {
    CloseWeapons();
    EnterGame();
    SetTeam(Mode, {HeroGuid(1005)});
    Fight(4); // stage 3, never won
    ASSERT_TRUE(Received());
    EXPECT_EQ(Received()->winCamp, FightResult::Defeat);
    EXPECT_FALSE(server.Get<standin::TrialFieldAnswers>()->progress.ContainsKey(4));
    EXPECT_FALSE(TrialFieldLogic::singleton()->GetChapterData(4));
    log.TakeWarnings();
}

TEST_F(TrialFieldFightTest, ATeamThatCannotFightIsRefusedWithoutAFight) {
    EnterGame();
    for (const List<Guid>& places : {List<Guid>{}, List<Guid>{Guid::NewGuid()}}) {
        SetTeam(Mode, places);
        Fight(4);
        EXPECT_FALSE(Received());
    }
    log.TakeWarnings();
}

} // namespace
} // namespace game::trial_field
