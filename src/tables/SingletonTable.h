#pragma once

#include "tables/Table.h"

namespace game {

enum class OnClearSingleton { DropRows, KeepRows };

/// A table that is reached by its class:
///
///     struct item_s_Table : SingletonTable<item_s_Table, item_s_ITEM> {};
///
/// The one made last is the instance. It is held weakly, and so ends with the manager that it was registered with.
template <class Self, class Row, OnClearSingleton OnClear = OnClearSingleton::DropRows>
class SingletonTable : public Table<Row> {
public:
    /// Null while there is none.
    static Ref<Self> singleton() { return instance.Lock(); }
    /// The row of that id; null also while there is no table.
    static Ref<Row> Find(int id) {
        const Ref<Self> table = singleton();
        return table ? table->GetItemByID(id) : nullptr;
    }

    void ClearSingleton() {
        if (OnClear == OnClearSingleton::DropRows)
            this->Clear();
        instance = nullptr;
    }

private:
    void OnConstructed() final { instance = static_cast<Self*>(this); }

    static inline Weak<Self> instance;
};

} // namespace game
