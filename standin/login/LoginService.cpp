/*
 * Answers the client's version check and login over HTTP and serves the folders it downloads from.
 * The handlers run on the service's threads and read what the other side sets (the published
 * version, the last character given, the two change hooks), so both sides take the mutex first.
 * The version answer points the client back to this same service for login and downloads; the
 * login answer then sends it to the gate.
 */
#include "standin/login/LoginService.h"

#include "base/Bytes.h"
#include "base/Json.h"
#include "records/login/LoginRequest.h"
#include "standin/login/AccountAnswers.h"

namespace game::standin {
namespace {

/// Below the service's address. The client adds its line of versions and its platform.
constexpr const char* DownloadRoot = "download/";
constexpr const char* VersionsFolder = "alpha/Android/";
/// The pictures that the server's records name, below the download root and in the content.
constexpr const char* WebPictures = "web/";
constexpr const char* WebPicturesFolder = "/Web";

// Undoes percent-encoding: for "%7B" the two digits become "{", and i += 2 with the loop's own
// step moves past all three characters. A plus sign stays a plus sign.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            plain += AsText(FromHex(text.substr(i + 1, 2)));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

} // namespace

LoginService::LoginService(GameServer& server, int port) : gatePort(server.gate.port()), http(port) {
    // Keeps a clone, so that the login threads work on a record of their own under the mutex and
    // not on the one the event passes.
    server.Get<AccountAnswers>()->onCharacterGiven.Add(this, [this](const PlayerInfo& info) {
        const std::lock_guard lock(mutex);
        character = info.Clone();
    });
    for (const char* path : {"api/GetVersion_V1/", "api/GetVersion/"})
        http.Serve(path, [this](const std::string& request) { return AnswerVersion(request); });
    http.Serve("api/Login_V1/", [this](const std::string& request) { return AnswerLogin(request); });
    http.ServeFolder(std::string(DownloadRoot) + WebPictures, server.contentFolder + WebPicturesFolder);
}

void LoginService::ChangeVersionAnswers(Action<GetVersionData&> change) {
    const std::lock_guard lock(mutex);
    changeVersion = std::move(change);
}

void LoginService::ChangeLoginAnswers(Action<LoginData_V1&> change) {
    const std::lock_guard lock(mutex);
    changeLogin = std::move(change);
}

void LoginService::Publish(const std::string& folder, const std::string& version) {
    // The folder is served before the version is set, so no client is told to update to files that
    // cannot be fetched yet.
    http.ServeFolder(std::string(DownloadRoot) + VersionsFolder, folder);
    const std::lock_guard lock(mutex);
    published = version;
}

std::string LoginService::AnswerVersion(const std::string& request) {
    const auto asked = FromJson<Ref<GameToGetVersion_V1>>(AsText(FromBase64(request)));
    const std::lock_guard lock(mutex);
    // Compares for equality, not for order: with "1.2.0" published, a client on "1.3.0" is told to
    // download as well. Until something is published, every client counts as up to date.
    const bool upToDate = published.empty() || asked->resVersion.str() == published;

    const auto answer = New<GetVersionData>();
    answer->result = upToDate ? VersionCheckResult::Newest : VersionCheckResult::NewResDownload;
    answer->acresult = AccountCheckResult::AccountCheckOff;
    answer->loginUrl = http.url();
    answer->downloadData = New<DownLoadData>();
    answer->downloadData->exeVersion = asked->exeVersion;
    answer->downloadData->resVersion = published;
    answer->downloadData->resUrl = http.url() + DownloadRoot;
    answer->downloadData->webResourceUrl = http.url() + DownloadRoot;
    // Runs last, so it can override any field set above. The mutex is held meanwhile and is not
    // recursive: the hook must not call Publish or either Change method.
    if (changeVersion)
        changeVersion(*answer);
    return ToJson(answer);
}

std::string LoginService::AnswerLogin(const std::string& request) {
    const auto asked = FromJson<GameToLoginData_V1>(Unescape(request));
    const std::lock_guard lock(mutex);

    const auto answer = New<LoginData_V1>();
    answer->accountCheck = AccountCheckResult::Success;
    answer->account = asked.config.Find([](const KVInfo& pair) { return pair.key.str() == "account"; }).v;
    answer->token = AccountAnswers::TokenOf(answer->account);
    answer->login_id = 1;
    answer->servers = Servers();
    answer->noticeData = New<NoticeData_V1>();
    // Only the account that owns the character sees it; any other account still logs in, but with
    // no player listed.
    if (character && character->account == answer->account) {
        answer->playerInfo.Add(character);
        answer->hasPlayerServers.Add(character->app_id);
        answer->lastLoginServerId = character->app_id;
    }
    if (changeLogin)
        changeLogin(*answer);
    return ToJson(answer);
}

List<Ref<LoginServerInfo>> LoginService::Servers() const {
    List<Ref<LoginServerInfo>> servers;
    const auto add = [&](const char* name, GameServerStateEnum state) {
        const auto server = servers.Add(New<LoginServerInfo>());
        // Counted after the server is added, so the ids run 1, 2, 3 in the order of the calls
        // below.
        server->app_id = servers.Count();
        server->sName = name;
        server->state = state;
        const auto gate = server->gateInfos.Add(New<GateInfo>());
        gate->game_app_id = server->app_id;
        gate->public_ip = "127.0.0.1";
        gate->public_port = gatePort;
        return server;
    };
    add("Lowmere", GameServerStateEnum::Free)->isRecommend = true;
    add("Highcairn", GameServerStateEnum::Full)->isNew = true;
    add("Thornwood", GameServerStateEnum::Maintain)->maintenance_end_time = std::numeric_limits<int>::max();
    return servers;
}

} // namespace game::standin
