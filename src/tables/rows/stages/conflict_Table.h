#pragma once

#include "base/Set.h"
#include "tables/SingletonTable.h"

#include <optional>

namespace game {

/// The species that must not be mixed with the species of this id.
struct conflict_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    std::string conflict;

    Set<int> allConflicts; // {0} for an empty cell
};

class conflict_Table : public SingletonTable<conflict_Table, conflict_ITEM, OnClearSingleton::KeepRows> {
public:
    /// The ids of the rows, as they were at the first call.
    const List<int>& allSpecies();

private:
    std::optional<List<int>> _allSpecies;
};

} // namespace game
