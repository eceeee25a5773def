/*
 * Reads the team heroes again before the view exists, and itself awaits nothing.
 */
#include "economy/shop/ui/ShopWindow.h"

#include "economy/shop/api/IShopClientLogic.h"
#include "shell/player/Player.h"

namespace game::shop {

Task<> ShopWindow::PrepareData() {
    GetPlayerLogic<IShopClientLogic>()->RefreshHeros();
    return {};
}

} // namespace game::shop
