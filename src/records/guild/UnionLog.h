#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"
#include "records/guild/Enums.h"

namespace game::guild {

/// An entry of the guild log, always of one of the kinds below: the root itself is never written or read. Each kind
/// travels under its own subtype tag, from 101 in the order they are declared here.
class UnionLogDataBase : public Object {
public:
    static void Describe(Class<UnionLogDataBase>& c);

    ObjectNetGuid operPlyNetID;
    DateTime time;
    EUnionLogTagType tagType = EUnionLogTagType::EventLog;
    Guid guid;
};

/// A member was promoted.
class UnionLogMemberPositionUpData : public UnionLogDataBase {
public:
    static void Describe(Class<UnionLogMemberPositionUpData>& c);

    ObjectNetGuid targetPlyNetID;
};

/// A member was demoted.
class UnionLogMemberPositionDownData : public UnionLogDataBase {
public:
    static void Describe(Class<UnionLogMemberPositionDownData>& c);

    ObjectNetGuid targetPlyNetID;
};

/// The chair was handed over.
class UnionLogMemberTransferChairmanData : public UnionLogDataBase {
public:
    static void Describe(Class<UnionLogMemberTransferChairmanData>& c);

    ObjectNetGuid targetPlyNetID;
};

/// A member was expelled.
class UnionLogMemberKickOutData : public UnionLogDataBase {
public:
    static void Describe(Class<UnionLogMemberKickOutData>& c);

    ObjectNetGuid targetPlyNetID;
};

/// A member left.
class UnionLogMemberExitData : public UnionLogDataBase {
public:
    static void Describe(Class<UnionLogMemberExitData>& c);
};

/// The guild was founded.
class UnionLogCreateUnionData : public UnionLogDataBase {
public:
    static void Describe(Class<UnionLogCreateUnionData>& c);
};

/// The founder became its first chairman.
class UnionLogBecomeFirstChairmanData : public UnionLogDataBase {
public:
    static void Describe(Class<UnionLogBecomeFirstChairmanData>& c);
};

/// A member got a hero of the highest rarity.
class UnionLogMemberObtainSSRHeroCardData : public UnionLogDataBase {
public:
    static void Describe(Class<UnionLogMemberObtainSSRHeroCardData>& c);

    int heroResID = 0;
};

/// A member rose in the arena.
class UnionLogMemberIncreaseArenaRankingData : public UnionLogDataBase {
public:
    static void Describe(Class<UnionLogMemberIncreaseArenaRankingData>& c);

    int increaseRank = 0;
};

} // namespace game::guild
