#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/mail/MailData.h"
#include "records/remote/Method.h"

namespace game::mail {

struct IMailServer {
    static constexpr RemoteInterface info{"Game.Mail.NetInterfaces.IMailServer",
                                          "75987006-7F2A-4F21-9016-900DE4766A07"};

    /// 0: collected, 2: the mail has expired, 3: refused.
    static constexpr Method<int(Guid guid)> GetEmailReward{info, 1, "GetEmailReward"};
    static constexpr Method<Ref<FatchMailResultData>()> GetAllEmailReward{info, 2, "GetAllEmailReward"};
    static constexpr Method<bool(Guid guid)> ReadMail{info, 3, "ReadMail"};
    /// Gives the mails deleted.
    static constexpr Method<List<Guid>()> DeleteAlreadyRead{info, 4, "DeleteAlreadyRead"};

    using Methods = MethodList<GetEmailReward, GetAllEmailReward, ReadMail, DeleteAlreadyRead>;
};

struct IMailClient {
    static constexpr RemoteInterface info{"Game.Mail.NetInterfaces.IMailClient",
                                          "EF90946E-3C1C-4DBF-BDF0-184F74B038ED"};

    static constexpr Method<void(List<Ref<SendClientMail>> list)> updateNewEamil{info, 2, "updateNewEamil"};
    static constexpr Method<void(Dict<Guid, Ref<SendClientMail>> dictionary)> InitAllEmails{info, 3, "InitAllEmails"};
    static constexpr Method<void(Guid guid)> deleteEamil{info, 4, "deleteEamil"};

    using Methods = MethodList<updateNewEamil, InitAllEmails, deleteEamil>;
};

} // namespace game::mail
