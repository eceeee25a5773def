/*
 * Judges which events one hero offers at this moment. Create stores the shared record and the two
 * logics, then SetEvents fills heroEvents with filtered copies of the record's actions. HasEvent
 * and GetEventByType both pass those through IsPlayable, which weighs the action's condition
 * against the clock, the place and the relation. OverEvent writes into the shared record, and
 * HasEvent reads it back from there. Create must come first, since the other methods use eventData
 * without a check.
 */
#include "social/city_walk/CityWalkHero.h"

#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "social/city_walk/MoodManager.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/ICityWalkPublicLogic.h"
#include "social/guide/api/IGuideLogic.h"

namespace game::city_walk {

void CityWalkHero::Create(const Ref<CityEventHeroData>& data, const Ref<hero::IHeroPublicLogic>& heroes,
                          const Ref<guide::IGuidePublicLogic>& guide) {
    eventData = data;
    heroLogic = heroes;
    guideLogic = guide;
    SetEvents(data->events);
}

// The record keeps the full list, while heroEvents gets separate objects holding just id and type.
// Null entries and other action types are left out of heroEvents alone.
void CityWalkHero::SetEvents(const List<Ref<HeroAction>>& events) {
    eventData->events = events;
    heroEvents.Clear();
    for (const Ref<HeroAction>& event : events) {
        if (!event || (event->type != ActionTableType::Social && event->type != ActionTableType::Evaluate))
            continue;
        const Ref<HeroAction> copy = New<HeroAction>();
        copy->id = event->id;
        copy->type = event->type;
        heroEvents.Add(copy);
    }
}

// Without the guide logic, the tutorial counts as not running. With it, each status other than
// Over counts as running for the guide hero.
bool CityWalkHero::IsGuideRunning() const {
    if (res_id() != Values::Get().GuideHero || !guideLogic)
        return false;
    return guideLogic->GetPublicGuideStatus(Values::Get().GuideID) != guide::GuideEnum::Status::Over;
}

bool CityWalkHero::IsPlayable(const HeroAction& action, eCityEvent cityEvent, const char* evaluateError) const {
    // An Evaluate action, or a Social one whose id has no row, keeps None here and so matches no
    // real kind.
    eCityEvent kind = eCityEvent::None;
    int condition = -1;
    if (action.type == ActionTableType::Social) {
        if (const Ref<social_ITEM> row = social_Table::Find(action.id)) {
            kind = row->type;
            condition = row->condition_id;
        }
    } else {
        MyLog::LogError(evaluateError);
    }
    if (kind != cityEvent)
        return false;
    // A hero without relation data is refused, because the condition needs its stage. A missing
    // hero logic ends the same way, with the error line.
    const Ref<hero::HeroRelationData> relation = heroLogic ? heroLogic->GetRelationData(res_id()) : nullptr;
    if (!relation) {
        MyLog::LogError("heroRelationData is null,id；{0}", res_id());
        return false;
    }
    const Ref<MoodManager> moods = MoodManager::singleton();
    // GetCurMood may first redraw the day's moods, so this const check can change the manager's
    // state.
    const int mood = moods ? moods->GetCurMood(res_id()) : -1;
    return ICityWalkPublicLogic::IsConditionRight(condition, TimeMgr::singleton()->Now(), eventData->placeId, mood,
                                                  relation->stage);
}

bool CityWalkHero::HasEvent(eCityEvent cityEvent) const {
    if (cityEvent == eCityEvent::None)
        return false;
    // The order of these tests matters: gifts and the tutorial's gossip are answered before
    // overEvents is read, so marking either as over does not withdraw it.
    if (cityEvent == eCityEvent::SendGift)
        return true;
    if (cityEvent == eCityEvent::Gossip && IsGuideRunning())
        return true;
    if (eventData->overEvents.Contains(cityEvent))
        return false;
    // The finger game needs no action row, so it is answered before the loop.
    if (cityEvent == eCityEvent::FingerPlay)
        return true;
    for (const Ref<HeroAction>& action : heroEvents) {
        if (!IsPlayable(*action, cityEvent, "heroEvents,type:evaluate"))
            continue;
        // Only the first playable action decides; a meal or date needs its choices too.
        if (cityEvent == eCityEvent::Delicious_food)
            return !eventData->FoodContentList.IsEmpty();
        if (cityEvent == eCityEvent::Appointment)
            return !eventData->AppointmentContentList.IsEmpty();
        return true;
    }
    return false;
}

// Does not read overEvents, so a finished kind can still yield actions here; HasEvent is the test
// for whether the kind is open.
List<Ref<HeroAction>> CityWalkHero::GetEventByType(eCityEvent cityEvent) const {
    List<Ref<HeroAction>> collected;
    for (const Ref<HeroAction>& action : heroEvents)
        if (IsPlayable(*action, cityEvent, "heroAction type:Evaluate"))
            collected.Add(action);

    // Stays empty for the other kinds, which are then returned uncut.
    std::optional<int> limit;
    if (cityEvent == eCityEvent::Gossip)
        limit = Values::Get().XianLiaoActionCount;
    else if (cityEvent == eCityEvent::Heart_to_heart_talk)
        limit = Values::Get().TanXinActionCount;
    // A second meal or date is reported but stays in the result.
    if ((cityEvent == eCityEvent::Delicious_food || cityEvent == eCityEvent::Appointment) && collected.Count() >= 2)
        MyLog::LogError("cityevent:{0} count > 1", EnumName(cityEvent));

    List<Ref<HeroAction>> shown;
    // With 5 playable actions and a limit of 3, three positions are drawn and shown in the order
    // drawn. The draw is made anew on each call, so two calls may give different lists.
    if (limit && collected.Count() > *limit) {
        for (const int at : BaseRandom::RandomNoRepeatInts(*limit, 0, collected.Count()))
            shown.Add(collected[at]);
    } else {
        shown = std::move(collected);
    }

    // Runs after the cut, so the random draw cannot lose the topic. If a limit of 3 left A, B and
    // C, the result is the topic, A, B, C: one more than the limit. If the topic was among the
    // three, it just moves to the front.
    if (cityEvent == eCityEvent::Gossip && IsGuideRunning()) {
        const int guideTopic = Values::Get().GuideTalkSocialID;
        Ref<HeroAction> topic;
        for (int at = 0; at < shown.Count(); ++at)
            if (shown[at]->id == guideTopic) {
                topic = shown.RemoveAt(at);
                break;
            }
        // The topic made here has not passed IsPlayable, so the tutorial can go on even when the
        // row's own condition refuses it now.
        if (!topic) {
            topic = New<HeroAction>();
            topic->id = guideTopic;
            topic->type = ActionTableType::Social;
        }
        shown.Insert(0, topic);
    }
    return shown;
}

// SendGift comes last and HasEvent grants it unconditionally, so the kinds before it decide only
// how early the loop ends.
bool CityWalkHero::HaveAnyEvent() const {
    for (const eCityEvent kind :
         {eCityEvent::Appointment, eCityEvent::Delicious_food, eCityEvent::FingerPlay, eCityEvent::Gossip,
          eCityEvent::Heart_to_heart_talk, eCityEvent::Listen_for, eCityEvent::SendGift})
        if (HasEvent(kind))
            return true;
    return false;
}

void CityWalkHero::OverEvent(eCityEvent type) {
    // Keeps each kind in the list once, however often it is reported as over.
    if (!eventData->overEvents.Contains(type))
        eventData->overEvents.Add(type);
}

} // namespace game::city_walk
