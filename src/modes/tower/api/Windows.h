#pragma once

#include "ui/windows/WindowData.h"

namespace game::tower {

/// The tower's main window over its scene. Opened without data from the hub, and with BabelWindowData after a battle.
constexpr const char* BabelName = "Babel";
constexpr const char* TowerScoutName = "TowerScout";
constexpr const char* TowerTeamEditorName = "TowerTeamEditor";
constexpr const char* BabelCureHerosName = "BabelCureHerosUI";
constexpr const char* TowerTeamStateTiShiName = "TowerTeamStateTiShiUI";
constexpr const char* BabelAIMaskName = "BabelAIMask";

/// The battle just fought, for the main window that follows it.
class BabelWindowData final : public WindowData {
public:
    static void Describe(Class<BabelWindowData>& c);

    BabelWindowData() = default;
    explicit BabelWindowData(bool isVictory) : isVictory(isVictory) {}

    bool isVictory = false;
};

} // namespace game::tower
