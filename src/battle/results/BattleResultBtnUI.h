#pragma once

#include "ui/core/UIItemWidget.h"

namespace game::results {

/// The row of result buttons: watch the battle again, and its statistics.
class BattleResultBtnUI final : public UIItemWidget {
public:
    static void Describe(Class<BattleResultBtnUI>& c);

    void BackPlay();
    void ShowData();
};

} // namespace game::results
