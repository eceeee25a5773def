#include "records/battle/impact/InstantImpacts.h"
#include "records/reward/RewardSet.h"
#include "tests/battle/replay/ReplayTest.h"

#include <vector>

namespace game::replay {
namespace {

struct Ending {
    FightResult result;
    bool heroesWin, monstersWin; // the others fall, unless the rounds ran out
    const char* sound;           // 3004 or 3005
    const char* window;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << static_cast<int>(ending.result);
}

/// Brann against Isolt, a moss wolf and the wolf's summon, in a record of one empty half-round that ends as the case
/// says. The heroes' sample models have no "injury" clip, so their fall reaches "injury_stand" at once.
class EndTest : public ReplayTest, public testing::WithParamInterface<Ending> {
protected:
    static constexpr int Keys[] = {1, 10, 11, 12};
    static constexpr const char* BrannCheer = "open"; // at the first frame of his model's "win"

    void SetUp() override {
        const auto record = Record(GetParam().result);
        record->roles.Add(Fighter(1, 1, Brann));
        record->roles.Add(Fighter(3, 2, Isolt));
        const auto wave = New<battle::FightMonsterData>();
        wave->monsters.Add(Fighter(1, 2, MossWolf));
        record->monsters.Add(wave);
        record->fightDatas.Add(0, {});
        Enter(record);
        const auto impact = New<battle::ImpactSummon>();
        impact->m_SType = 1;
        impact->m_NpcID = MossWolf;
        ASSERT_EQ(field()->SummonRole(At(10), impact, 2), 11);
        Step();
        ASSERT_TRUE(At(10)->isSummon && At(11)->isSummon && !At(12)->isSummon);
    }

    static bool Wins(int key) { return key < 10 ? GetParam().heroesWin : GetParam().monstersWin; }
    static bool Falls(int key) { return !Wins(key) && GetParam().result != FightResult::RoundMaxOver; }
};

TEST_P(EndTest, TheRecordedOutcomeCheersItsWinnersFellsTheOthersAndPlaysItsSound) {
    const Ending& ending = GetParam();
    int overs = 0;
    battle()->BattleOverEvent.Add(battle(), [&](battle::PlaceSceneType) { ++overs; });
    std::map<int, std::pair<std::string, double>> before;
    for (const int key : Keys)
        before[key] = {At(key)->motion().action, At(key)->GetProValue(ProType::HP_Current)};
    StepUntil([] { return !field()->aiDoing(); });
    for (const auto& [key, was] : before) {
        if (Wins(key))
            EXPECT_EQ(At(key)->motion().action, "win") << key;
        else if (!Falls(key))
            EXPECT_EQ(At(key)->motion().action, was.first) << key;
        EXPECT_EQ(At(key)->GetProValue(ProType::HP_Current), Falls(key) ? 0 : was.second) << key;
    }
    // A winning Brann cheers with the sound his model binds to "win", beside the outcome's own.
    std::vector<std::string> heard{ending.sound};
    if (ending.heroesWin)
        heard.push_back(BrannCheer);
    StepUntil([&] { return EffectSounds().Count() >= static_cast<int>(heard.size()); });
    EXPECT_THAT(EffectSounds(), testing::UnorderedElementsAreArray(heard));

    // Played through, the cheer loops, a hero lies in its loop and a monster holds its last pose.
    StepSeconds(At(1)->motion().ActionLength("win") + 0.1);
    ASSERT_EQ(overs, 0);
    for (const auto& [key, was] : before) {
        const FighterMotion& motion = At(key)->motion();
        if (Wins(key))
            EXPECT_EQ(motion.action, "wining") << key;
        else if (!Falls(key))
            EXPECT_EQ(motion.action, was.first) << key;
        else
            EXPECT_EQ(motion.action, At(key)->isSummon ? "dead" : "injury_stand") << key;
        EXPECT_EQ(motion.looping(), !Falls(key) || !At(key)->isSummon) << key;
    }

    StepUntil([&] { return overs == 1; });
    battle()->ShowBattleOverUI(battle()->placeFightData(), New<RewardSet>());
    CloseResultWindow(ending.window);
    EXPECT_EQ(SceneName(), SceneMgr::MainSceneName);
    log.TakeWarnings();
}

INSTANTIATE_TEST_SUITE_P(Outcomes, EndTest,
                         testing::Values(Ending{FightResult::Victory, true, false, "reward", BattleVictoryUIName},
                                         Ending{FightResult::Defeat, false, true, "hit", BattleDefeatUIName},
                                         Ending{FightResult::RoundMaxOver, false, true, "hit", BattleDefeatUIName}));

} // namespace
} // namespace game::replay
