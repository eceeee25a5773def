/*
 * Binds the picture rows, and indexes their paths by key for GetKeyImgUrl.
 */
#include "tables/rows/texts/textImg_Table.h"

#include "base/Text.h"
#include "tables/binding/Columns.h"

namespace game {

void textImg_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(tk, "tk");
    c.FieldTitle(tv, "tv");
}

void textImg_Table::InitImp(TableInitType initType) {
    // A tk must be 1 + 4 units long: x0012 is filed under 0012, while x12 is skipped.
    for (const auto& row : items())
        if (Length16(row->tk) == 1 + KeyLength)
            dic.Set(Substring16(row->tk, 1), row->tv);
}

std::string textImg_Table::GetKeyImgUrl(const std::string& key) const {
    return dic.Get(key);
}

} // namespace game
