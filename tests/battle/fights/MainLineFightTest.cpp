// The main line's boss fights, as the stand-in computes them for what the client asks.

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "modes/main_line/MainLineLogic.h"
#include "modes/main_line/api/Windows.h"
#include "records/codec/Serializer.h"
#include "records/main_line/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/guide/GuideAnswers.h"
#include "standin/main_line/MainLineAnswers.h"
#include "tests/battle/fights/FightTest.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/Ledger.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

#include <set>

namespace game::main_line {
namespace {

using battle::FightResult;
using testing::Contains;

constexpr int StartingLevel = 1002; // whose boss is stage 5
constexpr int BossStage = 5;
// Level ids run in the thousands and stage ids do not: a fight record is checked against the stage
// (4 or 5), while OnHookStageID is checked against the level (1001 or 1002).
constexpr int FirstLevel = 1001; // a new player's, whose boss is stage 4
constexpr int FirstBossStage = 4;
constexpr const char* NotYet = "The boss is not ready to be challenged yet.";

class MainLineFightTest : public FightTest {
protected:
    static constexpr auto Mode = team::TeamMapType::MainLine;

    MainLineFightTest() { server.Get<standin::MainLineAnswers>()->bossDelay = 0; }

    Ref<MainLineLogic> Logic() { return Player::Me()->GetPlayerLogic<MainLineLogic>(); }
    // Hides the base's two-argument version, hence the qualified call. Slots past the end of the
    // list get the empty GUID, so one hero means a lone fighter in slot 1, and an empty list
    // clears the team.
    void SetTeam(const List<Guid>& places) { FightTest::SetTeam(Mode, places); }
    /// Every hero of camp 1 attacks only with a skill of its own row (its normal one, its ultimate, its combo), the
    /// ultimate among them.
    void ExpectOwnSkills(const battle::PlaceFightData& record) {
        const standin::SampleTable& rows = server.Table("hero");
        // Slot to card for camp 1, needed because an attack names only the attacker's slot. The
        // opening line-up holds until a half-round has a snapshot to replace it.
        Cards placed = CardsOf(record.roles, 1);
        bool ultimate = false;
        for (const auto& [half, attacks] : record.fightDatas) {
            // The attacks of a half-round are matched with the line-up stored under the one
            // before: those of half-round 3 use snapshot 2. Without such a snapshot the last known
            // line-up stays in force.
            if (const auto* before = record.roleDatas.Find(half - 1)) {
                placed.clear();
                for (const auto& entry : *before)
                    if (entry->camp == 1)
                        placed[entry->id] = entry->startCardId;
            }
            for (const auto& attack : attacks) {
                if (attack->attackCamp != 1)
                    continue;
                // An attacker that is not in the line-up makes at() throw, which fails the test
                // instead of quietly looking up card 0.
                const int card = placed.at(attack->attackId);
                const int skill = attack->skillData->skillID;
                EXPECT_TRUE(skill == rows.Int(card, "norskill") || skill == rows.Int(card, "speskill") ||
                            skill == rows.Int(card, "comboskill"))
                    << "hero " << card << " used skill " << skill << " in half-round " << half;
                // Gathered over the whole record and all of camp 1, so a single ultimate by any
                // hero is enough.
                ultimate = ultimate || skill == rows.Int(card, "speskill");
            }
        }
        EXPECT_TRUE(ultimate) << "nobody used an ultimate";
    }
    /// Asks for the boss fight of the current level, as the pre-battle window does.
    void Fight() {
        // Does not wait for the client's cool-down: a test that fights again must first step 11
        // seconds. Settle comes before the return so that callers can read Received at once.
        Logic()->EnterFight();
        Settle();
    }
    /// Lists the rewards of the level's boss on the story screen a few times, then beats the boss.
    void ExpectBossPaysWhatTheScreenLists(int level) {
        // Set before the game is entered, so that the client starts out on this level and its
        // story screen lists this boss.
        server.Get<standin::MainLineAnswers>()->levelID = level;
        EnterGame();
        // Opens and closes the window around each reading, so that every call checks a new showing
        // and not a list left on screen.
        const auto listed = [this] {
            Open(MainLineName);
            Step(2);
            const Ledger::Changes shown = Ledger::Shown("MainLineUI/stageRewards");
            UIMgr::singleton()->Close(MainLineName);
            Step(2);
            return shown;
        };
        const Ledger::Changes promised = listed();
        // Without this, an empty list on the screen would match an empty payment and the test
        // would pass with nothing compared.
        ASSERT_FALSE(promised.empty());
        for (int again = 0; again < 3; ++again)
            EXPECT_EQ(listed().ToString(), promised.ToString());
        // Created before the fight, since the changes checked below are those that the fight
        // brings.
        Ledger ledger(*this);
        Fight();
        ASSERT_TRUE(Received());
        ASSERT_EQ(Received()->winCamp, FightResult::Victory);
        const Ledger::Changes paid = ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI/items");
        // Closes a chain of three: the screen's promise equals the band, and the band equals what
        // the client really gained. Checking the band alone would miss a reward that is shown but
        // not paid.
        EXPECT_EQ(paid.ToString(), promised.ToString());
        ledger.ExpectChanged(paid);
        ledger.ExpectSameAfterRelogin();
    }
};

TEST_F(MainLineFightTest, TheBossFightIsTheStoredTeamAgainstTheStagesWavesAndItsDropsArrive) {
    EnterGame();
    const auto bag = Player::Me()->GetPlayerLogic<backpack::IBackPackLogic>();
    const auto purse = Player::Me()->GetPlayerLogic<money::IMoneyLogic>();
    // Gold and ores are read before the fight, because the victory's drops are already added by
    // the time Fight returns.
    const int64_t goldBefore = purse->GetMoneyCount(money::MoneyEnum::TypeEnum::Gold);
    std::map<int, int> ores;
    for (const int item : {2001, 2002})
        ores[item] = bag->GetItemCount(item, backpack::BackPackEnum::ItemType::Item_Normal);
    Fight();

    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    ExpectTeamAgainstStage(*record, Mode, BossStage);
    EXPECT_EQ(record->winCamp, FightResult::Victory);
    ExpectOwnSkills(*record);
    const Ref<RewardSet> drops = Logic()->fightDrops;
    ASSERT_TRUE(drops);
    ASSERT_GT(drops->Count(), 0);
    // Drops are summed first, as one item may come in several entries: 2 and 3 of the same ore
    // must raise the bag by 5. Currency is added up whatever its id, so the check relies on gold
    // being the only currency dropped.
    int64_t gold = 0;
    std::map<int, int> items;
    for (const Reward& reward : drops->rewards) {
        if (reward.mainType == eRewardType::Money)
            gold += reward.count;
        else
            items[reward.id] += reward.count;
    }
    EXPECT_EQ(purse->GetMoneyCount(money::MoneyEnum::TypeEnum::Gold), goldBefore + gold);
    for (const auto& [item, count] : items)
        EXPECT_EQ(bag->GetItemCount(item, backpack::BackPackEnum::ItemType::Item_Normal), ores[item] + count)
            << "item " << item;
    // A victory moves the player one level on, here from 1002 to 1003.
    EXPECT_EQ(Logic()->OnHookStageID(), StartingLevel + 1);
    // The band shows what arrived, no more and no less.
    EXPECT_EQ(BandShows(), Sums(*drops));
}

TEST_F(MainLineFightTest, TheBossPaysWhatTheVictoryBandShowsAndALossPaysNothing) {
    EnterGame();
    Ledger ledger(*this);
    Fight();
    ASSERT_TRUE(Received());
    ASSERT_EQ(Received()->winCamp, FightResult::Victory);
    ledger.ExpectChanged(ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI/items"));

    CloseWeapons();
    SetTeam({HeroGuid(1005)});
    StepSeconds(11); // past the client's cool-down
    Fight();
    ASSERT_TRUE(Received());
    EXPECT_EQ(Received()->winCamp, FightResult::Defeat);
    // With no argument it expects no change at all: the loss must leave the holdings as they were
    // after the victory.
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// The story screen lists what clearing the boss gives, the same each time it shows it; the victory pays exactly that,
// on a new player's first stage as on a later one.
TEST_F(MainLineFightTest, TheBossPaysWhatTheStoryScreenSaysClearingItGives) {
    ExpectBossPaysWhatTheScreenLists(StartingLevel);
}

TEST_F(MainLineFightTest, TheFirstBossPaysWhatTheStoryScreenSaysClearingItGives) {
    ExpectBossPaysWhatTheScreenLists(FirstLevel);
}

TEST_F(MainLineFightTest, ANewPlayersFirstFightIsTheFirstStagesBossAgainstTheTeam) {
    // The guide's state alone makes this a new player. The level is not set here, yet the fight
    // must be that of stage 4 and lead from level 1001 to 1002.
    server.Get<standin::GuideAnswers>()->guideId = standin::GuideAnswers::NotStarted;
    EnterGame();
    Fight();
    ASSERT_TRUE(Received());
    ExpectTeamAgainstStage(*Received(), Mode, FirstBossStage);
    EXPECT_EQ(Received()->winCamp, FightResult::Victory);
    EXPECT_EQ(Logic()->OnHookStageID(), FirstLevel + 1);
}

TEST_F(MainLineFightTest, ALoneFreshHeroLosesTheBossThatTheStartingTeamBeats) {
    // Comes before EnterGame because the lock counts only from the next entry on.
    CloseWeapons();
    EnterGame();
    SetTeam({HeroGuid(1005)}); // level 1
    Fight();
    ASSERT_TRUE(Received());
    EXPECT_EQ(Received()->winCamp, FightResult::Defeat);
    // The parentheses around the map keep the macro from splitting its argument at the comma
    // inside the braces.
    EXPECT_EQ(CardsOf(Received()->roles, 1), (Cards{{1, 1005}}));
    // No drops may mean either a null set or an empty one; both count as a loss that pays nothing.
    EXPECT_TRUE(!Logic()->fightDrops || Logic()->fightDrops->Count() == 0);
    EXPECT_EQ(Logic()->OnHookStageID(), StartingLevel);
    EXPECT_EQ(gate.CountOf(IMainLineServer::StartFight), 1);
}

TEST_F(MainLineFightTest, TheSameSeedGivesTheSameRecord) {
    EnterGame();
    const auto battles = server.Get<standin::BattleAnswers>();
    const auto fightAt = [&](int seed) {
        // The first fight's victory moves the level on, so it is set back; otherwise the second
        // run would meet another boss and the records would differ whatever the seed.
        server.Get<standin::MainLineAnswers>()->levelID = StartingLevel;
        battles->nextSeed = seed;
        StepSeconds(11); // past the client's cool-down
        Fight();
        // Comparing the serialized bytes covers every field that the record writes, not just the
        // winner.
        return Serializer::ToBuff(Received());
    };
    const Bytes first = fightAt(7);
    EXPECT_EQ(fightAt(7), first);
}

// Each launch of the stand-in draws the seed of its fights, so that the first fight after a start rolls anew; the
// fixture fixes it, as a test may.
TEST_F(MainLineFightTest, EachLaunchOfTheStandInSeedsItsFightsAnew) {
    // A set drops duplicates, so a size of 3 after three launches proves that no two seeds were
    // equal.
    std::set<int> seeds;
    for (int launch = 0; launch < 3; ++launch) {
        standin::GameServer other(ContentDir());
        standin::AddFeatures(other);
        seeds.insert(other.Get<standin::BattleAnswers>()->nextSeed);
    }
    EXPECT_EQ(seeds.size(), 3u);
    EXPECT_EQ(server.Get<standin::BattleAnswers>()->nextSeed, standin::BattleAnswers::FirstSeed);
}

TEST_F(MainLineFightTest, ALevelWhoseStageIsGoneIsRefused) {
    SetTable("stage", "ID|lv\n4|1\n"); // stage 5, the boss of the player's level, is missing
    EnterGame();
    Fight();
    EXPECT_FALSE(Received());
    EXPECT_THAT(Tips(), Contains(NotYet));
    EXPECT_EQ(Logic()->OnHookStageID(), StartingLevel);
    log.TakeErrors();
    log.TakeWarnings();
}

TEST_F(MainLineFightTest, ATeamThatCannotFightOrAStageThatIsGoneIsRefused) {
    // Each case spoils one thing only, either the team or the level, so that the refusal can be
    // put down to it. In the third case hero 1001 stands in slots 1 and 3.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"no hero", [this] { SetTeam({}); }},
        {"a hero not owned", [this] { SetTeam({Guid::NewGuid()}); }},
        {"one hero twice", [this] { SetTeam({HeroGuid(1001), HeroGuid(1002), HeroGuid(1001)}); }},
        {"no level", [this] { server.Get<standin::MainLineAnswers>()->levelID = 1999; }},
    };
    EnterGame();
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        arrange();
        StepSeconds(11);
        // A new ledger for each case ties any change in holdings to that case's refused fight.
        Ledger ledger(*this);
        Fight();
        // Holds for every case only because no fight in this test is accepted; a successful one
        // earlier on would leave its record to be found here.
        EXPECT_FALSE(Received());
        EXPECT_THAT(Tips(), Contains(NotYet));
        ledger.ExpectChanged();
        // Puts back a valid team and level whichever of them the case changed. The last case
        // therefore runs with a sound team, and only its level 1999 can cause the refusal.
        SetTeam({HeroGuid(1001)});
        server.Get<standin::MainLineAnswers>()->levelID = StartingLevel;
    }
    Ledger(*this).ExpectSameAfterRelogin();
}

} // namespace
} // namespace game::main_line
