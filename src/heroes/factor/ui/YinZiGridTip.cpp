/*
 * Runs a tip with two panels: UseObj for the factor of a slot, and FindObj for how to get it.
 * SetData has to come first, as it fetches the logics and fills the use panel. RefreshFindUI
 * drives the other panel and shows either the recipe or the sources of an item. itemList is the
 * trail of items looked up, with the current one last: clicking a material adds to it, a link or
 * Return cuts it back, and Synthetise acts on its last entry.
 */
#include "heroes/factor/ui/YinZiGridTip.h"

#include "economy/goods_source/api/GoodsSource.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "framework/log/MyLog.h"
#include "heroes/factor/FactorPublic.h"
#include "heroes/factor/api/IFactorLogic.h"
#include "heroes/factor/api/Windows.h"
#include "heroes/factor/ui/FactorProsTemplate.h"
#include "shell/player/Player.h"
#include "ui/core/NameLabel.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"

namespace game::factor {
namespace {

using backpack::ItemType;

constexpr int LevelTooLowTip = 641;

// Level 0 stands for a missing hero or hero record, so any factor with a level limit above 0 then
// counts as out of reach.
int Level(const Ref<hero::IHero>& hero) {
    return hero && hero->dbHero() ? hero->dbHero()->dbLevel() : 0;
}

// Only factors are looked up here; a fragment or any other type gives false, which sends
// RefreshFindUI to the sources.
bool HasRecipe(int id, ItemType type) {
    const Ref<factor_ITEM> row = type == ItemType::Item_Factor ? factor_Table::Find(id) : nullptr;
    return row && !row->CombinItems.IsEmpty();
}

} // namespace

void FactorLinkItem::Describe(Class<FactorLinkItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&FactorLinkItem::itemRoot>();
    c.Field<&FactorLinkItem::link>();
    c.Field<&FactorLinkItem::name>();
}

// One entry of the trail. The last entry is the item being shown, so it gets neither a click nor
// the link to a next one.
void FactorLinkItem::Init(Action<const Ref<backpack::IItem>&> onSelect, const Ref<backpack::IItem>& item, bool bLast) {
    if (!name)
        name = NameLabel(node());
    if (!item)
        return;
    if (const Ref<backpack::IItemGrid> grid = GetPlayerLogic<backpack::IBackPackLogic>()->CreatGrid(item, itemRoot)) {
        grid->SetTipsVisible(false);
        // The lambda keeps its own Ref to the item. SelectLinkItem finds the entry by comparing
        // with that Ref, so it must be the one held in itemList.
        if (!bLast)
            grid->clickAction.Add(this, [onSelect, item](const Ref<backpack::IItemGrid>&) { onSelect(item); });
    }
    SetActive(link, !bLast);
    // Factors and fragments have their names in separate text tables; for other types the label is
    // left alone.
    if (item->I_itemType() == ItemType::Item_Factor) {
        if (const Ref<factor_s_ITEM> text = factor_s_Table::Find(item->I_templateID()))
            SetText(name, text->name);
    } else if (item->I_itemType() == ItemType::Item_Factor_Fragment) {
        if (const Ref<factor_piece_s_ITEM> text = factor_piece_s_Table::Find(item->I_templateID()))
            SetText(name, text->name);
    }
}

void YinZiGridTip::Describe(Class<YinZiGridTip>& c) {
    c.Base<View>();
    c.Field<&YinZiGridTip::UseObj>();
    c.Field<&YinZiGridTip::FindObj>();
    c.Field<&YinZiGridTip::SynthetiseObj>();
    c.Field<&YinZiGridTip::GetObj>();
    c.Field<&YinZiGridTip::useName>();
    c.Field<&YinZiGridTip::findName>();
    c.Field<&YinZiGridTip::prosTransform>();
    c.Field<&YinZiGridTip::itemRoot>();
    c.Field<&YinZiGridTip::fartherRoot>();
    c.Field<&YinZiGridTip::levelObj>();
    c.Field<&YinZiGridTip::levelNum>();
    c.Field<&YinZiGridTip::hasNum>();
    c.Field<&YinZiGridTip::useNormalBtn>();
    c.Field<&YinZiGridTip::equipedBtn>();
    c.Field<&YinZiGridTip::goFindBtn>();
    c.Field<&YinZiGridTip::goSynthetiseBtn>();
    c.Field<&YinZiGridTip::synthetiseNormalBtn>();
    c.Field<&YinZiGridTip::YinziSynthetise>();
    c.Field<&YinZiGridTip::GoodsSourceContent>();
    c.Field<&YinZiGridTip::GoodsLinkContent>();
    c.Field<&YinZiGridTip::findReturnBtn>();
    c.Field<&YinZiGridTip::tipTxt>();
    c.Field<&YinZiGridTip::functionTipTxt>();
    c.Field<&YinZiGridTip::UseObjMoveDis>();
    c.Field<&YinZiGridTip::FindObjMoveDis>();
    c.Field<&YinZiGridTip::moveTime>();
    c.Method<&YinZiGridTip::Use>();
    c.Method<&YinZiGridTip::goToSynthetise>();
    c.Method<&YinZiGridTip::gotoFind>();
    c.Method<&YinZiGridTip::Synthetise>();
    c.Method<&YinZiGridTip::FindReturn>();
}

// The resting places of both panels are stored before anything slides, because Return moves them
// back to these positions.
void YinZiGridTip::CreateImp(const Value&) {
    itemList.Clear();
    SetActive(FindObj, false);
    if (FindObj)
        FindObjPos = FindObj->localPosition();
    if (UseObj)
        UseObjPos = UseObj->localPosition();
}

void YinZiGridTip::OnEnable() {
    View::OnEnable();
    const Ref<IFactorLogic> logic = GetPlayerLogic<IFactorLogic>();
    // Both handlers are removed again in OnDisable, so the tip hears the answers only while it is
    // enabled.
    logic->SynthetiseFactorEvent.Add<&YinZiGridTip::YinZiSynthetiseNotify>(this);
    logic->FillFactorEvent.Add<&YinZiGridTip::YinZiFillNotify>(this);
}

void YinZiGridTip::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IFactorLogic> logic = FindPlayerLogic<IFactorLogic>()) {
        logic->SynthetiseFactorEvent.RemoveAll(this);
        logic->FillFactorEvent.RemoveAll(this);
    }
    View::OnDisable();
}

void YinZiGridTip::SetData(int factor_id, const Ref<hero::IHero>& shownHero, bool isEquip, int slotIndex) {
    mFactorID = factor_id;
    hero = shownHero;
    mbEquip = isEquip;
    mSlotIndex = slotIndex;
    // Both logics must be set before RefreshUseUI, which would otherwise count 0 factors and draw
    // no grid.
    backPackLogic = GetPlayerLogic<backpack::IBackPackLogic>();
    goodsSourceLogic = GetPlayerLogic<goods_source::IGoodsSourceLogic>();
    RefreshUseUI();
}

// Shows an item under parent, reusing the grid that is its first child if there is one. Returns
// null when the backpack logic, the parent or the item is missing.
Ref<backpack::IItemGrid> YinZiGridTip::InitRootItem(int id, ItemType itemType, int count, const Ref<Node>& parent) {
    if (!backPackLogic || !parent)
        return nullptr;
    const Ref<backpack::IItem> item = backPackLogic->GeBackPackItem(id, count, itemType);
    if (!item)
        return nullptr;
    Ref<backpack::IItemGrid> grid =
        parent->children().IsEmpty() ? nullptr : parent->children()[0]->Get<backpack::IItemGrid>();
    if (grid)
        grid->SetData(item);
    else
        grid = backPackLogic->CreatGrid(item, parent);
    return grid;
}

void YinZiGridTip::RefreshUseUI() {
    const Ref<factor_ITEM> row = factor_Table::Find(mFactorID);
    if (!row) {
        MyLog::LogError("YinZiListGridTip RefreshUseUI factor_item factor_id:{0} is null", mFactorID);
        return;
    }
    const Ref<factor_s_ITEM> text = factor_s_Table::Find(mFactorID);
    if (!text) {
        MyLog::LogError("YinZiListGridTip RefreshUseUI factor_s_item factor_id:{0} is null ", mFactorID);
        return;
    }
    SetText(tipTxt, text->tips);
    SetText(functionTipTxt, text->funcTips);
    SetText(useName, text->name);
    const int count = backPackLogic ? backPackLogic->GetItemCount(mFactorID, ItemType::Item_Factor) : 0;
    if (const Ref<backpack::IItemGrid> grid = InitRootItem(mFactorID, ItemType::Item_Factor, count, itemRoot)) {
        // The grid sits inside a tip already, so it opens none of its own.
        grid->SetTipsVisible(false);
        if (prosTransform)
            if (const Ref<FactorProsTemplate> pros = prosTransform->Get<FactorProsTemplate>())
                pros->SetData(prosTransform, grid->GetData());
    }
    SetText(hasNum, count);
    SetText(levelNum, row->level_lim);
    // The level notice appears only below the limit: with limit 30 it shows at level 29 and is
    // gone at 30.
    SetActive(levelObj, Level(hero) < row->level_lim);

    // The conditions exclude each other, so at most one of the four buttons shows: equipped first,
    // then use when one is held, then synthesis when there is a recipe, and finding when there is
    // none. A factor not equipped, with count 0 and two materials, gets the synthesis button.
    SetActive(equipedBtn, mbEquip);
    SetActive(useNormalBtn ? useNormalBtn->node() : nullptr, !mbEquip && count > 0);
    const bool synthesis = !mbEquip && count == 0 && !row->CombinItems.IsEmpty();
    SetActive(goSynthetiseBtn ? goSynthetiseBtn->node() : nullptr, synthesis);
    SetActive(goFindBtn, !mbEquip && count == 0 && row->CombinItems.IsEmpty());
    // This matches the level check in Use, which shows a tip and sends nothing when the level is
    // too low.
    if (useNormalBtn)
        useNormalBtn->SetShowEnable(Level(hero) >= row->level_lim);
    // The button is off while the find panel is open, and Return turns it on again once the panel
    // has closed.
    if (goSynthetiseBtn)
        goSynthetiseBtn->SetEnable(!FindObj || !FindObj->active());
}

void YinZiGridTip::Use() {
    const Ref<factor_ITEM> row = factor_Table::Find(mFactorID);
    if (!row) {
        MyLog::LogError("YinZiGridTip Click factor_item factor_id:{0} is null", mFactorID);
        return;
    }
    if (Level(hero) < row->level_lim) {
        ShowTip(LevelTooLowTip);
        return;
    }
    if (hero)
        GetPlayerLogic<IFactorLogic>()->FillFactor(hero->guid(), mSlotIndex);
}

// Starts the trail with the slot's own factor. It makes the same call as gotoFind, since
// RefreshFindUI itself picks the recipe or the sources.
void YinZiGridTip::goToSynthetise() {
    RefreshFindUI(mFactorID, ItemType::Item_Factor, true, 0, 1);
}

void YinZiGridTip::gotoFind() {
    RefreshFindUI(mFactorID, ItemType::Item_Factor, true, 0, 1);
}

// Shows one item in the find panel. bAddToList is true when going deeper and false when going back
// to an entry already in the trail; itemCount and needCount matter only for the sources.
void YinZiGridTip::RefreshFindUI(int item_id, ItemType itemType, bool bAddToList, int itemCount, int needCount) {
    // The panels slide apart only when the find panel opens; moving between items while it is open
    // just redraws it, or they would drift further each time.
    if (FindObj && !FindObj->active()) {
        FindObj->SetActive(true);
        TweenLocalPosition(FindObj, FindObj->localPosition() + Vector3{FindObjMoveDis, 0, 0}, moveTime)
            ->SetEase(Ease::Linear);
        if (UseObj)
            TweenLocalPosition(UseObj, UseObj->localPosition() - Vector3{UseObjMoveDis, 0, 0}, moveTime)
                ->SetEase(Ease::Linear);
    }
    // Comes after FindObj is switched on, because RefreshUseUI reads that state to disable the
    // synthesis button.
    RefreshUseUI();
    const Ref<backpack::IITemSTemplate> text =
        backpack::BackPackPublicPlugin::singleton()->GetItemSTemplate(itemType, item_id);
    if (!text)
        return;
    SetText(findName, text->I_name());
    const bool recipe = HasRecipe(item_id, itemType);
    SetActive(SynthetiseObj, recipe);
    SetActive(GetObj, !recipe);
    // An item whose id is already in the trail is not added twice.
    if (bAddToList && backPackLogic &&
        !itemList.Exists([&](const Ref<backpack::IItem>& entry) { return entry->I_templateID() == item_id; }))
        if (const Ref<backpack::IItem> entry = backPackLogic->GeBackPackItem(item_id, 0, itemType))
            itemList.Add(entry);
    if (recipe) {
        if (synthetiseNormalBtn)
            synthetiseNormalBtn->SetShowEnable(backPackLogic &&
                                               FactorPublic::CanBuildFactor(backPackLogic.get(), item_id));
        // The recipe drawn is that of the trail's last entry, so the item has to be added above
        // first.
        if (!itemList.IsEmpty())
            InitYinZiSynthetise(itemList.Last());
    } else {
        SetActive(findReturnBtn, !itemList.IsEmpty());
        if (goodsSourceLogic && GoodsSourceContent) {
            // Carries what the source list needs to know: the item and how many are held and
            // wanted, for example 3 of 5.
            const Ref<goods_source::GoodSourceItemData> data = New<goods_source::GoodSourceItemData>();
            data->item_Type = static_cast<int>(itemType);
            data->item_Id = item_id;
            data->itemAmount = itemCount;
            data->needAmount = needCount;
            const Ref<goods_source::GoodsSourceData> sources =
                goodsSourceLogic->GetGoodsSourceData(static_cast<int>(itemType), item_id);
            // Picking a source closes the whole tip.
            const goods_source::SourceClick onPick = [](const Ref<goods_source::IGoodsSourceGridItem>&) {
                UIMgr::singleton()->Close(YinZiGridTipName);
            };
            // The source grid is created once and then given new data for each later item.
            if (!sourceGrid)
                sourceGrid = goodsSourceLogic->CreatGrid(sources, GoodsSourceContent, true, onPick, data);
            else
                sourceGrid->SetData(sources, true, onPick, data);
            if (sourceGrid)
                sourceGrid->HiddenBG();
        }
    }
    // Last, because the links are rebuilt from the trail as it now stands.
    RefreshLinkList();
}

// Draws the recipe of a factor: the result in fartherRoot and its materials in the layout made for
// their number.
void YinZiGridTip::InitYinZiSynthetise(const Ref<backpack::IItem>& item) {
    const Ref<factor_ITEM> row = item ? factor_Table::Find(item->I_templateID()) : nullptr;
    if (!row) {
        MyLog::LogError("InitYinZiSynthetise factorid:{0} factor_ITEM is null", item ? item->I_templateID() : 0);
        return;
    }
    if (!backPackLogic)
        return;
    ClearChildren(fartherRoot);
    if (const Ref<backpack::IItem> result = backPackLogic->GeBackPackItem(row->id, 1, ItemType::Item_Factor))
        if (const Ref<backpack::IItemGrid> grid = backPackLogic->CreatGrid(result, fartherRoot)) {
            grid->SetTipsVisible(false);
        }
    if (!YinziSynthetise)
        return;
    // Each layout is a child named after its number of materials, so a recipe of three switches on
    // the child "3" and hides the others. Without a matching child only the result is drawn.
    const std::string layout = std::to_string(row->CombinItems.Count());
    Ref<Node> shown;
    for (const Ref<Node>& child : YinziSynthetise->children()) {
        child->SetActive(child->name() == layout);
        if (child->name() == layout)
            shown = child;
    }
    if (!shown)
        return;
    int next = 0;
    // Only children named "yinzi" take a material, and next moves on for those alone. If the first
    // and third children are slots, they get materials 0 and 1.
    for (const Ref<Node>& slot : shown->children()) {
        if (slot->name() != "yinzi" || !row->CombinItems.HasIndex(next))
            continue;
        const CombinItem entry = row->CombinItems[next++];
        // Clears the material left from the recipe shown before, as the layouts are kept and
        // reused.
        DestroySubTrans(slot, true);
        const auto type = ItemType{entry.itemtype};
        const Ref<backpack::IItem> material = backPackLogic->GeBackPackItem(entry.item, 1, type);
        const Ref<backpack::IItemGrid> grid = material ? backPackLogic->CreatGrid(material, slot) : nullptr;
        if (!grid)
            continue;
        const int have = backPackLogic->GetItemCount(entry.item, type);
        grid->SetTipsVisible(false);
        grid->SetBottomCountVisible(true);
        grid->SetBottomCountText(have, entry.count);
        // entry and have are captured by value, so a click passes on the count as it was when the
        // recipe was drawn.
        grid->clickAction.Add(this, [this, entry, type, have](const Ref<backpack::IItemGrid>&) {
            RefreshFindUI(entry.item, type, true, have, entry.count);
        });
    }
}

void YinZiGridTip::RefreshLinkList() {
    if (!GoodsLinkContent)
        return;
    // The list is rebuilt from scratch each time, because which entry is last, and so not
    // clickable, changes with the trail.
    DestroySubTrans(GoodsLinkContent, true);
    for (int i = 0; i < itemList.Count(); ++i)
        AddWidget<FactorLinkItem>(FactorLinkItem::Path, GoodsLinkContent)
            ->Init(Bind<&YinZiGridTip::SelectLinkItem>(this), itemList[i], i == itemList.Count() - 1);
}

// Cuts the trail back to the chosen entry: with A, B, C and a click on A, C and B go and A is
// shown again. An item not in the trail empties it and nothing is redrawn.
void YinZiGridTip::SelectLinkItem(const Ref<backpack::IItem>& item) {
    while (!itemList.IsEmpty() && itemList.Last() != item)
        itemList.RemoveLast();
    if (!itemList.IsEmpty())
        RefreshFindUI(item->I_templateID(), item->I_itemType(), false, 0, 1);
}

void YinZiGridTip::Synthetise() {
    if (itemList.IsEmpty())
        return;
    // The request goes for the item now shown, which may be a material further down the trail and
    // not the slot's own factor.
    GetPlayerLogic<IFactorLogic>()->SynthetiseFactor(itemList.Last()->I_templateID());
}

// Goes back one step. With A, B in the trail, B goes and A is drawn again; when the last entry
// goes, the find panel closes.
void YinZiGridTip::Return() {
    if (itemList.IsEmpty())
        return;
    itemList.RemoveLast();
    if (!itemList.IsEmpty()) {
        const Ref<backpack::IItem> last = itemList.Last();
        RefreshFindUI(last->I_templateID(), last->I_itemType(), false, 0, 1);
        return;
    }
    if (FindObj && FindObj->active()) {
        // The panel is hidden only when the slide has ended, otherwise the movement would not be
        // seen.
        TweenLocalPosition(FindObj, FindObjPos, moveTime)->SetEase(Ease::Linear)->OnComplete([this] {
            SetActive(FindObj, false);
            // RefreshUseUI below runs while the panel is still active and so leaves the button
            // off; it has to be switched on here.
            if (goSynthetiseBtn)
                goSynthetiseBtn->SetEnable(true);
        });
        if (UseObj)
            TweenLocalPosition(UseObj, UseObjPos, moveTime)->SetEase(Ease::Linear);
    }
    RefreshUseUI();
}

} // namespace game::factor
