/*
 * Runs a hero's success pop-up from its art to its spoken line. ShowHero keeps the hero, requests
 * its art and hooks ShowTalk to the end of the rows' tween. ShowTalk puts up the bubble, starts
 * the voice and, once the clip plays, sets the timer that takes the bubble down. Close is refused
 * while the entrance tween runs, and DestroyImp cancels the timer.
 */
#include "heroes/grow_up/ui/tabs/GrowSuccessUI.h"

#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "heroes/hero_widgets/api/IShuXingUpItem.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/framing/AdjustTransformManager.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/IBubbleTip.h"
#include "ui/widgets/cards/ICardModel.h"

namespace game::grow_up {

namespace {

constexpr double BubbleSeconds = 3;
constexpr const char* RowPath = "UI/Hero/ShuXingUpItem";

} // namespace

void GrowSuccessUI::Describe(Class<GrowSuccessUI>& c) {
    c.Base<View>();
    c.Field<&GrowSuccessUI::AttrTrans>();
    c.Field<&GrowSuccessUI::playerRoot>();
    c.Field<&GrowSuccessUI::nodeListTween>();
    c.Field<&GrowSuccessUI::attrTween>();
    c.Field<&GrowSuccessUI::playerTalkRoot>();
    c.Method<&GrowSuccessUI::Close>();
}

// `shown` must not be null, since its id is read at once. It is stored first because ShowTalk
// reads it from the member later. A missing model row leaves out the art but not the talk.
void GrowSuccessUI::ShowHero(const Ref<hero::IHero>& shown) {
    hero = shown;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<model_ITEM> model = tables && tables->_Model ? tables->_Model->GetItemByID(hero->resID()) : nullptr;
    if (model && playerRoot)
        GetPlayerLogic<hero::IHeroLogic>()->CreateCardModelByName(
            playerRoot, resources(), model->paintingName, [](const Ref<ICardModel>& card) {
                if (!card)
                    return;
                card->SetCardRaycast(false);
                card->SetAdjustTransformType(AdjustType::HeadGrowUpImage);
            });
    if (attrTween)
        attrTween->AddOneEndCallBack(Bind(this, [this](const Ref<Node>& tween) { ShowTalk(tween); }));
}

void GrowSuccessUI::ClearRows() {
    ClearChildren(AttrTrans);
}

Task<Ref<hero_widgets::IShuXingUpItem>> GrowSuccessUI::AddRowAsync() {
    const Ref<Node> made = co_await resources()->AddGameInstanceAsSubObjectAsync(RowPath, AttrTrans);
    // The window can be destroyed while the row loads, so this is tested before the new node is
    // touched.
    if (IsDestroyed() || !made)
        co_return nullptr;
    co_return made->Get<hero_widgets::IShuXingUpItem>();
}

void GrowSuccessUI::ShowTalk(const Ref<Node>&) {
    if (!hero || !playerTalkRoot || IsDestroyed())
        return;
    // Made before the voice is asked for, so the timer set by the voice's callback has a bubble to
    // close.
    bubble = UIItemWidgetCreator::CreateBubble(playerTalkRoot);
    if (!bubble)
        return;
    // The voice player calls back when the clip starts; with voices off it never does.
    Action<float> onPlayed = Bind(this, [this](float) {
        // The handle is kept so that DestroyImp can cancel the timer when the window goes before
        // the bubble does.
        closeBubbleEvent = TimeMgr::singleton()->AddOnceEvent(BubbleSeconds, Bind(this, [this] {
                                                                  if (bubble)
                                                                      bubble->Close(false);
                                                                  bubble = nullptr;
                                                              }));
    });
    const std::string line =
        hero_widgets::HeroSoundMgr::Get()->PlayHeroSound(hero->resID(), hero::HeroSoundType::QualityUp, onPlayed);
    bubble->SetMsg(line, true);
    bubble->SetPos({0, 0});
}

void GrowSuccessUI::Close() {
    if (nodeListTween && nodeListTween->effectIng())
        return;
    GetPlayerLogic<hero::IHeroLogic>()->CreateHeroBattleChange();
    View::Close();
}

void GrowSuccessUI::DestroyImp() {
    View::DestroyImp();
    if (closeBubbleEvent)
        closeBubbleEvent->Cancle();
    closeBubbleEvent = nullptr;
}

} // namespace game::grow_up
