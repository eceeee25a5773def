#pragma once

#include "base/Event.h"
#include "base/Task.h"

namespace game {

/// The login plugin as start-up sees it, in the order of the calls.
class IGameLogin {
public:
    virtual ~IGameLogin() = default;

    /// Registers the login's windows, long before the other plugins' Create.
    virtual void InitPlugin() = 0;
    /// Opens the start window and begins the download check.
    virtual void CreateGameStart() = 0;
    /// Start-up waits for it.
    virtual Task<> DownloadEndTask() = 0;
    /// The progress of loading, from 0 to 1.
    virtual void Report(float fraction) = 0;
    /// Whether the game needs its connection.
    virtual bool isLoadNet() const { return true; }
    virtual void CreateLogin() = 0;
    /// One frame later. From here on the plugin is in charge.
    virtual void NotifyGameStartEnd() = 0;

    /// What Report is given, from the end of the download check on.
    Event<float> onStartResProgressEvent;

    // Milestones, for analytics.
    Event<> HotfixDownloadSuccessEvent;
    Event<> GameResourceLoadSuccessEvent;
    Event<> SdkLoginSuccesssEvent;
    Event<> RegisterAccountSuccessEvent; // no present channel registers accounts
    Event<> GameLoginSuccessEvent;
    Event<int /*serverID*/> EnterGameServerEvent;
    Event<> CreatePlayerSuccessEvent;
};

} // namespace game
