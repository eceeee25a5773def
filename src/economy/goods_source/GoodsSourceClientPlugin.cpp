/*
 * Registers the two widget classes of the source lists, queues the table "Access" for loading and
 * registers GoodsSourceLogic under its fixed id. That logic consults the table both when goods are
 * registered and when an item's sources are queried.
 */
#include "economy/goods_source/GoodsSourceClientPlugin.h"

#include "economy/goods_source/GoodsSourceLogic.h"
#include "economy/goods_source/Tables.h"
#include "economy/goods_source/ui/GoodsSourceGrid.h"
#include "economy/goods_source/ui/GoodsSourceGridItem.h"

namespace game::goods_source {

constexpr Guid GoodsSourceLogicId{"A7BAD5B7-6784-46AE-9620-9B7475FC237A"};

void GoodsSourceClientPlugin::DeclareClasses() {
    RegisterClasses<GoodsSourceGrid, GoodsSourceGridItem>();
}

Task<> GoodsSourceClientPlugin::ReadyResources() {
    WillLoadPublic<Access_Table>("Access");
    return {};
}

Task<> GoodsSourceClientPlugin::Create() {
    RegTemplate<GoodsSourceLogic>(GoodsSourceLogicId);
    return {};
}

} // namespace game::goods_source
