#pragma once

// The report of what the idle modes earned while the player was away. The server sends it once after the login; it
// waits until the hub comes to the top without a guide step running, and then opens its window, once in the life of
// this logic. While the window is open it holds back the level-up banner, which it shows when the claim's flight ends.

#include "records/offline_report/OffLineReportData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/offline_report/api/IOffLineReportClientLogic.h"

// clang-format off
namespace game::dispatch { class IAppointMissionClientLogic; }
namespace game::dungeon { class IDiXiaChengLogic; }
namespace game::profile { class IPlayerUserLogic; }
namespace game::reward { class IRewardLogic; }
namespace game::rift { class IShiKongLieXiLogic; }
// clang-format on

namespace game::offline_report {

constexpr Guid OffLineReportLogicId{"630E32AB-0247-478C-B2A2-34BA8E42F519"};

class OffLineReportClientLogic final : public Singleton<OffLineReportClientLogic, PlayerLogicPublic>,
                                       public IOffLineReportClientLogic {
public:
    static constexpr std::string_view repeatError =
        "Game.OffLineReport.OffLineReportClientLogic repeat s_singleton error!";

    void ShowBackPackIcon() override;
    void CloseBackPackIcon() override;

    bool isOpen = false;
    Ref<OffLineReportData> offLineReportData;
    Weak<dungeon::IDiXiaChengLogic> diXiaChengLogic;
    Weak<dispatch::IAppointMissionClientLogic> appointMissionClientLogic;
    Weak<reward::IRewardLogic> rewardLogic;
    Weak<profile::IPlayerUserLogic> playerUserLogic;
    Weak<rift::IShiKongLieXiLogic> shiKongLieXiLogic;
    bool playerIsLevelUp = false;
    int playerLevel = 0;
    SavedData<OffLineReportPublicDatas> publicData{this};

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;

    void InitOffLineReport(const Ref<OffLineReportData>& data);
    void BecomeTop();
    void OpenOffLineReportUI(const Ref<OffLineReportData>& data);
    void PlayerLevelUp(int curLevel, int oldLevel);
};

} // namespace game::offline_report
