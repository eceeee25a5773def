/*
 * Tells percentages from whole amounts and rounds, prints and weighs properties accordingly. One
 * list of percentage types becomes a flag table at compile time, and splitting, rounding and
 * printing all ask it through GetScalePro, so the three agree on what a percentage is. A value on
 * its way to the screen is first rounded by GetRealProValue, then written by GetProValue and
 * placed in the localised line by GetProMsg. The combat power is a separate sum of four weighted
 * properties, which skills can then scale up.
 */
#include "battle/rules/properties/PlaceFightEnum.h"

#include "base/Numeric.h"
#include "battle/rules/Values.h"
#include "battle/rules/properties/Truncate.h"
#include "battle/rules/tables/SkillMsg_Table.h"
#include "tables/TableMgr.h"
#include "tables/rows/texts/StringTable.h"

#include <array>

namespace game::battle::PlaceFightEnum {
namespace {

using enum ProType;

// A type that is missing here counts as a whole amount: 0.15 of it would be rounded to 0.
constexpr ProType scalePro[] = {Crit,
                                Hit,
                                Dodge,
                                Cure,
                                BeCure,
                                Damage_Add,
                                Damage_Less,
                                Physics_Damage_Less,
                                Magic_Damage_Less,
                                Attack_Add,
                                Hp_Add,
                                Money_Add,
                                Drop_Rate_Add,
                                Attack_Monster_Add,
                                Attack_Player_Add,
                                All_HP_Add,
                                Physics_Defense,
                                Magic_Defense,
                                Card_Base_Attack,
                                Card_Base_Hp,
                                Attack_Help_Rate,
                                All_Base_Attack,
                                All_Base_Hp,
                                All_Base_Attack_Assist,
                                All_Base_HP_Assist,
                                Card_Attack_Assist,
                                Card_HP_Assist,
                                Physics_Damage_Add,
                                Magic_Damage_Add,
                                Crit_DamageC_Add,
                                Be_Crit_Less,
                                Soil_D,
                                Thunder_D,
                                Water_D,
                                Wind_D,
                                Ice_D,
                                Fire_D,
                                Dark_D};

/// Whether each value of ProType is a percentage: the sums of heroes' attributes ask this very often.
constexpr auto scaleProFlags = [] {
    // A listed type numbered 128 or more stops the build, since a constant expression cannot index
    // past the array.
    std::array<bool, 128> flags{};
    for (const ProType pt : scalePro)
        flags[static_cast<size_t>(pt)] = true;
    return flags;
}();

/// The id of the client text that names the property.
int proMsgKey(ProType p) {
    // The two current values have ids of their own. For the others the number decides: a type
    // numbered 20 has the text 2020.
    return p == HP_Current ? 2001 : p == MP_Current ? 2013 : 2000 + ToNumber(p);
}

} // namespace

bool GetScalePro(ProType pt) {
    // A negative number turns into a huge index, so the one comparison below rejects both ends.
    const auto index = static_cast<size_t>(pt);
    return index < scaleProFlags.size() && scaleProFlags[index];
}

ProTypeInfo SplitProType(const PropertySet& dic) {
    ProTypeInfo info;
    for (const auto& [type, value] : dic)
        (GetScalePro(type) ? info.scaleProDic : info.basrProDic).Add(type, value);
    return info;
}

ProType GetConnectKey(ProType t) {
    // The card's and the team's variant of a percentage lead to the same target; IsAllProType
    // tells them apart.
    switch (t) {
    case Card_Base_Attack:
    case All_Base_Attack:
        return Attack;
    case Card_Base_Hp:
    case All_Base_Hp:
        return HP_Max;
    case Card_Attack_Assist:
    case All_Base_Attack_Assist:
        return Attack_Assist;
    case Card_HP_Assist:
    case All_Base_HP_Assist:
        return HP_Assist;
    default:
        return t;
    }
}

bool IsAllProType(ProType t) {
    // Relies on the numbering of ProType: whatever is inserted between these two counts as a team
    // percentage as well.
    return t >= All_Base_Attack && t <= All_Base_HP_Assist;
}

double GetRealProValue(ProType p, double v) {
    // As a percentage 0.12346 becomes 0.1235, which is shown as 12.35%. Amounts round halves to
    // the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return GetScalePro(p) ? RoundAwayFromZero(v, 4) : RoundToEven(v);
}

std::string GetProValue(ProType p, double v) {
    if (proMsgKey(p) < 1)
        return {};
    const double real = GetRealProValue(p, v);
    // Fifteen digits hide the noise of the multiplication: 0.07 * 100 is 7.000000000000001 as a
    // double, but is written as 7%.
    return GetScalePro(p) ? Format("{0:G15}%", real * 100) : Format("{0:0}", real);
}

std::string GetProMsg(ProType p, double v, const std::string& prefix) {
    if (proMsgKey(p) < 1)
        return prefix;
    // The comparison is exact, so zero and other negative values are still written behind the
    // prefix.
    return TableMgr::singleton()->_String->GetClientString(proMsgKey(p),
                                                           v == NoValue ? prefix : prefix + GetProValue(p, v));
}

int GetCombatPower(const PropertySet& pros, double radio) {
    const Place::Value& weights = Place::Value::Get();
    const double offence = 1 + 0.5 * pros.Get(Crit);
    // Only the larger defence counts. Dodge 0.1 with defences 0.3 and 0.5 gives 1 + 0.01 + 0.2 =
    // 1.21.
    const double survival =
        (1 + 0.1 * pros.Get(Dodge)) + 0.4 * std::max(pros.Get(Physics_Defense), pros.Get(Magic_Defense));

    double power = offence * (pros.Get(Attack) * weights.attackScale);
    power += survival * (pros.Get(HP_Max) * weights.hpScale);
    power += offence * (pros.Get(Attack_Assist) * weights.attackAssistScale);
    power += survival * (pros.Get(HP_Assist) * weights.hpAssistScale);
    // The rounding has already removed the fraction; Truncate is here for NaN and for values
    // beyond the range of int.
    return Truncate(RoundToEven(power * radio));
}

double CalculatePowerBySkills(double power, const Dict<int, int>& skillLevels) {
    // The skills' shares add up instead of multiplying: 0.1 and 0.2 give a factor of 1.3, not
    // 1.32. A skill without a row contributes nothing.
    float factor = 1;
    for (const auto& [skillId, level] : skillLevels)
        if (const Ref<SkillMsg_ITEM> row = SkillMsg_Table::Find(skillId))
            factor += row->GetSkillLevelPower(level);
    return factor * power;
}

} // namespace game::battle::PlaceFightEnum
