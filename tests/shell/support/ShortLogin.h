#pragma once

#include "base/List.h"
#include "net/targets/PushTable.h"
#include "shell/main/IGameLogin.h"

namespace game {

/// Takes the login plugin's part in a test. It shows nothing and asks no web service, and on the gate does only the
/// handshake and the selection.
class ShortLogin final : public Object, public IGameLogin, public INetReciver {
public:
    void Connect(int port);

    /// What start-up reported.
    List<float> progress;
    /// Start-up waits for it.
    Task<> download;

private:
    /// The two overlays of the login's windows that the game opens.
    void InitPlugin() override;
    void CreateGameStart() override;
    Task<> DownloadEndTask() override { return download; }
    void Report(float fraction) override { progress.Add(fraction); }
    void CreateLogin() override {}
    void NotifyGameStartEnd() override {}

    void BindPushes(PushTable& pushes) override;
    void Verify();
    void FinishHandshake();
    void SelectPlayerStart(const Ref<class PlayerAsyncData>& data);
    void SelectPlayerEnd();

    bool firstLogin = true;
};

} // namespace game
