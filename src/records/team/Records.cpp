/*
 * Describes stored teams and the team conditions to the serializer and registers them. The
 * conditions all derive from ConditionActionData and are told apart by their subtype numbers, 160
 * to 164. RegisterTeamRecords adds the records, the TeamMapType enum and the list of teams to one
 * series of type numbers.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/team/Conditions.h"
#include "records/team/DBTeam.h"
#include "records/team/Enums.h"

namespace game::team {

void DBTeam::Describe(Class<DBTeam>& c) {
    c.Field<&DBTeam::TeamID>(1);
    c.Field<&DBTeam::TeamName>(2);
    c.Field<&DBTeam::TeamHero>(3);
}

void TeamBattlePowerActionData::Describe(Class<TeamBattlePowerActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    // This condition has no fields of its own, so beyond what the base holds only its subtype
    // number sets it apart. Numbers under this base are shared between features: the tower's floor
    // condition has 102.
    c.Subtype<statistics::ConditionActionData>(160);
}

// The family is a plain int in field 1, where the other three counting conditions hold a
// comparison. In all four, field 2 is the comparison for the count.
void TeamHeroGodFamilyNumActionData::Describe(Class<TeamHeroGodFamilyNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(161);
    c.Field<&TeamHeroGodFamilyNumActionData::from>(1);
    c.Field<&TeamHeroGodFamilyNumActionData::countFunc>(2);
}

void TeamHeroLevelNumActionData::Describe(Class<TeamHeroLevelNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(162);
    c.Field<&TeamHeroLevelNumActionData::levelFunc>(1);
    c.Field<&TeamHeroLevelNumActionData::countFunc>(2);
}

void TeamHeroQualityNumActionData::Describe(Class<TeamHeroQualityNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(163);
    c.Field<&TeamHeroQualityNumActionData::qualityFunc>(1);
    c.Field<&TeamHeroQualityNumActionData::countFunc>(2);
}

void TeamHeroStarNumActionData::Describe(Class<TeamHeroStarNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(164);
    c.Field<&TeamHeroStarNumActionData::starLevelFunc>(1);
    c.Field<&TeamHeroStarNumActionData::countFunc>(2);
}

} // namespace game::team

void game::RegisterTeamRecords(PublicSerializer& model) {
    using namespace team;

    // The type numbers 238 to 242 are unrelated to the subtype numbers 160 to 164 above. A new
    // condition needs one of each.
    model.Add<TeamBattlePowerActionData>(238);
    model.Add<TeamHeroGodFamilyNumActionData>(239);
    model.Add<TeamHeroLevelNumActionData>(240);
    model.Add<TeamHeroQualityNumActionData>(241);
    model.Add<TeamHeroStarNumActionData>(242);
    model.Add<DBTeam>(589);

    // An enum is registered like a record but has no Describe here.
    model.Add<TeamMapType>(719);

    model.Add<List<Ref<DBTeam>>>(718);
}
