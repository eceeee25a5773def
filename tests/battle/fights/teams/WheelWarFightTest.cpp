// The wheel war's battles, fought by the stand-in from the wheel war's team and the chosen opponent's heroes.

#include "modes/wheel_war/WheelWarClientLogic.h"
#include "records/wheel_war/Remote.h"
#include "standin/wheel_war/WheelWarAnswers.h"
#include "tests/battle/fights/teams/FightTest.h"

namespace game::wheel_war {
namespace {

using battle::FightResult;

class WheelWarFightTest : public FightTest {
protected:
    // The runs are opened with nine heroes, so all of them have to be owned before OpenRun logs
    // in. The field answers is declared further down, but members are initialised before this body
    // runs.
    WheelWarFightTest() { answers->OwnFullRoster(); }
    static Ref<WheelWarClientLogic> Logic() { return WheelWarClientLogic::singleton(); }
    void OpenRun() {
        EnterGame();
        ASSERT_TRUE(Await(Logic()->OpenWheelWar({1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009})));
    }
    /// Slot to card of an opponent's heroes, as the pre-battle window shows them.
    static std::map<int, int> OpponentCards(int difficulty) {
        std::map<int, int> cards;
        const auto& heroes = Logic()->publicData->curWheelWar->matchPlayer[difficulty]->battleExts;
        for (int place = 0; place < heroes.Count(); ++place)
            if (heroes[place])
                cards[place + 1] = heroes[place]->dbHero->cardId;
        return cards;
    }

    const Ref<standin::WheelWarAnswers> answers = server.Get<standin::WheelWarAnswers>();
};

TEST_F(WheelWarFightTest, ABattleIsTheTeamAgainstTheChosenOpponentAndScoresWhatItsVictoryWindowShows) {
    OpenRun();
    // Read before the battle, so the expected cards are those that the player could see when
    // choosing, whatever the battle changes in the run afterwards.
    const std::map<int, int> opponent = OpponentCards(1);
    ASSERT_EQ(opponent.size(), 3u);
    Await(Logic()->StartBattle(1));
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sceneType, battle::PlaceSceneType::WheelWar);
    EXPECT_EQ(Cards(*record, 1), TeamCards(team::TeamMapType::WheelWar));
    EXPECT_EQ(Cards(*record, 2), opponent);
    EXPECT_EQ(record->winCamp, FightResult::Victory);
    const Ref<WheelWarInfo> run = Logic()->publicData->curWheelWar;
    EXPECT_GT(Logic()->battleScoreInfo.remainHeroScore, 0) << "survivors count";
    EXPECT_EQ(run->getScroe, Logic()->battleScoreInfo.allScore);
    EXPECT_EQ(answers->db->curWheelWar->getScroe, run->getScroe);
    StepIntoFight();
    StepSeconds(4.5);
    Screenshot("WheelWarFight");
}

TEST_F(WheelWarFightTest, ALoneFreshHeroLosesToTheOpponentThatTheTeamBeatsAndScoresNothing) {
    CloseWeapons();
    OpenRun();
    // Replaces the team that opening the run left behind with a single hero, who is one of the
    // nine it was opened with. The opponent is the same number 1 as in the test above.
    SetTeam(team::TeamMapType::WheelWar, {HeroGuid(1005)});
    const std::map<int, int> opponent = OpponentCards(1);
    Await(Logic()->StartBattle(1));
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    EXPECT_EQ(Cards(*record, 1), (std::map<int, int>{{1, 1005}}));
    EXPECT_EQ(Cards(*record, 2), opponent);
    EXPECT_EQ(record->winCamp, FightResult::Defeat);
    const Ref<WheelWarInfo> run = Logic()->publicData->curWheelWar;
    EXPECT_EQ(run->getScroe, 0);
    EXPECT_EQ(run->starCount, 0);
    EXPECT_EQ(answers->db->curWheelWar->getScroe, 0);
    // A lost battle still counts as fought, unlike a refused one, which leaves the count at 0 in
    // the next test.
    EXPECT_EQ(run->battleCount, 1);
}

TEST_F(WheelWarFightTest, AHeroNotOwnedNobodyOrAnOpponentGoneGetsNoBattleAndTheRunStaysAsItWas) {
    OpenRun();
    // Kept aside before the loop, because the first two cases overwrite the stored team. The last
    // case puts it back, so that only the opponent is wrong there.
    const List<Guid> team = StoredTeam(team::TeamMapType::WheelWar)->TeamHero;
    const std::vector<std::tuple<std::string, List<Guid>, bool>> cases{
        {"a hero not owned", {Guid::NewGuid()}, false},
        {"no hero at all", {}, false},
        {"an opponent gone", team, true},
    };
    for (const auto& [name, places, gone] : cases) {
        SCOPED_TRACE(name);
        SetTeam(team::TeamMapType::WheelWar, places);
        if (gone)
            answers->db->curWheelWar->matchPlayer.Remove(1);
        Await(Logic()->StartBattle(1));
        EXPECT_FALSE(Received());
        // The run is shared by all the cases, so one battle wrongly counted would show in the
        // later cases as well. Both ends are checked, as either could count on its own.
        EXPECT_EQ(Logic()->publicData->curWheelWar->battleCount, 0);
        EXPECT_EQ(answers->db->curWheelWar->battleCount, 0);
    }
}

} // namespace
} // namespace game::wheel_war
