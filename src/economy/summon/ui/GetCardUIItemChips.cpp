// The fragment positions on their ellipse, the candidate portraits, the prices of each draw and the timers.

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyIconUI.h"
#include "economy/summon/Banner.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/api/SummonRules.h"
#include "economy/summon/ui/GetCardUIItem.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/core/Countdown.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/text/ClientStringByID.h"
#include "ui/tweens/UITween.h"

#include <algorithm>
#include <cmath>

namespace game::summon {

namespace {

using Currency = money::MoneyEnum::TypeEnum;

// Text ids. The three Enter ids go to the label of the entry button through SetID; the others are
// given to ClientText together with a day count or a clock text.
constexpr int ResetEnter = 3601, DaysLeft = 3637, TimeLeft = 3638, NormalReset = 3651, NormalEnter = 3653,
              ChooseEnter = 3636, ChooseReset = 3660;
constexpr const char* CallFolder = "UI/Dynamic/call/";
constexpr const char* PortraitFolder = "UI/Dynamic/CardIcon/";
constexpr float Pop = 0.4f;
constexpr int SecondsPerDay = 86400;

int Nearest(double value) {
    return static_cast<int>(RoundToEven(value));
}

/// "UI/Dynamic/CardIcon/" + the painting of the hero's model; empty without the rows.
std::string PortraitOf(int heroID) {
    const Ref<hero_ITEM> hero = HeroTable::Find(heroID);
    const Ref<model_ITEM> model = hero ? TableMgr::singleton()->_Model->GetItemByID(hero->model) : nullptr;
    return model ? PortraitFolder + model->paintingName : std::string();
}

// Answers false when there is no guide manager, so the carousel then moves as usual.
bool GuideRunning() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    return guides && guides->GetGuideStatus() == guide::GuideEnum::Status::Doing;
}

} // namespace

// Carousel

void GetCardUIItem::UpdatePos(float seconds) {
    m_moveDatas.UpdatePos(seconds, mouseMoveing, moveOffsetPos.x);
}

// Runs once a frame. The carousel can be held still by a long frame or a running guide, but the
// portrait timers below go on counting in both cases.
void GetCardUIItem::UpdateChips(float seconds) {
    // A long frame (the game was paused) leaves the carousel where it was.
    if (seconds < 1 && !GuideRunning())
        UpdatePos(seconds);
    for (int i = 0; i < randomHeroTimes.Count(); ++i) {
        randomHeroTimes[i] -= seconds;
        // ShowRandomHeroImg draws the next time itself, so nothing is reset here. A position
        // without candidates returns before that, keeps its expired timer and is tried again on
        // the next frame.
        if (randomHeroTimes[i] <= 0)
            ShowRandomHeroImg(i, true);
    }
}

// Candidate portraits

void GetCardUIItem::RefillRandomTimes() {
    // Keeps one timer for each small portrait, under the same index as m_chipHeroImgs. Each time
    // is drawn within 30 percent of m_randomTime, so the portraits do not all change together: a
    // value of 10 gives times from 7 to 13.
    randomHeroTimes.Clear();
    for (int i = 0; i < m_chipHeroImgs.Count(); ++i)
        randomHeroTimes.Add(static_cast<float>(BaseRandom::NextDouble(0.7 * m_randomTime, 1.3 * m_randomTime)));
}

// Puts a random candidate into the small portrait at the zero-based pos and restarts its timer.
// With isEffect the old picture first fades down; without it the new one is loaded at once, as a
// refresh of the whole panel wants it.
void GetCardUIItem::ShowRandomHeroImg(int pos, bool isEffect) {
    const List<int> candidates = allRandomHeroIDs.Get(pos);
    if (candidates.Count() == 0 || pos >= randomHeroTimes.Count() || pos >= m_chipHeroImgs.Count())
        return;
    // The timer restarts before the image is checked, so a position whose image is missing waits
    // its turn again instead of being tried on every frame.
    randomHeroTimes[pos] = static_cast<float>(BaseRandom::NextDouble(0.7 * m_randomTime, 1.3 * m_randomTime));
    const Ref<RawImage> image = m_chipHeroImgs[pos];
    // Holds the image and the candidates by value, because in the faded case it runs after this
    // method has returned. The candidate is picked when the lambda runs, not when the fade begins.
    const auto load = [image, candidates] {
        const std::string path = PortraitOf(candidates[BaseRandom::Next(candidates.Count())]);
        if (!path.empty())
            SetPicture(image, path);
    };
    if (!image)
        return;
    if (!isEffect) {
        load();
        return;
    }
    const Color faded{1, 1, 1, 0.4f};
    UITween::ColorTo(image, faded, Pop);
    // The second tween waits for the first, and its start loads the picture, so the swap falls on
    // the faintest moment. The whole change takes twice Pop, 0.8.
    UITween::ColorTo(image, faded, Color{1, 1, 1, 1}, Pop)->SetDelay(Pop)->OnStart(load);
}

// Positions

bool GetCardUIItem::GetIsReward() const {
    // True while at least one card is still unopened; an empty result gives false. RewardBack uses
    // the answer to choose between returning to the positions and leaving the result.
    for (const Ref<ChipData>& card : Cards())
        if (card && !card->isGet)
            return true;
    return false;
}

// Redraws every position from the cards of the present result. showpos is the one-based position
// that was just opened and is only passed on, so that ShowChipUIStatus animates that one and sets
// the rest straight to their final look.
void GetCardUIItem::UpdateChipMsg(int showpos) {
    if (!getCardDataItem)
        return;
    const int opened = getCardDataItem->GetRewardNum();
    const Ref<TableMgr> tables = TableMgr::singleton();
    for (const Ref<ChipData>& card : Cards()) {
        if (!card)
            continue;
        // Positions count from 1 and the widget lists from 0. A card without a valid position gets
        // a negative index, which each of the checks below refuses.
        const int index = card->position - 1;
        const Ref<hero_ITEM> hero = HeroTable::Find(card->heroID);
        const Ref<model_ITEM> model = hero ? tables->_Model->GetItemByID(hero->model) : nullptr;
        if (index >= 0 && index < m_chipHeroImgs.Count() && model) {
            // Fills the small portrait at once, without the fade, and restarts its timer. The
            // card's own hero goes only to the big portrait, so the small one does not give the
            // result away.
            ShowRandomHeroImg(index, false);
            if (index < m_chipHeroBigImgs.Count())
                SetPicture(m_chipHeroBigImgs[index], PortraitFolder + model->paintingName);
            if (const Ref<Hero_s_Item> text = tables->_Heros->GetItemByID(card->heroID);
                text && index < m_chipHeroBigTxts.Count())
                SetText(m_chipHeroBigTxts[index], text->real_name);
            ShowChipUIStatus(card, showpos);
        }
        // Values above 5 share the pictures of 5, so 7 loads call_5 and callbg_5. The name list is
        // read at source - 1, which is why only that step also demands a source of at least 1.
        const int source = std::min(card->from, 5);
        const std::string number = std::to_string(source);
        if (index >= 0 && index < m_chipHeroFromImgs.Count())
            SetPicture(m_chipHeroFromImgs[index], CallFolder + std::string("call_") + number);
        if (index >= 0 && index < m_chipHeroFromBgImgs.Count())
            SetPicture(m_chipHeroFromBgImgs[index], CallFolder + std::string("callbg_") + number);
        if (index >= 0 && index < m_chipHeroFromNameImgs.Count() && source >= 1 &&
            source <= m_chipHeroFromNames.Count() && m_chipHeroFromNameImgs[index])
            UIResourceMgr::singleton()->LoadLanguageImg(m_chipHeroFromNameImgs[index], m_chipHeroFromNames[source - 1]);
    }
    // Stands after the loop on purpose: ShowChipUIStatus also switches m_step3Money, and the price
    // must have the last word. A price of 0 hides the cost and shows m_step3MoneyNoNum; without
    // any price both stay as the loop left them.
    if (const std::optional<int> price = getCardItem ? PositionPrice(getCardItem->chipCosts, opened) : std::nullopt) {
        SetText(m_step3MoneyNum, *price);
        SetActive(m_step3Money, *price > 0);
        SetActive(m_step3MoneyNoNum, *price < 1);
    }
}

// Shows one of three looks: unopened, a hero (itemCount below 1) or fragments (itemCount of 1 or
// more). All three roots are switched off first, so a position that changes its state cannot show
// two of them together.
void GetCardUIItem::ShowChipUIStatus(const Ref<ChipData>& card, int showpos) {
    const int index = card ? card->position - 1 : -1;
    if (index < 0 || index >= m_chipHeroImgs.Count())
        return;
    // Gives null for a list shorter than the index, since only m_chipHeroImgs has been checked
    // against it.
    const auto at = [index](const List<Ref<Node>>& list) { return index < list.Count() ? list[index] : nullptr; };
    UIItemWidget::DestroySubTrans(at(m_suipianItemParents), true);
    SetActive(at(m_chipSmallParents), false);
    SetActive(at(m_chipBigParents), false);
    SetActive(at(m_chipSuipianParents), false);
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    const bool justOpened = showpos == card->position;
    if (!card->isGet) {
        SetActive(at(m_chipSmallParents), true);
    } else if (card->itemCount < 1) {
        const Ref<Node> portrait =
            index < m_chipHeroBigImgs.Count() && m_chipHeroBigImgs[index] ? m_chipHeroBigImgs[index]->node() : nullptr;
        // This method runs again on each refresh, so the effect left by the former run is removed
        // before a new one is created under the same portrait.
        UIItemWidget::DestroySubTrans(portrait, true);
        if (effects && portrait)
            effects->CreateEffect("ui_call_" + std::to_string(std::min(card->from, 5)), portrait);
        const Ref<Node> root = at(m_chipBigParents);
        SetActive(root, true);
        if (justOpened && root) {
            UITween::FadeIn(root, Pop);
            // The hero message opens only when the card has finished shrinking. By then the panel
            // may be gone, so the callback holds it weakly and checks its node before use.
            UITween::ScaleTo(root, Pop, {5, 5, 5}, {1, 1, 1},
                             [self = Weak<GetCardUIItem>(Ref<GetCardUIItem>(this)), card] {
                                 if (const Ref<GetCardUIItem> panel = self.Lock(); panel && panel->node())
                                     panel->ShowGetCardMsg(card, true);
                             });
            if (effects && at(m_chipRoots))
                effects->CreateEffect("ui_posui_01", at(m_chipRoots));
        }
    } else {
        const Ref<Node> holder = at(m_suipianItemParents);
        if (holder) {
            const Ref<IGetCardClientLogic> logic = GetPlayerLogic<IGetCardClientLogic>();
            logic->AddChipCardFruit(card, holder, resources());
            logic->ShowAllCardFruitEffect(holder);
        }
        SetActive(at(m_chipSuipianParents), true);
        if (justOpened) {
            if (holder && holder->children().Count() > 0) {
                // Only the newest child of the holder is animated, from five times its size down
                // to normal.
                const Ref<Node> last = holder->children().Last();
                UITween::FadeIn(last, Pop);
                UITween::ScaleTo(last, Pop, {5, 5, 5}, {1, 1, 1});
            }
            if (effects && at(m_chipRoots))
                effects->CreateEffect("ui_posui_01", at(m_chipRoots));
        }
    }
    SetActive(m_step3Money, GetIsReward());
}

// Costs

void GetCardUIItem::ShowIcon(const Ref<money::MoneyIconUI>& icon, int currency, int& shown) {
    // The currency is noted even when there is no icon to draw: SyncMoneyItemData later reads
    // oneCurrency and tenCurrency to give the buttons for another draw the same icons.
    shown = currency;
    if (icon)
        icon->ResetIcon(static_cast<Currency>(currency));
}

// Recomputes all shown costs from the present holdings and ignores its argument. The first part
// fills the main buttons; the second, for ten draws only, copies their icons and texts to the
// buttons that repeat a draw.
void GetCardUIItem::SyncMoneyItemData(const Ref<Object>&) {
    if (!getCardItem)
        return;
    const auto owned = [this](Currency t) { return moneyLogic ? moneyLogic->GetMoneyCount(t) : 0; };
    bool badge = false;
    if (IsKind(GetType::Ten)) {
        const TenPrices prices = getCardDataItem->Prices();
        // A negative scale leaves the discount text alone and the badge off. A scale of 0.8 writes
        // 80 and shows the badge; 1.0 writes 100 and hides it.
        if (prices.scale >= 0) {
            const int percent = Nearest(prices.scale * 100);
            SetText(m_textYouhui, percent);
            badge = percent != 100;
        }
        // An ownCurrency below 1 names no currency, so its holding counts as 0 and the money logic
        // is not asked.
        const Holdings held{.tenTickets = owned(Currency::TenGetCard),
                            .oneTickets = owned(Currency::OneGetCard),
                            .own = prices.ownCurrency >= 1 ? owned(static_cast<Currency>(prices.ownCurrency)) : 0};
        const DrawCost ten = TenDrawCost(prices, held);
        ShowIcon(m_step2MoneyIcon, ten.currency, tenCurrency);
        SetText(m_step2MoneyNum, ten.amount);
        // A ticket's draw is not the round's: it has no discount to show.
        if (held.tenTickets >= 1)
            badge = false;
        SetActive(m_oneRoot, true);
        const DrawCost one = OneDrawCost(prices, held);
        ShowIcon(m_oneMoneyIcon, one.currency, oneCurrency);
        SetText(m_oneMoneyNum, one.amount);
    } else if (IsKind(GetType::Normal)) {
        ShowIcon(m_step2MoneyIcon, static_cast<int>(Currency::SystemYB), tenCurrency);
        SetText(m_step2MoneyNum, getCardItem->moneyValue);
    }
    if (!IsKind(GetType::Ten))
        return;
    SetActive(m_textYouhuiObj, badge);
    // ShowIcon has to write the currency somewhere; this throwaway keeps it from touching the two
    // fields that are read here.
    int again = 0;
    if (m_again_oneMoneyIcon)
        ShowIcon(m_again_oneMoneyIcon, oneCurrency, again);
    // The amount is taken from the label already filled above, so both buttons show the same
    // figure.
    if (m_oneMoneyNum)
        SetText(m_again_oneMoneyNum, m_oneMoneyNum->text());
    if (m_again_tenMoneyIcon)
        ShowIcon(m_again_tenMoneyIcon, tenCurrency, again);
    if (m_step2MoneyNum)
        SetText(m_again_tenMoneyNum, m_step2MoneyNum->text());
    if (m_textYouhui)
        SetText(m_again_textYouhui, m_textYouhui->text());
    SetActive(m_again_textYouhuiObj, badge);
    if (getCardDataItem) {
        // The size of the last result decides which repeat button appears: one card offers a
        // single draw, several offer ten, none hides both. The single draw also hides the badge,
        // as the discount belongs to the ten.
        const int count = Cards().Count();
        SetActive(m_againGetOneObj, count == 1);
        SetActive(m_againGetTenObj, count > 1);
        if (count == 1 && badge)
            SetActive(m_again_textYouhuiObj, false);
    }
}

// Timers

void GetCardUIItem::ShowOpenConditionText() {
    // Both texts start hidden, so a banner that lost its activity or changed its kind keeps
    // nothing from before.
    SetActive(foreverOpenTxt, false);
    SetActive(timeLimitTxt, false);
    getCardTenActivity = getCardDataItem ? getCardDataItem->activity() : nullptr;
    if (!getCardTenActivity) {
        // Only a banner that the server says an activity carries misses one; the others have none to show.
        if (getCardDataItem && getCardDataItem->record()->activityGuid != Guid{})
            MyLog::LogError(
                Format("The Server already open GetCard activity but the client not get the data tmpID is{0}",
                       getCardItem ? getCardItem->id : 0));
        return;
    }
    if (getCardTenActivity->showAsForever) {
        SetActive(foreverOpenTxt, true);
        return;
    }
    SetActive(timeLimitTxt, true);
    // Writes the time at once instead of leaving the text blank for the first second; the counter
    // then starts from zero for UpdatePeriod.
    SetPeriodInfo();
    updateTickoff = 0;
}

void GetCardUIItem::SetPeriodInfo() {
    if (!getCardItem || !getCardTenActivity || getCardTenActivity->showAsForever || !timeLimitTxt)
        return;
    // The division cuts toward zero, so the first fraction of a second after the end still reads
    // as 0. Once the value is negative the method returns and the last text stays.
    const int64_t secs = static_cast<int64_t>((getCardTenActivity->endTime - TimeMgr::singleton()->Now()).ticks() /
                                              TimeSpan::TicksPerSecond);
    if (secs < 0)
        return;
    // More than a day is shown in whole days, rounded down: 200000 seconds read as 2 days. From
    // exactly 86400 downward a clock is shown.
    if (secs > SecondsPerDay)
        SetText(timeLimitTxt, ClientText(DaysLeft, secs / SecondsPerDay));
    else // a whole day left reads 24:00:00, not the 00:00:00 of an activity at its end
        SetText(timeLimitTxt, ClientText(TimeLeft, Countdown::ClockText(static_cast<int>(secs))));
}

void GetCardUIItem::UpdatePeriod(float seconds) {
    updateTickoff += seconds;
    if (updateTickoff > 1) {
        // Takes off one second instead of clearing the counter, so the rest is carried over: 1.02
        // leaves 0.02 and the ticks do not drift.
        updateTickoff -= 1;
        SetPeriodInfo();
    }
}

// Counts down to the record's resetSecond, an absolute time on the scale of TimeMgr's totalSecond.
// It runs every frame for the two kinds of banner that have a reset.
void GetCardUIItem::UpdateReset() {
    if (!getCardDataItem || !(IsKind(GetType::Normal) || IsKind(GetType::ChooseTen)))
        return;
    const int resetSecond = getCardDataItem->record()->resetSecond;
    bool shown = false;
    if (resetSecond >= 1) {
        const int left = std::max(0, resetSecond - TimeMgr::singleton()->totalSecond());
        shown = left > 0;
        // The text is rebuilt only when the number of seconds changes, not on every frame.
        if (left != lastSecond) {
            lastSecond = left;
            const std::string text =
                ClientText(IsKind(GetType::Normal) ? NormalReset : ChooseReset, Countdown::ClockText(left));
            SetText(m_resetTimeText1, text);
            SetText(m_resetTimeText2, text);
        }
    }
    SetActive(m_resetTimeText1, shown);
    SetActive(m_resetTimeText2, shown);
    if (m_inGetCardBtn && m_inGetCardBtn->active())
        if (const Ref<ClientStringByID> label = m_inGetCardBtn->GetBelow<ClientStringByID>(Search::All)) {
            // Reads the state set just above, so the texts must be switched before the label.
            // While they count, both kinds of banner use ResetEnter; otherwise each has its own
            // label.
            const bool counting = m_resetTimeText1 && m_resetTimeText1->node()->active();
            label->SetID(counting ? ResetEnter : IsKind(GetType::Normal) ? NormalEnter : ChooseEnter);
        }
}

} // namespace game::summon
