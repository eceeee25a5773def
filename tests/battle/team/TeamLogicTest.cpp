#include "battle/rules/properties/PlaceFightEnum.h"
#include "battle/team/Tables.h"
#include "battle/team/Values.h"
#include "records/team/Remote.h"
#include "tests/battle/team/TeamTest.h"
#include "tests/shell/support/Ledger.h"

#include <cmath>

namespace game::team {
namespace {

using Events = std::vector<std::string>;

class TeamLogicTest : public TeamTest {
protected:
    // Runs before the test body, and so before Watch(): events raised while the game is entered
    // never reach the list, and a test sees just what it caused.
    TeamLogicTest() { EnterGame(); }

    /// Records the team events in the order raised.
    void Watch() {
        // The three handlers write to one vector, so a test can compare the order between
        // different events. The mode is recorded by its number: MainLine gives "heros 101".
        logic()->OnTeamHerosUpdate.Add(login.get(),
                                       [this](TeamMapType type) { events.push_back(Format("heros {0}", int(type))); });
        logic()->ShowTeam.Add(login.get(), [this] { events.push_back("show"); });
        logic()->OnTeamUpdate.Add(login.get(), [this](int id) { events.push_back(Format("team {0}", id)); });
    }

    // Settles at once, so that the server's answer and the events that follow it are in before the
    // caller checks them.
    void Save(const Ref<ITeam>& team) {
        logic()->UpdateHeros(team, TeamExchangeType::None, false, -1);
        Settle();
    }

    Events events;
};

TEST_F(TeamLogicTest, TheSelectionBringsTheTeamsAndTheModeMap) {
    const Ref<ITeam> main = logic()->GetTeam(TeamMapType::MainLine);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->teamID(), 0);
    EXPECT_EQ(main->HeroIDArr(), answers()->Find(0)->TeamHero);
    EXPECT_EQ(main->RealHerosCount(), 4);
    // Counts slots, empty ones included, while RealHerosCount() counts the four that hold a hero.
    EXPECT_EQ(main->HerosCount(), 9);
    EXPECT_EQ(logic()->GetTeam(TeamMapType::WheelWar)->teamID(), 6); // the wheel war has a team of its own
    EXPECT_EQ(logic()->NormalTeams().Count(), 5);
    EXPECT_TRUE(logic()->IsHeroInBattle(1006, true));
    EXPECT_FALSE(logic()->IsHeroInBattle(1004, false));
    EXPECT_EQ(logic()->GetCanBattleHeroCount(), 5); // level 30
    // The four heroes of team 0 and the two of team 1.
    EXPECT_EQ(logic()->GetAllTeamHeros().Count(), 6);

    // A later push that lacks team 2 keeps it, and replaces the map.
    const auto only0 = New<DBTeam>();
    only0->TeamID = 0;
    only0->TeamHero = Slots({1002});
    // Taken before the push, so that the check below compares the object itself and not a team
    // with equal content.
    const Ref<ITeam> team2 = logic()->GetTeamByTeamID(2);
    // The two halves of the push act differently. Teams merge: team 0 is overwritten and team 2
    // stays as it was. The map is replaced: MainLine (101) now plays with team 2, and ArenaMain,
    // which had team 0 until now, has no team because the new map doesn't name it.
    gate.Push(ITeamClient::SetAllTeamData, List<Ref<DBTeam>>{only0}, Dict<int, int>{{101, 2}});
    Settle();
    EXPECT_EQ(logic()->GetTeamByTeamID(2), team2);
    EXPECT_EQ(logic()->GetTeam(TeamMapType::MainLine), team2);
    EXPECT_FALSE(logic()->GetTeam(TeamMapType::ArenaMain));
    EXPECT_EQ(logic()->GetTeamByTeamID(0)->HeroIDArr(), Slots({1002}));
}

// A null list or map is not an empty one: the push changes nothing, where an empty map would leave every mode teamless.
TEST_F(TeamLogicTest, APushWithoutItsTeamsOrItsMapChangesNothing) {
    const auto emptied = New<DBTeam>();
    emptied->TeamID = 0;
    emptied->TeamHero = Slots({});
    const Ref<ITeam> main = logic()->GetTeam(TeamMapType::MainLine);
    const List<Guid> heros = main->HeroIDArr();
    // Each case pairs the null half with one that would leave a trace if it were applied on its
    // own: the empty map would take away MainLine's team, and the emptied team 0 would lose its
    // heroes.
    const struct {
        std::optional<List<Ref<DBTeam>>> teams;
        std::optional<Dict<int, int>> map;
        const char* error;
    } cases[] = {{std::nullopt, Dict<int, int>{}, "teams is null"},
                 {List<Ref<DBTeam>>{emptied}, std::nullopt, "teamsMap is null"}};
    for (const auto& c : cases) {
        gate.Push(ITeamClient::SetAllTeamData, c.teams, c.map);
        Settle();
        log.ExpectError(c.error);
        EXPECT_EQ(logic()->GetTeam(TeamMapType::MainLine), main) << c.error;
        EXPECT_EQ(main->HeroIDArr(), heros) << c.error;
        EXPECT_EQ(logic()->GetTeam(TeamMapType::WheelWar)->teamID(), 6) << c.error;
    }
}

TEST_F(TeamLogicTest, AResetWithTheWrongLengthChangesNothingButIsAnnounced) {
    Watch();
    const List<Guid> before = logic()->GetTeam(TeamMapType::MainLine)->HeroIDArr();
    List<Guid> eight = Slots({1005});
    // Slots() fills up to nine, so this leaves eight. No hero is taken over from such a push, yet
    // the mode's event is still raised.
    eight.RemoveLast();
    gate.Push(ITeamClient::ResetTeam, TeamMapType::MainLine, eight);
    Settle();
    EXPECT_EQ(logic()->GetTeam(TeamMapType::MainLine)->HeroIDArr(), before);
    EXPECT_EQ(events, (Events{"heros 101"}));

    // The same hero in nine slots is accepted, so the length alone decided the refusal above.
    gate.Push(ITeamClient::ResetTeam, TeamMapType::MainLine, Slots({1005}));
    Settle();
    EXPECT_EQ(logic()->GetTeam(TeamMapType::MainLine)->HeroIDArr(), Slots({1005}));
}

TEST_F(TeamLogicTest, SavingATeamSendsItsNineSlotsAndAnnouncesEachModeThatUsesIt) {
    Watch();
    const Ref<ITeam> team = logic()->GetTeam(TeamMapType::MainLine);
    // Slot 4 is empty in team 0, so the exchange moves 1002 from the front to the back. A
    // front-only hero there would fail the client's check, and nothing would be sent.
    team->ExchangeHero(1, 4); // 1002 may stand anywhere
    Save(team);
    const auto calls = gate.CallsOf(ITeamServer::UpdateHeros);
    ASSERT_EQ(calls.Count(), 1);
    EXPECT_EQ(std::get<0>(calls[0]), 0);
    EXPECT_EQ(std::get<1>(calls[0]), team->HeroIDArr());
    EXPECT_EQ(std::get<1>(calls[0]).Count(), 9);
    // The main line, the arena, the trial field and the board play with team 0.
    EXPECT_EQ(events, (Events{"heros 101", "heros 102", "heros 104", "heros 111", "show", "team 0"}));
    EXPECT_EQ(answers()->Find(0)->TeamHero, team->HeroIDArr());

    // A refusal keeps the player's heroes on the client and asks for a redraw.
    events.clear();
    answers()->refuseUpdateHeros = true;
    // Moves 1002 on to slot 5, still a legal team: it has to pass the client's own check to reach
    // the server that refuses it. Afterwards the two sides differ, the client with slot 5 and the
    // server with slot 4.
    team->ExchangeHero(4, 5);
    const List<Guid> edited = team->HeroIDArr();
    Save(team);
    log.ExpectError("修改队伍失败,currentTeamID:0");
    EXPECT_EQ(events, (Events{"show"}));
    EXPECT_EQ(team->HeroIDArr(), edited);
}

TEST_F(TeamLogicTest, ATeamThatBreaksARuleIsNotSentButRedrawn) {
    Watch();
    struct Case {
        const char* name;
        List<Guid> heros;
        const char* error;
    };
    List<Guid> twice = Slots({1002});
    // The hero already stands in slot 0; the error names the later place, 4.
    twice[4] = Owned(1002);
    // Each team is meant to break one rule: no hero at all, 1001 (front only) in back slot 3, 1002
    // in slots 0 and 4, and six different heroes where level 30 allows five. An empty team is
    // turned down without an error, hence the null.
    const List<Case> cases{
        {"empty", Slots({}), nullptr},
        {"front-only hero behind", Slots({0, 0, 0, 1001}), "can not editTeam,hero:1001,position:1,TeamPos:2"},
        {"one hero twice", twice, "the team have the repeat hero;repeatHero:pos:4"},
        {"six over five", Slots({1001, 1005, 1008, 1006, 1007, 1002}),
         "playerLevel:30,can battle HerosCount is:5,now teamHerosCount:6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Save(logic()->CreateTempTeam(c.heros));
        if (c.error)
            log.ExpectError(c.error);
        EXPECT_EQ(events, (Events{"show"}));
    }
    EXPECT_EQ(gate.CountOf(ITeamServer::UpdateHeros), 0);
}

TEST_F(TeamLogicTest, ABackHeroBesideItsRowsFrontHeroCarriesTheFetterInItsEntryOnly) {
    const Ref<ITeam> team = logic()->GetTeam(TeamMapType::MainLine);
    // Slot 3 lies behind slot 0, where 1001 stands. That pair gives 1006 skill 6 at level 1.
    const Ref<hero::IHero> back = heroes()->GetHero(team->HeroIDArr()[3]);
    ASSERT_EQ(back->resID(), 1006);
    HeroBattleDataExts& exts = team->GetHeroBattleDataExts();
    ASSERT_EQ(exts.Count(), 9);
    EXPECT_EQ(exts[3]->skills.Get(6), 1);
    EXPECT_FALSE(back->GetSkills().ContainsKey(6)); // the hero's own map is untouched
    hero::SkillLevels with = back->GetSkills();
    with.Set(6, 1);
    // The entry's value is worked out from the hero's original value and the skills with the
    // fetter added, cut to a whole number and not rounded.
    const auto expected = static_cast<int64_t>(
        std::trunc(battle::PlaceFightEnum::CalculatePowerBySkills(double(back->OriginalBattleValue()), with)));
    EXPECT_EQ(exts[3]->battleValue, expected);
    EXPECT_GT(expected, back->OriginalBattleValue());
    // The front hero of the pair gets nothing, and neither do 1002 and 1007, although slots 1 and
    // 7 share a row.
    for (const int slot : {0, 1, 7}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(exts[slot]);
        for (const int fetter : Fetters_Table::singleton()->skillIDs)
            EXPECT_FALSE(exts[slot]->skills.ContainsKey(fetter));
    }
    EXPECT_FALSE(exts[2]);

    int64_t sum = 0;
    // An empty slot has a null entry and adds 0. The team's value is the sum of the entries, so it
    // includes the fetter's share.
    for (const auto& ext : exts)
        sum += ext ? ext->battleValue : 0;
    EXPECT_EQ(team->TeamBattleValue(), sum);
    EXPECT_EQ(&team->GetHeroBattleDataExts(), &exts); // rebuilt in place
    EXPECT_EQ(logic()->GetTeamByTeamID(3)->TeamBattleValue(), 0);

    // A row keeps its fetter when it moves; behind another front hero the hero loses it.
    team->ExchangeRow(1, 2);
    // ExchangeRow() counts rows from 1, while slots count from 0. Rows 1 and 2 trade places: 1001
    // goes from slot 0 to 1 and 1006 from 3 to 4, so the pair stays together.
    EXPECT_EQ(team->GetHeroBattleDataExts()[4]->skills.Get(6), 1);
    // Puts 1002 in slot 1, in front of 1006, and 1001 back in slot 0.
    team->ExchangeHero(0, 1);
    EXPECT_FALSE(team->GetHeroBattleDataExts()[4]->skills.ContainsKey(6));
}

TEST_F(TeamLogicTest, SwitchingAModesTeamSendsOnlyAChange) {
    Watch();
    int mainTeamSet = 0;
    // Packs both arguments into one number: mode 101 and team 1 give 101 * 10 + 1 = 1011.
    logic()->SetMainTeam.Add(login.get(), [&](int type, int id) { mainTeamSet = type * 10 + id; });
    // MainLine already plays with team 0, so there is nothing to send.
    logic()->SetCurrentTeamAsMainTeam(TeamMapType::MainLine, 0);
    Settle();
    EXPECT_EQ(gate.CountOf(ITeamServer::ChangeTeamMapRelation), 0);

    logic()->SetCurrentTeamAsMainTeam(TeamMapType::MainLine, 1);
    Settle();
    EXPECT_EQ(mainTeamSet, 1011);
    EXPECT_EQ(events, (Events{"heros 101"}));
    EXPECT_EQ(logic()->GetTeam(TeamMapType::MainLine)->teamID(), 1);

    answers()->refuseChangeTeamMapRelation = true;
    logic()->SetCurrentTeamAsMainTeam(TeamMapType::MainLine, 2);
    Settle();
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr(
                                        "ChangeTeamMapRelation error,staticTeamID:101,oldTeamID:1,newTeamID:2")));
    EXPECT_EQ(logic()->GetTeam(TeamMapType::MainLine)->teamID(), 1);
}

// The client checks a team before it sends it; the server checks it again, whoever sends it.
TEST_F(TeamLogicTest, TheServerRefusesATeamThatTheRulesRefuseAndKeepsTheOldOne) {
    const List<Guid> kept = answers()->Find(0)->TeamHero;
    const Guid brann = Owned(1001);
    List<Guid> nine;
    for (int slot = 0; slot < 9; ++slot)
        nine.Add(brann);
    List<Guid> unknown = Slots({1001});
    // A GUID that no owned hero has. 1001 stays in slot 0, so the team is not refused for being
    // empty.
    unknown[1] = Guid("00000099-0000-4000-8000-000000000099");
    const struct {
        const char* what;
        List<Guid> heros;
    } refused[] = {
        {"one hero in every place", nine},
        {"one hero twice", Slots({1001, 0, 0, 1001})},
        {"no hero", Slots({})},
        {"a hero that the player does not own", unknown},
        {"eight places", List<Guid>{brann, {}, {}, {}, {}, {}, {}, {}}},
    };
    Ledger ledger(*this);
    for (const auto& team : refused) {
        // Sent straight from the player, past logic(), because the client's check would stop these
        // teams before the server saw them.
        EXPECT_FALSE(Await(Player::Me()->SendR(ITeamServer::UpdateHeros, 0, team.heros).task())) << team.what;
        EXPECT_EQ(answers()->Find(0)->TeamHero, kept) << team.what;
    }
    ledger.ExpectChanged();
    // A legal team of five follows, the most that level 30 allows. Its acceptance shows that the
    // refusals came from the teams and not from the way they were sent.
    EXPECT_TRUE(Await(Player::Me()->SendR(ITeamServer::UpdateHeros, 0, Slots({1001, 1005, 1002, 1004, 1006})).task()));
    ledger.ExpectSameAfterRelogin();
}

// The nine slots form three rows that run from front to back: 0, 3, 6, then 1, 4, 7, then 2, 5, 8.
// A slot's row is its remainder by 3, so slot 8 is in row 2.
TEST_F(TeamLogicTest, TheSlotRules) {
    using namespace TeamRegularManager;
    EXPECT_EQ(GetTeamRowByPos(0), 0);
    EXPECT_EQ(GetTeamRowByPos(4), 1);
    EXPECT_EQ(GetTeamRowByPos(8), 2);
    EXPECT_EQ(GetTeamRowByPos(-1), -1);
    log.ExpectError("TeamRegularManager-GetTeamRowByPos: the pos int team is Error,the pos must less than 9");
    EXPECT_EQ(GetPositionByPos(2), TeamPosition::Front);
    EXPECT_EQ(GetPositionByPos(3), TeamPosition::back);
    EXPECT_EQ(GetPositionByPos(9), TeamPosition::All);
    log.ExpectError("TeamRegularManager-GetPositionByPos: the pos in team is Error,pos:9");
    // A front slot relates to its whole row, a slot behind it to itself and the front one: 8 gives
    // 8 and 2. The slot asked for comes first, and one outside the grid gives just itself, with no
    // error.
    EXPECT_EQ(GetRelationSkillPos(1), (List<int>{1, 4, 7}));
    EXPECT_EQ(GetRelationSkillPos(4), (List<int>{4, 1}));
    EXPECT_EQ(GetRelationSkillPos(8), (List<int>{8, 2}));
    EXPECT_EQ(GetRelationSkillPos(9), (List<int>{9}));

    const auto team = As<Team>(logic()->CreateTempTeam(Slots({1001, 1002, 1005, 1006, 0, 1007, 1008, 0, 1009})));
    const List<Guid> before = team->HeroArray;
    // Rows run from 1 to 3 here, so 0 and 4 name none and the call changes nothing.
    team->ExchangeRow(0, 2);
    team->ExchangeRow(2, 4);
    EXPECT_EQ(team->HeroArray, before);
    // Slots 0 and 2, 3 and 5, 6 and 8 trade places; the middle row stays.
    team->ExchangeRow(1, 3);
    EXPECT_EQ(team->HeroArray, Slots({1005, 1002, 1001, 1007, 0, 1006, 1009, 0, 1008}));

    EXPECT_FALSE(team->AddHero(4, Owned(1001)));
    log.ExpectError("the team already have the hero:");
    EXPECT_TRUE(team->AddHero(4, Owned(1004)));
    const Guid stranger = Guid::NewGuid();
    // A temporary team takes a GUID that the player doesn't own, and a filled slot is overwritten.
    // The editing copy in the next test refuses such a GUID.
    EXPECT_TRUE(team->AddHero(4, stranger)); // replaces
    EXPECT_EQ(team->HeroArray[4], stranger);
    EXPECT_FALSE(team->UpdateTeam(Slots({}).GetRange(0, 8)));
    EXPECT_EQ(team->TeamID(), -1);
    EXPECT_FALSE(team->IsNormalTeam());
    EXPECT_TRUE(logic()->GetTeamByTeamID(4)->IsNormalTeam());

    const auto sparse = logic()->CreateTempTeam(Slots({1001, 0, 0, 0, 0, 1007}));
    EXPECT_EQ(sparse->RealHerosCount(), 2);
    const auto publicHeros = sparse->GetPublicHeros();
    EXPECT_EQ(publicHeros.Count(), 9);
    EXPECT_TRUE(publicHeros[0] && publicHeros[5] && !publicHeros[1]);
}

TEST_F(TeamLogicTest, AnEditingCopyStandsOverTheModesBattleData) {
    HeroBattleDataExts data;
    // Nine entries, one for each slot, with null for an empty one.
    for (int i = 0; i < 9; ++i)
        data.Add(i == 0 ? heroes()->FindHeroByResID(1001)->GetHeroBattleDataExt() : nullptr);
    const Ref<ITeam> copy = logic()->CreateEditTeam(data);
    EXPECT_EQ(copy->teamID(), -1);
    EXPECT_TRUE(copy->ContainHero(1001));
    EXPECT_FALSE(copy->ContainHero(1006));
    EXPECT_FALSE(copy->AddHero(9, Owned(1006)));
    EXPECT_FALSE(copy->AddHero(3, Guid::NewGuid()));
    EXPECT_TRUE(copy->AddHero(3, Owned(1006)));
    EXPECT_EQ(copy->HeroIDArr()[3], Owned(1006));
    EXPECT_EQ(copy->GetHeroBattleDataExts()[3]->guid(), Owned(1006));
    // 1001 stands in slot 0 of the same row, the pair that brings skill 6 in team 0, yet the
    // copy's entry comes without it.
    EXPECT_FALSE(copy->GetHeroBattleDataExts()[3]->skills.ContainsKey(6)); // alone it forms nothing
    // Moves the battle entries along with the GUIDs. The copy lets front-only 1001 go to back slot
    // 3; position is a matter for the save.
    copy->ExchangeHero(0, 3);
    EXPECT_EQ(copy->GetHeroBattleDataExts()[0]->guid(), Owned(1006));
    EXPECT_EQ(copy->HeroIDArr()[3], Owned(1001));
}

TEST_F(TeamLogicTest, TheHeroLimitWalksTheLevelsInFileOrder) {
    const auto table = New<TeamLock_Table>();
    const auto add = [&](int id, int number, int level) {
        const auto row = New<TeamLock_ITEM>();
        row->id = id;
        row->number = number;
        row->level = level;
        table->Add(row);
    };
    add(1, 3, 1);
    add(2, 4, 10);
    add(3, 5, 20);
    add(4, 2, 20); // the larger stays
    table->InitImp(TableInitType::Client);
    EXPECT_EQ(table->GetMaxBattleHeroCountByPlayerLevel(1), 3);
    EXPECT_EQ(table->GetMaxBattleHeroCountByPlayerLevel(15), 4);
    EXPECT_EQ(table->GetMaxBattleHeroCountByPlayerLevel(99), 5);
    // No row is open at level 0, so the answer is 0 and an error is logged.
    EXPECT_EQ(table->GetMaxBattleHeroCountByPlayerLevel(0), 0);
    log.ExpectError("Team_Lock : playerLevel:0 can not unlock battleHeros");

    const auto unordered = New<TeamLock_Table>();
    for (const auto& [id, level] : List<std::pair<int, int>>{{1, 1}, {2, 20}, {3, 10}}) {
        const auto row = New<TeamLock_ITEM>();
        row->id = id;
        row->number = id + 2;
        row->level = level;
        unordered->Add(row);
    }
    unordered->InitImp(TableInitType::Client);
    // The walk stops at the first row above the player's level. Row 1 (level 1) gives 3 and row 2
    // needs level 20, so at level 15 row 3, with its 5 heroes at level 10, is never reached.
    EXPECT_EQ(unordered->GetMaxBattleHeroCountByPlayerLevel(15), 3);

    EXPECT_EQ(troops_s_Table::Find(1)->labels, (List<std::string>{"Attack", "Front", "Burst"}));
    // The ids that the fetter test looks for in the other heroes' entries.
    EXPECT_EQ(Fetters_Table::singleton()->skillIDs, (List<int>{6, 7, 8}));
    EXPECT_EQ(Values::Get().NormalTeamCount, 5);
    EXPECT_EQ(Values::Get().teamNameMaxLength, 10);
}

} // namespace
} // namespace game::team
