/*
 * Keeps three nested rows of tabs in step with the current root, group and shop ids held by
 * ShopMgr. A toggle that comes on writes its id there; the visibility passes of a group and a root
 * read the ids back, clear one whose tab has closed, and fill an empty one with the first open
 * tab, but only while their own parent id is the current one. A parent toggle therefore has to
 * come on before its children are checked, which is the order SetEntry and SerEntry keep. Toggles
 * refer to their groups weakly, so the link is locked before use and a group that is gone is
 * skipped.
 */
#include "economy/shop/ui/UIShopTabs.h"

#include "economy/shop/ShopMgr.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Toggle.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "ui/widgets/buttons/AToggle.h"

namespace game::shop {
namespace {

// Client text id for the bubble that CheckNew puts on a tab.
constexpr int NewGoodsText = 200203;

/// Fully transparent and not interactive, but still in the layout.
void Fade(ITabSimpleBtn& button) {
    Ref<CanvasGroup> group = button.node()->Get<CanvasGroup>();
    if (!group)
        group = button.node()->Add<CanvasGroup>();
    group->SetAlpha(0);
    group->hittable = false;
}

// A button that was never faded has no CanvasGroup and needs no change, so none is added here.
void Unfade(ITabSimpleBtn& button) {
    if (const Ref<CanvasGroup> group = button.node()->Get<CanvasGroup>()) {
        group->SetAlpha(1);
        group->hittable = true;
    }
}

/// Switches on and tells the listeners, unless it is on already.
void SwitchOn(const Ref<Toggle>& toggle) {
    if (toggle && !toggle->isOn())
        toggle->SetOn(true);
}

// Does nothing to a toggle that is already off, so deselecting a whole row changes only the tab
// that was on.
void SwitchOff(const Ref<Toggle>& toggle) {
    if (toggle && toggle->isOn())
        toggle->SetOn(false);
}

} // namespace

// UIShopGroup

void UIShopGroup::Show(bool show) {
    if (mGroupToggle)
        mGroupToggle->Show(show);
}

// Also changes the selection when setEntry is false: a closed tab that is the current shop sets
// the current id to -1 in either mode. With setEntry, every tab is hidden first and the open ones
// are shown again. Example: shops 11 (closed), 12 and 13 (open) with 11 current give -1, first =
// 12, and then 12 becomes current, provided this group is the current one.
bool UIShopGroup::CheckToggleVisible(bool setEntry) {
    const Ref<ShopMgr> mgr = ShopMgr::singleton();
    int first = -1;
    for (const auto& [type, toggle] : mToggles) {
        if (setEntry)
            toggle->Show(false);
        if (toggle->OpenCheck()) {
            // Shop ids are expected to be positive: once first holds one, later open tabs no
            // longer replace it.
            if (first < 1)
                first = toggle->ShopID;
            if (setEntry)
                toggle->Show(true);
        } else if (toggle->ShopID == mgr->CurrentShopID()) {
            mgr->CurrentShopID(-1);
        }
    }
    // Runs after the loop because the loop may just have cleared the id. With no open tab, first
    // is still -1 and the selection stays empty.
    if (setEntry && mgr->CurrentShopID() < 0 && mgr->CurrentShopGroup() == groupId)
        mgr->CurrentShopID(first);
    return first >= 0;
}

void UIShopGroup::SetToggles(const List<Ref<ShopToggle>>& toggles) {
    for (const Ref<ShopToggle>& toggle : toggles)
        SetToggle(toggle);
}

void UIShopGroup::SetToggle(const Ref<ShopToggle>& toggle) {
    // One tab per type; a second of the same type is left out.
    if (mToggles.TryAdd(toggle->ShopType, toggle))
        toggle->shopGroup = this;
}

// The group's toggle comes on before the shop's, so the current group is already written when the
// shop tab reports its change. A type this group lacks empties curToggle and leaves the choice to
// the visibility pass.
void UIShopGroup::SetEntry(Shop_Enum type) {
    const Ref<ShopToggle> toggle = mToggles.Get(type);
    if (toggle) {
        if (mGroupToggle)
            mGroupToggle->ActiveToggle();
        toggle->ActiveToggle();
    }
    curToggle = toggle;
    CheckToggleVisible(true);
}

void UIShopGroup::ResetEntry() {
    if (curToggle)
        SetEntry(curToggle->ShopType);
}

void UIShopGroup::Selected(bool selected) {
    if (selected) {
        SerEntry();
        // Counts the tabs held, not the open ones: a lone tab is faded since there is nothing to
        // choose, while one open tab out of three stays visible. It follows SerEntry, which shows
        // the tab again.
        if (mToggles.Count() == 1)
            for (const auto& [type, toggle] : mToggles)
                toggle->Hide();
        return;
    }
    for (const auto& [type, toggle] : mToggles) {
        toggle->InActiveToggle();
        toggle->SetActive(false);
    }
}

void UIShopGroup::SerEntry() {
    if (mGroupToggle)
        mGroupToggle->ActiveToggle();
    CheckToggleVisible(true);
}

// Prefers the tab of the current shop id and falls back to the first tab held, without asking
// whether that one is open.
void UIShopGroup::ActiveEntry() {
    const int current = ShopMgr::singleton()->CurrentShopID();
    curToggle = nullptr;
    for (const auto& [type, toggle] : mToggles)
        if (toggle->ShopID == current)
            curToggle = toggle;
    if (!curToggle && mToggles.Count() > 0)
        curToggle = mToggles.begin()->second;
    if (curToggle)
        curToggle->ActiveToggle();
}

// UIShopRoot

void UIShopRoot::Show(bool show) {
    if (mRootToogle && mRootToogle->tab)
        mRootToogle->tab->Show(show);
}

// The group-level twin of CheckToggleVisible. A group counts as open by its own openCheck alone;
// its shops are not asked. OpenCheck of the root runs this with setEntry false, so even that query
// can clear the current group.
bool UIShopRoot::CheckGroupVisible(bool setEntry) {
    const Ref<ShopMgr> mgr = ShopMgr::singleton();
    int first = -1;
    for (const auto& [id, toggle] : mToggles) {
        const Ref<UIShopGroup> group = toggle->ShopGroup.Lock();
        if (!group)
            continue;
        if (setEntry)
            group->Show(false);
        if (group->OpenCheck()) {
            if (first < 1)
                first = group->groupId;
            if (setEntry)
                group->Show(true);
        } else if (group->groupId == mgr->CurrentShopGroup() && rootId == mgr->CurrentShopRoot()) {
            // Only the current root may clear the group id; otherwise checking the other roots
            // could drop a selection that belongs elsewhere.
            mgr->CurrentShopGroup(-1);
        }
    }
    if (setEntry && mgr->CurrentShopGroup() < 0 && rootId == mgr->CurrentShopRoot())
        mgr->CurrentShopGroup(first);
    return first >= 0;
}

void UIShopRoot::SetToggles(const List<Ref<ShopGroupToggle>>& toggles) {
    for (const Ref<ShopGroupToggle>& toggle : toggles)
        SetToggle(toggle);
}

// Groups are keyed by groupId. A toggle whose group is gone, or whose id is already taken, is left
// out and gets no shopRoot.
void UIShopRoot::SetToggle(const Ref<ShopGroupToggle>& toggle) {
    const Ref<UIShopGroup> group = toggle->ShopGroup.Lock();
    if (group && mToggles.TryAdd(group->groupId, toggle))
        toggle->shopRoot = this;
}

bool UIShopRoot::FindShop(Shop_Enum type) const {
    for (const auto& [id, toggle] : mToggles)
        if (const Ref<UIShopGroup> group = toggle->ShopGroup.Lock(); group && group->FindShop(type))
            return true;
    return false;
}

// The first group that holds the type takes the entry, and the return skips the visibility pass.
// When no group has it, the pass picks an open group instead, which needs this root to be current;
// hence the root toggle comes first.
void UIShopRoot::SetEntry(Shop_Enum type) {
    if (mRootToogle)
        mRootToogle->ActiveToggle();
    for (const auto& [id, toggle] : mToggles)
        if (const Ref<UIShopGroup> group = toggle->ShopGroup.Lock(); group && group->FindShop(type)) {
            group->SetEntry(type);
            curToggle = toggle;
            return;
        }
    CheckGroupVisible(true);
}

Ref<UIShopGroup> UIShopRoot::FindGroupByGroup(int groupId) const {
    const Ref<ShopGroupToggle> toggle = mToggles.Get(groupId);
    return toggle ? toggle->ShopGroup.Lock() : nullptr;
}

void UIShopRoot::Selected(bool selected) {
    if (selected) {
        SerEntry();
        if (mToggles.Count() == 1)
            mToggles.begin()->second->Hide();
        return;
    }
    for (const auto& [id, toggle] : mToggles) {
        toggle->InActiveToggle();
        toggle->Show(false);
    }
}

void UIShopRoot::SerEntry() {
    if (mRootToogle)
        mRootToogle->ActiveToggle();
    CheckGroupVisible(true);
}

// Takes the current group's tab if this root has it, otherwise the first group that is open. With
// neither, no toggle is switched on.
void UIShopRoot::ActiveEntry() {
    const int current = ShopMgr::singleton()->CurrentShopGroup();
    curToggle = mToggles.Get(current);
    if (!curToggle)
        for (const auto& [id, toggle] : mToggles)
            if (const Ref<UIShopGroup> group = toggle->ShopGroup.Lock(); group && group->OpenCheck()) {
                curToggle = toggle;
                break;
            }
    if (curToggle)
        curToggle->ActiveToggle();
}

// ShopToggle

void ShopToggle::Describe(Class<ShopToggle>& c) {
    c.Base<ITabSimpleBtn>();
    c.Field<&ShopToggle::listRoot>();
}

void ShopToggle::OnCreate() {
    ITabSimpleBtn::OnCreate();
    aToggle = node()->Get<AToggle>();
    if (!aToggle)
        aToggle = node()->Add<AToggle>();
    GetPlayerLogic<IShopClientLogic>()->shopItemRemoveEvent.Add<&ShopToggle::ProcessItemRemove>(this);
}

bool ShopToggle::isOn() const {
    return tog && tog->isOn();
}

void ShopToggle::ActiveToggle() {
    SwitchOn(tog);
}

void ShopToggle::InActiveToggle() {
    SwitchOff(tog);
}

void ShopToggle::Hide() {
    Fade(*this);
}

// Reads the shop data anew on each call, as CheckNew depends on mData. A shop without data stays
// hidden even when asked to show.
void ShopToggle::SetActive(bool active) {
    mData = ShopMgr::singleton()->GetShopData(ShopID);
    if (!mData)
        active = false;
    Show(active);
    if (active) {
        // Show alone would leave a tab that Hide has faded at alpha 0.
        Unfade(*this);
        CheckNew();
    }
}

void ShopToggle::OnValueChanged(bool on) {
    ITabSimpleBtn::OnValueChanged(on);
    if (on) {
        const Ref<UIShopGroup> group = shopGroup.Lock();
        // A refused entry goes back to the group's previous tab: SetCurrent has not run yet, so
        // curToggle still names it. Nothing is created or synced for the refused shop.
        if (!EntryCheck()) {
            if (group)
                group->ResetEntry();
            return;
        }
        if (group)
            group->SetCurrent(this);
        // The entry may have made the shop current before its tab came on; its first selection counts as opening.
        const bool firstSelection = !actived;
        if (firstSelection) {
            Init();
            actived = true;
        }
        const bool changed = ShopMgr::singleton()->CurrentShopID() != ShopID;
        if (changed)
            ShopMgr::singleton()->CurrentShopID(ShopID);
        // Example: the entry has already made shop 12 current, so changed is false when tab 12
        // first comes on, yet firstSelection still triggers the sync. Coming back later from shop
        // 11 triggers it through changed.
        if (changed || firstSelection)
            GetPlayerLogic<IShopClientLogic>()->CheckSyncOpen(ShopID);
        // Opening the shop counts as having seen its new goods, so the hint ends here.
        EndNew();
    }
    if (aToggle)
        aToggle->Refresh();
}

void ShopToggle::Init() {
    GetPlayerLogic<IShopClientLogic>()->CreateShop(ShopID, listRoot, aToggle);
}

void ShopToggle::ProcessItemRemove(const Ref<ShopItem>&) {
    CheckNew();
}

// Brings the hint in line with the data: it ends once no new item is left, and HasNewHint keeps a
// repeated call from adding a second bubble. Without a guide manager the flag stays false, so a
// later call tries again.
void ShopToggle::CheckNew() {
    if (!mData)
        return;
    if (!HasNewItem(*mData))
        return EndNew();
    if (HasNewHint)
        return;
    const Ref<guide::GuideManager> guide = guide::GuideManager::singleton();
    if (!guide)
        return;
    guide::GuideManager::AddGuideGameObjectScript(node(), node()->name());
    guide->AddGuideBubble(guide::GuideEnum::BubbleType::Shop, node()->name(), ClientText(NewGoodsText),
                          guide::GuideEnum::Direct::Left);
    HasNewHint = true;
}

void ShopToggle::EndNew() {
    if (!HasNewHint)
        return;
    if (const Ref<guide::GuideManager> guide = guide::GuideManager::singleton())
        guide->RemoveGuideBubble(guide::GuideEnum::BubbleType::Shop);
    // Sent even when there is no guide manager to remove the bubble from, but only if a hint had
    // been given.
    GetPlayerLogic<IShopClientLogic>()->NotifyShopNewEnd(ShopID);
    HasNewHint = false;
}

// ShopGroupToggle

void ShopGroupToggle::Describe(Class<ShopGroupToggle>& c) {
    c.Base<ITabSimpleBtn>();
}

bool ShopGroupToggle::isOn() const {
    return tog && tog->isOn();
}

void ShopGroupToggle::ActiveToggle() {
    SwitchOn(tog);
}

void ShopGroupToggle::InActiveToggle() {
    SwitchOff(tog);
}

void ShopGroupToggle::Hide() {
    Fade(*this);
}

void ShopGroupToggle::SetActive(bool active) {
    Show(active);
    if (active)
        Unfade(*this);
}

// The panel follows the toggle both ways, but the current group is written only on switching on,
// so the tab being left cannot overwrite the new choice.
void ShopGroupToggle::OnValueChanged(bool on) {
    ITabSimpleBtn::OnValueChanged(on);
    game::SetActive(objRoot, on);
    if (on)
        if (const Ref<UIShopGroup> group = ShopGroup.Lock())
            ShopMgr::singleton()->CurrentShopGroup(group->groupId);
}

// ShopRootToggle

void ShopRootToggle::Describe(Class<ShopRootToggle>& c) {
    c.Base<Component>();
    c.Field<&ShopRootToggle::tab>();
}

bool ShopRootToggle::isOn() const {
    return tab && tab->tog && tab->tog->isOn();
}

void ShopRootToggle::Take(const Ref<ITabSimpleBtn>& button) {
    tab = button;
    if (tab && tab->tog)
        tab->tog->onValueChanged.Add<&ShopRootToggle::OnToggleChange>(this);
}

void ShopRootToggle::ActiveToggle() {
    if (tab)
        SwitchOn(tab->tog);
}

void ShopRootToggle::InActiveToggle() {
    if (tab && tab->tog) {
        tab->tog->SetOn(false);
        OnToggleChange(false);
    }
}

void ShopRootToggle::OnToggleChange(bool on) {
    if (on)
        ShopMgr::singleton()->CurrentShopRoot(ShopRoot);
}

// Both tab and ShopRoot must be set before this runs: without a tab no red point is registered,
// and the id is read just once here.
void ShopRootToggle::OnStart() {
    Component::OnStart();
    if (tab)
        tab->RegRedPoint(RedPointEnum::PointType::Shop_Root, ShopRoot);
}

} // namespace game::shop
