/*
 * Takes a meal or a date from its one event to its gains, with `kind` carried through each
 * callback so that both share one path. The event's talk plays, then a list of priced contents
 * opens, and the content chosen is sent to the server. Once that is accepted the event is ended
 * and a timed animation runs. The type of the content gives the hero's grade, and the grade picks
 * the comment that is played and the gains shown after it.
 */
#include "economy/money/api/IMoneyLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "records/city_walk/Remote.h"
#include "shell/player/Player.h"
#include "social/city_walk/CityWalkHero.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "social/talk/api/ITalkLogic.h"
#include "ui/ColorUtils.h"

namespace game::city_walk {
namespace {

/// The grade that the hero gives a content type: dishes by `foodtypes`, dates by `datingtypes`; 0 for none.
int GradeOf(const evaluate_ITEM& evaluate, eCityEvent kind, int type) {
    const List<int>& grades = kind == eCityEvent::Delicious_food ? evaluate.foodtypes : evaluate.datingtypes;
    // Dish types count from 1 and date types from FirstDateType, so both come down to an index
    // from 0. Dish type 3 reads foodtypes[2]; date type FirstDateType + 1 reads datingtypes[1].
    const int index = kind == eCityEvent::Delicious_food ? type - 1 : type - content_ITEM::FirstDateType;
    // A type outside the list gives 0, which Comment refuses, so the menu comes back after the
    // animation.
    return index >= 0 && index < grades.Count() ? grades[index] : 0;
}

} // namespace

// Leads to ShowChoicesAsync through the end of the event's talk. Each early exit brings the menu
// back, because the border has already been switched for the event.
void CityWalkActionMainUI::EnterFoodOrDate(eCityEvent kind) {
    const bool food = kind == eCityEvent::Delicious_food;
    SwitchToBorderState(true, true);
    const List<Ref<HeroAction>> events = cityWalkHero->GetEventByType(kind);
    // Just one event of the kind is expected: none leaves nothing to play, and two would leave it
    // open which talk and choices to use.
    if (events.Count() != 1) {
        MyLog::LogError(food ? "cityevent:Delicious_food count not = 1" : "CityWalk appointment Event count not = 1");
        UpdateActionMsg(true);
        return;
    }
    const Ref<social_ITEM> social = social_Table::Find(events[0]->id);
    if (!social) {
        MyLog::LogError("socialItem is null,id:{0}", events[0]->id);
        UpdateActionMsg(true);
        return;
    }
    if (!PlayTalk(social->talk_id, [this, kind] { ShowChoicesAsync(kind); })) {
        UpdateActionMsg(true);
        MyLog::LogError(food ? "food talk is null,talkID:{0},socialItem id:{1}"
                             : "appointment talk is null,talkID:{0},socialItem id:{1}",
                        social->talk_id, social->id);
    }
}

// Builds the entries first and opens the list after, so a failed lookup returns to the menu with
// no list on the screen.
Task<> CityWalkActionMainUI::ShowChoicesAsync(eCityEvent kind) {
    const bool food = kind == eCityEvent::Delicious_food;
    const Ref<CityEventHeroData> record = GetPlayerLogic<ICityWalkLogic>()->FindHeroData(HeroID());
    if (!record) {
        MyLog::LogError("heroEventData is null,id:{0}", HeroID());
        UpdateActionMsg(true);
        co_return;
    }
    const Ref<evaluate_ITEM> evaluate = evaluate_Table::Find(HeroID());
    // Only a meal needs the grades here, for the check of dish types below. A date looks them up
    // after the choice.
    if (food && !evaluate) {
        MyLog::LogError("evaluateItem is null,id:{0}", HeroID());
        UpdateActionMsg(true);
        co_return;
    }
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    // Read once, so every entry is measured against the same amount; nothing is spent while the
    // list is built.
    const int64_t gold = money->GetMoneyCount(money::Currency::Gold);
    List<Ref<talk::TalkOptionUIData>> entries;
    for (const int id : food ? record->FoodContentList : record->AppointmentContentList) {
        const Ref<content_ITEM> content = content_Table::Find(id);
        const Ref<content_s_ITEM> text = content_s_Table::Find(id);
        if (food) {
            if (!content) {
                MyLog::LogError("contentItem is null,id:{0}", id);
                continue;
            }
            if (!text) {
                MyLog::LogError("contentItem_s is null,id:{0}", id);
                continue;
            }
            // One dish type above the hero's grades gives up the whole list, not just its entry.
            // With 5 grades, type 5 passes because types count from 1, and type 6 goes back to the
            // menu.
            if (content->type > evaluate->foodtypes.Count()) {
                UpdateActionMsg(true);
                co_return;
            }
        } else if (!content || !text) {
            // A date without either of its rows is left out without a log line, while a dish logs
            // which row is absent.
            continue;
        }
        const auto entry = entries.Add(New<talk::TalkOptionUIData>());
        entry->id = id;
        entry->content = text->title;
        entry->haveCost = true;
        entry->costMoneyType = money::Currency::Gold;
        entry->costCount = content->price;
        // Gold equal to the price is enough: at a price of 100, 100 gold leaves the entry normal
        // and 99 makes it grey with a red cost. It stays in the list either way.
        if (gold < content->price) {
            entry->isGray = true;
            entry->costTxtColor = ColorUtils::RedColor;
        }
    }
    commonUI = co_await OpenChoiceList();
    if (!commonUI)
        co_return;
    // Attached before the options are shown, so a choice finds its handler. The contentID it
    // receives is the entry's id set above.
    commonUI->OnSelect.Add(this, [this, kind](int contentID) { OnChoiceMade(kind, contentID); });
    commonUI->ShowOptions(entries, true);
    ShowGoldMoneyItem();
    OpenTopHeroMsgShow();
    nowAction = kind;
}

// The order matters here: the server accepts first, then the event is ended, and only then do the
// animation and the comment run.
Task<> CityWalkActionMainUI::OnChoiceMade(eCityEvent kind, int contentID) {
    const bool food = kind == eCityEvent::Delicious_food;
    CloseTopHeroMsgShow();
    SwitchToBorderState(true, false);
    const Ref<content_ITEM> content = content_Table::Find(contentID);
    if (food && !content) {
        MyLog::LogError("contentItem is null,id:{0}", contentID);
        co_return;
    }
    // The window lets go of the list before it waits for the server.
    commonUI = nullptr;
    const bool accepted = co_await Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, kind, HeroID(), contentID);
    if (!accepted) {
        // A refused or failed request brings the menu back, for a meal as for a date.
        UpdateActionMsg(true);
        co_return;
    }
    const Ref<evaluate_talk_reward_ITEM> rewards = evaluate_talk_reward_Table::Find(HeroID());
    if (!rewards) {
        MyLog::LogError("evaluate_talk_reward_Item is null,hero:{0}", HeroID());
        if (!food)
            cityWalkHero->OverEvent(kind);
        co_return;
    }
    // Ended before the animation starts, so the event counts as used even if the window is hidden
    // and nothing more plays.
    cityWalkHero->OverEvent(kind);
    const Ref<evaluate_ITEM> evaluate = evaluate_Table::Find(HeroID());
    if (!evaluate) {
        MyLog::LogError("evaluateItem is null,id:{0}", HeroID());
        co_return;
    }
    if (!content) {
        MyLog::LogError("contentItem is null,id:{0}", contentID);
        co_return;
    }
    const int grade = GradeOf(*evaluate, kind, content->type);
    // The window may have been hidden or left during the wait for the server. The animation, the
    // comment and the gains are then skipped.
    if (!node()->activeInTree() || !Visible())
        co_return;
    StartRoutine(PlayAni(kind, [this, kind, grade] {
        if (!Comment(kind, grade))
            UpdateActionMsg(true);
    }));
}

// True means that the grade had its gains, not that the talk played. PlayFlowTalk handles a talk
// that cannot play, so the caller does not bring the menu back a second time.
bool CityWalkActionMainUI::Comment(eCityEvent kind, int grade) {
    const Ref<evaluate_talk_reward_ITEM> rewards = evaluate_talk_reward_Table::Find(HeroID());
    if (!rewards)
        return false;
    const bool food = kind == eCityEvent::Delicious_food;
    const List<int>& talks = food ? rewards->evaluate_food_Arr : rewards->evaluate_dating_Arr;
    const List<int>& hearts = food ? rewards->evaluate_moneyCount_food_Arr : rewards->evaluate_moneyCount_dating_Arr;
    const List<int>& favours = food ? rewards->favour_value_food : rewards->favour_value_dating;
    const int index = grade - 1;
    // The three lists run side by side by grade, so all are checked before any is read. Grade 2
    // reads index 1 of each; grade 0, from GradeOf, stops here.
    if (grade < 1 || grade > 4 || index >= talks.Count() || index >= hearts.Count() || index >= favours.Count()) {
        MyLog::LogError("evaluate grade {0} has no reward,hero:{1}", grade, HeroID());
        return false;
    }
    const int heart = hearts[index];
    const int favour = favours[index];
    // A comment that cannot play brings the menu back by itself.
    PlayFlowTalk(talks[index], [this, heart, favour, grade, kind] {
        AddHeartUpValueAndRelationValueAsync(heart, favour, grade, kind, [] {});
    });
    return true;
}

// Runs over several frames and calls `over` last, when the animation's nodes are hidden again and
// isAning is false, so the comment starts on a clear window.
Routine CityWalkActionMainUI::PlayAni(eCityEvent eve, Action<> over) {
    SetActive(AniRoot, true);
    SetActive(YueHui_AniRoot, eve == eCityEvent::Appointment);
    SetActive(Food_AniRoot, eve == eCityEvent::Delicious_food);
    HideActionMsg();
    if (aniSlider)
        aniSlider->SetValue(0);
    isAning = true;
    // The frame's time is read after NextFrame, so each step counts the frame just begun. With an
    // aniTime of 2 and frames of 0.5, four steps add 0.25 each and fill the slider. An aniTime of
    // 0 skips the loop and goes straight to `over`.
    for (float passed = 0; passed < aniTime;) {
        co_await NextFrame();
        passed += GameTime::delta();
        if (aniSlider && aniTime > 0)
            aniSlider->SetValue(aniSlider->value() + GameTime::delta() / aniTime);
    }
    SetActive(AniRoot, false);
    SetActive(YueHui_AniRoot, false);
    SetActive(Food_AniRoot, false);
    isAning = false;
    if (over)
        over();
}

} // namespace game::city_walk
