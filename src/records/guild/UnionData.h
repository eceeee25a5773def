#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"
#include "records/guild/Enums.h"
#include "records/guild/PersonBattle.h"
#include "records/guild/UnionLog.h"
#include "records/player/PlayerLogicDataBase.h"

#include <cstdint>

namespace game::guild {

/// A member of a guild.
class UnionMemberData : public Object {
public:
    static void Describe(Class<UnionMemberData>& c);

    ObjectNetGuid plyNetID;
    EMemberPosition position = {};
    int ContributeValue = 0;
    int TodayContributeNumber = 0;
    Ref<UnionPersonBattleData> PersonBattleBossData = New<UnionPersonBattleData>();
};

/// A guild with its members and its log.
class UnionData : public Object {
public:
    static void Describe(Class<UnionData>& c);

    Guid guid;
    NullableString name;
    int level = 0;
    NullableString notice;
    EApproveType approveType = EApproveType::FreeJoin;
    DateTime createTime;
    List<Ref<UnionMemberData>> members;
    int applyNeedLevel = 0;
    int numID = 0;
    List<Ref<UnionLogDataBase>> unionLogs;
    int64_t UnionFund = 0;
    int LeftContributeNumber = 0;
    int TodayContributeGetFundLimitCount = 0;
};

/// A guild as lists show it.
class UnionSimpleData : public Object {
public:
    static void Describe(Class<UnionSimpleData>& c);

    Guid guid;
    NullableString name;
    int level = 0;
    int memberCount = 0;
    EApproveType approveType = EApproveType::FreeJoin;
    int applyNeedLevel = 0;
    int numID = 0;
    int UpLevelSecond = 0;
};

/// The player's own guild at login.
class UnionInitData : public Object {
public:
    static void Describe(Class<UnionInitData>& c);

    Ref<UnionData> selfUnion;
};

/// An invitation to join a guild.
class InviteUnionInfo : public Object {
public:
    static void Describe(Class<InviteUnionInfo>& c);

    Guid guid;
    ObjectNetGuid inviterNetID;
    Ref<UnionSimpleData> simpleUnion;
    DateTime inviteTime;
    InviteInfoState state = InviteInfoState::NotAnswer;
};

/// An application to join a guild.
class PlayerApplyData : public Object {
public:
    static void Describe(Class<PlayerApplyData>& c);

    ObjectNetGuid applyPlyNetID;
    DateTime applyTime;
};

/// A player's membership.
class PlayerUnionInfoData : public Object {
public:
    static void Describe(Class<PlayerUnionInfoData>& c);

    Guid unionID;
    int unionIDNum = 0;
    NullableString unionName;
    Ref<UnionMemberData> plyInfo;
    int centerAppID = 0;
};

/// The player's saved guild state.
class UnionPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<UnionPublicDatas>& c);

    /// No guild centre, and never left or renamed a guild.
    void Create() override;

    Dict<Guid, Ref<InviteUnionInfo>> inviteDic;
    Dict<EUnionRedPointType, bool> redPoints;
    int centerServer = 0;
    DateTime lastExitUnionTime;
    DateTime lastModifyUnionNameTime;
    Ref<UnionPersonBattleData> personBattleData;
};

} // namespace game::guild
