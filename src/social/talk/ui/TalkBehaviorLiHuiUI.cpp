/*
 * Keeps one portrait's model, place and look in step with the dialogue. OnCreate records the home
 * position of the moving node, and InitUI measures both off-screen points in that node's parent
 * space, so MoveTween can slide between them. LoadLiHuiAsync fills the model that fading, tinting,
 * sorting and expressions act on; before that, those calls change nothing on screen. Hiding keeps
 * the model, so the next load changes it instead of creating another.
 */
#include "social/talk/ui/TalkBehaviorLiHuiUI.h"

#include "base/Class.h"
#include "engine/canvas/CanvasGroup.h"
#include "framework/log/MyLog.h"
#include "ui/ColorUtils.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/ICardModel.h"

namespace game::talk {
namespace {

constexpr int SpeakerOrder = 100;
constexpr int SilentOrder = 1;

/// Where `point` lies in the space of `space`, as its local x there.
float LocalXIn(const Ref<Node>& point, const Ref<Node>& space) {
    // Reparenting with the world position kept makes the engine do the conversion. The point must
    // go back to its old parent afterwards, or it would stay inside the measured space.
    const Ref<Node> home = point->parent();
    point->SetParent(space, Keep::World);
    const float x = point->localPosition().x;
    point->SetParent(home, Keep::World);
    return x;
}

} // namespace

void TalkBehaviorConfig::Describe(Class<TalkBehaviorConfig>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TalkBehaviorConfig::leftMoveRoot>();
    c.Field<&TalkBehaviorConfig::RightMoveRoot>();
    c.Field<&TalkBehaviorConfig::moveTime>();
    c.Field<&TalkBehaviorConfig::fadeTime>();
    c.Field<&TalkBehaviorConfig::ScreenShakeOffset>();
}

void TalkBehaviorLiHuiUI::Describe(Class<TalkBehaviorLiHuiUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TalkBehaviorLiHuiUI::isCommonRole>();
}

void TalkBehaviorLiHuiUI::OnCreate() {
    UIItemWidget::OnCreate();
    // Home has to be read before any slide, because a slide out leaves the mover off screen.
    roleOriPos = mover()->localPosition();
}

Ref<Node> TalkBehaviorLiHuiUI::mover() const {
    // A slot without a parent moves itself.
    return node()->parent() ? node()->parent() : node();
}

void TalkBehaviorLiHuiUI::InitUI(const Ref<TalkBehaviorConfig>& config) {
    if (!config) {
        MyLog::LogError("config is null");
        return;
    }
    // The mover's local position is relative to its parent, so the off-screen points are measured
    // there. With no such parent or no anchor, that side's x keeps its old value.
    const Ref<Node> space = mover()->parent();
    if (config->leftMoveRoot && space)
        leftRoot_x = LocalXIn(config->leftMoveRoot, space);
    if (config->RightMoveRoot && space)
        rightRoot_x = LocalXIn(config->RightMoveRoot, space);
    moveSpeed = config->moveTime;
    fadeTime = config->fadeTime;
    node()->SetActive(isCommonRole);
}

Task<> TalkBehaviorLiHuiUI::LoadLiHuiAsync(std::string id, bool ShowAni) {
    Show();
    liHuiID = id;
    // The stored task marks that creation has begun. A load that arrives while it still runs takes
    // the other branch and awaits the same task, so two models are not made for one slot.
    if (!taskModel) {
        taskModel = UIItemWidgetCreator::CreateCardModelByName(node(), resources(), liHuiID);
        model = co_await *taskModel;
        // The slot can be destroyed during the wait, so its node is checked after each await
        // before more is touched.
        if (!node())
            co_return;
        if (model) {
            model->SetAdjustTransformType(AdjustType::TalkImage);
            if (ShowAni)
                PlayFadeTween(true);
        }
    } else {
        if (!model)
            model = co_await *taskModel;
        if (!model) {
            // The first creation gave nothing, so there is nothing to change: begin again.
            taskModel.reset();
            // With the task reset, this call takes the creation branch, which does not retry, so
            // the recursion goes one level deep.
            co_await LoadLiHuiAsync(std::move(id), ShowAni);
            co_return;
        }
        co_await model->ChangeModel(liHuiID);
        if (!node())
            co_return;
        PlayFadeTween(true);
    }
    // A slide may have moved the slot while the model loaded, so it is put home again.
    if (roleOriPos != Vector3::Zero)
        mover()->SetLocalPosition(roleOriPos);
}

void TalkBehaviorLiHuiUI::MoveTween(bool left, bool isMoveIn) {
    const Ref<Node> moving = mover();
    // Slides are horizontal: with leftRoot_x at -900 and the mover at (120, -40), outside is
    // (-900, -40, 0), and a move in runs from there to home.
    const Vector3 outside(left ? leftRoot_x : rightRoot_x, moving->localPosition().y, 0);
    if (isMoveIn)
        UITween::MoveInLocal(moving, outside, roleOriPos, moveSpeed);
    else
        UITween::MoveInLocal(moving, roleOriPos, outside, moveSpeed);
}

void TalkBehaviorLiHuiUI::PlayFadeTween(bool isIn) {
    // A request for the state already held stops here, so a changed model fades in only if the
    // last fade was out or none has run yet. The state is recorded even without a model.
    if (isFadeIn == isIn)
        return;
    isFadeIn = isIn;
    if (model)
        model->FadeAnim(isIn);
}

void TalkBehaviorLiHuiUI::DarkenColor(bool isSetOrder) {
    if (!model)
        return;
    model->ColorTo(ColorUtils::GrayColor);
    model->SetSortOrder(isSetOrder ? SilentOrder : 0);
}

void TalkBehaviorLiHuiUI::RecoverColor(bool isSetOrder) {
    if (!model)
        return;
    model->ColorTo(Color::White);
    model->SetSortOrder(isSetOrder ? SpeakerOrder : 0);
}

void TalkBehaviorLiHuiUI::Hide() {
    liHuiID.clear();
    if (node()->active())
        node()->SetActive(false);
}

void TalkBehaviorLiHuiUI::Show() {
    node()->SetActive(true);
    if (roleOriPos != Vector3::Zero)
        mover()->SetLocalPosition(roleOriPos);
    if (const Ref<CanvasGroup> group = node()->Get<CanvasGroup>())
        group->SetAlpha(1);
}

void TalkBehaviorLiHuiUI::ShowExpression(int biaoQing) {
    if (model)
        model->PlayLihuiAnim(static_cast<LihuiAnim_Enum>(biaoQing), AniLayer::Face);
}

} // namespace game::talk
