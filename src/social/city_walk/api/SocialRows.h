#pragma once

// The events that heroes offer, as the client reads them from the social table. The kind's cell holds its name or its
// number, read as every kind column is; the server reads a row by this same binding, so the two ends agree on what
// kind of event a row is.

#include "records/city_walk/Enums.h"
#include "tables/TableItem.h"
#include "tables/binding/Columns.h"

namespace game::city_walk {

struct social_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override {
        c.FieldTitle(id, "id");
        c.FieldTitle(hero_id, "hero_id");
        c.FieldTitle(type, "type");
        c.FieldTitle(talk_id, "talk_id");
        c.FieldTitle(option_id, "option_id");
        c.FieldTitle(achievement_id, "achievement_id");
        c.FieldTitle(condition_id, "condition_id");
        c.FieldTitle(rare, "rare");
    }

    int id = 0;
    int hero_id = 0;
    eCityEvent type = eCityEvent::None;
    int talk_id = 0;
    int option_id = 0; // the answers after the talk
    int achievement_id = 0;
    int condition_id = 0;
    int rare = 0; // 1 marks a rare topic
};

} // namespace game::city_walk
