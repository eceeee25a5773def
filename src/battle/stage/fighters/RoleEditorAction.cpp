/*
 * Fires the sounds and effects of a model's action timelines as time passes. SetModelData fills a
 * table of timelines keyed by action, SetAction picks one from it, and Excute turns elapsed time
 * into a frame number for DoFrame, which fires the events that are due. AddEffect records what it
 * starts, so that SetAction can later find those effects and end them. SetModelData has to come
 * first, since it supplies both the timelines and the node that effects hang on.
 */
#include "battle/stage/api/RoleEditorAction.h"

#include "base/Format.h"
#include "base/Log.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/Role.h"
#include "engine/scene/Node.h"
#include "framework/BaseRandom.h"
#include "records/battle/skill/SkillActionData.h"
#include "resources/audio/AudioManager.h"
#include "tables/rows/heroes/model_ITEM.h"

#include <charconv>

namespace game::stage {

namespace {

void Play(int sound) {
    if (sound <= 0)
        return;
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->PlayAudio(sound);
}

/// Whether the node is named by that number, without making its text.
bool IsNamed(const Node& node, int number) {
    // The longest int, -2147483648, takes 11 characters, so the buffer cannot run short. to_chars
    // writes no terminator, hence the length taken from the end pointer.
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return node.name() == std::string_view(text, end - text);
}

} // namespace

RoleEditorAction::RoleEditorAction() : nowSkillActionData(New<battle::NewSkillActionData>()) {}

void RoleEditorAction::SetModelData(const Ref<model_ITEM>& v, const Ref<Node>& owner) {
    if (!v)
        return;
    myTransform = owner;
    m_model = v;
    const Ref<battle::FightSkillData> skills = battle::FightSkillData::singleton();
    for (const int id : v->m_bindActions) {
        if (id <= 0 || !skills)
            continue;
        const Ref<battle::SkillActionData> timeline = skills->GetSkillAction(id);
        if (!timeline)
            continue;
        // A timeline counts only if its own model id equals the row's prefab name; a mismatch is
        // logged and the remaining ids are still read.
        if (timeline->m_ModelId.str() != v->prefabName) {
            console::Error(Format("{0}注册的ID：{1}错误，当前ID关联模型名称是：{2}", v->prefabName, id,
                                  timeline->m_ModelId.str()));
            continue;
        }
        const std::string action = timeline->m_ActionId.str();
        // The first timeline bound to an action wins. If ids 101 and 102 both carry the same
        // action, 101 stays and 102 is logged and dropped.
        if (const Ref<battle::SkillActionData>* known = actionDatas.Find(action)) {
            console::Error(Format("{0}中已注册{1},新ID：{2}添加重复！！！", (*known)->m_ID, action, timeline->m_ID));
            continue;
        }
        actionDatas.Add(action, timeline);
    }
}

void RoleEditorAction::SetAction(const std::string& id) {
    bool restarted = false;
    if (const Ref<battle::SkillActionData>* timeline = actionDatas.Find(id)) {
        // Setting the timeline that is already current does not rewind it: the clock and
        // checkFrame run on.
        if (nowSkillActionData->baseData != *timeline) {
            nowSkillActionData->baseData = *timeline;
            nowSkillActionData->checkFrame = 0;
            actionTime = 0;
            // Frame 0 fires at once instead of at the next Excute. DoFrame leaves checkFrame at 1,
            // so it is not fired twice.
            DoFrame(0);
            restarted = true;
        }
    } else {
        nowSkillActionData->baseData = nullptr;
    }
    const int bindEffect =
        m_model && m_model->bindEffectID > 0 && !m_model->noBindEffectAction.Contains(id) ? m_model->bindEffectID : 0;
    // Skipped after a restart: DoFrame(0) has just put the new action's first effects in this same
    // list, and the sweep would destroy them.
    if (!restarted && !actionEffects.IsEmpty()) {
        bool survived = false;
        // Survivors move to the front. If only the third of three entries stays, it is copied to
        // slot 0, kept becomes 1 and the last two slots are removed below.
        int kept = 0; // in place, which allocates nothing
        for (int i = 0; i < actionEffects.Count(); ++i) {
            const ActionEffect tracked = actionEffects[i];
            const Ref<Node> effect = tracked.node.Lock();
            const Ref<EffectController> controller = effect ? effect->Get<EffectController>() : nullptr;
            // Ended: gone, or back in the manager's pool and perhaps serving another effect by now.
            if (!effect || (controller && (controller->pooled() || controller->Id() != tracked.id)))
                continue;
            // A bind effect that stays is still ours: it stays tracked, so no second one starts.
            if (bindEffect > 0 && IsNamed(*effect, bindEffect)) {
                survived = true;
                actionEffects[kept++] = tracked;
                continue;
            }
            if (controller)
                if (const Ref<EffectManager> manager = EffectManager::singleton()) {
                    manager->Destroy(controller);
                    continue;
                }
            effect->Destroy();
        }
        while (actionEffects.Count() > kept)
            actionEffects.RemoveLast();
        if (survived)
            return;
    }
    if (bindEffect > 0)
        AddEffect(bindEffect);
}

void RoleEditorAction::Excute(float t) {
    // The sum is kept as time, not frames, so remainders add up: two calls of 0.6 frame give frame
    // 0, then frame 1.
    actionTime += t;
    DoFrame(static_cast<int>(actionTime / FrameTime));
}

void RoleEditorAction::DoFrame(int nowFrame) {
    const Ref<battle::SkillActionData> timeline = nowSkillActionData->baseData;
    if (!timeline)
        return;
    // Catches up on skipped frames, as checkFrame is the first frame not yet fired. With
    // checkFrame 4 and nowFrame 6, frames 4, 5 and 6 fire and checkFrame becomes 7.
    for (int frame = nowSkillActionData->checkFrame; frame <= nowFrame; ++frame) {
        for (const Ref<battle::BaseActionData>& event : timeline->m_Events) {
            if (event->m_Frame != frame)
                continue;
            if (const auto audio = As<battle::AudioActionData>(event)) {
                Play(audio->m_AudioId);
            } else if (const auto voice = As<battle::PlayerSoundActionData>(event)) {
                if (!voice->m_PlayerSoundIds.IsEmpty())
                    Play(voice->m_PlayerSoundIds[BaseRandom::Next(voice->m_PlayerSoundIds.Count())]->m_I);
            } else if (const auto effects = As<battle::EffectActionData>(event)) {
                for (const Ref<battle::EffectIntData>& effect : effects->m_EffectIds)
                    if (effect->m_I > 0)
                        AddEffect(effect->m_I);
            }
        }
    }
    nowSkillActionData->checkFrame = nowFrame + 1;
}

void RoleEditorAction::AddEffect(int id) {
    const Ref<Node> owner = myTransform.Lock();
    if (!owner)
        return;
    if (const Ref<Role> fighter = owner->Get<Role>()) {
        const Ref<EffectManager> manager = EffectManager::singleton();
        if (const Ref<EffectController> effect = manager ? manager->CreatEffect(id, owner, fighter, true) : nullptr)
            actionEffects.Add({effect->node(), effect->Id()});
        return;
    }
    const Ref<Node> effect = EffectManager::AddEffect(id, owner, {}, Quaternion::Identity);
    if (!effect)
        return;
    if (_ui)
        effect->SetLayerOfSubtree(Layer::Role);
    // SetAction recognises a running bind effect by this name, through IsNamed.
    effect->SetName(std::to_string(id));
    actionEffects.Add({effect});
}

} // namespace game::stage
