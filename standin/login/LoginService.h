#pragma once

// The stand-in for the login and version service and for the download host, over real HTTP. It lets every account in
// and lists three servers, all behind the one gate. Faults, and answers that are no records, go through `http`.

#include "base/Callback.h"
#include "records/login/LoginData.h"
#include "records/login/VersionCheck.h"
#include "standin/http/HttpService.h"

#include <mutex>

namespace game::standin {

class GameServer;

class LoginService final : public Object {
public:
    /// The server must have its AccountAnswers. Port 0 lets the system choose.
    explicit LoginService(GameServer& server, int port = 0);

    // Each later answer passes through `change` before it is sent. That runs on a thread of the service.
    void ChangeVersionAnswers(Action<GetVersionData&> change);
    void ChangeLoginAnswers(Action<LoginData_V1&> change);

    /// Serves a folder that `doziv-tool pack` wrote, and has every client update to that version in it.
    void Publish(const std::string& folder, const std::string& version);

private:
    std::string AnswerVersion(const std::string& request);
    std::string AnswerLogin(const std::string& request);
    List<Ref<LoginServerInfo>> Servers() const;

    const int gatePort;
    std::mutex mutex; // guards the next four
    std::string published;
    Ref<PlayerInfo> character;
    Action<GetVersionData&> changeVersion;
    Action<LoginData_V1&> changeLogin;

public:
    HttpService http; // last: its threads use the members above
};

} // namespace game::standin
