/*
 * Shows the sorted chain in a scroll list and works out which rewards lie outside the view.
 * RefreshPage measures the list, adds placeholders, sets the scroll position and starts the
 * routine that swaps in the real items. Each item built records its reward's scroll position,
 * which depends on the heights measured before. Scrolling moves the bounds of the view, claims and
 * completions switch a point on or off, and RefreshRewardBox compares the two to set the markers.
 */
#include "economy/growth_target/ui/GrowthTargetUI.h"

#include "economy/growth_target/Tables.h"
#include "economy/growth_target/api/IGrowthTargetLogic.h"
#include "economy/growth_target/ui/GrowthTargetItems.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/Layout.h"
#include "shell/player/Player.h"

namespace game::growth_target {
namespace {

constexpr int IndicatorDelayFrames = 3;

// With five targets and firstOpen 2, index 0 is already passed, 1 is the current pass and 2 to 4
// are not passed. A firstOpen of -1 means all are complete, which makes the last one the current
// pass.
EGrowthItemUIType StateOf(int index, int count, int firstOpen) {
    if (firstOpen == -1)
        return index == count - 1 ? EGrowthItemUIType::ContinuousCurrentPass : EGrowthItemUIType::ContinuousAlreadyPass;
    if (index < firstOpen)
        return index == firstOpen - 1 ? EGrowthItemUIType::ContinuousCurrentPass
                                      : EGrowthItemUIType::ContinuousAlreadyPass;
    return EGrowthItemUIType::NotPass;
}

} // namespace

void GrowthTargetUI::Describe(Class<GrowthTargetUI>& c) {
    c.Base<View>();
    c.Field<&GrowthTargetUI::scrollView>();
    c.Field<&GrowthTargetUI::growthTargetsRoot>();
    c.Field<&GrowthTargetUI::topRewardBox>();
    c.Field<&GrowthTargetUI::bottomRewardBox>();
    c.Method<&GrowthTargetUI::OnClickCloseBtn>();
    c.Method<&GrowthTargetUI::OnScrollViewValueChanged>();
}

void GrowthTargetUI::CreateImp() {
    CreateImp(Value());
}

void GrowthTargetUI::CreateImp(const Value&) {
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    logic->OnFatchRewardGrowthTargetEvent.Add<&GrowthTargetUI::OnFatchRewardTarget>(this);
    logic->OnCompleteGrowthTargetEvent.Add<&GrowthTargetUI::OnComlpeteGrowthTarget>(this);
    RefreshPage();
}

void GrowthTargetUI::RefreshPage() {
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    const Ref<Growthtarget_Table> table = Growthtarget_Table::singleton();
    if (!table || !growthTargetsRoot)
        return;
    const Ref<Node>& root = growthTargetsRoot->node();
    // Old children have to go first, because a child's index in this root is used as its target's
    // index.
    DestroySubTrans(root, true);

    List<Ref<Growthtarget_ITEM>> targets = table->items();
    // The ID breaks ties, so rows with equal order still get one definite sequence.
    targets.Sort([](const Ref<Growthtarget_ITEM>& a, const Ref<Growthtarget_ITEM>& b) {
        return a->order != b->order ? a->order < b->order : a->ID < b->ID;
    });
    const int n = targets.Count();
    int first = -1;
    for (int i = 0; i < n && first == -1; ++i)
        if (!logic->IsGrowthTargetComplete(targets[i]->ID))
            first = i;

    if (scrollView) {
        const float cell = growthTargetsRoot->cellSize().y;
        const float spacing = growthTargetsRoot->spacing().y;
        const Padding margins = growthTargetsRoot->padding();
        scrollViewHeight = scrollView->size().y;
        // The distance the list can scroll: ten cells of 200 with spacing 10, margins of 20 and a
        // view of 1000 give 2000 + 90 + 40 - 1000 = 1130. The view's own height in that measure is
        // then 1000 / 1130, about 0.885.
        baseHeight = cell * n + spacing * (n - 1) + margins.bottom + margins.top - scrollViewHeight;
        scrollViewPercent = baseHeight != 0 ? scrollViewHeight / baseHeight : 0;
        rewardPointDic.Clear();
    }
    for (int i = 0; i < n; ++i)
        Node::Create("Placeholder", root);

    // When all targets are complete the last one is centred; an empty table leaves -1, which
    // SetItemToMiddle ignores and BuildItems turns into no work.
    const int centre = first == -1 && n >= 1 ? n - 1 : first;
    SetItemToMiddle(centre);
    StartRoutine(BuildItems(std::move(targets), first, centre));
}

// The list is taken by value because the routine outlives the call that starts it. With ten
// targets and centre 5 it builds 3 to 9, then 2 down to 0.
Routine GrowthTargetUI::BuildItems(List<Ref<Growthtarget_ITEM>> targets, int first, int centre) {
    const int n = targets.Count();
    const int start = std::max(centre - 2, 0);
    for (int i = start; i < n; ++i) {
        CreateGrowthTargetItem(targets[i], n, i, first);
        co_await EndOfFrame();
    }
    for (int i = start - 1; i >= 0; --i) {
        CreateGrowthTargetItem(targets[i], n, i, first);
        co_await EndOfFrame();
    }
}

// Counts the root's children for the list's height, so the placeholders must exist by now. With
// the sizes of the example in RefreshPage, index 5 gives 100 + 20 - 500 + 1050 = 670; index 0
// would give -380 and is held at 0, and index 9 would give 1510 and is held at the end, 1130.
void GrowthTargetUI::SetItemToMiddle(int index) {
    if (index == -1 || !growthTargetsRoot || !scrollView)
        return;
    const Ref<Node>& root = growthTargetsRoot->node();
    const float cell = growthTargetsRoot->cellSize().y;
    const float spacing = growthTargetsRoot->spacing().y;
    const Padding margins = growthTargetsRoot->padding();
    const float view = scrollView->size().y;
    const int k = root->children().Count();
    const float centred = std::max(cell / 2 + margins.top - view / 2 + (cell + spacing) * index, 0.0f);
    const float end = cell * k + spacing * (k - 1) + margins.top + margins.bottom - view;
    root->SetAnchoredPosition({root->anchoredPosition().x, std::min(centred, end)});
}

void GrowthTargetUI::CreateGrowthTargetItem(const Ref<Growthtarget_ITEM>& config, int totalCount, int curIndex,
                                            int firstNotCompleteIndex) {
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    if (!growthTargetsRoot)
        return;
    const Ref<Node>& root = growthTargetsRoot->node();
    // The placeholder is removed and the new item moved to its index, so the indices of the items
    // still to be built remain valid.
    if (curIndex < root->children().Count())
        DeleteInstance(root->children()[curIndex], true);
    const Ref<GrowthTargetItemUI> item = AddWidget<GrowthTargetItemUI>(GrowthTargetItemUI::Path, root);
    item->node()->SetSiblingIndex(curIndex);
    item->node()->SetName(Format("Target{0}", config->ID));
    item->Init(config, StateOf(curIndex, totalCount, firstNotCompleteIndex),
               curIndex % 2 == 0 ? EGrowthItemUIDirect::Left : EGrowthItemUIDirect::Right, curIndex == totalCount - 1);
    if (!scrollView || baseHeight == 0)
        return;
    const float cell = growthTargetsRoot->cellSize().y;
    const float spacing = growthTargetsRoot->spacing().y;
    // Counts this item and those under it, to measure from the bottom, where the normalised
    // position is 0. In the same example index 0 gives (2000 + 90 + 20 - 100 - 1000) / 1130, about
    // 0.89.
    const int below = totalCount - curIndex;
    RewardPointInfo point;
    point.growthTargetID = config->ID;
    point.isShow = logic->IsGrowthTargetComplete(config->ID) && !logic->IsFatchReward(config->ID);
    point.percent =
        (cell * below + spacing * (below - 1) + growthTargetsRoot->padding().bottom - cell / 2 - scrollViewHeight) /
        baseHeight;
    rewardPointDic.Set(config->ID, point);
}

void GrowthTargetUI::OnScrollViewValueChanged(Vector2 percent) {
    if (rewardPointDic.IsEmpty())
        return;
    topPercent = percent.y;
    // An item whose point is less than this has its middle under the view's lower edge. At 0.5 in
    // the example the bounds are 0.5 and about -0.385.
    bottomPercent = percent.y - scrollViewPercent;
    // Only the first refresh is put off by a few frames, during which more items can record their
    // points; later scroll events refresh at once.
    if (isInit) {
        isInit = false;
        StartRoutine(RefreshRewardBoxLater());
        return;
    }
    RefreshRewardBox();
}

Routine GrowthTargetUI::RefreshRewardBoxLater() {
    for (int i = 0; i < IndicatorDelayFrames; ++i)
        co_await NextFrame();
    RefreshRewardBox();
}

// Only points recorded so far take part, and a middle lying exactly on a bound counts as in view.
void GrowthTargetUI::RefreshRewardBox() {
    bool above = false;
    bool below = false;
    for (const auto& [id, point] : rewardPointDic) {
        if (!point.isShow)
            continue;
        above = above || point.percent > topPercent;
        below = below || point.percent < bottomPercent;
    }
    SetActive(topRewardBox, above);
    SetActive(bottomRewardBox, below);
}

void GrowthTargetUI::OnFatchRewardTarget(int id) {
    // An item not built yet has no point to change; it will read its state from the logic when it
    // is created.
    if (RewardPointInfo* point = rewardPointDic.Find(id))
        point->isShow = false;
    RefreshRewardBox();
}

void GrowthTargetUI::OnComlpeteGrowthTarget(int id) {
    if (RewardPointInfo* point = rewardPointDic.Find(id))
        point->isShow = true;
    RefreshRewardBox();
}

void GrowthTargetUI::OnClickCloseBtn() {
    Close();
}

} // namespace game::growth_target
