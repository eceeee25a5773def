/*
 * Opens one window for several holders and closes it when the last handle is disposed of, or at
 * once through Close.
 */
#include "ui/loading/BlockingOverlay.h"

#include "ui/windows/UIMgr.h"

namespace game {

OverlayHandle::OverlayHandle(OverlayMgr& manager, const Ref<OverlayView>& view) : manager(&manager), view(view) {
    if (view)
        ++view->refCount;
}

void OverlayHandle::OnDispose(bool /*disposing*/) {
    // A handle to a window that has since been replaced must not close its successor, hence the
    // comparison with curLoadUI.
    if (view && --view->refCount <= 0 && manager && manager->curLoadUI == view)
        manager->Close();
}

Ref<OverlayHandle> OverlayMgr::Open() {
    if (!curLoadUI || curLoadUI->window()->isClosing())
        curLoadUI = As<OverlayView>(UIMgr::singleton()->Open(windowName));
    return New<OverlayHandle>(*this, curLoadUI);
}

void OverlayMgr::Close() {
    const Ref<OverlayView> view = std::exchange(curLoadUI, nullptr);
    if (const auto ui = UIMgr::singleton(); ui && view)
        ui->CloseAndUnlist(view->window());
}

} // namespace game
