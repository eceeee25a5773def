#include "social/guide/ui/GuideGameObject.h"

#include "base/Class.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Camera.h"
#include "social/guide/api/GuideManager.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/windows/View.h"

namespace game::guide {
namespace {

/// The nearest view that has code of its own.
Ref<View> ViewAround(Ref<Node> node) {
    for (; node; node = node->parent())
        if (const Ref<View> view = node->Get<View>(); view && !Is<SimpleView>(view))
            return view;
    return nullptr;
}

bool IsDrawn(const View& view) {
    const Ref<Camera> camera = view.RootCanvas() ? view.RootCanvas()->camera() : nullptr;
    return camera && camera->node()->active();
}

} // namespace

void GuideGameObject::Describe(Class<GuideGameObject>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GuideGameObject::m_onlyName>();
    c.Field<&GuideGameObject::m_offsetPos>();
    c.Field<&GuideGameObject::m_uiType>();
    c.Field<&GuideGameObject::m_effectScale>();
    c.Field<&GuideGameObject::m_maskEvent>();
    c.Field<&GuideGameObject::m_cover>();
    c.Field<&GuideGameObject::m_checkNormalTop>();
}

void GuideGameObject::OnCreate() {
    parentView = ViewAround(node());
    if (const Ref<GuideManager> manager = GuideManager::singion()) {
        manager->AddGuideGameObject(this);
        manager->CheckAddGuideUI(false);
    }
}

void GuideGameObject::OnUpdate() {
    if (m_cover && !isAdd && parentView && IsDrawn(*parentView.Lock()))
        if (const Ref<GuideManager> manager = GuideManager::singion())
            manager->AddGuideGameObject(this);
}

void GuideGameObject::DestroyImp() {
    UIItemWidget::DestroyImp();
    DestroyCallback.Raise();
    if (const Ref<GuideManager> manager = GuideManager::singion())
        manager->RemoveGuideGameObject(this);
}

bool GuideGameObject::IsTop() const {
    return !m_checkNormalTop || !parentView || (parentView->IsVisible() && parentView->IsTopView());
}

void GuideGameObject::AddClick(Object* owner, Action<> callback) {
    ClickCallback.Add(owner, std::move(callback));
    if (!std::exchange(listening, true)) {
        auto& handler = EventTriggerListener::Get(node())->onClick;
        handler = [earlier = handler, raise = Bind(this, [this] { ClickCallback.Raise(); })](const Ref<Node>& clicked) {
            Invoke(earlier, clicked);
            raise();
        };
    }
}

} // namespace game::guide
