/*
 * Fills row objects from a TableText, one line at a time. Fill cuts the line into cells and calls
 * the row's CollectFields, which calls back with a reference and a title for each field. SetValue
 * then finds the column and converts the cell. The id and cells of the current line are shared
 * state, so they must be set before CollectFields runs.
 */
#include "tables/binding/FieldPairTable.h"

#include "base/Excerpt.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/TableItem.h"
#include "tables/binding/TableText.h"

namespace game {

void FieldPairTable::Fill(TableItem& row, int line) {
    id = text.allLineDatas()[line].id;
    cells = text.Cells(text.allLineDatas()[line]);
    row.CollectFields(*this);
}

int FieldPairTable::getCatchColume(const std::string& name) {
    const int column = text.GetColumIndex(name);
    // TryAdd succeeds only the first time a name is seen, so a missing column is logged once and
    // not again for every row.
    if (mCatchColumes.TryAdd(name, column) && column < 0)
        MyLog::LogError("{0} table[{1}]load error:not find [{2}]", AssertContont::TableError, text.fileName, name);
    return column;
}

void FieldPairTable::SetValue(Field field, const std::string& name) {
    const int column = getCatchColume(name);
    // Without a column the field keeps the value it had, whereas a cell that fails to convert
    // resets it.
    if (column < 0)
        return;
    // The reset comes before the conversion, so that a throw leaves zero or an empty string
    // behind.
    const auto convert = [&]<class T>(T* target) {
        *target = T{};
        if constexpr (CellNumber<T>)
            *target = ConvertTool<T>(cells[column]);
        else
            *target = ConvertString(cells[column], text.options);
    };
    try {
        std::visit(convert, field);
    } catch (const Error& error) {
        MyLog::LogError("{0} table[{1}] id[{2}], column:{3}, content:{4} msg:{5} ", AssertContont::TableError,
                        text.fileName, id, name, Excerpt(cells[column]), Excerpt(error.what()));
    }
}

// A title with no column has already been logged by getCatchColume, so only an existing column is
// reported here.
void FieldPairTable::ReportShortList(const std::string& name) {
    if (getCatchColume(name) >= 0)
        MyLog::LogError("{0} table[{1}]load error:[{2}]msg:{3}", AssertContont::TableError, text.fileName, name,
                        "the list has no element for this column");
}

} // namespace game
