/*
 * Runs a skill's actions, either at once or when its animation reaches the frame that releases
 * them. UseSkill_C starts the timeline and files the actions that name a frame event in
 * eventActionDatas. Excute turns animation time into frames, DoFrame plays the events of each, and
 * a matching mark releases the waiting actions. ActionEnd runs whatever is still waiting. Since an
 * action may start or end a skill itself, waiting actions are moved out of the shared set before
 * they run.
 */
#include "battle/rules/fighter/RoleSkill.h"

#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/properties/Truncate.h"
#include "framework/collections/RateObject.h"
#include "framework/log/MyLog.h"
#include "records/battle/impact/InstantImpacts.h"
#include "records/battle/skill/SkillActionData.h"

#include <algorithm>

namespace game::battle {
namespace {

Ref<ChangeActionData> Draw(const ImpactChangeAction& change) {
    Dict<Ref<ChangeActionData>, int> weights;
    for (const auto& choice : change.m_changeActions)
        weights.Set(choice, choice->m_rate);
    RateObject<Ref<ChangeActionData>> choices;
    choices.SetData(weights);
    // If nothing can be drawn the result is null, and TryDoSkillActionID then keeps the skill's
    // own timeline.
    return choices.GetObj().value_or(nullptr);
}

void Animate(RoleSkillClientDelegate& display, const std::string& animation, const Ref<SkillMoveWay>& move) {
    const bool loops = move && move->m_IsLoopAnim;
    if (!move || move->m_Time <= 0)
        display.setAction(animation, loops);
    else if (loops)
        display.setLoopActionTime(animation, move->m_Time);
    else
        display.setActionTime(animation, move->m_Time);
}

void PlaySoundOrEffect(RoleSkillClientDelegate& display, const Ref<BaseActionData>& event) {
    const auto play = [&](int sound) {
        if (sound > 0)
            display.playAudio(sound);
    };
    if (const auto audio = As<AudioActionData>(event)) {
        play(audio->m_AudioId);
    } else if (const auto voices = As<PlayerSoundActionData>(event)) {
        // The count is the upper bound of the draw and must stay exclusive: three lines have the
        // indices 0 to 2. An empty list is ruled out first.
        if (const auto& lines = voices->m_PlayerSoundIds; !lines.IsEmpty())
            play(lines[BaseRandom::Next(0, lines.Count())]->m_I);
    } else if (const auto effects = As<EffectActionData>(event)) {
        for (const auto& effect : effects->m_EffectIds)
            if (effect->m_I > 0)
                display.addEffect(effect->m_I, false);
    }
}

/// The actions that a skill runs itself; those that name a frame event wait for it.
bool Runs(const Ref<ActionData>& action) {
    return Is<ImpactActionData>(action) || Is<BulletActionData>(action) || Is<BuffActionData>(action);
}

} // namespace

void RoleSkill::TryDoSkillActionID(NewSkillData& skill) {
    skill.skillActionID = skill.ownActionID();
    if (!skill.changeAction)
        return;
    // The choice travels as a result: the timeline as its hurtValue and the status as its absorbValue.
    if (!isServer) {
        if (const auto recorded = roleSkillImpact.GetImpactHurtData(skill.changeAction, startID())) {
            skill.skillActionID = Truncate(recorded->hurtValue);
            roleSkillImpact.onlyStatusID = Truncate(recorded->absorbValue);
        }
    } else if (const Ref<ChangeActionData> choice = Draw(*skill.changeAction)) {
        // A choice with action 12 and status 5 is recorded as a hurtValue of 12 and an absorbValue
        // of 5, which the branch above reads back.
        skill.skillActionID = choice->m_actionID;
        if (choice->m_statusID > 0)
            roleSkillImpact.onlyStatusID = choice->m_statusID;
        roleSkillImpact.AddImpactHurtData(skill.changeAction, PlaceRoleHurtType::Nomal, choice->m_actionID, this,
                                          choice->m_statusID);
    }
}

void RoleSkill::UseSkill_C(const NewSkillData& skill) {
    // Whatever an earlier skill left waiting is dropped here, so that this skill's frame events
    // cannot release it.
    eventActionDatas.Clear();
    const bool hasTimeline = skill.skillActionID >= 1;
    // Without a timeline no frame would ever release the waiting actions, so all of them are
    // forced to run now.
    DoActionData_C(skill.baseData->m_ActionList, !hasTimeline);
    if (!hasTimeline)
        return;

    const Ref<SkillActionData> timeline = FightSkillData::singleton()->GetSkillAction(skill.skillActionID);
    if (!timeline)
        return MyLog::LogError("Skill Action ID {0} not find!", skill.skillActionID);
    // Reuses the object that ActionEnd put aside, and makes a new one only when there is none. If
    // a timeline is still running, its object is overwritten in place.
    if (!nowSkillActionData)
        nowSkillActionData =
            endedSkillActionData ? std::exchange(endedSkillActionData, nullptr) : New<NewSkillActionData>();
    nowSkillActionData->baseData = timeline;
    nowSkillActionData->checkFrame = 0;
    if (rscDelegate)
        Animate(*rscDelegate.Lock(), timeline->m_ActionId, skill.baseData->m_MoveWay);
}

void RoleSkill::ReserveEventActions(const SkillData& skill) {
    const Actions& actions = skill.m_ActionList;
    const auto waits = [&](int i, ActionFrameEvent event) {
        return Runs(actions[i]) && actions[i]->m_EventMsg == event;
    };
    // Counts the distinct events and the largest group waiting for one of them: actions naming A,
    // none, B and A give 2 events and a most of 2.
    int events = 0;
    int most = 0;
    for (int i = 0; i < actions.Count(); ++i) {
        if (!Runs(actions[i]) || actions[i]->m_EventMsg == ActionFrameEvent::NONE)
            continue;
        const ActionFrameEvent event = actions[i]->m_EventMsg;
        bool seen = false;
        for (int earlier = 0; earlier < i && !seen; ++earlier)
            seen = waits(earlier, event);
        // The group was already counted in full when its first action was met.
        if (seen)
            continue;
        int count = 0;
        for (int later = i; later < actions.Count(); ++later)
            count += waits(later, event);
        ++events;
        most = std::max(most, count);
    }
    eventActionDatas.Reserve(events, most);
    // While the skill ends, what waited runs out of the second set, which must not move under it; a skill gained then
    // grows that set only when it next waits in it.
    if (!endingActions)
        endingEventActions.Reserve(events, most);
}

void RoleSkill::DoActionData_C(const Actions& datas, bool force) {
    for (const auto& action : datas) {
        if (!Runs(action))
            continue;
        // Forced actions run whatever event they name. PlayEvent and ActionEnd rely on this, or
        // the actions they release would only be filed again.
        if (force || action->m_EventMsg == ActionFrameEvent::NONE)
            RunOnOwnTargets(action);
        else
            AddEventActionData(action);
    }
}

void RoleSkill::AddEventActionData(const Ref<ActionData>& data) {
    eventActionDatas.Add(data->m_EventMsg, data);
}

void RoleSkill::Excute(float t) {
    // Frames follow the display's animation clock. Without a display this plays no events, and the
    // waiting actions run in ActionEnd.
    if (IsEnable && rscDelegate)
        DoFrame(Truncate(rscDelegate->getActionTime() / B_FRAMETIME));
}

void RoleSkill::DoFrame(int nowFrame) {
    if (!nowSkillActionData)
        return;
    // Keeps the timeline alive and unchanged for the loop, as an event may end this skill or put
    // another timeline in its place.
    const Ref<SkillActionData> timeline = nowSkillActionData->baseData;
    // Catches up on each frame since the last call, so a slow tick loses no event: with checkFrame
    // at 3 and nowFrame at 6, frames 3 to 6 are played and checkFrame becomes 7.
    for (int frame = nowSkillActionData->checkFrame; frame <= nowFrame; ++frame) {
        for (const auto& event : timeline->m_Events) {
            if (event->m_Frame != frame)
                continue;
            PlayEvent(event);
            // An action set off by the event has ended the skill, so its later events no longer
            // count.
            if (!nowSkillActionData)
                return;
        }
    }
    // This goes back when the animation starts over, so that its events come again.
    nowSkillActionData->checkFrame = nowFrame + 1;
}

void RoleSkill::PlayEvent(const Ref<BaseActionData>& event) {
    if (const auto mark = As<EventActionData>(event)) {
        Actions waiting;
        // The actions are taken out before they run, because one that starts a skill makes
        // UseSkill_C clear this set. A negative slot means that nothing waits for the event.
        const int slot = eventActionDatas.Take(mark->m_EventMsg, waiting);
        if (slot < 0)
            return;
        DoActionData_C(waiting, true);
        eventActionDatas.GiveBack(slot, waiting);
    } else if (rscDelegate) {
        PlaySoundOrEffect(*rscDelegate.Lock(), event);
    }
}

void RoleSkill::ActionEnd() {
    // This has to come before the exchange below, which gives up the timeline it asks.
    if (nowSkillActionData && nowSkillActionData->baseData->m_syncOrigin && rscDelegate)
        rscDelegate->syncOrigin();
    // Cleared before the waiting actions run, so that a skill started by one of them is not
    // mistaken for the one that is ending.
    if (nowSkillActionData)
        endedSkillActionData = std::exchange(nowSkillActionData, nullptr);
    const auto run = [this](const Actions& waiting) { DoActionData_C(waiting, true); };
    if (endingActions) {
        // An action ended this skill again while it ended: what waits now runs on a set of its own.
        EventActions due;
        due.Swap(eventActionDatas);
        return due.ForEach(run);
    }
    // What waits leaves the skill before it runs, as an action may start another skill. The kept second set takes
    // it, so that both keep their room.
    struct Ending {
        RoleSkill& skill;
        explicit Ending(RoleSkill& skill) : skill(skill) { skill.endingActions = true; }
        // Done in a destructor so that the flag and the set are reset however the run ends; a flag
        // left set would send each later ending through the nested branch.
        ~Ending() {
            skill.endingEventActions.Clear();
            skill.endingActions = false;
        }
    } ending(*this);
    endingEventActions.Swap(eventActionDatas);
    endingEventActions.ForEach(run);
}

bool RoleSkill::GetSkillIsNomal() const {
    // Turns false as soon as ActionEnd gives up the timeline. It relies on nowSkillData being set
    // for as long as a timeline runs.
    return nowSkillActionData && nowSkillData->baseData->m_SkillType == SkillType::Normal;
}

bool RoleSkill::GetIsMeleeAttack() const {
    // Asks only for the current skill, whether or not its timeline still runs; a skill without a
    // move way does not count as melee.
    const Ref<SkillMoveWay> move = nowSkillData ? nowSkillData->baseData->m_MoveWay : nullptr;
    return move && (move->GetTargetPointType() == TargetPointType::EnemyFront ||
                    move->GetTargetPointType() == TargetPointType::EnemyBack);
}

} // namespace game::battle
