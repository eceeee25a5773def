/*
 * Runs the talks with the hero. Gossip and heart-to-heart share one path: a list of topics, the
 * topic's talk, a list of answers, the answer's talk, then the gains. The request for a topic goes
 * out before its talk, and its result is awaited before the answers are offered. Listening has no
 * choices: its talk plays once the server accepts, and its end records the event and opens the
 * reward window. talkList holds whichever list is open and is emptied as soon as a choice is made.
 */
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "records/city_walk/Remote.h"
#include "shell/player/Player.h"
#include "social/city_walk/CityWalkHero.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "social/city_walk/ui/event/CityWalkActionRewardUI.h"
#include "social/city_walk/ui/heroes/MoodDrawLineUI.h"
#include "social/guide/api/IGuideLogic.h"
#include "social/talk/api/ITalkLogic.h"
#include "ui/windows/OpenView.h"

namespace game::city_walk {
namespace {

// Decides two things here: whether the button for the hero's details appears, and whether the
// guide hero's gossip keeps its answers in table order.
bool GuideOver() {
    return GetPlayerLogic<guide::IGuidePublicLogic>()->GetPublicGuideStatus(Values::Get().GuideID) ==
           guide::GuideEnum::Status::Over;
}

} // namespace

// Opened along with each choice list; the handlers of a choice close it again through
// CloseTopHeroMsgShow.
void CityWalkActionMainUI::OpenTopHeroMsgShow() {
    if (!GuideOver())
        return;
    if (const Ref<CitywalkTopHeroMsgShowUI> button = OpenView<CitywalkTopHeroMsgShowUI>(CitywalkTopHeroMsgShowName))
        button->OnClick.Add<&CityWalkActionMainUI::EnterHeroMsgShow>(this);
}

Task<Ref<talk::ITalkSelectCommonUI>> CityWalkActionMainUI::OpenChoiceList() {
    const Ref<talk::ITalkSelectCommonUI> list =
        co_await GetPlayerLogic<talk::ITalkLogic>()->CreateTalkSelectCommonUIAsync();
    // The back button stays in reach over the list: with nothing on it that can be paid for, it is the way out.
    if (list)
        list->SetTouchesThrough(true);
    co_return list;
}

// Unlike PlayTalk, it deals with the failure itself, so callers may ignore the result.
bool CityWalkActionMainUI::PlayFlowTalk(int talkID, Action<> onEnd) {
    if (PlayTalk(talkID, std::move(onEnd)))
        return true;
    // Without its script the flow cannot go on; the menu comes back.
    MyLog::LogError("talk is null,id:{0}", talkID);
    UpdateActionMsg(true);
    return false;
}

// Gossip and heart-to-heart

List<int> (*CityWalkActionMainUI::DrawMovedAnswers)(int, int, int) =
    static_cast<List<int> (*)(int, int, int)>(&BaseRandom::RandomNoRepeatInts);

void CityWalkActionMainUI::EnterXianLiao() {
    ShowXIanLiaoOrTanXinAsync(eCityEvent::Gossip);
}

void CityWalkActionMainUI::EnterTanXin() {
    ShowXIanLiaoOrTanXinAsync(eCityEvent::Heart_to_heart_talk);
}

// Builds the topics from the hero's events of this kind, then opens the list.
Task<> CityWalkActionMainUI::ShowXIanLiaoOrTanXinAsync(eCityEvent kind) {
    SwitchToBorderState(true, false);
    List<Ref<talk::TalkOptionUIData>> entries;
    for (const Ref<HeroAction>& action : cityWalkHero->GetEventByType(kind)) {
        // Counts the entries made, not the events seen, so an event without its rows does not use
        // up a place. If the second of six events has none, the first, third, fourth and fifth are
        // shown.
        if (entries.Count() >= MaxTopics)
            break;
        const Ref<social_ITEM> social = social_Table::Find(action->id);
        if (!social) {
            MyLog::LogError("socialItem is null,socialID:{0}", action->id);
            continue;
        }
        const Ref<social_s_ITEM> text = social_s_Table::Find(action->id);
        if (!text)
            continue;
        const auto entry = entries.Add(New<talk::TalkOptionUIData>());
        // The id is the topic's own, and OnTopicChosen gets it back. The answers use their
        // position instead.
        entry->id = action->id;
        entry->isRare = social->rare == 1;
        entry->content = text->title;
    }
    talkList = co_await OpenChoiceList();
    if (!talkList)
        co_return;
    talkList->OnSelect.Add(this, [this, kind](int socialID) { OnTopicChosen(kind, socialID); });
    talkList->ShowOptions(entries, true);
    OpenTopHeroMsgShow();
}

void CityWalkActionMainUI::OnTopicChosen(eCityEvent kind, int socialID) {
    talkList = nullptr;
    CloseTopHeroMsgShow();
    // The topic's talk plays at once, while the server's answer comes; the answers wait for it.
    Task<bool> accepted = Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, kind, HeroID(), socialID).task();
    const Ref<social_ITEM> social = social_Table::Find(socialID);
    if (!social) {
        MyLog::LogError("socialItem is null,socialID:{0}", socialID);
        return;
    }
    // The lambda keeps the topic's row and the pending request until the talk ends, when
    // ShowAnswersAsync awaits it.
    PlayFlowTalk(social->talk_id, [this, kind, social, accepted] { ShowAnswersAsync(kind, social, accepted); });
}

// The row and the task are taken by value, because this coroutine goes on after the lambda that
// started it has returned.
Task<> CityWalkActionMainUI::ShowAnswersAsync(eCityEvent kind, Ref<social_ITEM> social, Task<bool> accepted) {
    // A topic that the server refused, or did not answer, gives nothing: its answers would show gains never given.
    if (!co_await accepted) {
        UpdateActionMsg(true);
        co_return;
    }
    const Ref<option_ITEM> options = option_Table::Find(social->option_id);
    if (!options) {
        MyLog::LogError("option_ITEM is null,id:{0},socialItem id:{1}", social->option_id, social->id);
        co_return;
    }
    if (options->OptionItems.IsEmpty())
        MyLog::LogError("optionItem have no options,id:{0},socialItem id:{1}", social->option_id, social->id);
    const Ref<option_s_ITEM> texts = option_s_Table::Find(social->option_id);
    if (!texts) {
        MyLog::LogDebug("option_s_ITEM is null,id:{0},socialItem id:{1}", social->option_id, social->id);
        co_return;
    }
    List<Ref<talk::TalkOptionUIData>> entries;
    // The id is the answer's position in the table, fixed before the order changes. An answer
    // without a title still gets an entry with empty text, so positions and entries stay in step.
    for (int n = 0; n < options->OptionItems.Count(); ++n) {
        const auto entry = entries.Add(New<talk::TalkOptionUIData>());
        entry->id = n;
        entry->content = texts->GetTitleByIndex(n).value_or("");
    }
    const Values& values = Values::Get();
    // While the guide is not over, the guide hero's gossip keeps the table's order, so its answers
    // stand in known places.
    const bool guideTopic = HeroID() == values.GuideHero && kind == eCityEvent::Gossip && !GuideOver();
    // Half of the answers, rounded down, move to the end one after another. With four answers and
    // draws of 0 and 2, the order 0 1 2 3 becomes 1 2 3 0 and then 1 2 0 3. Each one removed is
    // added back, so the count stays the same and every position below it is valid.
    if (const int c = entries.Count(); !guideTopic && c > 1)
        for (const int position : DrawMovedAnswers(c / 2, 0, c))
            entries.Add(entries.RemoveAt(position));
    talkList = co_await OpenChoiceList();
    if (!talkList)
        co_return;
    // Holds the options row, so the position chosen is read from the same row that made the list.
    talkList->OnSelect.Add(this, [this, kind, options](int position) { OnAnswerChosen(kind, options, position); });
    talkList->ShowOptions(entries, true);
    OpenTopHeroMsgShow();
}

// `position` is the place in the table, not the place on the screen, so it indexes OptionItems
// directly and is also what the server is sent.
void CityWalkActionMainUI::OnAnswerChosen(eCityEvent kind, Ref<option_ITEM> options, int position) {
    talkList = nullptr;
    CloseTopHeroMsgShow();
    if (position < 0 || position >= options->OptionItems.Count())
        return;
    // A copy, so the lambda below has the talk's gains without going back to the row.
    const OptionItemData answer = options->OptionItems[position];
    // The event is ended and the choice sent without waiting for a reply; the answer's talk starts
    // straight away.
    cityWalkHero->OverEvent(kind);
    Player::Me()->SendR(ICityWalkServer::EnterOption, position);
    // The grade is the answer's place in the table, whatever its place in the list shown.
    PlayFlowTalk(answer.jump_talk_id, [this, answer, position, kind] {
        // The third answer of the table, position 2, passes 3 as its level even when it was shown
        // first.
        AddHeartUpValueAndRelationValueAsync(answer.heartUpValue, answer.liking_value, position + 1, kind, [] {});
    });
}

// Listening

Task<> CityWalkActionMainUI::EnterQinTing() {
    // The first event with a row is taken. Each failed lookup leaves this null, so it is still
    // null after the loop when no event has one.
    Ref<social_ITEM> social;
    for (const Ref<HeroAction>& action : cityWalkHero->GetEventByType(eCityEvent::Listen_for)) {
        social = social_Table::Find(action->id);
        if (social)
            break;
        MyLog::LogError("socialItem is null,socialID:{0}", action->id);
    }
    if (!social)
        co_return;
    // Awaited before the talk, unlike a topic: listening has no later step at which a refusal
    // could stop it.
    const bool accepted =
        co_await Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::Listen_for, HeroID(), social->id);
    if (!accepted)
        co_return;
    const int socialID = social->id;
    PlayFlowTalk(social->talk_id, [this, socialID] { QingTingOver(socialID); });
}

// The records are made before the reward window is awaited, so listening counts as done even when
// no window opens.
Task<> CityWalkActionMainUI::QingTingOver(int socialID) {
    cityWalkHero->OverEvent(eCityEvent::Listen_for);
    const Ref<ICityWalkLogic> logic = GetPlayerLogic<ICityWalkLogic>();
    if (const Ref<CityWalkPublicDatas> data = logic->GetPublicData())
        data->AlreadyListenForHeros.Add(HeroID());
    logic->OverQingTing(socialID);
    const Ref<CityWalkActionRewardUI> reward = co_await logic->OpenRewardUI(this, HeroID());
    if (!reward)
        co_return;
    // The window gets the return to the menu as its callback, so the menu is not brought back
    // here.
    reward->QingTingChengJiu(HeroID(), Bind<&CityWalkActionMainUI::ReturnActionMain>(this));
    reward->ReduveActionPoint(eCityEvent::Listen_for);
}

} // namespace game::city_walk
