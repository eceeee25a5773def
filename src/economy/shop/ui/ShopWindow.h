#pragma once

#include "ui/windows/Window.h"

namespace game::shop {

/// The shop window reads the heroes on the player's teams before its view is made, so that its grids mark the goods
/// those heroes can use and the hero lists of its buy tips name them.
class ShopWindow final : public Window {
protected:
    Task<> PrepareData() override;
};

} // namespace game::shop
