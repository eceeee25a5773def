/*
 * Looks up tuning values by id and parses their text, falling back to the caller's default with a
 * logged error. As the table initialises, it also fills its own GlobalValues part through these
 * same methods.
 */
#include "tables/values/Value_Table.h"

#include "base/Parse.h"
#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

namespace game {
namespace {

void Report(std::string_view operation, int id, const Ref<Value_TableItem>& row) {
    MyLog::LogError("Value Table {0}  error. id:{1}.value:{2}", operation, id, row ? row->value : "");
}

} // namespace

void Value_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(value, "value");
}

void Value_Table::InitImp(TableInitType initType) {
    // Building a GlobalValues with this table as source runs every member initialiser again, now
    // against the loaded rows. The cast limits the assignment to that base, leaving rows and
    // featureValues alone. Without key 23, downloadTimeOut goes from 10000 to 20000.
    static_cast<GlobalValues&>(*this) = GlobalValues{ValueReader(this)};
}

int Value_Table::ParseInt(int id, int idefault) {
    const Ref<Value_TableItem> row = GetItemByID(id);
    if (int value = 0; row && TryParseInt(row->value, value))
        return value;
    Report("ParseInt", id, row);
    return idefault;
}

float Value_Table::ParseFloat(int id, float fallback) {
    const Ref<Value_TableItem> row = GetItemByID(id);
    if (float value = 0; row && TryParseFloat(row->value, value))
        return value;
    Report("ParseFloat", id, row);
    return fallback;
}

std::string Value_Table::ParseString(int id, std::string_view fallback) {
    // Any existing row counts, even one with an empty value; only a missing row gives the
    // fallback.
    if (const Ref<Value_TableItem> row = GetItemByID(id))
        return row->value;
    Report("ParseString", id, nullptr);
    return std::string(fallback);
}

} // namespace game
