/*
 * Splits each row's conflict cell into a set of species and offers the row ids as one list.
 */
#include "tables/rows/stages/conflict_Table.h"

#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game {

void conflict_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(conflict, "conflict");
}

void conflict_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    for (const int species : CommonUtils::SplitArrayInt(conflict))
        allConflicts.Add(species);
}

const List<int>& conflict_Table::allSpecies() {
    // The optional tells a list not yet built from an empty one, so an empty table is also read
    // only once.
    if (!_allSpecies) {
        _allSpecies.emplace();
        for (const auto& row : items())
            _allSpecies->Add(row->id);
    }
    return *_allSpecies;
}

} // namespace game
