#pragma once

// The main line's windows. "MainLine" is the idle screen; opened with a sub-mode, it goes on into that mode:
//
//     const auto data = New<MainLineWindowData>();
//     data->mainLineEnum = MainLineEnum::WeiPai;
//     UIMgr::singleton()->OpenAsync(MainLineName, data);

#include "base/Enum.h"
#include "ui/windows/WindowData.h"

namespace game::main_line {

constexpr const char* MainLineName = "MainLine";
/// What waited since login; nothing of the main line opens it.
constexpr const char* OffLineRewardName = "OffLineReward";

GAME_ENUM(MainLineEnum, None = 0, ShiKongLieXi = 1, DiXiaCheng = 2, WeiPai = 3, Explore = 4);

struct MainLineWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override { m.Add(mainLineEnum, 1); }

    MainLineEnum mainLineEnum = MainLineEnum::None;
};

} // namespace game::main_line
