#pragma once

#include "base/NullableString.h"
#include "base/Ref.h"

namespace game {

/// A version that a platform can download.
class PlatformData : public Object {
public:
    static void Describe(Class<PlatformData>& c);

    int id = 0;
    NullableString url;
    NullableString version;
};

/// The news that a platform has a new program or new resources.
class PlatformDatas : public Object {
public:
    static void Describe(Class<PlatformDatas>& c);

    int plateFormId = 0;
    Ref<PlatformData> exeData;
    Ref<PlatformData> resData;
};

/// A version of a resource set that can be downloaded.
class ResData : public Object {
public:
    static void Describe(Class<ResData>& c);

    int id = 0;
    NullableString url;
    NullableString version;
    NullableString desc;
};

/// The news that a resource set has a new program or new resources.
class ResDatas : public Object {
public:
    static void Describe(Class<ResDatas>& c);

    int resId = 0;
    Ref<ResData> exeData;
    Ref<ResData> resData;
};

} // namespace game
