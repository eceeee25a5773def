#pragma once

// Records that travel as JSON only.

#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"

namespace game {

/// One of a channel's login parameters.
struct KVInfo {
    static void Describe(Class<KVInfo>& c);

    NullableString key;
    NullableString v;
};

/// The request to the login service.
struct GameToLoginData_V1 {
    static void Describe(Class<GameToLoginData_V1>& c);

    int platformid = 0;
    NullableString systemType;
    List<KVInfo> config;
};

/// A user's profile at a social-login provider.
struct PlatWeiXinUserInfo {
    static void Describe(Class<PlatWeiXinUserInfo>& c);

    NullableString openid;
    NullableString nickname;
    NullableString sex;
    NullableString language;
    NullableString city;
    NullableString province;
    NullableString country;
    NullableString headimgurl;
    NullableString unionid;
};

/// Where an IP address lies.
struct SinaData {
    static void Describe(Class<SinaData>& c);

    int ret = 0;
    int start = 0;
    int end = 0;
    NullableString country;
    NullableString province;
    NullableString city;
    NullableString district;
    NullableString isp;
    NullableString type;
    NullableString desc;
};

} // namespace game
