/*
 * Answers the weapon window's requests: levelling and evolving weapons, putting runes into their
 * holes, rune plans, upgrading and combining runes, and trading runes for chips and draws. Runes
 * live in the bag's items, while weapons and plans hold only their GUIDs, so a worn rune is still
 * in the bag and has to be taken off before it is used up. A weapon is found by its hero's GUID,
 * which is also its ID. The handlers check everything that can refuse a request before they take
 * payment or change a record, and answer a refusal with false, null, 0, an empty GUID or a result
 * code.
 */
#include "standin/weapon/WeaponAnswers.h"

#include "framework/time/Clock.h"
#include "heroes/weapons/api/ValueRows.h"
#include "records/backpack/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"

#include <algorithm>
#include <map>
#include <string>

namespace game::standin {

using namespace weapon;
namespace BackPackEnum = backpack::BackPackEnum;
using backpack::IBackPackClient;

namespace {

constexpr int ChipsPerRune = 100;
constexpr int MostChips = 2000;
constexpr int LevelsPerStep = 10;
// In the order of the draws, 1 to 3. The last equals the most chips that can be held, so the third
// draw needs them full.
constexpr int DrawThresholds[] = {200, 600, 2000};
/// What the draws give in turn.
constexpr int DrawnRunes[] = {10202, 20303, 30101, 40403};
constexpr int Holes = static_cast<int>(weapon::rows::holeUnlockLevel.size());
constexpr int MostPlans = 30;

// The level counted over all steps: level 3 of step 2 is 3 + 10 = 13. Level 10 of step 1 and level
// 0 of step 2 both give 10, so evolving neither closes a hole nor skips a row of the level table.
int TotalLevel(const HeroWeapon& weapon) {
    return weapon.level + (weapon.step - 1) * LevelsPerStep;
}

} // namespace

WeaponAnswers::WeaponAnswers(GameServer& server) : Answers(server) {
    db->weaponData = New<UserWeaponData>();
    const Ref<BackPackAnswers> bag = server.Get<BackPackAnswers>();
    bag->Stock(BackPackEnum::ItemType::Item_Normal, 30101, 3);
    bag->Stock(BackPackEnum::ItemType::Item_Normal, 30102, 4);
    bag->Stock(BackPackEnum::ItemType::Item_Normal, 30103, 50);

    bag->AddKind(BackPackEnum::ItemType::Item_Rune, "rune_attribute");
    // Runes need records of their own kind, so the bag leaves giving them to GiveRunes. The first
    // function returns the stack that was made or grew, or an empty list when nothing was given;
    // the second tells whether the rune table knows the id.
    bag->OnGive(
        BackPackEnum::ItemType::Item_Rune,
        [this](int id, int count) {
            List<Ref<backpack::ItemData>> given;
            if (const Ref<RuneItem> stack = GiveRunes(id, count))
                given.Add(stack);
            return given;
        },
        [this](int id) { return this->server.Table("rune_attribute").HasRow(id); });

    // Single runes are the ones that weapons wear; the loose stack of seven is what Equip splits
    // one from.
    R = StockRune(10303, 1, true);
    R3 = StockRune(10304, 1, true);
    R4 = StockRune(10303, 1, true);
    stack = StockRune(10303, 7, false);
    typeTwo1 = StockRune(20303, 1, true);
    typeTwo2 = StockRune(20303, 1, true);

    // Weapon gives null for a hero that the player does not own, so each weapon is checked before
    // a rune goes in.
    const Ref<HeroWeapon> a = Weapon(1001);
    const Ref<HeroWeapon> b = Weapon(1002);
    if (a)
        a->runeGuid.Set(0, R->UUID);
    if (b) {
        // One level short of the step's last, so one upgrade leads to evolving.
        b->level = 9;
        b->runeGuid.Set(0, R3->UUID);
        b->runeGuid.Set(1, R4->UUID);
    }
    const Ref<RunePlan> plan = New<RunePlan>();
    plan->name = std::string("Vanguard");
    plan->createTime = Clock::Current().LocalNow();
    plan->runeDic.Set(0, R3->UUID);
    data().runePlans.Set("Vanguard", plan);
    // Below the first draw's 200, so that one rune given up, worth 100, opens it.
    data().chipsAmount = 150;

    gate.On(IWeaponServer::RequestUpgradeWeapon, std::bind_front(&WeaponAnswers::UpgradeWeapon, this));
    gate.On(IWeaponServer::RequestEnvolveWeapon, std::bind_front(&WeaponAnswers::EvolveWeapon, this));
    gate.On(IWeaponServer::RequestSaveRunePlan, std::bind_front(&WeaponAnswers::SavePlan, this));
    gate.On(IWeaponServer::RequestRemoveRunePlan,
            [this](const std::string& name) { return data().runePlans.Remove(name); });
    gate.On(IWeaponServer::RequestEquipOrChangeRune, std::bind_front(&WeaponAnswers::Equip, this));
    gate.On(IWeaponServer::RequestUnEquipRune, std::bind_front(&WeaponAnswers::UnEquip, this));
    gate.On(IWeaponServer::RequestRemoveRune, [](int) { return false; });
    gate.On(IWeaponServer::RequestUsePlan, std::bind_front(&WeaponAnswers::UsePlan, this));
    gate.On(IWeaponServer::RequestUpgradeRune,
            [this](Guid main, Guid material) { return UpgradeRune(main, material, false); });
    gate.On(IWeaponServer::RequestRefineRune,
            [this](Guid main, Guid material) { return UpgradeRune(main, material, true); });
    gate.On(IWeaponServer::RequestChangeToChips, std::bind_front(&WeaponAnswers::ToChips, this));
    gate.On(IWeaponServer::RequestGainChangeRune1, [this] { return Draw(1); });
    gate.On(IWeaponServer::RequestGainChangeRune2, [this] { return Draw(2); });
    gate.On(IWeaponServer::RequestGainChangeRune3, [this] { return Draw(3); });
    gate.On(IWeaponServer::RequestNotShowPlanTipsToday, [this] {
        data().isShowPlanTipsToday = false;
        return true;
    });
    gate.On(IWeaponServer::RequestCombinationRune, std::bind_front(&WeaponAnswers::Combine, this));
    gate.On(IWeaponServer::RequestUpdateRunePlan,
            [this](const std::string& name, const Dict<int, Guid>& runes) -> Ref<RunePlan> {
                // Only a plan already saved is changed; its runes are replaced as a whole, while
                // its name and time of making stay.
                const Ref<RunePlan>* plan = data().runePlans.Find(name);
                if (!plan || !Fits(runes))
                    return nullptr;
                (*plan)->runeDic = runes;
                return *plan;
            });
    gate.On(IWeaponServer::RequestLookRunePlan, [this](const std::string& name) {
        if (const Ref<RunePlan>* plan = data().runePlans.Find(name))
            (*plan)->runeChangeDic.Clear();
    });
}

// A missing row or column reads as 0. That suits qualities and levels; where a 0 would make
// something free, the cell is read through an optional instead.
int WeaponAnswers::Cell(const std::string& table, int id, const std::string& column) const {
    const SampleTable& rows = server.Table(table);
    return rows.HasRow(id) && rows.HasColumn(column) ? rows.Int(id, column) : 0;
}

// Keeps two cases apart: a missing row or column costs 0, while a cell that holds no number gives
// no value, which the callers refuse.
std::optional<int> WeaponAnswers::Price(const std::string& table, int id, const std::string& column) const {
    const SampleTable& rows = server.Table(table);
    return rows.HasRow(id) && rows.HasColumn(column) ? rows.Number(id, column) : 0;
}

// Puts the rune into the bag without telling the client, as the constructor needs; Equip and
// GiveRunes push the new item themselves.
Ref<RuneItem> WeaponAnswers::StockRune(int id, int count, bool single) {
    const Ref<RuneItem> rune = New<RuneItem>();
    rune->UUID = Guid::NewGuid();
    rune->itemType = BackPackEnum::ItemType::Item_Rune;
    rune->templateID = id;
    rune->count = count;
    rune->single = single;
    rune->quality = BackPackEnum::ItemQualityEnum{Cell("rune_attribute", id, "qlty")};
    server.Get<BackPackAnswers>()->bag->items.Set(rune->UUID, rune);
    return rune;
}

Guid WeaponAnswers::HeroGuid(int heroID) const {
    const Ref<hero::DBHeroData> hero = server.Get<HeroAnswers>()->Find(heroID);
    // An unowned hero gives the empty GUID, which Weapon takes as having no weapon.
    return hero ? hero->dbhero->guid : Guid::Empty;
}

// Looks up by the hero's table id, where WeaponOf looks up by GUID. Either one makes a missing
// weapon at level 1 of step 1 and stores it, so later calls find the same record.
Ref<HeroWeapon> WeaponAnswers::Weapon(int heroID) {
    const Guid guid = HeroGuid(heroID);
    if (guid.IsEmpty())
        return nullptr;
    if (const Ref<HeroWeapon> weapon = WeaponOf(guid))
        return weapon;
    const Ref<HeroWeapon> weapon = New<HeroWeapon>();
    weapon->weaponID = guid;
    weapon->templateID = Cell("hero", heroID, "weapons_id");
    weapon->level = 1;
    weapon->step = 1;
    return data().weapons.Add(guid, weapon);
}

Ref<RuneItem> WeaponAnswers::Rune(Guid guid) const {
    const Ref<backpack::ItemData>* item = server.Get<BackPackAnswers>()->bag->items.Find(guid);
    return item ? As<RuneItem>(*item) : nullptr;
}

Ref<HeroWeapon> WeaponAnswers::WeaponOf(Guid heroGuid) const {
    const Ref<HeroWeapon>* weapon = data().weapons.Find(heroGuid);
    if (weapon)
        return *weapon;
    // A weapon that the client made for itself is made here as well.
    if (const Ref<hero::DBHeroData>* owned = server.Get<HeroAnswers>()->heroes->allHeroData.Find(heroGuid)) {
        // The hero's GUID becomes the weapon's ID, which lets UpgradeWeapon find the hero by the
        // weapon's ID alone.
        const Ref<HeroWeapon> made = New<HeroWeapon>();
        made->weaponID = heroGuid;
        made->templateID = Cell("hero", (*owned)->dbhero->cardId, "weapons_id");
        made->level = 1;
        made->step = 1;
        return data().weapons.Add(heroGuid, made);
    }
    return nullptr;
}

void WeaponAnswers::TakeOff(Guid rune) {
    for (const Ref<HeroWeapon>& weapon : data().weapons.Values())
        for (const auto& [hole, worn] : weapon->runeGuid)
            if (worn == rune) {
                // Removing changes the dictionary being walked, so the method returns at once
                // rather than going on with the loop.
                weapon->runeGuid.Remove(hole);
                return;
            }
}

// Searches for the row of the same type and rarity whose level and energy lie that much higher:
// (id, 1, 0) finds the next level at the same energy, (id, 0, 1) the next energy at the same
// level. Callers read 0 as no further row, so no rune may have the id 0.
int WeaponAnswers::Next(int id, int levels, int energies) {
    const SampleTable& runes = server.Table("rune_attribute");
    if (!runes.HasRow(id))
        return 0;
    for (const int row : runes.ids())
        if (runes.Int(row, "rune_type_id") == runes.Int(id, "rune_type_id") &&
            runes.Int(row, "rarity") == runes.Int(id, "rarity") &&
            runes.Int(row, "rune_lv") == runes.Int(id, "rune_lv") + levels &&
            runes.Int(row, "rune_energy_lv") == runes.Int(id, "rune_energy_lv") + energies)
            return row;
    return 0;
}

void WeaponAnswers::ChangeTemplate(const Ref<RuneItem>& rune, int id) {
    // A new record takes the old one's place under the same GUID, so weapons and plans that name
    // the rune go on finding it, while a reference already held still shows the former template.
    const Ref<RuneItem> changed = New<RuneItem>();
    changed->UUID = rune->UUID;
    changed->itemType = rune->itemType;
    changed->templateID = id;
    changed->count = rune->count;
    changed->single = rune->single;
    changed->quality = BackPackEnum::ItemQualityEnum{Cell("rune_attribute", id, "qlty")};
    server.Get<BackPackAnswers>()->bag->items.Set(changed->UUID, changed);
    gate.Push(IBackPackClient::ChangeItem, Ref<backpack::ItemData>(changed));
}

Ref<RuneItem> WeaponAnswers::GiveRunes(int id, int count) {
    if (count < 1 || !server.Table("rune_attribute").HasRow(id))
        return nullptr;
    // A worn rune is a single one of its own, and never grows.
    if (const Ref<RuneItem> stack =
            As<RuneItem>(server.Get<BackPackAnswers>()->GivenTo(BackPackEnum::ItemType::Item_Rune, id))) {
        // A stack that grows sends only its new count; a new stack is sent as a whole item below.
        stack->count = BackPackAnswers::Added(stack->count, count);
        gate.Push(IBackPackClient::ChangeItemCount, stack->UUID, stack->count);
        return stack;
    }
    const Ref<RuneItem> rune = StockRune(id, count, false);
    gate.Push(IBackPackClient::AddItem, Ref<backpack::ItemData>(rune));
    return rune;
}

// Asks whether one such rune would fit, so that Draw and Combine can refuse before they use
// anything up.
bool WeaponAnswers::Takes(int id) const {
    return server.Get<RewardAnswers>()->FitsPaid(
        {{eRewardType::BackPack, ToNumber(BackPackEnum::ItemType::Item_Rune), id, 1}});
}

bool WeaponAnswers::TakeRune(const Ref<RuneItem>& rune, int count) {
    return server.Get<BackPackAnswers>()->Take(rune, count);
}

bool WeaponAnswers::Pay(int gold) {
    return server.Get<MoneyAnswers>()->Spend(MoneyAnswers::Currency::Gold, gold);
}

bool WeaponAnswers::UpgradeWeapon(Guid weaponID) {
    const Ref<HeroWeapon> weapon = WeaponOf(weaponID);
    // At level 10 a step is full, and only evolving leads further.
    if (!weapon || weapon->level >= LevelsPerStep)
        return false;
    const int total = TotalLevel(*weapon);
    const SampleTable& levels = server.Table("weapons_lv");
    // The row of the present total holds the price, and the row after it proves that there is a
    // level to reach: at level 3 of step 2, row 13 is paid and row 14 must exist.
    if (!levels.HasRow(total + 1) || !levels.HasRow(total))
        return false;
    // A weapon stays below its hero's level.
    const Ref<hero::DBHeroData>* hero = server.Get<HeroAnswers>()->heroes->allHeroData.Find(weaponID);
    if (hero && total >= (*hero)->dbhero->level)
        return false;
    // The items are every group of the row that names one, as the window lists them, each weighed as the row gives
    // it; the purse takes them and the gold, or nothing.
    // Each cell read checked: one of no number would read as 0, and take nothing of it.
    List<MoneyAnswers::Item> items;
    for (int n = 1; levels.HasColumn("itemtype" + std::to_string(n)); ++n) {
        const std::string group = std::to_string(n);
        const std::optional<int> item = levels.Number(total, "item" + group);
        if (!item)
            return false;
        // A group that names no item is left out before its kind and amount are read, so those
        // cells may hold anything.
        if (*item <= 0)
            continue;
        const std::optional<int> kind = levels.Number(total, "itemtype" + group);
        // The amount is read only when the kind was a number, so the one check below covers both
        // cells.
        const std::optional<int> amount = kind ? levels.Number(total, "amount" + group) : std::nullopt;
        if (!amount)
            return false;
        items.Add({BackPackEnum::ItemType{*kind}, *item, *amount});
    }
    const std::optional<int> price = levels.Number(total, "gold");
    if (!price || !server.Get<MoneyAnswers>()->SpendSilently({{MoneyAnswers::Currency::Gold, *price}}, items))
        return false;
    ++weapon->level;
    return true;
}

bool WeaponAnswers::EvolveWeapon(Guid weaponID) {
    const Ref<HeroWeapon> weapon = WeaponOf(weaponID);
    const SampleTable& steps = server.Table("weapons_evolve");
    // The row of the present step gives the cost, and the next row shows that there is a step to
    // evolve to.
    if (!weapon || weapon->level < LevelsPerStep || !steps.HasRow(weapon->step + 1) || !steps.HasRow(weapon->step))
        return false;
    // A count below 0, from the row, or of no number, which would read as 0, would evolve the weapon for nothing.
    const std::optional<int> needed = steps.Number(weapon->step, "amount1");
    if (!needed || *needed < 0)
        return false;
    int64_t still = *needed;
    const Ref<BackPackAnswers> bag = server.Get<BackPackAnswers>();
    // The materials of the weapons' values in their order, each up to its last step, each using what is left of its
    // stock: a material named twice does not count what it held twice.
    List<MoneyAnswers::Item> items;
    // What the walk has already set aside of each material; a material not met before starts at 0.
    std::map<int, int64_t> taking;
    for (size_t i = 0; i < rows::envolveItemIDs.size() && still > 0; ++i) {
        // A material serves only up to its own last step; past that it is passed over, however
        // many are held.
        if (server.Value(rows::envolveMaxs[i], rows::EvolveOtherwise) < weapon->step)
            continue;
        const int material = server.Value(rows::envolveItemIDs[i], rows::EvolveOtherwise);
        int64_t& taken = taking[material];
        // Needing 10 with 3 of the first material and 20 of the second uses 3 and 7. With 5 held
        // of a material named twice and 8 needed, the first pass uses 5, the second finds 5 - 5 =
        // 0 and adds nothing, and the 3 still missing refuse the evolution.
        const int64_t used = std::min(bag->Count(BackPackEnum::ItemType::Item_Normal, material) - taken, still);
        if (used <= 0)
            continue;
        items.Add({BackPackEnum::ItemType::Item_Normal, material, used});
        taken += used;
        still -= used;
    }
    // The bag weighs what the walk would take once more, and takes all of it or nothing.
    if (still > 0 || !bag->Take(items))
        return false;
    ++weapon->step;
    // Level 0, not 1: the ten levels of the step just ended are now counted by the step, so the
    // total stays the same.
    weapon->level = 0;
    return true;
}

// Returns the GUID of the rune that went in, which differs from the one asked for when it was
// split off a stack, so the caller has to go by the answer.
Guid WeaponAnswers::Equip(Guid weaponID, int index, Guid runeID) {
    const Ref<HeroWeapon> weapon = WeaponOf(weaponID);
    Ref<RuneItem> rune = Rune(runeID);
    if (!weapon || !rune || !HoleOpen(*weapon, index))
        return Guid::Empty;
    if (!rune->single) {
        // A single rune is split off the stack to go in.
        if (!TakeRune(rune, 1))
            return Guid::Empty;
        // The reference held here keeps the old stack's record alive, so its template can still be
        // read even if the last rune was taken. The split rune gets a GUID of its own.
        rune = StockRune(rune->templateID, 1, true);
        gate.Push(IBackPackClient::AddItem, Ref<backpack::ItemData>(rune));
    }
    // A rune worn elsewhere moves here instead of sitting in two holes. The rune that filled this
    // hole needs no step of its own: it never left the bag, and only its GUID is overwritten.
    TakeOff(rune->UUID);
    weapon->runeGuid.Set(index, rune->UUID);
    return rune->UUID;
}

bool WeaponAnswers::UnEquip(Guid weaponID, int index) {
    const Ref<HeroWeapon> weapon = WeaponOf(weaponID);
    return weapon && weapon->runeGuid.Remove(index);
}

Ref<RunePlan> WeaponAnswers::SavePlan(const std::string& name, const Dict<int, Guid>& runes) {
    // A plan may name holes that are still locked, since it belongs to no weapon; UsePlan checks
    // them against the weapon it is put on.
    if (name.empty() || runes.IsEmpty() || data().runePlans.ContainsKey(name) ||
        data().runePlans.Count() >= MostPlans || !Fits(runes))
        return nullptr;
    const Ref<RunePlan> plan = New<RunePlan>();
    plan->name = name;
    plan->createTime = Clock::Current().LocalNow();
    plan->runeDic = runes;
    return data().runePlans.Add(name, plan);
}

bool WeaponAnswers::UsePlan(Guid weaponID, const std::string& name) {
    const Ref<HeroWeapon> weapon = WeaponOf(weaponID);
    const Ref<RunePlan>* plan = data().runePlans.Find(name);
    if (!weapon || !plan)
        return false;
    // All holes are checked before the first rune is taken off, so a plan that is refused leaves
    // every weapon as it was.
    for (const auto& [hole, rune] : (*plan)->runeDic)
        if (!HoleOpen(*weapon, hole))
            return false;
    // The plan's runes may be on other weapons; without this step two weapons would name the same
    // rune.
    for (const auto& [hole, rune] : (*plan)->runeDic)
        TakeOff(rune);
    // Replaces the whole set, so a rune in a hole that the plan leaves out comes off too.
    weapon->runeGuid = (*plan)->runeDic;
    return true;
}

bool WeaponAnswers::HoleOpen(const HeroWeapon& weapon, int index) const {
    // The range check must come first, as the index goes straight into the table of unlock levels.
    if (index < 0 || index >= Holes)
        return false;
    return TotalLevel(weapon) >=
           server.Value(weapon::rows::holeUnlockLevel[static_cast<size_t>(index)], weapon::rows::HoleUnlockOtherwise);
}

// Checks that each hole number exists and each GUID is a rune in the bag, and no more.
bool WeaponAnswers::Fits(const Dict<int, Guid>& runes) const {
    for (const auto& [hole, rune] : runes)
        if (hole < 0 || hole >= Holes || !Rune(rune))
            return false;
    return true;
}

bool WeaponAnswers::Worn(Guid rune) const {
    for (const Ref<HeroWeapon>& weapon : data().weapons.Values())
        for (const auto& [hole, worn] : weapon->runeGuid)
            if (worn == rune)
                return true;
    return false;
}

bool WeaponAnswers::UpgradeRune(Guid main, Guid material, bool refine) {
    const Ref<RuneItem> rune = Rune(main);
    const Ref<RuneItem> eaten = Rune(material);
    // A rune cannot eat itself, and a worn one cannot be eaten, which would leave its GUID in a
    // hole with no rune behind it.
    if (!rune || !eaten || main == material || Worn(material))
        return false;
    // An upgrade eats a rune of another type at the same level, a refinement one of the same type and energy.
    const auto cell = [this](const RuneItem& of, const char* column) {
        return Cell("rune_attribute", of.templateID, column);
    };
    const bool sameType = cell(*eaten, "rune_type_id") == cell(*rune, "rune_type_id");
    // The condition names the refusals. With a rune of type 1, level 3, an upgrade accepts type 2
    // at level 3 and refuses type 1 or level 4; a refinement accepts type 1 of equal energy,
    // whatever its level.
    if (refine ? !sameType || cell(*eaten, "rune_energy_lv") != cell(*rune, "rune_energy_lv")
               : sameType || cell(*eaten, "rune_lv") != cell(*rune, "rune_lv"))
        return false;
    // Looked up before paying, so a rune already at its highest costs nothing.
    const int next = refine ? Next(rune->templateID, 0, 1) : Next(rune->templateID, 1, 0);
    if (next == 0)
        return false;
    // The price goes by what the rune is now, not by what it becomes: a refinement reads the row
    // of its energy, an upgrade the row of its level.
    const std::optional<int> gold = refine ? Price("rune_refine", cell(*rune, "rune_energy_lv"), "gold")
                                           : Price("rune_lv", cell(*rune, "rune_lv"), "gold");
    if (!gold || !Pay(*gold))
        return false;
    TakeRune(eaten, 1);
    ChangeTemplate(rune, next);
    return true;
}

int WeaponAnswers::ToChips(const List<Guid>& runes) {
    // Chips at their most take no more runes, and a worn rune is never given up.
    if (data().chipsAmount >= MostChips)
        return 0;
    // The whole list is checked before the first rune is taken, so one unknown or worn rune
    // refuses it all.
    for (const Guid guid : runes)
        if (!Rune(guid) || Worn(guid))
            return 0;
    int chips = 0;
    // Each rune is looked up again, since a GUID listed twice may be gone by its second turn. One
    // rune is taken for each mention, not the whole stack.
    for (const Guid guid : runes)
        if (const Ref<RuneItem> rune = Rune(guid); rune && TakeRune(rune, 1))
            chips += ChipsPerRune;
    // Holding 1950 and giving three runes makes 300 chips, of which only 50 are added to reach
    // 2000.
    const int added = std::min(chips, MostChips - data().chipsAmount);
    data().chipsAmount += added;
    return chips;
}

Ref<RuneItemShownData> WeaponAnswers::Draw(int index) {
    // Any other index falls to the third slot, but the range check comes before every use of it
    // and also guards the index into the thresholds. A filled slot means that this draw was taken.
    Ref<RuneItemShownData>& slot = index == 1 ? data().transRune1 : index == 2 ? data().transRune2 : data().transRune3;
    // Each draw is taken once in a cycle: the chips stay until all three are taken.
    if (index < 1 || index > 3 || data().chipsAmount < DrawThresholds[index - 1] || slot)
        return nullptr;
    // The rune drawn is weighed with the bag before the draw is taken.
    const int id = DrawnRunes[draws % std::size(DrawnRunes)];
    if (!Takes(id))
        return nullptr;
    // Counted only once the rune is known to fit, so a refused draw offers the same rune next
    // time.
    ++draws;
    GiveRunes(id, 1);
    const Ref<RuneItemShownData> shown = New<RuneItemShownData>();
    shown->templateID = id;
    shown->level = Cell("rune_attribute", id, "rune_lv");
    shown->energy = Cell("rune_attribute", id, "rune_energy_lv");
    slot = shown;
    // A single draw takes no chips: at 600 the first two are open, and the third waits for 2000.
    // The last one taken ends the cycle by emptying both the chips and the slots. The answer has
    // its own reference, so clearing the slot does not lose it.
    if (data().transRune1 && data().transRune2 && data().transRune3) {
        data().chipsAmount = 0;
        data().transRune1 = data().transRune2 = data().transRune3 = nullptr;
    }
    return shown;
}

CombinationRune WeaponAnswers::Combine(Guid main, Guid rune1, Guid rune2) {
    const Ref<RuneItem> first = Rune(main);
    const Ref<RuneItem> second = Rune(rune1);
    const Ref<RuneItem> third = Rune(rune2);
    if (!first || !second || !third)
        return CombinationRune::ItemIsNull;
    const int next = Next(first->templateID, 1, 0);
    if (next == 0)
        return CombinationRune::MaxLevel;
    // The three GUIDs may name one stack, so they are counted first: the same stack named three
    // times must hold 3, while three different ones need 1 each.
    Dict<Guid, int> taking;
    for (const Ref<RuneItem>& rune : {first, second, third})
        ++taking.GetOrAdd(rune->UUID);
    for (const auto& [guid, count] : taking)
        if (Rune(guid)->count < count)
            return CombinationRune::ItemCountNotEnough;
    // The rune made is weighed with the bag before the gold and the runes are taken.
    if (!Takes(next))
        return CombinationRune::ItemAddFaile;
    // A price of no number is refused as a failed making is: it names no gold that the player lacks.
    const std::optional<int> gold = Price("rune_attribute", next, "gold");
    if (!gold)
        return CombinationRune::ItemAddFaile;
    // The last step that can refuse, so the runes are touched only after the gold is paid.
    if (!Pay(*gold))
        return CombinationRune::MoneyNotEnough;
    for (const auto& [guid, count] : taking) {
        // A worn rune may be used here, unlike in UpgradeRune, so it leaves its hole before it
        // leaves the bag.
        TakeOff(guid);
        TakeRune(Rune(guid), count);
    }
    // The rune made joins the loose stacks, so it is not worn even where the main rune was.
    GiveRunes(next, 1);
    return CombinationRune::Success;
}

} // namespace game::standin
