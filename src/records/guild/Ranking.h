#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/guild/UnionData.h"

#include <cstdint>

namespace game::guild {

/// One change of the guild ranking.
class RankingUnionChangeBase : public Object {
public:
    static void Describe(Class<RankingUnionChangeBase>& c);
};

/// A change of a guild that leaves its place as it is.
class RankingUnionOtherInfoChange : public RankingUnionChangeBase {
public:
    static void Describe(Class<RankingUnionOtherInfoChange>& c);

    Ref<UnionSimpleData> simpleData;
};

/// A change of a guild that may move it.
class RankingUnionRankingInfoChange : public RankingUnionChangeBase {
public:
    static void Describe(Class<RankingUnionRankingInfoChange>& c);

    Ref<UnionSimpleData> simpleData;
};

/// A guild that left the ranking.
class RankingUnionRemoveChange : public RankingUnionChangeBase {
public:
    static void Describe(Class<RankingUnionRemoveChange>& c);

    Guid unionGuid;
};

/// The guild ranking: whole, or as the changes since the version that the client holds.
class RankingDataResult : public Object {
public:
    static void Describe(Class<RankingDataResult>& c);

    uint64_t version = 0;
    bool isChange = false;
    List<Ref<UnionSimpleData>> rankingList;
    List<Ref<RankingUnionChangeBase>> changeList;
    int selfRanking = 0;
};

} // namespace game::guild
