#pragma once

// The city-walk windows that other features open by name.

#include "ui/windows/WindowData.h"

namespace game::city_walk {

/// The city; opened with CityWalkMainUIData.
constexpr const char* CityWalkMainName = "CityWalkMain";

class CityWalkMainUIData final : public WindowData {
public:
    static void Describe(Class<CityWalkMainUIData>& c);

    /// The keepsake item to mark on entering; -1 for none.
    int ItemID = -1;
};

} // namespace game::city_walk
