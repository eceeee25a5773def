/*
 * Counts what can be done for each hero and feeds those counts to the red points of the menus.
 * Registration ties badges to callbacks, and the counters for single tabs answer 1 or 0.
 * UpdateHeroAsync spreads the counting over many calls, one hero at a time, and stores the count
 * of each tab and their sum. The hero and tab badges read these stored counts, so they can lag
 * until the hero's turn comes round, whereas relation rewards are checked on demand.
 */
#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/hero/HeroLogic.h"
#include "heroes/hero/api/HeroPublic.h"
#include "heroes/hero/api/Values.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/red_points/RedPointManager.h"

namespace game::hero {
namespace {

// The loops below walk this range with both ends included. A tab in it without a registered
// counter counts 0, and a menu type numbered outside it gets neither a badge nor a count.
constexpr int FirstTab = ToNumber(HeroGrowUpMenuType::ZongLan);
constexpr int LastTab = ToNumber(HeroGrowUpMenuType::WuQi);

} // namespace

void HeroLogic::RegisterRedPoints() {
    RegisterRedPointFuncs(HeroGrowUpMenuType::ShuXing,
                          [this](IHero& hero) { return GetHeroShuXingRedDataByType(hero); });
    RegisterRedPointFuncs(HeroGrowUpMenuType::TuPo, [this](IHero& hero) { return GetHeroTuPoRedDataByType(hero); });
    RegisterRedPointFuncs(HeroGrowUpMenuType::JueXing,
                          [this](IHero& hero) { return GetHeroJueXingRedDataByType(hero); });
    RedPointManager::RegisterRedData(PointType::Hero_BTN, this, [this] { return GetHerosRedData(); });
    RedPointManager::RegisterRedData(PointType::Hero_Person_BTN, this, [this] { return GetHerosRedData(); });
    if (const Ref<RedPointManager> badges = RedPointManager::singleton())
        for (int tab = FirstTab; tab <= LastTab; ++tab)
            badges->AddRedChildData(PointType::Hero_Person_BTN, tab, false, this,
                                    [this, tab] { return PersonRedDataOfTab(tab); });
    RedPointManager::RegisterRedData(PointType::HaveRelationReward, this, [this] {
        // Only the hero currently chosen for red points is asked; without one the badge counts 0.
        return _currentRedPointHero && HaveRelationReward(_currentRedPointHero->resID()) ? 1 : 0;
    });
}

void HeroLogic::RegisterHeroRedPoint(int heroID) {
    if (const Ref<RedPointManager> badges = RedPointManager::singleton())
        badges->AddRedChildData(PointType::Hero_BTN, heroID, false, this,
                                [this, heroID] { return HeroRedDataOf(heroID); });
}

void HeroLogic::RegisterRedPointFuncs(HeroGrowUpMenuType type, RedPointFunc func) {
    RedPointFuncs.Set(type, std::move(func));
}

int HeroLogic::GetHeroRedDataByType(HeroGrowUpMenuType type, IHero* hero) const {
    // An unregistered type, an empty function and a null hero all count 0, so callers can pass any
    // tab.
    const RedPointFunc* counter = RedPointFuncs.Find(type);
    return counter && *counter && hero ? (*counter)(*hero) : 0;
}

int HeroLogic::GetHeroShuXingRedDataByType(IHero& hero) {
    const Ref<system_open::ISystemOpenPublicLogic> systems = SystemOpen();
    const Ref<DBHero> record = hero.dbHero();
    // The null test on systems has to come first, as the next operand uses it. The level must lie
    // below the cap set by player level, quality and star: with a cap of 40, level 39 counts and
    // level 40 does not.
    return systems && systems->GetOpenState(Values::Get().ShengJiSystemOpenID) && !ExpItems().IsEmpty() &&
                   record->dbLevel() <
                       HeroPublic::GetCardMaxLv(PlayerLevel(), record->dbQuality(), record->dbStarLevel()) &&
                   GetHeroInTeamFormationFunc(hero.resID())
               ? 1
               : 0;
}

int HeroLogic::GetHeroTuPoRedDataByType(IHero& hero) {
    const Ref<system_open::ISystemOpenPublicLogic> systems = SystemOpen();
    const Ref<backpack::IBackPackPublicLogic> backpack = BackPack();
    // Team membership is not asked here, unlike in the levelling counter. HeroRedDataOf filters on
    // it for the hero badges, so a tab badge can still show for a hero outside the team.
    return systems && systems->GetOpenState(Values::Get().TuPoSystemOpenID) &&
                   HeroPublic::IsCanTuPo(&hero, backpack.get()) && TuPoGoldIsEnough(hero)
               ? 1
               : 0;
}

int HeroLogic::GetHeroJueXingRedDataByType(IHero& hero) {
    const Ref<system_open::ISystemOpenPublicLogic> systems = SystemOpen();
    const Ref<backpack::IBackPackPublicLogic> backpack = BackPack();
    return systems && systems->GetOpenState(Values::Get().JueXingSystemOpenID) &&
                   HeroPublic::IsCanJueXing(&hero, backpack.get()) && JueXingGoldIsEnough(hero)
               ? 1
               : 0;
}

bool HeroLogic::HaveRelationReward(int heroID) const {
    const Ref<HeroRelationData> relation = GetRelationData(heroID);
    const Ref<Hero> hero = heroResIdDic.Get(heroID);
    // The hero must be owned, because the claimed stages are kept in its record. Each failed
    // lookup turns the next one into null, so the single test on keepsake covers them all.
    const Ref<hero_ITEM> row = relation && hero ? HeroTable::Find(heroID) : nullptr;
    const Ref<hero_keepsake_ITEM> keepsake =
        row ? TableMgr::singleton()->_Hero_Keepsake->GetItemByID(row->hero_keepsake_id) : nullptr;
    if (!keepsake)
        return false;
    // A stage whose reward id is 0 has nothing to claim.
    for (int stage = relation->stage; stage >= 1; --stage)
        if (keepsake->RelationReward().Get(stage) > 0 && !hero->dbHero()->getRelationRewardList.Contains(stage))
            return true;
    return false;
}

int HeroLogic::GetHeroRedData(const List<int>& arguments) const {
    return arguments.Count() == 0 ? 0 : HeroRedDataOf(arguments[0]);
}

int HeroLogic::HeroRedDataOf(int heroID) const {
    // A template that is no longer owned counts nothing.
    if (!GetHeroInTeamFormationFunc(heroID) || !heroResIdDic.Find(heroID))
        return 0;
    // A waiting relation reward answers 1 in place of the stored sum and is not added to it: a
    // hero with a sum of 2 and a reward shows 1.
    if (HaveRelationReward(heroID))
        return 1;
    return allHeroCanStrengthCount.Get(heroID);
}

int HeroLogic::GetHeroPersonRedDataByType(const List<int>& arguments) const {
    return arguments.Count() == 0 ? 0 : PersonRedDataOfTab(arguments[0]);
}

int HeroLogic::PersonRedDataOfTab(int tab) const {
    if (!_currentRedPointHero)
        return 0;
    const Dict<HeroGrowUpMenuType, int>* counts = allHeroPersonCanStrengthCount.Find(_currentRedPointHero->resID());
    return counts ? counts->Get(HeroGrowUpMenuType{tab}) : 0;
}

void HeroLogic::UpdateHeroAsync() {
    // From 1, two calls only raise the counter to 3, and the next one does the work and resets it
    // to 1, so every third call updates a hero.
    if (frameIdx < 3) {
        ++frameIdx;
        return;
    }
    frameIdx = 1;
    const int count = allHeroPersonCanStrengthCount.Count();
    // Leaving here also keeps the modulo below from dividing by zero.
    if (count == 0)
        return;
    // The running index wraps over the current number of heroes: with 4 heroes, index 6 picks
    // position 2.
    const int position = asyncUpdateIdx % count;
    ++asyncUpdateIdx;
    // The pass looks at every hero in turn: its answers have room for all of them from its start.
    if (position == 0)
        allHeroCanStrengthCount.Reserve(count);
    int at = 0;
    // The dictionary is walked up to the chosen position, and only that entry is recomputed before
    // the method returns.
    for (auto& [heroID, counts] : allHeroPersonCanStrengthCount) {
        if (at++ != position)
            continue;
        // A listed template without an owned hero uses up its turn, and its stored counts stay as
        // they were.
        const Ref<Hero> hero = heroResIdDic.Get(heroID);
        if (!hero)
            return;
        int sum = 0;
        for (int tab = FirstTab; tab <= LastTab; ++tab) {
            const int tabCount = GetHeroRedDataByType(HeroGrowUpMenuType{tab}, hero.get());
            counts.Set(HeroGrowUpMenuType{tab}, tabCount);
            sum += tabCount;
        }
        // The sum is stored only after all tabs are counted, so the hero badge never reads a
        // partial sum.
        allHeroCanStrengthCount.Set(heroID, sum);
        return;
    }
}

} // namespace game::hero
