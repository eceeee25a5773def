#pragma once

// The other features' logics that the hub works with, gathered when the player starts.

#include "base/Ref.h"

// clang-format off
namespace game::activity { class IActivityClientLogic; }
namespace game::mail { class IMailClientLogic; }
namespace game::main_line { class IMainLineLogic; }
namespace game::money { class IMoneyLogic; }
namespace game::offline_report { class IOffLineReportClientLogic; }
namespace game::profile { class IPlayerUserLogic; }
namespace game::shop { class IShopClientLogic; }
namespace game::system_open { class ISystemOpenClinetLogic; }
// clang-format on

namespace game::home {

/// The hub's windows reach it as GetPlayerLogic<IMainSceneLogic>(). Each field is null when the player has none.
class IMainSceneLogic {
public:
    virtual ~IMainSceneLogic() = default;

    Weak<money::IMoneyLogic> moneyLogic;
    Weak<mail::IMailClientLogic> mailLogic;
    Weak<main_line::IMainLineLogic> mainLineLogic;
    Weak<system_open::ISystemOpenClinetLogic> systemOpenLogic;
    Weak<activity::IActivityClientLogic> activityLogic;
    Weak<offline_report::IOffLineReportClientLogic> offlineReportLogic;
    Weak<shop::IShopClientLogic> shopLogic;
    Weak<profile::IPlayerUserLogic> playerUserLogic;
};

} // namespace game::home
