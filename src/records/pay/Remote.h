/*
 * Describes the payment calls in both directions: requests to the pay service, and notices that
 * return nothing to the client. The same order record goes into PayVerify and comes back through
 * BuySuc and HandleOrderCallBack. The payment switch is set as a flag and a text, and read back as
 * one PaySwitchData. Access flags such as GmOnly belong to single methods, not to the whole
 * interface.
 */
#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/pay/PaySwitchData.h"
#include "records/platform/OrderParam.h"
#include "records/remote/Method.h"

#include <string>

namespace game::pay {

/// Calls to the pay service, forwarded by the gate to the application that SetPayServiceId names.
struct IPayService {
    static constexpr RemoteInterface info{"Game.Pay.NetInterfaces.IPayService", "3C01C74B-53F9-40E7-8822-7C6097054491"};

    static constexpr Method<Task<bool>(Ref<platform::OrderParamBaseInfo> orderinfo)> PayVerify{info, 0, "PayVerify",
                                                                                               remote::Forwardable};
    static constexpr Method<void(int platId, std::string payCallBackUrl)> ConfigPayCallBack{
        info, 3, "ConfigPayCallBack", remote::GmOnly};
    static constexpr Method<Dict<int, std::string>()> GetAllPayCallBackUrl{info, 4, "GetAllPayCallBackUrl"};
    // IPayClient has a method of the same name and signature, but it is a separate call with
    // number 3, not 5. The text is a std::string, so it can be empty but not null, while
    // PaySwitchData::msg can be null.
    static constexpr Method<void(bool isOpen, std::string msg)> SetPaySwitch{info, 5, "SetPaySwitch", remote::GmOnly};
    static constexpr Method<Ref<PaySwitchData>()> GetPaySwitch{info, 6, "GetPaySwitch", remote::ServersOnly};
    // `isSendReward` holds for the whole list, so orders that need different treatment take
    // separate calls.
    static constexpr Method<Task<List<Guid>>(List<Guid> orderList, bool isSendReward)> DealOrder{info, 7, "DealOrder",
                                                                                                 remote::GmOnly};
    // The account and the role are neighbouring strings, so the compiler won't notice if they are
    // swapped.
    static constexpr Method<Task<bool>(std::string account, std::string roleid,
                                       Ref<platform::OrderParamBaseInfo> orderinfo)>
        SendRewardByAccount{info, 8, "SendRewardByAccount", remote::ServersOnly};

    using Methods = MethodList<PayVerify, ConfigPayCallBack, GetAllPayCallBackUrl, SetPaySwitch, GetPaySwitch,
                               DealOrder, SendRewardByAccount>;
};

struct IPayClient {
    static constexpr RemoteInterface info{"Game.Pay.NetInterfaces.IPayClient", "346BA84E-1D54-4ED1-8F02-3692802519A0"};

    /// The order is paid and delivered.
    static constexpr Method<void(Ref<platform::OrderParamBaseInfo> param)> BuySuc{info, 0, "BuySuc"};
    static constexpr Method<void(int appid)> SetPayServiceId{info, 1, "SetPayServiceId"};
    /// The state of an order.
    static constexpr Method<void(Ref<platform::OrderParamBaseInfo> orderParam)> HandleOrderCallBack{
        info, 2, "HandleOrderCallBack"};
    /// `msg` is shown while payment is closed.
    static constexpr Method<void(bool isOpen, std::string msg)> SetPaySwitch{info, 3, "SetPaySwitch"};

    using Methods = MethodList<BuySuc, SetPayServiceId, HandleOrderCallBack, SetPaySwitch>;
};

struct IPayServer {
    static constexpr RemoteInterface info{"Game.Pay.NetInterfaces.IPayServer", "C3332C28-00A7-4B01-931C-9321DEE399D2"};
};

} // namespace game::pay
