/*
 * Checks how a fight preview is described, opened and edited, and how a dungeon room's team guards
 * its positions. A preview object carries the mode's data, and the window logic either opens it or
 * refuses with false and a logged error. Bad data in a constructor is logged too, but the object
 * is still made, so each test pairs the call with the error it expects and then goes on using the
 * result.
 */
#include "battle/team/api/Windows.h"
#include "tests/battle/team/TeamTest.h"

namespace game::team {
namespace {

/// A mode's description of a fight, counting what the window asks of it.
class TestPreview final : public BattlePreviewLogic {
public:
    using BattlePreviewLogic::BattlePreviewLogic;

    void StartFight() override { ++fights; }
    void ChangeMainTeamID(int) override {}

    // Lets a test show that opening a preview does not yet start its fight.
    int fights = 0;
};

class BattlePreviewLogicTest : public TeamTest {
protected:
    BattlePreviewLogicTest() { EnterGame(); }
};

TEST_F(BattlePreviewLogicTest, EachConstructorSetsItsKindAndChecksItsData) {
    // The kind follows from the argument types: a stored team's type or a list of heroes for the
    // attacker, and a stage number or a list for the other side.
    const auto pve = New<TestPreview>(TeamMapType::MainLine, 3, true, HeroProValues{}, true);
    EXPECT_EQ(pve->BattleType(), BattlePreviewType::PVE);
    EXPECT_EQ(pve->attackerTeam, TeamMapType::MainLine);
    EXPECT_EQ(pve->stageID, 3);
    EXPECT_TRUE(pve->IsShowHp);
    EXPECT_TRUE(pve->CanEditTeam());

    const auto specialPvp = New<TestPreview>(HeroBattleDataExts{}, HeroBattleDataExts{}, false, false);
    log.ExpectError("attcker is null");
    EXPECT_EQ(specialPvp->BattleType(), BattlePreviewType::Special_PVP);
    const auto specialPve = New<TestPreview>(HeroBattleDataExts{}, 3, false, HeroProValues{}, false);
    log.ExpectError("attcker is null");
    EXPECT_EQ(specialPve->BattleType(), BattlePreviewType::Special_PVE);
    const auto pvp = New<TestPreview>(TeamMapType::ArenaMain, HeroBattleDataExts{}, false, HeroProValues{}, true);
    log.ExpectError("the defenseTeam is null");
    EXPECT_EQ(pvp->BattleType(), BattlePreviewType::PVP);

    // The pairs are 1 with 3, 2 with 2 and 3 with 1, so a row may also be exchanged with itself.
    // TestPreview does not override the check, so this is the base class's answer.
    for (const int row : {1, 2, 3})
        EXPECT_TRUE(Await(pve->CanExchangeTeamRow(row, 4 - row)));
}

TEST_F(BattlePreviewLogicTest, APreviewNeedsTheModesStoredTeamUnlessItBringsItsOwn) {
    EXPECT_FALSE(logic()->OpenBattlePreview(nullptr));
    log.ExpectError("the BattlePreviewLogic is null");

    const auto noTeam = New<TestPreview>(TeamMapType::Special, 3, false, HeroProValues{}, true);
    EXPECT_FALSE(logic()->OpenBattlePreview(noTeam));
    log.ExpectError("team is null,id:100");

    // The special kinds need no stored team.
    HeroBattleDataExts own;
    // One hero in the list is enough: this kind brings its attackers along, so no stored team is
    // looked up.
    own.Add(heroes()->FindHeroByResID(1001)->GetHeroBattleDataExt());
    const auto special = New<TestPreview>(own, 3, false, HeroProValues{}, false);
    EXPECT_TRUE(logic()->OpenBattlePreview(special));
    EXPECT_EQ(special->fights, 0);
}

TEST_F(BattlePreviewLogicTest, EditingOpensTheEditorOnTheModesTeamOnlyWhenItIsStored) {
    const auto pve = New<TestPreview>(TeamMapType::Special, 3, false, HeroProValues{}, true);
    pve->EditTeam();
    log.ExpectError("team Not Find ,staticID:100");

    // The same object now succeeds, so the team type is read when editing starts and not fixed at
    // construction.
    pve->attackerTeam = TeamMapType::MainLine;
    pve->myPros.Set(Owned(1001), ProValues{{battle::ProType::HP_Current, 5}});
    pve->EditTeam();
    // EditTeam gives the test nothing to await, so the window is given time to open before it is
    // looked for.
    Settle();
    EXPECT_TRUE(IsOpen(TeamEditorName));
    EXPECT_TRUE(Await(logic()->OpenTeamEditor(TeamMapType::MainLine)));
    EXPECT_FALSE(Await(logic()->OpenTeamEditAsync(nullptr, {}, {}, {}, nullptr, {}, {}, {})));
}

TEST_F(BattlePreviewLogicTest, ADungeonRoomsTeamChecksItsPositions) {
    HeroBattleDataExts room;
    // Nine empty places make 0 to 8 the valid positions, so 9 below is the first one past the end.
    for (int i = 0; i < 9; ++i)
        room.Add(nullptr);
    int saved = 0;
    // The own position 4 lies outside 0 to 3 and is logged, yet the team is kept and works in all
    // the calls that follow.
    const auto shared =
        New<SpecilaTeamData>(room, 4, List<Ref<hero::IHero>>{}, [&](const HeroBattleDataExts&) { ++saved; });
    log.ExpectError("myPos:4,not < 0 or >3");
    const Ref<hero::HeroBattleDataExt> entry = heroes()->FindHeroByResID(1001)->GetHeroBattleDataExt();
    EXPECT_TRUE(shared->AddHero(2, entry));
    EXPECT_FALSE(shared->AddHero(9, entry));
    log.ExpectError("pos Error,pos:9 not in team");
    // Place 5 is empty, so the exchange amounts to a move.
    EXPECT_TRUE(shared->ExchangeHeroPos(2, 5));
    EXPECT_EQ(shared->team[5], entry);
    // Both positions are wrong, but the expected error names only the first.
    EXPECT_FALSE(shared->ExchangeHeroPos(-1, 10));
    log.ExpectError("pos Error,pos:-1 not in team");
    shared->SaveTeam(shared->team);
    EXPECT_EQ(saved, 1);

    // A missing team is logged and becomes an empty list, so a reader of the team needs no
    // separate check for it.
    const auto none = New<SpecilaTeamData>(std::nullopt, 0, List<Ref<hero::IHero>>{}, nullptr);
    log.ExpectError("taem si null");
    EXPECT_TRUE(none->team.IsEmpty());
}

} // namespace
} // namespace game::team
