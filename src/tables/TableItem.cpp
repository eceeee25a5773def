/*
 * Holds what row classes share: the link to their table, the entry to their checks, and the
 * cutting of cells with several values.
 */
#include "tables/TableItem.h"

#include "base/Class.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "tables/AssertContont.h"
#include "tables/TableBase.h"

namespace game {

void TableItem::Describe(Class<TableItem>& c) {}

int TableItem::t_id() const {
    Throw(ErrorKind::NotSupported, "TableItem");
}

void TableItem::Check(AssertContont& check) {
    check.SetID(t_id());
    CheckImp(check);
}

Ref<TableBase> TableItem::table() const {
    return owner.Lock();
}

// Kept weakly, because the table owns its rows and a strong link back would keep both alive.
void TableItem::SetTable(const Ref<TableBase>& value) {
    owner = value;
}

// "3#x#5" with idefualt -1 gives 3, -1, 5.
List<int> TableItem::SplitToInts(std::string_view text, int idefualt) {
    List<int> numbers;
    for (const std::string& part : SplitToString(text))
        numbers.Add(ParseIntOr(part, idefualt));
    return numbers;
}

List<std::string> TableItem::SplitToString(std::string_view text) {
    return Split(text, KeyParser);
}

} // namespace game
