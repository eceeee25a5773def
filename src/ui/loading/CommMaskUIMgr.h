#pragma once

#include "framework/Singleton.h"
#include "ui/loading/BlockingOverlay.h"
#include "ui/windows/UIConfig.h"

namespace game {

using CommMaskUIHandel = OverlayHandle;

/// Covers the screen while something must not be interrupted.
class CommMaskUI final : public OverlayView {
public:
    static constexpr const char* UIName = "CommMaskUI";
    /// How the login registers it.
    static UIConfig Registration() { return UIConfig(UIName, "UI/Common/CommMaskUI"); }
};

class CommMaskUIMgr final : public Singleton<CommMaskUIMgr, OverlayMgr> {
public:
    CommMaskUIMgr() : Singleton(CommMaskUI::UIName) {}
    void ClearSingleton() override;

    /// Open in the form that MemoryMgr::openInputMask takes: the result ends the block.
    Action<> BlockInput();
};

} // namespace game
