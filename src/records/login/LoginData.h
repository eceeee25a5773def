#pragma once

#include "records/login/Account.h"
#include "records/login/NoticeInfo.h"

namespace game {

class NoticeData_V1 : public Object {
public:
    static void Describe(Class<NoticeData_V1>& c);

    List<Ref<NoticeInfo>> notices;
};

/// The login service's answer. It travels as JSON only.
class LoginData_V1 : public Object {
public:
    static void Describe(Class<LoginData_V1>& c);

    List<Ref<LoginServerInfo>> servers;
    List<int> hasPlayerServers;
    NullableString account;
    int login_id = 0;
    NullableString token;
    NullableString errorMsg;
    NullableString nickname;
    NullableString headimgurl;
    int lastLoginServerId = 0;
    int playerPermission = 0;
    Ref<NoticeData_V1> noticeData;
    List<Ref<PlayerInfo>> playerInfo;
    AccountCheckResult accountCheck = AccountCheckResult::Error;
};

} // namespace game
