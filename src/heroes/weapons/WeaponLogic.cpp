/*
 * Keeps the weapon red points up to date, applies two server pushes and answers what the windows
 * ask about runes, plans and skill changes. Awake hooks the logic up to the red point manager, the
 * heroes and the bag, whose events then lead to ItemsChange, HeroChangeProperty or WeaponeOpen.
 * Two remembered results are shared: haveNoEquipRune, which ItemsChange sets, and lvOrEnvolveDics,
 * which CheckLvOrEnvolveWeapon sets per hero. The red points of the weapon on show read them, so
 * they are as fresh as the last of those calls. Rune combinations are counted either per rune or
 * from totals taken once for the whole bag.
 */
#include "heroes/weapons/WeaponLogic.h"

#include "base/Format.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/change/ChangeRuneViewUI.h"
#include "records/weapon/Remote.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/text/ClientString.h"
#include "ui/windows/OpenView.h"

#include <algorithm>

namespace game::weapon {
namespace {

constexpr int HoleRedPoints = 5;
/// 3960 + the answer: 3961 without a rune, 3964 at the highest level.
constexpr int CombinationTipBase = 3960;

} // namespace

// Null marks a missing side. With both sides the energy decides: 3 to 5 gives type 2, 5 to 3 gives
// type 1. With the old one alone the type is 1, with the new one alone 3; the missing side then
// counts as energy 0 and level 0.
WeaponSkillCompareData::WeaponSkillCompareData(const Ref<WeaponSkillData>& oldSkill,
                                               const Ref<WeaponSkillData>& newSkill)
    : oldWeaponSkillData(oldSkill), newWeaponSkillData(newSkill) {
    if (!oldSkill && !newSkill)
        return;
    // Different skills have no common ID to show, so only the type is set; the IDs, energies and
    // levels keep their -1.
    if (oldSkill && newSkill && oldSkill->skillID != newSkill->skillID) {
        type = -1;
        return;
    }
    const Ref<WeaponSkillData>& either = oldSkill ? oldSkill : newSkill;
    skillTempID = either->skillID;
    oldEnergy = oldSkill ? oldSkill->energyAmount : 0;
    newEnergy = newSkill ? newSkill->energyAmount : 0;
    oldLevel = oldSkill ? oldSkill->skillLevel() : 0;
    newLevel = newSkill ? newSkill->skillLevel() : 0;
    if (oldSkill && newSkill)
        type = newEnergy > oldEnergy ? 2 : newEnergy < oldEnergy ? 1 : 0;
    else
        type = oldSkill ? 1 : 3;
    // The skill does not keep its rune alive. Once the rune is gone the ID stays -1, and item()
    // answers null without a table search.
    const Ref<RuneItem> rune = either->rune.Lock();
    runeTempID = rune ? rune->templateID : -1;
}

std::string WeaponSkillCompareData::GetName() const {
    const Ref<rune_type_ITEM> row = rune_type_Table::Find(skillTempID);
    const Ref<battle::ISkillMsg> msg = row ? battle::BattlePublic::GetSkillMsgData(row->skill_id) : nullptr;
    return msg ? msg->I_name() : "";
}

Ref<rune_attribute_ITEM> WeaponSkillCompareData::item() const {
    return runeTempID < 0 ? nullptr : rune_attribute_Table::Find(runeTempID);
}

void WeaponLogic::Awake() {
    WeaponLogicPublic::Awake();
    const Ref<RedPointManager> points = RedPointManager::singion();
    if (points) {
        // The parent point counts nothing itself; the child points added below, one per hole, do
        // the counting.
        points->AddRedData(PointType::WeaponRune, this, [] { return 0; });
        points->AddRedData(PointType::WeaponUp, this, [this] { return GetNowHeroUpRune(); });
        // Each function captures its own copy of hole, which would otherwise be gone when the
        // manager calls it after the loop.
        for (int hole = 0; hole < HoleRedPoints; ++hole)
            points->AddRedChildData(PointType::WeaponRune, hole, false, this,
                                    [this, hole] { return GetNowHeroNoEquipRune(hole); });
    }
    const Ref<hero::IHeroLogic> heroes = heroLogic();
    // The hero logic keeps this function, so it holds the weapon logic weakly: a strong reference
    // would keep the logic alive, a bare pointer could outlast it.
    heroes->RegisterRedPointFuncs(hero::HeroGrowUpMenuType::WuQi, [self = Weak<WeaponLogic>(this)](hero::IHero& hero) {
        const Ref<WeaponLogic> logic = self.Lock();
        return logic ? logic->GetHeroNoEquipRune(hero) : 0;
    });
    heroes->AddHeroEvent.Add<&WeaponLogic::OnHeroAdded>(this);
    const Ref<backpack::IBackPackLogic> bag = backPackLogic();
    bag->addItemEvent.Add<&WeaponLogic::OnItemAddedOrRemoved>(this);
    bag->removeItemEvent.Add<&WeaponLogic::OnItemAddedOrRemoved>(this);
    bag->changeItemEvent.Add<&WeaponLogic::OnItemChanged>(this);
}

void WeaponLogic::OnStart() {
    WeaponLogicPublic::OnStart();
    // The bag events tell only of later changes, so the runes already there are looked through
    // once here.
    ItemsChange();
}

void WeaponLogic::BindPushes(PushTable& pushes) {
    pushes.On<&WeaponLogic::EquipOrChangeRuneSC>(IWeaponClient::EquipOrChangeRuneSC);
    pushes.On<&WeaponLogic::UpdateRunePlanSC>(IWeaponClient::UpdateRunePlanSC);
}

void WeaponLogic::OnItemAddedOrRemoved(const Ref<backpack::IItem>& item) {
    if (item && item->I_itemType() == backpack::ItemType::Item_Rune)
        ItemsChange();
}

void WeaponLogic::OnItemChanged(const Ref<backpack::IItem>& item) {
    // A worn rune whose record the bag replaced may have another template now.
    const Ref<RuneItem> rune = As<RuneItem>(item);
    const Ref<HeroWeapon> wearer = rune ? GetRuneEquipWeapon(rune->UUID) : nullptr;
    if (!wearer)
        return;
    // Set before HeroChangeProperty, which has the hero calculate its weapon skills right away;
    // the other way round it would work with skills not yet marked as out of date.
    wearer->isSkillDirty = true;
    HeroChangeProperty(wearer->weaponID);
}

void WeaponLogic::OnHeroAdded(const Ref<hero::IHero>& hero) {
    if (hero)
        WeaponeOpen(hero->guid());
}

// Looks for one stack and stops at the first. Single runes do not count. The flag is cleared
// first, so it ends up false for a bag without stacks and when there is no bag logic yet.
void WeaponLogic::ItemsChange() {
    haveNoEquipRune = false;
    if (!backPackPublicLogic)
        return;
    for (const Ref<backpack::IItem>& item : backPackPublicLogic->GetBackPackTypeItems(backpack::ItemType::Item_Rune))
        if (const Ref<RuneItem> rune = As<RuneItem>(item); rune && !rune->single) {
            haveNoEquipRune = true;
            return;
        }
}

void WeaponLogic::EquipOrChangeRuneSC(Guid weaponID, int index, Guid g) {
    // The server sends an empty guid for a hole that was cleared; any other guid is the rune that
    // now sits there.
    if (g.IsEmpty())
        UnEquipRune(weaponID, index);
    else
        EquipOrChangeRune(weaponID, index, g);
    weaponChangeEvent.Raise();
}

void WeaponLogic::UpdateRunePlanSC(const std::string& name, const HoleMap& runes) {
    ModifyPlan(name, &runes);
}

// Reads the answer CheckLvOrEnvolveWeapon left for this hero instead of working it out again. A
// hero not checked yet has no entry and shows no point.
int WeaponLogic::GetNowHeroUpRune() const {
    if (!nowUIWeapon)
        return 0;
    const bool* ready = lvOrEnvolveDics.Find(nowUIWeapon->weaponID);
    return ready && *ready ? 1 : 0;
}

int WeaponLogic::GetNowHeroNoEquipRune(int hole) const {
    if (!nowUIWeapon || !haveNoEquipRune)
        return 0;
    // A hole asks for attention only when it is unlocked and holds no rune; the check above has
    // already made sure that the bag has a stack to offer.
    return IsSlotUnlock(*nowUIWeapon, hole) && !nowUIWeapon->runeGuid.ContainsKey(hole) ? 1 : 0;
}

// Gives 1 when the weapon can grow or has a free hole that a stack from the bag could fill, and 0
// while the weapon system is still locked.
int WeaponLogic::GetHeroNoEquipRune(hero::IHero& hero) {
    if (!systemOpenPublicLogic || !systemOpenPublicLogic->GetOpenState(Values::Get().systemOpenID))
        return 0;
    bool freeHole = false;
    if (haveNoEquipRune)
        if (const Ref<HeroWeapon> weapon = GetWeapon(hero.guid()))
            freeHole = GetSlotNoEquip(*weapon);
    // Runs on its own line, not inside the condition below: there a free hole would skip the call,
    // and the answer GetNowHeroUpRune reads would stay old.
    const bool ready = CheckLvOrEnvolveWeapon(hero.guid());
    return ready || freeHole ? 1 : 0;
}

bool WeaponLogic::CheckLvOrEnvolveWeapon(Guid guid) {
    // The red point pass asks of every hero in turn: room for all of them at once.
    if (const Ref<hero::IHeroLogic> heroes = heroLogic())
        lvOrEnvolveDics.Reserve(heroes->heroCount());
    // Stored before the checks, so each early return leaves "not ready" behind and no older true
    // survives.
    lvOrEnvolveDics.Set(guid, false);
    const Ref<HeroWeapon> weapon = GetWeapon(guid);
    // A hero without a weapon is not ready.
    if (!weapon)
        return false;
    const Values& values = Values::Get();
    const int total = totalLevel(*weapon);
    // Below the top level of its step a weapon can only gain a level; at the top only evolving is
    // left.
    if (weapon->level < values.levelMaxPerStep) {
        if (!weapons_lv_Table::Find(total + 1))
            return false;
        // The weapon may not pass its hero: at total level 20 with a hero of level 20 it has to
        // wait. Without a hero record this limit is not applied.
        if (const Ref<hero::IHeroPublic> hero = HeroOf(guid); hero && total >= hero->dbHero()->level)
            return false;
        // The row of the present total level holds the price of the next level, while the row
        // after it only had to exist.
        const Ref<weapons_lv_ITEM> row = weapons_lv_Table::Find(total);
        if (!row)
            return false;
        if (moneyLogic()->GetMoneyCount(money::Currency{values.upgradeWeaponMoneyType}) < row->gold)
            return false;
        // Entries with an item ID of 0 or less are blanks and cost nothing.
        for (const EnvolveNeedItem& cost : row->needItems)
            if (cost.item > 0 && GetItemCount(cost.item, backpack::ItemType{cost.itemtype}) < cost.amount)
                return false;
    } else {
        if (weapon->step >= values.weaponStepMax || !weapons_evolve_Table::Find(weapon->step + 1) ||
            !weapons_evolve_Table::Find(weapon->step))
            return false;
        // An empty answer already means that the bag cannot pay, so no amounts are compared here.
        const std::optional<Dict<int, int>> costs = GetEnvolveWeaponCostItems(weapon->step);
        if (!costs || costs->IsEmpty())
            return false;
    }
    lvOrEnvolveDics.Set(guid, true);
    return true;
}

List<Ref<RunePlan>> WeaponLogic::GetAllRunePlans() const {
    List<Ref<RunePlan>> plans = GetAllRulePlans();
    // Oldest plan first.
    plans.Sort([](const Ref<RunePlan>& a, const Ref<RunePlan>& b) { return a->createTime < b->createTime; });
    return plans;
}

bool WeaponLogic::IsRunePlanAlreadyFull() const {
    return data().runePlans.Count() >= Values::Get().rulePlanAmount;
}

List<Ref<RuneItem>> WeaponLogic::GetAllUnEquipRuneItemsWithExcept(const List<Guid>* exceptList) const {
    // Worn runes are left out through runeEquipDic; a null exceptList leaves out nothing more.
    return GetAllRuneItems([&](const RuneItem& rune) {
        return !runeEquipDic.ContainsKey(rune.UUID) && !(exceptList && exceptList->Contains(rune.UUID));
    });
}

// Counts the runes of the main rune's type and level, stacks in count and singles in sCount, and
// never the main rune itself. Either list may be null when only the numbers matter.
WeaponLogic::CombinationCount WeaponLogic::GetRuneCombintionMaterials(const RuneItem& main, List<Ref<RuneItem>>* mArr,
                                                                      List<Ref<RuneItem>>* sArr) const {
    CombinationCount counts;
    const int type = RuneType(main);
    const int level = RuneLevel(main);
    for (const Ref<RuneItem>& rune : GetAllRuneItems()) {
        if (RuneType(*rune) != type || RuneLevel(*rune) != level)
            continue;
        const bool isMain = rune->UUID == main.UUID;
        if (rune->single) {
            if (isMain)
                continue;
            counts.sCount += rune->count;
            if (sArr)
                sArr->Add(rune);
            continue;
        }
        // One piece of the main stack is the main rune. A stack of 4 therefore offers 3, and a
        // stack of 1 offers nothing and stays out of the list.
        if (isMain && rune->count == 1)
            continue;
        counts.count += isMain ? rune->count - 1 : rune->count;
        if (mArr)
            mArr->Add(rune);
    }
    return counts;
}

bool WeaponLogic::GetRuneCombintion(const Ref<RuneItem>& main) const {
    if (!main || GetRuneLvIsMax(*main))
        return false;
    const CombinationCount counts = GetRuneCombintionMaterials(*main, nullptr, nullptr);
    return counts.count + counts.sCount >= (main->single ? 2 : 3);
}

// Packs the type into the upper 32 bits and the level into the lower: type 2 and level 3 give 2 *
// 2^32 + 3 = 8589934595. The unsigned cast keeps a negative level from spilling into the type's
// bits.
int64_t IWeaponLogic::CombinationTotals::Key(const RuneItem& rune) {
    return static_cast<int64_t>(RuneType(rune)) << 32 | static_cast<uint32_t>(RuneLevel(rune));
}

void IWeaponLogic::CombinationTotals::Add(const RuneItem& rune) {
    CombinationCount& counts = byKind.GetOrAdd(Key(rune));
    (rune.single ? counts.sCount : counts.count) += rune.count;
}

// Gives the same counts as GetRuneCombintionMaterials without another pass over the bag. The main
// rune is taken off only if the bag holds it under the same type and level, since otherwise it was
// never added to these counts.
IWeaponLogic::CombinationCount IWeaponLogic::CombinationTotals::Of(const RuneItem& main, const RuneItem* inBag) const {
    const int64_t key = Key(main);
    const CombinationCount* found = byKind.Find(key);
    CombinationCount counts = found ? *found : CombinationCount{};
    // The main rune is no material of itself: a single one not at all, a stack but for its first piece.
    if (inBag && Key(*inBag) == key) {
        if (inBag->single)
            counts.sCount -= inBag->count;
        else
            counts.count -= 1;
    }
    return counts;
}

// A snapshot: one pass serves any number of main runes, but it does not follow later changes of
// the bag.
WeaponLogic::CombinationTotals WeaponLogic::GetRuneCombinationTotals() const {
    CombinationTotals totals;
    for (const Ref<RuneItem>& rune : GetAllRuneItems())
        totals.Add(*rune);
    return totals;
}

// The bag's own record is looked up because the totals were built from the bag; a main rune that
// is not in it has nothing to take off.
bool WeaponLogic::GetRuneCombintion(const Ref<RuneItem>& main, const CombinationTotals& totals) const {
    if (!main || GetRuneLvIsMax(*main))
        return false;
    const Ref<RuneItem> inBag = GetRune(main->UUID);
    const CombinationCount counts = totals.Of(*main, inBag.get());
    return counts.count + counts.sCount >= (main->single ? 2 : 3);
}

// Checks the rune alone, not whether there are enough materials. Success shows no tip; a failure
// is returned even when its text is empty and no tip appears.
CombinationRune WeaponLogic::CheckAndTipCombination(const Ref<RuneItem>& rune) const {
    if (rune && !GetRuneLvIsMax(*rune))
        return CombinationRune::Success;
    const CombinationRune answer = rune ? CombinationRune::MaxLevel : CombinationRune::ItemIsNull;
    const std::string text = ClientText(CombinationTipBase + ToNumber(answer));
    if (!text.empty())
        MessageBoxMgr::singleton()->ShowTipMsg(text);
    return answer;
}

std::optional<List<Ref<WeaponSkillCompareData>>> WeaponLogic::CreateCompareData(const SkillDic* oldSkillDic,
                                                                                const SkillDic* newSkillDic) {
    if (!oldSkillDic || !newSkillDic)
        return std::nullopt;
    Dict<int, Ref<WeaponSkillCompareData>> compares;
    for (const auto& [key, oldSkill] : *oldSkillDic) {
        if (compares.ContainsKey(key))
            continue;
        const Ref<WeaponSkillData>* newSkill = newSkillDic->Find(key);
        compares.Set(key, WeaponSkillCompareData::CreateCompareData(oldSkill, newSkill ? *newSkill : nullptr));
    }
    // Adds what only the new map has. With old keys 1 and 2 and new keys 2 and 3, the first loop
    // makes entries 1 and 2, and this one adds 3.
    for (const auto& [key, newSkill] : *newSkillDic)
        if (!compares.ContainsKey(key))
            compares.Set(key, WeaponSkillCompareData::CreateCompareData(nullptr, newSkill));
    return compares.Values();
}

Ref<hero::IHero> WeaponLogic::GetWeaponRefHero(Guid weaponID) const {
    // A weapon carries the guid of its hero, so its ID finds the hero directly.
    return heroLogic()->GetHero(weaponID);
}

void WeaponLogic::AddHeroHead(const Ref<RuneItem>& rune, const Ref<Node>& parent, const Ref<ResourceSet>& resourceSet) {
    const Ref<HeroWeapon> wearer = rune ? GetRuneEquipWeapon(rune->UUID) : nullptr;
    const Ref<hero::IHero> hero = wearer ? GetWeaponRefHero(wearer->weaponID) : nullptr;
    if (!hero || !parent)
        return;
    const auto card = hero->CreateHeadCard(parent, resourceSet, true);
    const Ref<Node> made = card ? card->GetTransform() : nullptr;
    // The sizes are divisors below, so a card without width or height is left unscaled.
    if (!made || made->size().x <= 0 || made->size().y <= 0)
        return;
    // The card takes the size of its place.
    const Vector2 fit = parent->size();
    // Each axis is scaled by itself: a card of 200 x 100 in a place of 100 x 100 gets 0.5 and 1,
    // which stretches it.
    made->SetLocalScale({fit.x / made->size().x, fit.y / made->size().y, 1});
    made->SetAnchoredPosition({0, 0});
}

void WeaponLogic::ShowRuneBindHeroViewUI(const List<Guid>* usedRuneList, Action<bool> chooseCallBack) {
    const bool remind =
        playerUserLogic()->GetPlayerSetting(profile::SettingConnectEnum::String, BindReminderSetting) != 0;
    // With no runes to move, or with the question switched off for today or in the settings, the
    // caller gets its yes at once and no window opens.
    if (!usedRuneList || usedRuneList->IsEmpty() || !IsShowPlanTipsToday() || !remind) {
        if (chooseCallBack)
            chooseCallBack(true);
        return;
    }
    const Ref<RuneBindHeroViewUI> view = OpenView<RuneBindHeroViewUI>(RuneBindHeroViewUIName);
    if (!view)
        return;
    // The window may outlast this logic, hence the weak reference. The wish not to be asked again
    // is stored whether or not the player confirmed, and the caller gets its answer even if the
    // logic is gone.
    view->chooseCallBack = [self = Weak<WeaponLogic>(this), chooseCallBack](bool confirmed, bool doNotRemind) {
        const Ref<WeaponLogic> logic = self.Lock();
        if (logic && doNotRemind)
            logic->playerUserLogic()->SetPlayerSetting(profile::SettingConnectEnum::String, BindReminderSetting, 0);
        if (chooseCallBack)
            chooseCallBack(confirmed);
    };
    view->ShowConfirmUsePlanEx(*usedRuneList);
}

Ref<money::ITopMoneyTitle> WeaponLogic::CreateTopMoneyTitle(const Ref<ResourceSet>& res, const Ref<Node>& parent,
                                                            const std::string& title, Action<> returnEvent) const {
    return moneyLogic()->CreateTopMoneyTitle(res, parent, title, std::move(returnEvent));
}

// A negative ID stands for no item, so the bag is not asked; GetItemCount answers 0 in the same
// case.
Ref<backpack::IItem> WeaponLogic::GetNeedItem(int id, backpack::ItemType kind) const {
    return id < 0 ? nullptr : backPackLogic()->GeBackPackItem(id, 0, kind);
}

int WeaponLogic::GetItemCount(int id, backpack::ItemType kind) const {
    return id < 0 ? 0 : backPackLogic()->GetItemCount(id, kind);
}

} // namespace game::weapon
