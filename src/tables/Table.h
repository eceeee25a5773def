#pragma once

// The rows of one class, by id and in file order. TableBase.h says how a table is filled.
//
// A plain table is a Table<Row>. One with indexes derives from it and builds them in InitImp, and one that features
// reach by its class derives from SingletonTable.

#include "tables/TableBase.h"

namespace game {

template <class T>
class Table : public TableBase {
public:
    /// Null when there is no such row, or when it cannot be built.
    Ref<T> GetItemByID(int id) { return Typed(GetBaseItem(id)); }

    /// All rows, in file order.
    const List<Ref<T>>& items() {
        const auto lock = Lock();
        const List<Ref<TableItem>>& rows = baseItems();
        if (typedRevision != revision) {
            typedItems.Clear();
            for (const Ref<TableItem>& row : rows)
                typedItems.Add(Typed(row));
            typedRevision = revision;
        }
        return typedItems;
    }

    /// Adds a finished row. One whose id is taken is reported, and found only by enumeration.
    void Add(const Ref<T>& row) { AddBaseItem(row); }
    void Adds(const List<Ref<T>>& rows) {
        for (const Ref<T>& row : rows)
            Add(row);
    }

    bool IsSupportProto() const final { return IsProtoRow<T>; }
    bool IsSupportProtoInit() const final { return TableInitAttribute<T>; }

protected:
    /// A table extends this to derive what its row class, lying in a lower layer, cannot.
    virtual void InitItem(T& row, TableInitType initType) { row.Init(initType); }

private:
    static Ref<T> Typed(const Ref<TableItem>& row) { return static_cast<T*>(row.get()); }

    Ref<TableItem> GenerateItem() const final { return New<T>(); }
    bool IsOwnRowType(const TableItem& row) const final { return dynamic_cast<const T*>(&row) != nullptr; }
    void InitBaseItem(TableItem& row, TableInitType initType) final { InitItem(static_cast<T&>(row), initType); }

    List<Ref<T>> typedItems;
    int typedRevision = 0;
};

} // namespace game
