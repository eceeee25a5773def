/*
 * Indexes the monsters by scene, species and ability label, and answers lookups on that index.
 * InitImp enters each monster under its own scenes and under AnyScene, and the lookups rebuild the
 * same key.
 */
#include "tables/rows/battle/MonsterTable.h"

#include "framework/log/MyLog.h"
#include "tables/CellLists.h"

namespace game {

namespace {

/// Wraps in 32 bits, as it does on the server.
int64_t TypeKey(int scene, int species, int ability) {
    // Ability takes the low 12 bits, species the next 12 and scene the rest, so species and
    // ability must stay within 0 to 4095 to keep keys apart. Scene 2, species 3, ability 5 gives
    // 33554432 + 12288 + 5 = 33566725.
    return species * 4096 + scene * 16777216 + ability;
}

} // namespace

void MonsterTable::InitImp(TableInitType initType) {
    for (const auto& monster : items()) {
        if (!monster->scene.empty())
            monster->scenes = CommonUtils::SplitArrayInt(monster->scene);
        for (const int scene : monster->scenes) {
            typeMonsters.GetOrAdd(TypeKey(scene, monster->species_type, monster->ability_label)).Add(monster);
            typeMonsters.GetOrAdd(TypeKey(AnyScene, monster->species_type, monster->ability_label)).Add(monster);
        }
        // This stands outside the scene loop, so a species counts even if its monsters have no
        // scene.
        if (!specieIDs.Contains(monster->species_type))
            specieIDs.Add(monster->species_type);
    }
}

List<Ref<monster_ITEM>> MonsterTable::GetTypeMonsterItems(int scene, int species, int ability) const {
    if (CheckTypeMonsterItems(scene, species, ability))
        return typeMonsters[TypeKey(scene, species, ability)];
    MyLog::LogError("Not Find Monsters Error:(scene:{0},species{1},ability{2})", scene, species, ability);
    return {};
}

bool MonsterTable::CheckTypeMonsterItems(int scene, int species, int ability) const {
    return typeMonsters.ContainsKey(TypeKey(scene, species, ability));
}

const List<int>& MonsterTable::GetAllSpecies() {
    if (!_allSpecies)
        _allSpecies = specieIDs;
    return *_allSpecies;
}

} // namespace game
