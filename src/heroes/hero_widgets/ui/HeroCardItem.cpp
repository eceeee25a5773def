/*
 * Fills one cell of a hero list by choosing between the owned and the not-owned card and then
 * showing or hiding the fragment stack. SetData drives everything: InitCard runs first because it
 * sets heroID, which the fragment count and the fragment grid depend on. The count label is
 * written through ItemChange, both when the stack is shown and when the grid reports a new count.
 */
#include "heroes/hero_widgets/ui/HeroCardItem.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/IItemGrid.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroCardUI.h"
#include "heroes/hero_widgets/ui/HeroCardUI_NotOwn.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::hero_widgets {

namespace {

constexpr int PieceCountText = 322;
constexpr int NoFragments = 638;

} // namespace

void HeroCardData::Describe(Class<HeroCardData>& c) {
    c.Field<&HeroCardData::isOwn>();
    c.Field<&HeroCardData::isOpenFenJie>();
}

// The id comes from the hero for an owned card and from the table row otherwise; it is 0 when that
// source is null.
int HeroCardData::HeroID() const {
    if (isOwn)
        return hero ? hero->resID() : 0;
    return heroItem ? heroItem->id : 0;
}

void HeroCardItem::Describe(Class<HeroCardItem>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ILoopItem>();
    c.Field<&HeroCardItem::ownHero>();
    c.Field<&HeroCardItem::notOwnHero>();
    c.Field<&HeroCardItem::pieceRoot>();
    c.Field<&HeroCardItem::itemGridRoot>();
    c.Field<&HeroCardItem::pieceCount>();
}

void HeroCardItem::SetData(const Value& data, int) {
    // Data that yields no card leaves the earlier heroCardData in place, so the cell is filled
    // from it again; a cell that never had any stops below.
    if (const Ref<HeroCardData> card = data.GetOr<Ref<HeroCardData>>())
        heroCardData = card;
    if (!heroCardData)
        return;
    InitCard();
    if (heroCardData->isOpenFenJie)
        ShowPiece();
    else
        HidePiece();
}

void HeroCardItem::InitCard() {
    const HeroCardData& data = *heroCardData;
    SetActive(ownHero, data.isOwn);
    SetActive(notOwnHero, !data.isOwn);
    if (data.isOwn) {
        heroID = data.hero ? data.hero->resID() : 0;
        if (!heroCardUI)
            heroCardUI = AddWidget<HeroCardUI>(HeroCardPath, ownHero);
        // Camera and viewport must be in place before SetData, which may start the new-hero shine
        // and hands both to it.
        heroCardUI->rootCamera = data.camera;
        heroCardUI->viewport = data.viewport;
        heroCardUI->SetData(data.hero);
        heroCardUI->ShowRedPoint();
        return;
    }
    heroID = data.heroItem ? data.heroItem->id : 0;
    if (!heroCardUINotOwn) {
        heroCardUINotOwn = AddWidget<HeroCardUI_NotOwn>(HeroCardNotOwnPath, notOwnHero);
        heroCardUINotOwn->rootCamera = data.camera;
        heroCardUINotOwn->viewport = data.viewport;
    }
    heroCardUINotOwn->SetData(data.heroItem);
}

int HeroCardItem::FragmentCount() const {
    return GetPlayerLogic<backpack::IBackPackLogic>()->GetItemCount(heroID, backpack::ItemType::Item_Fragment);
}

void HeroCardItem::ShowPiece() {
    SetActive(pieceRoot, true);
    if (itemGridRoot) {
        const Ref<backpack::IBackPackLogic> bag = GetPlayerLogic<backpack::IBackPackLogic>();
        item = bag->GeBackPackItem(heroID, FragmentCount(), backpack::ItemType::Item_Fragment);
        // A kept grid only gets the new item. The count subscription and the click handler are
        // added just once, when the grid is made, so rebinding the cell does not stack them.
        if (item && itemGrid) {
            itemGrid->SetData(item);
            itemGrid->SetCountVisible(false);
            itemGrid->SetTipsVisible(false);
        } else if (item) {
            itemGrid = bag->CreatGrid(item, itemGridRoot);
            itemGrid->SetCountVisible(false);
            itemGrid->SetTipsVisible(false);
            itemGrid->SyncBagItemCount(true, Bind<&HeroCardItem::ItemChange>(this));
            itemGrid->clickAction.Add(this, [this] { OnClickItemGrid(); });
        }
    }
    ItemChange(FragmentCount());
    // The not-owned card's own SetData shows its summon button or shortage mark again, so this
    // call has to follow InitCard.
    if (heroCardData && !heroCardData->isOwn && heroCardUINotOwn)
        heroCardUINotOwn->ShowPiece();
}

void HeroCardItem::HidePiece() {
    SetActive(pieceRoot, false);
    if (heroCardData && !heroCardData->isOwn && heroCardUINotOwn)
        heroCardUINotOwn->HidePiece();
}

void HeroCardItem::ItemChange(int count) {
    SetText(pieceCount, ClientText(PieceCountText, count));
}

void HeroCardItem::OnClickItemGrid() {
    if (!item)
        return;
    // The count is read again at the tap, because fragments may have been spent since the cell was
    // filled.
    if (FragmentCount() > 0)
        GetPlayerLogic<backpack::IBackPackLogic>()->OpenSellUI(item, backpack::SellDialog::Decompose, false);
    else
        MessageBoxMgr::singleton()->ShowTipMsg(NoFragments);
}

} // namespace game::hero_widgets
