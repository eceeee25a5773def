/*
 * Binds the columns of the answer texts, the dishes and dates, and the gift and finger game talks,
 * and prepares two lookups from them. Answer titles are gathered into a list per row in Init, and
 * content ids are grouped by type in InitImp.
 */
#include "social/city_walk/Tables.h"

#include "tables/binding/Columns.h"

namespace game::city_walk {

void option_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title1, "title1");
    c.FieldTitle(title2, "title2");
    c.FieldTitle(title3, "title3");
    c.FieldTitle(title4, "title4");
}

void option_s_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    Titles = {title1, title2, title3, title4};
}

std::optional<std::string> option_s_ITEM::GetTitleByIndex(int index) const {
    // Index 3 gives title4 and index 4 none. A title left blank in the table still comes back as
    // an empty string, not as none.
    if (index < 0 || index >= Titles.Count())
        return std::nullopt;
    return Titles[index];
}

void content_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(weight, "weight");
    c.FieldTitle(money_para, "money_para");
    c.FieldTitle(path, "path");
    c.FieldTitle(price, "price");
}

void content_Table::InitImp(TableInitType) {
    // Dates are grouped here too, under their types from 7 up, despite the dictionary's name.
    for (const Ref<content_ITEM>& row : items())
        FoodsDic.GetOrAdd(row->type).Add(row->id);
}

void content_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title, "title");
}

void dialogue_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(talk_id_gif, "talk_id_gift");
    c.FieldTitle(talk_id_FingerPlay, "talk_id_mora");
    c.FieldTitle(talk_id_thanks, "talk_id_thanks");
    c.FieldTitle(talk_id_givekeepsake, "talk_id_givekeepsake");
    c.FieldTitle(playerwin_talk_id, "playerwin_talk_id");
    c.FieldTitle(playlose_talk_id, "playlose_talk_id");
}

} // namespace game::city_walk
