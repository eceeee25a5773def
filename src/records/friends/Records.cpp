/*
 * Gives the friend records their field numbers and registers them, with their enums and
 * containers, in the serializer. Each Describe numbers its fields from 1, and the numbers in
 * RegisterFriendsRecords are shared with the other features: 430 and 431 belong to factors, 432 to
 * 435 to friends.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/friends/Enums.h"
#include "records/friends/FriendData.h"

namespace game::friends {

void FriendNetData::Describe(Class<FriendNetData>& c) {
    c.Field<&FriendNetData::guid>(1);
    c.Field<&FriendNetData::isSendDegree>(2);
    c.Field<&FriendNetData::isRecieveDegree>(3);
    c.Field<&FriendNetData::isFatchDegree>(4);
    c.Field<&FriendNetData::appID>(5);
}

void FriendInitData::Describe(Class<FriendInitData>& c) {
    c.Field<&FriendInitData::friendList>(1);
    c.Field<&FriendInitData::requestList>(2);
    c.Field<&FriendInitData::blackList>(3);
    c.Field<&FriendInitData::sendDegreeAmount>(4);
    c.Field<&FriendInitData::fatchDegreeAmount>(5);
    c.Field<&FriendInitData::sendDegreeList>(6);
    c.Field<&FriendInitData::receiveDegreeList>(7);
    c.Field<&FriendInitData::fatchDegreeList>(8);
}

// Not a shortened FriendNetData: appID is field 2 here and field 5 there, so the two layouts
// cannot stand in for each other.
void FriendData::Describe(Class<FriendData>& c) {
    c.Field<&FriendData::guid>(1);
    c.Field<&FriendData::appID>(2);
}

void ServerInfo::Describe(Class<ServerInfo>& c) {
    c.Field<&ServerInfo::serverID>(1);
    c.Field<&ServerInfo::serverName>(2);
    c.Field<&ServerInfo::state>(3);
}

} // namespace game::friends

void game::RegisterFriendsRecords(PublicSerializer& model) {
    using namespace friends;

    model.Add<FriendNetData>(432);
    model.Add<FriendInitData>(433);
    model.Add<ServerInfo>(434);
    model.Add<FriendData>(435);

    model.Add<ERequestFriendState>(674);
    model.Add<EPassFriendState>(675);
    model.Add<EAddToBlackListState>(676);

    // The answers of RequestAllFriendsAsync and PassAllRequestsAsync. Each dictionary is
    // registered together with the pair type of its entries.
    model.Add<Dict<Guid, ERequestFriendState>>(679);
    model.Add<std::pair<Guid, ERequestFriendState>>(680);
    model.Add<Dict<Guid, EPassFriendState>>(681);
    model.Add<std::pair<Guid, EPassFriendState>>(682);
    model.Add<List<Ref<FriendNetData>>>(848);
}
