/*
 * Fills an item's tip with its grid, name and texts, and picks by item type the extra widget,
 * buttons and side panel that go with it. SetData is the way in: it stores the item, clears what
 * the last one left through Reset, then mounts the new parts and writes the labels. ClickSource
 * later switches between the two side contents made there, goodsTrans and lookTrans, and remembers
 * in _showSource and _showType whether the panel is out and with which side. UseClick acts on the
 * stored item and then closes the tip.
 */
#include "economy/backpack/ui/tips/ItemGridTip.h"

#include "economy/backpack/Tables.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/Windows.h"
#include "economy/backpack/ui/tips/ItemSimpleGridTip.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "records/backpack/Remote.h"
#include "shell/player/Player.h"
#include "ui/tweens/UITween.h"
#include "ui/windows/OpenView.h"

namespace game::backpack {
namespace {

constexpr int ExchangeText = 6033;

} // namespace

void ItemGridTip::Describe(Class<ItemGridTip>& c) {
    c.Base<FadingView>();
    c.Field<&ItemGridTip::itemName>();
    c.Field<&ItemGridTip::msg>();
    c.Field<&ItemGridTip::funcMsg>();
    c.Field<&ItemGridTip::msgObj>();
    c.Field<&ItemGridTip::itemBgObj>();
    c.Field<&ItemGridTip::itemRoot>();
    c.Field<&ItemGridTip::rootTrans>();
    c.Field<&ItemGridTip::downTrans>();
    c.Field<&ItemGridTip::lookRootTrans>();
    c.Field<&ItemGridTip::GetSourceBtn>();
    c.Field<&ItemGridTip::lookBtn>();
    c.Field<&ItemGridTip::useBtn>();
    c.Field<&ItemGridTip::DownTransMoveDis>();
    c.Field<&ItemGridTip::RootTransMoveDis>();
    c.Field<&ItemGridTip::moveTime>();
    c.Method<&ItemGridTip::ClickLook>();
    c.Method<&ItemGridTip::ClickSource>();
    c.Method<&ItemGridTip::UseClick>();
}

void ItemGridTip::SetData(const Ref<IItem>& data) {
    const Ref<IITemSTemplate> texts = TextsOf(*data);
    if (!texts)
        return;
    // Stored before the helpers run, since ShowDetails, AddOther and ShowSources read _item
    // instead of taking an argument.
    _item = data;
    // Has to come before ShowDetails: it turns the description back on, which AddOther may then
    // hide for the new item.
    Reset();
    ShowDetails();
    ShowSources();

    const Ref<IItemGrid> grid = GetPlayerLogic<IBackPackLogic>()->CreatGrid(data, itemRoot);
    grid->SetTipsVisible(false);
    grid->SyncItemCount(true);
    SetText(itemName, texts->I_name());
    SetText(msg, texts->I_tips());
    SetText(funcMsg, FunctionLine(*texts));

    const bool isBox = data->I_itemType() == ItemType::Item_Use;
    const bool isCrystal = IsAwakeningCrystal(*data);
    SetActive(lookBtn, isBox);
    SetActive(useBtn, isBox || isCrystal);
    SetText(useBtn->GetBelow<Label>(), isCrystal ? ClientText(ExchangeText) : useCaption);
}

// An open tip may be given another item.
void ItemGridTip::Reset() {
    // Kept before SetData first writes the caption, because a crystal's caption replaces the
    // template's own and the next item needs that back.
    if (useCaption.empty())
        useCaption = useBtn->GetBelow<Label>()->text();
    for (const Ref<Node>& made : {details, lookTrans, goodsTrans})
        DeleteInstance(made, true);
    ClearChildren(itemRoot);
    SetActive(msgObj, true);
    SetActive(itemBgObj, true);
    if (std::exchange(_showSource, false)) {
        Slide(rootTrans, 0);
        Slide(downTrans, 0);
    }
    _showType = NoSide;
    downTrans->SetActive(false);
}

void ItemGridTip::ShowDetails() {
    switch (_item->I_itemType()) {
    case ItemType::Item_Factor:
        details = AddOther("UI/Factor/FactorGridTip");
        break;
    case ItemType::Item_HolyMark:
        details = AddOther("UI/HolyMark/HolyMarkGridTip");
        break;
    case ItemType::Item_Use:
        lookTrans = AddOther("UI/BackPack/ItemGridUseTip", lookRootTrans);
        SetActive(lookTrans, false);
        break;
    default:
        break;
    }
}

Ref<Node> ItemGridTip::AddOther(std::string_view url, const Ref<Node>& newP) {
    if (!newP) {
        SetActive(msgObj, false);
        SetActive(itemBgObj, false);
    }
    // Without newP the widget becomes a sibling of msgObj, so hiding msgObj does not hide the
    // widget too.
    const Ref<Node> made = AddGameInstance(url, newP ? newP : msgObj->parent());
    if (const auto widget = made ? made->Get<IItemGridTip>() : nullptr)
        widget->SetData(_item);
    return made;
}

void ItemGridTip::ShowSources() {
    const auto sources = GetPlayerLogic<goods_source::IGoodsSourceLogic>();
    const auto found = sources->GetGoodsSourceData(ToNumber(_item->I_itemType()), _item->I_templateID());
    SetActive(GetSourceBtn, found && found->count > 0);
    // The grid gets Close1 as its callback, so it can close this tip; its node is kept for
    // ClickSource to show and Reset to delete.
    goodsTrans = Cast<Component>(sources->CreatGrid(found, downTrans, false, Bind<&ItemGridTip::Close1>(this)))->node();
}

void ItemGridTip::ClickSource(int type) {
    // A change of side first counts as closed, so the toggle below opens it. From a fresh tip,
    // type 1 slides the panel out to 140 with the default distances; type 2 then swaps the content
    // and leaves it out; type 2 again slides it back to 0.
    if (std::exchange(_showType, type) != type) {
        _showSource = false;
        SetActive(goodsTrans, type == SourcesSide);
        SetActive(lookTrans, type > SourcesSide);
    }
    _showSource = !_showSource;
    if (_showSource)
        downTrans->SetActive(true);
    Slide(downTrans, _showSource ? DownTransMoveDis : 0);
    Slide(rootTrans, _showSource ? -RootTransMoveDis : 0);
}

void ItemGridTip::Slide(const Ref<Node>& panel, float x) const {
    // Starts from where the panel is now and changes x alone, so a click during a slide carries on
    // from that point.
    const Vector3 from = panel->localPosition();
    UITween::MoveInLocal(panel, from, {x, from.y, from.z}, moveTime);
}

void ItemGridTip::UseClick() {
    const Ref<item_use_ITEM> box = IBackPackLogic::GetItemTemplateInterface<item_use_ITEM>(_item);
    const ItemUseType use = box ? box->useType() : ItemUseType{};
    if (IsAwakeningCrystal(*_item))
        OpenView(ItemCrystallcChangeTipName, _item);
    else if (use == ItemUseType::ChooseReward)
        OpenView(UseItemChooseUIName, _item);
    else if (use == ItemUseType::AddReward || use == ItemUseType::AddDrop)
        Player::Me()->SendR(IBackPackServer::UseItem, _item->I_UUID(), 1);
    Close();
}

void ItemGridTip::Close1() {
    // Hides the side panel at once, before the base class does its own closing.
    SetActive(downTrans, false);
    FadingView::Close1();
}

} // namespace game::backpack
