/*
 * Holds the names under which the backpack's windows are looked up and opened, and the data that
 * picks the tab shown first.
 */
#pragma once

#include "ui/windows/WindowData.h"

namespace game::backpack {

constexpr const char* BackPackUIName = "BackPackUI";
constexpr const char* ItemGridTipName = "ItemGridTip";
constexpr const char* ItemSimpleGridTipName = "ItemSimpleGridTip";
constexpr const char* ItemGridSellTipName = "ItemGridSellTip";
constexpr const char* SuiPianFenJieTipName = "SuiPianFenJieTip";
constexpr const char* ItemChangeUIName = "ItemChangeUI";
constexpr const char* ItemCrystallcChangeTipName = "ItemCrystallcChangeTip";
constexpr const char* UseItemChooseUIName = "UseItemChooseUI";
constexpr const char* UseItemChooseConfirmUIName = "UseItemChooseConfirmUI";

// Optional: BackPackUI falls back to tab 0 when it is opened without this data.
struct BackPackWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override { m.Add(index, 1).Tab(0); }

    int index = 0; // the tab
};

} // namespace game::backpack
