/*
 * Turns a row of the platform-logic table into a fresh entry with a typed kind and its parameter.
 * Callers own their entry, so changing it leaves the table row alone.
 */
#include "tables/rows/platform/Platform_Logic_Table.h"

#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

namespace game {

void Platform_Logic_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(logic, "logic");
    c.FieldTitle(param, "param");
}

Ref<PlatformLogic> Platform_Logic_Table::GetLoigcById(int id) {
    const Ref<Platform_Logic_TableItem> row = GetItemByID(id);
    if (!row) {
        MyLog::LogError("Platform_Logic_Table-GetLoigcById: item with id {0} is null", id);
        return nullptr;
    }
    const auto entry = New<PlatformLogic>();
    entry->logicType = GetTypeEnumById(row->logic);
    entry->logicParam = row->param;
    return entry;
}

PlatformLogicEnum Platform_Logic_Table::GetTypeEnumById(int logicType) {
    // The cast accepts any int, so the range is tested afterwards: 5 gives VoiceChatEnable, 6 and
    // -1 give None. An enumerator added after VoiceChatEnable needs this upper bound moved.
    const auto type = static_cast<PlatformLogicEnum>(logicType);
    return type >= PlatformLogicEnum::None && type <= PlatformLogicEnum::VoiceChatEnable ? type
                                                                                         : PlatformLogicEnum::None;
}

} // namespace game
