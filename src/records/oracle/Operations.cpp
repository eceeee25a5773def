// The small rules of the board's records that need no table: empty tiles, payloads by kind, the weapons of a run,
// its heroes and items, and the stars of the cleared stages.

#include "framework/log/MyLog.h"
#include "framework/log/StackText.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/GridData.h"
#include "records/oracle/OraclePublicDatas.h"

namespace game::oracle {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;

// Stores both values as given; keeping pos within 1 to 9 is up to the caller.
Ref<GridPosData> GridPosData::Make(int layer, int pos) {
    const Ref<GridPosData> data = New<GridPosData>();
    data->layer = layer;
    data->pos = pos;
    return data;
}

// Looks at the type alone, so a boss tile that is still hidden counts too.
bool OracleMapGrid::HasStar() const {
    return type == eOracleGridType::StartMonster || type == eOracleGridType::Boss;
}

// An opened tile of type None is empty, and so is a passed Monster tile. An opened Monster tile is
// not, and a passed TreasureDoor is not either, because doors stay in place after they are
// resolved.
bool OracleMapGrid::IsEmptyGrid() const {
    if (state != eOracleGridState::Hidden && type == eOracleGridType::None)
        return true;
    return state == eOracleGridState::Pass && type != eOracleGridType::TreasureDoor &&
           type != eOracleGridType::RedTreasureDoor;
}

namespace {

// The cast yields null both for a missing payload and for one of another kind, so the two cases
// share one error line. The kind is passed as text for that line only.
template <class T>
Ref<T> PayloadAs(const OracleMapGrid& grid, std::string_view kind) {
    if (const Ref<T> data = As<T>(grid.gridData))
        return data;
    MyLog::LogError("Oracle pos={0} type={1} T={2} StackTrace={3}", grid.pos, EnumName(grid.type), kind, StackText());
    return nullptr;
}

} // namespace

Ref<BoxGridData> OracleMapGrid::BoxData() const {
    return PayloadAs<BoxGridData>(*this, "BoxGridData");
}

Ref<ItemGridData> OracleMapGrid::ItemData() const {
    return PayloadAs<ItemGridData>(*this, "ItemGridData");
}

Ref<oracle::MysticalData> OracleMapGrid::MysticalData() const {
    return PayloadAs<oracle::MysticalData>(*this, "MysticalData");
}

Ref<oracle::MonsterData> OracleMapGrid::MonsterData() const {
    return PayloadAs<oracle::MonsterData>(*this, "MonsterData");
}

Ref<oracle::TransferDoorData> OracleMapGrid::TransferDoorData() const {
    return PayloadAs<oracle::TransferDoorData>(*this, "TransferDoorData");
}

void MagicalWeaponData::GoddessStart(const List<int>& weaponList, bool free) {
    goddessRandomWeaponList = weaponList;
    canUse = true;
    isFree = free;
    // Purchases belong to one offer, so a new offer starts with none.
    alreadyBuyWeaponList.Clear();
}

// Weapons already given to heroes in magicalWeaponDic are left alone.
void MagicalWeaponData::ClearGoddessWeapon() {
    goddessRandomWeaponList.Clear();
    canUse = false;
    alreadyBuyWeaponList.Clear();
}

// Duplicates are kept: adding weapon 7 twice gives the hero 7, 7, and RemoveWeapon then takes them
// away one at a time.
void MagicalWeaponData::AddWeapon(Guid heroid, int weaponId) {
    if (List<int>* held = magicalWeaponDic.Find(heroid))
        held->Add(weaponId);
    else
        magicalWeaponDic.Add(heroid, List<int>{weaponId});
}

bool MagicalWeaponData::RemoveWeapon(Guid heroid, int weaponId) {
    List<int>* held = magicalWeaponDic.Find(heroid);
    if (!held) {
        MyLog::LogError("Oracle RemoveWeapon magicalWeaponDic not Contains heroid={0},weaponId={1}", heroid, weaponId);
        return false;
    }
    const bool removed = held->Remove(weaponId);
    // Dropping the entry with its last weapon means a hero in the dictionary has at least one.
    // With 7, 7 the first removal keeps the entry and the second drops it. `held` points into that
    // entry and must not be used afterwards.
    if (held->Count() == 0)
        magicalWeaponDic.Remove(heroid);
    return removed;
}

// Without any hero shares no hero counts as dead.
bool FightDataTemp::HeroIsDead(Guid hero) const {
    return heroProsPercent && heroProsPercent->IsHeroDead(hero);
}

namespace {

// Missing shares, a missing hero and a missing type all give 0. A 0 from GetHeroHp therefore does
// not prove that the hero is dead; HeroIsDead is the one to ask.
double ShareOf(const Ref<hero::HeroPercentPros>& pros, Guid hero, hero::EPercentType type) {
    if (!pros)
        return 0;
    const Dict<hero::EPercentType, double>* shares = pros->allHeroPros.Find(hero);
    if (!shares)
        return 0;
    const double* share = shares->Find(type);
    return share ? *share : 0;
}

} // namespace

double FightDataTemp::GetHeroHp(Guid hero) const {
    return ShareOf(heroProsPercent, hero, hero::EPercentType::HP);
}

double FightDataTemp::GetHeroMp(Guid hero) const {
    return ShareOf(heroProsPercent, hero, hero::EPercentType::MP);
}

bool FightDataTemp::TryGetSceneByLayer(int layer, Ref<BaseScene>& scene) const {
    const Ref<BaseScene>* found = allScene.Find(layer);
    // An entry that holds null is treated like a missing layer, and `scene` is overwritten in both
    // cases.
    scene = found ? *found : nullptr;
    return scene != nullptr;
}

bool FightDataTemp::TryGetOracleMapGrid(int layer, int pos, Ref<OracleMapGrid>& grid) const {
    // Cleared first, so that a missing layer does not leave the caller with an earlier tile.
    grid = nullptr;
    Ref<BaseScene> scene;
    if (!TryGetSceneByLayer(layer, scene))
        return false;
    const Ref<OracleMapGrid>* found = scene->allGridDic.Find(pos);
    grid = found ? *found : nullptr;
    return grid != nullptr;
}

int FightDataTemp::GetItemCount(int itemid) const {
    const int* count = getItemDic.Find(itemid);
    return count ? *count : 0;
}

int FightDataTemp::MinusItem(int id, int minCount) {
    const int* count = getItemDic.Find(id);
    if (!count)
        return 0;
    // With 5 held, taking 2 stores and returns 3. With 2 held, taking 2 or 5 gives 0 or -3, so the
    // entry goes and the result is 0. The result does not tell whether enough was held.
    const int left = *count - minCount;
    if (left < 1) {
        getItemDic.Remove(id);
        return 0;
    }
    getItemDic.Set(id, left);
    return left;
}

void OraclePublicDatas::SetStageStar(int passStage, int star) {
    // An existing stage is changed in place, which keeps its getRewardList. With 3 stars stored, a
    // pass with 2 leaves 3. A null entry falls through and is replaced below.
    if (const Ref<OracleStage>* held = throughStages.Find(passStage); held && *held) {
        (*held)->star = std::max((*held)->star, star);
        return;
    }
    const Ref<OracleStage> stage = New<OracleStage>();
    stage->id = passStage;
    stage->star = star;
    throughStages.Set(passStage, stage);
}

} // namespace game::oracle
