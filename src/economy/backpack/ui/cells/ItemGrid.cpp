/*
 * Draws the cell of an item and answers taps on it. SetData stores the item first, because the
 * helpers after it read IData, and then switches each mark on or off so that a reused cell shows
 * nothing of its previous item. Marks and overlays are mostly created when first needed and
 * afterwards only shown or hidden. Two optional timers, one for each CountSync, replace the item's
 * own count with the number the player owns; they share Poll and are stopped when the cell is
 * destroyed. A tap passes the owner's check before it opens a tip.
 */
#include "economy/backpack/ui/cells/ItemGrid.h"

#include "base/Parse.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/Windows.h"
#include "economy/backpack/ui/cells/ItemGridParts.h"
#include "economy/backpack/ui/tips/ItemGridTip.h"
#include "economy/backpack/ui/tips/ItemSimpleGridTip.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/OpenView.h"

namespace game::backpack {
namespace {

constexpr int LevelTexts = 954; // one for each level
constexpr int EnoughText = 2601;
constexpr int LackingText = 2602;
constexpr const char* RuneBg = "UI/BackPack/ItemRuneBg";
constexpr const char* RuneBgRoot = "runeBgRoot";
constexpr const char* RuneInfo = "UI/Weapon/RuneItemGridInfoUI";

// Having exactly the needed number is enough: 5 of 5 reads EnoughText, 3 of 5 LackingText.
std::string NeedText(int num, int needNum) {
    return ClientText(num < needNum ? LackingText : EnoughText, num, needNum);
}

} // namespace

void ItemGrid::Describe(Class<ItemGrid>& c) {
    c.Base<CountableGrid>();
    c.Field<&ItemGrid::qualityFrameimg>();
    c.Field<&ItemGrid::iconBG>();
    c.Field<&ItemGrid::bgIcon2>();
    c.Field<&ItemGrid::YinZiBg>();
    c.Field<&ItemGrid::tongyongBg>();
    c.Field<&ItemGrid::CollectStateObj>();
    c.Field<&ItemGrid::HolyMarkTrans>();
    c.Field<&ItemGrid::JueXingTrans>();
    c.Field<&ItemGrid::ItemLevelTrans>();
}

void ItemGrid::SetData(const Ref<IItem>& data) {
    IData = data;
    // Reset on every binding, even with a null item, so an owner that wants this background has to
    // show it again after SetData.
    SetBgShow(false);
    if (!icon || !data)
        return;
    const ItemType kind = data->I_itemType();
    const Ref<IITemTemplate> row = TemplateOf(*data);
    if (row)
        ShowPictures(*row);
    SetText(count, Count());
    // A single piece shows no number.
    SetCountVisible(Count() > 1);
    if (const auto scale = icon->node()->Get<ItemGridIconScale>())
        scale->SetItemType(kind);

    SetLevelVisible(kind == ItemType::Item_HolyMark);
    SetEquipVisible(GetPlayerLogic<IBackPackLogic>()->GetItemEquiped(data));
    ShowYinZiBg(kind == ItemType::Item_Factor);
    ShowHolyMark(kind == ItemType::Item_HolyMark);
    ShowJueXing(row);
    ShowRune(kind == ItemType::Item_Rune);
}

std::string_view ItemGrid::QualityPicture(std::string_view prefix) const {
    return Numbered(UIResourceMgr::QUALITY_ITEM_PATH, prefix, ToNumber(IData->I_quality()));
}

void ItemGrid::ShowPictures(const IITemTemplate& row) {
    // The paths as IconPath gives them, put together where a cell that is rebound takes no memory for them.
    SetPicture(qualityFrameimg, QualityPicture("item_quality_bg_"));
    SetPicture(icon, Joined({UIResourceMgr::UI_ROOT, row.I_iconset(), "/", row.I_iconimg()}));
    // A frame needs both its set and its image; with either one empty the node is hidden, so that
    // a previous item's frame does not remain.
    const bool hasFrame = !row.I_frameset().empty() && !row.I_frameimg().empty();
    SetActive(iconBG, hasFrame);
    if (hasFrame)
        SetPicture(iconBG, Joined({UIResourceMgr::UI_ROOT, row.I_frameset(), "/", row.I_frameimg()}));
}

// Fills the caller's field on the first call and reuses that node from then on, so later calls
// ignore `path` and `mount`. It creates the node even when `shown` is false.
void ItemGrid::ShowOverlay(Ref<Node>& overlay, std::string_view path, bool shown, const Ref<Node>& mount) {
    if (!overlay)
        overlay = AddGameInstance(path, mount ? mount : node());
    SetActive(overlay, shown);
}

void ItemGrid::SetLevelVisible(bool b) {
    if (!b)
        return SetActive(levelUI, false);
    ShowOverlay(levelUI, "UI/BackPack/ItemLevel", true, ItemLevelTrans);
    // Level 3, for example, reads text 954 + 3 = 957.
    SetText(levelUI->GetBelow<Label>(), ClientText(LevelTexts + GetPlayerLogic<IBackPackLogic>()->GetItemLevel(IData)));
    SetPicture(levelUI->GetBelow<Image>(), QualityPicture("holymark_quality_huawen"));
}

void ItemGrid::SetEquipVisible(bool b) {
    // The test spares cells that never hold an equipped item from creating the mark, while one
    // that exists already is still hidden.
    if (b || equipUI)
        ShowOverlay(equipUI, "UI/BackPack/ItemEquip", b);
}

void ItemGrid::ShowYinZiBg(bool b) {
    SetActive(YinZiBg, b);
    if (b)
        SetPicture(YinZiBg, QualityPicture("yinzi_quality_bg_"));
}

void ItemGrid::ShowHolyMark(bool b) {
    SetActive(HolyMarkTrans, b);
    if (!b || !HolyMarkTrans)
        return;
    // The part stays mounted when the cell is bound to another item, so it is created only while
    // the mount is empty.
    if (HolyMarkTrans->childCount() == 0)
        AddGameInstance("UI/BackPack/ItemGridOfHolyMark", HolyMarkTrans);
    HolyMarkTrans->GetBelow<ItemGridOfHolyMark>(Search::All)->SetData(IData->I_quality());
}

void ItemGrid::ShowJueXing(const Ref<IITemTemplate>& row) {
    const bool isCrystal = JueXingTrans && IData->I_itemType() == ItemType::Item_Normal && IsAwakeningCrystal(*IData);
    // Crystals have a picture of their own in place of the icon. The icon is switched back on for
    // other items, since the cell may have shown a crystal before.
    SetActive(icon, !isCrystal);
    SetActive(JueXingTrans, isCrystal);
    if (!isCrystal)
        return;
    if (JueXingTrans->childCount() == 0)
        AddGameInstance("UI/BackPack/ItemGridOfJueXing", JueXingTrans);
    JueXingTrans->GetBelow<ItemGridOfJueXing>(Search::All)->SetData(*ChildTypeOf(*IData), *row);
}

void ItemGrid::ShowRune(bool b) {
    if (!b) {
        // Named once, so that every other kind of item hides them without taking memory.
        static const std::string runeBg = RuneBg, runeInfo = RuneInfo;
        HideChild(runeBg);
        HideChild(runeInfo);
        return;
    }
    ShowChild(RuneBg, RuneBgRoot);
    const Ref<Node> info = ShowChild(RuneInfo);
    if (const auto details = info ? info->GetBelow<IItemGridTip>(Search::All) : nullptr)
        details->SetData(IData);
}

// The next SetData puts the first icon back if the item has a template, so this has to be called
// after it.
void ItemGrid::ShowIconB() {
    if (const auto row = IBackPackLogic::GetItemTemplateInterface<IITemTemplate>(IData))
        SetPicture(icon, IconPath(row->I_iconsetB(), row->I_iconimgB()));
}

void ItemGrid::LoadIconBg(const std::string& path) {
    if (bgIcon2)
        LoadImage(bgIcon2, path);
}

void ItemGrid::OnlyShowIcon() {
    HideAllButIcon(RuneBgRoot);
    HideChild(RuneInfo);
}

// SetData does not touch the name; after binding another item, call this again to replace the old
// text.
void ItemGrid::SetNameVisible(bool b, bool isTop) {
    ShowOverlay(nameUI, isTop ? "UI/BackPack/ItemTopName" : "UI/BackPack/ItemBottomName", b);
    if (const auto texts = b && IData ? TextsOf(*IData) : nullptr)
        SetText(nameUI->GetBelow<Label>(), texts->I_name());
}

void ItemGrid::SetCountText(const std::string& countStr) {
    // Only a text that parses as 1 is blanked. One that is not a number parses as 0 and is shown
    // as it stands.
    SetText(count, ParseIntOr(countStr, 0) == 1 ? "" : countStr);
}

void ItemGrid::SetCountText(int num, int needNum) {
    SetText(count, NeedText(num, needNum));
}

void ItemGrid::SetBottomCountVisible(bool b) {
    ShowOverlay(bottomCountUI, "UI/BackPack/ItemBottomCount", b);
    if (b && IData)
        SetText(bottomCountUI->GetBelow<Label>(), Count());
}

// Has no effect until SetBottomCountVisible has created the label. Showing the label again
// overwrites this text with the plain count.
void ItemGrid::SetBottomCountText(int num, int needNum) {
    if (IData && bottomCountUI)
        SetText(bottomCountUI->GetBelow<Label>(), NeedText(num, needNum));
}

// Keeps at most one timer for each sync: switching on again only swaps the callback and polls at
// once. The timer's function holds the cell and `sync` by reference, so it must be cancelled
// before they go.
void ItemGrid::Sync(CountSync& sync, bool on, Action<int> callback) {
    sync.callback = std::move(callback);
    if (on && sync.timer)
        Poll(sync);
    else if (on)
        sync.timer = EverySecond([this, &sync] { Poll(sync); });
    else if (sync.timer)
        std::exchange(sync.timer, nullptr)->Cancle();
}

void ItemGrid::Poll(CountSync& sync) {
    // It runs from a timer, which a relogin may fire once the player has gone.
    const Ref<IBackPackLogic> bag = FindPlayerLogic<IBackPackLogic>();
    if (!IData || !bag)
        return;
    const int owned = bag->GetItemCount(IData->I_templateID(), IData->I_itemType());
    // Stores the new count and compares the old one in one step. With 4 reported, another 4 ends
    // here, while 5 goes on to the callback and the text.
    if (std::exchange(sync.reported, owned) == owned)
        return;
    // The callback runs before the cell writes its text, so a count text that it sets on this cell
    // is overwritten below.
    Invoke(sync.callback, owned);
    if (sync.decidesVisibility)
        SetCountVisible(owned > 1);
    SetCountText(ToText(owned));
}

void ItemGrid::OnMarkedDestroyed() {
    CountableGrid::OnMarkedDestroyed();
    // Both timers refer to members of this cell and must not outlive it.
    Sync(bagSync, false, {});
    Sync(itemSync, false, {});
}

void ItemGrid::OnPointerClick(const PointerEvent&) {
    // Without a listener on checkClick the tap is allowed; a refusal stops both the tip and
    // clickAction.
    if ((!checkClick.IsEmpty() && !checkClick.Raise(this)) || RaiseClickOnly())
        return;
    if (bTipsVisible)
        ShowTip();
    clickAction.Raise(this);
}

void ItemGrid::ShowTip() {
    if (!IData)
        return;
    // TipType::None matches neither branch and opens nothing. The simple tip also gets the cell
    // itself, the detailed one just the item.
    if (_showTipUiType == TipType::Detailed) {
        if (const auto tip = FindOrOpenView<ItemGridTip>(ItemGridTipName))
            tip->SetData(IData);
    } else if (_showTipUiType == TipType::Simple) {
        if (const auto tip = FindOrOpenView<ItemSimpleGridTip>(ItemSimpleGridTipName))
            tip->SetData(this, IData);
    }
}

} // namespace game::backpack
