/*
 * Draws one gift of the bag as a card and explains a chosen gift in a tip whose background fits
 * its text. A card keeps the bag's count apart from the count it shows, so the panel can move
 * pieces to a tray and back without touching the bag. InitGift has to run before the other card
 * calls, since it sets both counts and decides whether the card answers a click. The card only
 * reports clicks; highlight and shown count are changed by whoever listens. The tip switches its
 * layout group off while it sizes the texts and turns it on again a frame later.
 */
#include "social/city_walk/ui/gifts/CityWalkGiftWidgets.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Routine.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "social/city_walk/Tables.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/UITween.h"

namespace game::city_walk {

// The gift card

void CityWalkGiftCardUI::Describe(Class<CityWalkGiftCardUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IPointerClickHandler>();
    c.Field<&CityWalkGiftCardUI::selectOffset>();
    c.Field<&CityWalkGiftCardUI::shakeSpeed>();
    c.Field<&CityWalkGiftCardUI::giftIcon>();
    c.Field<&CityWalkGiftCardUI::countTxt>();
    c.Field<&CityWalkGiftCardUI::addRelationValue>();
    c.Field<&CityWalkGiftCardUI::doubleTxt>();
    c.Field<&CityWalkGiftCardUI::DoubleHaoGanDuIcon>();
    c.Field<&CityWalkGiftCardUI::NoCountIcon>();
    c.Field<&CityWalkGiftCardUI::HighLightCard>();
    c.Field<&CityWalkGiftCardUI::SelectAniRoot>();
    c.Field<&CityWalkGiftCardUI::DoubleSignShakeOffsetTrans_Up>();
    c.Field<&CityWalkGiftCardUI::DoubleSignShakeOffsetTrans_Down>();
    c.Method<&CityWalkGiftCardUI::OnGridClick>();
}

void CityWalkGiftCardUI::InitGift(int giftID, int heroID) {
    GiftID = giftID;
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    // The item is made with count 0 because only its quality is read here; the real number comes
    // from GetItemCount below.
    const Ref<backpack::IItem> item = bag->GeBackPackItem(giftID, 0, backpack::ItemType::Item_Gift);
    if (!item) {
        MyLog::LogError("iitem is null,id:{0}", giftID);
        return;
    }
    Quality = static_cast<int>(item->I_quality());
    // Count stays at the number read here, while ShowCount falls and rises as pieces go to the
    // tray and come back.
    Count = ShowCount = bag->GetItemCount(giftID, backpack::ItemType::Item_Gift);
    canClick = Count != 0;
    SetText(countTxt, Count);
    SetActive(NoCountIcon, Count == 0);
    if (const Ref<backpack::IITemTemplate> row =
            backpack::BackPackPublicPlugin::singleton()->GetItemTemplate(backpack::ItemType::Item_Gift, giftID))
        UIResourceMgr::singleton()->LoadGiftIconImg(giftIcon, row->I_iconimg());
    const Ref<item_gift_ITEM> gift = item_gift_Table::Find(giftID);
    if (!gift)
        return;
    SetActive(doubleTxt, false);
    SetActive(DoubleHaoGanDuIcon, false);
    const Ref<hero_ITEM> hero = HeroTable::Find(heroID);
    if (const Ref<hero_keepsake_ITEM> keepsake = hero ? hero_keepsake_Table::Find(hero->hero_keepsake_id) : nullptr) {
        // A gift is liked when its type equals the gift type in the hero's keepsake row. Like is a
        // number because the panel sorts by it, with 1 before 0.
        Like = keepsake->gift_type == gift->gift_type ? 1 : 0;
        if (Like == 1) {
            SetActive(doubleTxt, true);
            SetActive(DoubleHaoGanDuIcon, true);
            Shake(true);
        }
    }
    SetText(addRelationValue, gift->love);
}

void CityWalkGiftCardUI::Shake(bool up) {
    // Up and down between the two ends, for as long as the card lives.
    const Ref<Node> target = up ? DoubleSignShakeOffsetTrans_Up : DoubleSignShakeOffsetTrans_Down;
    if (!DoubleHaoGanDuIcon || !target)
        return;
    // The end of each move starts the next one the other way, so one call keeps the icon swinging.
    // A missing icon or end point stops the chain.
    UITween::MoveInLocal(DoubleHaoGanDuIcon, DoubleHaoGanDuIcon->localPosition(), target->localPosition(), shakeSpeed,
                         [this, up] { Shake(!up); });
}

void CityWalkGiftCardUI::SetUIShowCount(int count) {
    SetText(countTxt, count);
}

// Puts all pieces back on the card at once, whatever number had been moved, and takes the gray off
// the icon.
void CityWalkGiftCardUI::ResetShowCount() {
    ShowCount = Count;
    if (giftIcon)
        UIEffectMgr::singleton()->ShowGray(giftIcon->node(), false);
    SetUIShowCount(ShowCount);
}

void CityWalkGiftCardUI::ReleaseShowCount() {
    const int before = ShowCount;
    ShowCount -= 1;
    // The icon turns gray only on the step from 1 to 0. From 3 pieces, the first two calls leave 2
    // and 1 in colour, and the third leaves 0 and grays it. The caller checks that a piece is
    // left, as nothing here stops the count from going below zero.
    if (before == 1 && ShowCount == 0 && giftIcon)
        UIEffectMgr::singleton()->ShowGray(giftIcon->node(), true);
    SetUIShowCount(ShowCount);
}

void CityWalkGiftCardUI::AddShowCount() {
    if (giftIcon)
        UIEffectMgr::singleton()->ShowGray(giftIcon->node(), false);
    ShowCount += 1;
    SetUIShowCount(ShowCount);
}

void CityWalkGiftCardUI::HighLight() {
    // The shift is relative, so the flag must stop a second call. With selectOffset 20 a card at y
    // 0 rises to 20; without the check, another call would take it to 40.
    if (isHighLight)
        return;
    SetActive(HighLightCard, true);
    if (SelectAniRoot) {
        const Vector3 at = SelectAniRoot->localPosition();
        SelectAniRoot->SetLocalPosition({at.x, at.y + selectOffset, 0});
    }
    isHighLight = true;
}

void CityWalkGiftCardUI::HighLightOff() {
    if (!isHighLight)
        return;
    SetActive(HighLightCard, false);
    if (SelectAniRoot) {
        const Vector3 at = SelectAniRoot->localPosition();
        // Takes off exactly what HighLight added, so selectOffset must not change while a card is
        // raised.
        SelectAniRoot->SetLocalPosition({at.x, at.y - selectOffset, 0});
    }
    isHighLight = false;
}

void CityWalkGiftCardUI::OnPointerClick(const PointerEvent&) {
    if (canClick)
        onClick.Raise(Ref<CityWalkGiftCardUI>(this));
}

// The gift tip

void CityWalkGiftTipUI::Describe(Class<CityWalkGiftTipUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkGiftTipUI::gridRoot>();
    c.Field<&CityWalkGiftTipUI::name>();
    c.Field<&CityWalkGiftTipUI::GiftMsg>();
    c.Field<&CityWalkGiftTipUI::GetOrinalTxt>();
    c.Field<&CityWalkGiftTipUI::countTxt>();
    c.Field<&CityWalkGiftTipUI::giftType>();
    c.Field<&CityWalkGiftTipUI::group>();
    c.Field<&CityWalkGiftTipUI::bg1>();
    c.Field<&CityWalkGiftTipUI::offsetY>();
    c.Field<&CityWalkGiftTipUI::minHeight>();
}

void CityWalkGiftTipUI::Init(int giftID) {
    node()->SetActive(true);
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    SetText(countTxt, Format("{0}", bag->GetItemCount(giftID, backpack::ItemType::Item_Gift)));
    const Ref<backpack::IItem> item = bag->GeBackPackItem(giftID, 0, backpack::ItemType::Item_Gift);
    if (!item)
        return;
    // Init runs again for each gift chosen, so the grid of the previous gift goes first.
    ClearChildren(gridRoot);
    if (gridRoot)
        bag->CreatGrid(item, gridRoot);
    if (const Ref<item_gift_s_ITEM> text = item_gift_s_Table::Find(giftID)) {
        SetText(name, text->name);
        SetText(GiftMsg, text->tips);
        SetText(GetOrinalTxt, text->funcTips);
        SetText(giftType, "(" + text->giftTypeName + ")");
    }
    // The background grows with the two texts, and never below its least height.
    if (group)
        group->SetEnabled(false);
    float texts = 0;
    for (const Ref<Label>& label : {GiftMsg, GetOrinalTxt})
        if (label) {
            const float height = label->preferredHeight();
            label->node()->SetSize(1, height);
            texts += height;
        }
    if (bg1) {
        // Text heights of 40 and 60 with offsetY 50 give 150. A minHeight of 200 would raise that
        // to 200, while 0 sets no lower limit.
        float height = texts + static_cast<float>(offsetY);
        if (minHeight > 0)
            height = std::max(height, static_cast<float>(minHeight));
        bg1->SetSize(1, height);
    }
    // The node was made active at the top, but a parent may still be inactive, so the whole tree
    // is checked before a routine is started on it.
    if (group && node()->activeInTree())
        StartRoutine(EnableLayoutLater());
}

Routine CityWalkGiftTipUI::EnableLayoutLater() {
    // The group comes back a frame after the texts and background got their sizes, so it does not
    // arrange them halfway through.
    co_await NextFrame();
    if (group)
        group->SetEnabled(true);
}

} // namespace game::city_walk
