/*
 * Checks the rules and records behind the guild windows, largely without any window: who may do
 * what to whom, how the client's copy of a guild changes, and how table values turn into
 * cool-downs and damage levels. GuildModelTest starts the client only and works on guilds that
 * UnionOf builds by hand, whose members are addressed through Id by their place in the list. The
 * ranking test feeds lists of changes to a RankingClient and reads back the order and the version.
 * GuildPushTest enters the game instead and pushes messages through the gate, before and after the
 * player has a guild.
 */
#include "social/guild/RankingClient.h"
#include "social/guild/Tables.h"
#include "social/guild/UnionPublicCheckOper.h"
#include "social/guild/Values.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"
#include "tests/social/guild/GuildTest.h"

namespace game::guild {
namespace {

using testing::ElementsAre;
using P = EMemberPosition;
using R = ECheckOperMemberResult;
using M = EUnionOperMemberPermission;

// Equal numbers give equal guids, so a test can name a member without keeping the object. The
// number fills the last group, padded to twelve digits: Id(13) ends in 000000000013.
Guid Id(int n) {
    return Guid::Parse(Format("00000099-0000-4000-a000-{0:D12}", n));
}

/// A guild of level 1 whose members are numbered from 1, in the given positions.
Ref<ClientUnion> UnionOf(std::initializer_list<P> positions) {
    UnionData data;
    data.guid = Id(0);
    data.level = 1;
    // Raised before use, so the first position goes to Id(1) and Id(0) stays the guild's own.
    int n = 0;
    for (const P position : positions) {
        const auto member = data.members.Add(New<UnionMemberData>());
        member->plyNetID = ObjectNetGuid::make(1, Id(++n));
        member->position = position;
    }
    return New<ClientUnion>(data);
}

class GuildModelTest : public GuildTest {
protected:
    // Enough for the tables and values that the checks read. No login is made, so no guild of the
    // player's gets in the way.
    void SetUp() override { StartClient(); }
};

TEST_F(GuildModelTest, MemberOperationsActOnlyBelowTheActorAndFindRoom) {
    // 1 chairman, 2 vice, 3 elite, 4 member, 5 member.
    const Ref<ClientUnion> guild = UnionOf({P::Chairman, P::ViceChairman, P::Elite, P::Member, P::Member});
    // Actor and target are numbers for Id. 9 is in no place of this guild and stands for a player
    // outside it.
    struct Case {
        int actor;
        int target;
        M permission;
        R expected;
    };
    // The rows also fix the order of the checks. Member 3 kicking himself out lacks the permission
    // first, while 2 promoting himself has it and fails for being the same player. A promotion
    // needs a target at least two positions lower: vice 2 may raise member 4 but not elite 3, who
    // would become his equal. An invitation turns the membership check round, as its target must
    // be outside the guild.
    const Case cases[] = {
        {3, 5, M::PositionUp, R::OperError_NoPermission},
        {2, 4, M::PositionUp, R::Success},
        {1, 3, M::PositionUp, R::Success},
        {2, 3, M::PositionUp, R::UpError_TargetAtLeastLowTwoPosition},
        {2, 2, M::PositionUp, R::OperError_TwoPlayersAreSame},
        {4, 4, M::PositionUp, R::OperError_NoPermission},
        {2, 1, M::KickOut, R::OperError_TargetIsHighPosition},
        {4, 5, M::KickOut, R::OperError_NoPermission},
        {3, 3, M::KickOut, R::OperError_NoPermission},
        {2, 3, M::KickOut, R::Success},
        {2, 4, M::PositionDown, R::DownError_TargetIsMember},
        {2, 3, M::PositionDown, R::Success},
        {1, 9, M::PositionDown, R::OperError_TargetPlayerIsNotInUnion},
        {9, 4, M::PositionDown, R::OperError_OperPlayerIsNotInUnion},
        {1, 9, M::InvitePlayer, R::Success},
        {3, 4, M::InvitePlayer, R::InviteError_TargetPlayerIsInUnion},
        {1, 2, M::TransferChairman, R::Success},
        {2, 3, M::TransferChairman, R::OperError_NoPermission},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnionPublicCheckOper::CheckOperMemberResult(*guild, Id(c.actor), Id(c.target), c.permission),
                  c.expected)
            << c.actor << " on " << c.target << " " << static_cast<int>(c.permission);
}

TEST_F(GuildModelTest, PositionCapsStopPromotionsAndDemotions) {
    // Three vice chairmen fill that position, so elite 5 cannot be raised even by the chairman.
    const Ref<ClientUnion> vices = UnionOf({P::Chairman, P::ViceChairman, P::ViceChairman, P::ViceChairman, P::Elite});
    EXPECT_EQ(UnionPublicCheckOper::CheckOperMemberResult(*vices, Id(1), Id(5), M::PositionUp),
              R::UpError_TargetPositionAreFull);
    EXPECT_FALSE(vices->IsPositionMembersFull(P::Member));

    // Numbers 3 to 12 are the ten elites that fill their position, and 13 is the one member. The
    // cap works both ways: vice 2 cannot come down into it, nor can 13 go up.
    const Ref<ClientUnion> elites = UnionOf({P::Chairman, P::ViceChairman, P::Elite, P::Elite, P::Elite, P::Elite,
                                             P::Elite, P::Elite, P::Elite, P::Elite, P::Elite, P::Elite, P::Member});
    EXPECT_EQ(UnionPublicCheckOper::CheckOperMemberResult(*elites, Id(1), Id(2), M::PositionDown),
              R::DownError_TargetPositionAreFull);
    EXPECT_EQ(UnionPublicCheckOper::CheckOperMemberResult(*elites, Id(2), Id(13), M::PositionUp),
              R::UpError_TargetPositionAreFull);
    // A demotion out of the full position is fine, since only the position entered needs room.
    EXPECT_EQ(UnionPublicCheckOper::CheckOperMemberResult(*elites, Id(2), Id(3), M::PositionDown), R::Success);
}

TEST_F(GuildModelTest, GuildWideChecksReadThePositionRows) {
    using O = EUnionOperPermission;
    // The chairman may leave only as the last one in the guild; with anyone else in it he is
    // refused.
    const Ref<ClientUnion> alone = UnionOf({P::Chairman});
    const Ref<ClientUnion> guild = UnionOf({P::Chairman, P::Elite});
    EXPECT_EQ(UnionPublicCheckOper::CheckOperUnionResult(*alone, Id(1), O::ExitUnion), ECheckOperResult::Success);
    EXPECT_EQ(UnionPublicCheckOper::CheckOperUnionResult(*guild, Id(1), O::ExitUnion),
              ECheckOperResult::ExitUnionError_PlayerIsChairman);
    EXPECT_EQ(UnionPublicCheckOper::CheckOperUnionResult(*guild, Id(2), O::MofifyApplyNeedLevel),
              ECheckOperResult::Success);
    EXPECT_EQ(UnionPublicCheckOper::CheckOperUnionResult(*guild, Id(2), O::MofifyUnionNotice),
              ECheckOperResult::OperError_NotHavePermission);
    EXPECT_EQ(UnionPublicCheckOper::CheckOperUnionResult(*guild, Id(1), O::Upgrade),
              ECheckOperResult::OperError_NotHavePermission);
    // The two checks are not interchangeable: this one asks only whether the position has the
    // right, and says yes to the chairman where the check on the guild above refused him.
    EXPECT_TRUE(UnionPublicCheckOper::CheckHaveOperUnionPermission(P::Chairman, O::Upgrade));
    EXPECT_EQ(UnionPublicCheckOper::CheckOperUnionResult(*guild, Id(7), O::LookUnionLog),
              ECheckOperResult::OperError_PlayerNotInUnion);
    EXPECT_TRUE(UnionPublicCheckOper::CheckHaveOperUnionPermission(P::Member, O::LookUnionLog));
    // A position without a row has no rights, and its number of places reads -1 rather than
    // failing.
    EXPECT_FALSE(UnionPublicCheckOper::CheckHaveOperUnionPermission(static_cast<P>(7), O::ExitUnion));
    EXPECT_EQ(Values::Get().GetPositionMemNum(static_cast<P>(5)), -1);
}

// The cool-downs and time limits that the values give in days are taken between none and the most days whose seconds
// an int holds: past that they would no longer fit their seconds.
TEST_F(GuildModelTest, DaysOfTheValuesAreTakenUpToTheIntsBound) {
    // Init has to run after the cell is written, as it is what turns the days into the seconds
    // that Get returns. The table is shared, so the changed cells are set back at the end of the
    // test.
    const auto set = [](int key, const char* days) {
        TableMgr::singleton()->values->GetItemByID(key)->value = days;
        Values::Init();
    };
    // 24855 days are 2147472000 seconds, just under the int's 2147483647. One day more would be
    // 2147558400, so 24856 is held to the same seconds as 24855, and -1 is raised to 0.
    const int most = 24855 * 86400;
    for (const auto& [days, seconds] : std::vector<std::pair<const char*, int>>{{"2", 172800},
                                                                                {"3651", 3651 * 86400},
                                                                                {"24855", most},
                                                                                {"24856", most},
                                                                                {"2147483647", most},
                                                                                {"-1", 0}}) {
        set(rows::exitUnionCoolDownTime, days);
        set(4312, days);
        set(4330, days);
        EXPECT_EQ(Values::Get().exitUnionCoolDownTime, seconds) << days;
        EXPECT_EQ(Values::Get().modifyUnionNameCoolDownTime, seconds) << days;
        EXPECT_EQ(Values::Get().ChairManChangeTimeLimit, seconds) << days;
    }
    set(rows::exitUnionCoolDownTime, "1");
    set(4312, "3");
    set(4330, "7");
}

TEST_F(GuildModelTest, TheCopyChangesAsItsOperationsSay) {
    const Ref<ClientUnion> alone = UnionOf({P::Chairman});
    // The last one out leaves no member and no chairman behind. With others in the guild the
    // chairman's exit further down changes nothing, and all three stay.
    alone->ExitUnion(Id(1));
    EXPECT_EQ(alone->memberNum(), 0);
    EXPECT_FALSE(alone->chairman);

    const Ref<ClientUnion> guild = UnionOf({P::Chairman, P::Elite, P::Member});
    guild->ExitUnion(Id(1));
    EXPECT_EQ(guild->memberNum(), 3);
    guild->GetUnionMember(Id(2))->ContributeValue = 40;
    // Joining again does not add a second record but starts the member anew: the elite becomes a
    // plain member and his 40 points go to 0.
    guild->JoinMember(ObjectNetGuid::make(1, Id(2)));
    EXPECT_EQ(guild->GetUnionMember(Id(2))->position(), P::Member);
    EXPECT_EQ(guild->GetUnionMember(Id(2))->ContributeValue, 0);
    // A target outside the guild leaves the chairman in place. With a member as target, the old
    // chairman drops to plain member, not to vice.
    guild->TransferChairmanToMember(Id(9));
    EXPECT_EQ(guild->chairman->plyGuid(), Id(1));
    guild->TransferChairmanToMember(Id(3));
    EXPECT_EQ(guild->GetUnionMember(Id(1))->position(), P::Member);
    EXPECT_EQ(guild->chairman->plyGuid(), Id(3));

    guild->LeftContributeNumber = 0;
    // The copy only counts and refuses nothing: the guild's number left goes from 0 to -1, while
    // the member's count for the day goes from 0 to 1.
    guild->MenmberContribute(Id(2), 15);
    EXPECT_EQ(guild->LeftContributeNumber, -1);
    EXPECT_EQ(guild->GetUnionMember(Id(2))->TodayContributeNumber, 1);
    // The refresh gives the guild the 10 contributions of level 1 again and clears the members'
    // counts.
    guild->RefreshInit();
    EXPECT_EQ(guild->LeftContributeNumber, 10);
    EXPECT_EQ(guild->GetUnionMember(Id(2))->TodayContributeNumber, 0);

    // A level without a row counts as full, so nobody is let in on an unknown cap, and the error
    // names the level.
    guild->level = 9;
    EXPECT_TRUE(guild->IsMemberFull());
    log.ExpectError("UnionLevel tableItem is null,level:9");
}

TEST_F(GuildModelTest, BossDamageAndLogEntries) {
    const Ref<ClientUnion> guild = UnionOf({P::Chairman, P::Elite, P::Member});
    EXPECT_FALSE(guild->GetMaxDamageMember());
    // Both members get the same damage of 500, so the check after the loop shows that a tie goes
    // to the earlier member. Before any damage there was no such member at all.
    for (const int n : {2, 3}) {
        const auto boss = New<UnionPersonBattleBossData>();
        boss->MaxDamage = 500;
        boss->BossLevel = 5;
        boss->isChallenge = true;
        guild->GetUnionMember(Id(n))->PersonBattleData->AllBossBattleData.Add(1, boss);
    }
    EXPECT_EQ(guild->GetMaxDamageMember(), guild->GetUnionMember(Id(2)));
    EXPECT_EQ(guild->GetBossLevel(Id(2), 1), 5);
    // Member 1 has no record of this boss, and without one the level reads 1.
    EXPECT_EQ(guild->GetBossLevel(Id(1), 1), 1);
    // The new day clears the damage and the challenge but keeps the boss level that the member has
    // reached.
    guild->GetBossData(Id(2), 1)->DayClear();
    EXPECT_EQ(guild->GetBossData(Id(2), 1)->MaxDamage, 0);
    EXPECT_FALSE(guild->GetBossData(Id(2), 1)->isChallenge);
    EXPECT_EQ(guild->GetBossLevel(Id(2), 1), 5);

    const auto entry = New<UnionLogMemberExitData>();
    entry->guid = Id(50);
    entry->tagType = EUnionLogTagType::MemberLog;
    guild->AddUnionLogs(entry);
    // A guid may be in the log once only, and a second entry under it throws. Removal is lenient:
    // the list below names one guid twice and another that was never there.
    EXPECT_THROW(guild->AddUnionLogs(entry), Error);
    guild->RemoveUnionLog({Id(50), Id(50), Id(51)});
    EXPECT_TRUE(guild->logs.Get(EUnionLogTagType::MemberLog).IsEmpty());
}

TEST_F(GuildModelTest, DamageRewardLevelsFollowTheRunningTotals) {
    const Ref<UnionDamageReward_Table> rewards = UnionDamageReward_Table::singleton();
    // Levels of 100, 200 and 300.
    EXPECT_THAT(rewards->DamegeLevelValues, ElementsAre(100, 300, 600));
    // Reaching a total opens the next level, so 100 is level 2 with 0 inside it, and 299 is level
    // 2 with 299 - 100 = 199. The top level has none after it and stops at its own need: 600 and
    // 50000 both read 300.
    for (const auto& [damage, level, inLevel] :
         {std::tuple{50.0, 1, 50}, std::tuple{100.0, 2, 0}, std::tuple{299.0, 2, 199}, std::tuple{450.0, 3, 150},
          std::tuple{600.0, 3, 300}, std::tuple{50000.0, 3, 300}}) {
        EXPECT_EQ(rewards->GetLevelByDamage(damage), level) << damage;
        EXPECT_EQ(rewards->GetItemDataByDamage(damage)->levelValue, inLevel) << damage;
    }
    EXPECT_THAT(UnionMonster_Table::singleton()->typeList, ElementsAre(1, 2));
    EXPECT_EQ(UnionMonster_Table::singleton()->GetItem(2, 3)->monster_model, 2003);
    EXPECT_FALSE(UnionMonster_Table::singleton()->GetItem(2, 4));
}

// The running totals that the client shows the damage levels by and the server pays them by: in level order, rows of
// one level in the rows' order, a total past an int kept at its bound rather than wrapped below the levels before it.
TEST_F(GuildModelTest, DamageLevelTotalsRunInLevelOrderAndStopAtTheIntsBound) {
    // Filled by the call with the highest level among the rows. It is written without rows too,
    // which is why it falls from 3 back to 0 below.
    int maxLevel = 0;
    EXPECT_THAT(DamageLevelTotals({{.level = 2, .need = 300},
                                   {.level = 1, .need = 100},
                                   {.level = 2, .need = 50},
                                   {.level = 3, .need = INT32_MAX}},
                                  maxLevel),
                ElementsAre(100, 400, 450, INT32_MAX));
    EXPECT_EQ(maxLevel, 3);
    EXPECT_TRUE(DamageLevelTotals({}, maxLevel).IsEmpty());
    EXPECT_EQ(maxLevel, 0);
}

// Damage rows past an int, as a bad table may hold them: the sum of all the levels is their last running total, kept
// at an int's bound as every total is (0 without rows), and the damage inside a level stops at an int's bound too.
TEST_F(GuildModelTest, DamageRowsPastAnIntKeepTheSumAndTheDamageInALevelToItsRange) {
    struct Case {
        const char* name;
        // A row's level is its index plus one, as the text built below writes it.
        std::vector<int> needs; // of levels 1, 2, ...
        double damage;
        // The bound holds at each step and not just at the end: the needs Least, Least, Most, Most
        // run through Least, Least, -1 and Most - 1.
        int sum;
        int level;
        // For 2e9 on level 4 the three needs before it add up to -2147483649, so 4147483649 would
        // lie inside the level; that is past an int and reads Most.
        int inLevel;
    };
    constexpr int Least = INT32_MIN, Most = INT32_MAX;
    const Case cases[] = {
        // Added up in an int, the needs wrap to the largest int, and the top level would count 2^31 inside it.
        {"ASumThatWouldWrapUp", {Least, -1}, 0, Least, 2, -1},
        // They wrap below nothing, and the first level would show full.
        {"ASumThatWouldWrapDown", {Most, 10}, 100, Most, 1, 100},
        {"ADamageInALevelPastAnInt", {Least, Least, Most, Most}, 2e9, Most - 1, 4, Most},
        {"NoRows", {}, 50, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The table's text opens with two heading lines before its rows, and here both are the
        // same line of column names.
        std::string text = "ID\tdamage_level\tneed_damage\tpersonal_reward_id\tgift_reward_id\n";
        text += text;
        for (size_t i = 0; i < c.needs.size(); ++i)
            text += Format("{0}\t{0}\t{1}\t0\t0\n", static_cast<int>(i + 1), c.needs[i]);
        const auto table = New<UnionDamageReward_Table>();
        ASSERT_TRUE(table->ReadFromString("Table/UnionDamageReward", text)) << c.name;
        // The levels and their sum are asked for only after Init, which prepares them from the
        // rows just read.
        table->Init(TableInitType::Client);
        EXPECT_EQ(table->SumDamageLimit, c.sum) << c.name;
        EXPECT_EQ(table->GetLevelByDamage(c.damage), c.level) << c.name;
        // Without rows there is no level and no item, so a missing item is compared as 0 and its
        // absence is checked on its own.
        const std::optional<TableItemData> data = table->GetItemDataByDamage(c.damage);
        EXPECT_EQ(data ? data->levelValue : 0, c.inLevel) << c.name;
        EXPECT_EQ(data.has_value(), c.level > 0) << c.name;
    }
}

// The arguments after the number are what the ranking sorts by; the number also gives the guid and
// the name, so Ranked(5, ...) is G5 under Id(5).
Ref<UnionSimpleData> Ranked(int numID, int level, int members, int upLevelSecond) {
    const auto data = New<UnionSimpleData>();
    data->guid = Id(numID);
    data->name = Format("G{0}", numID);
    data->numID = numID;
    data->level = level;
    data->memberCount = members;
    data->UpLevelSecond = upLevelSecond;
    return data;
}

List<std::string> Names(const RankingClient& copy) {
    List<std::string> names;
    for (const Ref<UnionSimpleData>& data : copy.ranking->ranking())
        names.Add(data->name.str());
    return names;
}

TEST_F(GuildModelTest, TheRankingCopyOrdersAndTakesChanges) {
    const auto copy = New<RankingClient>();
    // With no list set up yet the changes have nothing to go into: an error is logged, but the
    // version is taken.
    copy->ResetRankingList({}, 4);
    log.ExpectError("RankingListSet-ResetRankingList :ranking is null");
    EXPECT_EQ(copy->Version(), 4u);

    // The higher level comes first, then more members, then the earlier level-up. G3 and G4 tie in
    // all three and go by the lower number, although G4 was handed in first.
    copy->InitRankingList(
        {Ranked(5, 2, 3, 90), Ranked(4, 2, 3, 80), Ranked(3, 2, 3, 80), Ranked(2, 3, 1, 999), Ranked(1, 2, 4, 100)}, 7);
    EXPECT_THAT(Names(*copy), ElementsAre("G2", "G1", "G3", "G4", "G5"));

    // Replaces the record but does not move it: the guild is renamed and reads level 9, yet stays
    // last.
    const auto other = New<RankingUnionOtherInfoChange>();
    other->simpleData = Ranked(5, 9, 3, 90);
    other->simpleData->name = "Renamed";
    // The values that rank it are unchanged, so the whole change is passed over, its new name
    // included.
    const auto same = New<RankingUnionRankingInfoChange>();
    same->simpleData = Ranked(3, 2, 3, 80);
    same->simpleData->name = "Ignored";
    // Level 4 is now the highest in the order, so G4 moves from fourth place to first.
    const auto moved = New<RankingUnionRankingInfoChange>();
    moved->simpleData = Ranked(4, 4, 3, 80);
    const auto dropped = New<RankingUnionRemoveChange>();
    dropped->unionGuid = Id(1);
    const auto absent = New<RankingUnionRemoveChange>();
    absent->unionGuid = Id(77);
    copy->ResetRankingList({other, same, moved, dropped, absent}, 8);
    log.ExpectError("count error");
    EXPECT_THAT(Names(*copy), ElementsAre("G4", "G2", "G3", "Renamed"));
    Ref<UnionSimpleData> renamed;
    copy->ranking->TryGetObject(Id(5), renamed);
    EXPECT_EQ(renamed->level, 9);
    EXPECT_EQ(copy->Version(), 8u);
}

class GuildPushTest : public GuildTest {};

TEST_F(GuildPushTest, WithoutAGuildOnlyTheOwnApprovalIsTaken) {
    EnterGame();
    // Each of these three pushes logs an error while the player has no guild. The application
    // still lights its red point, whereas the notice lights none.
    const auto notice = New<UnionStringDataChange>();
    notice->dataType = EUnionChangeDataType::ModifyNotice;
    notice->content = "Early";
    gate.Push(IUnionClient::NotifyUnionDataChange, Ref<UnionDataChangeBase>(notice));
    gate.Push(IUnionClient::NotifyRemoveUnionLog, List<Guid>{Id(1)});
    gate.Push(IUnionClient::NotifyPlayerApplyToJoinUnion);
    Settle();
    log.ExpectError("Recieve union data change but client union data is miss.");
    log.ExpectError("Remove union log but self union is null");
    log.ExpectError("NotifyPlayerApplyToJoinUnion");
    EXPECT_TRUE(Logic()->GetRedPoint(EUnionRedPointType::PlayerApplyToJoinUnion));
    EXPECT_FALSE(Logic()->GetRedPoint(EUnionRedPointType::UnionInfoChange));

    // The action keeps a reference to this local, so it may run only while the test does. It must
    // run once for the one approval.
    int entered = 0;
    Logic()->EnterUnionAction.Add(answers, [&] { ++entered; });
    const auto approved = New<SelfApprovedJoinUnionDataChange>();
    approved->dataType = EUnionChangeDataType::SelfApprovedJoinUnion;
    // The approval brings the whole guild with it, which is why it works where the notice failed.
    // It also empties the invitations, and its tip is the only one shown.
    approved->unionData = answers->Guild("SilverOaks");
    gate.Push(IUnionClient::NotifyUnionDataChange, Ref<UnionDataChangeBase>(approved));
    Settle();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(Logic()->selfUnion->name(), "SilverOaks");
    EXPECT_TRUE(Logic()->publicData->inviteDic.IsEmpty());
    EXPECT_THAT(TextsOf("MessageTip"), ElementsAre("You have joined the guild."));
}

} // namespace
} // namespace game::guild
