/*
 * Ties one recorded fighter to its motion, its skills and the model that shows it. The constructor
 * takes over the recorded values, fills roleSkill from a hero or monster row and hooks up the
 * motion's end callbacks; a model may come later and be exchanged, and the fighter works without
 * one. The motion leads: SyncModel copies place, side, scale and action to the model, and
 * syncOrigin alone brings a position back. Row getters ask the hero row first, then the monster
 * row where it has such a value, and otherwise give 0. Requests from the skills are passed on to
 * the field or the rounds, and come to nothing when those are gone.
 */
#include "battle/replay/fighter/PlaceRoleAIData.h"

#include "battle/replay/Values.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/fighter/PlaceMonsterAI.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/ModelSpeakData.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Node.h"
#include "framework/time/TimeMgr.h"
#include "records/battle/impact/InstantImpacts.h"
#include "records/battle/record/PlaceRoleData.h"
#include "records/battle/skill/SkillData.h"
#include "resources/_ResourceMgr.h"
#include "resources/audio/AudioManager.h"
#include "resources/sets/ResourceSet.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterAITable.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"

namespace game::replay {
namespace {

using battle::SkillLocate;
using battle::StateType;

constexpr int MaxFrom = 5;

// A model id without a row gives an empty name, for which ClipLengths answers 0 without looking
// for a file.
std::string PrefabOf(int modelId) {
    const Ref<model_ITEM> row = TableMgr::singleton()->_Model->GetItemByID(modelId);
    return row ? row->prefabName : std::string();
}

/// The lengths of a model's clips, as its files give them; 0 for a clip it lacks.
std::function<float(const std::string&)> ClipLengths(const Ref<PlaceFightManager>& field, std::string prefab) {
    // The field is held weakly because it holds the fighters, whose motion holds this function; a
    // strong Ref would close a circle and keep them all alive. `known` is shared, so copies of the
    // function use one cache.
    return [field = Weak<PlaceFightManager>(field), prefab = std::move(prefab),
            known = std::make_shared<Dict<std::string, float>>()](const std::string& action) {
        if (const float* length = known->Find(action))
            return *length;
        const std::string path = "Character/Models/" + prefab + "/Animations/" + action;
        const Ref<PlaceFightManager> owner = field.Lock();
        const Ref<_ResourceMgr> resources = _ResourceMgr::singleton();
        float length = 0;
        // Existence is asked first, so a clip that the model lacks is not requested from the
        // resource set.
        if (owner && resources && !prefab.empty() && resources->Exists(path))
            if (const Ref<AnimationClip> clip = As<AnimationClip>(owner->resources()->AddResource(path)))
                length = clip->length;
        // A length of 0 is remembered too, so a missing clip costs one lookup and not one per
        // action.
        known->Set(action, length);
        return length;
    };
}

std::string HeroName(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<Hero_s_Item> texts = tables && tables->_Heros ? tables->_Heros->GetItemByID(id) : nullptr;
    return texts ? texts->name : std::string();
}

std::string MonsterName(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<monster_s_item> texts = tables && tables->_Monsters ? tables->_Monsters->GetItemByID(id) : nullptr;
    return texts ? texts->name : std::string();
}

// The state's plain number, as the status keys take it; nothing is shifted into a mask.
int Bit(StateType state) {
    return static_cast<int>(state);
}

} // namespace

// The order counts: SetRoleData comes before the skills, which read levels and passives from
// _roleData, and nowRound is set before SetMonsterSkill hands it to the monster's AI.
PlaceRoleAIData::PlaceRoleAIData(const Ref<PlaceFightManager>& field, int objectId, battle::RoleType roleType,
                                 const Ref<battle::PlaceRoleData>& rData, const Ref<hero_ITEM>& hero,
                                 const Ref<monster_ITEM>& monster, Vector3 position, Vector3 direction, int startRound)
    : field(field), _objectId(objectId), _roleType(roleType) {
    attackSpeed = Values::Get().helpAttackSpeed;
    backSpeed = Values::Get().backSpeed;
    _motion.position = position;
    _motion.direction = direction;
    // The fighter settles its own state before the listeners of moveEndBack hear of the end.
    _motion.onMoveEnd = Bind(this, [this] {
        MoveEnd();
        moveEndBack.Raise(this);
    });
    _motion.onActionEnd = Bind<&PlaceRoleAIData::ActionEnd>(this);
    startPos = position;
    SetRoleData(rData);
    _camp = rData ? rData->camp : 0;
    roleSkill = New<battle::RoleSkill>(false, this, this);
    roleSkill->nowRound = startRound;
    // The hero's model is preferred, then the monster's; with neither row the id is 0.
    _motion.clipLength = ClipLengths(field, PrefabOf(hero ? hero->model : monster ? monster->model : 0));
    if (roleType == battle::RoleType::Player && hero) {
        _startCardId = hero->id;
        SetHeroSkill(*hero, true);
        _roleName = HeroName(hero->id);
    } else if (roleType == battle::RoleType::Monster && monster) {
        _startCardId = monster->id;
        SetMonsterSkill(*monster);
        _roleName = MonsterName(monster->id);
    }
    // Taken once the row's skills are in, since it is worked out from what roleSkill holds at this
    // moment.
    _skillsReach = roleSkill->SkillsReach();
    // These nine states share one condition, which names Bati, Immune and Soul. SetIsDefense
    // switches Bati, so a defending fighter comes under it.
    for (const StateType state :
         {StateType::Stun, StateType::Sleep, StateType::Frozen, StateType::Silence, StateType::Down, StateType::Chaos,
          StateType::Defect, StateType::NoMove, StateType::Stone})
        status.SetKeyStatusCondition(Bit(state), true, {},
                                     {Bit(StateType::Bati), Bit(StateType::Immune), Bit(StateType::Soul)});
    // Weak, because the fighter owns `status`: a strong Ref in its callback would keep the fighter
    // alive for good.
    status.KeyStatusChangeCallBack = [self = Weak<PlaceRoleAIData>(this)](int key, bool on) {
        if (const Ref<PlaceRoleAIData> controller = self.Lock())
            controller->KeyStatusChangeCallBack(key, on);
    };
}

// Writes the recorded values over those of the same type and leaves types that the record lacks as
// they were. FightStart relies on this when it calls again with the same data.
void PlaceRoleAIData::SetRoleData(const Ref<battle::PlaceRoleData>& data) {
    _roleData = data;
    if (data) {
        for (const auto& [type, value] : data->basePros)
            basePros.Set(type, value);
        for (const auto& [type, value] : data->pros)
            pros.Set(type, value);
    }
    if (_roleType == battle::RoleType::Monster)
        isSummon = true;
}

Ref<PlaceAIManager> PlaceRoleAIData::sequencer() const {
    return PlaceAIManager::singleton();
}

// Null both when the target is gone and when it has no model at the moment.
Ref<stage::Role> PlaceRoleAIData::target() const {
    const Ref<PlaceRoleAIData> aim = _target.Lock();
    return aim ? aim->model : nullptr;
}

// The position in the list matters: the first two entries are added with `true`. Skipped ids still
// count, so with a normal skill of 0 the entry after it keeps index 1 and its `true`.
void PlaceRoleAIData::AddSkills(const List<std::pair<int, SkillLocate>>& skills, bool byLevel) {
    const Ref<battle::FightSkillData> store = battle::FightSkillData::singleton();
    if (!store)
        return;
    for (int i = 0; i < skills.Count(); ++i) {
        const auto [skillId, locate] = skills[i];
        if (skillId <= 0)
            continue;
        // Level data is fetched from level 2 on. A passive at level 3 uses
        // GetSkillLevelData(skillId, 3), while level 1, or a skill not listed in the record, uses
        // the plain definition.
        const int level = byLevel && _roleData ? _roleData->passiveSkills.Get(skillId) : 0;
        const Ref<battle::SkillData> definition =
            level > 1 ? store->GetSkillLevelData(skillId, level) : store->GetSkill(skillId);
        if (definition)
            roleSkill->AddSkill(definition, i < 2, locate);
    }
}

void PlaceRoleAIData::SetHeroSkill(const hero_ITEM& hItem, bool isOwn) {
    _heroItem = const_cast<hero_ITEM*>(&hItem);
    _nomalSkillID = hItem.norskill;
    UltSkillID = hItem.speskill;
    // Must run before the list below is built: it may set adskill, and askill() then gives 0, so
    // that the skill is not added as the attacking help.
    SetAttackDenfense(hItem.askill);
    List<std::pair<int, SkillLocate>> skills{{hItem.norskill, SkillLocate::Normal},
                                             {hItem.speskill, SkillLocate::ULT},
                                             {askill(), SkillLocate::Help},
                                             {dskill(), SkillLocate::Help},
                                             {hItem.comboskill, SkillLocate::Combo},
                                             {hItem.norskill, SkillLocate::Back},
                                             {hItem.norskill, SkillLocate::HelpNormal}};
    // The recorded passives go last, behind the row's own skills, which keeps the first two places
    // for the normal skill and the ULT.
    if (isOwn && _roleData)
        for (const auto& [skillId, level] : _roleData->passiveSkills)
            skills.Add({skillId, SkillLocate::Passive});
    AddSkills(skills, true);
}

// Works like SetHeroSkill, but without levels and with two passives from the row. Replacements
// from the record and the skills of the AI script follow.
void PlaceRoleAIData::SetMonsterSkill(const monster_ITEM& hItem) {
    _monsterItem = const_cast<monster_ITEM*>(&hItem);
    _nomalSkillID = hItem.norskill;
    UltSkillID = hItem.speskill;
    SetAttackDenfense(hItem.askill);
    AddSkills({{hItem.norskill, SkillLocate::Normal},
               {hItem.speskill, SkillLocate::ULT},
               {hItem.ps1, SkillLocate::Passive},
               {hItem.ps2, SkillLocate::Passive},
               {askill(), SkillLocate::Help},
               {dskill(), SkillLocate::Help},
               {hItem.norskill, SkillLocate::Back},
               {hItem.norskill, SkillLocate::HelpNormal}},
              false);
    const Ref<battle::FightSkillData> store = battle::FightSkillData::singleton();
    if (_roleData && store)
        for (const Ref<battle::PassiveWildcardReplaceData>& replace : _roleData->passiveWildcardReplaceDatas) {
            // An unknown skill id adds no skill, but its replacement entry is still kept.
            if (const Ref<battle::SkillData> skill = store->GetSkill(replace->m_SkillID))
                roleSkill->AddSkill(skill, false, SkillLocate::Passive);
            roleSkill->passiveWildcardReplaceDatas.Add(replace);
        }
    // The skills that the monster's AI may choose, which the record then names.
    const Ref<MonsterAITable> scripts = MonsterAITable::singleton();
    // Without a script row for ai_id the monster gets no `ai`, and the skills added so far are all
    // it has.
    if (hItem.ai_id < 1 || !scripts || !scripts->GetItemByID(hItem.ai_id) || !store)
        return;
    // The AI starts from the round that the constructor gave to roleSkill, so a monster of a later
    // round does not begin at the first.
    ai = New<battle::PlaceMonsterAI>(hItem.ai_id, hItem.norskill, roleSkill->nowRound);
    for (const int skillId : ai->skillIDs())
        if (const Ref<battle::SkillData> skill = store->GetSkill(skillId))
            roleSkill->AddSkill(skill, false, SkillLocate::ULT);
}

// Decides whether the help skill defends: one ImpactDefense among its impacts is enough to store
// the id in adskill. An id below 1 or an unknown skill leaves adskill unchanged.
void PlaceRoleAIData::SetAttackDenfense(int skillId) {
    const Ref<battle::FightSkillData> store = battle::FightSkillData::singleton();
    const Ref<battle::SkillData> skill = skillId >= 1 && store ? store->GetSkill(skillId) : nullptr;
    if (!skill)
        return;
    skill->SetImpactParents(nullptr, [&](const Ref<battle::ImpactData>& impact) {
        if (As<battle::ImpactDefense>(impact))
            adskill = skillId;
    });
}

// Attaches a new model, or with null detaches the old one. SyncModel comes last, since it needs
// the rows and modelItem for the scale.
void PlaceRoleAIData::SetModel(const Ref<stage::Role>& role, const Ref<model_ITEM>& shown) {
    model = role;
    // A new model shows the motion as it stands: side, scale and action.
    shownSide = Vector3::Zero;
    shownScale = -1;
    // No serial can equal -1, as actionSerial starts at 0 and counts up, so the next sync passes
    // the current action on.
    shownAction = -1;
    if (role) {
        // Weak, because the fighter holds the model; the two would otherwise keep each other
        // alive.
        role->aiData = Weak<IFighterAI>(this);
        role->id = _objectId;
        role->camp = _camp;
        // The rows give the model its scale and its speech lines.
        if (const auto player = As<stage::PlayerRole>(role); player && _heroItem)
            player->SetHeroItem(_heroItem);
        else if (const auto monster = As<stage::MonsterRole>(role); monster && _monsterItem)
            monster->SetMonsterItem(_monsterItem);
        if (shown)
            role->modelItem = shown;
        role->roleName = _roleName;
    }
    // The debug plate goes over the fighter's first model; a later model of a form change goes without.
    if (role && !std::exchange(_plated, true))
        if (const Ref<stage::PlaceFightUI> overlay = stage::PlaceFightUI::singleton())
            overlay->AddRoleUpUI(role);
    // A model that had loaded before it came here has readied its clips, not what the fight keeps of them.
    if (role)
        ReadyMotions(role->MotionNames());
    SyncModel();
}

// The lengths are asked for their side effect: each call fills the cache of ClipLengths, so that
// no clip has to be fetched in the middle of a fight. An empty list readies neither clips nor
// effects.
void PlaceRoleAIData::ReadyMotions(const List<std::string>& names) {
    for (const std::string& name : names)
        _motion.ActionLength(name);
    // The effects that bind to the nodes of its model, once it has loaded.
    if (const Ref<stage::EffectManager> effects = stage::EffectManager::singleton();
        effects && model && !names.IsEmpty())
        effects->ReadyFor(model);
}

// A null row leaves the old one in place. If both are then set, the getters answer from the hero
// row. The skills already added do not change.
void PlaceRoleAIData::SetRows(const Ref<hero_ITEM>& hero, const Ref<monster_ITEM>& monster) {
    if (hero)
        _heroItem = hero;
    if (monster)
        _monsterItem = monster;
}

void PlaceRoleAIData::SetCamp(int camp) {
    _camp = camp;
    if (model)
        model->camp = camp;
}

// Passes on what changed since the last call, by comparison with the shown values; place and death
// are set every time. Without a model nothing is noted, and SetModel resets the shown values for
// the next one.
void PlaceRoleAIData::SyncModel() {
    if (!model)
        return;
    const Ref<Node>& body = model->node();
    body->SetLocalPosition(_motion.position); // in the field's frame, wherever the field stands
    // A model faces one of the two sides of the field, mirrored rather than turned, so a motion along z or straight
    // back keeps the side it had.
    const float across = _motion.direction.x;
    // A direction of (-0.3, 0, 0.9) shows the left side; (0, 0, 1) has no x part and keeps the
    // side shown before. A new model with no side yet stays as it came.
    const Vector3 side = across > 0 ? Vector3::Right : across < 0 ? Vector3::Left : shownSide;
    if (side != shownSide && side != Vector3::Zero) {
        shownSide = side;
        model->SetMoveDirection(side);
    }
    // The motion's scale multiplies the row's own: 1.2 in the row and 0.5 in the motion give 0.6.
    // A row scale of 0, or no row, counts as 1.
    if (shownScale != _motion.scale) {
        shownScale = _motion.scale;
        const float own = model->modelItem && model->modelItem->modelScale > 0 ? model->modelItem->modelScale : 1;
        model->ScaleTmpModle(own * shownScale);
    }
    // Compares the serial and not the name, so the same action set twice in a row is passed on
    // again.
    if (shownAction != _motion.actionSerial) {
        shownAction = _motion.actionSerial;
        model->SetAction(_motion.action, _motion.looping());
    }
    model->SetDead(GetStatus(battle::FightConst::S_DEAD));
}

// The reverse of SyncModel. A straight move still under way would overwrite the position in its
// next Step, as that works from moveFrom and moveTo.
void PlaceRoleAIData::syncOrigin() {
    if (!model)
        return;
    // The fighter stays where the action's animation carried its model, and the next frame keeps it there.
    model->SyncOrigin();
    _motion.position = model->node()->localPosition();
}

int PlaceRoleAIData::norskill() const {
    return _heroItem ? _heroItem->norskill : _monsterItem ? _monsterItem->norskill : 0;
}

int PlaceRoleAIData::speskill() const {
    return _heroItem ? _heroItem->speskill : _monsterItem ? _monsterItem->speskill : 0;
}

float PlaceRoleAIData::arate() const {
    return _heroItem ? _heroItem->arate : _monsterItem ? _monsterItem->arate : 0;
}

float PlaceRoleAIData::drate() const {
    return _heroItem ? _heroItem->drate : _monsterItem ? _monsterItem->drate : 0;
}

// The first match wins: an id that serves as both normal and help skill gives Normal. Back and
// HelpNormal do not come out of here, though AddSkills registers the normal skill under them as
// well.
SkillLocate PlaceRoleAIData::GetSkillLocate(int id) const {
    if (id == norskill())
        return SkillLocate::Normal;
    if (id == speskill())
        return SkillLocate::ULT;
    if (id == askill() || id == dskill())
        return SkillLocate::Help;
    if (id == comboskill())
        return SkillLocate::Combo;
    return SkillLocate::Passive;
}

// Gives 0 once SetAttackDenfense has found the help skill to be a defending one.
int PlaceRoleAIData::askill() const {
    if (adskill > 0)
        return 0;
    return _heroItem ? _heroItem->askill : _monsterItem ? _monsterItem->askill : 0;
}

int PlaceRoleAIData::comboskill() const {
    return _heroItem ? _heroItem->comboskill : 0;
}

// The record's values are written again after the skills have finished their setup, so whatever
// that setup changed in them is overwritten.
void PlaceRoleAIData::FightStart() {
    roleSkill->SkillInitOver();
    SetRoleData(_roleData);
}

void PlaceRoleAIData::RoundStart(int round) {
    // Reset before the early return, so that a fighter without a model or speech lines starts the
    // round with it cleared too.
    _addMp = false;
    if (!model || !model->modelSpeakData)
        return;
    const Ref<PlaceAIManager> rounds = sequencer();
    model->modelSpeakData->StageSpeak(rounds ? rounds->stageID() : 0, round);
    model->modelSpeakData->AttackSpeak(round);
}

void PlaceRoleAIData::RoundEnd() {
    roleSkill->RoundEnd();
    beMoreAttackers.Clear();
}

void PlaceRoleAIData::RoundAttackOver(int t) {
    roleSkill->RoundAttackOver(t);
    // Other phases leave _mayUseUlt as it is.
    if (t == battle::RoleSkill::AttackHalf)
        _mayUseUlt = false;
}

void PlaceRoleAIData::Clear() {
    roleSkill->Clear();
    // The member is emptied before the cancel, so code run by the cancel finds no event. The
    // listeners of destoryCallBack come last and meet a fighter whose skills are already cleared.
    if (clearEvent)
        std::exchange(clearEvent, nullptr)->Cancle();
    destoryCallBack.Raise(this);
}

void PlaceRoleAIData::SetIsDefense(bool defense) {
    _isDefense = defense;
    status.SetKeyStatus(Bit(StateType::Bati), defense);
}

bool PlaceRoleAIData::GetIsBoss() {
    return _monsterItem && _monsterItem->IsBoss();
}

// Capped at MaxFrom: a row with 7 gives 5, one with 3 stays 3.
int PlaceRoleAIData::GetFrom() {
    return std::min(_heroItem ? _heroItem->from : _monsterItem ? _monsterItem->from : 0, MaxFrom);
}

int PlaceRoleAIData::GetSex() {
    return _heroItem ? _heroItem->gender : _monsterItem ? _monsterItem->gender : 0;
}

int PlaceRoleAIData::GetJob() {
    return _heroItem ? _heroItem->job : _monsterItem ? _monsterItem->job : 0;
}

// The two rows name the value differently: species for a hero, race for a monster.
int PlaceRoleAIData::GetSpecies() {
    return _heroItem ? _heroItem->species : _monsterItem ? _monsterItem->race : 0;
}

int PlaceRoleAIData::GetCountry() {
    return _heroItem ? _heroItem->country : _monsterItem ? _monsterItem->country : 0;
}

int PlaceRoleAIData::GetIdentity() {
    return _heroItem ? _heroItem->identity_type : 0;
}

int PlaceRoleAIData::GetAPType() {
    return _heroItem ? _heroItem->ap_type : 0;
}

// Kind 1 asks for the hero row; other kinds ask for the monster row. Unlike the getters above, it
// does not fall back from one row to the other.
int PlaceRoleAIData::GetRoleTmpID(int kind) {
    if (kind == 1)
        return _heroItem ? _heroItem->id : 0;
    return _monsterItem ? _monsterItem->id : 0;
}

Ref<battle::RoleSkill> PlaceRoleAIData::getRoleSkill(int slot, int side) {
    const Ref<PlaceAIManager> rounds = sequencer();
    return rounds ? rounds->GetRoleSkill(slot, side) : nullptr;
}

int PlaceRoleAIData::GetMyRoleNum() {
    const Ref<PlaceAIManager> rounds = sequencer();
    return rounds ? rounds->GetCampCount(_camp) : 0;
}

// The opponents of camp 1 are camp 2; for a fighter of any other camp they are camp 1.
int PlaceRoleAIData::GetEnemyRoleNum() {
    const Ref<PlaceAIManager> rounds = sequencer();
    return rounds ? rounds->GetCampCount(_camp == 1 ? 2 : 1) : 0;
}

int PlaceRoleAIData::GetSceneRound() {
    const Ref<PlaceAIManager> rounds = sequencer();
    return rounds ? rounds->nowRound() : 0;
}

// A result of 0 also stands for a field that is gone.
int PlaceRoleAIData::SummonRole(const Ref<battle::ImpactSummon>& impact, int id) {
    const Ref<PlaceFightManager> battlefield = battlefield_();
    return battlefield ? battlefield->SummonRole(this, impact, id) : 0;
}

void PlaceRoleAIData::addBullet(const battle::BulletClientData& bullet, int nodeID) {
    if (const Ref<PlaceFightManager> battlefield = battlefield_())
        battlefield->CreatBullet(bullet, nodeID);
}

void PlaceRoleAIData::playAudio(int audioId) {
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->PlayAudio(audioId);
}

void PlaceRoleAIData::copyRole(const Ref<battle::ImpactCopyRole>& impact, bool on, int copyID,
                               const Ref<battle::RoleSkill>& fighter) {
    if (const Ref<PlaceFightManager> battlefield = battlefield_())
        battlefield->CopyRole(impact, on, copyID, fighter);
}

// Hands roleSkill the round's recorded entry for this passive, looked up by the fighter's id and
// camp. Without the rounds, the data set before stays in place.
void PlaceRoleAIData::UsePassiveStart(int skillID) {
    if (const Ref<PlaceAIManager> rounds = sequencer())
        roleSkill->SetRoundSkillData(rounds->FindRoundSkillData(GetID(), GetCamp(), skillID));
}

// Gives an empty list when either the rounds or the fighter is missing, so a caller can walk it
// without a check.
List<Ref<battle::PlaceFightRoundSkillData>>
PlaceRoleAIData::GetRoleRoundSkillDatas(const Ref<battle::RoleSkill>& fighter) {
    const Ref<PlaceAIManager> rounds = sequencer();
    return rounds && fighter ? rounds->GetRoleRoundSkillParts(*fighter) : List<Ref<battle::PlaceFightRoundSkillData>>{};
}

} // namespace game::replay
