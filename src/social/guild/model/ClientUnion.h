#pragma once

// The client's working copy of the player's own guild (or, for a detail window, of another one), built from the
// server's record and kept current by the guild logic through the operations below. It owns its members and its log
// entries; windows read it and never change it.

#include "base/DateTime.h"
#include "base/Dict.h"
#include "records/guild/UnionData.h"
#include "social/guild/api/UnionMember.h"
#include "social/guild/api/UnionPublic.h"

namespace game::guild {

/// One log entry of the guild.
class ClientUnionLog final : public Object {
public:
    explicit ClientUnionLog(Ref<UnionLogDataBase> logData) : unionLogData(std::move(logData)) {}

    const Ref<UnionLogDataBase> unionLogData;
};

class ClientUnion final : public Object, public IUnionPublic {
public:
    /// Throws for a record that names a member twice, or a log entry twice under one tag.
    explicit ClientUnion(const UnionData& unionData);

    Guid guid() const override { return mGuid; }
    std::string name() const override { return mName; }
    int memberNum() const override { return members.Count(); }
    bool isMemberFull() const override { return IsMemberFull(); }
    int applyNeedLevel() const override { return mApplyNeedLevel; }
    Ref<IUnionMemberPublic> GetMember(Guid plyGuid) const override { return GetUnionMember(plyGuid); }
    bool IsPlayerInUnion(Guid plyGuid) const override { return members.ContainsKey(plyGuid); }
    bool IsPositionMembersFull(EMemberPosition position) const override;

    Ref<UnionMember> GetUnionMember(Guid plyGuid) const { return members.Get(plyGuid); }
    List<Ref<UnionMember>> GetAllUnionMembers() const { return members.Values(); }
    Ref<UnionPersonBattleData> GetMemberBattleData(Guid plyGuid) const;
    Ref<UnionPersonBattleBossData> GetBossData(Guid plyGuid, int type) const;
    int GetBossLevel(Guid plyGuid, int type) const;
    /// The member with the greatest positive total of boss damage; the first met of equal ones.
    Ref<UnionMember> GetMaxDamageMember() const;
    /// Also true, after an error line, for a level without a row.
    bool IsMemberFull() const;
    int GetMemberPositionNum(EMemberPosition position) const;

    // Changes, as pushed by the servers or answered to the player's own requests.
    void ModifyName(std::string value) { mName = std::move(value); }
    void ModifyNotice(std::string content) { notice = std::move(content); }
    void ModifyApproveType(EApproveType type) { approveType = type; }
    void ModifyApplyNeedLevel(int value) { mApplyNeedLevel = value; }
    /// A new total.
    void RefreshUnionFund(int64_t fund) { UnionFund = fund; }
    /// `value` is the member's new total. Counts the day's contribution even below zero left.
    void MenmberContribute(Guid memberID, int value);
    void LevelUp();
    /// The day's contribution counters start over.
    void RefreshInit();
    void AddOrUpdateMember(const Ref<UnionMember>& member);
    void JoinMember(ObjectNetGuid plyNetID) { AddOrUpdateMember(New<UnionMember>(plyNetID)); }
    void RemoveMember(Guid memberID) { members.Remove(memberID); }
    /// A chairman cannot leave while others remain.
    void ExitUnion(Guid memberID);
    void LevelUpMember(ObjectNetGuid plyNetID);
    void LevelDownMember(ObjectNetGuid plyNetID);
    void TransferChairmanToMember(Guid memberID);
    /// Throws for an entry already filed under its tag.
    void AddUnionLogs(const Ref<UnionLogDataBase>& logData);
    void RemoveUnionLog(const List<Guid>& logList);

    int numID = 0;
    std::string notice;
    int level = 0;
    /// The game clock's second of the last level-up seen here; 0 until then.
    int upLevelSecond = 0;
    DateTime createTime;
    EApproveType approveType = EApproveType::FreeJoin;
    int64_t UnionFund = 0;
    int LeftContributeNumber = 0;
    int TodayContributeGetFundLimitCount = 0;
    Dict<Guid, Ref<UnionMember>> members;
    Ref<UnionMember> chairman;
    Dict<EUnionLogTagType, Dict<Guid, Ref<ClientUnionLog>>> logs;

private:
    Guid mGuid;
    std::string mName;
    int mApplyNeedLevel = 0;
};

/// Another guild as a list shows it.
class UnionSimple final : public Object, public IUnionSimplePublic {
public:
    explicit UnionSimple(const UnionSimpleData& simpleData);
    /// The player's own guild, for its line in the ranking.
    explicit UnionSimple(const ClientUnion& clientUnion);

    Guid guid() const override { return mGuid; }
    std::string name() const override { return mName; }
    int memberNum() const override { return mMemberNum; }
    bool isMemberFull() const override { return IsMemberFull(); }
    int applyNeedLevel() const override { return mApplyNeedLevel; }
    bool IsMemberFull() const;

    int numID = 0;
    int level = 0;
    int UpLevelSecond = 0;
    EApproveType approveType = EApproveType::FreeJoin;

private:
    Guid mGuid;
    std::string mName;
    int mMemberNum = 0;
    int mApplyNeedLevel = 0;
};

/// One showing of the guild ranking: the top guilds, the best first, and the own guild's place.
class UnionRankingData final : public Object {
public:
    List<Ref<UnionSimple>> allUnions;
    int myRanking = 0;
};

} // namespace game::guild
