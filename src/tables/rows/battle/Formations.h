#pragma once

#include "base/Dict.h"
#include "tables/SingletonTable.h"

namespace game {

struct formation_child_item {
    int position = 0;
    int ability_label = 0;
};

/// Which positions of a monster formation hold which ability label. The client loads none of these.
struct monster_formation_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectFields(FieldPairTable& fields) override;
    void Init(TableInitType initType) override;

    int id = 0;
    int number1 = 0;
    List<int> positions = {0, 0, 0};
    List<int> ability_labels = {0, 0, 0};
    std::string ability_label_other;

    // No column binds these.
    int LEN = 0;
    List<std::string> skill_difficultys = {"", "", ""};
    List<std::string> mTypes = {"", "", ""};

    // Derived by Init.
    List<int> ability_label_others;
    List<int> abilitys;                    // every label that the formation needs
    Dict<int, formation_child_item> items; // by position
};

struct monster_formation_Table
    : SingletonTable<monster_formation_Table, monster_formation_ITEM, OnClearSingleton::KeepRows> {};

struct FormationItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int heroId = 0;
};

/// Scenes and a formation that the monster table must be able to fill. The client loads none of these.
struct gameplay_group_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    std::string scene;
    int mix = 0;
    int formation = 0;

    List<int> scenes;
};

class gameplay_group_Table
    : public SingletonTable<gameplay_group_Table, gameplay_group_ITEM, OnClearSingleton::KeepRows> {
    void CheckImp(AssertContont& check) override;
};

} // namespace game
