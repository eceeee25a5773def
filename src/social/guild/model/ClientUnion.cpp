/*
 * Keeps the client's copy of a guild, built from a record and then changed step by step, and the
 * shorter summary of one. The members are stored by player guid, while `chairman` refers to one of
 * them, so whatever moves or removes the chairman must keep the two in agreement. Capacity comes
 * from the level's table row, position caps from the tuning values, and the comparisons themselves
 * from the shared guild rules. The mutators check little beyond whether the member exists;
 * permissions are not asked here.
 */
#include "social/guild/model/ClientUnion.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "social/guild/Tables.h"
#include "social/guild/Values.h"
#include "social/guild/api/GuildRules.h"

namespace game::guild {
namespace {

/// Null, after an error line, for a level without a row.
Ref<UnionLevel_ITEM> LevelRow(int level, Guid unionGuid) {
    const Ref<UnionLevel_Table> table = UnionLevel_Table::singleton();
    Ref<UnionLevel_ITEM> row = table ? table->GetItemByLevel(level) : nullptr;
    if (!row)
        MyLog::LogError("UnionLevel tableItem is null,level:{0},union:{1}", level, unionGuid);
    return row;
}

} // namespace

ClientUnion::ClientUnion(const UnionData& unionData)
    : numID(unionData.numID), notice(unionData.notice.str()), level(unionData.level), createTime(unionData.createTime),
      approveType(unionData.approveType), UnionFund(unionData.UnionFund),
      LeftContributeNumber(unionData.LeftContributeNumber),
      TodayContributeGetFundLimitCount(unionData.TodayContributeGetFundLimitCount), mGuid(unionData.guid),
      mName(unionData.name.str()), mApplyNeedLevel(unionData.applyNeedLevel) {
    for (const Ref<UnionMemberData>& memberData : unionData.members) {
        if (!memberData)
            continue;
        const Ref<UnionMember> member = members.Add(memberData->plyNetID.guid, New<UnionMember>(*memberData));
        if (member->position() == EMemberPosition::Chairman)
            chairman = member;
    }
    // Log entries are grouped by their tag. AddUnionLogs reads its argument at once, so null
    // entries have to be dropped here.
    for (const Ref<UnionLogDataBase>& logData : unionData.unionLogs)
        if (logData)
            AddUnionLogs(logData);
}

// With the fallback caps, ten elites fill their position, while plain members, whose cap is -1,
// never do.
bool ClientUnion::IsPositionMembersFull(EMemberPosition position) const {
    return IsPositionFull(Values::Get().GetPositionMemNum(position), GetMemberPositionNum(position));
}

Ref<UnionPersonBattleData> ClientUnion::GetMemberBattleData(Guid plyGuid) const {
    const Ref<UnionMember> member = GetUnionMember(plyGuid);
    return member ? member->PersonBattleData : nullptr;
}

Ref<UnionPersonBattleBossData> ClientUnion::GetBossData(Guid plyGuid, int type) const {
    const Ref<UnionPersonBattleData> battles = GetMemberBattleData(plyGuid);
    return battles ? battles->GetBossDataByBossType(type) : nullptr;
}

// A player who is not a member, or who has no record for that boss type, stands at level 1.
int ClientUnion::GetBossLevel(Guid plyGuid, int type) const {
    const Ref<UnionPersonBattleBossData> boss = GetBossData(plyGuid, type);
    return boss ? boss->BossLevel : 1;
}

// Both lists are filled in the same pass, so the index from StarOf picks the right member. Totals
// of 0, 500 and 500 give index 1, the earlier of the two equals; all zeros give -1 and so null.
Ref<UnionMember> ClientUnion::GetMaxDamageMember() const {
    // A member without boss data has dealt nothing.
    List<Ref<UnionMember>> all;
    List<double> totals;
    for (const auto& [guid, member] : members) {
        all.Add(member);
        totals.Add(member->PersonBattleData ? member->PersonBattleData->GetSumDamage() : 0);
    }
    const int star = StarOf(totals);
    return star < 0 ? nullptr : all[star];
}

// A level without a row counts as full, so a missing row never suggests free places.
bool ClientUnion::IsMemberFull() const {
    const Ref<UnionLevel_ITEM> row = LevelRow(level, mGuid);
    return !row || memberNum() >= row->people_num;
}

int ClientUnion::GetMemberPositionNum(EMemberPosition position) const {
    int count = 0;
    for (const auto& [guid, member] : members)
        if (member->position() == position)
            ++count;
    return count;
}

// `value` replaces the member's contribution total and is not added to it, whereas both counters
// move by one. For an unknown member the guild's remaining count stays as it was too.
void ClientUnion::MenmberContribute(Guid memberID, int value) {
    const Ref<UnionMember> member = GetUnionMember(memberID);
    if (!member)
        return;
    member->ContributeValue = value;
    ++member->TodayContributeNumber;
    --LeftContributeNumber;
}

void ClientUnion::LevelUp() {
    ++level;
    upLevelSecond = static_cast<int>(TimeMgr::singleton()->totalSecond());
}

// Starts a new round of contributions: with a `people_num` of 30 both guild counters return to 30
// and each member's count to 0. Without a row for the level, nothing is reset, the members' counts
// included.
void ClientUnion::RefreshInit() {
    const Ref<UnionLevel_ITEM> row = LevelRow(level, mGuid);
    if (!row)
        return;
    LeftContributeNumber = row->people_num;
    TodayContributeGetFundLimitCount = row->people_num;
    for (const auto& [guid, member] : members)
        member->TodayContributeNumber = 0;
}

void ClientUnion::AddOrUpdateMember(const Ref<UnionMember>& member) {
    if (member)
        members.Set(member->plyGuid(), member);
}

void ClientUnion::ExitUnion(Guid memberID) {
    if (chairman) {
        if (chairman->plyGuid() == memberID) {
            // The count still includes the chairman, so he can go only as the last member;
            // otherwise the call changes nothing.
            if (memberNum() >= 2)
                return;
            chairman = nullptr;
        }
    }
    members.Remove(memberID);
}

// Moves the member one position up, which is one number lower. `chairman` is not updated here, so
// a change of chairman has to go through TransferChairmanToMember.
void ClientUnion::LevelUpMember(ObjectNetGuid plyNetID) {
    if (const Ref<UnionMember> member = GetUnionMember(plyNetID.guid)) {
        member->ChangePosition(PositionAfter(EUnionOperMemberPermission::PositionUp, member->position()));
        AddOrUpdateMember(member);
    }
}

void ClientUnion::LevelDownMember(ObjectNetGuid plyNetID) {
    if (const Ref<UnionMember> member = GetUnionMember(plyNetID.guid)) {
        member->ChangePosition(PositionAfter(EUnionOperMemberPermission::PositionDown, member->position()));
        AddOrUpdateMember(member);
    }
}

void ClientUnion::TransferChairmanToMember(Guid memberID) {
    const Ref<UnionMember> member = GetUnionMember(memberID);
    if (!member)
        return;
    if (chairman) {
        // The old chairman steps down before the new one is raised. If both are the same member,
        // the later step gives him his position back.
        chairman->ChangePosition(EMemberPosition::Member);
        AddOrUpdateMember(chairman);
    }
    member->ChangePosition(EMemberPosition::Chairman);
    AddOrUpdateMember(member);
    chairman = member;
}

void ClientUnion::AddUnionLogs(const Ref<UnionLogDataBase>& logData) {
    logs.GetOrAdd(logData->tagType).Add(logData->guid, New<ClientUnionLog>(logData));
}

// An id does not tell its tag, so the groups are searched until one reports a removal; the break
// then moves on to the next id. Ids found in no group are passed over.
void ClientUnion::RemoveUnionLog(const List<Guid>& logList) {
    for (const Guid logGuid : logList)
        for (auto& [tag, entries] : logs)
            if (entries.Remove(logGuid))
                break;
}

UnionSimple::UnionSimple(const UnionSimpleData& simpleData)
    : numID(simpleData.numID), level(simpleData.level), UpLevelSecond(simpleData.UpLevelSecond),
      approveType(simpleData.approveType), mGuid(simpleData.guid), mName(simpleData.name.str()),
      mMemberNum(simpleData.memberCount), mApplyNeedLevel(simpleData.applyNeedLevel) {}

// Takes the values as they are now; later changes to the guild do not reach the summary.
UnionSimple::UnionSimple(const ClientUnion& clientUnion)
    : numID(clientUnion.numID), level(clientUnion.level), UpLevelSecond(clientUnion.upLevelSecond),
      approveType(clientUnion.approveType), mGuid(clientUnion.guid()), mName(clientUnion.name()),
      mMemberNum(clientUnion.memberNum()), mApplyNeedLevel(clientUnion.applyNeedLevel()) {}

bool UnionSimple::IsMemberFull() const {
    const Ref<UnionLevel_ITEM> row = LevelRow(level, mGuid);
    return !row || mMemberNum >= row->people_num;
}

} // namespace game::guild
