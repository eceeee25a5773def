/*
 * Builds the visible grids of a shop and keeps them in step with the goods in ShopMgr. CreateShop
 * prepares a UIShopModel for the shop and fills it through CreateShopGrid, while RefreshShop
 * reuses the grids by guid and makes the missing ones. Both paths end in SetGridData, which
 * decides whether an item may be seen at all.
 */
#include "base/Format.h"
#include "economy/reward/api/Rewards.h"
#include "economy/shop/ShopClientLogic.h"
#include "economy/shop/ShopMgr.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/ShopGrid.h"
#include "ui/core/Instances.h"
#include "ui/widgets/buttons/AToggle.h"

namespace game::shop {

Ref<UIShopModel> ShopClientLogic::FindModel(int shopid) const {
    return shopModelList.Find([&](const Ref<UIShopModel>& model) { return model->shopid == shopid; });
}

// The model is made once for a shop id and reused afterwards, and its toggle is set at creation.
// Later calls for the same shop must pass the same toggle, because CreateShopGrid looks the model
// up by toggle and not by shop id.
void ShopClientLogic::CreateShop(int shopid, const Ref<Node>& root, const Ref<AToggle>& atoggle) {
    Ref<UIShopModel> model = FindModel(shopid);
    if (!model) {
        model = shopModelList.Add(New<UIShopModel>());
        model->shopid = shopid;
        model->atoggle = atoggle;
    }
    // The root has to be in place before the loop below, since CreateShopGrid takes the parent
    // node from the model.
    model->listRoot = root;
    model->Clear();
    const Ref<ShopData> data = ShopMgr::singleton()->GetShopData(shopid);
    const Ref<shop_table_item> row = shop_table::Find(shopid);
    if (!data)
        return LogError("{0}:ShopClientLogic-CreateShop:shopdata with id {1} is null", ToString(), shopid);
    if (!row)
        return LogError("{0}:ShopClientLogic-CreateShop:shopTemplate with id {1} is null", ToString(), shopid);
    if (row->bSort())
        data->shopList.Sort([](const Ref<ShopItem>& a, const Ref<ShopItem>& b) {
            return reward::CompareTo(a->mainItem, b->mainItem) < 0;
        });
    for (const Ref<ShopItem>& item : data->shopList)
        if (const Ref<ShopGrid> grid = CreateShopGrid(item, atoggle, row->grid_res.str()))
            model->shopGrid.Add(grid);
}

// Returns null if the root is gone, the instance has no ShopGrid, or the item must not be shown.
// In the last two cases the new node is destroyed, so no empty grid stays behind.
Ref<ShopGrid> ShopClientLogic::CreateShopGrid(const Ref<ShopItem>& item, const Ref<AToggle>& atoggle,
                                              const std::string& resPath) {
    const Ref<UIShopModel> model = shopModelList.Find([&](const Ref<UIShopModel>& m) { return m->atoggle == atoggle; });
    const Ref<Node> root = model ? model->listRoot.Lock() : nullptr;
    const Ref<Node> instance = root ? CreateInstance(resPath, root) : nullptr;
    if (!instance) {
        LogError("{0}:ShopClientLogic-CreateShopGrid:no grid instance of {1}", ToString(), resPath);
        return nullptr;
    }
    instance->SetName(Format("Goods{0}", TemplateOf(*item))); // for the tests and the plays
    const Ref<ShopGrid> grid = instance->Get<ShopGrid>();
    if (!grid) {
        LogError("{0}:ShopClientLogic-CreateShopGrid-shopGird上不存在IShopGrid", ToString());
        instance->Destroy();
        return nullptr;
    }
    if (SetGridData(grid, item)) {
        // The toggle learns of the instance after the item has been accepted, so it never holds a
        // node that is destroyed below.
        if (atoggle)
            atoggle->AddChooseObj(instance);
        return grid;
    }
    instance->Destroy();
    return nullptr;
}

bool ShopClientLogic::SetGridData(const Ref<ShopGrid>& grid, const Ref<ShopItem>& item) {
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(*item));
    if (!row) {
        LogError("{0}:ShopClientLogic-SetGridData:shopItem_table-GetItemByID {1} is null", ToString(),
                 TemplateOf(*item));
        return false;
    }
    // A condition below 1 means none. The data is set on success alone, so a grid that becomes
    // hidden keeps its former item and RefreshShop can still find it by guid.
    const bool shown = (row->condition < 1 || CheckCondition(row->condition, row->conditionVal)) &&
                       !WillBeHide(*item) && IsValid(*item);
    if (shown)
        grid->SetData(item);
    return shown;
}

// Brings the grids of a shop in line with its goods. With clean the old grids are destroyed and
// rebuilt; without it they are hidden, matched by guid and shown again.
void ShopClientLogic::RefreshShop(int shopid, bool clean) {
    const Ref<UIShopModel> model = FindModel(shopid);
    const Ref<ShopData> data = ShopMgr::singleton()->GetShopData(shopid);
    if (!data)
        return LogError("{0}:ShopClientLogic-RefreshShop:shopdata with id {1} is null", ToString(), shopid);
    if (!model)
        return;
    // Hiding everything first takes care of goods that have left the shop: no item below matches
    // their grid, so it stays hidden.
    for (const Ref<ShopGrid>& grid : model->shopGrid) {
        grid->node()->SetActive(false);
        model->RemoveGrid(grid->node());
    }
    if (clean) {
        for (const Ref<ShopGrid>& grid : model->shopGrid)
            grid->node()->Destroy();
        model->Clear();
    }
    const Ref<shop_table_item> row = shop_table::Find(shopid);
    for (const Ref<ShopItem>& item : data->shopList) {
        // Grids of a shop that is not the current one are updated but kept inactive.
        const bool current = shopid == ShopMgr::singleton()->CurrentShopID();
        const Ref<ShopGrid> grid = model->shopGrid.Find(
            [&](const Ref<ShopGrid>& g) { return g->Item() && GuidOf(*g->Item()) == GuidOf(*item); });
        if (grid) {
            // SetGridData stands before the check for the current shop, so the grid gets fresh
            // data even while its shop is not on display.
            const bool shown = SetGridData(grid, item) && current;
            grid->node()->SetActive(shown);
            if (shown)
                model->AddGrid(grid->node());
            else
                model->RemoveGrid(grid->node());
        } else if (row) {
            // A new grid needs the prefab path from the shop row. Without that row the existing
            // grids are still refreshed, but none are added.
            if (const Ref<ShopGrid> made = CreateShopGrid(item, model->atoggle, row->grid_res.str())) {
                model->shopGrid.Add(made);
                made->node()->SetActive(current);
            }
        }
    }
}

// Acts as a click on the first grid with this template id and then stops, so at most one purchase
// starts. Goods without a grid are not found, and nothing happens.
void ShopClientLogic::TryOpenShopItemBuy(int templateId) {
    for (const Ref<UIShopModel>& model : shopModelList)
        for (const Ref<ShopGrid>& grid : model->shopGrid)
            if (grid->Item() && TemplateOf(*grid->Item()) == templateId)
                return grid->ClickBuy();
}

} // namespace game::shop
