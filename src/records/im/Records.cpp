#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/im/ImData.h"

namespace game::im {

void ImMessage::Describe(Class<ImMessage>& c) {
    c.Field<&ImMessage::chatType>(1);
    c.Field<&ImMessage::bodyType>(2);
    c.Field<&ImMessage::senderId>(3);
    c.Field<&ImMessage::receiverId>(4);
    c.Field<&ImMessage::requestId>(5);
    c.Field<&ImMessage::createTime>(6);
    c.Field<&ImMessage::content>(7);
    c.Field<&ImMessage::duration>(8);
    c.Field<&ImMessage::custom>(9);
    c.Field<&ImMessage::anchorId>(10);
    c.Field<&ImMessage::giftId>(11);
    c.Field<&ImMessage::giftCount>(12);
    c.Field<&ImMessage::giftParams>(13);
}

void ImSendResult::Describe(Class<ImSendResult>& c) {
    c.Field<&ImSendResult::code>(1);
    c.Field<&ImSendResult::requestId>(2);
    c.Field<&ImSendResult::sendTime>(3);
    c.Field<&ImSendResult::isForbidRoom>(4);
    c.Field<&ImSendResult::reason>(5);
    c.Field<&ImSendResult::forbidEndTime>(6);
    c.Field<&ImSendResult::text>(7);
    c.Field<&ImSendResult::duration>(8);
}

void ImHistory::Describe(Class<ImHistory>& c) {
    c.Field<&ImHistory::code>(1);
    c.Field<&ImHistory::targetId>(2);
    c.Field<&ImHistory::remaining>(3);
    c.Field<&ImHistory::messages>(4);
}

void ImVoice::Describe(Class<ImVoice>& c) {
    c.Field<&ImVoice::code>(1);
    c.Field<&ImVoice::wav>(2);
}

void ImStatus::Describe(Class<ImStatus>& c) {
    c.Field<&ImStatus::code>(1);
    c.Field<&ImStatus::userId>(2);
    c.Field<&ImStatus::status>(3);
}

void ImTranslation::Describe(Class<ImTranslation>& c) {
    c.Field<&ImTranslation::code>(1);
    c.Field<&ImTranslation::text>(2);
}

} // namespace game::im

void game::RegisterImRecords(PublicSerializer& model) {
    using namespace im;

    model.Add<ImMessage>(1031);
    model.Add<ImSendResult>(1032);
    model.Add<ImHistory>(1033);
    model.Add<ImVoice>(1034);
    model.Add<ImStatus>(1035);
    model.Add<ImTranslation>(1036);

    model.Add<ImCode>(1037);
    model.Add<ImChatType>(1038);
    model.Add<ImBodyType>(1039);
    model.Add<ImUserStatus>(1040);

    model.Add<List<Ref<ImMessage>>>(1041);
    model.Add<List<uint64_t>>(1042);
}
