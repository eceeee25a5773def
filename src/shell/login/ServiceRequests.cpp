/*
 * Builds the addresses for the version check, the login and the download reports. Each request
 * record is written as JSON and placed in the path: version requests as Base64 behind the
 * configured LoginUrl, the login as escaped text behind the service its caller names. NewRequest
 * fills what the version requests share, and the public functions add the rest.
 */
#include "shell/login/ServiceRequests.h"

#include "base/Text.h"
#include "framework/text/StringUtil.h"
#include "records/login/LoginRequest.h"
#include "records/login/VersionCheck.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "resources/http/HttpClient.h"
#include "shell/http/HttpTool.h"
#include "shell/main/GameMain.h"
#include "shell/platform/device/DeviceInfo.h"

namespace game::ServiceRequests {
namespace {

// Works for a record with these four fields; resId and device are left to the caller.
template <class Request>
Ref<Request> NewRequest() {
    const auto request = New<Request>();
    request->platformid = _ResourceMgr::GetPlatformNameId();
    request->systemType = _ResourceMgr::GetPlatformName();
    request->exeVersion = GameConfig::Current().ExeVersion;
    request->resVersion = GameMain::personalData().mVersion;
    return request;
}

/// The service takes the "+", "/" and "=" of Base64 as they are.
std::string VersionUrl(const char* path, const std::string& json) {
    return GameConfig::Current().LoginUrl + path + StringUtil::Base64::EncodeBase64(json);
}

} // namespace

Ref<GameToGetVersion_V1> InstalledVersions() {
    const auto request = NewRequest<GameToGetVersion_V1>();
    request->resId = GameConfig::Current().resId;
    return request;
}

std::string VersionCheckUrl() {
    const auto request = InstalledVersions();
    request->device = DeviceInfo::GetDevice();
    return VersionUrl("api/GetVersion_V1/", ToJson(request));
}

// The parameters become a list of key and value pairs in the JSON. A value "a#b?c" ends up in the
// path as "a%23b%3Fc".
std::string LoginUrl(const std::string& service, int platformId, const Dict<std::string, std::string>& loginParams) {
    GameToLoginData_V1 request{.platformid = platformId};
    for (const auto& [key, value] : loginParams)
        request.config.Add({key, value});
    // Of the reserved characters, these two would end the path.
    return service + "api/Login_V1/" + Replace(Replace(Http::EscapeUri(ToJson(request)), "#", "%23"), "?", "%3F");
}

void ReportDownload(DownloadStep step) {
    const auto request = NewRequest<GameToGetVersion>();
    request->device = DeviceInfo::GetDevice();
    // Sent as a number: 1 for Accepted, 2 for Finished.
    request->getType = static_cast<int>(step);
    HttpTool::ReportGetHttp<Ref<GetVersionData>>(VersionUrl("api/GetVersion/", ToJson(request)), MaxVersionAnswer);
}

} // namespace game::ServiceRequests
