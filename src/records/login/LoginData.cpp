#include "records/login/LoginData.h"

#include "base/Class.h"

namespace game {

void NoticeData_V1::Describe(Class<NoticeData_V1>& c) {
    c.Field<&NoticeData_V1::notices>();
}

void LoginData_V1::Describe(Class<LoginData_V1>& c) {
    c.Field<&LoginData_V1::servers>();
    c.Field<&LoginData_V1::hasPlayerServers>();
    c.Field<&LoginData_V1::account>();
    c.Field<&LoginData_V1::login_id>();
    c.Field<&LoginData_V1::token>();
    c.Field<&LoginData_V1::errorMsg>();
    c.Field<&LoginData_V1::nickname>();
    c.Field<&LoginData_V1::headimgurl>();
    c.Field<&LoginData_V1::lastLoginServerId>();
    c.Field<&LoginData_V1::playerPermission>();
    c.Field<&LoginData_V1::noticeData>();
    c.Field<&LoginData_V1::playerInfo>();
    c.Field<&LoginData_V1::accountCheck>();
}

} // namespace game
