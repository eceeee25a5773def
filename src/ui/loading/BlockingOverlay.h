#pragma once

// What the connecting screen and the input mask share: one window, which stays open while anybody holds a handle.

#include "framework/threads/ThreadSafeDisposable.h"
#include "ui/windows/View.h"

namespace game {

class OverlayMgr;

class OverlayView : public View {
public:
    bool OnBack() override { return false; }

    int refCount = 0;
};

/// One holder's count. Dropping the last reference to it does what Dispose does, a frame later.
class OverlayHandle final : public ThreadSafeDisposable {
public:
    OverlayHandle(OverlayMgr& manager, const Ref<OverlayView>& view);

private:
    void OnDispose(bool disposing) override;

    const Weak<OverlayMgr> manager;
    const Weak<OverlayView> view;
};

class OverlayMgr : public Object {
public:
    explicit OverlayMgr(std::string windowName) : windowName(std::move(windowName)) {}

    /// When the window cannot be opened, the handle counts on nothing.
    [[nodiscard]] Ref<OverlayHandle> Open();
    /// Whatever the count. The handles that are still held then count on nothing.
    void Close();
    bool IsOpen() const { return static_cast<bool>(curLoadUI); }

private:
    friend OverlayHandle;

    const std::string windowName;
    Weak<OverlayView> curLoadUI;
};

} // namespace game
