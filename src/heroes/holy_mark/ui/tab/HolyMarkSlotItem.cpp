/*
 * Fills one slot widget from the hero's worn marks and turns clicks on it into a callback or the
 * selection window. InitData does the main work: it resets the widget, looks up the mark by slot
 * index, draws it, and compares it with the ids remembered from the previous call to decide
 * whether to flash. Select sets the checkmark, and OnLateUpdate derives the button's visibility
 * from it. Slots that are given the same HolyMarkDetail share its showBubble flag, and the logic's
 * event hides the refine bubble again.
 */
#include "heroes/holy_mark/ui/tab/HolyMarkSlotItem.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/ui/selection/HolyMarkConfigUI.h"
#include "heroes/holy_mark/ui/tab/HolyMarkDetail.h"
#include "shell/player/Player.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/widgets/buttons/SoundAudio.h"

namespace game::holy_mark {
namespace {

constexpr int LevelTextBase = 954;
constexpr const char* QualityPicture = "UI/Dynamic/Holymark/holymark_Quality_";

} // namespace

void HolyMarkSlotItem::Describe(Class<HolyMarkSlotItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HolyMarkSlotItem::qualityBG>();
    c.Field<&HolyMarkSlotItem::iconbgObj>();
    c.Field<&HolyMarkSlotItem::icon>();
    c.Field<&HolyMarkSlotItem::itemRoot>();
    c.Field<&HolyMarkSlotItem::levelText>();
    c.Field<&HolyMarkSlotItem::btnObj>();
    c.Field<&HolyMarkSlotItem::Checkmark>();
    c.Field<&HolyMarkSlotItem::RedPointParent>();
    c.Field<&HolyMarkSlotItem::nodeTween>();
    c.Field<&HolyMarkSlotItem::soundAudio>();
    c.Field<&HolyMarkSlotItem::canMakeSign>();
    c.Field<&HolyMarkSlotItem::refineBubble>();
    c.Method<&HolyMarkSlotItem::ToggleChange>();
}

void HolyMarkSlotItem::OnEnable() {
    UIItemWidget::OnEnable();
    GetPlayerLogic<IHolyMarkLogic>()->CloseRefineBubbleOutEvent.Add<&HolyMarkSlotItem::HideBubble>(this);
}

void HolyMarkSlotItem::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IHolyMarkLogic> logic = FindPlayerLogic<IHolyMarkLogic>())
        logic->CloseRefineBubbleOutEvent.RemoveAll(this);
    UIItemWidget::OnDisable();
}

void HolyMarkSlotItem::HideBubble() {
    SetActive(refineBubble, false);
}

// May be called repeatedly on the same widget, so the checkmark, the bubble and the item root are
// hidden before the lookup. An empty slot and a worn id without mark data both end as an unfilled
// slot.
void HolyMarkSlotItem::InitData(const Ref<hero::IHero>& _hero, int index, int type, Action<Guid, int> _action,
                                Action<int, bool> slotAnimCallback, Action<> playEffect,
                                HolyMarkDetail& holyMarkDetail) {
    action = std::move(_action);
    m_bInit = true;
    SetActive(Checkmark, false);
    mType = type;
    pos = index;
    hero = _hero;
    SetActive(refineBubble, false);
    SetActive(itemRoot, false);
    m_bFill = false;
    mdBHolyMarkData = nullptr;
    bool animated = false;
    bool reached = false;
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    const Ref<HolyMarkData> data = hero ? logic->GetHeroHolyMarkData(hero->guid()) : nullptr;
    const Guid* worn = data ? data->holyMarkSlots.Find(index) : nullptr;
    const Ref<DBHolyMarkData> mark = worn ? logic->GetHolyMarkData(*worn) : nullptr;
    if (mark) {
        m_bFill = true;
        SetActive(itemRoot, true);
        mdBHolyMarkData = mark;
        if (const Ref<backpack::IITemTemplate> templ =
                backpack::BackPackPublicPlugin::singleton()->GetItemTemplate(mark->itemType, mark->templateID)) {
            SetPicture(icon, templ->iconPath());
            SetPicture(qualityBG, QualityPicture + std::to_string(static_cast<int>(mark->quality)));
        }
        if (const Ref<holymark_ITEM> row = holymark_Table::Find(mark->templateID)) {
            const Ref<HolyMarkDatas> saved = logic->Saved();
            const bool seen = saved && saved->isOpenRefineUIOut;
            // Only the first refinable slot to get here shows the bubble, because showBubble then
            // holds back the ones after it. A missing saved record counts as not yet seen.
            if (!seen && !holyMarkDetail.showBubble &&
                HolyMarkPublic::IsCanRefine(mark, GetPlayerLogic<backpack::IBackPackLogic>().get())) {
                SetActive(refineBubble, true);
                holyMarkDetail.showBubble = true;
            }
            // A mark of level 3 takes client text 957.
            SetText(levelText, ClientText(LevelTextBase + row->level));
        }
        // Both old ids are from the previous call. The same hero going from mark A to mark B, or
        // from empty to B, flashes; a switch to another hero does not, though the mark differs.
        // The ids must therefore be updated only after this test.
        if (*worn != oldHolyMarkId && oldHeroId == hero->guid()) {
            if (nodeTween)
                nodeTween->RunTween();
            if (playEffect)
                playEffect();
            if (soundAudio)
                soundAudio->Play();
            if (slotAnimCallback)
                slotAnimCallback(index, true);
            animated = true;
        }
        oldHolyMarkId = *worn;
        reached = true;
    }
    oldHeroId = hero ? hero->guid() : Guid{};
    // Forgetting the id of a slot that is now empty lets the same mark flash when it is put back.
    if (!reached)
        oldHolyMarkId = Guid{};
    // With this the callback runs once per call: true for a flash, false otherwise, also for an
    // empty slot.
    if (slotAnimCallback && !animated)
        slotAnimCallback(index, false);
    if (RedPointParent)
        if (const Ref<RedPointParentID> anchor = RedPointParent->Get<RedPointParentID>())
            anchor->SetID(index);
    RefreshCanMakeState();
}

void HolyMarkSlotItem::RefreshCanMakeState() {
    SetActive(canMakeSign, false);
}

void HolyMarkSlotItem::ToggleChange() {
    // Before InitData there is no hero, type or position to open the selection with.
    if (!m_bInit)
        return;
    if (!m_bFill || !mdBHolyMarkData) {
        // The empty guid with -1 is the same pair that HolyMarkGridTipItem sends to close the
        // tab's tip.
        if (action)
            action(Guid{}, -1);
        HolyMarkConfigUI::OpenFor(hero, mType, pos);
        return;
    }
    if (action)
        action(mdBHolyMarkData->UUID, pos);
}

void HolyMarkSlotItem::Select(Guid guid) {
    // An empty slot does not get the checkmark, not even for the empty guid.
    SetActive(Checkmark, mdBHolyMarkData && mdBHolyMarkData->UUID == guid);
}

void HolyMarkSlotItem::OnLateUpdate() {
    // Worked out anew on each late update, so the button follows the checkmark whoever changes it.
    // Without a checkmark node the button shows.
    SetActive(btnObj, !(Checkmark && Checkmark->active()));
}

} // namespace game::holy_mark
