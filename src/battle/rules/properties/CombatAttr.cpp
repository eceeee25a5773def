/*
 * Holds a starting value and a running revision for each property, and adds the two when the value
 * is next read after a change. Init has to come first: for a property without an entry, GetValue
 * logs an error and gives 0, and Revise logs and changes nothing.
 */
#include "battle/rules/properties/CombatAttr.h"

#include "framework/log/MyLog.h"

namespace game::battle {

void CombatAttr::PropertyData::Set(float value) {
    // The revision stays: 100 revised by 20 and then set to 150 reads as 170.
    mInitValue = value;
    mNeedRecalc = true;
}

void CombatAttr::PropertyData::Revise(float value) {
    mPropertyRevise += value;
    mNeedRecalc = true;
}

float CombatAttr::PropertyData::GetValue() {
    // Reading clears the mark, so further reads reuse the sum until Set or Revise marks it again.
    if (std::exchange(mNeedRecalc, false))
        mCurrentValue = mInitValue + mPropertyRevise;
    return mCurrentValue;
}

bool CombatAttr::Init() {
    AddAll({});
    return true;
}

bool CombatAttr::Init(const Dict<int, float>& initList) {
    mProperties.Clear();
    AddAll(initList);
    return true;
}

void CombatAttr::AddAll(const Dict<int, float>& initList) {
    for (const CombatAttrType type : EnumValues<CombatAttrType>())
        mProperties.Add(type, {ToNumber(type), initList.Get(ToNumber(type))});
}

bool CombatAttr::Refresh(const Dict<int, float>& initList) {
    // Properties that the list does not name keep their values.
    for (const auto& [id, value] : initList)
        mProperties[static_cast<CombatAttrType>(id)].Set(value);
    return true;
}

float CombatAttr::GetValue(CombatAttrType propertyID) {
    if (PropertyData* property = mProperties.Find(propertyID))
        return property->GetValue();
    MyLog::LogError("not fount ID = [{0}]CombatAttrType", propertyID);
    return 0;
}

void CombatAttr::Revise(CombatAttrType propertyID, float value) {
    if (PropertyData* property = mProperties.Find(propertyID))
        property->Revise(value);
    else
        MyLog::LogError("not fount = [{0}] CombatAttrType", propertyID);
}

} // namespace game::battle
