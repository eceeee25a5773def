#pragma once

#include "base/Dict.h"
#include "tables/SingletonTable.h"
#include "tables/rows/battle/monster_ITEM.h"

namespace game {

/// The monster templates, indexed by scene, species and ability label for the random slots of stages.
class MonsterTable : public SingletonTable<MonsterTable, monster_ITEM> {
public:
    /// A monster with k scenes stands k times under this one, and so weighs k times in a draw.
    static constexpr int AnyScene = -1;

    /// Logs an error and gives an empty list when there are none.
    List<Ref<monster_ITEM>> GetTypeMonsterItems(int scene, int species, int ability) const;
    bool CheckTypeMonsterItems(int scene, int species, int ability) const;

    /// In the order of their first appearance, as they were at the first call.
    const List<int>& GetAllSpecies();

private:
    void InitImp(TableInitType initType) override;

    Dict<int64_t, List<Ref<monster_ITEM>>> typeMonsters;
    List<int> specieIDs;
    std::optional<List<int>> _allSpecies;
};

} // namespace game
