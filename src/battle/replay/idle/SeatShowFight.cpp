/*
 * Plays an endless fight of seat heroes against one monster, driven by routines that wait on flags
 * set by fighter callbacks. The first InitData call fixes the slots and starts MainLoop, which
 * repeats Round; later calls only exchange heroes. Round starts attacks and polls mDoingAttack and
 * mAttackOver until HeroOver, HeroDestroyed or MonsterOver calls FinishAttack. The monster has its
 * own cycle: LoadMonster makes it, MonsterHit counts its hits down, HeroOver lets it fall, and
 * MonsterDestroyed starts Respawn. mMonsterDead and mLoadMonsterOver tie the two cycles together,
 * so heroes wait while no monster stands.
 */
#include "battle/replay/idle/SeatShowFight.h"

#include "base/Class.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/Role.h"
#include "engine/scene/Node.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "records/battle/record/PlaceFightRoundData.h"
#include "records/battle/record/PlaceRoleData.h"
#include "records/battle/skill/SkillData.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"

namespace game::replay {
namespace {

constexpr float LoopWait = 1;
constexpr float RespawnWait = 5;
constexpr Vector3 ShowLook{0, 0.6f, -2.5f};

Vector3 Facing(bool left) {
    return left ? Vector3{-1, 0, 0} : Vector3{1, 0, 0};
}

} // namespace

namespace seat {

// The halves get separate id ranges: with 6 slots, slots 0 to 2 are roles 1 to 3 and slots 3 to 5
// are roles 10 to 12. Ids stay clear of the monster's 19 up to 18 slots; with 19 slots, slot 18
// would give 18 - 9 + 10 = 19.
int RoleIdOf(int slot, int slots) {
    return slot < slots / 2 ? slot + 1 : slot - slots / 2 + 10;
}

// Compares with the exact half, while RoleIdOf divides whole numbers. With 5 slots the border here
// is 2.5, so slot 2 is still in camp 1.
int CampOf(int slot, int slots) {
    return slot >= slots * 0.5 ? RightHeroCamp : LeftHeroCamp;
}

bool FacesLeftAtStart(int slot, int slots) {
    return slot >= slots * 0.5;
}

// Works on the role id, not the slot. With 6 slots role 3 gives 1, below 3, and faces right; role
// 10 gives 8 and faces left.
bool FacesLeftAfterAttack(int roleId, int slots) {
    return roleId - 2 >= slots * 0.5;
}

// An empty result means that the seat has no hero and its turn is skipped. For slot 0, heroIDs {5,
// 0, 7} and extra {0, 1, 2} with a draw that allows help, the group is {0, 2}: seat 0 is already
// in and seat 1 is empty.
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

} // namespace seat

void SeatShowFight::Describe(Class<SeatShowFight>& c) {
    c.Base<IdleShowFight>();
    c.Implements<ISeatShow>();
    c.Field<&SeatShowFight::mirrorCamera>();
}

void SeatShowFight::OnCreate() {
    PlaceFightManager::OnCreate();
    SetupCamera(); // nothing else frames the template's camera
}

bool SeatShowFight::SetupCamera() {
    // The camera follows the show wherever its window stands.
    return FrameCamera(ShowLook, true);
}

Ref<ISeatShowPart> SeatShowFight::Part() const {
    return node() ? node()->Get<ISeatShowPart>() : nullptr;
}

void SeatShowFight::InitData(const List<int>& heroIDs, const List<Ref<Node>>& heroPos, const List<int>& monsterIDs,
                             const Ref<Node>& monsterPos, Action<> playRewardAniEvent, const Ref<Camera>& fightCamera) {
    // Later calls compare seat by seat and touch only those that changed, so the other heroes
    // fight on. The slot count stays that of the first call, because role ids and camps depend on
    // it; the remaining arguments are not used here.
    if (!mFirstInit) {
        for (int i = 0; i < mHeroIDs.Count() && i < heroIDs.Count(); ++i) {
            if (mHeroIDs[i] == heroIDs[i])
                continue;
            // The old fighter is told to go before its seat is overwritten; the role id stays the
            // same for the new hero.
            if (mHeroIDs[i] > 0)
                ReadyRemove(seat::RoleIdOf(i, mHeroIDs.Count()));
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
    mHeroIDs.AddRange(heroIDs);
    const int slots = mHeroIDs.Count();
    // Fighters stand in the field's frame, wherever the anchors hang.
    const auto inField = [this](const Ref<Node>& anchor) {
        const Ref<Node> field = root();
        return !anchor ? Vector3{} : field ? field->InverseTransformPoint(anchor->position()) : anchor->position();
    };
    for (int i = 0; i < slots; ++i)
        mHeroPos.Add(heroPos.HasIndex(i) ? inField(heroPos[i]) : Vector3{});
    // The positions are registered under the role ids before any fighter is made, and the
    // monster's follow before LoadMonster, whose callback reads mMonsterPos.
    for (int i = 0; i < heroPos.Count() && i < slots; ++i)
        SetIdToPos(seat::RoleIdOf(i, slots), mHeroPos[i]);
    mMonsterPos = inField(monsterPos);
    SetIdToPos(seat::MonsterRoleID, mMonsterPos);
    LoadMonster();
    List<std::string> prefabs;
    const Ref<HeroTable> heroes = HeroTable::singleton();
    // Gathers each prefab once for a joint load; cards without a table row or model are left out.
    for (const int card : mHeroIDs)
        if (card > 0 && heroes)
            if (const Ref<hero_ITEM> row = heroes->GetItemByID(card))
                if (const Ref<model_ITEM> model = ModelRow(row->model); model && !prefabs.Contains(model->prefabName))
                    prefabs.Add(model->prefabName);
    const auto loadHeroes = Bind(this, [this] {
        for (int i = 0; i < mHeroIDs.Count(); ++i)
            LoadHero(i);
    });
    LoadModels(prefabs, loadHeroes, true);
    mFirstInit = false;
    StartFrame(1);
    // The loop may start before the models are there: it waits for the monster, and then passes
    // idly until a hero has been placed.
    StartRoutine(MainLoop());
}

void SeatShowFight::LoadHero(int slot) {
    const int slots = mHeroIDs.Count();
    const int card = mHeroIDs.HasIndex(slot) ? mHeroIDs[slot] : 0;
    const int roleId = seat::RoleIdOf(slot, slots);
    const int camp = seat::CampOf(slot, slots);
    const Ref<battle::PlaceRoleData> entry = ShowEntry(camp, roleId, 0, 0, battle::RoleType::Player);
    if (card < 1)
        return;
    const Ref<HeroTable> heroes = HeroTable::singleton();
    const Ref<hero_ITEM> row = heroes ? heroes->GetItemByID(card) : nullptr;
    const Ref<model_ITEM> model = row ? ModelRow(row->model) : nullptr;
    if (!model)
        return;
    const auto made = Bind(this, [this, slot, card, roleId, entry, row] {
        // The seat may have changed hands while the model was loading. If it went from card 5 to
        // card 8, the callback for 5 finds 8 here and makes nothing.
        if (!mHeroIDs.HasIndex(slot) || mHeroIDs[slot] != card)
            return;
        entry->cardId = card;
        const Vector3 at = mHeroPos.HasIndex(slot) ? mHeroPos[slot] : Vector3{};
        const Ref<PlaceRoleAIData> hero =
            CreatPlayer(roleId, row, at, Facing(seat::FacesLeftAtStart(slot, mHeroIDs.Count())), entry, true);
        // A hero the field cannot make leaves its seat empty.
        if (!hero)
            return;
        hero->IsCover(false);
        hero->doOverCallBack.Add<&SeatShowFight::HeroOver>(this);
        hero->destoryCallBack.Add<&SeatShowFight::HeroDestroyed>(this);
        // The part receives the height as it appears on the field, with the role's scale applied.
        if (const Ref<ISeatShowPart> part = Part(); part && hero->role())
            part->HeroPlaced(slot, hero->role()->node(), hero->role()->GetHeight() * hero->role()->fScale());
        mAllHeroRole.Set(roleId, hero);
    });
    LoadModels({model->prefabName}, made, true);
}

// Both flags are reset first and turn only when a monster has really been made. After an early
// return they stay as they are, so MainLoop keeps waiting and no hero attacks an empty place.
void SeatShowFight::LoadMonster() {
    mMonsterDead = true;
    mLoadMonsterOver = false;
    if (mMonsterIDs.IsEmpty())
        return;
    // The upper bound is exclusive, so every index of the list can be drawn and none beyond it.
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
        // The new monster starts with the full number of hits from its table row, whatever the
        // last one had left.
        mMonsterHitNum = row->dieround;
        mCurMonsterID = id;
        const Ref<PlaceRoleAIData> monster =
            CreatMonster(seat::MonsterRoleID, row, mMonsterPos, Facing(true),
                         ShowEntry(seat::MonsterCamp, seat::MonsterRoleID, id, 0), true);
        if (!monster)
            return;
        monster->beHitCallBack.Add<&SeatShowFight::MonsterHit>(this);
        monster->destoryCallBack.Add<&SeatShowFight::MonsterDestroyed>(this);
        monster->doOverCallBack.Add<&SeatShowFight::MonsterOver>(this);
        monster->IsCover(false);
        MyLog::LogDebug("怪物加载完成");
        mMonsterDead = false;
        mLoadMonsterOver = true;
    });
    LoadModels({model->prefabName}, made, true);
}

Routine SeatShowFight::MainLoop() {
    while (true) {
        while (mMonsterDead && !mLoadMonsterOver)
            co_await NextFrame();
        // This pause also keeps the loop from spinning when there are no heroes, since the branch
        // below returns to the top without waiting.
        co_await Seconds(LoopWait);
        if (mAllHeroRole.IsEmpty())
            continue;
        co_await Round();
    }
}

// One pass over the seats, followed by the monster's strike. The seats are read afresh at each
// turn, so a hero exchanged during the round is taken into account.
Routine SeatShowFight::Round() {
    int round = 1;
    bool attacked = false;
    for (int slot = 0; slot < mHeroIDs.Count(); ++slot) {
        if (mHeroIDs[slot] < 1)
            continue;
        const List<int> group = FormGroup(slot);
        if (group.IsEmpty())
            continue;
        // The counters and flags are set before the first start. StartAttack can report a member
        // as done at once, and a reset afterwards would lose that. The full total also keeps the
        // group open when an early member finishes during the gap before the next one starts.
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
            // The flag is still true from the fallen monster, so without this reset the wait would
            // end immediately. The callback in LoadMonster sets it again.
            mLoadMonsterOver = false;
            while (!mLoadMonsterOver)
                co_await NextFrame();
            MyLog::LogDebug("怪物重生完成，继续战斗逻辑");
        }
        co_await Seconds(AnAttackInterval);
    }
    // The monster strikes only if some group has attacked in this round.
    if (attacked && !mAllHeroRole.IsEmpty()) {
        mDoingAttack = true;
        mAttackOver = false;
        // Set before the strike starts, because MonsterHit and HeroOver use it to tell the
        // monster's turn from the heroes'.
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

List<int> SeatShowFight::FormGroup(int slot) {
    const Ref<ISeatShowPart> part = Part();
    const ISeatShowPart::Help help = part ? part->AttackHelp() : ISeatShowPart::Help{};
    // The same draw decides here whether helpers are picked and in AttackGroup whether they are
    // admitted, so the two cannot disagree.
    const double draw = BaseRandom::NextDouble(0, 1);
    List<int> extra;
    if (draw <= help.probability) {
        // Both bounds of the size can be drawn, and every seat can join.
        const int size = BaseRandom::Next(help.minNum, help.maxNum + 1);
        // One place is kept for the slot itself. The drawn indices may include that slot or empty
        // seats, which AttackGroup drops, so the group can be smaller than the size drawn.
        if (size > 1)
            extra = BaseRandom::RandomNoRepeatInts(size - 1, 0, mHeroIDs.Count());
    }
    mAttackHeroIndexList = seat::AttackGroup(slot, mHeroIDs, draw, help.probability, extra);
    return mAttackHeroIndexList;
}

void SeatShowFight::StartAttack(int slot) {
    const int roleId = seat::RoleIdOf(slot, mHeroIDs.Count());
    const Ref<PlaceRoleAIData> hero = FindFighter(roleId);
    // A member without a controller is done at once, so the group still ends.
    if (!hero) {
        HeroOver(nullptr);
        return;
    }
    const int skill = hero->NomalSkillID();
    const Ref<battle::NewSkillData> data = hero->RoleSkill() ? hero->RoleSkill()->GetSkill(skill) : nullptr;
    Ref<battle::PlaceFightRoundData> record;
    // A friend skill goes to a random seat with a hero, possibly the attacker's own. Other skills,
    // and skills without data, are aimed at the monster.
    if (data && data->baseData && data->baseData->IsFriendSkill()) {
        List<int> seated;
        for (int i = 0; i < mHeroIDs.Count(); ++i)
            if (mHeroIDs[i] > 0)
                seated.Add(i);
        const int target = seated[BaseRandom::Next(0, seated.Count())];
        record = AttackRecord(*hero, seat::CampOf(target, mHeroIDs.Count()), seat::RoleIdOf(target, mHeroIDs.Count()),
                              skill);
    } else {
        record = AttackRecord(*hero, seat::MonsterCamp, seat::MonsterRoleID, skill);
    }
    MyLog::LogDebug("HeroStartAttack camp:{0} targetCamp:{1} targetId:{2} skillID:{3}", hero->camp(),
                    record->targetCamp, record->targetId, skill);
    hero->Start(record);
}

void SeatShowFight::StartMonsterAttack() {
    const Ref<PlaceRoleAIData> monster = FindFighter(seat::MonsterRoleID);
    List<int> skills;
    // Normal and ULT skills are put into one list, so a single draw chooses among them all.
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
    // The monster names itself as the target. The hit then arrives at MonsterHit, which during the
    // monster's turn shows it on the heroes instead of counting it.
    const Ref<battle::PlaceFightRoundData> record = AttackRecord(*monster, monster->camp(), seat::MonsterRoleID, skill);
    MyLog::LogDebug("MonsterStartAttack camp:{0} targetCamp:{1} targetId:{2} skillID:{3}", monster->camp(),
                    record->targetCamp, record->targetId, skill);
    monster->Start(record);
}

// Releases the polling loops in Round, which continue on a later frame.
void SeatShowFight::FinishAttack() {
    mDoingAttack = false;
    mAttackOver = true;
}

void SeatShowFight::HeroOver(const Ref<PlaceRoleAIData>& hero) {
    ++mCurAttackCount;
    MyLog::LogDebug("SkillActionOver mCurAttackCount:{0}, mAttackTotalCount:{1}", mCurAttackCount, mAttackTotalCount);
    // The monster's death is decided only when the whole group is done, so no member loses its
    // target halfway. With 3 hits and two groups of two single-hit heroes, the first leaves 1 and
    // the second reaches -1; the monster falls after the second group.
    if (mCurAttackCount >= mAttackTotalCount && mDoingAttack && !mMonsterAttacking) {
        if (mMonsterHitNum < 1)
            if (const Ref<PlaceRoleAIData> monster = FindFighter(seat::MonsterRoleID)) {
                monster->SetDead();
                mMonsterDead = true;
                MyLog::LogDebug("怪物死亡");
            }
        FinishAttack();
    }
    // Turns the hero back towards its opponents after the attack. The null call from StartAttack
    // only counts and has nobody to turn.
    if (hero && hero->role())
        hero->role()->SetDirect(Facing(seat::FacesLeftAfterAttack(hero->GetID(), mHeroIDs.Count())));
}

// Ends the wait without regard to the count, since a removed hero might never report its attack as
// over and Round would then hang.
void SeatShowFight::HeroDestroyed(const Ref<PlaceRoleAIData>&) {
    if (mDoingAttack)
        FinishAttack();
}

// In the heroes' turn a hit takes one off the monster's count. In the monster's own turn the same
// event makes every seated hero flinch and leaves the count unchanged.
void SeatShowFight::MonsterHit(const Ref<PlaceRoleAIData>&) {
    if (!mMonsterAttacking) {
        --mMonsterHitNum;
        return;
    }
    const Ref<ISeatShowPart> part = Part();
    for (int slot = 0; slot < mHeroIDs.Count(); ++slot) {
        if (mHeroIDs[slot] < 1)
            continue;
        const int roleId = seat::RoleIdOf(slot, mHeroIDs.Count());
        const Ref<PlaceRoleAIData> hero = FindFighter(roleId);
        if (hero && hero->role())
            hero->role()->SetAction("hurt1", false);
        // The part says, for each hero, what the strike shows, and why it shows nothing.
        const int effect = part ? part->StrikeEffect(mCurMonsterID) : 0;
        if (effect < 1)
            continue;
        if (!hero || !hero->role())
            MyLog::LogDebug("heroRole==null, roleID:{0}", roleId);
        else if (const Ref<stage::EffectManager> effects = stage::EffectManager::singleton())
            effects->CreatEffect(effect, hero->role()->node(), hero->role());
    }
}

void SeatShowFight::MonsterOver(const Ref<PlaceRoleAIData>&) {
    MyLog::LogDebug("DoOver:怪物攻击结束");
    FinishAttack();
}

// Runs once the fallen monster has been removed: the reward callback plays first, and the wait for
// the next monster starts after it.
void SeatShowFight::MonsterDestroyed(const Ref<PlaceRoleAIData>&) {
    if (mPlayRewardAniEvent)
        mPlayRewardAniEvent();
    StartRoutine(Respawn());
}

Routine SeatShowFight::Respawn() {
    co_await Seconds(RespawnWait);
    LoadMonster();
}

} // namespace game::replay
