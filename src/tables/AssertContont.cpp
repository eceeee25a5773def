/*
 * Tests one condition per call and sends every failure through Fail, which adds the table and id
 * last set on the object. SetTable and SetID must therefore be called before a row is checked, or
 * the line names the previous one.
 */
#include "tables/AssertContont.h"

#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "tables/BaseTableMgr.h"

namespace game {

void AssertContont::True(bool v, std::string_view msg) {
    if (!v)
        Fail(msg);
}

void AssertContont::CheckTable(const std::string& tableName, int rowId, std::string_view msg) {
    const Ref<TableBase> other = BaseTableMgr::singleton()->Item(tableName);
    // Item() has already logged the missing name, so this case writes two lines.
    if (!other)
        Fail(Format("not find table table:{0},{1},{2}", tableName, rowId, msg));
    else if (!other->CheckID(rowId))
        Fail(Format("check table:{0},{1},{2}", tableName, rowId, msg));
}

void AssertContont::CheckTable(TableBase& other, int rowId, std::string_view msg) {
    if (!other.CheckID(rowId))
        Fail(Format("check table:{0},{1},{2}", other.file_name(), rowId, msg));
}

void AssertContont::CheckEnum(const EnumInfo& type, std::string_view value, std::string_view msg) {
    try {
        // The converted value is dropped; only the Error thrown for an unknown name matters.
        ConvertEnum(type, value);
    } catch (const Error&) {
        Fail(Format("not find enum:{0},{1}", value, msg));
    }
}

void AssertContont::Fail(std::string_view msg) const {
    MyLog::LogError("{0}   [{1}].id:{2},{3}", TableError, table, id, msg);
}

} // namespace game
