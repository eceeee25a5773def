/*
 * Gives a widget a single resource set, sends its loads and instances through that, and disposes
 * of it however the widget ends. Two flags steer the ending: `_destroyImp` records that the undo
 * step was started, `mHasDestroy` that the widget is finished. Destroy() and OnDestroy both lead
 * to DestroyDelay, and whichever comes first raises `mHasDestroy` so that the other does not
 * repeat it.
 */
#include "ui/core/UIItemWidget.h"

#include "framework/time/TimeMgr.h"
#include "ui/core/UIItemReturnInstance.h"
#include "ui/windows/View.h"

namespace game {

void UIItemWidget::Describe(Class<UIItemWidget>& c) {
    c.Base<Component>();
}

const Ref<ResourceSet>& UIItemWidget::resources() {
    // The field is never reset, so a widget keeps the same set for life, even after it is
    // disposed.
    if (mResources.IsNull()) {
        mResources = New<ResourceSet>();
        if (mHasDestroy) // a late reply must not load what nobody will release
            mResources->Dispose();
    }
    return mResources;
}

void UIItemWidget::StartDestory() {
    // The flag goes up before the call, so a DestroyImp that leads back here does not run twice.
    if (!std::exchange(_destroyImp, true))
        DestroyImp();
}

void UIItemWidget::Destroy() {
    // Raised before the node is destroyed: an OnDestroy that follows finds it set and returns
    // early, which is why this path skips DestroyImp.
    if (std::exchange(mHasDestroy, true))
        return;
    DeleteInstance(node());
    ClearInstanceAndResource();
    DestroyDelay();
}

void UIItemWidget::OnDestroy() {
    // Stands before the early return, so the set is disposed even if an override of DestroyDelay
    // left it out. Dispose may therefore be called more than once on the same set.
    DisposeResources();
    if (std::exchange(mHasDestroy, true))
        return;
    // The qualified name bypasses overrides of StartDestory, but the DestroyImp that it calls is
    // still the derived one.
    UIItemWidget::StartDestory();
    DestroyDelay();
}

void UIItemWidget::DestroyDelay() {
    DisposeResources();
}

// A widget whose node was never active gets no OnDestroy, but may have been told to load.
void UIItemWidget::OnMarkedDestroyed() {
    mHasDestroy = true;
    DisposeResources();
}

void UIItemWidget::DisposeResources() {
    if (!mResources.IsNull())
        mResources->Dispose();
}

void UIItemWidget::ClearInstanceAndResource() {
    // Uses the field because resources() would make a set just to empty it.
    if (mResources)
        mResources->ClearAllInstanceAndResource();
}

void UIItemWidget::AddReturnInstance(bool bIsHide) {
    const Ref<View> view = node()->GetAbove<View>();
    if (!view)
        return;
    // A way of closing that is already on the node wins, whatever `bIsHide` says. One is added
    // only if there is none, and nothing happens outside a view.
    Ref<IUIItemReturnInstance> instance = node()->Get<IUIItemReturnInstance>();
    if (!instance && bIsHide)
        instance = node()->Add<UIItemReturnInstance_ShowHide>();
    else if (!instance)
        instance = node()->Add<UIItemReturnInstance_Delete>();
    view->AddReturnInstance(instance);
}

Ref<IEventHandle> UIItemWidget::EverySecond(Action<> tick) {
    // The first call is made before the event exists, so `tick` cannot rely on the returned handle
    // yet.
    tick();
    // The event holds the widget weakly, so the timer does not keep it alive. The first tick after
    // the end cancels the event.
    return TimeMgr::singleton()->AddEvent(1, [owner = Weak(this), tick](const Ref<IEventHandle>& handle) {
        const Ref<UIItemWidget> widget = owner;
        // A live reference is not enough, since StartDestory ends the widget but leaves its node
        // in place.
        if (widget && !widget->_destroyImp && !widget->mHasDestroy)
            tick();
        else
            handle->Cancle();
    });
}

void UIItemWidget::ThrowNoWidget(std::string_view path, const std::type_info& wanted) {
    Throw(ErrorKind::NullReference, Format("\"{0}\" gives no {1}", path, ShortTypeName(wanted)));
}

// Like the loaders below, it calls resources() and not the field: the first use makes the set, and
// a use after the end meets a disposed one.
Ref<Node> UIItemWidget::AddGameInstance(std::string_view name, const Ref<Node>& parent) {
    return resources()->AddGameInstanceAsSubObject(name, parent);
}

auto UIItemWidget::AddGameInstanceAsync(std::string_view name, const Ref<Node>& parent,
                                        ResourceSet::OnGameObjectLoadEnd onLoadEnd) -> Ref<ResourceInfo> {
    return resources()->AddGameInstanceAsSubObjectAsync(name, parent, std::move(onLoadEnd));
}

Ref<Object> UIItemWidget::AddInstance(std::string_view widgetName) {
    return resources()->AddInstance(widgetName);
}

auto UIItemWidget::AddInstanceAsync(std::string_view widgetName, ResourceSet::OnObjectLoadEnd onLoadEnd)
    -> Ref<ResourceInfo> {
    return resources()->AddInstanceAsync(widgetName, {}, std::move(onLoadEnd));
}

void UIItemWidget::DeleteInstance(const Ref<Node>& gameObject, bool immedia) {
    // Touches no set of this widget, so static callers such as ClearChildren can use it too.
    BaseResourceSet::DeleteInstance(gameObject, immedia);
}

void UIItemWidget::DestroySubTrans(const Ref<Node>& tran, bool immedia, int index) {
    if (!tran)
        return;
    // A copy, so that destroying children at once does not shift the list being walked.
    const List<Ref<Node>> children = tran->children();
    // With 5 children and an `index` of 2, it deletes 4, 3 and 2. A negative index counts as 0,
    // and one past the end deletes nothing.
    for (int i = children.Count() - 1; i >= std::max(index, 0); --i)
        DeleteInstance(children[i], immedia);
}

Ref<Asset> UIItemWidget::AddResource(std::string_view res) {
    return resources()->AddResource(res);
}

auto UIItemWidget::AddResourceEx(std::string_view res) -> Ref<ResourceInfo> {
    return resources()->AddResourceEx(res);
}

void UIItemWidget::AddResourceAsync(std::string_view res, ResourceSet::OnLoadResEnd onLoadEnd) {
    resources()->AddResourceAsync(res, std::move(onLoadEnd));
}

void UIItemWidget::DeleteResource(const Ref<ResourceInfo>& resObj) {
    resources()->DeleteResource(resObj);
}

void UIItemWidget::LoadImage(const Ref<Image>& img, const std::string& path, const std::string& defaultStr) {
    resources()->LoadImage(img, path, defaultStr);
}

void UIItemWidget::LoadImage(const Ref<Image>& img, const std::string& path, Vector2 direct,
                             const std::string& defaultStr) {
    resources()->LoadImage(img, path, direct, defaultStr);
}

void UIItemWidget::LoadImage(const Ref<SpriteRenderer>& img, const std::string& path, const std::string& defaultStr) {
    resources()->LoadImage(img, path, defaultStr);
}

void UIItemWidget::LoadImage(const Ref<RawImage>& img, const std::string& path) {
    resources()->LoadImage(img, path);
}

// The set releases what it loaded, so the texture should not be used beyond the widget's end or a
// ClearInstanceAndResource.
Ref<Texture> UIItemWidget::LoadImageTexture(const std::string& path) {
    return resources()->LoadImageTexture(path);
}

Ref<Sprite> UIItemWidget::LoadSprite(const std::string& path) {
    return resources()->LoadSprite(path);
}

} // namespace game
