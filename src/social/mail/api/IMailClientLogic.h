#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Task.h"

namespace game::mail {

class MailMgr;

/// The mails. Other features ask for the unread count; the mail window reaches the rest as
/// GetPlayerLogic<IMailClientLogic>().
class IMailClientLogic {
public:
    virtual ~IMailClientLogic() = default;

    virtual int notReadMailCount() const = 0;
    /// Raises NotReadMailCountChange.
    virtual void NotReadyMailCountUpdate() = 0;
    /// Asks the server to delete the read mails. True when it deleted any; the window then rebuilds its list.
    virtual Task<bool> RequestDeleteAllReadEmails() = 0;
    /// The mailbox, which the window tells what the server answered it.
    virtual const Ref<MailMgr>& GetMailMgr() const = 0;

    Event<int /*count*/> NotReadMailCountChange;
};

} // namespace game::mail
