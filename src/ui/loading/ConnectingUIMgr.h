#pragma once

#include "framework/Singleton.h"
#include "ui/loading/BlockingOverlay.h"
#include "ui/windows/UIConfig.h"

namespace game {

using ConnectingHandel = OverlayHandle;

/// Shown while the client waits. For its first second it switches the pointer off, except during the tutorial; after
/// that its template covers the screen.
class ConnectingUI final : public OverlayView {
public:
    static constexpr const char* UIName = "ConnectingUI";
    /// How the login registers it: over the loading screens, under the boxes on top of everything, kept across scenes.
    static UIConfig Registration();

private:
    void CreateImp(const Value& val) override;
    void DestroyImp() override;
    void GivePointerBack();

    /// Set while this screen keeps the pointer off.
    Ref<IEventHandle> eventH;
};

/// `const auto waiting = ConnectingUIMgr::singleton()->Open();` for as long as a request is under way.
class ConnectingUIMgr final : public Singleton<ConnectingUIMgr, OverlayMgr> {
public:
    ConnectingUIMgr() : Singleton(ConnectingUI::UIName) {}
    void ClearSingleton() override;
};

} // namespace game
