/*
 * Keeps a sorted list of guilds in step with the answers received. Take sends a whole list to
 * InitRankingList, which builds a new ranking, and changes to ResetRankingList, which edits the
 * current one through ApplyChange. Both pass their work and the version through held.
 */
#include "social/guild/RankingClient.h"

#include "social/guild/Values.h"

namespace game::guild {
namespace {

constexpr const char* NoListError = "RankingListSet-ResetRankingList :ranking is null";

// Compares instead of subtracting, which could overflow for distant values.
int Order(int a, int b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

} // namespace

// Level and member count are passed swapped, so the larger ranks first; the last two are not, so
// the smaller does. At equal levels, 10 members against 8 gives Order(8, 10) = -1, and this one
// leads.
int SortKey::CompareTo(const SortKey& other) const {
    if (const int order = Order(other.unionLevel, unionLevel))
        return order;
    if (const int order = Order(other.memberCount, memberCount))
        return order;
    if (const int order = Order(unionUplevelSecond, other.unionUplevelSecond))
        return order;
    return Order(unionNumID, other.unionNumID);
}

void RankingClient::Take(const RankingDataResult& reply) {
    if (reply.isChange)
        ResetRankingList(reply.changeList, reply.version);
    else
        InitRankingList(reply.rankingList, reply.version);
}

void RankingClient::InitRankingList(const List<Ref<UnionSimpleData>>& unions, uint64_t version) {
    held.Take(
        version, false,
        [&] {
            ranking = New<Ranking>(Values::Get().rankingMaxUnionCount);
            ranking->Clear();
            for (const Ref<UnionSimpleData>& record : unions)
                if (record)
                    ranking->AddOrUpdate(record->guid, SortKey(*record), record);
        },
        [] {}, NoListError);
}

void RankingClient::ResetRankingList(const List<Ref<RankingUnionChangeBase>>& changeList, uint64_t version) {
    held.Take(
        version, true, [] {},
        [&] {
            // List order matters: a later change to a guild works on the result of an earlier one.
            for (const Ref<RankingUnionChangeBase>& change : changeList)
                if (change)
                    ApplyChange(change);
        },
        NoListError);
}

void RankingClient::ApplyChange(const Ref<RankingUnionChangeBase>& change) {
    // Edits the stored record in place and ignores a guild that is not listed. No SortKey is built
    // here, so the guild keeps its position even when the level differs.
    if (const auto other = As<RankingUnionOtherInfoChange>(change)) {
        Ref<UnionSimpleData> stored;
        if (other->simpleData && ranking->TryGetObject(other->simpleData->guid, stored)) {
            stored->name = other->simpleData->name;
            stored->approveType = other->simpleData->approveType;
            stored->applyNeedLevel = other->simpleData->applyNeedLevel;
            stored->level = other->simpleData->level;
            stored->UpLevelSecond = other->simpleData->UpLevelSecond;
        }
    } else if (const auto moved = As<RankingUnionRankingInfoChange>(change)) {
        // Passes a fresh key along with the record, so the guild is sorted by its new values.
        if (moved->simpleData)
            ranking->AddOrUpdate(moved->simpleData->guid, SortKey(*moved->simpleData), moved->simpleData);
    } else if (const auto removed = As<RankingUnionRemoveChange>(change)) {
        ranking->Remove(removed->unionGuid);
    }
}

} // namespace game::guild
