/*
 * Keeps a small fight going by letting the end of each attack start the next one. InitMsg rebuilds
 * the field, heroes before the monster, and creating a monster that is no boss starts the first
 * hero. From then on an attack's end reaches DoOver, which calls AfterAttack at once or through
 * the AttacksOver queue; AfterAttack picks the next attacker by hShowIndex and hands it to
 * StartRole. SetAllAction has to come before InitMsg for the load callback to be heard. FightOver
 * only raises a flag, which MonsterBeHit acts on.
 */
#include "battle/replay/idle/DxcHookFightManager.h"

#include "base/Class.h"
#include "battle/replay/Values.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/Role.h"
#include "engine/input/Input.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"

namespace game::replay {
namespace {

using battle::ProType;

constexpr Vector3 HeroPlaces[] = {{-1, 0, 0.5f}, {-2.5f, 0, 0.5f}, {-4, 0, 0.5f}};
constexpr float MonsterX = 2;
// Slots up to this number index HeroPlaces, so it must not exceed that array's length.
constexpr int MaxShown = 3;

/// Gives a kept record every value that a new one has; its lists keep their room.
void Renew(battle::PlaceFightRoundData& record) {
    // The fields are reset one by one, so a field added to the record has to be reset here too, or
    // the last attack's value carries over into the next.
    record.id = 0;
    record.attackId = 0;
    record.targetId = 0;
    record.attackType = battle::PlaceRoleFightType::Nomal;
    record.targetType = battle::PlaceRoleFightType::Nomal;
    record.attackCamp = 0;
    record.targetCamp = 0;
    record.connectID = 0;
    record.doing = false;
    battle::PlaceFightRoundSkillData& skill = *record.skillData;
    skill.skillID = 0;
    skill.targets.Clear();
    // Cleared dictionaries give their room up, so only those that hold something are cleared.
    if (!skill.impactHurt.IsEmpty())
        skill.impactHurt.Clear();
    if (!skill.conditionDos.IsEmpty())
        skill.conditionDos.Clear();
}

} // namespace

void DxcHookFightManager::Describe(Class<DxcHookFightManager>& c) {
    c.Base<IdleShowFight>();
    c.Field<&DxcHookFightManager::attackOverOffsetTime>();
}

void DxcHookFightManager::OnStart() {
    StartInView();
}

bool DxcHookFightManager::SetupCamera() {
    return FrameFromFront();
}

Ref<BattleDxcHookAction> DxcHookFightManager::SetAllAction(Action<> loadSuc, Action<int> monsterDie) {
    if (std::exchange(_initFlage, true))
        return dxcHookAction;
    m_loadSuc = std::move(loadSuc);
    m_monsterDie = std::move(monsterDie);
    dxcHookAction = New<BattleDxcHookAction>();
    dxcHookAction->fightOver = Bind<&DxcHookFightManager::FightOver>(this);
    dxcHookAction->destoryHook = Bind<&DxcHookFightManager::RemoveOnHook>(this);
    // The handle may outlive the show, so it holds the show weakly and answers null once the show
    // is gone.
    dxcHookAction->GetMonster = [self = Weak<DxcHookFightManager>(this)]() -> Ref<Node> {
        const Ref<DxcHookFightManager> show = self.Lock();
        return show ? show->GetMonster() : nullptr;
    };
    return dxcHookAction;
}

Ref<Node> DxcHookFightManager::GetMonster() const {
    const Ref<stage::Role> monster = FindRole(MonsterKey);
    return monster ? monster->node() : nullptr;
}

void DxcHookFightManager::InitMsg(int dxcid, const List<int>& heroTmpIDs, int monsterId, bool isBoss) {
    m_dxcId = dxcid;
    if (lastMonsterID != 0) {
        heroIDs.Clear();
        hShowIndex = 0;
        m_isFightOver = false;
        // The old monster is removed without its destroy callback. Otherwise its removal would be
        // reported as a death, and under the new room's id, which is already in m_dxcId.
        ResetShown(MaxShown, MonsterKey);
    }
    lastMonsterID = monsterId;
    // Set before LoadMonster, because creating the monster reads it to decide whether the first
    // hero attacks at once; the heroes must stand by then as well.
    m_isBoss = isBoss;
    for (int slot = 1; slot <= MaxShown; ++slot)
        SetIdToPos(slot, HeroPlaces[slot - 1]);
    InitData(heroTmpIDs);
    LoadMonster(monsterId);
}

void DxcHookFightManager::InitData(const List<int>& heroTmpIDs) {
    for (int i = 0; i < heroTmpIDs.Count() && i < MaxShown; ++i) {
        // The slot follows the position in the list even when a hero cannot be created. If the
        // second of three fails, heroIDs holds 1 and 3, so hShowIndex counts entries of heroIDs,
        // not slots.
        const int slot = i + 1;
        const Ref<PlaceRoleAIData> hero =
            CreatPlayer(slot, HeroTable::singleton()->GetItemByID(heroTmpIDs[i]), GetIdToPos(slot), {1, 0, 0},
                        ShowEntry(1, slot, heroTmpIDs[i], 1), true);
        if (!hero)
            continue;
        hero->doOverCallBack.Add<&DxcHookFightManager::DoOver>(this);
        heroIDs.Add(slot);
    }
}

void DxcHookFightManager::LoadMonster(int monsterId) {
    const Ref<monster_ITEM> row = monsterId > 0 ? MonsterTable::singleton()->GetItemByID(monsterId) : nullptr;
    // The load callback fires only when both the monster's row and its model's row exist; the
    // frame starts either way.
    if (row && TableMgr::singleton()->_Model->GetItemByID(row->model)) {
        CreatHookMonster(monsterId);
        Invoke(m_loadSuc);
    }
    StartFrame(1);
}

void DxcHookFightManager::CreatHookMonster(int monsterId) {
    hShowIndex = 0;
    const Ref<monster_ITEM> row = MonsterTable::singleton()->GetItemByID(monsterId);
    if (!row)
        return;
    // The place moves on by one map length per advance: with a length of 10, move index 1 gives x
    // = 2 and move index 3 gives 10 * 2 + 2 = 22.
    const Vector3 place{Values::Get().runMapLength * static_cast<float>(moveIndex() - 1) + MonsterX, 0, 0.5f};
    SetIdToPos(MonsterKey, place);
    const Ref<PlaceRoleAIData> monster =
        CreatMonster(MonsterKey, row, place, {-1, 0, 0}, ShowEntry(2, MonsterKey, monsterId, 1), true);
    if (!monster)
        return;
    if (monster->model)
        monster->model->AddController();
    monster->beHitCallBack.Add<&DxcHookFightManager::MonsterBeHit>(this);
    monster->destoryCallBack.Add<&DxcHookFightManager::MonsterDestory>(this);
    monster->doOverCallBack.Add<&DxcHookFightManager::DoOver>(this);
    if (!m_isBoss) {
        if (const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton())
            StartRole(rounds->Living(1, 1));
        // The hero at index 0 has just been started, so the next hero to attack is the one at
        // index 1.
        hShowIndex = 1;
    }
}

void DxcHookFightManager::StartRole(const Ref<PlaceRoleAIData>& controller) {
    if (!controller)
        return;
    // A fighter's record is read by the show and the rules until its next attack begins, and kept nowhere else; the
    // one made for its last attack serves again.
    Ref<battle::PlaceFightRoundData>& kept = attackRecords.GetOrAdd(controller->objectId());
    // The kept record is reused only while this fighter still holds it. A fighter rebuilt under
    // the same key does not, and gets a new one. Renew also relies on the check of skillData.
    if (kept && kept == controller->placeFightRoundData && kept->skillData)
        Renew(*kept);
    else
        kept = New<battle::PlaceFightRoundData>();
    const Ref<battle::PlaceFightRoundData> record = kept;
    record->attackCamp = controller->camp();
    record->attackId = controller->GetID();
    record->attackType = battle::PlaceRoleFightType::Attack;
    record->skillData->skillID = controller->NomalSkillID();
    const bool hero = controller->roleType() == battle::RoleType::Player;
    const auto randomHero = [&] { return heroIDs.IsEmpty() ? 0 : heroIDs[PlatformRandom(heroIDs.Count())]; };
    // A normal skill meant for friends is aimed at the attacker's own camp, any other at the
    // opposite one. Whenever the heroes are the target, one is drawn at random, with id 0 if there
    // are none.
    if (NormalSkillAimsAtFriends(*controller)) {
        record->targetCamp = controller->camp();
        record->targetId = hero ? randomHero() : 1;
    } else {
        record->targetCamp = hero ? 2 : 1;
        record->targetId = hero ? 1 : randomHero();
    }
    controller->Start(record);
}

void DxcHookFightManager::DoOver(const Ref<PlaceRoleAIData>& controller) {
    if (m_isBoss || !node() || !node()->activeInTree())
        return;
    // Without a delay the next attack starts directly from this callback, and the queue is not
    // used.
    if (attackOverOffsetTime <= 0)
        return AfterAttack(controller);
    const Ref<RoutineHandle> serving = servingAttacksOver.Lock();
    if (!serving || !serving->running()) {
        // Ends that waited on a routine which stopped with the node are dropped with it.
        attacksOver.Clear();
        servingAttacksOver = StartRoutine(AttacksOver());
    }
    // Added only after the clearing above, which would drop it. An attack that ends at 40.0 with a
    // delay of 0.5 is due at 40.5.
    attacksOver.Add({controller, GameTime::real() + attackOverOffsetTime});
}

Routine DxcHookFightManager::AttacksOver() {
    for (;;) {
        co_await Until([this] { return !attacksOver.IsEmpty(); });
        while (!attacksOver.IsEmpty()) {
            if (const double wait = attacksOver[0].due - GameTime::real(); wait > 0)
                co_await RealSeconds(static_cast<float>(wait));
            // Taken out of the queue before it is served, because AfterAttack may start an attack
            // whose end adds to the same list.
            const Ref<PlaceRoleAIData> controller = std::move(attacksOver[0].controller);
            attacksOver.RemoveAt(0);
            AfterAttack(controller);
        }
    }
}

// With heroes 1, 2 and 3, hero 1 opens and the index is 1; the ends of heroes 1 and 2 start heroes
// 2 and 3 and bring it to 3; hero 3's end then starts the monster, whose own end starts hero 1 and
// sets the index to 1 again.
void DxcHookFightManager::AfterAttack(const Ref<PlaceRoleAIData>& controller) {
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    if (!rounds)
        return;
    if (controller->roleType() == battle::RoleType::Monster) {
        if (monsterHitNum < 1)
            return;
        hShowIndex = 0;
        StartRole(rounds->Living(heroIDs.IsEmpty() ? 0 : heroIDs[0], 1));
        hShowIndex = 1;
        return;
    }
    if (hShowIndex >= heroIDs.Count()) {
        const Ref<PlaceRoleAIData> monster = rounds->Living(1, 2);
        // A dead or absent monster is not started, and neither is anyone else, so the exchange
        // stops until InitMsg builds a new wave.
        if (monster && !monster->GetStatus(battle::FightConst::S_DEAD))
            StartRole(monster);
        return;
    }
    if (monsterHitNum < 1)
        return;
    StartRole(rounds->Living(heroIDs[hShowIndex], 1));
    ++hShowIndex;
}

void DxcHookFightManager::MonsterBeHit(const Ref<PlaceRoleAIData>& monster) {
    if (!m_isFightOver || monster->roleType() != battle::RoleType::Monster)
        return;
    // The monster has 100000 hit points against attacks of 1, so its fall is forced here. The flag
    // is lowered afterwards, so one FightOver fells one monster.
    monster->SetProValue(ProType::HP_Current, 0);
    monster->SetDead();
    m_isFightOver = false;
}

void DxcHookFightManager::MonsterDestory(const Ref<PlaceRoleAIData>&) {
    Invoke(m_monsterDie, m_dxcId);
}

void DxcHookFightManager::_Update(float t) {
    PlaceFightManager::_Update(t);
    if (Input::Current().WasKeyPressed(Key::Q))
        FightOver();
}

void DxcHookFightManager::Clear() {
    if (dxcHookAction) {
        // The screen may still hold the handle, so its functions are emptied before the base
        // clears the field they work on.
        dxcHookAction->destoryHook = nullptr;
        dxcHookAction->GetMonster = nullptr;
        dxcHookAction->fightOver = nullptr;
    }
    PlaceFightManager::Clear();
}

} // namespace game::replay
