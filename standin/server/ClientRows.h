#pragma once

#include "base/Ref.h"
#include "standin/server/SampleTable.h"
#include "tables/Table.h"

#include <string>

namespace game::standin {

/// The row of that id as the client reads it, through the binding of its row type, which may do more than name a
/// column; null where the table lacks it or the client would not build it.
template <class Row>
Ref<Row> ClientRow(const SampleTable& table, int id) {
    if (!table.HasRow(id))
        return nullptr;
    std::string titles;
    std::string cells;
    for (const std::string& column : table.columns()) {
        titles += (titles.empty() ? "" : "\t") + column;
        cells += (cells.empty() ? "" : "\t") + table.Text(id, column);
    }
    // The titles stand for the line of descriptions too, which only has to have as many cells.
    const auto rows = New<Table<Row>>();
    if (!rows->ReadFromString("Table/standin", titles + "\n" + titles + "\n" + cells + "\n"))
        return nullptr;
    return rows->GetItemByID(id);
}

} // namespace game::standin
