/*
 * Maps resource paths to their replacements, and fills the map only when the table is initialised
 * for the client.
 */
#include "tables/rows/texts/LanguageRes_table.h"

#include "tables/binding/Columns.h"

namespace game {

void LanguageRes_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(zh_ch, "zh_ch");
    c.FieldTitle(zh_url, "zh_url");
}

void LanguageRes_table::InitImp(TableInitType initType) {
    if (initType != TableInitType::Client)
        return;
    // If two rows have the same zh_ch, the later one wins.
    for (const auto& row : items())
        langRes.Set(row->zh_ch, row->zh_url);
}

std::string LanguageRes_table::GetLanguageRes(const std::string& path) const {
    return langRes.Get(path);
}

} // namespace game
