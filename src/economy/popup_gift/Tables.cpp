/*
 * Ties the fields of both gift tables to their column titles. The titles are plain text and need
 * not match the field: "Achievement_condition" fills condition, "des" fills desc, and "geneate"
 * keeps its spelling.
 */
#include "economy/popup_gift/Tables.h"

#include "tables/binding/Columns.h"

namespace game::popup_gift {

void EjectGift_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(condition, "Achievement_condition");
    c.FieldTitle(shopItem, "shop_item_id");
    c.FieldTitle(desc, "des");
    c.FieldTitle(publicityRes, "publicityRes");
    c.FieldTitle(showtype, "showtype");
    c.FieldTitle(geneate, "geneate");
    c.FieldTitle(clickBuy, "clickBuy");
    c.FieldTitle(switchID, "switchID");
}

void EjectGift_s_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(switchText, "switchText");
    c.FieldTitle(publicity, "publicity");
}

} // namespace game::popup_gift
