/*
 * Keeps overlay widgets over scene nodes and removes them with those nodes. BindTransform stores
 * the node and listens for its destruction, OnLateUpdate follows it, and ConnectDestory destroys
 * the widget when the bound node goes. The speech bubble adds a second way out, the end of its
 * tween.
 */
#include "battle/stage/overlay/BindTransformUI.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/stage/DestoryConnect.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/overlay/HurtManager.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game::stage {

void BindTransformUI::Describe(Class<BindTransformUI>& c) {
    c.Base<UIItemWidget>();
}

void RoleUpUI::Describe(Class<RoleUpUI>& c) {
    c.Base<BindTransformUI>();
    c.Field<&RoleUpUI::nameText>();
}

void ModelSpeakUI::Describe(Class<ModelSpeakUI>& c) {
    c.Base<BindTransformUI>();
    c.Field<&ModelSpeakUI::m_text>();
    c.Field<&ModelSpeakUI::m_baseTween>();
}

void BindTransformUI::BindTransform(const Ref<Node>& bind, Vector3 offset) {
    bindTrans = bind;
    offsetPos = offset;
    if (!destoryConnect && bind) {
        destoryConnect = DestoryConnect::Of(bind);
        destoryConnect->Connect.Add<&BindTransformUI::ConnectDestory>(this);
    }
}

void BindTransformUI::ConnectDestory(Ref<Node> t) {
    // Ignores news of a node that is no longer the bound one.
    if (t != bindTrans)
        return;
    node()->Destroy();
    bindTrans = nullptr;
}

void BindTransformUI::OnDestroy() {
    Destruction();
    UIItemWidget::OnDestroy();
}

void BindTransformUI::Destruction() {
    // Emptying the field first makes a second call do nothing.
    if (const Ref<DestoryConnect> watch = std::exchange(destoryConnect, nullptr))
        watch->Connect.Remove<&BindTransformUI::ConnectDestory>(this);
}

void BindTransformUI::OnLateUpdate() {
    if (!bindTrans || !replay::IBattleField::singleton() || !PlaceFightUI::singleton())
        return;
    // offsetPos is added in the scene, before the projection, and offsetUIPos on the overlay,
    // after it.
    const Vector2 at = OverlayPoint(bindTrans->position() + offsetPos) + offsetUIPos;
    node()->SetLocalPosition({at.x, at.y, 0});
}

void ModelSpeakUI::Creation() {
    if (!m_baseTween)
        return;
    const auto former = m_baseTween->endCallback;
    // Keeps the callback that was there and runs it first. The bubble holds the tween, so a strong
    // reference back from the callback would keep both alive.
    m_baseTween->endCallback = [former,
                                self = Weak<ModelSpeakUI>(Ref<ModelSpeakUI>(this))](const Ref<UINodeBaseTween>& t) {
        if (former)
            former(t);
        if (const Ref<ModelSpeakUI> bubble = self.Lock())
            bubble->node()->Destroy();
    };
}

void ModelSpeakUI::SetData(const Ref<Role>& r, const std::string& v) {
    bindR = r;
    BindTransform(r->node(), {0, r->GetHeight(), 0});
    if (m_text)
        m_text->SetText(v);
}

void ModelSpeakUI::Destruction() {
    BindTransformUI::Destruction();
    // A destroyed fighter tests false but keeps its id.
    if (bindR && bindR->node() && !bindR->node()->IsDestroyed())
        return;
    // IsNull tells a bubble that never had a fighter from one whose fighter is destroyed; only the
    // latter has an id to release.
    if (!bindR.IsNull())
        if (const Ref<HurtManager> numbers = HurtManager::singleton())
            numbers->RemoveSpeak(bindR->id);
    bindR = nullptr;
}

} // namespace game::stage
