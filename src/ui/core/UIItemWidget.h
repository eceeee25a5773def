#pragma once

// The base of every view and widget. A widget owns one resource set; whatever it loads or instantiates goes through
// that set and is released with the widget. A load that ends after that never calls back.
//
// A widget ends in two steps:
//
//   DestroyImp     at most once: when its view closes, or else when its node is destroyed. Undo here what the widget
//                  did to others. Subscriptions, routines and tweens need no undoing. Destroy() skips this step.
//   DestroyDelay   once: releases the set.
//
// Overrides of either, and of OnDestroy, call the base. This header also brings the one-line helpers of Setters.h and
// the texts of ClientString.h, which nearly every widget uses.

#include "engine/scene/Node.h"
#include "resources/sets/ResourceSet.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"

namespace game {

class IEventHandle;

class UIItemWidget : public Component {
public:
    using ResourceInfo = ResourceSet::ResourceInfo;

    static void Describe(Class<UIItemWidget>& c);

    /// Made on first use.
    const Ref<ResourceSet>& resources();
    bool hasDestroy() const { return mHasDestroy; }

    /// Runs DestroyImp now, unless it has run. The node stays.
    virtual void StartDestory();
    /// Destroys the node at the end of the frame and releases the set at once.
    void Destroy();
    /// Releases everything; the widget can go on loading.
    void ClearInstanceAndResource();

    /// Lets the back key hide, or else destroy, this widget before it closes the view around it.
    void AddReturnInstance(bool bIsHide);

    /// Calls `tick` now and then once a second, until the widget ends or the handle is cancelled.
    Ref<IEventHandle> EverySecond(Action<> tick);

    // Instances

    /// Instantiates a template and gives the T on its root. Throws when either is missing.
    template <class T>
    Ref<T> AddWidget(std::string_view path, const Ref<Node>& parent) {
        const Ref<Node> made = AddGameInstance(path, parent);
        Ref<T> widget = made ? made->Get<T>() : nullptr;
        if (!widget)
            ThrowNoWidget(path, typeid(T));
        return widget;
    }

    /// Shows one widget under `parent` for each item. Those of an earlier call are used again, and the spare ones are
    /// hidden: `ShowWidgets<NoticeGrid>("UI/Notice/NoticeGrid", noticeRoot, list(), &NoticeGrid::Init)`.
    template <class T, class Items, class Show>
    List<Ref<T>> ShowWidgets(std::string_view path, const Ref<Node>& parent, const Items& items, Show show) {
        List<Ref<T>> spare;
        for (const Ref<Node>& child : parent->children())
            if (Ref<T> widget = child->Get<T>())
                spare.Insert(0, std::move(widget));
        List<Ref<T>> shown;
        for (const auto& item : items) {
            const Ref<T> widget = shown.Add(spare.IsEmpty() ? AddWidget<T>(path, parent) : spare.RemoveLast());
            widget->node()->SetActive(true);
            std::invoke(show, *widget, item);
        }
        for (const Ref<T>& widget : spare)
            widget->node()->SetActive(false);
        return shown;
    }

    Ref<Node> AddGameInstance(std::string_view name, const Ref<Node>& parent);
    Ref<Node> CreateGameObject(std::string_view name, const Ref<Node>& parent) { return AddGameInstance(name, parent); }
    Ref<ResourceInfo> AddGameInstanceAsync(std::string_view name, const Ref<Node>& parent,
                                           ResourceSet::OnGameObjectLoadEnd onLoadEnd);
    Ref<Object> AddInstance(std::string_view widgetName);
    Ref<ResourceInfo> AddInstanceAsync(std::string_view widgetName, ResourceSet::OnObjectLoadEnd onLoadEnd);

    /// Destroys a node, and takes it out of the set that made it. Takes null too.
    static void DeleteInstance(const Ref<Node>& gameObject, bool immedia = false);
    /// The same for the children from `index` on, last first.
    static void DestroySubTrans(const Ref<Node>& tran, bool immedia = false, int index = 0);

    // Assets. The pictures are loaded at once; SetPicture loads them in the background.

    Ref<Asset> AddResource(std::string_view res);
    Ref<ResourceInfo> AddResourceEx(std::string_view res);
    void AddResourceAsync(std::string_view res, ResourceSet::OnLoadResEnd onLoadEnd);
    void DeleteResource(const Ref<ResourceInfo>& resObj);

    void LoadImage(const Ref<Image>& img, const std::string& path, const std::string& defaultStr = {});
    void LoadImage(const Ref<Image>& img, const std::string& path, Vector2 direct, const std::string& defaultStr = {});
    void LoadImage(const Ref<SpriteRenderer>& img, const std::string& path, const std::string& defaultStr = {});
    void LoadImage(const Ref<RawImage>& img, const std::string& path);
    Ref<Texture> LoadImageTexture(const std::string& path);
    Ref<Sprite> LoadSprite(const std::string& path);

protected:
    virtual void DestroyImp() { _destroyImp = true; }
    virtual void DestroyDelay();
    void OnDestroy() override;
    void OnMarkedDestroyed() override;

    bool hasRunDestroyImp() const { return _destroyImp; }

private:
    [[noreturn]] static void ThrowNoWidget(std::string_view path, const std::type_info& wanted);
    void DisposeResources();

    Ref<ResourceSet> mResources;
    bool mHasDestroy = false;
    bool _destroyImp = false;
};

} // namespace game
