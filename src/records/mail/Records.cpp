#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/mail/MailData.h"

namespace game::mail {

void MailInfo::Describe(Class<MailInfo>& c) {
    c.Field<&MailInfo::title>(1);
    c.Field<&MailInfo::content>(2);
    c.Field<&MailInfo::senderName>(3);
    c.Field<&MailInfo::mRewards>(4);
    c.Field<&MailInfo::time>(5);
    c.Field<&MailInfo::autoOpen>(6);
}

void SendClientMail::Describe(Class<SendClientMail>& c) {
    c.Field<&SendClientMail::guid>(1);
    c.Field<&SendClientMail::create_time>(2);
    c.Field<&SendClientMail::end_time>(3);
    c.Field<&SendClientMail::has_open>(4);
    c.Field<&SendClientMail::data>(5);
    c.Field<&SendClientMail::isFatch>(6);
}

void FatchMailResultData::Describe(Class<FatchMailResultData>& c) {
    c.Field<&FatchMailResultData::result>(1);
    c.Field<&FatchMailResultData::guids>(2);
}

} // namespace game::mail

void game::RegisterMailRecords(PublicSerializer& model) {
    using namespace mail;

    model.Add<SendClientMail>(465);
    model.Add<MailInfo>(466);
    model.Add<FatchMailResultData>(467);

    model.Add<List<Ref<SendClientMail>>>(693);
    model.Add<Dict<Guid, Ref<SendClientMail>>>(694);
    model.Add<std::pair<Guid, Ref<SendClientMail>>>(695);
}
