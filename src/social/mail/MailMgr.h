#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Set.h"
#include "records/mail/MailData.h"

#include <optional>

namespace game {
class IEventHandle;
}

namespace game::mail {

/// The player's mailbox, owned by MailLogic. It talks to no server: the logic and the mail window tell it what the
/// server said. It keeps the number of mails that need the player's attention (unread, or with rewards not fetched),
/// and one expiry timer per mail. An expired mail stays until the server deletes it, hidden and no longer counted.
class MailMgr final : public Object {
public:
    /// Unread, or with rewards that were not fetched.
    static bool NeedsAttention(const SendClientMail& mail);

    /// Takes the whole mailbox. Expired mails count until their timers have run.
    void InitAllEmails(const Dict<Guid, Ref<SendClientMail>>& all);
    void AddNewEmail(const Ref<SendClientMail>& newMail);
    /// Replaces the mail's timer.
    void AddMailTime(const Ref<SendClientMail>& mail);

    /// Those that have not expired, in the mailbox's own order.
    List<Ref<SendClientMail>> GetAllEmails() const;
    // These three find expired mails too.
    Ref<SendClientMail> GetEmail(Guid guid) const;
    bool isEmailExist(Guid guid) const { return static_cast<bool>(GetEmail(guid)); }
    bool isEmailHasFatchReward(Guid guid) const;

    /// After the server has accepted the reading of a mail that was not opened.
    Ref<SendClientMail> ReadMail(Guid guid);
    /// After the server has granted the mail's rewards: marks it opened and fetched. None for a mail without.
    Ref<RewardSet> GetMailReward(Guid guid);
    /// Merged. None for none.
    Ref<RewardSet> GetAllMailRewards(const std::optional<List<Guid>>& mailIDs);
    void DeleteMail(Guid mailID);

    int NotReadMailCount() const { return counted.Count(); }

private:
    void OnMailTimeout(Guid guid);
    /// Leaves out, from then on, every mail that is past its end.
    void Recount();
    void Uncount(Guid guid) { counted.Remove(guid); }

    std::optional<Dict<Guid, Ref<SendClientMail>>> mails;
    /// The mails in the count. A mail leaves it once, so that an expired one is not taken off again.
    Set<Guid> counted;
    Dict<Guid, Ref<IEventHandle>> timeoutHandles;
};

} // namespace game::mail
