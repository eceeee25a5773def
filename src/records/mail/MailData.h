#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/reward/RewardSet.h"

namespace game::mail {

/// The content of a mail.
class MailInfo : public Object {
public:
    static void Describe(Class<MailInfo>& c);

    NullableString title;
    NullableString content;
    NullableString senderName;
    Ref<RewardSet> mRewards = New<RewardSet>();
    int time = 0;
    bool autoOpen = true;
};

/// A mail in the mailbox.
class SendClientMail : public Object {
public:
    static void Describe(Class<SendClientMail>& c);

    Guid guid;
    DateTime create_time;
    DateTime end_time;
    bool has_open = false;
    Ref<MailInfo> data;
    bool isFatch = false;
};

/// The reply to fetching the rewards of all mails.
class FatchMailResultData : public Object {
public:
    static void Describe(Class<FatchMailResultData>& c);

    int result = 0;
    List<Guid> guids;
};

} // namespace game::mail
