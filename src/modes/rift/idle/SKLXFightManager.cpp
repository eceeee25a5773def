#include "modes/rift/idle/SKLXFightManager.h"

#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleManager.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "modes/rift/Tables.h"
#include "modes/rift/Values.h"
#include "modes/rift/ui/SeatWidgets.h"
#include "records/battle/record/PlaceFightRoundData.h"
#include "records/battle/record/PlaceRoleData.h"
#include "records/battle/skill/SkillData.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"

namespace game::rift {
namespace {

constexpr double ShowHp = 100000;
constexpr float LoopWait = 1;
constexpr float RespawnWait = 5;

Vector3 Facing(bool left) {
    return left ? Vector3{-1, 0, 0} : Vector3{1, 0, 0};
}

Ref<battle::PlaceRoleData> Entry(int camp, int id, int cardId, bool hero) {
    const auto entry = New<battle::PlaceRoleData>();
    entry->camp = camp;
    entry->id = id;
    entry->cardId = cardId;
    entry->roleType = hero ? battle::RoleType::Player : battle::RoleType::Monster;
    entry->pros = {
        {battle::ProType::HP_Max, ShowHp}, {battle::ProType::HP_Current, ShowHp}, {battle::ProType::Attack, 0}};
    entry->basePros = entry->pros;
    return entry;
}

Ref<model_ITEM> ModelRow(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables && tables->_Model ? tables->_Model->GetItemByID(id) : nullptr;
}

} // namespace

namespace sklx {

int RoleIdOf(int slot, int slots) {
    return slot < slots / 2 ? slot + 1 : slot - slots / 2 + 10;
}

int CampOf(int slot, int slots) {
    return slot >= slots * 0.5 ? RightHeroCamp : LeftHeroCamp;
}

bool FacesLeftAtStart(int slot, int slots) {
    return slot >= slots * 0.5;
}

bool FacesLeftAfterAttack(int roleId, int slots) {
    return roleId - 2 >= slots * 0.5;
}

List<int> AttackGroup(int slot, const List<int>& heroIDs, double draw, float probability, const List<int>& extra) {
    List<int> group;
    if (!heroIDs.HasIndex(slot) || heroIDs[slot] < 1)
        return group;
    group.Add(slot);
    if (draw > probability)
        return group;
    for (const int other : extra)
        if (heroIDs.HasIndex(other) && heroIDs[other] > 0 && !group.Contains(other))
            group.Add(other);
    return group;
}

} // namespace sklx

void SKLXFightManager::Describe(Class<SKLXFightManager>& c) {
    c.Base<replay::PlaceFightManager>();
    c.Field<&SKLXFightManager::mirrorCamera>();
}

void SKLXFightManager::OnCreate() {
    replay::PlaceFightManager::OnCreate();
    SKLXClientBridgeDelegate::DestoryOnHook = Bind(this, [this] {
        if (!isCleared())
            node()->Destroy();
    });
    SKLXClientBridgeDelegate::InitData = Bind<&SKLXFightManager::InitData>(this);
    SetupCamera(); // nothing else frames the template's camera
}

void SKLXFightManager::OnDestroy() {
    replay::PlaceFightManager::OnDestroy();
    Clear();
    SKLXClientBridgeDelegate::InitData = nullptr;
    SKLXClientBridgeDelegate::DestoryOnHook = nullptr;
}

bool SKLXFightManager::SetupCamera() {
    if (!fightCamera)
        return false;
    fightCamera->Init(nullptr, -550, 90, 9, 5, 15, {0, 0.6f, -2.5f});
    fightCamera->obliqueness = {0, 0};
    fightCamera->ApplyFovY(30);
    // The camera follows the show wherever its window stands.
    if (fightCamera->lookTarget)
        fightCamera->lookMode = stage::FightCamera::LookMode::LookTarget;
    return true;
}

void SKLXFightManager::InitData(const List<int>& heroIDs, const List<Ref<Node>>& heroPos, const List<int>& monsterIDs,
                                const Ref<Node>& monsterPos, Action<> playRewardAniEvent,
                                const List<Ref<PlayerName3D>>& playerName3Ds, const Ref<Camera>& fightCamera) {
    if (!mFirstInit) {
        for (int i = 0; i < mHeroIDs.Count() && i < heroIDs.Count(); ++i) {
            if (mHeroIDs[i] == heroIDs[i])
                continue;
            if (mHeroIDs[i] > 0)
                ReadyRemove(sklx::RoleIdOf(i, mHeroIDs.Count()));
            mHeroIDs[i] = heroIDs[i];
            if (heroIDs[i] > 0)
                LoadHero(i);
        }
        return;
    }
    if (mirrorCamera && fightCamera)
        mirrorCamera->SetBindCarmera(fightCamera);
    mMonsterIDs = monsterIDs;
    mPlayRewardAniEvent = std::move(playRewardAniEvent);
    mPlayerName3Ds = playerName3Ds;
    mHeroIDs.AddRange(heroIDs);
    const int slots = mHeroIDs.Count();
    // Fighters stand in the field's frame, wherever the anchors hang.
    const auto inField = [this](const Ref<Node>& anchor) {
        const Ref<Node> field = root();
        return !anchor ? Vector3{} : field ? field->InverseTransformPoint(anchor->position()) : anchor->position();
    };
    for (int i = 0; i < slots; ++i)
        mHeroPos.Add(heroPos.HasIndex(i) ? inField(heroPos[i]) : Vector3{});
    for (int i = 0; i < heroPos.Count() && i < slots; ++i)
        SetIdToPos(sklx::RoleIdOf(i, slots), mHeroPos[i]);
    mMonsterPos = inField(monsterPos);
    SetIdToPos(sklx::MonsterRoleID, mMonsterPos);
    LoadMonster();
    List<std::string> prefabs;
    const Ref<HeroTable> heroes = HeroTable::singleton();
    for (const int card : mHeroIDs)
        if (card > 0 && heroes)
            if (const Ref<hero_ITEM> row = heroes->GetItemByID(card))
                if (const Ref<model_ITEM> model = ModelRow(row->model); model && !prefabs.Contains(model->prefabName))
                    prefabs.Add(model->prefabName);
    const auto loadHeroes = Bind(this, [this] {
        for (int i = 0; i < mHeroIDs.Count(); ++i)
            LoadHero(i);
    });
    if (const Ref<stage::RoleManager> models = stage::RoleManager::singleton())
        models->LoadRoleAsync(prefabs, battle::FightConst::LoadAniList(), loadHeroes);
    else
        loadHeroes();
    mFirstInit = false;
    StartFrame(1);
    StartRoutine(MainLoop());
}

void SKLXFightManager::LoadHero(int slot) {
    const int slots = mHeroIDs.Count();
    const int card = mHeroIDs.HasIndex(slot) ? mHeroIDs[slot] : 0;
    const int roleId = sklx::RoleIdOf(slot, slots);
    const int camp = sklx::CampOf(slot, slots);
    const Ref<battle::PlaceRoleData> entry = Entry(camp, roleId, 0, true);
    if (card < 1)
        return;
    const Ref<HeroTable> heroes = HeroTable::singleton();
    const Ref<hero_ITEM> row = heroes ? heroes->GetItemByID(card) : nullptr;
    const Ref<model_ITEM> model = row ? ModelRow(row->model) : nullptr;
    if (!model)
        return;
    const auto made = Bind(this, [this, slot, card, roleId, entry, row] {
        if (!mHeroIDs.HasIndex(slot) || mHeroIDs[slot] != card)
            return;
        entry->cardId = card;
        const Vector3 at = mHeroPos.HasIndex(slot) ? mHeroPos[slot] : Vector3{};
        const Ref<replay::PlaceRoleAIData> hero =
            CreatPlayer(roleId, row, at, Facing(sklx::FacesLeftAtStart(slot, mHeroIDs.Count())), entry, true);
        // A hero the field cannot make leaves its seat empty.
        if (!hero)
            return;
        hero->IsCover(false);
        hero->doOverCallBack.Add<&SKLXFightManager::HeroOver>(this);
        hero->destoryCallBack.Add<&SKLXFightManager::HeroDestroyed>(this);
        if (mPlayerName3Ds.HasIndex(slot) && mPlayerName3Ds[slot])
            mPlayerName3Ds[slot]->SetTrans3D(hero->role());
        mAllHeroRole.Set(roleId, hero);
    });
    if (const Ref<stage::RoleManager> models = stage::RoleManager::singleton())
        models->LoadRoleAsync({model->prefabName}, battle::FightConst::LoadAniList(), made);
    else
        made();
}

void SKLXFightManager::LoadMonster() {
    mMonsterDead = true;
    mLoadMonsterOver = false;
    if (mMonsterIDs.IsEmpty())
        return;
    const int id = mMonsterIDs[BaseRandom::Next(0, mMonsterIDs.Count())];
    const Ref<MonsterTable> monsters = MonsterTable::singleton();
    const Ref<monster_ITEM> row = monsters ? monsters->GetItemByID(id) : nullptr;
    if (!row) {
        MyLog::LogError("monsterItem == null id:{0}", id);
        return;
    }
    const Ref<model_ITEM> model = ModelRow(row->model);
    if (!model) {
        MyLog::LogError("monsterModel == null id:{0}", row->model);
        return;
    }
    const auto made = Bind(this, [this, id, row] {
        mMonsterHitNum = row->dieround;
        mCurMonsterID = id;
        const Ref<replay::PlaceRoleAIData> monster =
            CreatMonster(sklx::MonsterRoleID, row, mMonsterPos, Facing(true),
                         Entry(sklx::MonsterCamp, sklx::MonsterRoleID, id, false), true);
        if (!monster)
            return;
        monster->beHitCallBack.Add<&SKLXFightManager::MonsterHit>(this);
        monster->destoryCallBack.Add<&SKLXFightManager::MonsterDestroyed>(this);
        monster->doOverCallBack.Add<&SKLXFightManager::MonsterOver>(this);
        monster->IsCover(false);
        MyLog::LogDebug("怪物加载完成");
        mMonsterDead = false;
        mLoadMonsterOver = true;
    });
    if (const Ref<stage::RoleManager> models = stage::RoleManager::singleton())
        models->LoadRoleAsync({model->prefabName}, battle::FightConst::LoadAniList(), made);
    else
        made();
}

Routine SKLXFightManager::MainLoop() {
    while (true) {
        while (mMonsterDead && !mLoadMonsterOver)
            co_await NextFrame();
        co_await Seconds(LoopWait);
        if (mAllHeroRole.IsEmpty())
            continue;
        co_await Round();
    }
}

Routine SKLXFightManager::Round() {
    int round = 1;
    bool attacked = false;
    for (int slot = 0; slot < mHeroIDs.Count(); ++slot) {
        if (mHeroIDs[slot] < 1)
            continue;
        const List<int> group = FormGroup(slot);
        if (group.IsEmpty())
            continue;
        mCurAttackCount = 0;
        mAttackTotalCount = group.Count();
        mDoingAttack = true;
        mAttackOver = false;
        MyLog::LogDebug("第{0}轮攻击开始, 攻击人数:{1}", round, group.Count());
        for (int j = 0; j < group.Count(); ++j) {
            if (j > 0)
                co_await Seconds(HeroAttackInterval);
            StartAttack(group[j]);
        }
        attacked = true;
        while (mDoingAttack && !mAttackOver)
            co_await NextFrame();
        MyLog::LogDebug("第{0}轮攻击结束", round);
        ++round;
        MyLog::LogDebug("mMonsterDead:{0}", mMonsterDead);
        if (mMonsterDead) {
            mLoadMonsterOver = false;
            while (!mLoadMonsterOver)
                co_await NextFrame();
            MyLog::LogDebug("怪物重生完成，继续战斗逻辑");
        }
        co_await Seconds(AnAttackInterval);
    }
    if (attacked && !mAllHeroRole.IsEmpty()) {
        mDoingAttack = true;
        mAttackOver = false;
        mMonsterAttacking = true;
        MyLog::LogDebug("怪物攻击开始");
        StartMonsterAttack();
        while (mDoingAttack && !mAttackOver)
            co_await NextFrame();
        mMonsterAttacking = false;
        MyLog::LogDebug("怪物攻击结束");
        co_await Seconds(AnAttackInterval);
    }
}

List<int> SKLXFightManager::FormGroup(int slot) {
    const Values& values = Values::Get();
    const double draw = BaseRandom::NextDouble(0, 1);
    List<int> extra;
    if (draw <= values.AttackHelpProbability) {
        // Both bounds of the size can be drawn, and every seat can join.
        const int size = BaseRandom::Next(values.AttackHelpMinNum, values.AttackHelpMaxNum + 1);
        if (size > 1)
            extra = BaseRandom::RandomNoRepeatInts(size - 1, 0, mHeroIDs.Count());
    }
    mAttackHeroIndexList = sklx::AttackGroup(slot, mHeroIDs, draw, values.AttackHelpProbability, extra);
    return mAttackHeroIndexList;
}

void SKLXFightManager::StartAttack(int slot) {
    const int roleId = sklx::RoleIdOf(slot, mHeroIDs.Count());
    const Ref<replay::PlaceRoleAIData> hero = FindFighter(roleId);
    // A member without a controller is done at once, so the group still ends.
    if (!hero) {
        HeroOver(nullptr);
        return;
    }
    const auto record = New<battle::PlaceFightRoundData>();
    record->attackCamp = hero->camp();
    record->attackId = roleId;
    record->attackType = battle::PlaceRoleFightType::Attack;
    const int skill = hero->NomalSkillID();
    record->skillData->skillID = skill;
    const Ref<battle::NewSkillData> data = hero->RoleSkill() ? hero->RoleSkill()->GetSkill(skill) : nullptr;
    if (data && data->baseData && data->baseData->IsFriendSkill()) {
        List<int> seated;
        for (int i = 0; i < mHeroIDs.Count(); ++i)
            if (mHeroIDs[i] > 0)
                seated.Add(i);
        const int target = seated[BaseRandom::Next(0, seated.Count())];
        record->targetCamp = sklx::CampOf(target, mHeroIDs.Count());
        record->targetId = sklx::RoleIdOf(target, mHeroIDs.Count());
    } else {
        record->targetCamp = sklx::MonsterCamp;
        record->targetId = sklx::MonsterRoleID;
    }
    MyLog::LogDebug("HeroStartAttack camp:{0} targetCamp:{1} targetId:{2} skillID:{3}", hero->camp(),
                    record->targetCamp, record->targetId, skill);
    hero->Start(record);
}

void SKLXFightManager::StartMonsterAttack() {
    const Ref<replay::PlaceRoleAIData> monster = FindFighter(sklx::MonsterRoleID);
    List<int> skills;
    if (monster && monster->RoleSkill())
        for (const battle::SkillType type : {battle::SkillType::Normal, battle::SkillType::ULT})
            for (const Ref<battle::NewSkillData>& skill : monster->RoleSkill()->GetSkills(type))
                if (skill && skill->baseData)
                    skills.Add(skill->baseData->m_ID);
    // A monster without skills skips its attack.
    if (!monster || skills.IsEmpty()) {
        FinishAttack();
        return;
    }
    const int skill = skills[BaseRandom::Next(0, skills.Count())];
    const auto record = New<battle::PlaceFightRoundData>();
    record->attackCamp = monster->camp();
    record->attackId = sklx::MonsterRoleID;
    record->attackType = battle::PlaceRoleFightType::Attack;
    record->skillData->skillID = skill;
    record->targetCamp = monster->camp();
    record->targetId = sklx::MonsterRoleID;
    MyLog::LogDebug("MonsterStartAttack camp:{0} targetCamp:{1} targetId:{2} skillID:{3}", monster->camp(),
                    record->targetCamp, record->targetId, skill);
    monster->Start(record);
}

void SKLXFightManager::FinishAttack() {
    mDoingAttack = false;
    mAttackOver = true;
}

void SKLXFightManager::HeroOver(const Ref<replay::PlaceRoleAIData>& hero) {
    ++mCurAttackCount;
    MyLog::LogDebug("SkillActionOver mCurAttackCount:{0}, mAttackTotalCount:{1}", mCurAttackCount, mAttackTotalCount);
    if (mCurAttackCount >= mAttackTotalCount && mDoingAttack && !mMonsterAttacking) {
        if (mMonsterHitNum < 1)
            if (const Ref<replay::PlaceRoleAIData> monster = FindFighter(sklx::MonsterRoleID)) {
                monster->SetDead();
                mMonsterDead = true;
                MyLog::LogDebug("怪物死亡");
            }
        FinishAttack();
    }
    if (hero && hero->role())
        hero->role()->SetDirect(Facing(sklx::FacesLeftAfterAttack(hero->GetID(), mHeroIDs.Count())));
}

void SKLXFightManager::HeroDestroyed(const Ref<replay::PlaceRoleAIData>&) {
    if (mDoingAttack)
        FinishAttack();
}

void SKLXFightManager::MonsterHit(const Ref<replay::PlaceRoleAIData>&) {
    if (!mMonsterAttacking) {
        --mMonsterHitNum;
        return;
    }
    const Ref<LieXiEffect_Item> effect = LieXiEffect_Table::Find(mCurMonsterID);
    for (int slot = 0; slot < mHeroIDs.Count(); ++slot) {
        if (mHeroIDs[slot] < 1)
            continue;
        const int roleId = sklx::RoleIdOf(slot, mHeroIDs.Count());
        const Ref<replay::PlaceRoleAIData> hero = FindFighter(roleId);
        if (hero && hero->role())
            hero->role()->SetAction("hurt1", false);
        if (!effect) {
            MyLog::LogDebug("LieXiEffect_Item==null, monsterID:{0}", mCurMonsterID);
        } else if (effect->effects < 1) {
            MyLog::LogDebug("LieXiEffect_Item monsterID:{0} effectItem.effects:{1}", mCurMonsterID, effect->effects);
        } else if (!hero || !hero->role()) {
            MyLog::LogDebug("heroRole==null, roleID:{0}", roleId);
        } else if (const Ref<stage::EffectManager> effects = stage::EffectManager::singleton()) {
            effects->CreatEffect(effect->effects, hero->role()->node(), hero->role());
        }
    }
}

void SKLXFightManager::MonsterOver(const Ref<replay::PlaceRoleAIData>&) {
    MyLog::LogDebug("DoOver:怪物攻击结束");
    FinishAttack();
}

void SKLXFightManager::MonsterDestroyed(const Ref<replay::PlaceRoleAIData>&) {
    if (mPlayRewardAniEvent)
        mPlayRewardAniEvent();
    StartRoutine(Respawn());
}

Routine SKLXFightManager::Respawn() {
    co_await Seconds(RespawnWait);
    LoadMonster();
}

} // namespace game::rift
