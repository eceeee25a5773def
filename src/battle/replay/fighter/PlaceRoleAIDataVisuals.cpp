// What a fighter's status bits and its skills' show impacts look like: status tips, looping effects and tints, the
// petrified, frozen, soul and dizzy poses, effects, hit flashes, the camera's shakes, blurs, swings and close-ups,
// scale and transparency, and form changes. Nothing here changes a value of the fight.

#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/stage/Polar.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "battle/stage/overlay/HurtManager.h"
#include "engine/scene/Node.h"
#include "records/battle/impact/ShowImpacts.h"
#include "records/battle/impact/StatusImpacts.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"

#include <bit>

namespace game::replay {
namespace {

using battle::ProType;
using battle::StateType;

constexpr float HitFlashSeconds = 0.15f;
constexpr float SoulAlpha = 0.5f;
constexpr int ShieldEffect = 1001;
constexpr int ClipShowLock = 1; // the show-lock bit of the clip shader

int Bit(StateType state) {
    return static_cast<int>(state);
}

// Null when the field is gone, has no main camera, or the camera's node is inactive in the tree.
// ShowPolar and ShowFeature start routines on the camera and go through this check, while
// ShowShake and ShowBlur use the main camera whatever its node's state.
Ref<stage::FightCamera> ActiveCamera(const Ref<PlaceFightManager>& field) {
    const Ref<stage::FightCamera> camera = field ? field->mainCamera() : nullptr;
    return camera && camera->node()->activeInTree() ? camera : nullptr;
}

} // namespace

// Both edges of a status bit reach the visuals, but only the dead bit going up leads on to
// OnDeadBit; clearing it changes looks alone.
void PlaceRoleAIData::KeyStatusChangeCallBack(int key, bool on) {
    StatusVisuals(key, on);
    if (key == battle::FightConst::S_DEAD && on)
        OnDeadBit();
}

// An effect that a state impact chose through ShowStatus wins over the display's own effect for
// the key. The result is 0 without a display, and callers take anything below 1 as no effect.
int PlaceRoleAIData::StatusEffectId(int key) const {
    if (const int* chosen = stateEffectIds.Find(key))
        return *chosen;
    const Ref<stage::HurtManager> display = stage::HurtManager::singleton();
    return display ? display->GetStatusEffectID(key) : 0;
}

void PlaceRoleAIData::StatusVisuals(int key, bool on) {
    const Ref<stage::HurtManager> display = stage::HurtManager::singleton();
    const Ref<stage::EffectManager> effects = stage::EffectManager::singleton();
    // Looked up at the moment of the change, so ShowStatus must have entered an impact's effect
    // before the bit goes up for that effect to be the one shown.
    const int effectId = StatusEffectId(key);
    if (on) {
        if (display)
            if (const std::string tip = display->GetTipImgName(key); !tip.empty())
                ShowMarkTipImg(tip);
        // A key holds at most one looping effect: setting a bit that already shows one brings the
        // tip and the colour again but no second effect.
        if (effectId >= 1 && !statusEffects.ContainsKey(key) && effects && model)
            if (const Ref<stage::EffectController> effect =
                    effects->CreatEffect(effectId, model->node(), model, true)) {
                effect->SetLifeTime(INFINITY);
                statusEffects.Set(key, effect);
                // The id is kept beside the reference because the effect object can be reused; the
                // branch for a cleared bit compares the two before it destroys anything.
                statusEffectIds.Set(key, effect->Id());
            }
        if (display && model)
            model->AddStatusColor(key, display->GetStatusColor(key));
    } else {
        if (const Ref<stage::EffectController>* shown = statusEffects.Find(key); shown && effectId >= 1) {
            // One that ended on its own, with its node, may serve as another effect by now.
            if (effects && !(*shown)->pooled() && (*shown)->Id() == statusEffectIds.Get(key, -1))
                effects->Destroy(*shown);
            statusEffects.Remove(key);
            statusEffectIds.Remove(key);
        }
        if (display && model)
            model->AddStatusColor(key, Color::Clear);
    }
    // Both edges restart the looping stand, so a fighter neither enters nor leaves these states in
    // the middle of another action. Only Stone also halts the model's animation and swaps its
    // materials; Frozen ends here with the stand.
    if (key == Bit(StateType::Stone) || key == Bit(StateType::Frozen)) {
        _motion.SetAction("stand", true);
        if (key == Bit(StateType::Stone) && model) {
            model->SetAniPlay(!on);
            model->ShowShiHuaMaterials(on);
        }
        return;
    }
    if (key == Bit(StateType::Soul)) {
        if (model)
            model->CreateColor(Color::White.WithAlpha(on ? SoulAlpha : 1), stage::RoleColorType::SoulColor);
        // Leaving the soul state uses up the remaining hit points by adding their negative: with
        // 350 left, -350 is added. So clearing this bit does more than restore the opacity.
        if (!on)
            AddProValue(ProType::HP_Current, -GetProValue(ProType::HP_Current));
        return;
    }
    // While the bit is set, the model shows "dizziness" wherever "stand" is asked for; clearing it
    // maps "stand" back to itself. Other actions keep their own clips.
    if (key == Bit(StateType::Stun) && model) {
        model->SetBaseActionName("stand", on ? "dizziness" : "stand");
        // The model maps the pose itself: playing the motion's stand again shows the new one.
        if (_motion.action == "stand")
            model->SetAction("stand", true);
    }
}

// Takes down effects whose status bit is no longer set, by replaying the change to off for each.
// Only keys with an entry in statusEffects are looked at, so a state shown by a tint or pose alone
// is not caught here.
void PlaceRoleAIData::CheckStatusEffects() {
    List<int> gone;
    for (const auto& [key, effect] : statusEffects)
        if (!status.GetKeyStatus(key))
            gone.Add(key);
    // A second pass is needed because the callback removes the key from statusEffects, which must
    // not happen while the first loop walks it.
    for (const int key : gone)
        KeyStatusChangeCallBack(key, false);
}

void PlaceRoleAIData::ReadyFor(const battle::RoleSkill::Reach& field) {
    roleSkill->ReadyForBuffs(field.buffs);
    // Bati is joined into the mask before counting, so it is counted once whether or not the field
    // brings it: two other states give 3, while Bati and one other give 2. Each dictionary then
    // has room for one entry per state.
    const int states = std::popcount(static_cast<unsigned>(field.states | Bit(StateType::Bati)));
    statusEffects.Reserve(states);
    statusEffectIds.Reserve(states);
    stateEffectIds.Reserve(states);
}

// Only records which effect the state's bit should show; StatusVisuals creates and destroys it.
// There is one entry per state, so a later impact of the same state replaces the earlier choice,
// and an impact without an effect leaves the entry alone.
void PlaceRoleAIData::ShowStatus(const Ref<battle::ImpactState>& impact, bool on) {
    if (impact->m_effectID < 1)
        return;
    if (on)
        stateEffectIds.Set(Bit(impact->m_State), impact->m_effectID);
    else
        stateEffectIds.Remove(Bit(impact->m_State));
}

// Returns the id to hand to RemoveEffect later, or -1 when there is no model, no manager or no
// effect. With forceLoop the effect gets an endless life time, so the caller has to end it.
int PlaceRoleAIData::AddEffect(int id, bool forceLoop) {
    const Ref<stage::EffectManager> effects = stage::EffectManager::singleton();
    if (!model || !effects)
        return -1;
    // Known by its id alone, so that it may serve again once it ends.
    const Ref<stage::EffectController> effect = effects->CreatEffect(id, model->node(), model, true);
    if (!effect)
        return -1;
    if (forceLoop)
        effect->SetLifeTime(INFINITY);
    return effect->Id();
}

// An id that no longer finds an effect is ignored, so this may be called after the effect ended by
// itself.
void PlaceRoleAIData::RemoveEffect(int id) {
    if (const Ref<stage::EffectManager> effects = stage::EffectManager::singleton())
        if (const Ref<stage::EffectController> effect = effects->SearchEffect(id))
            effects->Destroy(effect);
}

// The two hurt actions also flash the model white for 0.15 seconds. The motion takes the action
// even without a model, so its state moves on regardless.
void PlaceRoleAIData::SetAction(const std::string& name, bool loop) {
    if ((name == "hurt1" || name == "hurt2") && model)
        model->DoHitFlash(Color::White, HitFlashSeconds);
    _motion.SetAction(name, loop);
}

void PlaceRoleAIData::ShowShake(const Ref<battle::ImpactShake>& data) {
    if (const Ref<stage::FightCamera> camera = battlefield_() ? battlefield_()->mainCamera() : nullptr)
        camera->Shake({data->m_OffsetX, data->m_OffsetY, data->m_OffsetZ}, data->m_Time, data->m_Attenuation);
}

void PlaceRoleAIData::ShowBlur(const Ref<battle::ImpactBlur>& data) {
    if (const Ref<stage::FightCamera> camera = battlefield_() ? battlefield_()->mainCamera() : nullptr)
        camera->AddCameraEffect(data->m_Time);
}

void PlaceRoleAIData::ShowPolar(const Ref<battle::ImpactPolar>& v) {
    const Ref<stage::FightCamera> camera = ActiveCamera(battlefield_());
    if (!camera)
        return;
    // Without a model the side comes from the motion's direction. A fighter facing right gets the
    // offset negated, so an m_XOffset of 2 becomes -2, and the swing is mirrored for the two
    // sides.
    const bool right = model ? model->moveDirection() == Vector3::Right : _motion.direction.x > 0;
    camera->StartRoutine(camera->ForceAndReturnPolar(New<stage::Polar>(v->m_D, -90, 90), v->m_ChangeTime, v->m_StopTime,
                                                     v->m_ReturnTime, right ? -v->m_XOffset : v->m_XOffset));
}

void PlaceRoleAIData::ShowFeature(const Ref<battle::ImpactFeature>& v) {
    const Ref<PlaceFightManager> battlefield = battlefield_();
    const Ref<stage::FightCamera> camera = ActiveCamera(battlefield);
    if (!camera)
        return;
    const Vector3 direction = _camp == 1 ? Vector3{-1, 0, 0} : Vector3{1, 0, 0};
    // The callbacks hold the field weakly and the fighter strongly: the fighter stays alive as
    // long as they do, but the field does not, and once it is gone the fades do nothing.
    const Weak<PlaceFightManager> field = battlefield;
    const Ref<PlaceRoleAIData> self = this;
    camera->StartRoutine(camera->SetFeatureEffect(
        direction, model, v->m_ChangeTime, v->m_StopTime, v->m_ReturnTime,
        [field, self] {
            if (const Ref<PlaceFightManager> owner = field.Lock())
                owner->SetAllRoleFade(self, true);
        },
        [field, self] {
            if (const Ref<PlaceFightManager> owner = field.Lock())
                owner->SetAllRoleFade(self, false);
        },
        true));
}

// Impacts overlap, so the active ones are kept in a list and the size is worked out anew from
// those left. The impact that starts or ends gives the seconds of the change.
void PlaceRoleAIData::ShowScale(const Ref<battle::ImpactScale>& data, bool b) {
    if (b)
        impactScales.Add(data);
    else
        impactScales.Remove(data);
    ApplyImpactScale(data->m_Time);
}

// Percentages add up on top of the normal size: one impact with m_Scale 100 gives 1 + 1 = 2, a
// second like it gives 3, and an empty list returns the model to 1.
void PlaceRoleAIData::ApplyImpactScale(float seconds) {
    float scale = 1;
    for (const Ref<battle::ImpactScale>& active : impactScales)
        scale += active->m_Scale / 100;
    if (model)
        model->ScaleModle(scale, seconds);
}

void PlaceRoleAIData::ShowAlpha(const Ref<battle::ImpactAlpha>& data, bool b) {
    if (b)
        impactAlphas.Add(data);
    else
        impactAlphas.Remove(data);
    ApplyImpactAlpha();
}

// Unlike scales, the active alphas are multiplied, so one at 0 hides the fighter whatever the
// others are, and an empty list gives 1. The result goes under ImpactColor, apart from the soul
// state's SoulColor.
void PlaceRoleAIData::ApplyImpactAlpha() {
    float alpha = 1;
    for (const Ref<battle::ImpactAlpha>& active : impactAlphas)
        alpha *= active->m_Scale / 100;
    if (model)
        model->CreateColor(Color::White.WithAlpha(alpha), stage::RoleColorType::ImpactColor);
}

// The base action is remapped on the model before the motion gets the transition clip, because the
// motion is handed the unchanged base name to go on with and relies on the model to turn it into
// the right form.
void PlaceRoleAIData::ShowForm(const Ref<battle::ImpactChangeForm>& v, bool b) {
    const std::string base = v->m_BaseName.str();
    if (b) {
        if (model)
            model->SetBaseActionName(base, v->m_ChangeName.str());
        _motion.SetOneceLoopAction(v->m_ChangeStartName.str(), base);
        fromeEffectID = AddEffect(v->m_EffectID, false);
        return;
    }
    if (model)
        model->RecoverBaseActionName(base);
    _motion.SetOneceLoopAction(v->m_ReturnStartName.str(), base);
    // The test skips both 0, for no effect, and the -1 of a failed AddEffect. Resetting the id
    // keeps a second end from removing an effect by an id already used up.
    if (fromeEffectID > 0)
        RemoveEffect(std::exchange(fromeEffectID, 0));
}

// The name "null" stands for no image, yet isMark still counts with it: that combination shows
// nothing and silences the next status tip.
void PlaceRoleAIData::ShowRoleTipImg(const std::string& v, bool isMark) {
    if (v != "null")
        ShowTip(v);
    if (isMark)
        tipMark = true;
}

// A set tipMark swallows exactly one tip and is cleared by doing so; the following one shows
// again.
void PlaceRoleAIData::ShowMarkTipImg(const std::string& image) {
    if (std::exchange(tipMark, false))
        return;
    ShowTip(image);
}

void PlaceRoleAIData::ShieldChange(ProType t, double v) {
    const bool shielded = pros.Get(ProType::Shield) + v > 0.001 || pros.Get(ProType::ShieldHit) + v > 0.001;
    roleSkill->roleSkillImpact.RemoveShieldBuff(t, v);
    const Ref<stage::EffectManager> effects = stage::EffectManager::singleton();
    if (!effects || !model)
        return;
    // One effect stands for the whole time the fighter is shielded, so further changes do not
    // stack more. A remainder of 0.001 or less counts as no shield. The field is emptied as the
    // effect is destroyed, so that the next shield creates a new one.
    if (shielded && !shieldEffect)
        shieldEffect = effects->CreatEffect(ShieldEffect, model->node(), model);
    else if (!shielded && shieldEffect)
        effects->Destroy(std::exchange(shieldEffect, nullptr));
}

} // namespace game::replay

namespace game::replay {

// Showing the clip shader with a callback also sets the show-lock bit. Without a callback the lock
// is not set, since the wrapped callback is what clears it.
int PlaceRoleAIData::AddShader(const Ref<Shader>& shader, float t, Action<int> removeCallBack) {
    if (removeCallBack && shader && shader == stage::RoleShaders::ClipShader()) {
        showLockStatus |= ClipShowLock;
        // The wrapper clears the lock before it calls the caller's callback, which therefore sees
        // the fighter unlocked. It holds the fighter weakly and still reports the removal when the
        // fighter is gone.
        removeCallBack = [self = Weak<PlaceRoleAIData>(this), removed = std::move(removeCallBack)](int id) {
            if (const Ref<PlaceRoleAIData> controller = self.Lock())
                controller->showLockStatus &= ~ClipShowLock;
            removed(id);
        };
    }
    if (!model) {
        // Nothing to show it on: it is over at once, so the lock does not outlive it.
        if (removeCallBack)
            removeCallBack(-1);
        return -1;
    }
    return model->AddShader(shader, t, std::move(removeCallBack));
}

// Swaps model and skills to the impact's hero, or back to the starting card when b is false or
// data is null. A hero without a row leaves everything as it was.
void PlaceRoleAIData::ChangeHero(const Ref<battle::ImpactChangeHero>& data, bool b) {
    const Ref<HeroTable> heroes = HeroTable::singleton();
    const Ref<hero_ITEM> row = heroes ? heroes->GetItemByID(b && data ? data->m_HeroId : _startCardId) : nullptr;
    if (!row)
        return;
    if (const Ref<PlaceFightManager> battlefield = field.Lock())
        battlefield->ChangeModel(this, row, TableMgr::singleton()->_Model->GetItemByID(row->model));
    // The old skills go first, so that the new hero's are not added to them.
    roleSkill->RemoveAllSkill();
    SetHeroSkill(*row, false);
}

// Changes the looks only; skills stay, unlike in ChangeHero. While the impact lasts, the field
// gets a model row and no card row; at its end it gets the row of the starting card with that
// card's model. Monsters take the same path through their own table.
void PlaceRoleAIData::ChangeModel(const Ref<battle::ImpactChangeModel>& data, bool b) {
    const Ref<PlaceFightManager> battlefield = field.Lock();
    if (!battlefield)
        return;
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (_roleType == battle::RoleType::Monster) {
        if (b) {
            battlefield->ChangeMonsterModel(this, nullptr, tables->_Model->GetItemByID(data ? data->m_ModelId : 0));
        } else if (const Ref<MonsterTable> monsters = MonsterTable::singleton()) {
            if (const Ref<monster_ITEM> row = monsters->GetItemByID(_startCardId))
                battlefield->ChangeMonsterModel(this, row, tables->_Model->GetItemByID(row->model));
        }
        return;
    }
    if (b) {
        battlefield->ChangeModel(this, nullptr, tables->_Model->GetItemByID(data ? data->m_ModelId : 0));
    } else if (const Ref<HeroTable> heroes = HeroTable::singleton()) {
        if (const Ref<hero_ITEM> row = heroes->GetItemByID(_startCardId))
            battlefield->ChangeModel(this, row, tables->_Model->GetItemByID(row->model));
    }
}

} // namespace game::replay
