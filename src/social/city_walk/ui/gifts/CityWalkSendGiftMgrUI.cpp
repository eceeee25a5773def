/*
 * Runs the panel in which the player gives gifts to one hero, either a single highlighted card or
 * a tray filled in the batch window. Show sets the hero, starts the hero's talk, builds the cards
 * and draws the relation bar; every change of choice then recomputes the favour to come and
 * redraws the preview. The inBatch flag decides what a touch on a card means, and OnUpdate repeats
 * the sum when the hero's mood moves, because mood scales the favour. Both ways of sending meet in
 * SendGiftOver, which plays the thanks, closes the panel and hands favour and keepsakes to the
 * action window. That window is held weakly, so each use locks it and copes with its absence.
 */
#include "social/city_walk/ui/gifts/CityWalkSendGiftMgrUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/city_walk/Remote.h"
#include "shell/player/Player.h"
#include "social/city_walk/CityWalkHero.h"
#include "social/city_walk/MoodManager.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/CityWalkRules.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "social/city_walk/ui/gifts/BatchGiftsUI.h"
#include "social/city_walk/ui/gifts/CityWalkGiftWidgets.h"
#include "social/city_walk/ui/heroes/MoodDrawLineUI.h"
#include "social/guide/api/IGuideLogic.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/OpenView.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::city_walk {
namespace {

constexpr int RelationProgressText = 2701;
constexpr int MoodBonusText = 5047;
constexpr int NoPieceLeftTip = 1414;

} // namespace

void CityWalkSendGiftMgrUI::Describe(Class<CityWalkSendGiftMgrUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IPointerClickHandler>();
    c.Field<&CityWalkSendGiftMgrUI::GiftRoot>();
    c.Field<&CityWalkSendGiftMgrUI::noGiftSign>();
    c.Field<&CityWalkSendGiftMgrUI::giftTipMgr>();
    c.Field<&CityWalkSendGiftMgrUI::TipObj>();
    c.Field<&CityWalkSendGiftMgrUI::BatchMask>();
    c.Field<&CityWalkSendGiftMgrUI::relationLevelTxt>();
    c.Field<&CityWalkSendGiftMgrUI::relationSlider>();
    c.Field<&CityWalkSendGiftMgrUI::relationSliderTxt>();
    c.Field<&CityWalkSendGiftMgrUI::RelationJieDuanTxt>();
    c.Field<&CityWalkSendGiftMgrUI::LevelTxt>();
    c.Field<&CityWalkSendGiftMgrUI::moodImg>();
    c.Field<&CityWalkSendGiftMgrUI::moodScaleAdd>();
    c.Field<&CityWalkSendGiftMgrUI::WillToSlider>();
    c.Field<&CityWalkSendGiftMgrUI::WillLevelUpObjs>();
    c.Field<&CityWalkSendGiftMgrUI::WillToLevelTxt>();
    c.Field<&CityWalkSendGiftMgrUI::willToSliderTxt>();
    c.Field<&CityWalkSendGiftMgrUI::oriSliderTxt>();
    c.Method<&CityWalkSendGiftMgrUI::SendGiftToHero>();
    c.Method<&CityWalkSendGiftMgrUI::OpenBatchGiftUI>();
}

void CityWalkSendGiftMgrUI::OnCreate() {
    UIItemWidget::OnCreate();
    SetActive(TipObj, false);
    SetActive(BatchMask, false);
    if (giftTipMgr)
        giftTipMgr->Hide();
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroes->OnHeroRelationValueChanged.Add<&CityWalkSendGiftMgrUI::InitMsg>(this);
}

void CityWalkSendGiftMgrUI::InitMsg(int id, int) {
    // The event tells of any hero's relation, so changes of others are dropped here.
    if (id == heroID)
        InitRelationMsg();
}

Ref<mood_bonus_ITEM> CityWalkSendGiftMgrUI::MoodBand(int& mood, int& level) const {
    const Ref<MoodManager> moods = MoodManager::singleton();
    const Ref<mood_bonus_Table> bands = mood_bonus_Table::singleton();
    // Both out values are filled even when no row is found, so callers can name them in their
    // logs. Without the manager the mood counts as 0, and without the table the level is -1.
    mood = moods ? moods->GetCurMood(heroID) : 0;
    level = bands ? bands->GetMoodLevel(mood) : -1;
    return mood_bonus_Table::Find(level);
}

double CityWalkSendGiftMgrUI::MoodBonus(int& mood, int& level) const {
    const Ref<mood_bonus_ITEM> band = MoodBand(mood, level);
    if (!band)
        MyLog::LogError("moodBonusItem is null,id:{0},mood:{1}", level, mood);
    // A missing row is logged and passed on as an empty optional, leaving the fallback bonus to
    // the shared rule.
    return city_walk::MoodBonus(band ? std::optional(band->bonus) : std::nullopt);
}

// Gives the favour a set of gifts would bring, keyed by gift id with the number of pieces as
// value. It serves one highlighted card and the whole tray alike. A missing hero, keepsake or gift
// row makes the whole result 0, not just the share of that gift.
int CityWalkSendGiftMgrUI::calculateLikeValue(const Dict<int, int>& gifts) const {
    const Ref<hero_ITEM> hero = HeroTable::Find(heroID);
    if (!hero) {
        MyLog::LogError("calculateLikeValue:not have the hero:{0}", heroID);
        return 0;
    }
    const Ref<hero_keepsake_ITEM> keepsake = hero_keepsake_Table::Find(hero->hero_keepsake_id);
    if (!keepsake) {
        MyLog::LogError("CalculateLikeValue:not have the hero_keepsake id:{0}", hero->hero_keepsake_id);
        return 0;
    }
    List<GiftKind> kinds;
    for (const auto& [giftID, count] : gifts) {
        const Ref<item_gift_ITEM> gift = item_gift_Table::Find(giftID);
        if (!gift) {
            MyLog::LogError("CityWalkServer-CityWalkLogic-SendGiftToHero:not have the gift:{0}", giftID);
            return 0;
        }
        kinds.Add(
            {.giftID = giftID, .love = gift->love, .liked = gift->gift_type == keepsake->gift_type, .count = count});
    }
    // An empty tray is worth 0 and returns before the mood lookup, which could log an error for
    // nothing.
    if (kinds.IsEmpty())
        return 0;
    int mood = 0, level = 0;
    return GiftsFavour(std::move(kinds), MoodBonus(mood, level));
}

void CityWalkSendGiftMgrUI::Show(int id, const Ref<CityWalkActionMainUI>& actionMain) {
    ActionMain = actionMain.get();
    // Puts the list back at the place saved by the previous ShowAllGift. This must come before the
    // new call to it, which saves the current position again and would otherwise keep a shifted
    // one. On the first Show nothing is saved yet.
    if (GiftRoot && GiftRootPos)
        GiftRoot->SetLocalPosition(*GiftRootPos);
    heroID = id;
    node()->SetActive(true);
    const Ref<dialogue_ITEM> dialogue = dialogue_Table::Find(heroID);
    if (!dialogue) {
        MyLog::LogError("dialogue_ITEM is null,id:{0}", heroID);
        return;
    }
    if (const Ref<talk::ITalkUILogic> talk = GetPlayerLogic<talk::ITalkLogic>()->ShowTalk_NotFullScreen(
            dialogue->talk_id_gif, Bind<&CityWalkSendGiftMgrUI::TopHeroMsgShow>(this)))
        if (const Ref<CityWalkActionMainUI> main = ActionMain.Lock())
            talk->SetBgUrl(main->touMing());
    ShowAllGift(heroID);
    InitRelationMsg();
    // A preview with 0 added favour clears the level-up marks and texts an earlier choice may have
    // left.
    RefreshWillRelationLevelUpMsg(0);
}

void CityWalkSendGiftMgrUI::TopHeroMsgShow() {
    // The button to the hero's messages appears only once the guide named in the values table is
    // over.
    if (GetPlayerLogic<guide::IGuidePublicLogic>()->GetPublicGuideStatus(Values::Get().GuideID) !=
        guide::GuideEnum::Status::Over)
        return;
    if (const Ref<CitywalkTopHeroMsgShowUI> button = OpenView<CitywalkTopHeroMsgShowUI>(CitywalkTopHeroMsgShowName))
        if (const Ref<CityWalkActionMainUI> main = ActionMain.Lock())
            button->OnClick.Add<&CityWalkActionMainUI::EnterHeroMsgShow>(main);
}

void CityWalkSendGiftMgrUI::ShowAllGift(int id) {
    if (!GiftRoot)
        return;
    GiftRootPos = GiftRoot->localPosition();
    // The card references are dropped together with their nodes, so that giftList matches the
    // children of GiftRoot.
    giftList.Clear();
    ClearChildren(GiftRoot);
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    if (const Ref<item_gift_Table> gifts = item_gift_Table::singleton(); gifts)
        for (const Ref<item_gift_ITEM>& gift : gifts->items()) {
            // Gifts the bag has none of get no card, so an empty list means there is nothing to
            // give and the sign is shown.
            if (bag->GetItemCount(gift->id, backpack::ItemType::Item_Gift) < 1)
                continue;
            const Ref<Node> made = AddGameInstance(CityWalkGiftCardUI::Path, GiftRoot);
            const Ref<CityWalkGiftCardUI> card = made ? made->Get<CityWalkGiftCardUI>() : nullptr;
            if (!card)
                continue;
            card->InitGift(gift->id, id);
            card->onClick.Add<&CityWalkSendGiftMgrUI::OnGiftCardClick>(this);
            giftList.Add(card);
        }
    SetActive(noGiftSign, giftList.IsEmpty());
    if (giftList.IsEmpty())
        return;
    // Liked gifts come first, then higher quality, then larger count. A liked gift of quality 2
    // therefore stands before an unliked one of quality 5.
    giftList.Sort([](const Ref<CityWalkGiftCardUI>& a, const Ref<CityWalkGiftCardUI>& b) {
        if (a->Like != b->Like)
            return a->Like > b->Like;
        if (a->Quality != b->Quality)
            return a->Quality > b->Quality;
        return a->Count > b->Count;
    });
    // Sorting moved only the references. Sending each card to the end in turn gives the nodes the
    // same order: after A, B and C have each been moved last, they stand as A, B, C.
    for (const Ref<CityWalkGiftCardUI>& card : giftList)
        card->node()->SetAsLastSibling();
}

void CityWalkSendGiftMgrUI::InitRelationMsg() {
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<hero::HeroRelationData> relation = heroes->GetRelationData(heroID);
    if (!relation) {
        MyLog::LogError("heroRelavData is null,id:{0}", heroID);
        return;
    }
    SetBar(relationSlider, relation->relationValueForLevel, relation->levelLimitValue);
    // The word max needs both the top level and a full bar; a top level still filling shows its
    // numbers.
    SetText(relationSliderTxt,
            relation->isMaxLv && relation->isFill
                ? std::string("max")
                : ClientText(RelationProgressText, relation->relationValueForLevel, relation->levelLimitValue));
    SetText(relationLevelTxt, relation->relationLevel);
    SetText(RelationJieDuanTxt, relation->relationLevelStr);
    SetText(LevelTxt, relation->relationLevelStr);
    int mood = 0, level = 0;
    const Ref<mood_bonus_ITEM> band = MoodBand(mood, level);
    UIResourceMgr::singleton()->LoadCityWalkImg(moodImg, Format("citywalk_mood_{0}", level));
    // OnUpdate compares the current mood with this value, so storing it marks this mood as drawn.
    moodValue = mood;
    if (!band)
        MyLog::LogError("moodBonusItem is null,id:{0},mood:{1}", level, mood);
    // The bonus is a factor and the text wants the part above 1 in percent: 1.2 gives (1.2 - 1) *
    // 100 = 20. A missing row shows 0.
    SetText(moodScaleAdd, ClientText(MoodBonusText, band ? (band->bonus - 1) * 100 : 0.0));
}

// Shows where the relation would stand after addValue more favour. Nothing is sent or stored with
// the hero, and a call with 0 brings the plain state back.
void CityWalkSendGiftMgrUI::RefreshWillRelationLevelUpMsg(int addValue) {
    nowAddValue = addValue;
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<hero::HeroRelationData> relation = heroes->GetRelationData(heroID);
    const Ref<hero::WillRelationLevelUpData> will =
        relation ? heroes->CalculateWillRelationLevel(heroID, addValue) : nullptr;
    if (!will)
        return;
    const bool levelUp = will->willLevel != relation->relationLevel;
    for (const Ref<Node>& mark : WillLevelUpObjs)
        SetActive(mark, levelUp);
    // On a level-up the present bar is hidden, because its fill and limit belong to the old level
    // while the preview bar is measured in the new one.
    SetActive(relationSlider, !levelUp);
    if (levelUp)
        SetText(WillToLevelTxt, will->willRelation);
    SetBar(WillToSlider, will->expInWillLevel, will->expLimitInWillLevel);
    // The two progress texts take turns: the preview text for any added favour, the present one
    // for 0.
    SetActive(willToSliderTxt, addValue != 0);
    if (addValue != 0)
        SetText(willToSliderTxt, ClientText(RelationProgressText, will->expInWillLevel, will->expLimitInWillLevel));
    SetActive(oriSliderTxt, addValue == 0);
}

void CityWalkSendGiftMgrUI::UpdateTipMsg(int giftID) {
    if (giftTipMgr)
        giftTipMgr->Init(giftID);
}

// Ends the single choice in one place: tip, preview, card and reference. The card is lowered
// before the reference is dropped, as it could not be reached afterwards.
void CityWalkSendGiftMgrUI::ClearSelection() {
    if (giftTipMgr)
        giftTipMgr->Hide();
    RefreshWillRelationLevelUpMsg(0);
    if (HighLightGiftCard)
        HighLightGiftCard->HighLightOff();
    HighLightGiftCard = nullptr;
}

void CityWalkSendGiftMgrUI::OnGiftCardClick(const Ref<CityWalkGiftCardUI>& card) {
    if (!card)
        return;
    if (inBatch) {
        // Tested against ShowCount and not Count, because pieces in the tray are still in the bag.
        // With Count 3 and two in the tray, ShowCount is 1: one more touch moves a piece, and the
        // next one shows the tip.
        if (card->ShowCount < 1) {
            ShowTip(NoPieceLeftTip);
        } else {
            card->ReleaseShowCount();
            if (batchGiftUI)
                batchGiftUI->UpGift(card->GiftID);
        }
        RefreshBatchGiftMsg();
        return;
    }
    // A second touch on the raised card takes the choice back.
    if (card == HighLightGiftCard) {
        ClearSelection();
        return;
    }
    if (HighLightGiftCard)
        HighLightGiftCard->HighLightOff();
    HighLightGiftCard = card;
    card->HighLight();
    UpdateTipMsg(card->GiftID);
    // The preview counts one piece, the same number SendOneAsync sends.
    RefreshWillRelationLevelUpMsg(calculateLikeValue({{card->GiftID, 1}}));
}

void CityWalkSendGiftMgrUI::OpenBatchGiftUI() {
    if (!inBatch)
        OpenBatchAsync();
}

Task<> CityWalkSendGiftMgrUI::OpenBatchAsync() {
    SetActive(BatchMask, true);
    // OnBatchClosed leaves the last window in this member. It is taken out before the wait, so
    // RefreshBatchGiftMsg finds null and returns until the new window is there.
    if (batchGiftUI)
        std::exchange(batchGiftUI, nullptr)->Close();
    // Set before the wait, so a second touch on the button while the window loads does not open
    // another. It also has to follow the Close above, whose event could lead to OnBatchClosed and
    // clear the flag.
    inBatch = true;
    if (HighLightGiftCard)
        ClearSelection();
    const Ref<BatchGiftsWindowData> data = New<BatchGiftsWindowData>();
    data->HeroID = heroID;
    batchGiftUI = As<BatchGiftsUI>(co_await UIMgr::singleton()->OpenAsync(BatchGiftsUIName, data));
    // If the window fails to open, the same cleanup as for a normal close lifts the mask and
    // leaves batch mode.
    if (!batchGiftUI) {
        OnBatchClosed();
        co_return;
    }
    batchGiftUI->OnSelectGiftClick.Add<&CityWalkSendGiftMgrUI::OnSelectGiftClick>(this);
    batchGiftUI->OnSendGifts.Add<&CityWalkSendGiftMgrUI::SendGiftsToHero>(this);
    batchGiftUI->OnUIClose.Add<&CityWalkSendGiftMgrUI::OnBatchClosed>(this);
}

void CityWalkSendGiftMgrUI::OnSelectGiftClick(int giftID) {
    for (const Ref<CityWalkGiftCardUI>& card : giftList)
        if (card->GiftID == giftID) {
            // The piece taken off the tray goes back to its card. Each gift has one card at most,
            // so the search stops at the first match.
            card->AddShowCount();
            break;
        }
    RefreshBatchGiftMsg();
}

void CityWalkSendGiftMgrUI::RefreshBatchGiftMsg() {
    if (!batchGiftUI)
        return;
    // Reduces the tray's entries to id and count, the form calculateLikeValue takes.
    Dict<int, int> tray;
    for (const auto& [giftID, entry] : batchGiftUI->giftsDic())
        tray.Add(giftID, entry.count);
    RefreshWillRelationLevelUpMsg(calculateLikeValue(tray));
}

void CityWalkSendGiftMgrUI::OnBatchClosed() {
    // Also called when no window was opened, hence the check before the handlers are removed.
    if (batchGiftUI) {
        batchGiftUI->OnSelectGiftClick.Remove<&CityWalkSendGiftMgrUI::OnSelectGiftClick>(this);
        batchGiftUI->OnSendGifts.Remove<&CityWalkSendGiftMgrUI::SendGiftsToHero>(this);
    }
    inBatch = false;
    SetActive(BatchMask, false);
    SetActive(TipObj, false);
    // Whatever was still in the tray returns to the cards in one step, without an event for each
    // piece.
    for (const Ref<CityWalkGiftCardUI>& card : giftList)
        card->ResetShowCount();
    RefreshWillRelationLevelUpMsg(0);
}

void CityWalkSendGiftMgrUI::OnUpdate() {
    const Ref<MoodManager> moods = MoodManager::singleton();
    if (!moods || !heroID || moods->GetCurMood(heroID) == moodValue)
        return;
    // Stored here although InitRelationMsg stores it too, because that method returns early when
    // there is no relation data. Without this line the change would be seen anew in every frame
    // and the error logged each time.
    moodValue = moods->GetCurMood(heroID);
    InitRelationMsg();
    // The favour depends on the mood, so a preview on show is recomputed for the tray or the
    // raised card. With neither, the bar alone is enough.
    if (inBatch)
        RefreshBatchGiftMsg();
    else if (HighLightGiftCard)
        RefreshWillRelationLevelUpMsg(calculateLikeValue({{HighLightGiftCard->GiftID, 1}}));
}

void CityWalkSendGiftMgrUI::OnPointerClick(const PointerEvent& event) {
    if (!HighLightGiftCard)
        return;
    // A click that lands on a card is left to the card's own event; clearing here could undo the
    // choice made by OnGiftCardClick.
    if (event.hit && (event.hit->Get<CityWalkGiftCardUI>() || event.hit->GetBelow<CityWalkGiftCardUI>()))
        return;
    ClearSelection();
}

void CityWalkSendGiftMgrUI::SendGiftToHero() {
    if (HighLightGiftCard)
        SendOneAsync(HighLightGiftCard->GiftID);
}

Task<> CityWalkSendGiftMgrUI::SendOneAsync(int giftID) {
    const Ref<SendGiftResult> result = co_await Player::Me()->SendR(ICityWalkServer::SendGiftToHero, heroID, giftID, 1);
    // Without a result nothing changes, and the card stays chosen for another try.
    if (!result)
        co_return;
    // The single result goes in as a list of one, so both ways of sending share the same ending.
    SendGiftOver({result}, result->relationValue);
    if (const Ref<CityWalkHero> hero = GetPlayerLogic<ICityWalkLogic>()->GetHero(heroID))
        hero->OverEvent(eCityEvent::SendGift);
}

void CityWalkSendGiftMgrUI::SendGiftsToHero(const List<Ref<SendGiftResult>>& results) {
    int sum = 0;
    // Adds up the favour of the whole tray and passes over null entries: 10, null and 15 give 25.
    for (const Ref<SendGiftResult>& result : results)
        if (result)
            sum += result->relationValue;
    SendGiftOver(results, sum);
    if (const Ref<CityWalkHero> hero = GetPlayerLogic<ICityWalkLogic>()->GetHero(heroID))
        hero->OverEvent(eCityEvent::SendGift);
    RefreshWillRelationLevelUpMsg(0);
}

// The common end of a send: hides the gifts, books the favour for the hero, and plays a talk
// before the panel closes. The tip and GiftRoot are hidden first, so no further card can be chosen
// while the thanks run.
void CityWalkSendGiftMgrUI::SendGiftOver(const List<Ref<SendGiftResult>>& results, int relationV) {
    const Ref<CityWalkActionMainUI> main = ActionMain.Lock();
    if (main)
        main->SwitchToBorderState(true, false);
    if (giftTipMgr)
        giftTipMgr->Hide();
    SetActive(GiftRoot, false);
    GetPlayerLogic<ICityWalkLogic>()->AddRelationValue(heroID, relationV);
    const Ref<dialogue_ITEM> dialogue = dialogue_Table::Find(heroID);
    if (!dialogue) {
        MyLog::LogError("dialogue_ITEM is null,id:{0}", heroID);
        return;
    }
    const int talkID = results.IsEmpty() ? dialogue->talk_id_thanks : dialogue->talk_id_givekeepsake;
    const Ref<talk::ITalkUILogic> talk = GetPlayerLogic<talk::ITalkLogic>()->ShowTalk_NotFullScreen(talkID, Action<>());
    // With no talk to wait for, the panel closes at once instead of through ThanksOver.
    if (!talk) {
        MyLog::LogError("talkID is null,:{0}", talkID);
        CloseUI();
        return;
    }
    if (main)
        talk->SetBgUrl(main->touMing());
    if (node()->activeInTree())
        StartRoutine(ThanksOver(results, relationV));
}

// The results are taken by value because the routine pauses for a second, by which time the
// caller's list may be gone.
Routine CityWalkSendGiftMgrUI::ThanksOver(List<Ref<SendGiftResult>> results, int relationV) {
    co_await Seconds(1);
    // Locked before CloseUI, which deletes this panel's node. From there on the routine works only
    // with its locals and parameters, not with members.
    const Ref<CityWalkActionMainUI> main = ActionMain.Lock();
    CloseUI();
    if (!main)
        co_return;
    Dict<int, int> keepsakes;
    for (const Ref<SendGiftResult>& result : results)
        if (result && result->keepItem) {
            // Keepsakes of the same kind are merged, so results with 2 and 3 of one resID become a
            // single entry of 5. Results without a keepsake add nothing.
            if (keepsakes.ContainsKey(result->keepItem->resID))
                keepsakes[result->keepItem->resID] += result->keepItem->count;
            else
                keepsakes.Add(result->keepItem->resID, result->keepItem->count);
        }
    // The callback holds the window weakly, so waiting for it does not keep a closed window alive.
    // The keepsakes are handed over inside the callback and not alongside the favour.
    const Weak<CityWalkActionMainUI> owner(main.get());
    main->AddRelationValueAsync(relationV, 0, eCityEvent::SendGift, [owner, keepsakes] {
        if (const Ref<CityWalkActionMainUI> player = owner.Lock())
            player->AddXinWuRewardAsync(keepsakes);
    });
}

void CityWalkSendGiftMgrUI::CloseUI() {
    if (const Ref<CityWalkActionMainUI> main = ActionMain.Lock()) {
        main->UpdateActionMsg(true);
        main->CloseTopHeroMsgShow();
        main->ShowTopActionPointObj();
        main->OnSendGiftClosed(this);
    }
    // Comes last because OnSendGiftClosed is still given this panel. It runs even when the action
    // window is gone, so the panel never stays behind.
    DeleteInstance(node());
}

} // namespace game::city_walk
