#pragma once

#include "base/DateTime.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"
#include "records/guild/Enums.h"
#include "records/guild/PersonBattle.h"
#include "records/guild/UnionData.h"

#include <cstdint>

namespace game::guild {

/// A change of a guild. `dataType` says what changed, and the subtype holds the new value.
class UnionDataChangeBase : public Object {
public:
    static void Describe(Class<UnionDataChangeBase>& c);

    EUnionChangeDataType dataType = EUnionChangeDataType::ModifyName;
    ObjectNetGuid operPlyNetID; // who caused it
};

/// A new name or notice.
class UnionStringDataChange : public UnionDataChangeBase {
public:
    static void Describe(Class<UnionStringDataChange>& c);

    NullableString content;
};

/// A new way of joining.
class UnionApproveTypeDataChange : public UnionDataChangeBase {
public:
    static void Describe(Class<UnionApproveTypeDataChange>& c);

    EApproveType approveType = EApproveType::FreeJoin;
};

/// A new 32-bit value.
class UnionIntDataChange : public UnionDataChangeBase {
public:
    static void Describe(Class<UnionIntDataChange>& c);

    int value = 0;
};

/// A new 64-bit value.
class UnionLongDataChange : public UnionDataChangeBase {
public:
    static void Describe(Class<UnionLongDataChange>& c);

    int64_t value = 0;
};

/// A change that concerns one member.
class UnionMemberDataChange : public UnionDataChangeBase {
public:
    static void Describe(Class<UnionMemberDataChange>& c);

    ObjectNetGuid targetMember;
};

/// The player's own application was approved.
class SelfApprovedJoinUnionDataChange : public UnionDataChangeBase {
public:
    static void Describe(Class<SelfApprovedJoinUnionDataChange>& c);

    Ref<UnionData> unionData;
};

/// A member was expelled.
class UnionMemberKickOutDataChange : public UnionDataChangeBase {
public:
    static void Describe(Class<UnionMemberKickOutDataChange>& c);

    ObjectNetGuid targetMember;
    DateTime leaveUionTime;
};

/// A member contributed.
class UnionMemberContributeChange : public UnionDataChangeBase {
public:
    static void Describe(Class<UnionMemberContributeChange>& c);

    ObjectNetGuid targetMember;
    int nowContributeValue = 0;
};

/// A member fought a guild boss.
class UnionBossBattleDataChange : public UnionDataChangeBase {
public:
    static void Describe(Class<UnionBossBattleDataChange>& c);

    ObjectNetGuid targetMember;
    Ref<UnionPersonBattleData> bossData;
};

} // namespace game::guild
