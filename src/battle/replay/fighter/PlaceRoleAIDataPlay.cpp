// How a controller plays one attack record: it finds the target, moves there in the way the skill prescribes, hands
// the skill and its recorded outcome to the rules, waits for the action to end, and runs home.
//
//   0 idle -> 1 target -> 2 moving -> 3 arrived -> 4 skill -> 5 ready to return -> 6 running home -> 0

#include "battle/replay/Values.h"
#include "battle/replay/api/IHurtDisplay.h"
#include "battle/replay/api/Windows.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/Values.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "battle/stage/fighters/ModelSpeakData.h"
#include "battle/stage/fighters/Role.h"
#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "records/battle/skill/SkillData.h"
#include "social/guide/api/GuideManager.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::replay {
namespace {

using Type = battle::PlaceRoleFightType;
using battle::StateType;

// Excute adds up the time during which step is not 0; past this limit it puts the fighter back on
// startPos and sets step to 0.
constexpr float StuckSeconds = 15;
constexpr float Radius = 0.5f; // of a fighter without a model
// Kept between a defender and the fighter it covers, on top of both radii. With two fighters that
// have no model the distance is 0.5 + 0.5 + 0.5 = 1.5.
constexpr float DefenseGap = 0.5f;
constexpr int ComboText = 238, BackNormalText = 239, HelpText = 240;

// The comparison is exact, so an action missing from this list, such as "run_ready", counts as
// activity in GetActiveAction.
bool IsIdleAction(const std::string& action) {
    for (const char* idle : {"stand", "defense", "dead", "change", "injury", "injury_stand", "dizziness"})
        if (action == idle)
            return true;
    return false;
}

float Gap(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

float RadiusOf(const PlaceRoleAIData& fighter) {
    return fighter.model ? fighter.model->GetRadius() : Radius;
}

} // namespace

bool PlaceRoleAIData::InBattleScene() const {
    return SceneMgr::IsIn(SceneMgr::SceneType::BattleScene);
}

void PlaceRoleAIData::ShowTip(const std::string& image) {
    if (const Ref<IHurtDisplay> numbers = IHurtDisplay::singleton())
        numbers->ShowTipImg(model, _objectId, image);
}

void PlaceRoleAIData::ShowHudCaption(int textId) {
    const Ref<UIMgr> ui = UIMgr::singleton();
    if (const Ref<IBattleUI> hud = ui ? ui->FindView<IBattleUI>(BattleUIName) : nullptr)
        hud->ShowRoleTipItem(model, textId);
}

// Takes the fighter from step 1 to step 2, or through the skill within this same call when there
// is no way to travel. The record and its skillData must not be null. A missing target, an unknown
// skill or an unusable move way puts step back to 0.
void PlaceRoleAIData::Start(const Ref<battle::PlaceFightRoundData>& record) {
    record->doing = true;
    const int skillId = record->skillData->skillID;
    if (id > 3 && skillId > 0) {
        if (skillId == _nomalSkillID) {
            ShowTip("yh_r1");
            ShowHudCaption(BackNormalText);
        } else if (skillId == askill()) {
            ShowTip("yh_r2");
            ShowHudCaption(HelpText);
        }
    }
    if (record->attackType == Type::AgainAttack)
        ShowTip("s_zd");
    // A record that is being played must leave the waiting list, or ActionEnd would find it there
    // at step 4 and start it again. An emptied list is dropped.
    if (fightBacks) {
        fightBacks->Remove(record);
        if (fightBacks->IsEmpty())
            fightBacks.reset();
    }
    placeFightRoundData = record;
    step = 1;
    const Ref<PlaceAIManager> rounds = sequencer();
    const Ref<PlaceRoleAIData> aim = rounds ? rounds->Living(record->targetId, record->targetCamp) : nullptr;
    _target = aim;
    // Each kind of record runs at its own speeds, whatever the fighter's last record ran at.
    const Values& speeds = Values::Get();
    switch (record->attackType) {
    case Type::Nomal:
    case Type::Attack:
        attackSpeed = speeds.attackSpeed;
        backSpeed = speeds.backSpeed;
        break;
    case Type::AttackHelp:
        attackSpeed = speeds.helpAttackSpeed;
        backSpeed = speeds.helpBackSpeed;
        break;
    default:
        attackSpeed = speeds.otherSpeed;
        backSpeed = speeds.otherSpeed;
        break;
    }
    if (!aim) {
        step = 0;
        return;
    }
    targetAIData = aim;
    const Ref<PlaceFightManager> battlefield = battlefield_();
    int s = aim->id;
    // In the OnSKLXHook scene the target's id is itself the place key. Elsewhere the key is built
    // from id and camp, and the id first goes through GetFirstId, except for a BackAttack, which
    // goes to the target's own place.
    if (!(battlefield && battlefield->sceneType() == battle::PlaceSceneType::OnSKLXHook)) {
        if (record->attackType != Type::BackAttack)
            s = PlaceAIManager::GetFirstId(s);
        s = PlaceFightManager::KeyOf(s, aim->camp());
    }
    const Vector3 p = battlefield ? battlefield->GetIdToPos(s) : Vector3{};
    step = 2;
    // A defender ignores the skill's move way: it runs to a point on the side its charge is
    // facing. With a charge at x = 2 facing right and no models, that is 2 + 1.5 = 3.5. MoveEnd
    // then uses the skill without an arrival action.
    if (_isDefense) {
        const Vector3 to = p + aim->motion().direction * (RadiusOf(*aim) + RadiusOf(*this) + DefenseGap);
        _motion.MoveTo(to, Gap(to, _motion.position) / attackSpeed, "run");
        return;
    }
    const Ref<battle::FightSkillData> store = battle::FightSkillData::singleton();
    const Ref<battle::SkillData> skill = store ? store->GetSkill(skillId) : nullptr;
    if (!skill) {
        step = 0;
        return;
    }
    targetPointType = TargetPointType::EnemyFront;
    float gap = 0.5f;
    const Ref<battle::SkillMoveWay> way = skill->m_MoveWay;
    // ActionEnd starts a move for whichever of these references is set, so one left from an
    // earlier record would send the fighter off to an old target.
    ClearMoveWays();
    if (const auto run = As<battle::SkillMoveRun>(way)) {
        targetPointType = run->m_TargetPointType;
        gap = run->m_Distance;
        skillMoveRun = run;
    } else if (const auto rush = As<battle::SkillMoveRush>(way)) {
        targetPointType = rush->m_PointType;
        gap = rush->m_Distance;
        // A rush or a jump brings its own speed, which replaces the one chosen from the record's
        // type; a run keeps that one.
        attackSpeed = rush->m_Speed;
        skillMoveRush = rush;
    } else if (const auto jump = As<battle::SkillMoveJump>(way)) {
        targetPointType = jump->m_PointType;
        gap = jump->m_Distance;
        attackSpeed = jump->m_Speed;
        skillMoveJump = jump;
    } else if (const auto teleport = As<battle::SkillMoveTeleport>(way)) {
        targetPointType = teleport->m_TargetPointType;
        gap = teleport->m_Distance;
    }
    // Without a move way the skill is used where the fighter stands, so that its results still count.
    if ((targetPointType == TargetPointType::Origin && (!InBattleScene() || id < 4)) || !way) {
        // step is already 2 here, so MoveEnd moves on to 3 and, with runEnd empty, calls ActionEnd
        // directly to use the skill. In the battle scene, ids from 4 up with an Origin skill don't
        // come here: they travel to the front position worked out below.
        ClearMoveWays();
        runEnd.clear();
        _motion.Place(way ? GetFrontPos(id < 4 ? 0 : 1.5f) : _motion.position);
        MoveEnd();
        return;
    }
    // The target is itself busy with another fighter, so the helper stops further out, leaving
    // room for the target's radius and for the fighter it is aiming at, if that one still exists.
    if (record->targetType == Type::DefenseHelp) {
        gap += Values::Get().defenseTargetGap + RadiusOf(*aim);
        if (const Ref<PlaceRoleAIData> defended = aim->_target.Lock())
            gap += RadiusOf(*defended);
    }
    // Points from the target towards the side this fighter is on, so "front" means the near side.
    // With the fighter at x = -4, the target and its place at x = 2, a gap of 0.5 and two radii of
    // 0.5, front is 2 - 1.5 = 0.5 and back is 2 + 1.5 = 3.5.
    const Vector3 d = _motion.position.x > aim->motion().position.x ? Vector3{1, 0, 0} : Vector3{-1, 0, 0};
    Vector3 q;
    switch (targetPointType) {
    case TargetPointType::Formation: {
        // A fighter under Defect or Chaos that aims at its own camp uses the opposite key: camp 1
        // goes from 2 to 11 and camp 2 from 11 to 2. The 1.5 shift along its facing changes sign
        // as well.
        const bool turned =
            (GetStatus(static_cast<int>(StateType::Defect)) || GetStatus(static_cast<int>(StateType::Chaos))) &&
            aim->camp() == _camp;
        const int key = turned ? (_camp == 2 ? 2 : 11) : (_camp == 1 ? 2 : 11);
        q = battlefield ? battlefield->GetIdToPos(key) : Vector3{};
        q.x += (turned ? -1.5f : 1.5f) * _motion.direction.x;
        break;
    }
    case TargetPointType::EnemyBack:
        q = p + Vector3{-d.x, d.y, d.z} * (gap + RadiusOf(*aim) + RadiusOf(*this));
        break;
    case TargetPointType::Origin:
        q = GetFrontPos(id < 4 ? 0 : 1.5f);
        break;
    default:
        q = p + d * (gap + RadiusOf(*aim) + RadiusOf(*this));
        break;
    }
    // The way's class and its m_TargetPointWay are separate data and must agree. Run, Jump and
    // Rush need the matching reference set above, because ActionEnd reads it to launch the move;
    // if it is missing the record is given up with step 0.
    switch (way->m_TargetPointWay) {
    case battle::TargetPointWay::Teleport:
        runEnd.clear();
        _motion.Place(q);
        MoveEnd();
        return;
    case battle::TargetPointWay::Run:
        if (!skillMoveRun) {
            step = 0;
            return;
        }
        // Nothing moves yet. Target, duration and closing action are stored while "run_ready"
        // plays, and ActionEnd starts the run when that action is over. A distance of 6 at speed
        // 12 gives a moveTime of 0.5.
        moveTarget = q;
        runEnd = "run_end";
        moveTime = Gap(q, _motion.position) / attackSpeed;
        _motion.SetAction("run_ready", false);
        return;
    case battle::TargetPointWay::Jump:
    case battle::TargetPointWay::Rush: {
        const bool jumping = way->m_TargetPointWay == battle::TargetPointWay::Jump;
        if (jumping ? !skillMoveJump : !skillMoveRush) {
            step = 0;
            return;
        }
        // The three actions are spread over three methods: m_Action1 is played here, m_Action2
        // during the flight from ActionEnd, and m_Action3 on arrival from MoveEnd by way of
        // runEnd.
        const std::string takeOff = jumping ? skillMoveJump->m_Action1.str() : skillMoveRush->m_Action1.str();
        moveTarget = q;
        runEnd = jumping ? skillMoveJump->m_Action3.str() : skillMoveRush->m_Action3.str();
        moveTime = Gap(q, _motion.position) / attackSpeed;
        _motion.SetAction(takeOff, false);
        return;
    }
    default:
        step = 0;
        MyLog::LogError("skillData.m_MoveWay.m_TargetPointWay:{0}", way->m_TargetPointWay);
    }
}

// Advances the sequence each time an action is over; MoveEnd and StartUseSkill also call it
// directly when there is no action to wait for. The order of the tests matters: death first, then
// a move still to be launched, then the defender's return, and only then the step.
void PlaceRoleAIData::ActionEnd() {
    if (CheckRemove)
        return OnDeathActionEnd();
    if (skillMoveRun) {
        // Cleared before the move so that the next action end falls through to the step switch
        // instead of launching the run again.
        skillMoveRun = nullptr;
        _motion.MoveTo(moveTarget, moveTime, "run");
        return ToFriendAttack();
    }
    if (skillMoveRush) {
        // The action name is copied out first, since dropping the reference may release the object
        // that holds it.
        const std::string action = skillMoveRush->m_Action2.str();
        skillMoveRush = nullptr;
        _motion.MoveTo(moveTarget, moveTime, action);
        return ToFriendAttack();
    }
    if (skillMoveJump) {
        const std::string action = skillMoveJump->m_Action2.str();
        skillMoveJump = nullptr;
        _motion.MoveTo(moveTarget, moveTime, action, FighterMotion::Arc);
        return ToFriendAttack();
    }
    if (placeFightRoundData && placeFightRoundData->attackType == Type::DefenseHelp) {
        if (step == 4) {
            step = 5;
            // Changing the type lets later action ends pass this branch and reach the step switch.
            // It also makes GoToStartPos do nothing from here on. The record itself is altered, so
            // whoever else holds it sees Nomal too.
            placeFightRoundData->attackType = Type::Nomal;
            RunHome("run_back");
        }
        return;
    }
    switch (step) {
    case 5:
        step = 6;
        RunHome("run_back");
        return;
    case 4:
        // Waiting fight-backs come before the way home. Start takes the fighter on from where it
        // stands, and this test is met again after each skill until the list is gone.
        if (fightBacks && !fightBacks->IsEmpty()) {
            // Start takes the record off the list, and drops the list with its last one: hand it a record of its own.
            const Ref<battle::PlaceFightRoundData> next = (*fightBacks)[0];
            return Start(next);
        }
        // Tells whether the fighter left its place for the skill. If it did, "run_ready_back"
        // plays and its end leads to case 5. If not, it is set on startPos and MoveEnd closes the
        // record at once, with step 6 so that it isn't taken for an arrival.
        if (targetPointType != TargetPointType::Origin || (InBattleScene() && id >= 4)) {
            step = 5;
            roleSkill->ActionEnd();
            skillActionOverCallBack.Raise(this);
            _motion.SetAction("run_ready_back", false);
        } else {
            step = 6;
            _motion.Place(startPos);
            roleSkill->ActionEnd();
            skillActionOverCallBack.Raise(this);
            MoveEnd();
        }
        return;
    case 3: {
        // Must come before GetUseSkill and RoundSkillData below, so that they are asked about this
        // record's skill.
        roleSkill->SetRoundSkillData(placeFightRoundData->skillData);
        const Ref<battle::NewSkillData> using_ = roleSkill->GetUseSkill();
        const bool ult = using_ && using_->baseData && using_->baseData->m_SkillType == battle::SkillType::ULT;
        const int skillId = roleSkill->RoundSkillData()->skillID;
        // A player's ultimate in the battle scene waits for ShowTexie: the skill starts in its
        // callback, and step stays 3 until then, with the stuck timer still counting. Without a
        // model row or a battlefield the skill starts immediately.
        if (ult && _roleType == battle::RoleType::Player && InBattleScene()) {
            _mayUseUlt = false;
            const Ref<model_ITEM> modelRow =
                _heroItem ? TableMgr::singleton()->_Model->GetItemByID(_heroItem->model) : nullptr;
            const Ref<PlaceFightManager> battlefield = battlefield_();
            if (!modelRow || !battlefield)
                return StartUseSkill(skillId);
            battlefield->ShowTexie(modelRow->paintingName, this,
                                   Bind(this, [this, skillId] { StartUseSkill(skillId); }));
            if (const Ref<battle::ISkillMsg> name = battle::BattlePublic::GetSkillMsgData(using_->baseData->m_ID))
                if (const Ref<IHurtDisplay> numbers = IHurtDisplay::singleton())
                    numbers->ShowTipTxt(model, _objectId, name->I_name(), name->I_id());
            return;
        }
        return StartUseSkill(skillId);
    }
    default:
        return;
    }
}

// The duration comes from the distance left, so the speed is the same from any spot. step is left
// to the caller.
void PlaceRoleAIData::RunHome(const std::string& action) {
    _motion.MoveTo(startPos, Gap(startPos, _motion.position) / backSpeed, action);
}

// Serves both ends of the trip: at step 2 the fighter has reached its target, at any other step it
// is home or has merely been shifted. A fighter marked isDeadRemove is put on its place and goes
// no further through the sequence.
void PlaceRoleAIData::MoveEnd() {
    if (isDeadRemove) {
        _motion.SetAction("injury_stand", true);
        _motion.Place(startPos);
        step = 0;
        return;
    }
    if (step == 2) {
        step = 3;
        // A defender skips case 3 of ActionEnd, which normally hands over the round data, so that
        // has to be done here before the skill is used.
        if (_isDefense) {
            _motion.SetAction("defense", true);
            roleSkill->SetRoundSkillData(placeFightRoundData->skillData);
            return StartUseSkill(placeFightRoundData->skillData->skillID);
        }
        // With a closing action set, its end calls for ActionEnd at step 3; without one nothing
        // would follow, so ActionEnd is called directly.
        if (!runEnd.empty())
            return _motion.SetAction(runEnd, false);
        return ActionEnd();
    }
    // A fighter already in "stand" is left alone. One that ran home first plays "run_end_back"
    // once and then stands.
    if (_motion.action != "stand") {
        if (_motion.action == "run_back")
            _motion.SetOneceLoopAction("run_end_back", "stand");
        else
            _motion.SetAction("stand", true);
    }
    _isDefense = false;
    ClearMoveWays();
    runEnd.clear();
    // At step 0 no record was under way, for instance after a shift by SetStartPos, so only the
    // pose is tidied: nothing is reported and no queued record is started.
    if (step == 0)
        return;
    // Set before the callback and the queue, because DoComboSkill puts a record back in the queue
    // while step is not 0.
    step = 0;
    const Vector3 facing = _camp == 1 ? Vector3{1, 0, 0} : Vector3{-1, 0, 0};
    _motion.direction = facing;
    doOverCallBack.Raise(this);
    // One queued record is started per homecoming; the others wait for the next. doing was set to
    // false when the record was queued, so it is raised again here.
    if (!goOns.IsEmpty()) {
        const Ref<battle::PlaceFightRoundData> next = goOns.RemoveAt(0);
        if (next) {
            next->doing = true;
            if (next->attackType == Type::ComboSkill)
                DoComboSkill(next);
            else
                Start(next);
        }
    }
}

// The order decides where conditions overlap: a BackAttack counts as Back even with UltSkillID,
// and UltSkillID counts as ULT even in an AttackHelp or ComboSkill record. Without a record the
// answer is Normal.
battle::SkillLocate PlaceRoleAIData::LocateOf(int skillID) const {
    if (!placeFightRoundData)
        return battle::SkillLocate::Normal;
    const Type type = placeFightRoundData->attackType;
    if (type == Type::BackAttack)
        return battle::SkillLocate::Back;
    if (skillID == UltSkillID)
        return battle::SkillLocate::ULT;
    if (type == Type::AttackHelp)
        return skillID == askill() ? battle::SkillLocate::Help : battle::SkillLocate::HelpNormal;
    if (type == Type::ComboSkill)
        return battle::SkillLocate::Combo;
    return battle::SkillLocate::Normal;
}

void PlaceRoleAIData::StartUseSkill(int skillID) {
    // Set before UseSkill, because a refused skill goes straight to ActionEnd. There step 4 leads
    // on to a fight-back or home, whereas step 3 would start the same skill again without end.
    step = 4;
    const battle::SkillLocate locate = LocateOf(skillID);
    if (!roleSkill->UseSkill(skillID, locate)) {
        ActionEnd();
        CheckOtherAttack();
        return;
    }
    // _addMp limits the gain to one normal skill for as long as the flag stays set. An AttackHelp
    // record uses its own amount for any id; other records pay only ids up to 3. Amounts below 1
    // add nothing.
    if (roleSkill->useSkillData && placeFightRoundData && skillID == norskill() && !_addMp) {
        _addMp = true;
        const battle::Place::Value& values = battle::Place::Value::Get();
        if (placeFightRoundData->attackType == Type::AttackHelp) {
            if (values.attackHelpAddMp >= 1)
                SetProValue(battle::ProType::MP_Current,
                            GetProValue(battle::ProType::MP_Current) + values.attackHelpAddMp);
        } else if (GetID() <= 3 && values.frontAttackAddMp >= 1) {
            SetProValue(battle::ProType::MP_Current,
                        GetProValue(battle::ProType::MP_Current) + values.frontAttackAddMp);
        }
    }
    FireSkillTrigger(locate == battle::SkillLocate::ULT);
    if (model && model->modelSpeakData)
        model->modelSpeakData->UseSkillSpeak(skillID);
    CheckOtherAttack();
}

// Reports kind 1 for an ultimate, 2 for a combo and 3 for the three help types; other skills
// report nothing. The ultimate is tested first, so one used as help is still kind 1. A positive
// _startCardId sends a second, more specific trigger.
void PlaceRoleAIData::FireSkillTrigger(bool ult) {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
    if (!guides || !guides->GetTrigger() || !placeFightRoundData)
        return;
    int kind = 0;
    if (ult)
        kind = 1;
    else if (placeFightRoundData->attackType == Type::AttackHelp ||
             placeFightRoundData->attackType == Type::DefenseHelp ||
             placeFightRoundData->attackType == Type::DefenseSkillHelp)
        kind = 3;
    else if (placeFightRoundData->attackType == Type::ComboSkill)
        kind = 2;
    if (kind == 0)
        return;
    guides->DoTrigger(guide::GuideEnum::TriggerType::BattleSkill, {_camp, kind});
    if (_startCardId > 0)
        guides->DoTrigger(guide::GuideEnum::TriggerType::BattleSkill, {_camp, kind, _startCardId});
}

// Lets the others join in once this fighter's skill has been tried. Help, combo and back-attack
// records end in the default case, so a follow-up doesn't call for further follow-ups.
bool PlaceRoleAIData::CheckOtherAttack() {
    if (GetID() > 3 || !placeFightRoundData)
        return false;
    switch (placeFightRoundData->attackType) {
    case Type::Nomal:
    case Type::Attack:
    case Type::RoundStartAttack:
    case Type::RoundEndAttack:
        break;
    default:
        return false;
    }
    const Ref<PlaceAIManager> rounds = sequencer();
    if (!rounds)
        return false;
    const Ref<PlaceRoleAIData> aim = targetAIData.Lock();
    // Both calls are made before the results are joined; written as one || expression, a
    // successful combo would keep the help from being asked for.
    const bool combo = rounds->DoComboSkill(this, aim);
    const bool help = rounds->DoAttackHelp(this, aim);
    return combo || help;
}

bool PlaceRoleAIData::DoDefenseHelp(const Ref<battle::PlaceFightRoundData>& record) {
    // Has to come before Start, which looks at _isDefense to choose between the covering position
    // and the skill's own move way.
    SetIsDefense(true);
    Start(record);
    ShowTip("yh_b1");
    ShowHudCaption(HelpText);
    return true;
}

void PlaceRoleAIData::DoDefenseSkillHelp(const Ref<battle::PlaceFightRoundData>& record) {
    Start(record);
    ShowTip("yh_b2");
}

void PlaceRoleAIData::DoComboSkill(const Ref<battle::PlaceFightRoundData>& record) {
    // A busy fighter keeps the combo for later: the record is marked as not under way and waits in
    // goOns until MoveEnd finishes the current one.
    if (step != 0) {
        record->doing = false;
        goOns.Add(record);
        return;
    }
    Start(record);
    const Ref<battle::FightSkillData> store = battle::FightSkillData::singleton();
    if (store && store->GetSkill(record->skillData->skillID))
        ShowTip("lj_r1");
    ShowHudCaption(ComboText);
}

// Sends a defender home. When "run_ready_back" is over, ActionEnd finds a DefenseHelp record at
// step 4 and starts the run.
void PlaceRoleAIData::GoToStartPos() {
    if (!placeFightRoundData || placeFightRoundData->attackType != Type::DefenseHelp)
        return;
    step = 4;
    _motion.SetAction("run_ready_back", false);
}

void PlaceRoleAIData::SetStartPos(Vector3 pos) {
    if (Gap(pos, _motion.position) > 0.01f)
        _motion.MoveTo(pos, Gap(pos, _motion.position) / backSpeed, "run");
    startPos = pos;
}

void PlaceRoleAIData::ResetPos() {
    step = 0;
    // The handlers are removed before the move, so that its end can't enter MoveEnd or ActionEnd.
    // They stay empty until they are set again.
    _motion.onMoveEnd = nullptr;
    _motion.onActionEnd = nullptr;
    _motion.MoveTo(startPos, 0, "");
}

// Turns the fighter towards a target of its own camp, other than itself, since its usual facing is
// towards the other side. MoveEnd restores the camp's facing once it is home.
void PlaceRoleAIData::ToFriendAttack() {
    if (!placeFightRoundData || placeFightRoundData->targetCamp != _camp || placeFightRoundData->targetId == id)
        return;
    if (const Ref<PlaceRoleAIData> aim = _target.Lock())
        _motion.direction = _motion.position.x < aim->motion().position.x ? Vector3{1, 0, 0} : Vector3{-1, 0, 0};
}

// In the battle scene this is the place of the first id of the fighter's group in its own camp,
// moved forward by offsetX: a place at x = -2, facing right with 1.5, gives -0.5. Elsewhere it is
// the fighter's own place, and without a battlefield its present position.
Vector3 PlaceRoleAIData::GetFrontPos(float offsetX) const {
    const Ref<PlaceFightManager> battlefield = battlefield_();
    if (!battlefield)
        return _motion.position;
    if (!InBattleScene())
        return battlefield->GetIdToPos(_objectId);
    Vector3 pos = battlefield->GetIdToPos(PlaceFightManager::KeyOf(PlaceAIManager::GetFirstId(id), _camp));
    pos.x += _motion.direction.x > 0 ? offsetX : -offsetX;
    return pos;
}

void PlaceRoleAIData::Excute(float t) {
    if (step != 0) {
        // The count goes back to 0 only when a call finds step 0. Records that follow each other
        // directly, such as fight-backs or one taken from goOns, therefore share one limit.
        nowAttackTime += GameTime::delta();
        if (nowAttackTime > StuckSeconds) {
            _motion.Place(startPos);
            step = 0;
        }
    } else {
        nowAttackTime = 0;
    }
    roleSkill->Excute(t);
    tipMark = false;
}

bool PlaceRoleAIData::GetActiveAction() const {
    return !IsIdleAction(_motion.action) && !CheckRemove && !GetShowLock();
}

bool PlaceRoleAIData::GetNotBackActiveAction() const {
    return GetActiveAction() && _motion.action != "run_back" && _motion.action != "run_end_back";
}

bool PlaceRoleAIData::GetAttackSameCamp() const {
    const Ref<PlaceRoleAIData> aim = _target.Lock();
    return (GetStatus(static_cast<int>(StateType::Chaos)) || GetStatus(static_cast<int>(StateType::Defect))) && aim &&
           aim->camp() == _camp;
}

// Looks in three places, each only if the one before gave nobody: the recorded targets of the
// current part, those of the skill's other parts, and, outside the battle scene, the sequencer's
// own search. In the battle scene an empty result stays empty. Passive actions get no targets.
void PlaceRoleAIData::getActionTarget(const Ref<battle::RoleSkill>& s, battle::ActionTargetType t,
                                      const Ref<battle::ActionData>& data, const Ref<battle::RoleSkill>& ignoreRole,
                                      battle::Fighters& into) {
    into.Clear();
    if (data && data->m_Type == battle::ActionType::Passive)
        return;
    FindRoleSkillActionTarget(*s->RoundSkillData(), data, into);
    const Ref<PlaceAIManager> rounds = sequencer();
    if (into.IsEmpty() && rounds)
        for (const Ref<battle::PlaceFightRoundSkillData>& other : rounds->GetRoleRoundSkillParts(*s)) {
            if (other == s->RoundSkillData())
                continue;
            FindRoleSkillActionTarget(*other, data, into);
            if (!into.IsEmpty())
                break;
        }
    if (into.IsEmpty() && !InBattleScene() && rounds)
        rounds->GetActionTarget(s, t, ignoreRole, into);
}

// A lookup uses up an entry through isUse, so repeated calls walk through the entries of one
// action. With three matching entries, calls one to three return the first, second and third, and
// a fourth returns the third again. Without a match, into is left as it was.
void PlaceRoleAIData::FindRoleSkillActionTarget(const battle::PlaceFightRoundSkillData& skillData,
                                                const Ref<battle::ActionData>& data, battle::Fighters& into) const {
    static const std::string none;
    const std::string& guid = data ? data->GUID.str() : none;
    const Ref<PlaceFightManager> battlefield = battlefield_();
    for (const Ref<battle::SkillActionTargets>& entry : skillData.targets) {
        if (entry->skillActionDataID != guid)
            continue;
        // Emptied for each match, so that targets of an entry already used don't mix with those of
        // the next. Ids whose fighter isn't found are left out.
        into.Clear();
        for (const int roleId : entry->roleIDs)
            if (const Ref<PlaceRoleAIData> fighter = battlefield ? battlefield->FindFighter(roleId) : nullptr)
                into.Add(fighter->RoleSkill());
        if (!entry->isUse) {
            entry->isUse = true;
            break;
        }
    }
}

} // namespace game::replay
