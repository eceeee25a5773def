#pragma once

#include <string>

namespace game::battle {

/// What a fighter's portrait shows.
struct UIHeadData {
    int id = 0;
    int cardID = 0;
    std::string headName;
    int rarity = 0;
    double nowHp = 0;
    double maxHp = 0;
};

} // namespace game::battle
