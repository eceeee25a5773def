// The caption items of each side, and the bubbles of the battle tips.

#include "battle/hud/BattleUI.h"
#include "battle/hud/RoleFightTipItem.h"
#include "battle/rules/tables/GuideBattleTables.h"
#include "battle/stage/fighters/Role.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "social/guide/api/GuideManager.h"
#include "ui/tweens/UITween.h"

namespace game::hud {
namespace {

// The number of captions that remain on one side; a fifth pushes out the oldest.
constexpr int MostCaptions = 4;
constexpr float CaptionIn = 0.03f;
constexpr float CaptionOut = 0.4f;

} // namespace

// The factory behind both caption pools. It returns null without a parent or when the template has
// no RoleFightTipItem, and ShowRoleTipItem then adds nothing.
Ref<RoleFightTipItem> BattleUI::NewCaption(const Ref<Node>& parent) {
    if (!parent)
        return nullptr;
    const Ref<Node> made = resources()->AddGameInstanceAsSubObject(RoleFightTipItem::Template, parent);
    return made ? made->Get<RoleFightTipItem>() : nullptr;
}

void BattleUI::ShowRoleTipItem(const Ref<stage::Role>& role, int tipID) {
    if (!role || role->roleType == battle::RoleType::Monster)
        return;
    const bool left = role->camp == 1;
    const Ref<Node>& parent = left ? m_leftTipsParent : m_rightTipsParent;
    Pool<Ref<RoleFightTipItem>>& pool = left ? tipItemPool : tipRightItemPool;
    if (!parent)
        return;
    // A reused item comes back inactive, under another parent and perhaps faded out, so its
    // activity, parent, scale and alpha are all reset before it fades in.
    if (const Ref<RoleFightTipItem> item = pool.Pop()) {
        const Ref<Node>& shown = item->node();
        shown->SetActive(true);
        shown->SetParent(parent);
        shown->SetLocalScale({1, 1, 1});
        if (const Ref<CanvasGroup> group = shown->Get<CanvasGroup>())
            group->SetAlpha(1);
        UITween::FadeIn(shown, CaptionIn);
        item->SetData(role, tipID);
        // Child order is the order of age: the newest goes last, and the removal below relies on
        // the oldest standing first.
        shown->SetAsLastSibling();
    }
    if (parent->childCount() <= MostCaptions) {
        parent->SetLocalPosition(left ? m_leftTipsPos : m_rightTipsPos);
        return;
    }
    // The oldest goes back at once, without a fade.
    const Ref<Node> oldest = parent->Child(parent->childCount() - MostCaptions - 1);
    // Leaving the parent at once brings its child count back to four; hiding alone would not.
    oldest->SetParent(RootCanvas() ? RootCanvas()->node() : node());
    oldest->SetActive(false);
    // Goes back to the pool of its own side, because each pool makes its items under that side's
    // parent.
    if (const Ref<RoleFightTipItem> item = oldest->Get<RoleFightTipItem>())
        pool.Push(item);
}

// Clears one side's captions after its attack. They leave the parent immediately, so new captions
// can line up while the old ones still fade.
void BattleUI::RoundAttackOver(int camp) {
    const bool left = camp == 1;
    const Ref<Node>& parent = left ? m_leftTipsParent : m_rightTipsParent;
    if (!parent || parent->childCount() == 0)
        return;
    Pool<Ref<RoleFightTipItem>>& pool = left ? tipItemPool : tipRightItemPool;
    const Ref<Node> park = RootCanvas() ? RootCanvas()->node() : node();
    // Walks a copy, because SetParent takes each child out of the list being read.
    for (const Ref<Node>& child : List<Ref<Node>>(parent->children())) {
        // It fades where it stood.
        child->SetParent(park, Keep::World);
        const Ref<RoleFightTipItem> item = child->Get<RoleFightTipItem>();
        const Ref<CanvasGroup> group = child->Get<CanvasGroup>();
        // Holds the pool by reference, a member of this window, which is why the fade's callback
        // is bound to this. The item enters the pool only after its fade, so it cannot be handed
        // out while still visible.
        const auto putBack = [&pool, child, item] {
            child->SetActive(false);
            if (item)
                pool.Push(item);
        };
        // A caption below full alpha is still in the middle of a fade and goes back at once,
        // without a second one.
        if (!group || group->alpha() > 0.99f)
            UITween::FadeOutSync(child, CaptionOut, Bind(this, putBack));
        else
            putBack();
    }
}

// Bubbles

void BattleUI::ShowPaoPao() {
    if (!m_xinshouQiPaoRoot)
        return;
    // Cleared before the checks, so a repeated call rebuilds the bubbles instead of doubling them.
    ClearChildren(m_xinshouQiPaoRoot);
    const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
    const Ref<battle::GuideBattle_Table> table = battle::GuideBattle_Table::singleton();
    if (!guides || !table)
        return;
    for (const Ref<battle::GuideBattle_ITEM>& row : table->sortItems)
        if (guides->GetBehaviorClick(GuideBattleKey(row->id)))
            AddPaoPao(row->id);
}

void BattleUI::GuideEndEvent(int, int nodeId, int) {
    const Ref<battle::GuideBattle_Table> table = battle::GuideBattle_Table::singleton();
    // A nodeId below 1 is not looked up, and a node without rows adds no bubble.
    const List<Ref<battle::GuideBattle_ITEM>>* rows =
        table && nodeId >= 1 ? table->guideNodeItems.Find(nodeId) : nullptr;
    if (!rows)
        return;
    for (const Ref<battle::GuideBattle_ITEM>& row : *rows) {
        guide::GuideManager::SetBehaviorClick(GuideBattleKey(row->id), false);
        AddPaoPao(row->id);
    }
}

// Does not look for an existing bubble: two calls with one id make two.
void BattleUI::AddPaoPao(int id) {
    if (!m_xinshouQiPaoRoot)
        return;
    const Ref<Node> made = resources()->AddGameInstanceAsSubObject(XinshouQiPaoItem::Template, m_xinshouQiPaoRoot);
    if (const Ref<XinshouQiPaoItem> bubble = made ? made->Get<XinshouQiPaoItem>() : nullptr)
        bubble->SetData(id);
}

} // namespace game::hud
