#include "records/login/LoginRequest.h"

#include "base/Class.h"

namespace game {

void KVInfo::Describe(Class<KVInfo>& c) {
    c.Field<&KVInfo::key>();
    c.Field<&KVInfo::v>();
}

void GameToLoginData_V1::Describe(Class<GameToLoginData_V1>& c) {
    c.Field<&GameToLoginData_V1::platformid>();
    c.Field<&GameToLoginData_V1::systemType>();
    c.Field<&GameToLoginData_V1::config>();
}

void PlatWeiXinUserInfo::Describe(Class<PlatWeiXinUserInfo>& c) {
    c.Field<&PlatWeiXinUserInfo::openid>();
    c.Field<&PlatWeiXinUserInfo::nickname>();
    c.Field<&PlatWeiXinUserInfo::sex>();
    c.Field<&PlatWeiXinUserInfo::language>();
    c.Field<&PlatWeiXinUserInfo::city>();
    c.Field<&PlatWeiXinUserInfo::province>();
    c.Field<&PlatWeiXinUserInfo::country>();
    c.Field<&PlatWeiXinUserInfo::headimgurl>();
    c.Field<&PlatWeiXinUserInfo::unionid>();
}

void SinaData::Describe(Class<SinaData>& c) {
    c.Field<&SinaData::ret>();
    c.Field<&SinaData::start>();
    c.Field<&SinaData::end>();
    c.Field<&SinaData::country>();
    c.Field<&SinaData::province>();
    c.Field<&SinaData::city>();
    c.Field<&SinaData::district>();
    c.Field<&SinaData::isp>();
    c.Field<&SinaData::type>();
    c.Field<&SinaData::desc>();
}

} // namespace game
