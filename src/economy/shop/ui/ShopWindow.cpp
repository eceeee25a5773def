#include "economy/shop/ui/ShopWindow.h"

#include "economy/shop/ShopClientLogic.h"

namespace game::shop {

Task<> ShopWindow::PrepareData() {
    ShopClientLogic::singleton()->RefreshHeros();
    return {};
}

} // namespace game::shop
