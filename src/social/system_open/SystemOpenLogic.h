/*
 * Holds what the server has told about unlocked systems and their windows, and answers questions
 * about them from memory, without a request.
 */
#pragma once

#include "records/system_open/SystemOpenData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/system_open/api/ISystemOpenLogic.h"

namespace game {
class Node;
}

namespace game::system_open {

/// The player's unlocked systems and their windows, as the server last told them.
class SystemOpenLogic final : public PlayerLogicPublic, public ISystemOpenClinetLogic {
public:
    bool GetOpenState(int systemID) const override;
    // Only the unlock condition, whatever the window says; GetOpenState tests both.
    bool GetConditionOpenState(int systemID) const override { return openSystemIdList.Contains(systemID); }
    bool IsSystemOpenTimeStart(int systemID) const override;
    // Like GetOpenState, but shows a tip when the answer is no, so it suits a player's tap and not
    // a silent check.
    bool GetSystemIsOpen(int systemID) const override;

    Ref<IMenu_Data> GetMenuData(int menuID) const override;
    Ref<IMenu_s_Data> GetMenu_sData(int menuID) const override;
    WeekRoundTimeData GetWeekRoundTimeData(int menuID) const override;

    void ShowUnOpenMsgTip(int systemID) const override;
    void ShowWhyClosed(int systemID) const override;

private:
    void OnStart() override;
    void BindPushes(PushTable& pushes) override;

    // Replaces the whole list and raises no OnSystemOpenEvent, unlike UpdateOpenSystemId.
    void InitOpenSystemId(List<int> systemIdlist) { openSystemIdList = std::move(systemIdlist); }
    void UpdateOpenSystemId(int id);
    void InitGlobalSystemOpenTime(const Ref<SystemOpenTimeConfig>& data);
    void SystemTimeStart(const Ref<PlayerSystemTimeInfo>& info, bool isReStart);
    void SystemTimeEnd(int system_id);

    bool AddSystemOpenClient(const Ref<Node>& go, int id);

    // The windows by system id. It starts with an object of its own, so lookups work before the
    // first push.
    SavedData<SystemOpenPublicDatas> publicData{this, New<SystemOpenPublicDatas>()};
    List<int> openSystemIdList;
};

} // namespace game::system_open
