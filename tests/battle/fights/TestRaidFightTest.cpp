// The debug console's test fights and the random items of the stages' drops, as the stand-in computes them.

#include "records/backpack/Enums.h"
#include "records/battle/Remote.h"
#include "records/battle/record/BattleSetup.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/game_wrapper/GameWrapperAnswers.h"
#include "tests/battle/fights/FightTest.h"
#include "tests/shell/support/Ledger.h"

namespace game {
namespace {

using battle::FightResult;
using battle::ProType;

constexpr int Brann = 1001;
constexpr int BossStage = 5; // two waves, the main line's boss
constexpr int RuneStage = 6; // whose second drop is a random rune
constexpr int NoStage = 999;

class TestRaidFightTest : public FightTest {
protected:
    /// A raid of one weak Brann in the first place against the stage.
    static Ref<battle::BattleRaidData> Raid(int stageID) {
        const auto raid = New<battle::BattleRaidData>();
        raid->stageID = stageID;
        const auto brann = New<battle::BattleHeroData>();
        brann->cardId = Brann;
        brann->level = 1;
        brann->pros = {{ProType::HP_Max, 120}, {ProType::HP_Current, 120}, {ProType::Attack, 12}};
        raid->heros.Add(brann);
        for (int place = 1; place < 9; ++place)
            raid->heros.Add(nullptr);
        return raid;
    }
};

TEST_F(TestRaidFightTest, ARaidFightsItsHeroesAgainstItsStageAndNoDieKeepsThemStanding) {
    server.Get<standin::GameWrapperAnswers>()->SetGM(true);
    EnterGame();
    Battles()->InTestRaid(Raid(BossStage), true);
    Settle();
    const Ref<battle::PlaceFightData> undying = Received();
    ASSERT_TRUE(undying);
    EXPECT_EQ(CardsOf(undying->roles, 1), (Cards{{1, Brann}}));
    // It cannot beat the first wave either: the fight runs to its last round.
    EXPECT_EQ(undying->stageID, BossStage);
    ASSERT_EQ(undying->monsters.Count(), 1);
    Cards first;
    const auto preview = Battles()->GetStageMonsters(BossStage, nullptr, -1);
    for (int slot = 0; slot < preview[0].Count(); ++slot)
        if (preview[0][slot])
            first[slot + 1] = preview[0][slot]->m_tmpid;
    EXPECT_EQ(CardsOf(undying->monsters[0]->monsters, 2), first);
    EXPECT_EQ(undying->winCamp, FightResult::RoundMaxOver);
    for (const auto& [half, fighters] : undying->roleDatas)
        for (const auto& fighter : fighters)
            if (fighter->camp == 1)
                EXPECT_GE(fighter->pros.Get(ProType::HP_Current), 1) << "half-round " << half;

    // The same hero falls without it, and a stage that does not exist is no fight.
    const auto battles = server.Get<standin::BattleAnswers>();
    const Ref<battle::PlaceFightData> mortal = battles->TestRaid(Raid(BossStage), false);
    ASSERT_TRUE(mortal);
    EXPECT_EQ(mortal->winCamp, FightResult::Defeat);
    EXPECT_FALSE(battles->TestRaid(Raid(NoStage), true));
    log.TakeWarnings();
}

// The raid asks for whatever heroes and attributes it likes: only a game master's is fought.
TEST_F(TestRaidFightTest, AnotherPlayersRaidIsAnsweredWithoutAFight) {
    EnterGame();
    Ledger ledger(*this);
    Battles()->InTestRaid(Raid(BossStage), true);
    Settle();
    EXPECT_EQ(gate.CountOf(battle::IBattleServerNet::InTestRaid), 1);
    EXPECT_FALSE(Received());
    EXPECT_FALSE(IsOpen("BattleVictoryUI"));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(TestRaidFightTest, ASpecialDropLineGivesRandomRunesOfTheSampleTemplates) {
    const auto battles = server.Get<standin::BattleAnswers>();
    const standin::SampleTable& runes = server.Table("rune_attribute");
    int dropped = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        const List<Reward> drops = battles->RollDrops(RuneStage, seed);
        EXPECT_EQ(drops.Count(), battles->RollDrops(RuneStage, seed).Count()) << "seed " << seed;
        for (const Reward& reward : drops) {
            if (reward.subType != static_cast<int>(backpack::BackPackEnum::ItemType::Item_Rune))
                continue;
            ++dropped;
            EXPECT_EQ(reward.mainType, eRewardType::BackPack);
            EXPECT_TRUE(runes.HasRow(reward.id)) << "rune " << reward.id;
            EXPECT_EQ(reward.count, 1);
        }
    }
    EXPECT_GT(dropped, 0);
}

} // namespace
} // namespace game
