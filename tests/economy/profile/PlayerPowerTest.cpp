// The player's battle value from the stand-in: that of the main line's team as the client's team reckons it, followed
// through changes of the team and of its heroes.

#include "battle/team/api/ITeam.h"
#include "battle/team/api/ITeamLogic.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/hero/Remote.h"
#include "records/team/Remote.h"
#include "shell/player/Player.h"
#include "tests/economy/profile/ProfileTest.h"
#include "ui/widgets/text/MillionText.h"

namespace game::profile {
namespace {

class PlayerPowerTest : public ProfileTest {
protected:
    static Ref<team::ITeam> MainTeam() {
        return GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::MainLine);
    }

    static int64_t Shown() { return Player::Me()->baseInfo()->battleValue; }

    /// The hub's plate shows the battle value that the player has.
    static void ExpectOnThePlate(int64_t value) {
        EXPECT_THAT(TextsOf("MainUI/transInfoRoot"), Contains(MillionText::GetMillionValue(value)));
    }
};

TEST_F(PlayerPowerTest, IsTheMainLineTeamsAndFollowsTheTeamAndItsHeroes) {
    server.Get<standin::ProfileAnswers>()->saved->permission = PlayerPermissonEnum::GM; // to grow a hero at will
    EnterGame();
    const int64_t start = MainTeam()->TeamBattleValue();
    EXPECT_GT(start, 0);
    EXPECT_EQ(Shown(), start);
    EXPECT_EQ(server.player->baseInfo->battleValue, start) << "what the arena and the rankings read";
    ExpectOnThePlate(start);

    // Without the hero behind the front pair's second, and its fetter with it.
    List<Guid> fewer = MainTeam()->HeroIDArr();
    fewer[7] = Guid{};
    Player::Me()->SendR(team::ITeamServer::UpdateHeros, 0, fewer);
    Settle();
    const int64_t smaller = GetPlayerLogic<team::ITeamLogic>()->CreateTempTeam(fewer)->TeamBattleValue();
    EXPECT_LT(smaller, start);
    EXPECT_EQ(Shown(), smaller);
    ExpectOnThePlate(smaller);

    // A hero of the team grows.
    constexpr int Brann = 1001;
    const int level = GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(Brann)->dbHero()->level;
    Player::Me()->SendR(hero::IHeroServer::AddExp, Brann, 5000);
    Settle();
    Step(2);
    ASSERT_GT(GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(Brann)->dbHero()->level, level);
    const int64_t grown = GetPlayerLogic<team::ITeamLogic>()->CreateTempTeam(fewer)->TeamBattleValue();
    EXPECT_GT(grown, smaller);
    EXPECT_EQ(Shown(), grown);
}

} // namespace
} // namespace game::profile
