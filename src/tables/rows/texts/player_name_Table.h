#pragma once

#include "tables/Table.h"

#include <functional>

namespace game {

struct player_name_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    List<std::string> names;
};

/// The words of which random player names are made. Once initialised it keeps those, and no rows.
class player_name_Table : public Table<player_name_ITEM> {
public:
    /// A name whose width lies within the limits and that the word filter lets pass, or the empty text when none is
    /// found. With `needAll` it is one word of each list, unchecked.
    std::string GetRandomName(int min, int max, bool needAll = false) const;

    void ClearSingleton() { Clear(); }

private:
    void InitImp(TableInitType initType) override;

    std::string DrawWord(int list) const;

    List<List<std::string>> nameList;
};

} // namespace game
