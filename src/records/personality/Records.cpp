/*
 * Describes the current and the older personality records and registers them with the serializer.
 * Just GodGridPublicDatas is tied to a base class, as subtype 298 of PlayerLogicDataBase, while
 * its registration id is 154.
 */
#include "base/Dict.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/personality/PersonalityData.h"

namespace game::personality {

void NewPersonalityData::Describe(Class<NewPersonalityData>& c) {
    c.Field<&NewPersonalityData::personalityID>(1);
    c.Field<&NewPersonalityData::level>(2);
    c.Field<&NewPersonalityData::equipedHeroId>(3);
}

void GodGridPublicDatas::Describe(Class<GodGridPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(298);
    c.Field<&GodGridPublicDatas::unlockedPersonaltyDic>(1);
    c.Field<&GodGridPublicDatas::unlockingPersonaltyDic>(2);
    c.Field<&GodGridPublicDatas::heroEquipedPersonaltyDic>(3);
}

void PersonalityData::Describe(Class<PersonalityData>& c) {
    c.Field<&PersonalityData::personalityID>(1);
    c.Field<&PersonalityData::heros>(2);
    c.Field<&PersonalityData::level>(3);
    c.Field<&PersonalityData::equipGridID>(4);
    c.Field<&PersonalityData::isSpecialPos>(5);
}

// The numbers run from 3 to 7, so a field's number isn't its position: the first field here has
// number 3. Counting them anew from 1 would change the number of every field.
void GodGridInitData::Describe(Class<GodGridInitData>& c) {
    c.Field<&GodGridInitData::equipPersonalityDic>(3);
    c.Field<&GodGridInitData::equipSpPersonalityDic>(4);
    c.Field<&GodGridInitData::personalityDic>(5);
    c.Field<&GodGridInitData::personalityUpgradeCount>(6);
    c.Field<&GodGridInitData::unlockSkillCount>(7);
}

} // namespace game::personality

void game::RegisterPersonalityRecords(PublicSerializer& model) {
    using namespace personality;

    model.Add<GodGridPublicDatas>(154);
    model.Add<GodGridInitData>(442);
    model.Add<PersonalityData>(443);
    model.Add<NewPersonalityData>(444);

    // A dictionary of records is registered together with the pair type of its entries: 854 goes
    // with 1011, and 855 with 1012.
    model.Add<Dict<int, Ref<PersonalityData>>>(854);
    model.Add<Dict<int, Ref<NewPersonalityData>>>(855);
    model.Add<std::pair<int, Ref<PersonalityData>>>(1011);
    model.Add<std::pair<int, Ref<NewPersonalityData>>>(1012);
}
