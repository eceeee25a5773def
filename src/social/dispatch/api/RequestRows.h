#pragma once

// The special-hero requests of the missions, as the client reads them from the request table: an empty cell reads as
// -1, any. The server reads a row by this same binding, so that both ends ask the same of the heroes sent.

#include "social/dispatch/api/MissionRewardRules.h"
#include "tables/TableItem.h"
#include "tables/binding/Columns.h"

namespace game::dispatch {

/// Which heroes count as special for a mission: one template, or five attributes of which -1 means any.
struct request_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override {
        c.FieldTitle(ID, "ID");
        c.FieldTitle(players, "players");
        c.FieldTitle(sex, "sex");
        c.FieldTitle(power, "power");
        c.FieldTitle(from, "from");
        c.FieldTitle(tarot, "tarot");
        c.FieldTitle(hero_id, "hero_id");
        c.FieldTitle(species_name, "species_name");
        c.FieldTitle(country_name, "country_name");
        c.FieldTitle(difficulty, "difficulty");
    }

    int ID = 0;
    /// How many of the sent heroes must be special.
    int players = 0;
    int sex = -1;
    int power = -1;
    int from = -1;
    int tarot = 0;
    int hero_id = -1;
    int species_name = -1;
    int country_name = -1;
    int difficulty = 0;
};

/// The request of a row, as the rules read it.
inline SpecialRequest RequestOfRow(const request_ITEM& row) {
    return {.players = row.players,
            .heroId = row.hero_id,
            .sex = row.sex,
            .power = row.power,
            .from = row.from,
            .species = row.species_name,
            .country = row.country_name};
}

} // namespace game::dispatch
