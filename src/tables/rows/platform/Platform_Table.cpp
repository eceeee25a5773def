/*
 * Loads the publishing channels and indexes them both ways between channel id and type. InitImp
 * builds the two dictionaries from the loaded rows, and the type lookups read only those, so they
 * give nothing useful before it has run. The player-creation query goes to the row itself instead.
 */
#include "tables/rows/platform/Platform_Table.h"

#include "base/Format.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game {

void Platform_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(debug, "debug");
    c.FieldTitle(update_url, "update_url");
    c.FieldTitle(language_path, "language_path");
    c.FieldTitle(plat_name, "plat_name");
    c.FieldTitle(verify_url, "verify_url");
    c.FieldTitle(plat_type, "plat_type");
    c.FieldTitle(auto_create, "auto_create");
    c.FieldTitle(commodity_type, "commodity_type");
    c.FieldTitle(logic, "logic");
    // The column title differs from the field name here, so renaming one must not be carried over
    // to the other.
    c.FieldTitle(strategyUrl, "strategy");
    c.FieldTitle(fansUrl, "fansUrl");
    c.FieldTitle(isOtherShopPay, "isOtherShopPay");
    c.FieldTitle(featureId, "featureId");
    c.FieldTitle(zone, "zone");
}

void Platform_TableItem::CheckImp(AssertContont& check) {
    // An empty cell means that the channel has no special logic, which is valid; otherwise each
    // listed id must exist in platform_logic.
    if (logic.empty())
        return;
    for (const int logicId : CommonUtils::SplitArrayInt(logic))
        check.CheckTable("platform_logic", logicId, Format("platform_logic:{0}", logicId));
}

void Platform_Table::InitImp(TableInitType initType) {
    for (const auto& row : items()) {
        platDicId_Type.Set(row->id, row->plat_type);
        // The first row of a type creates its list and later ones append, which keeps file order:
        // ids 3 and 8 of one type give 3, 8.
        platDicType_Id.GetOrAdd(row->plat_type).Add(row->id);
    }
}

int Platform_Table::GetTypeById(int id) const {
    // The fallback equals PlatformType::None, so an unknown id stays None through the cast in
    // GetTypeEnumById.
    return platDicId_Type.Get(id, -1);
}

PlatformType Platform_Table::GetTypeEnumById(int id) const {
    const auto type = static_cast<PlatformType>(GetTypeById(id));
    return type >= PlatformType::DE && type <= PlatformType::Sorvel ? type : PlatformType::None;
}

bool Platform_Table::IsAuotCreatePlayer(int id) {
    const Ref<Platform_TableItem> row = GetItemByID(id);
    // Only exactly 1 switches this on; an unknown channel gives false.
    return row && row->auto_create == 1;
}

List<int> Platform_Table::GetIdeByType(int type) const {
    return platDicType_Id.Get(type);
}

void Platform_feature_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(language_path, "language_path");
    c.FieldTitle(shopResId, "shopResId");
}

} // namespace game
