/*
 * Turns the server's mail pushes into changes of the mailbox, and raises the new count once a
 * batch of mails or a deletion has been stored. Listeners therefore read a mailbox that is already
 * up to date.
 */
#include "social/mail/MailLogic.h"

#include "economy/reward/api/IRewardLogic.h"
#include "records/mail/Remote.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::mail {
namespace {

constexpr int MailsDeletedTip = 902;

} // namespace

void MailLogic::BindPushes(PushTable& pushes) {
    pushes.On<&MailLogic::updateNewEamil>(IMailClient::updateNewEamil);
    pushes.On<&MailLogic::InitAllEmails>(IMailClient::InitAllEmails);
    pushes.On<&MailLogic::deleteEamil>(IMailClient::deleteEamil);
}

void MailLogic::Load() {
    EnsureMgr();
}

void MailLogic::OnStart() {
    rewardLogic = GetPlayerLogic<reward::IRewardLogic>();
    EnsureMgr();
}

// Creates the mailbox for whichever comes first, Load, OnStart or a push. Later calls keep the
// existing one, with its mails and timers.
void MailLogic::EnsureMgr() {
    if (!mailMgr)
        mailMgr = New<MailMgr>();
}

void MailLogic::NotReadyMailCountUpdate() {
    NotReadMailCountChange.Raise(notReadMailCount());
}

void MailLogic::InitAllEmails(const Dict<Guid, Ref<SendClientMail>>& dictionary) {
    EnsureMgr();
    mailMgr->InitAllEmails(dictionary);
}

void MailLogic::updateNewEamil(const List<Ref<SendClientMail>>& list) {
    EnsureMgr();
    for (const Ref<SendClientMail>& mail : list)
        if (mail)
            mailMgr->AddNewEmail(mail);
    if (HasNewMailAction)
        HasNewMailAction();
    NotReadyMailCountUpdate();
}

void MailLogic::deleteEamil(Guid guid) {
    EnsureMgr();
    mailMgr->DeleteMail(guid);
    NotReadyMailCountUpdate();
}

Task<bool> MailLogic::RequestDeleteAllReadEmails() {
    const std::optional<List<Guid>> deleted = co_await SendR(IMailServer::DeleteAlreadyRead).Reply();
    // No reply and an empty list end alike: no tip, no change to the mailbox, and false so that
    // the caller keeps its list.
    if (!deleted || deleted->IsEmpty())
        co_return false;
    ShowTip(MailsDeletedTip, deleted->Count());
    for (const Guid guid : *deleted)
        mailMgr->DeleteMail(guid);
    co_return true;
}

} // namespace game::mail
