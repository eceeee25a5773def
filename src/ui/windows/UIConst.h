#pragma once

/// The offsets for UIConfig::MakeManulTop of the windows whose order matters, lowest first.
namespace game::UIConst {

constexpr int ManualTopOffset_OP = 1;
constexpr int ManualTopOffset_GuideUI = 1;
constexpr int ManualTopOffset_PlayerLevelUp = 1;
constexpr int ManualTopOffset_GuideTipUI = 2;
constexpr int ManualTopOffset_Cheat = 3;
constexpr int ManualTopOffset_MessageTip = 10;
constexpr int ManualTopOffset_Loading = 98;
constexpr int ManualTopOffset_Connecting = 99;
constexpr int ManualTopOffset_MessageBox = 100;

} // namespace game::UIConst
