/*
 * Fills one row that compares a hero property now with its value at the next step. The two Init
 * forms read both values from rarity or star rows, while SpecialInit and SpecialInitShowDown take
 * plain numbers. All four switch between the next value and the maximum mark through ShowMax, then
 * decide by their own rule whether the change marker appears.
 */
#include "heroes/hero_widgets/ui/ShuXingUpItem.h"

#include "base/Numeric.h"
#include "battle/rules/properties/PlaceFightEnum.h"

namespace game::hero_widgets {

namespace {

constexpr int GrowAttack = 883, GrowHp = 884, GrowAttackAssist = 885, GrowHpAssist = 886;
constexpr const char* Bonus = "加成";
/// Quality rows below it, and star rows below it, still have a step to show.
constexpr int TopQuality = 5, TopStarLevel = 15;

std::string PercentName(battle::ProType base) {
    return battle::PlaceFightEnum::GetProMsg(base, battle::PlaceFightEnum::NoValue, Bonus);
}

} // namespace

// The four plain properties have client texts of their own. The Card_ and All_ kinds take the name
// of the property they raise, together with the Bonus word, so Card_Base_Hp and All_Base_Hp read
// the same. Other kinds give an empty string.
std::string GetHeroGrowValueTextID(battle::ProType proType) {
    using enum battle::ProType;
    switch (proType) {
    case Attack:
        return ClientText(GrowAttack);
    case HP_Max:
        return ClientText(GrowHp);
    case Attack_Assist:
        return ClientText(GrowAttackAssist);
    case HP_Assist:
        return ClientText(GrowHpAssist);
    case Card_Base_Attack:
    case All_Base_Attack:
        return PercentName(Attack);
    case Card_Base_Hp:
    case All_Base_Hp:
        return PercentName(HP_Max);
    case All_Base_Attack_Assist:
    case Card_Attack_Assist:
        return PercentName(Attack_Assist);
    case All_Base_HP_Assist:
    case Card_HP_Assist:
        return PercentName(HP_Assist);
    default:
        return {};
    }
}

void ShuXingUpItem::Describe(Class<ShuXingUpItem>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IShuXingUpItem>();
    c.Field<&ShuXingUpItem::text>();
    c.Field<&ShuXingUpItem::nextObj>();
    c.Field<&ShuXingUpItem::currentValue>();
    c.Field<&ShuXingUpItem::nextValue>();
    c.Field<&ShuXingUpItem::maxObj>();
    c.Field<&ShuXingUpItem::UpNumObj>();
    c.Field<&ShuXingUpItem::UpNumVal>();
    c.Field<&ShuXingUpItem::downNumObj>();
    c.Field<&ShuXingUpItem::arrowObj>();
}

// Exactly one of the two nodes is asked to show, so a row at its maximum hides the next value even
// though its text has been set.
void ShuXingUpItem::ShowMax(bool isMax) {
    SetActive(nextObj, !isMax);
    SetActive(maxObj, isMax);
}

void ShuXingUpItem::Init(battle::ProType proType, int heroID, const hero::rarity_a_ITEM& cur,
                         const hero::rarity_a_ITEM& next, bool isMax, bool isPercentage) {
    SetText(text, GetHeroGrowValueTextID(proType));
    const double now = cur.GetHeroGrowValueByType(heroID, proType);
    const double then = next.GetHeroGrowValueByType(heroID, proType);
    // The flag only changes how the numbers are written: GetProValue formats both values and their
    // difference by property type.
    if (isPercentage) {
        SetText(currentValue, battle::PlaceFightEnum::GetProValue(proType, now));
        SetText(nextValue, battle::PlaceFightEnum::GetProValue(proType, then));
        SetText(UpNumVal, "+" + battle::PlaceFightEnum::GetProValue(proType, then - now));
    } else {
        SetText(currentValue, now);
        SetText(nextValue, then);
        SetText(UpNumVal, Format("+{0}", then - now));
    }
    ShowMax(isMax);
    // Follows the current rarity and not isMax: a row of rarity 4 shows the marker, one of rarity
    // 5 does not.
    SetActive(UpNumObj, cur.current_rarity < TopQuality);
}

void ShuXingUpItem::Init(battle::ProType proType, int heroID, const hero::star_a_ITEM& cur,
                         const hero::star_a_ITEM& next, bool isMax) {
    SetText(text, GetHeroGrowValueTextID(proType));
    const double now = cur.GetHeroGrowValueByType(heroID, proType);
    const double then = next.GetHeroGrowValueByType(heroID, proType);
    SetText(currentValue, now);
    SetText(nextValue, then);
    ShowMax(isMax);
    // Only the difference is rounded; the two values are passed on as read.
    SetText(UpNumVal, Format("+{0}", RoundAwayFromZero(then - now, 1)));
    SetActive(UpNumObj, cur.star_lv < TopStarLevel);
}

void ShuXingUpItem::SpecialInit(int proName, int cur, int next, bool isMax) {
    // A proName of 0 or less keeps the label the row already has.
    if (proName > 0)
        SetText(text, ClientText(proName));
    SetText(currentValue, cur);
    SetText(nextValue, next);
    ShowMax(isMax);
    const int change = next - cur;
    // From 10 to 13 shows "+3"; no change or a drop leaves the text empty and the marker hidden.
    SetText(UpNumVal, change >= 1 ? Format("+{0}", change) : std::string());
    SetActive(UpNumObj, change > 0);
    SetActive(downNumObj, false);
}

// Unlike SpecialInit, this form also shows a drop. A negative next means there is no next value:
// its text is blank, and the arrow and down marker are hidden.
void ShuXingUpItem::SpecialInitShowDown(int proName, int cur, int next, bool isMax) {
    if (proName > 0)
        SetText(text, ClientText(proName));
    SetText(currentValue, cur);
    SetText(nextValue, next >= 0 ? ToText(next) : std::string());
    ShowMax(isMax);
    const int change = next - cur;
    // From 5 to 3 shows "-2", the minus coming from the number itself. A next of 0 shows no
    // amount.
    std::string shown;
    if (next >= 1 && change >= 1)
        shown = Format("+{0}", change);
    else if (next >= 1 && change < 0)
        shown = ToText(change);
    SetText(UpNumVal, shown);
    SetActive(UpNumObj, change > 0);
    SetActive(downNumObj, next >= 0 && change < 0);
    // The other fillers do not touch the arrow, so it keeps the state set here.
    SetActive(arrowObj, next >= 0);
}

void ShuXingUpItem::SetProName(battle::ProType proType) {
    SetText(text, battle::PlaceFightEnum::GetProMsg(proType, battle::PlaceFightEnum::NoValue));
}

} // namespace game::hero_widgets
