/*
 * Loads drop templates from columns or through numbered fields, and prepares the weighted ones for
 * rolling. Init first removes lines without an item, then lays the remaining chances end to end as
 * ranges. A roll below the total therefore falls into at most one range.
 */
#include "tables/rows/rewards/droptemple_ITEM.h"

#include "base/Class.h"
#include "framework/BaseRandom.h"
#include "tables/binding/Columns.h"

namespace game {

constexpr int LineCount = 5;

void DropTemplateItem::Describe(Class<DropTemplateItem>& c) {
    c.Field<&DropTemplateItem::itemType>(1);
    c.Field<&DropTemplateItem::itemID>(2);
    c.Field<&DropTemplateItem::chance>(3);
    c.Field<&DropTemplateItem::min>(4);
    c.Field<&DropTemplateItem::max>(5);
}

int DropTemplateItem::GetCount() const {
    // For 2 to 5 the draw is from 4 numbers, 0 to 3, giving 2 to 5 inclusive.
    return CountOf(min, max, [](int n) { return BaseRandom::Next(n); });
}

void droptemple_ITEM::Describe(Class<droptemple_ITEM>& c) {
    c.Base<TableItem>();
    c.Subtype<TableItem>(105);
    c.Field<&droptemple_ITEM::id>(1);
    c.Field<&droptemple_ITEM::type>(2);
    c.Field<&droptemple_ITEM::chanceall>(3);
    c.Field<&droptemple_ITEM::templateItems>(4);
}

void droptemple_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(chanceall, "chanceall");
    c.ClassTitles(templateItems, LineCount, [&](DropTemplateItem& line, int n) {
        c.FieldTitle(line.itemType, {"itemtype{0}", n});
        c.FieldTitle(line.itemID, {"item{0}", n});
        c.FieldTitle(line.chance, {"chance{0}", n});
        c.FieldTitle(line.min, {"Min{0}", n});
        c.FieldTitle(line.max, {"Max{0}", n});
    });
}

void droptemple_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Has to precede the ranges, or a line without an item would take up weight.
    templateItems.RemoveAll([](const auto& line) { return !DropTemplateItem::NamesAnItem(line->itemID); });
    if (type != WeightedPick)
        return;
    for (const auto& line : templateItems) {
        // Chances 30, 50 and 20 give [0, 30), [30, 80) and [80, 100) with allRate 100. A chance of
        // 0 gives an empty range that holds no roll. Both the list and the total accumulate, so
        // Init must run once per row.
        ruleDatas.Add({line, allRate, allRate + line->chance});
        allRate += line->chance;
    }
}

} // namespace game
