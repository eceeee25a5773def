#pragma once

#include "records/mail/MailData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/mail/MailMgr.h"
#include "social/mail/api/IMailClientLogic.h"

namespace game::reward {
class IRewardLogic;
}

namespace game::mail {

constexpr Guid MailLogicId{"38B9D73F-3501-42A7-9288-B64A2E82B369"};

/// The player's mail: the mailbox as the server pushes it, and the count of mails that need attention, which the hub's
/// badge follows. The mail window reads the mailbox and asks the server itself.
class MailLogic final : public PlayerLogicPublicSingleton<MailLogic>, public IMailClientLogic {
public:
    int notReadMailCount() const override { return mailMgr ? mailMgr->NotReadMailCount() : 0; }
    void NotReadyMailCountUpdate() override;
    Task<bool> RequestDeleteAllReadEmails() override;
    const Ref<MailMgr>& GetMailMgr() const override { return mailMgr; }

    /// Runs after new mails have been stored.
    Action<> HasNewMailAction;
    Ref<MailMgr> mailMgr;
    Weak<reward::IRewardLogic> rewardLogic;

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    void OnStart() override;

    void updateNewEamil(const List<Ref<SendClientMail>>& list);
    void InitAllEmails(const Dict<Guid, Ref<SendClientMail>>& dictionary);
    void deleteEamil(Guid guid);
    void EnsureMgr();
};

} // namespace game::mail
