/*
 * Staggers a group of nodes by giving each one the same short tweens with a different delay.
 * StartOver first ends what still moves a node; the new tweens are then delayed and handed to the
 * node's holder. Entries animate the nodes themselves, whereas a flight hides them and sends
 * clones across the move canvas of their root. The caller's `complete` is attached after the loop,
 * because only then is the last fade known.
 */
#include "base/Numeric.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "ui/behaviours/GameObjectDestoryConnect.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/groups/ChildsMoveCanva.h"
#include "ui/tweens/groups/GameObjectConnectTweens.h"

namespace game {

namespace {

using namespace UITween;

constexpr Vector3 EntryScale{1.2f, 1.2f, 1.2f};
constexpr float ArrivalScale = 0.5f;
constexpr float FadingShareOfFlight = 0.2f;

List<Ref<Node>> ActiveOf(const List<Ref<Node>>& nodes) {
    return nodes.FindAll([](const Ref<Node>& node) { return node->active(); });
}

/// Ends whatever still moves the node, and gives the holder for its new tweens.
Ref<GameObjectConnectTweens> StartOver(const Ref<Node>& node) {
    // Covers the tweens bound to the node as well as those collected in its holder. Otherwise an
    // entry restarted halfway would have old and new tweens writing the same scale and alpha.
    Tween::KillAllOf(node);
    const auto holder = node->GetOrAdd<GameObjectConnectTweens>();
    holder->Kill(false);
    return holder;
}

void StartBoundEffects(const Node& node, float delay) {
    for (const Ref<UINodeEffects>& effects : node.GetAll<UINodeEffects>()) {
        if (!effects->m_bindTween)
            continue;
        // The delay is computed afresh and not added to, so repeated runs do not pile up: a wait
        // of 0.3 with a `tweenAddDelay` of 0.1 gives 0.4 each time.
        for (EffectAddData& entry : effects->m_effectCustoms)
            entry.m_delay = delay + entry.tweenAddDelay;
        effects->DoEffect();
    }
}

// Nodes share a column or row when their coordinates give the same whole number. EntryLines and
// ListNodeEffect must both use this function, or the lookup of a node's line would fail.
int LineOf(const Node& node, int order) {
    return ToInt(order <= RightToLeft ? node.position().x : node.position().y);
}

/// The columns or rows that the active nodes stand in, in their order of entry.
List<int> EntryLines(const List<Ref<Node>>& nodes, int order) {
    List<int> lines;
    for (const Ref<Node>& node : ActiveOf(nodes))
        if (const int line = LineOf(*node, order); !lines.Contains(line))
            lines.Add(line);
    // These tests lean on the numeric order of EntryOrder: 1 to 3 are sorted upwards, 2 and 3 are
    // then reversed, and RowsAsListed keeps the order of first appearance. Rows found at 300, 100
    // and 200 enter as 300, 200, 100 with TopToBottom.
    if (order <= TopToBottom)
        lines.Sort();
    if (order == RightToLeft || order == TopToBottom)
        lines.Reverse();
    return lines;
}

/// Gives the fade, with which the copy ends.
Ref<Tween> Fly(const Ref<Node>& copy, Vector3 destination, float t, float delay) {
    // The fade ends together with the move and the scale. With `t` 0.5 and `delay` 0.2 it lasts
    // 0.1 seconds and starts at 0.6, so that all three end at 0.7.
    const float fadeTime = t * FadingShareOfFlight;
    const auto holder = StartOver(copy);
    const Ref<Tween> move = MoveInLocal(copy, copy->localPosition(), destination, t);
    const Ref<Tween> fade = FadeOut(copy, fadeTime, [copy] { copy->Destroy(); });
    // Relative to the copy's own scale: one that starts at 0.8 ends at 0.4.
    const Ref<Tween> scale = ScaleTo(copy, t, copy->localScale() * ArrivalScale);
    holder->AddConnectTween(move->SetDelay(delay)->OnPlay([copy] { copy->SetAsLastSibling(); }));
    holder->AddConnectTween(scale->SetDelay(delay));
    holder->AddConnectTween(fade->SetDelay(delay + t - fadeTime));
    StartBoundEffects(*copy, delay);
    return fade;
}

} // namespace

void UITween::ListNodeEffect(const Ref<Node>& parent, float t, float delay, int eType, float startDelay,
                             Action<> complete) {
    // A null parent ends here without `complete`, unlike a parent that has no active children.
    if (!parent)
        return;
    List<Ref<Node>> children = ActiveOf(parent->children());
    ListNodeEffect(children, t, delay, eType, startDelay, std::move(complete));
}

void UITween::ListNodeEffect(List<Ref<Node>>& nodes, float t, float delay, int eType, float startDelay,
                             Action<> complete) {
    nodes.RemoveAll([](const Ref<Node>& node) { return !node; });
    const bool byLine = eType > InListOrder;
    const List<int> lines = byLine ? EntryLines(nodes, eType) : List<int>();

    Ref<Tween> lastFade;
    for (int i = 0; i < nodes.Count(); ++i) {
        const Ref<Node> node = nodes[i];
        if (!node->active())
            continue;
        // In list order the turn is the index, so an inactive node in a caller's list still uses
        // up its turn; the parent form has already filtered those out. With `delay` 0.1 and
        // `startDelay` 0.5, turn 2 waits 0.7 seconds.
        const int turn = byLine ? lines.IndexOf(LineOf(*node, eType)) : i;
        const float wait = static_cast<float>(turn) * delay + startDelay;
        const auto holder = StartOver(node);
        holder->AddConnectTween(ScaleTo(node, t, EntryScale, Vector3::One)->SetDelay(wait));
        // On a positive `t`, FadeIn hides the node at once, so it is unseen while it waits for its
        // turn.
        lastFade = FadeIn(node, t)->SetDelay(wait);
        holder->AddConnectTween(lastFade);
        StartBoundEffects(*node, wait);
    }
    if (lastFade)
        lastFade->OnComplete(std::move(complete));
    else
        Invoke(complete);
}

Ref<MovingCopies> UITween::ListMoveTargetEffect(const Ref<Node>& parent, const Ref<Node>& target, float t, float delay,
                                                float startDelay, Action<> complete) {
    if (!parent)
        return nullptr;
    List<Ref<Node>> children = parent->children();
    return ListMoveTargetEffect(children, target, t, delay, startDelay, std::move(complete));
}

Ref<MovingCopies> UITween::ListMoveTargetEffect(List<Ref<Node>>& nodes, const Ref<Node>& target, float t, float delay,
                                                float startDelay, Action<> complete) {
    if (!target)
        return nullptr;
    nodes.RemoveAll([](const Ref<Node>& node) { return !node || !node->activeInTree(); });
    // Past this check the loop below runs at least once, so `lastFade` is set when `complete` is
    // attached.
    if (nodes.IsEmpty())
        return nullptr;
    const Ref<Canvas> ownCanvas = Canvas::RootOf(*nodes.First());
    const Ref<Canvas> targetCanvas = Canvas::RootOf(*target);
    if (!ownCanvas || !targetCanvas)
        return nullptr;

    const Ref<Node> overlay = ownCanvas->node()->GetOrAdd<ChildsMoveCanva>()->moveCanvas->node();
    // Windows stand apart in the world, but all root canvases cover the screen alike.
    const Vector3 destination = targetCanvas->node()->InverseTransformPoint(target->position());

    const auto copies = New<MovingCopies>();
    Ref<Tween> lastFade;
    for (int i = 0; i < nodes.Count(); ++i) {
        const Ref<Node> copy = nodes[i]->Clone(overlay, Keep::World);
        copies->nodes.Add(copy);
        // A copy is destroyed when its fade ends, or earlier by other code; either way it leaves
        // the list, which then holds no dead copies.
        copy->GetOrAdd<GameObjectDestoryConnect>()->Connect.Add(
            copies, [list = &copies->nodes](const Ref<Node>& gone) { list->Remove(gone); });
        lastFade = Fly(copy, destination, t, static_cast<float>(i) * delay + startDelay);
        // The original stays active; only its alpha drops to 0.
        FadeOut(nodes[i], 0);
    }
    lastFade->OnComplete(std::move(complete));
    return copies;
}

} // namespace game
