#pragma once

#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/login/DevicesData.h"
#include "records/login/Enums.h"

#include <cstdint>

namespace game {

/// The request of the version check.
class GameToGetVersion : public Object {
public:
    static void Describe(Class<GameToGetVersion>& c);

    NullableString exeVersion;
    NullableString resVersion;
    int platformid = 0;
    NullableString systemType;
    Ref<DevicesData> device;
    int getType = 0;
};

/// The request of the version check, with the id of the resource set.
class GameToGetVersion_V1 : public GameToGetVersion {
public:
    static void Describe(Class<GameToGetVersion_V1>& c);

    int resId = 0;
};

/// The current versions of the program and its resources, and where to get them.
class DownLoadData : public Object {
public:
    static void Describe(Class<DownLoadData>& c);

    NullableString exeVersion;
    NullableString resVersion;
    NullableString exeUrl;
    NullableString resUrl;
    NullableString webResourceUrl;
};

/// The answer of the version check.
class GetVersionData : public Object {
public:
    static void Describe(Class<GetVersionData>& c);

    Ref<DownLoadData> downloadData;
    VersionCheckResult result = VersionCheckResult::Error;
    AccountCheckResult acresult = AccountCheckResult::Error;
    int64_t crc = 0;
    bool isOpenLoginWay = false;
    NullableString loginUrl;
};

/// The answer of the version check for one resource set.
class GetVersionDataByRes : public Object {
public:
    static void Describe(Class<GetVersionDataByRes>& c);

    Ref<DownLoadData> downloadData;
    VersionCheckResult result = VersionCheckResult::Error;
    AccountCheckResult acresult = AccountCheckResult::Error;
    int64_t crc = 0;
    bool isOpenLoginWay = false;
    NullableString loginUrl;
};

/// A resource set and its login address.
class ResIdAndLoginUrlData : public Object {
public:
    static void Describe(Class<ResIdAndLoginUrlData>& c);

    int resId = 0;
    NullableString loginUrl;
};

} // namespace game
