/*
 * Makes reward cells that each remember their reward, and holds up the entrance sequence while a
 * cell's reward has its own show. CreateCell tags the cell, RunSequence looks for that tag on each
 * child that starts, and CheckRewardShow resumes the paused sequence once the show is dismissed.
 */
#include "economy/reward/ui/UIRewardElement.h"

#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/ui/RewardUI.h"
#include "engine/canvas/Canvas.h"
#include "shell/player/Player.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game::reward {

Ref<ICountableGrid> UIRewardElement::CreateCell(const Reward& reward, const Ref<Node>& parent) {
    const Ref<ICountableGrid> cell = GetPlayerLogic<IRewardLogic>()->CreateRewardGrid(reward, parent, true, true);
    if (!cell || !cell->GetTransform())
        return nullptr;
    cell->GetTransform()->GetOrAdd<UIRewardElement>()->reward = reward;
    return cell;
}

void UIRewardElement::RunSequence(const Ref<UINodeBaseTween>& sequence) {
    sequence->RunTween();
    sequence->AddOneStartCallBack(Bind(sequence.get(), [tween = sequence.get()](const Ref<Node>& child) {
        // Resuming starts the cell's tween over, which must not bring its show back.
        const auto element = child->Get<UIRewardElement>();
        // Setting the flag while reading it lets a cell pass once; when the resumed tween reports
        // the same cell again, it returns here.
        if (!element || std::exchange(element->show, true))
            return;
        if (element->CheckRewardShow(Bind<&UINodeBaseTween::Resume>(tween)))
            tween->Pause();
    }));
}

bool UIRewardElement::CheckRewardShow(Action<> endCallback) {
    const auto dismiss = Bind(this, [this, endCallback] {
        DeleteInstance(std::exchange(o, nullptr));
        Invoke(endCallback);
    });
    o = GetPlayerLogic<IRewardLogic>()->CreateRewardShow(reward, ShowRoot(), dismiss, resources());
    return static_cast<bool>(o);
}

Ref<Node> UIRewardElement::ShowRoot() const {
    // Without a pop-up above, or without its card root, the show goes under the canvas of the view
    // above.
    const auto popUp = node()->GetAbove<RewardUI>();
    return popUp && popUp->heroCardMsgRoot ? popUp->heroCardMsgRoot : node()->GetAbove<View>()->canvas()->node();
}

} // namespace game::reward
