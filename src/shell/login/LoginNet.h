#pragma once

// The login on the gate's connection:
//
//   on every new link    CheckGameVersion and Verify, ahead of the queue and without ids
//   SuccessHandshake     what is still pending goes out again, and the link counts as connected
//   VerifyCallBack       the account's first character is selected, or the player is asked to create one
//   SelectPlayerStart    builds the player, whose logics take over at SelectPlayerEnd
//
// After a reconnect with a player, only the first two happen. The gate's news of versions becomes a prompt to update.

#include "framework/Singleton.h"
#include "net/targets/PushTable.h"
#include "records/login/Remote.h"

namespace game {

class NetChannelSink;

class LoginNet final : public Singleton<LoginNet>, public INetReciver {
public:
    /// Between AccountNet's ReInit and its Connect.
    void RegNet();
    void SelectPlayer(const PlayerInfo& info);
    /// Selects the character too, if the server creates it.
    Task<> NewPlayer(std::string name, int display_id);
    /// Goes back to the login, which will not sign in by itself.
    static void ToLogin();

    /// Answers every NewPlayer, also one that succeeds.
    Event<eCreatePlayerResult, const std::string& /*name*/> onNameErrorEvent{this};

private:
    void BindPushes(PushTable& pushes) override;

    void OnConnect(const Ref<NetChannelSink>& net);
    void SuccessHandshake();
    void VerifyCallBack(eVerifyResult result, const List<Ref<PlayerInfo>>& players);
    void OnRefused(eVerifyResult result);
    void OnPlayerCreated(const PlayerInfo& info);
    void SelectPlayerStart(const Ref<PlayerAsyncData>& data);
    void SelectPlayerEnd();

    // LoginNetVersions.cpp
    void GetGameVersionCheckResult(const Ref<GetVersionData>& ret);
    void GameVersionUpdate(const Ref<ResDatas>& ret);
    void UpdateWebResourceRoot(const std::string& url);
    Task<> PopExe(std::string version, std::string url);
    void PopRelogin(const std::string& version);
};

} // namespace game
