#pragma once

// The visible part of a window: the component on the root of its template. A window's class derives from this, fills
// its fields in a creation hook, and overrides whichever of the other hooks it needs.
//
//   UIMgr::OpenAsync(name, data)   calls CreateImp();     on an open window, RefreshView()
//   UIMgr::Open(name, value)       calls CreateImp(val);  on an open window, RefreshView(val)
//
// Each view draws its canvas through a camera of its own, which the manager places, orders and switches off behind a
// full-screen window. Further cameras in the template (for models) follow it. Views further down in the template are
// child views: they are created and closed with this one, and have no window.

#include "tables/SystemSwitchMgr.h"
#include "ui/core/EventCore.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/WindowData.h"

namespace game {

class Animation;
class Camera;
class Canvas;
class IUIItemReturnInstance;
class Window;
struct FrameTimer;

class View : public UIItemWidget, public ISwitchView {
public:
    static void Describe(Class<View>& c);

    /// Null for a child view. It stays after the window has closed.
    const Ref<Window>& window() const { return mWindow; }
    /// What the window was opened with, also for a child view; null when that is no T.
    template <class T>
    Ref<T> Data() const {
        return As<T>(WindowDataOfRoot());
    }

    /// Closes the window; the view is destroyed in the next frame.
    virtual void Close();

    // Hooks

    /// False refuses the new value or data, and the window stays where it is in the stack.
    virtual bool RefreshView(const Value& val) { return true; }
    virtual bool RefreshView() { return true; }
    virtual void UpdateView(const FrameTimer& ft) {}
    /// The back key. Closes the window, unless it is the last visible one. False asks the player whether to quit.
    virtual bool OnBack();
    virtual void BecomeTopView();
    virtual void LoseTopView();
    /// A broadcast of the manager; goes on to `eventCore`.
    virtual void OnEvent(const std::string& sevent, const Value& obj);
    /// At the end of creation, and whenever a full-screen window no longer covers this one.
    virtual void Show();
    /// When a full-screen window has covered this one.
    virtual void Hide() {}
    virtual void Open() { Show(); }

    /// Shows or hides the node.
    void Show(bool bShow) { node()->SetActive(bShow); }
    /// False while a full-screen window above blocks it.
    bool Visible() const { return mVisible; }
    bool IsVisible() const;
    bool IsTopView() const;
    /// That of its camera, or 0.
    int Depth() const;

    // Pop-ups, child views and tabs

    using UIItemWidget::AddReturnInstance;
    /// The back key closes it before this view. Adding it again makes it the newest.
    void AddReturnInstance(const Ref<IUIItemReturnInstance>& ins);
    void AddReturnInstance(const Ref<Node>& obj, std::function<bool()> isOpen, std::function<bool()> close);
    /// Closes the newest open pop-up, and tells whether one closed.
    bool CloseItem();

    void AddChild(const Ref<View>& childView) { childViews.Add(childView); }
    const List<Ref<View>>& childs() const { return childViews; }
    bool hasChild() const { return !childViews.IsEmpty(); }

    /// Reports that tab bar `tabId` now shows `val`.
    void WindowTabActivate(const Value& val, int tabId);

    // Canvas and cameras

    const Ref<Canvas>& canvas() const { return mCanvas; }
    const Ref<Canvas>& RootCanvas() const { return mCanvas; }
    const List<Ref<Camera>>& cameraOrders() const { return CameraOrders; }
    /// Of `cameraOrders`, one that came after the view opened and drew below its canvas then, as the backdrop of a
    /// show does; it keeps drawing below.
    bool DrawsUnderCanvas(const Ref<Camera>& camera) const { return camerasUnderCanvas.Contains(camera); }
    /// The template gave the canvas a camera, which is then left alone.
    bool useCustomCamera() const { return customCamera; }
    virtual void SetLayer(int sortingOrder, float planeDistance);
    /// Moves a node into another view, and keeps its place on the screen.
    void MoveTo(const Ref<Node>& trans, const Ref<View>& destView, const Ref<Node>& destTrans = {});
    void BlockCamera(const Ref<Camera>& ca, bool block);

    virtual void PlayAnimation(const Ref<Animation>& ani, const std::string& name, bool forward);
    /// Switches music and effects, if the window is registered as silent.
    void ActiveSound(bool bActive);

    // For the window and the manager

    bool Create(const Ref<Window>& win) { return CreateWith(win, nullptr); }
    bool Create(const Ref<Window>& win, const Value& val) { return CreateWith(win, &val); }
    void MakeCamera();
    /// Gathers the cameras in the view's hierarchy, also those that came or left after it opened; tells whether
    /// they changed.
    bool CollectCameras();
    /// A view that is blocked takes no input, whether it is drawn or not.
    void EnableCamera(bool bEnable, bool bBlock);
    void StartDestory() override;

    std::string switchWindowName() const override;
    int switchTabMemberId() const override;

    /// Passes false for the show that ends creation.
    Event<bool> onShow{this};
    Event<bool> onViewCameraActivateEvent{this};
    /// Just before the creation hook.
    Event<> onViewCreateInitEnd{this};
    Event<const Ref<View>&> OnClose{this};
    EventCore eventCore;

    Weak<View> parentView;
    /// An image that is given the frosted-glass material.
    Ref<Node> GlassBackGround;
    /// The manager has placed the view in its stack.
    bool hasOpened = false;

protected:
    virtual void CreateImp() {}
    virtual void CreateImp(const Value& val) {}

    void DestroyImp() override;
    void DestroyDelay() override;
    void OnDestroy() override;
    void OnMarkedDestroyed() override;

    bool hasClose() const { return closed; }

private:
    bool CreateWith(const Ref<Window>& win, const Value* val);
    void _init();
    void CollectCanvasAndChildViews();
    void SetUpCanvas();
    void _Close();
    Ref<Camera> CanvasCamera() const;
    Ref<WindowData> WindowDataOfRoot() const;

    Ref<Window> mWindow;
    Ref<Canvas> mCanvas;
    List<Ref<View>> childViews;
    List<Ref<Camera>> CameraOrders;
    List<Ref<Camera>> camerasUnderCanvas;
    Dict<Weak<Camera>, LayerMask> dicEventMask;
    List<Ref<IUIItemReturnInstance>> UIItemWidgetCloseMgr;
    bool bCreated = false;
    bool closed = false;
    bool customCamera = false;
    bool enableStatus = false;
    bool mVisible = false;
};

/// A window or a child view that needs no code.
class SimpleView final : public View {};

} // namespace game
