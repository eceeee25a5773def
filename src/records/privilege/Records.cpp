#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/privilege/Enums.h"
#include "records/privilege/PrivilegeData.h"

namespace game::privilege {

void PrivilegeData::Describe(Class<PrivilegeData>& c) {
    c.Field<&PrivilegeData::id>(1);
    c.Field<&PrivilegeData::OverSecond>(2);
}

void DetailPrivilegeValue::Describe(Class<DetailPrivilegeValue>& c) {
    c.Field<&DetailPrivilegeValue::privilegeEnumID>(1);
    c.Field<&DetailPrivilegeValue::privilegeID>(2);
    c.Field<&DetailPrivilegeValue::calculateType>(3);
    c.Field<&DetailPrivilegeValue::value>(4);
    c.Field<&DetailPrivilegeValue::LimitNumber>(5);
}

void DetailPrivilege::Describe(Class<DetailPrivilege>& c) {
    c.Field<&DetailPrivilege::privilegeEnumID>(1);
    c.Field<&DetailPrivilege::DetailValues>(2);
}

void PrivilegePackage::Describe(Class<PrivilegePackage>& c) {
    c.Field<&PrivilegePackage::id>(1);
    c.Field<&PrivilegePackage::privilegeEnumID>(2);
    c.Field<&PrivilegePackage::UsedPrivileges>(3);
}

void PrivilegePublicDatas::Describe(Class<PrivilegePublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(261);
    c.Field<&PrivilegePublicDatas::Privileges>(1);
    c.Field<&PrivilegePublicDatas::CumulativeNumberDic>(2);
    c.Field<&PrivilegePublicDatas::RunningPrivileges>(3);
}

} // namespace game::privilege

void game::RegisterPrivilegeRecords(PublicSerializer& model) {
    using namespace privilege;

    model.Add<PrivilegePublicDatas>(140);
    model.Add<PrivilegeData>(512);
    model.Add<DetailPrivilege>(513);
    model.Add<DetailPrivilegeValue>(514);
    model.Add<PrivilegePackage>(515);

    model.Add<PrivilegeEnum>(704);

    model.Add<Dict<int, Ref<PrivilegeData>>>(895);
    model.Add<Dict<PrivilegeEnum, int>>(896);
    model.Add<Dict<Guid, Ref<PrivilegePackage>>>(897);
    model.Add<List<Ref<DetailPrivilegeValue>>>(898);
    model.Add<std::pair<PrivilegeEnum, int>>(991);
    model.Add<std::pair<Guid, Ref<PrivilegePackage>>>(992);
    model.Add<std::pair<int, Ref<PrivilegeData>>>(1020);
}
