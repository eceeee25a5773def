/*
 * Draws one factor slot from its table rows, the bag and the hero's level, then handles its tap
 * and its effects. Init stores the rows, index, hero and lit flag that a later OnClick passes to
 * the tip, so a tap does nothing until a lookup has succeeded. The hero and lit state of the last
 * Init are kept too, which lets a refresh tell a factor just placed from a switch to another hero.
 * The combine flight runs as a coroutine apart from all this and changes only the effect nodes.
 */
#include "heroes/factor/ui/YinZiItem.h"

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "framework/log/MyLog.h"
#include "heroes/factor/FactorPublic.h"
#include "heroes/factor/api/IFactorLogic.h"
#include "heroes/factor/api/Windows.h"
#include "heroes/factor/ui/YinZiGridTip.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/nodes/FadeTweens.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/windows/UIMgr.h"

namespace game::factor {
namespace {

constexpr const char* FillEffectClone = "ui_xvli_di(Clone)";
constexpr int EffectDepth = 110;

} // namespace

void YinZiItem::Describe(Class<YinZiItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&YinZiItem::qualityBgImg>();
    c.Field<&YinZiItem::stateBgImg>();
    c.Field<&YinZiItem::iconImg>();
    c.Field<&YinZiItem::addImg>();
    c.Field<&YinZiItem::effectRoot>();
    c.Field<&YinZiItem::flyEffectRoot>();
    c.Field<&YinZiItem::flyEffectTime>();
    c.Field<&YinZiItem::combineEffectTime>();
    c.Field<&YinZiItem::combineScale>();
    c.Field<&YinZiItem::nodeTween>();
    c.Field<&YinZiItem::soundAudio>();
    c.Field<&YinZiItem::clickSoundAudio>();
    c.Method<&YinZiItem::OnClick>();
}

void YinZiItem::OnStart() {
    GetPlayerLogic<hero::IHeroLogic>()->ChangeHeroEvent.Add<&YinZiItem::DestroyEffect>(this);
}

bool YinZiItem::InitData(int id) {
    const Ref<factor_ITEM> row = factor_Table::Find(id);
    if (!row) {
        MyLog::LogError("Init factor_item is null factorid:{0}", id);
        return false;
    }
    // Both rows must be found before a member is written, so a failed call leaves the slot with
    // its former factor, not with a mix of two.
    const Ref<factor_s_ITEM> text = factor_s_Table::Find(id);
    if (!text) {
        MyLog::LogError("Init factor_s_item is null factorid:{0}", id);
        return false;
    }
    factor_id = id;
    factor_item = row;
    factor_s_item = text;
    return true;
}

void YinZiItem::Init(int slotIndex, int id, bool bLoad, const Ref<hero::IHero>& shownHero) {
    if (!InitData(id))
        return;
    index = slotIndex;
    hero = shownHero;
    lit = bLoad;
    // Without a hero, or without its stored record, the level counts as 0, which is below any
    // positive limit.
    const int level = hero && hero->dbHero() ? hero->dbHero()->dbLevel() : 0;
    const int lim = factor_item->level_lim;
    if (!factor_item->iconset.empty() && !factor_item->iconimg.empty()) {
        const std::string folder = "UI/Dynamic/" + factor_item->iconset + "/";
        LoadImage(iconImg, folder + factor_item->iconimg + (bLoad ? "" : "_gray"));
        // The quality background follows the rarity, so rarity 3 loads "yinzi_quality_bg_3"; an
        // unlit slot hides it and skips the load.
        if (bLoad)
            LoadImage(qualityBgImg, std::string(UIResourceMgr::QUALITY_ITEM_PATH) + "yinzi_quality_bg_" +
                                        std::to_string(factor_item->rarity));
        SetActive(qualityBgImg, bLoad);
    }
    SetActive(stateBgImg, false);

    std::string marker = "yinzijiahao";
    bool showMarker = false;
    if (!bLoad) {
        const auto bag = GetPlayerLogic<backpack::IBackPackPublicLogic>();
        // An owned copy is looked for before a buildable one, so a slot that meets both tests gets
        // the owned mark. The mark also depends on the level: with a limit of 20, level 19 gives
        // "yinzijiahao", while level 20 gives "yinzijiahao1" for an owned factor and
        // "yinzijiahao2" for a buildable one.
        if (bag->GetItemCount(id, backpack::ItemType::Item_Factor) >= 1) {
            showMarker = true;
            marker = level < lim ? "yinzijiahao" : "yinzijiahao1";
        } else if (FactorPublic::CanBuildFactor(bag.get(), id)) {
            showMarker = true;
            marker = level < lim ? "yinzijiahao" : "yinzijiahao2";
        }
    }
    LoadImage(addImg, "UI/Dynamic/Public/" + marker);
    SetActive(addImg, showMarker);

    // Sound and tween play only when the same hero's slot goes from unlit to lit. The empty Guid
    // before the first Init keeps a slot that starts out lit silent.
    if (bLoad && !oldHasFactor && oldHeroId != Guid() && hero && oldHeroId == hero->guid()) {
        if (soundAudio)
            soundAudio->Play();
        if (nodeTween)
            nodeTween->RunTween();
    }
    // Stored after the comparison above, which needs the values of the previous call.
    oldHeroId = hero ? hero->guid() : Guid();
    oldHasFactor = bLoad;
}

void YinZiItem::OnClick() {
    if (!factor_item)
        return;
    if (clickSoundAudio)
        clickSoundAudio->Play();
    const Ref<UIMgr> ui = UIMgr::singleton();
    Ref<YinZiGridTip> tip = ui->FindView<YinZiGridTip>(YinZiGridTipName);
    // A lit slot leaves a tip that is already open as it is; an unlit one fills that tip with its
    // own data instead of opening another.
    if (lit && tip)
        return;
    if (!tip) {
        const Ref<View> opened = ui->Open(YinZiGridTipName);
        tip = As<YinZiGridTip>(opened);
    }
    if (tip)
        tip->SetData(factor_id, hero, lit, index);
}

void YinZiItem::DestroyEffect() {
    if (!nodeTween)
        return;
    const List<Ref<Node>>& children = nodeTween->node()->children();
    // Only the last child is tested, by its clone name, so the tween node's other children are
    // left alone.
    if (!children.IsEmpty() && children.Last()->name() == FillEffectClone)
        DeleteInstance(children.Last(), true);
}

// With the default times the spark starts at 0.2 s, onComplete is called at 0.7 s and the flight
// node is back at 1.2 s. A false result, or a missing flight node or target, ends the routine
// without calling onComplete.
Routine YinZiItem::PlayCombinSuccessEffAsync(bool result, int slotIndex, Ref<Node> target, Action<int> onComplete) {
    if (!result)
        co_return;
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    if (const Ref<UIEffect> burst = effects->CreateEffect("Ui_YinZiFly_Ty_01", effectRoot)) {
        burst->SetDepth(EffectDepth);
        burst->node()->SetLocalScale({combineScale, combineScale, combineScale});
        burst->SetTime(flyEffectTime);
    }
    co_await Seconds(combineEffectTime);
    if (const Ref<UIEffect> spark = effects->CreateEffect("Ui_YinZiFly_Ty_02", flyEffectRoot)) {
        spark->SetDepth(EffectDepth);
        spark->SetTime(flyEffectTime);
    }
    if (!flyEffectRoot || !target)
        co_return;
    TweenPosition(flyEffectRoot, target->position(), flyEffectTime)->SetEase(Ease::OutSine);
    co_await Seconds(flyEffectTime);
    if (onComplete)
        onComplete(slotIndex);
    co_await Seconds(0.5f);
    // Puts the node back at its own origin, so that the next flight starts from the slot again.
    flyEffectRoot->SetLocalPosition({0, 0, 0});
}

} // namespace game::factor
