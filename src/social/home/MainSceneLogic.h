#pragma once

#include "shell/player/PlayerLogicPublic.h"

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

constexpr Guid MainSceneLogicId{"BEC23EE5-52FC-4C92-BC90-0F682C284355"};

/// The other features' logics that the hub works with. Each is null when the player has none.
class MainSceneLogic final : public PlayerLogicPublicSingleton<MainSceneLogic> {
public:
    Weak<money::IMoneyLogic> moneyLogic;
    Weak<mail::IMailClientLogic> mailLogic;
    Weak<main_line::IMainLineLogic> mainLineLogic;
    Weak<system_open::ISystemOpenClinetLogic> systemOpenLogic;
    Weak<activity::IActivityClientLogic> activityLogic;
    Weak<offline_report::IOffLineReportClientLogic> offlineReportLogic;
    Weak<shop::IShopClientLogic> shopLogic;
    Weak<profile::IPlayerUserLogic> playerUserLogic;

private:
    void OnStart() override;
};

} // namespace game::home
