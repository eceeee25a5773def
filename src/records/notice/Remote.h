/*
 * Declares the notice interfaces: the client one takes a whole list of notices in a single call,
 * and the server one has an identity but no methods.
 */
#pragma once

#include "base/List.h"
#include "records/login/NoticeInfo.h"
#include "records/remote/Method.h"

namespace game::notice {

struct INoticeClient {
    static constexpr RemoteInterface info{"Game.Notice.NetInterfaces.INoticeClient",
                                          "84A0F80C-6025-4737-8FE8-1E4F904EE7C4"};

    // Numbered 0, whereas the money and offline report interfaces start at 1.
    static constexpr Method<void(List<Ref<NoticeInfo>> list_notice)> GetNoticeList{info, 0, "GetNoticeList"};

    using Methods = MethodList<GetNoticeList>;
};

struct INoticeServer {
    static constexpr RemoteInterface info{"Game.Notice.NetInterfaces.INoticeServer",
                                          "2653F4EB-78A3-4E1A-9C35-18D55157A2EB"};
};

} // namespace game::notice
