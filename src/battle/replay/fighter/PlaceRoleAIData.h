#pragma once

// The controller of one fighter during a replay: its identity, properties and status word, and its skill runtime in
// display mode, which takes every outcome from the record. The sequencer hands it attack records and polls its step;
// the controller plays one record at a time.
//
// Where the fighter stands, which way it faces and which action it plays are kept here as the fighter's motion, and
// go to its model when it has one. An action without a clip ends at the next frame, so a replay runs headless.
//
// PlaceRoleAIData.cpp: construction, skills, the answers to the rules and the round hooks. PlaceRoleAIDataPlay.cpp:
// attack playback. PlaceRoleAIDataHealth.cpp: properties, numbers and death.

#include "base/Event.h"
#include "battle/replay/api/IFighterAI.h"
#include "battle/replay/fighter/FighterMotion.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "records/battle/skill/SkillMoveWay.h"

namespace game {
class Shader;
struct hero_ITEM;
struct model_ITEM;
struct monster_ITEM;
class IEventHandle;
} // namespace game

namespace game::stage {
class EffectController;
}

namespace game::battle {
class PlaceMonsterAI;
}

namespace game::replay {

class PlaceAIManager;
class PlaceFightManager;

using battle::TargetPointType;

class PlaceRoleAIData final : public Object,
                              public IFighterAI,
                              public battle::RoleSkillDelegate,
                              public battle::RoleSkillClientDelegate {
public:
    /// `objectId` is the fighter's key on the field; `startRound` the sequencer's round.
    PlaceRoleAIData(const Ref<PlaceFightManager>& field, int objectId, battle::RoleType roleType,
                    const Ref<battle::PlaceRoleData>& rData, const Ref<hero_ITEM>& hero,
                    const Ref<monster_ITEM>& monster, Vector3 position, Vector3 direction, int startRound);

    // IFighterAI
    Ref<stage::Role> role() const override { return model; }
    int GetID() const override { return id; }
    int camp() const override { return _camp; }
    int startCardId() const override { return _startCardId; }
    double GetProValue(battle::ProType type) const override;
    bool GetStatus(int bit) const override { return status.GetKeyStatus(bit); }
    Ref<battle::PlaceRoleData> roleData() const override { return _roleData; }
    Ref<battle::RoleSkill> RoleSkill() const override { return roleSkill; }
    int speskill() const override;
    int askill() const override;
    int dskill() const override { return adskill; }
    int comboskill() const override;
    bool mayUseUlt() const override { return _mayUseUlt; }
    Ref<stage::Role> target() const override;

    int norskill() const;
    float arate() const;
    float drate() const;
    /// Where one of the fighter's own skills sits: its normal attack, ultimate, help or combo, else a passive.
    battle::SkillLocate GetSkillLocate(int id) const;
    /// Its model, which from now on stands, faces and plays as the motion says.
    /// `shown` is the model row the model shows when it is not that of the fighter's own row (a form change).
    void SetModel(const Ref<stage::Role>& role, const Ref<model_ITEM>& shown = nullptr);
    void ReadyMotions(const List<std::string>& names) override;
    void SyncModel();
    int objectId() const { return _objectId; }
    battle::RoleType roleType() const { return _roleType; }
    const Ref<hero_ITEM>& heroItem() const { return _heroItem; }
    const Ref<monster_ITEM>& monsterItem() const { return _monsterItem; }
    void SetRoleData(const Ref<battle::PlaceRoleData>& data);
    void SetCamp(int camp);
    void SetMayUseUlt(bool may) { _mayUseUlt = may; }
    FighterMotion& motion() { return _motion; }
    const FighterMotion& motion() const { return _motion; }

    void FightStart();
    void RoundStart(int round);
    void RoundEnd();
    void RoundAttackOver(int t);
    void Excute(float t);
    void Clear();

    // Playback.
    int Step() const { return step; }
    void ClearStep() { step = 0; }
    void Start(const Ref<battle::PlaceFightRoundData>& record);
    void DoAttackHelp(const Ref<battle::PlaceFightRoundData>& record) { Start(record); }
    bool DoDefenseHelp(const Ref<battle::PlaceFightRoundData>& record);
    void DoDefenseSkillHelp(const Ref<battle::PlaceFightRoundData>& record);
    void DoComboSkill(const Ref<battle::PlaceFightRoundData>& record);
    void GoToStartPos();
    void SetStartPos(Vector3 pos);
    void ResetPos();
    bool GetActiveAction() const;
    bool GetNotBackActiveAction() const;
    bool GetAttackSameCamp() const;
    bool isDefense() const { return _isDefense; }
    void SetIsDefense(bool defense);
    Vector3 startPos;
    Records* pendingFightBacks() { return fightBacks ? &*fightBacks : nullptr; }
    void SetFightBacks(const Records& records) { fightBacks = records; }

    // Properties and death.
    double GetBaseProValue(battle::ProType t) const;
    void AddProValue(battle::ProType t, double v);
    void SetProValue(battle::ProType t, double v);
    void ShieldChange(battle::ProType t, double v);
    bool IsDead() const { return GetProValue(battle::ProType::HP_Current) <= 0; }
    void SetDead();
    bool CheckLife();
    /// A fighter just made for a summon: its share of health and attack, its life, effect and buff, and entrance.
    void SetSummon(const Ref<battle::ImpactSummon>& impact);
    bool ReadyRemove() const { return CheckRemove; }
    bool GetShowLock() const { return showLockStatus != 0; }
    /// A passing shader on the model. The clip shader with a removal callback locks the fighter's show until it goes.
    int AddShader(const Ref<Shader>& shader, float t, Action<int> removeCallBack);
    /// Takes on the hero row of a swap, or the fighter's own back, with that hero's model and skills.
    void ChangeHero(const Ref<battle::ImpactChangeHero>& data, bool b);
    /// Shows the model of a form change, or the fighter's own back; the skills stay.
    void ChangeModel(const Ref<battle::ImpactChangeModel>& data, bool b);
    /// The rows that a new model shows: the field's model swaps give them.
    void SetRows(const Ref<hero_ITEM>& hero, const Ref<monster_ITEM>& monster);
    /// The seconds left of the named action, 0 when another plays.
    float GetActionLeftTime(const std::string& action) const { return _motion.LeftTime(action); }
    /// Takes away what status bits no longer set still show.
    void CheckStatusEffects();
    /// At its setting up, for what the skills of the fighters on the field can lay on it: room for that many buffs,
    /// and for the effects of each of those states and of its own (its defence's), so that the first of them in the
    /// fight takes no memory.
    void ReadyFor(const battle::RoleSkill::Reach& field);
    /// What its skills can lay, as they were when it entered the field.
    const battle::RoleSkill::Reach& skillsReach() const { return _skillsReach; }
    /// A status tip, unless a marked tip image was shown in this frame.
    void ShowMarkTipImg(const std::string& image);
    const Dict<int, Ref<stage::EffectController>>& shownStatusEffects() const { return statusEffects; }

    // What the fighter's rules ask and tell it.
    void SetStatus(int key, bool b) { status.SetKeyStatus(key, b); }
    int GetCamp() const { return _camp; }
    /// Its key on the field.
    int GetStartID() const { return _objectId; }
    battle::BaseStatus& GetBaseStatus() { return status; }
    /// A property amendment changes nothing in a replay: the record holds the amended values.
    void AmendProperty(const Ref<battle::ImpactAmendProperty>& impact, bool b) {}
    int SummonRole(const Ref<battle::ImpactSummon>& impact, int id);
    /// Sets the recorded outcome of the passive skill about to be used.
    void UsePassiveStart(int skillID);

    // How the rules' show looks: PlaceRoleAIDataVisuals.cpp.
    /// A hurt action flashes the body first.
    void SetAction(const std::string& name, bool loop);
    void SetActionTime(const std::string& name, float seconds) { _motion.SetAction(name, false, seconds); }
    void SetLoopActionTime(const std::string& name, float seconds) { _motion.SetAction(name, true, seconds); }
    std::string GetActionName() const { return _motion.action; }
    float GetActionTime() const { return _motion.actionTime; }
    /// The effect's id, or -1 when none was made; `forceLoop` keeps it until it is removed.
    int AddEffect(int id, bool forceLoop);
    void RemoveEffect(int id);
    void ShowShake(const Ref<battle::ImpactShake>& data);
    void ShowBlur(const Ref<battle::ImpactBlur>& data);
    void ShowPolar(const Ref<battle::ImpactPolar>& v);
    void ShowFeature(const Ref<battle::ImpactFeature>& v);
    void ShowScale(const Ref<battle::ImpactScale>& data, bool b);
    void ShowAlpha(const Ref<battle::ImpactAlpha>& data, bool b);
    void ShowForm(const Ref<battle::ImpactChangeForm>& v, bool b);
    /// "null" shows nothing; a marked tip swallows the next status tip of this frame.
    void ShowRoleTipImg(const std::string& v, bool isMark);
    /// One change as its numbers: `prht` is the hit's recorded kind, `aNum` and `lNum` what was absorbed and reduced.
    void ShowProChange(battle::ProType pt, int v, battle::PlaceRoleHurtType prht,
                       const Ref<battle::RoleSkill>& attacker, int aNum, int lNum);
    /// Shows `hValue` with the number prefix `url` and takes it off the hit points.
    void BeHurt(const std::string& url, float hValue);

    // For the idle show fights, which watch a fighter's turns.
    using Watch = Event<const Ref<PlaceRoleAIData>&>;
    Watch beHitCallBack;           // after a hit point change has been shown
    Watch destoryCallBack;         // when the controller is cleared off the field
    Watch doOverCallBack;          // back home and idle after a record
    Watch skillActionOverCallBack; // the skill actions of a record are over
    Watch moveEndBack;             // a move of the fighter has ended
    int ultSkillID() const { return UltSkillID; }
    int NomalSkillID() const { return _nomalSkillID; }

    /// A monster's AI rules, when its row names an AI; null otherwise.
    Ref<battle::PlaceMonsterAI> ai;

    int id = 0;     // the slot now
    int onlyID = 0; // the slot it was added under
    bool isSummon = false;
    bool isDeadRemove = false;
    bool IsCover() const { return isCover; }
    void IsCover(bool cover) { isCover = cover; }
    int life = -1;
    Ref<stage::Role> model; // null until the presentation gives it one
    Weak<PlaceRoleAIData> targetAIData;
    Ref<battle::PlaceFightRoundData> placeFightRoundData;
    Dict<battle::ProType, double> pros;
    Dict<battle::ProType, double> basePros;
    Records goOns;

    // RoleSkillDelegate
    double getBaseProValue(battle::ProType t) override { return GetBaseProValue(t); }
    double getProValue(battle::ProType t) override { return GetProValue(t); }
    void setProValue(battle::ProType t, double change) override { AddProValue(t, change); }
    bool getStatus(int key) override { return GetStatus(key); }
    void setStatus(int key, bool state) override { SetStatus(key, state); }
    battle::BaseStatus& getBaseStatus() override { return GetBaseStatus(); }
    int getID() override { return GetID(); }
    int getCamp() override { return GetCamp(); }
    int getStartID() override { return GetStartID(); }
    battle::RoleType GetRoleType() override { return _roleType; }
    bool GetIsBoss() override;
    int GetFrom() override;
    int GetSex() override;
    int GetJob() override;
    int GetSpecies() override;
    int GetCountry() override;
    int GetIdentity() override;
    int GetAPType() override;
    int GetRoleTmpID(int kind) override;
    Ref<battle::RoleSkill> getRoleSkill(int id, int camp) override;
    void getActionTarget(const Ref<battle::RoleSkill>& s, battle::ActionTargetType t,
                         const Ref<battle::ActionData>& data, const Ref<battle::RoleSkill>& ignoreRole,
                         battle::Fighters& into) override;
    int GetMyRoleNum() override;
    int GetEnemyRoleNum() override;
    int GetSceneRound() override;
    void changeHero(const Ref<battle::ImpactChangeHero>& impact, bool on) override { ChangeHero(impact, on); }
    void changeModel(const Ref<battle::ImpactChangeModel>& impact, bool on) override { ChangeModel(impact, on); }
    int summonRole(const Ref<battle::ImpactSummon>& impact, int slot) override { return SummonRole(impact, slot); }
    void amendProperty(const Ref<battle::ImpactAmendProperty>& impact, bool on) override { AmendProperty(impact, on); }
    Ref<battle::RoleSkill> copyRole(const Ref<battle::ImpactCopyRole>& impact, bool on) override { return nullptr; }

    // RoleSkillClientDelegate
    void setAction(const std::string& name, bool loop) override { SetAction(name, loop); }
    void setActionTime(const std::string& name, float seconds) override { SetActionTime(name, seconds); }
    void setLoopActionTime(const std::string& name, float seconds) override { SetLoopActionTime(name, seconds); }
    float getActionTime() override { return GetActionTime(); }
    std::string getActionName() override { return GetActionName(); }
    void syncOrigin() override;
    void addBullet(const battle::BulletClientData& bullet, int nodeID) override;
    int addEffect(int id, bool forceLoop) override { return AddEffect(id, forceLoop); }
    void removeEffect(int handle) override { RemoveEffect(handle); }
    void playAudio(int id) override;
    void showProChange(battle::ProType pt, int v, battle::PlaceRoleHurtType prht,
                       const Ref<battle::RoleSkill>& attacker, int aNum, int lNum) override {
        ShowProChange(pt, v, prht, attacker, aNum, lNum);
    }
    void showRoleTipImg(const std::string& image, bool mark) override { ShowRoleTipImg(image, mark); }
    void ShowStatus(const Ref<battle::ImpactState>& impact, bool on) override;
    void showShake(const Ref<battle::ImpactShake>& impact) override { ShowShake(impact); }
    void showBlur(const Ref<battle::ImpactBlur>& impact) override { ShowBlur(impact); }
    void showPolar(const Ref<battle::ImpactPolar>& impact) override { ShowPolar(impact); }
    void showFeature(const Ref<battle::ImpactFeature>& impact) override { ShowFeature(impact); }
    void showScale(const Ref<battle::ImpactScale>& impact, bool on) override { ShowScale(impact, on); }
    void showAlpha(const Ref<battle::ImpactAlpha>& impact, bool on) override { ShowAlpha(impact, on); }
    void showForm(const Ref<battle::ImpactChangeForm>& impact, bool on) override { ShowForm(impact, on); }
    void copyRole(const Ref<battle::ImpactCopyRole>& impact, bool on, int copyID,
                  const Ref<battle::RoleSkill>& fighter) override;
    void usePassiveStart(int skillID) override { UsePassiveStart(skillID); }
    List<Ref<battle::PlaceFightRoundSkillData>> GetRoleRoundSkillDatas(const Ref<battle::RoleSkill>& fighter) override;

private:
    Ref<PlaceAIManager> sequencer() const;
    Ref<PlaceFightManager> battlefield_() const { return field.Lock(); }
    void SetHeroSkill(const hero_ITEM& hItem, bool isOwn);
    void SetMonsterSkill(const monster_ITEM& hItem);
    void SetAttackDenfense(int skillId);
    void AddSkills(const List<std::pair<int, battle::SkillLocate>>& skills, bool byLevel);
    void KeyStatusChangeCallBack(int key, bool on);
    void OnDeadBit();
    void StartDying();
    void ShowTip(const std::string& image);
    void ShowHudCaption(int textId);

    // Status and impact visuals: PlaceRoleAIDataVisuals.cpp.
    void StatusVisuals(int key, bool on);
    int StatusEffectId(int key) const;
    void ApplyImpactScale(float seconds);
    void ApplyImpactAlpha();

    // Playback: PlaceRoleAIDataPlay.cpp.
    /// A timed action of the fighter ended: the dying fighter's removal, or the next step of the record.
    void ActionEnd();
    /// A move of the fighter ended: arrival at the target, or back home.
    void MoveEnd();
    void StartUseSkill(int skillID);
    battle::SkillLocate LocateOf(int skillID) const;
    void FireSkillTrigger(bool ult);
    void OnDeathActionEnd();
    bool CheckOtherAttack();
    void ToFriendAttack();
    Vector3 GetFrontPos(float offsetX) const;
    void RunHome(const std::string& action);
    void ClearMoveWays() {
        skillMoveJump = nullptr;
        skillMoveRush = nullptr;
        skillMoveRun = nullptr;
    }
    bool InBattleScene() const;
    /// Into `into` (emptied when the record names the action).
    void FindRoleSkillActionTarget(const battle::PlaceFightRoundSkillData& skillData,
                                   const Ref<battle::ActionData>& data, battle::Fighters& into) const;

    const Weak<PlaceFightManager> field;
    const int _objectId;
    const battle::RoleType _roleType;
    int _camp = 0;
    int _startCardId = 0;
    std::string _roleName; // of its row's texts, which its models show
    bool _plated = false;  // its debug plate is made
    Ref<battle::PlaceRoleData> _roleData;
    Ref<hero_ITEM> _heroItem;
    Ref<monster_ITEM> _monsterItem;
    battle::BaseStatus status;
    int showLockStatus = 0;
    Ref<battle::RoleSkill> roleSkill;
    FighterMotion _motion;
    int shownAction = -1; // the motion's action serial that the model plays
    Vector3 shownSide;    // the side the model faces: right, left, or zero before the first sync
    float shownScale = 1; // the motion's scale that the model shows

    int step = 0;
    float attackSpeed = 10;
    float backSpeed = 10;
    int UltSkillID = 0;
    int _nomalSkillID = 0;
    int adskill = 0;
    bool _isDefense = false;
    bool _mayUseUlt = false;
    bool _addMp = false;
    bool CheckRemove = false; // dying, and removed at the end of the fall
    bool isCover = true;      // the sequencer fills the front slot it leaves from behind
    bool tipMark = false;
    float nowAttackTime = 0;
    Ref<IEventHandle> clearEvent;
    Weak<PlaceRoleAIData> _target;
    Ref<battle::SkillMoveJump> skillMoveJump;
    Ref<battle::SkillMoveRush> skillMoveRush;
    Ref<battle::SkillMoveRun> skillMoveRun;
    Vector3 moveTarget;
    float moveTime = 0;
    std::string runEnd;
    TargetPointType targetPointType = TargetPointType::EnemyFront;
    std::optional<Records> fightBacks;
    List<Weak<battle::RoleSkill>> beMoreAttackers;
    Dict<int, Ref<stage::EffectController>> statusEffects; // by status bit
    Dict<int, int> statusEffectIds;                        // their runtime ids, which a reused effect changes
    Dict<int, int> stateEffectIds;                         // by status bit, as a status impact chose
    List<Ref<battle::ImpactScale>> impactScales;
    List<Ref<battle::ImpactAlpha>> impactAlphas;
    int fromeEffectID = 0;
    Ref<stage::EffectController> shieldEffect;
    battle::RoleSkill::Reach _skillsReach;
};

} // namespace game::replay
