#pragma once

// A row of a config table. A row class names its id and binds its columns, and may derive further fields in Init:
//
//     struct ChangeItem_ITEM : TableItem { // the backpack's conversions, shortened
//         int t_id() const override { return id; }
//         void CollectCustomFields(Columns& c) override;
//
//         int id = 0;
//         int itemId = 0;
//         int count = 0;
//     };
//
// Rows are shared by everyone who looks them up, and do not change once they have been initialised.

#include "base/List.h"
#include "base/Ref.h"

#include <string>
#include <string_view>

namespace game {

class AssertContont;
class Columns;
class FieldPairTable;
class TableBase;

/// The side for which tables are initialised. The rules are shared with the server, whose checks are idle here.
enum class TableInitType { Client = 1, Server = 2 };

class TableItem : public Object {
public:
    /// Separates the values of a cell that holds several.
    static constexpr char KeyParser = '#';

    static void Describe(Class<TableItem>& c);

    /// Throws, unless the row class has an id.
    virtual int t_id() const;

    /// Binds the columns to the fields: see Columns.h.
    virtual void CollectCustomFields(Columns& c) {}
    /// The older binding, used by a row class that binds no column above: see FieldPairTable.h.
    virtual void CollectFields(FieldPairTable& fields) {}

    /// Derives fields from the bound ones. An override calls this one first. It may run on a worker thread, and may
    /// look up other rows, but must not enumerate its own table.
    virtual void Init(TableInitType initType) { isInit = true; }

    void Check(AssertContont& check);
    virtual void CheckImp(AssertContont& check) {}
    /// Compares this row with its counterpart after a round trip through the binary form.
    virtual void CheckProbufData(const Ref<AssertContont>& check, const Ref<TableItem>& protoItem) {}

    virtual std::string OutPut(int colume) const { return {}; }

    Ref<TableBase> table() const;
    void SetTable(const Ref<TableBase>& value);

    /// Empty parts count, so the empty text gives one element. A part that is no number gives `idefualt`.
    static List<int> SplitToInts(std::string_view text, int idefualt);
    static List<std::string> SplitToString(std::string_view text);

    bool isInit = false;

private:
    Weak<TableBase> owner;
};

/// True for the row classes that the binary table file can carry.
template <class Row>
inline constexpr bool IsProtoRow = false;

/// Rows from the binary table file skip Init, except those of these classes, which get it on their first look-up.
template <class Row>
inline constexpr bool TableInitAttribute = false;

} // namespace game
