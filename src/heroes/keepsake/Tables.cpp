/*
 * Reads the keepsake rows by column title and derives what lookups need: value lists per row in
 * Init, then table-wide counts and indexes in InitImp. The relation types are parsed separately,
 * on first request, and dropped at each InitImp.
 */
#include "heroes/keepsake/Tables.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

#include <algorithm>

namespace game::keepsake {

void Keepsake_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(talk_id, "talk_id");
    c.FieldTitle(attr_tpye, "attr_tpye");
    c.FieldTitle(hero_id, "hero_id");
    c.FieldTitle(need_playerlv, "need_playerlv");
    c.FieldTitle(page, "page");
    c.FieldTitle(sort, "sort");
    // Up to five parts come from numbered titles; the condition drops a part with a negative item
    // id, so an id of 0 is kept.
    c.ClassTitles(components, 5, [&](KeepsakeComponent& part, int n) {
         c.FieldTitle(part.itemID, {"item{0}_id", n});
         c.FieldTitle(part.count, {"item{0}_num", n});
         c.FieldTitle(part.attr_value, {"attr_value{0}", n});
     }).SetAddCondition([](const KeepsakeComponent& part) { return part.itemID >= 0; });
}

void Keepsake_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    levelAttrValues.Clear();
    levelSumAttrValues.Clear();
    // Values 0.01, 0.02 and 0.03 give the sums 0.01, 0.03 and 0.06, so index n is the total of n +
    // 1 parts. The lists are cleared first, or a second Init would append to them.
    double sum = 0;
    for (const KeepsakeComponent& part : components) {
        levelAttrValues.Add(part.attr_value);
        sum += part.attr_value;
        levelSumAttrValues.Add(sum);
    }
}

double Keepsake_ITEM::GetAttrValue(int index) const {
    return levelAttrValues.HasIndex(index) ? levelAttrValues[index] : 0;
}

double Keepsake_ITEM::GetSumAttrValue(int index) const {
    return levelSumAttrValues.HasIndex(index) ? levelSumAttrValues[index] : 0;
}

void Keepsake_Table::InitImp(TableInitType initType) {
    SumComponetCount = 0;
    MaxPage = 0;
    heroItems.Clear();
    keepsakeRelationItems.Clear();
    RelationSkillsList.reset();
    for (const Ref<Keepsake_ITEM>& row : items()) {
        SumComponetCount += row->components.Count();
        // When two rows name the same hero, the first stays in heroItems. The second is only
        // logged, and its parts still count in the sum and the relation index.
        if (const Ref<Keepsake_ITEM>* indexed = heroItems.Find(row->hero_id))
            MyLog::LogError("keepsakeItem already have the hero:{0} keepsakeItem, id:{1},already have id:{2}",
                            row->hero_id, row->id, (*indexed)->id);
        else
            heroItems.Set(row->hero_id, row);
        for (const KeepsakeComponent& part : row->components) {
            List<Ref<Keepsake_ITEM>>& rows = keepsakeRelationItems.GetOrAdd(part.itemID);
            if (!rows.Contains(row))
                rows.Add(row);
        }
        MaxPage = std::max(MaxPage, row->page);
    }
}

const List<int>& Keepsake_Table::GetRelationSkillsList() {
    if (!RelationSkillsList) {
        std::string text = Values::Get().AllPropertyType;
        // Spaces go before the split, so "33 # 34" gives 33 and 34. Taking the character as
        // unsigned keeps isspace defined for bytes above 127.
        std::erase_if(text, [](unsigned char ch) { return std::isspace(ch) != 0; });
        RelationSkillsList.emplace();
        for (const std::string& piece : Split(text, '#'))
            RelationSkillsList->Add(ParseIntOr(piece, 0));
    }
    return *RelationSkillsList;
}

void Keepsake_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
}

} // namespace game::keepsake
