#pragma once

// The other features' logics that the hub works with, gathered when the player starts.

#include "base/Ref.h"

// clang-format off
namespace game::activity { class IActivityClientLogic; class IEjectGiftClientLogic; }
namespace game::growth_fund { class IGrowFundLogic; }
namespace game::mail { class IMailClientLogic; }
namespace game::main_line { class IMainLineLogic; }
namespace game::money { class IMoneyLogic; }
namespace game::offline_report { class IOffLineReportClientLogic; }
namespace game::oracle { class IOracleLogic; }
namespace game::pay_shop { class IPayShopClientLogic; }
namespace game::personality { class IGodGridLogic; }
namespace game::privilege { class IPrivilegeClientLogic; }
namespace game::profile { class IPlayerUserLogic; }
namespace game::shop { class IShopClientLogic; }
namespace game::system_open { class ISystemOpenClinetLogic; }
namespace game::team { class ITeamLogic; }
namespace game::wheel_war { class IWheelWarClientLogic; }
// clang-format on

namespace game::home {

/// The hub's windows reach it as GetPlayerLogic<IMainSceneLogic>(). Each field is null when the player has none.
class IMainSceneLogic {
public:
    virtual ~IMainSceneLogic() = default;

    Weak<money::IMoneyLogic> moneyLogic;
    Weak<mail::IMailClientLogic> mailLogic;
    Weak<main_line::IMainLineLogic> mainLineLogic;
    Weak<team::ITeamLogic> teamLogic;
    Weak<system_open::ISystemOpenClinetLogic> systemOpenLogic;
    Weak<activity::IActivityClientLogic> activityLogic;
    Weak<offline_report::IOffLineReportClientLogic> offlineReportLogic;
    /// Also read as its public part, IPrivilegePublicLogic.
    Weak<privilege::IPrivilegeClientLogic> privilegeLogic;
    Weak<shop::IShopClientLogic> shopLogic;
    Weak<pay_shop::IPayShopClientLogic> payShopLogic;
    Weak<activity::IEjectGiftClientLogic> ejectGiftLogic;
    Weak<wheel_war::IWheelWarClientLogic> wheelWarClientLogic;
    Weak<personality::IGodGridLogic> godGridLogic;
    Weak<profile::IPlayerUserLogic> playerUserLogic;
    /// Read as its public part, IGrowFundPublicLogic.
    Weak<growth_fund::IGrowFundLogic> growFundLogic;
    Weak<oracle::IOracleLogic> oracleLogic;
};

} // namespace game::home
