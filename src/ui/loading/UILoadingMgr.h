#pragma once

#include "base/Enum.h"
#include "framework/Singleton.h"

#include <string>

namespace game {

class LoadingUI;

GAME_ENUM(LoadingEnum, Simple, Game, Download);

/// The screen that covers a scene load. The loader opens it, reports progress, waits for LoadingWait and until the
/// window manager needs no refresh, and closes it.
class UILoadingMgr final : public Singleton<UILoadingMgr> {
public:
    static constexpr const char* SIMPLE_LOADING = "SimpleLoading";
    static constexpr const char* GAME_LOADING = "GameLoading";

    void Open(LoadingEnum kind);
    /// Empty, with an error, for a kind that has no window.
    std::string GetLoadingName(LoadingEnum kind) const;
    /// In percent. 100 ends the load, as does any value while there is no screen.
    void SetProgress(int v);
    /// Takes effect in the next frame.
    void LoadEnd();
    void CloseLoading();

    /// The seconds that the screen needs to show the last progress.
    float LoadingWait() const;
    bool HasLoading() const { return static_cast<bool>(loading); }
    /// True also before the first load.
    bool IsOnLoading() const { return mLoadState == LoadState::Loading; }

private:
    enum class LoadState { Loading, LoadEnd };

    Weak<LoadingUI> loading;
    LoadState mLoadState = LoadState::Loading;
};

} // namespace game
