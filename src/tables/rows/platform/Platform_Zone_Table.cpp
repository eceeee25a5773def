/*
 * Binds a server zone and parses its opening time from text during Init, while the check rejects
 * text that does not parse.
 */
#include "tables/rows/platform/Platform_Zone_Table.h"

#include "base/Format.h"
#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

namespace game {

void Platform_Zone_Item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(language, "language");
    c.FieldTitle(systemOpenTime, "systemOpenTime");
}

void Platform_Zone_Item::Init(TableInitType initType) {
    TableItem::Init(initType);
    DateTime::TryParse(systemOpenTime, SystemOpenTime);
}

void Platform_Zone_Item::CheckImp(AssertContont& check) {
    // Parses again because Init drops the result of its own attempt; the value parsed here is
    // discarded.
    if (DateTime parsed; !DateTime::TryParse(systemOpenTime, parsed))
        Throw(ErrorKind::Date, Format("检查区域表{0},必须设置正确的时间格式", id));
}

} // namespace game
