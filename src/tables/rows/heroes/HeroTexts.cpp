/*
 * Binds the text columns of heroes, favour stages and keepsakes to their rows. Only the hero texts
 * need work after loading: Init splits the position names and prepares the description for
 * display.
 */
#include "tables/rows/heroes/HeroTexts.h"

#include "base/Text.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game {

void Hero_s_Item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(real_name, "real_name");
    c.FieldTitle(name, "name");
    c.FieldTitle(cv, "cv");
    c.FieldTitle(job_name, "job_name");
    c.FieldTitle(from_name, "from_name");
    c.FieldTitle(gender_name, "gender_name");
    c.FieldTitle(country_name, "country_name");
    // The column is named after the species, though the field says race.
    c.FieldTitle(race_name, "species_name");
    c.FieldTitle(position_name, "position_name");
    c.FieldTitle(identity_name, "identity_name");
    c.FieldTitle(desc, "desc");
    c.FieldTitle(tips, "tips");
    c.FieldTitle(harm, "harm");
}

void Hero_s_Item::Init(TableInitType initType) {
    TableItem::Init(initType);
    // An empty cell leaves position_names empty.
    if (!position_name.empty())
        position_names = CommonUtils::SplitArray(position_name);
    // No-break spaces keep a line from wrapping at these places.
    desc = Replace(desc, " ", "\u00A0");
    // The cell can hold the escape as six plain characters, a backslash and u3000; this puts the
    // real ideographic space in their place.
    desc = Replace(desc, "\\u3000", "\u3000");
    desc = Replace(desc, "\\u00A0", "\u00A0");
}

void favour_stage_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(favour_unlock, "favour_unlock");
}

void hero_keepsake_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(constellation, "constellation");
    c.FieldTitle(speech, "speech");
    c.FieldTitle(likeGiftTypeName, "gift_name");
    c.FieldTitle(hobby1, "hobby1");
    c.FieldTitle(hobby2, "hobby2");
    c.FieldTitle(hobby3, "hobby3");
    c.FieldTitle(food1, "food1");
    c.FieldTitle(food2, "food2");
    c.FieldTitle(food3, "food3");
    c.FieldTitle(luckyday, "luckyday");
}

} // namespace game
