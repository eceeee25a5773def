#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace game {

class Camera;
class View;
class Window;

/// The manager's drawing order: which camera depth each view has, which views a full-screen window has switched off,
/// which window is the top one, and where in the world each view stands.
class WindowStack {
public:
    /// Views stand this far apart along x, so that no camera sees the models and effects of another.
    static constexpr float UIINTERVAL_X = -300;

    explicit WindowStack(const Ref<Camera>& uiCamera);

    /// `windows` are in the order of opening.
    void UpdateRefresh(List<Ref<Window>> windows);
    /// Gives the key to the highest view that does not ignore it.
    bool OnDeviceBack() const;
    void Clear();

    Ref<Window> normalTopWindow() const { return mNormalTopWindow; }
    /// That of the top Normal window; without one, that of the highest visible Fix window.
    Ref<View> GlobalTopView() const;
    Ref<View> topFullView() const { return mTopFullView; }

    void SetPositionAvailable(const Ref<View>& view);
    void CameraPositionRelease(const Ref<View>& view);

private:
    void AssignCameraDepths(const List<Ref<View>>& views) const;
    void SwitchCameras(const List<Ref<View>>& views);
    void SetNormalTopWindow(const Ref<Window>& normal, const Ref<Window>& global);
    void PlaceInSlot(const View& view, int slot) const;

    float FirstCameraDepth = 0;
    Vector3 FirstCameraPos;
    Ref<Window> mNormalTopWindow;
    Ref<Window> mGlobalTopWindow;
    Weak<View> mTopFullView;
    List<Weak<View>> curSortWindow; // lowest first
    List<Weak<View>> cameraPositionStatus;
};

} // namespace game
