#include "base/Dict.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/weapon/Enums.h"
#include "records/weapon/WeaponData.h"

namespace game::weapon {

void RuneItem::Describe(Class<RuneItem>& c) {
    c.Base<backpack::ItemData>();
    c.Subtype<backpack::ItemData>(102);
}

void RuneItemShownData::Describe(Class<RuneItemShownData>& c) {
    c.Field<&RuneItemShownData::level>(1);
    c.Field<&RuneItemShownData::energy>(2);
    c.Field<&RuneItemShownData::templateID>(3);
}

void HeroWeapon::Describe(Class<HeroWeapon>& c) {
    c.Field<&HeroWeapon::weaponID>(1);
    c.Field<&HeroWeapon::templateID>(2);
    c.Field<&HeroWeapon::level>(3);
    c.Field<&HeroWeapon::step>(4);
    c.Field<&HeroWeapon::runeGuid>(5);
}

void RunePlan::Describe(Class<RunePlan>& c) {
    c.Field<&RunePlan::name>(1);
    c.Field<&RunePlan::createTime>(2);
    c.Field<&RunePlan::runeDic>(3);
    c.Field<&RunePlan::runeChangeDic>(4);
}

void UserWeaponData::Describe(Class<UserWeaponData>& c) {
    c.Field<&UserWeaponData::weapons>(1);
    c.Field<&UserWeaponData::runePlans>(2);
    c.Field<&UserWeaponData::chipsAmount>(3);
    c.Field<&UserWeaponData::transRune1>(4);
    c.Field<&UserWeaponData::transRune2>(5);
    c.Field<&UserWeaponData::transRune3>(6);
    c.Field<&UserWeaponData::isShowPlanTipsToday>(7);
}

void WeaponDatas::Describe(Class<WeaponDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(208);
    c.Field<&WeaponDatas::weaponData>(1);
}

} // namespace game::weapon

void game::RegisterWeaponRecords(PublicSerializer& model) {
    using namespace weapon;

    model.Add<WeaponDatas>(125);
    model.Add<RuneItem>(159);
    model.Add<HeroWeapon>(627);
    model.Add<RuneItemShownData>(628);
    model.Add<RunePlan>(629);
    model.Add<UserWeaponData>(630);

    model.Add<CombinationRune>(731);

    model.Add<Dict<Guid, Ref<HeroWeapon>>>(955);
    model.Add<Dict<std::string, Ref<RunePlan>>>(956);
    model.Add<std::pair<Guid, Ref<HeroWeapon>>>(978);
    model.Add<std::pair<NullableString, Ref<RunePlan>>>(1025);
}
