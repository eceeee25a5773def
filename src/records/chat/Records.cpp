/*
 * Describes the chat records to the serializer. Each Describe pairs the fields of a class with
 * numbers, and RegisterChatRecords adds the classes, the channel enum and the lists to the model
 * under numbers of their own.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/chat/ChatData.h"
#include "records/chat/Conditions.h"
#include "records/chat/Enums.h"
#include "records/codec/PublicSerializer.h"

namespace game::chat {

void ChannelInfo::Describe(Class<ChannelInfo>& c) {
    c.Field<&ChannelInfo::channelType>(1);
    c.Field<&ChannelInfo::channelName>(2);
}

void ChatLoginData::Describe(Class<ChatLoginData>& c) {
    c.Field<&ChatLoginData::accountID>(1);
    c.Field<&ChatLoginData::token>(2);
    c.Field<&ChatLoginData::onLine>(3);
    c.Field<&ChatLoginData::rooms>(4);
}

void GetChatUserData::Describe(Class<GetChatUserData>& c) {
    c.Field<&GetChatUserData::uid>(1);
    c.Field<&GetChatUserData::info>(2);
}

void SendChatTimesActionData::Describe(Class<SendChatTimesActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    // 103 marks the class among the subtypes of its base; 181 below is its separate number in the
    // model.
    c.Subtype<statistics::ConditionActionData>(103);
}

} // namespace game::chat

void game::RegisterChatRecords(PublicSerializer& model) {
    using namespace chat;

    model.Add<SendChatTimesActionData>(181);
    model.Add<ChatLoginData>(380);
    model.Add<GetChatUserData>(381);
    model.Add<ChannelInfo>(382);

    model.Add<ChannelType>(824);

    // Lists are added as types beside their elements: ChatLoginData::rooms is of the second type.
    model.Add<List<Ref<GetChatUserData>>>(655);
    model.Add<List<Ref<ChannelInfo>>>(823);
}
