// The board's window: the HUD's animations of HP, stars and items, the result of a used skill item, the curse, the
// float tip and the effects over, on and under the avatar.

#include "base/Enum.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/rules/Kinds.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "modes/oracle/ui/board/OracleSkillItem.h"
#include "modes/oracle/ui/main/GoddessUI.h"
#include "modes/oracle/ui/main/OracleBoard3D.h"
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"
#include "modes/oracle/ui/main/OracleMainUI.h"
#include "records/hero/HeroPercentPros.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/UITween.h"

namespace game::oracle {

using OracleEnum::OracleItemSkillType;

namespace {

// Plays the feedback on the board's window for gained stars and items, used skill items, the
// curse, and the effects around the avatar. A used item arrives in UseSkillItemSuccess, which
// copies the result into the run or the map first and then starts the animation that fits its
// type, since the animations are given no new HP or MP values. The flights of stars and items are
// coroutines that create an icon at a tile, move it to its place on the HUD and then light or
// restore the widget there. They hold a reference to the window across each wait and stop if it
// was destroyed meanwhile. Heads, star slots, item widgets and tile widgets come from the window's
// shared containers, so those must be filled before a call.
constexpr const char* StarItemPath = "UI/Oracle/OracleStarItem";
constexpr const char* SkillItemPath = "UI/Oracle/OracleSkillItem";
constexpr const char* FloatTipPath = "UI/Oracle/OracleFloatTip";
constexpr int NewStarEffect1 = 900011;
constexpr int NewStarEffect2 = 900012;
constexpr int CurseEffect = 900013;
constexpr int HealEffect = 900014;
constexpr int EnergyEffect = 900015;
// These four are message ids for MessageBoxMgr, while the five numbers above are effect ids.
constexpr int LightningNoEffect = 825;
constexpr int FourLeafNoEffect = 826;
constexpr int NobodyHurt = 840;
constexpr int NobodyDead = 842;

} // namespace

// No HP is passed in, so a caller that changes heroProsPercent has to do so before this call, as
// PlayerMoveNext does after a revival.
void OracleMainUI::PlayAllHerosHpChangeAni() {
    for (const auto& [guid, head] : allHeroHeads)
        head->PlayHeroHpChangeAni();
}

void OracleMainUI::PlayReplyAllHerosHpAni() {
    for (const auto& [guid, head] : allHeroHeads) {
        head->CreateHeadEffect(HealEffect);
        head->PlayHeroHpChangeAni();
    }
}

// A guid with no head on the HUD is ignored without a message.
void OracleMainUI::PlayReplyHeroHpAni(Guid heroGuid) {
    const Ref<OracleHeroHeadItem> head = allHeroHeads.Get(heroGuid);
    if (!head)
        return;
    head->CreateHeadEffect(HealEffect);
    head->PlayHeroHpChangeAni();
}

// Opens the choice of a hero for the two item types that heal a single one; any other type, or a
// null item, leaves the window unchanged. Nothing is used up here: the heads receive the item and
// go into their selecting state.
void OracleMainUI::OpenReplyHeroHpUI(const Ref<Oracle_item_effect>& item) {
    const OracleItemSkillType type = item ? item->skillType() : OracleItemSkillType::None;
    if (type != OracleItemSkillType::Cross && type != OracleItemSkillType::Medicine)
        return;
    bool hurt = false;
    bool dead = false;
    for (const auto& [guid, head] : allHeroHeads) {
        // HP is a fraction, with 1 as full and 0 as dead, so a dead hero also counts as hurt. With
        // heads at 0.4, 1 and 1, hurt is true and dead is false: Medicine opens the choice and
        // Cross is refused with NobodyDead.
        const double hp = head->hpPrcent();
        hurt = hurt || hp < 1;
        dead = dead || hp == 0;
    }
    // This test comes before the one for the dead, so a Cross used on a team at full HP reports
    // NobodyHurt. A HUD without heads ends here too.
    if (!hurt) {
        MessageBoxMgr::singleton()->ShowTipMsg(NobodyHurt);
        return;
    }
    if (type == OracleItemSkillType::Cross && !dead) {
        MessageBoxMgr::singleton()->ShowTipMsg(NobodyDead);
        return;
    }
    SetActive(replyHeroUI, true);
    for (const auto& [guid, head] : allHeroHeads)
        head->OpenSelectHeroReplyHpState(item);
}

// Undoes both halves of OpenReplyHeroHpUI, the panel and the selecting state of the heads;
// UseSkillItemSuccess calls it before the healing is shown.
void OracleMainUI::CloseReplyHeroHpUI() {
    SetActive(replyHeroUI, false);
    for (const auto& [guid, head] : allHeroHeads)
        head->CloseSelectHeroReplyHpState();
}

// Grows a star on the tile at `pos`, flies it to its slot in the HUD and lights the slot on
// landing. Without a tile widget, a star root or a run nothing is shown.
Task<> OracleMainUI::PlayFlyStarAni(int pos) {
    const Ref<OracleMainUI> self(this);
    const Ref<OracleGridItemUI> ui = oracleGridItemUIDic.Get(pos);
    const Ref<FightDataTemp> run = Run();
    if (!ui || !ui->StarRoot() || !run)
        co_return;
    const Ref<OracleStarItem> star = AddWidget<OracleStarItem>(StarItemPath, ui->StarRoot());
    star->SetLight(true);
    star->node()->SetLocalPosition(Vector3::Zero);
    IOracleLogic::CreateEffect(NewStarEffect1, star->node());
    IOracleLogic::CreateEffect(NewStarEffect2, star->node());
    UITween::ScaleTo(star->node(), itemCreateAnimTime, {1, 1, 1})->SetEase(Ease::InOutBounce);
    co_await TimeMgr::singleton()->TimeAsync(itemCreateAnimTime);
    // The reference keeps the object's memory alive during the wait, but the window may have been
    // destroyed, and its nodes must not be used then.
    if (self->IsDestroyed())
        co_return;
    // The run's star count has to include the new star already: with a count of 3 the star flies
    // to index 2, the third slot. If there is no such slot, the flight is skipped and the star
    // just disappears after growing.
    const int index = run->star - 1;
    const Ref<OracleStarItem> target = oracleStarItems.HasIndex(index) ? oracleStarItems[index] : nullptr;
    if (target) {
        UITween::Move(star->node(), star->node()->position(), target->node()->position(), starMoveTime)
            ->SetEase(Ease::OutSine);
        co_await TimeMgr::singleton()->TimeAsync(starMoveTime);
        if (self->IsDestroyed())
            co_return;
    }
    star->node()->SetActive(false);
    if (target)
        target->SetLight(true);
}

// Shows the gained items, a map from item id to amount, growing at the tile and flying to their
// widgets on the HUD. The amounts must already be in the player's stock, because the HUD is
// refreshed first and the gain is then held back until the icons land.
Task<> OracleMainUI::PlaySkillItemAni(int pos, Dict<int, int> addSkillItems) {
    if (addSkillItems.IsEmpty())
        co_return;
    const Ref<OracleMainUI> self(this);
    RefreshSkillItem();
    const Ref<OracleGridItemUI> ui = oracleGridItemUIDic.Get(pos);
    // An item without its widget on the HUD stops the whole show before anything moves.
    for (const auto& [id, gained] : addSkillItems)
        if (!oracleSkillItems.Get(id))
            co_return;
    List<std::pair<Ref<OracleSkillItem>, Ref<OracleSkillItem>>> flights; // the icon, and its widget on the HUD
    for (const auto& [id, gained] : addSkillItems) {
        const Ref<OracleSkillItem> widget = oracleSkillItems.Get(id);
        // itemCount already includes the gain. With 5 held after gaining 2, the widget stays
        // visible and ShowSubCount(2) holds the gain back; with 2 held after gaining 2, the item
        // is new, so its widget is shrunk to nothing until the icon arrives.
        if (gained < widget->itemCount)
            widget->ShowSubCount(gained);
        else
            widget->node()->SetLocalScale(Vector3::Zero);
        if (!ui || !ui->SkillItemRoot())
            continue;
        const Ref<OracleSkillItem> icon = AddWidget<OracleSkillItem>(SkillItemPath, ui->SkillItemRoot());
        icon->node()->SetLocalPosition(Vector3::Zero);
        icon->node()->SetLocalScale(Vector3::Zero);
        icon->OnlyShowIcon(id);
        flights.Add({icon, widget});
    }
    for (const auto& [icon, widget] : flights)
        UITween::ScaleTo(icon->node(), itemCreateAnimTime, {1, 1, 1})->SetEase(Ease::OutQuad);
    co_await TimeMgr::singleton()->TimeAsync(itemCreateAnimTime);
    if (self->IsDestroyed())
        co_return;
    // The targets are read only now, after the growing, so the icons fly to where the widgets
    // stand at this moment.
    for (const auto& [icon, widget] : flights)
        UITween::Move(icon->node(), icon->node()->position(), widget->node()->position(), skillItemFlyTime)
            ->SetEase(Ease::OutSine);
    co_await TimeMgr::singleton()->TimeAsync(skillItemFlyTime);
    if (self->IsDestroyed())
        co_return;
    // Landing swaps each icon for its widget: the scale brings a new item into view, and the reset
    // ends the held-back count.
    for (const auto& [icon, widget] : flights) {
        icon->node()->SetActive(false);
        widget->node()->SetLocalScale({1, 1, 1});
        widget->ResetShowCount();
    }
    // The guide step is triggered after the landing, when the item can be seen on the HUD, and
    // only while the oracle guide is in progress.
    const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
    if (guides && guides->GetGuideStatus(Values::Get().OracleGuide) == guide::GuideEnum::Status::Doing)
        guides->DoTrigger(guide::GuideEnum::TriggerType::OracleSkillItem, {0});
}

// Applies the answer to a used skill item and starts its animation. False means a missing result,
// a refused use, or no effect for a type that has no message for it; true covers the rest,
// including a type the switch doesn't know, which is just logged. `heroId` matters only for Cross
// and Medicine.
Task<bool> OracleMainUI::UseSkillItemSuccess(Ref<Oracle_item_effect> item, Ref<UseItemSkillResult> result,
                                             Guid heroId) {
    const int id = item ? item->id : 0;
    MyLog::LogDebug("OracleMainUI UseSkillItemSuccess itemId:{0}", id);
    if (!result) {
        MyLog::LogError("OracleMainUI UseSkillItem UseItemSkillResult == null, id:{0}", id);
        co_return false;
    }
    // Done before the success check, so the item widgets are redrawn after a refused use as well.
    RefreshSkillItem();
    if (!result->isSucceed) {
        MyLog::LogError("OracleMainUI UseSkillItem isSucceed == false, id:{0}", id);
        co_return false;
    }
    const OracleItemSkillType type = item ? item->skillType() : OracleItemSkillType::None;
    // Lightning and FourLeaf can find nothing to act on; that is a valid outcome, told to the
    // player and returned as true. For other types it is logged as an error.
    if (!result->isEffect) {
        if (type == OracleItemSkillType::Lightning) {
            MessageBoxMgr::singleton()->ShowRepeatTipMsg(LightningNoEffect);
            co_return true;
        }
        if (type == OracleItemSkillType::FourLeaf) {
            MessageBoxMgr::singleton()->ShowRepeatTipMsg(FourLeafNoEffect);
            co_return true;
        }
        MyLog::LogError("OracleMainUI UseSkillItem isEffect == false, id:{0} type={1}", id, EnumName(type));
        co_return false;
    }
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<FightDataTemp> run = Run();
    switch (type) {
    case OracleItemSkillType::Lightning:
    case OracleItemSkillType::FourLeaf: {
        // The map takes the new tiles before the 3D tiles react, so data and picture agree once
        // the effects play.
        if (const Ref<BaseScene> map = logic->CurrentMap())
            map->allGridDic = result->allGridDic;
        for (const int pos : result->posidList) {
            Ref<OracleGrid3D> grid;
            // Positions that the current 3D layer doesn't have are passed over, and the rest still
            // get their effect.
            if (!curLayer3D || !curLayer3D->TryGetOracleGrid3D(pos, grid))
                continue;
            if (type == OracleItemSkillType::Lightning)
                grid->PlayMonsterLightningEffect();
            else
                grid->UpBox();
        }
        break;
    }
    case OracleItemSkillType::Cross:
    case OracleItemSkillType::Medicine:
        if (run)
            run->heroProsPercent = result->heroProsPercent;
        // The choice is closed before the chosen head animates, and the new HP is in the run by
        // then.
        CloseReplyHeroHpUI();
        PlayReplyHeroHpAni(heroId);
        break;
    case OracleItemSkillType::BigMedicine:
        if (run)
            run->heroProsPercent = result->heroProsPercent;
        PlayReplyAllHerosHpAni();
        break;
    case OracleItemSkillType::Energy:
        if (run)
            run->heroProsPercent = result->heroProsPercent;
        for (const auto& [guid, head] : allHeroHeads) {
            head->CreateHeadEffect(EnergyEffect);
            head->PlayHeroMpChangeAni();
        }
        break;
    case OracleItemSkillType::Goddess:
        // The weapons to choose from are stored in the run before the goddess opens; false selects
        // her paid talks.
        if (run && run->magicalWeapon)
            run->magicalWeapon->GoddessStart(result->goddessRandomWeaponList, false);
        NewGoddess(false);
        break;
    default:
        MyLog::LogError("UseItemSkill Oracle_item_effect type not find,id={0},type={1}", id, static_cast<int>(type));
        break;
    }
    co_return true;
}

// Shows the curse for one second together with the drop of HP on the heads. MysticalLeave doesn't
// await it, so the avatar walks on meanwhile.
Task<> OracleMainUI::ShowMysticalPersonCacodemonStatus() {
    const Ref<OracleMainUI> self(this);
    if (mysticalPersonCacodemonStatus) {
        mysticalPersonCacodemonStatus->SetActive(true);
        CreatePlayerHeadUIEffect(CurseEffect);
    }
    PlayAllHerosHpChangeAni();
    co_await TimeMgr::singleton()->TimeAsync(1);
    if (!self->IsDestroyed() && self->mysticalPersonCacodemonStatus)
        self->mysticalPersonCacodemonStatus->SetActive(false);
}

void OracleMainUI::ShowPlayerFloatTip(const std::string& content) {
    if (!playerFloatTipRoot)
        return;
    if (const Ref<OracleFloatTip> tip = AddWidget<OracleFloatTip>(FloatTipPath, playerFloatTipRoot))
        tip->ShowFloatTip(content);
}

// Moves the effect root to the avatar's head at each call, since the avatar walks around. Without
// a head node the effect plays where the root was last put. Returns null when the window has no
// such root.
Ref<UIEffect> OracleMainUI::CreatePlayerHead3DEffect(int id) {
    if (!playerHead3DEffectRoot)
        return nullptr;
    if (const Ref<Node> head = roleSimpleHeadRoot())
        playerHead3DEffectRoot->SetPosition(head->position());
    return IOracleLogic::CreateEffect(id, playerHead3DEffectRoot);
}

Ref<UIEffect> OracleMainUI::CreatePlayerHeadUIEffect(int id) {
    return playerHeadUIEffectRoot ? IOracleLogic::CreateEffect(id, playerHeadUIEffectRoot) : nullptr;
}

Ref<UIEffect> OracleMainUI::CreatePlayerBottomEffect(int id) {
    return playerBottomEffectRoot ? IOracleLogic::CreateEffect(id, playerBottomEffectRoot) : nullptr;
}

} // namespace game::oracle
