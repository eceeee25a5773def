#pragma once

// The answers to a topic, as the client reads them from the option table: the column groups 1 to 4 whose talk is not
// negative, in column order, a dropped group shifting the later ones forward. The player's answer is its place in
// that list, so the server pays the answer that it names from the same list, read by the same binding.

#include "base/List.h"
#include "tables/TableItem.h"
#include "tables/binding/Columns.h"

namespace game::city_walk {

struct OptionItemData {
    int jump_talk_id = 0; // played after the answer
    int heartUpValue = 0;
    int liking_value = 0; // favour
};

struct option_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override {
        c.FieldTitle(id, "id");
        c.ClassTitles(OptionItems, 4, [&](OptionItemData& answer, int n) {
             c.FieldTitle(answer.jump_talk_id, {"jump_talk_id{0}", n});
             c.FieldTitle(answer.heartUpValue, {"heartbeat_value{0}", n});
             c.FieldTitle(answer.liking_value, {"liking_value{0}", n});
         }).SetAddCondition([](const OptionItemData& answer) { return answer.jump_talk_id >= 0; });
    }

    /// Throws for an index outside the list.
    const OptionItemData& GetOptionItemDataByIndex(int index) const { return OptionItems[index]; }

    int id = 0;
    List<OptionItemData> OptionItems;
};

} // namespace game::city_walk
