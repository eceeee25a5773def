/*
 * Holds the mails, the set of counted guids and the expiry timers, all keyed by guid. Reading,
 * fetching and deleting change the mail and the set together, and the caller raises the count
 * event afterwards. An expiry timer has no such caller, so it recounts and notifies through
 * MailLogic itself.
 */
#include "social/mail/MailMgr.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "social/mail/MailLogic.h"

namespace game::mail {
namespace {

/// After the end, so that the mail has expired when the timer runs.
constexpr double ExpiryMargin = 0.1;

DateTime Now() {
    return TimeMgr::singleton()->Now();
}

bool HasReward(const SendClientMail& mail) {
    return mail.data && mail.data->mRewards && mail.data->mRewards->Count() > 0;
}

} // namespace

// An opened mail with two rewards still counts until isFatch is set, while an opened mail without
// rewards does not.
bool MailMgr::NeedsAttention(const SendClientMail& mail) {
    return !mail.has_open || (HasReward(mail) && !mail.isFatch);
}

void MailMgr::InitAllEmails(const Dict<Guid, Ref<SendClientMail>>& all) {
    // The timers of an earlier mailbox stay; when one runs it only recounts.
    counted.Clear();
    mails = all;
    for (const auto& [guid, mail] : *mails) {
        // An empty entry stays in the mailbox, so the other methods check for null as well.
        if (!mail)
            continue;
        if (NeedsAttention(*mail))
            counted.Add(guid);
        AddMailTime(mail);
    }
}

void MailMgr::AddNewEmail(const Ref<SendClientMail>& newMail) {
    if (!mails)
        mails.emplace();
    // The stored mail wins over a duplicate, which keeps its opened and fetched flags and its
    // running timer.
    if (mails->ContainsKey(newMail->guid)) {
        MyLog::LogError("Client-MailMgr-AddNewMail:already has the mailID:{0}", newMail->guid);
        return;
    }
    mails->Add(newMail->guid, newMail);
    counted.Add(newMail->guid);
    AddMailTime(newMail);
}

void MailMgr::AddMailTime(const Ref<SendClientMail>& mail) {
    const Guid guid = mail->guid;
    // The old timer is cancelled before its handle is replaced, or it would still run at the old
    // end with nothing left to stop it.
    if (const Ref<IEventHandle> old = timeoutHandles.Get(guid)) {
        old->Cancle();
        timeoutHandles.Remove(guid);
    }
    // A mail that never ends needs no timer.
    if (mail->end_time > DateTime::MaxValue.AddSeconds(-ExpiryMargin))
        return;
    // On the clock, since the mailbox may come before the clock is aligned with the server's at login.
    const DateTime expiry = mail->end_time.AddSeconds(ExpiryMargin);
    // An end of 12:00:00.0 fires at 12:00:00.1, when the test in Recount, end_time > now, already
    // fails. The early return above keeps the added margin within the range of DateTime.
    timeoutHandles.Set(guid,
                       TimeMgr::singleton()->AddOnceEventAt(expiry, Bind(this, [this, guid] { OnMailTimeout(guid); })));
}

// The handle of the timer that has just run is dropped first, so a later DeleteMail finds nothing
// to cancel.
void MailMgr::OnMailTimeout(Guid guid) {
    timeoutHandles.Remove(guid);
    Recount();
    if (const Ref<MailLogic> logic = MailLogic::singleton())
        logic->NotReadyMailCountUpdate();
}

// Builds the set anew instead of subtracting one, so mails that end together, or a timer left from
// an earlier mailbox, cannot take the same mail off twice.
void MailMgr::Recount() {
    counted.Clear();
    if (!mails)
        return;
    const DateTime now = Now();
    for (const auto& [guid, mail] : *mails)
        if (mail && mail->end_time > now && NeedsAttention(*mail))
            counted.Add(guid);
}

List<Ref<SendClientMail>> MailMgr::GetAllEmails() const {
    List<Ref<SendClientMail>> live;
    if (!mails)
        return live;
    for (const auto& [guid, mail] : *mails)
        if (mail && mail->end_time > Now())
            live.Add(mail);
    return live;
}

Ref<SendClientMail> MailMgr::GetEmail(Guid guid) const {
    return mails ? mails->Get(guid) : nullptr;
}

bool MailMgr::isEmailHasFatchReward(Guid guid) const {
    const Ref<SendClientMail> mail = GetEmail(guid);
    return mail && mail->isFatch;
}

Ref<SendClientMail> MailMgr::ReadMail(Guid guid) {
    if (!mails)
        return nullptr;
    if (!mails->ContainsKey(guid)) {
        MyLog::LogError("MailMgr(Client)-ReadMail:mails not have the mail:{0}", guid);
        return nullptr;
    }
    const Ref<SendClientMail> mail = mails->Get(guid);
    if (!mail) {
        MyLog::LogError("Client-MailMgr-ReadMail:the mail not have content:{0}", guid);
        return nullptr;
    }
    mail->has_open = true;
    // One with rewards stays counted until they are fetched.
    if (!HasReward(*mail))
        Uncount(guid);
    return mail;
}

// Hands back the mail's own set, not a copy, so callers should not change it.
Ref<RewardSet> MailMgr::GetMailReward(Guid guid) {
    if (!mails)
        return nullptr;
    const Ref<SendClientMail> mail = mails->Get(guid);
    if (!mail) {
        MyLog::LogError("Client-MailMgr-GetMailReward:not have the mail:{0}", guid);
        return nullptr;
    }
    if (!HasReward(*mail))
        return nullptr;
    mail->has_open = true;
    mail->isFatch = true;
    Uncount(guid);
    return mail->data->mRewards;
}

Ref<RewardSet> MailMgr::GetAllMailRewards(const std::optional<List<Guid>>& mailIDs) {
    if (!mailIDs)
        return nullptr;
    // Merging into a new set leaves the sets of the single mails as they were. An empty id list
    // gives an empty set, not null.
    const auto all = New<RewardSet>();
    for (const Guid guid : *mailIDs)
        all->AddRewardSet(GetMailReward(guid));
    return all;
}

void MailMgr::DeleteMail(Guid mailID) {
    if (const Ref<SendClientMail> mail = GetEmail(mailID)) {
        if (NeedsAttention(*mail))
            Uncount(mailID);
        mails->Remove(mailID);
    }
    // Outside the test above, because a timer from an earlier mailbox can exist for a guid that
    // the present one does not hold.
    if (const Ref<IEventHandle> handle = timeoutHandles.Get(mailID)) {
        handle->Cancle();
        timeoutHandles.Remove(mailID);
    }
}

} // namespace game::mail
