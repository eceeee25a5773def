/*
 * Turns what the player holds into a map from count name to number, and compares two such maps.
 * Counts asks the features' logic objects for their figures, while CountOf and Of build entries
 * under the same names from rewards, so that what a window shows can be set against what moved.
 * The baseline in `recorded` is taken on construction and replaced by ExpectChanged and
 * ExpectSameAfterRelogin, so each check measures from the one before it. A name missing from a map
 * is compared as 0, which is why a feature that is absent may simply write nothing.
 */
#include "tests/shell/support/Ledger.h"

#include "base/Format.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/privilege/api/PrivilegePublicPlugin.h"
#include "economy/profile/Tables.h"
#include "economy/reward/api/RewardListSort.h"
#include "economy/summon/api/IGetCardClientLogic.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/keepsake/api/IKeepsakeLogic.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "records/hero/DBHero.h"
#include "records/privilege/PrivilegeData.h"
#include "records/reward/RewardSet.h"
#include "records/weapon/WeaponData.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/UnionMember.h"
#include "social/guild/model/ClientUnion.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tests/shell/support/GameTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Changes = Ledger::Changes;
using money::MoneyEnum::TypeEnum;
using ItemType = backpack::BackPackEnum::ItemType;

// CountItems and CountOf both build their names here, and a reward is matched with the bag by that
// string alone, so the wording may change only in this one place.
std::string ItemCount(ItemType kind, int templateID) {
    return Format("{0} {1}", EnumName(kind), templateID);
}

std::string PrivilegeCount(int id) {
    return Format("privilege {0}", id);
}

// Without `what` it names the number of owned copies, as "hero 1005"; with "star" it gives "hero
// 1005 star".
std::string HeroCount(int resID, std::string_view what = {}) {
    return what.empty() ? Format("hero {0}", resID) : Format("hero {0} {1}", resID, what);
}

// Writes an entry for a balance of 0 too, which compares the same as no entry.
void CountCurrencies(Changes& counts) {
    const auto purse = FindPlayerLogic<money::IMoneyLogic>();
    if (!purse)
        return;
    for (const TypeEnum type : EnumValues<TypeEnum>())
        counts[EnumName(type)] = purse->GetMoneyCount(type);
}

void CountItems(Changes& counts) {
    const auto bag = FindPlayerLogic<backpack::IBackPackLogic>();
    if (!bag)
        return;
    // The bag is asked by kind, so the list names every enumerator; a kind left out here would
    // move unnoticed.
    List<ItemType> kinds;
    for (const ItemType kind : EnumValues<ItemType>())
        kinds.Add(kind);
    // Adds rather than assigns, because one template may lie in several stacks: stacks of 99 and 5
    // give 104.
    for (const auto& item : bag->GetTypeItems(kinds, {}))
        counts[ItemCount(item->I_itemType(), item->I_templateID())] += item->I_count();
}

// Copies of one template share their names, so level, star and quality are sums over the copies.
// With one copy at level 10, a second that arrives at level 1 moves "hero 1005 level" from 10 to
// 11, which is the +1 that Of expects.
void CountHeroes(Changes& counts) {
    const auto heroes = FindPlayerLogic<hero::IHeroLogic>();
    if (!heroes)
        return;
    const auto mine = heroes->GetMyHeros();
    counts["heroes"] = mine.Count();
    for (const auto& hero : mine) {
        ++counts[HeroCount(hero->resID())];
        counts[HeroCount(hero->resID(), "level")] += hero->dbHero()->dbLevel();
        counts[HeroCount(hero->resID(), "star")] += hero->dbHero()->dbStarLevel();
        counts[HeroCount(hero->resID(), "quality")] += hero->dbHero()->dbQuality();
    }
}

// Weapon figures are summed over the copies of a template, as CountHeroes does with levels; a hero
// without a weapon adds nothing. Favour is assigned instead, since it is read once for each row of
// the hero table.
void CountGrowth(Changes& counts) {
    const auto heroes = FindPlayerLogic<hero::IHeroLogic>();
    if (const auto weapons = FindPlayerLogic<weapon::IWeaponLogic>(); weapons && heroes)
        for (const auto& hero : heroes->GetMyHeros())
            if (const Ref<weapon::HeroWeapon> weapon = weapons->GetWeapon(hero->guid())) {
                counts[HeroCount(hero->resID(), "weapon level")] += weapon->level;
                counts[HeroCount(hero->resID(), "weapon step")] += weapon->step;
            }
    if (const auto keepsakes = FindPlayerLogic<keepsake::IKeepsakePublicLogic>())
        counts["keepsake parts"] = keepsakes->CollectedCount();
    // Favour is kept by template, for heroes not owned too.
    if (const Ref<HeroTable> rows = HeroTable::singleton(); rows && heroes)
        for (const Ref<hero_ITEM>& row : rows->items())
            if (const Ref<hero::HeroRelationData> relation = heroes->GetRelationData(row->id);
                relation && relation->relationValue != 0)
                counts[HeroCount(row->id, "favour")] = relation->relationValue;
}

// The seconds that each privilege has left, which stand still while the clock does.
void CountPrivileges(Changes& counts) {
    const auto privileges = FindPlayerLogic<privilege::IPrivilegeClientLogic>();
    if (!privileges)
        return;
    // OverSecond is a moment, not a length, so the present second is taken from it. A privilege
    // whose moment has come gets no entry and thereby compares as 0 seconds left.
    const int now = TimeMgr::singleton()->totalSecond();
    for (const privilege::PrivilegeRes& row : privileges->GetAllPrivilegeRes())
        if (const Ref<privilege::PrivilegeData> data = privileges->GetPrivilegeData(row.privilegeID);
            data && data->OverSecond > now)
            counts[PrivilegeCount(row.privilegeID)] = data->OverSecond - now;
}

void CountPlayer(Changes& counts) {
    const Ref<Player> me = Player::Me();
    if (!me || !me->baseInfo())
        return;
    // The experience held counts only from the start of the present level, so what the levels
    // below took is added back. If level 1 needs 100, a player who goes from 90 at level 1 to 20
    // at level 2 moves from 90 to 120, a gain of 30.
    const int level = me->baseInfo()->level;
    counts["player level"] = level;
    // All the experience ever gained, so that a gain across levels counts as the gain.
    int64_t exp = me->baseInfo()->exp;
    for (int below = 1; below < level; ++below)
        if (const auto row = profile::player_lv_Table::Find(below))
            exp += row->needexp;
    counts["player exp"] = exp;
}

// Each mode is looked up on its own, and its data is tested as well as its logic object, so one
// that is absent or has no data yet leaves the others' counts unaffected.
void CountModes(Changes& counts) {
    if (const auto tower = FindPlayerLogic<tower::IBabelLogic>(); tower && tower->towerData) {
        counts["tower level"] = tower->towerData->LevelID;
        counts["tower chests"] = tower->towerData->notReceiveRewardLevels.Count();
        if (const auto own = tower->towerData->myRankingMsg) {
            counts["tower floors"] = own->levelCount;
            counts["tower score"] = own->Score;
        }
    }
    if (const auto guild = FindPlayerLogic<guild::IUnionClientLogic>(); guild && guild->selfUnion) {
        counts["guild fund"] = guild->selfUnion->UnionFund;
        for (const auto& member : guild->GetUnionMemberList())
            if (member->plyNetID.guid == Player::Me()->baseInfo()->guid)
                counts["guild contribution"] = member->ContributeValue;
    }
    if (const auto arena = FindPlayerLogic<arena::IArenaPublicLogic>())
        counts["arena rank"] = arena->Ranking();
    if (const auto wheel = FindPlayerLogic<wheel_war::IWheelWarClientLogic>())
        if (const auto data = wheel->PublicData()) {
            counts["wheel war week score"] = data->weekScore;
            counts["wheel war today's best"] = data->toDayMaxScore;
        }
    if (const auto summons = FindPlayerLogic<summon::IGetCardClientLogic>(); summons && summons->dbData())
        counts["summon draws left"] = summons->dbData()->dayLeftNum;
    if (const auto city = FindPlayerLogic<city_walk::ICityWalkLogic>())
        if (const Ref<city_walk::CityWalkPublicDatas> data = city->GetPublicData())
            counts["finger energy"] = data->FigerEnergy;
}

// std::to_string brings the minus itself, so only a gain needs its sign added; 0 stays bare.
std::string Signed(int64_t change) {
    return (change > 0 ? "+" : "") + std::to_string(change);
}

} // namespace

// The lookup creates a missing name at 0 before adding, so names found on one side only are kept.
// Gold +50 plus Gold -50 leaves no Gold entry at all.
Changes Changes::operator+(const Changes& other) const {
    Changes sum = *this;
    for (const auto& [count, change] : other)
        if ((sum[count] += change) == 0)
            sum.erase(count);
    return sum;
}

Changes Changes::operator-() const {
    Changes negated;
    for (const auto& [count, change] : *this)
        negated[count] = -change;
    return negated;
}

// The names come in the map's sorted order, so equal changes give equal text.
std::string Changes::ToString() const {
    std::string text;
    for (const auto& [count, change] : *this)
        text += (text.empty() ? "" : ", ") + count + " " + Signed(change);
    return text.empty() ? "nothing" : text;
}

// Settling comes first, since an answer still under way would otherwise land after the baseline
// and be taken for a change of the first step.
Ledger::Ledger(GameTest& test) : test(test) {
    test.Settle();
    recorded = Counts();
}

// Starts from an empty map on each call, which the summing helpers rely on. It reads the client's
// current logic objects and keeps none of them, so it works as well after a relogin.
Changes Ledger::Counts() {
    Changes counts;
    CountCurrencies(counts);
    CountItems(counts);
    CountHeroes(counts);
    CountGrowth(counts);
    CountPrivileges(counts);
    CountPlayer(counts);
    CountModes(counts);
    return counts;
}

int64_t Ledger::Recorded(const std::string& count) const {
    const auto found = recorded.find(count);
    return found == recorded.end() ? 0 : found->second;
}

// Goes through the names of all three maps, so that a count which appeared, vanished or was
// expected but never came is seen too. Gold from 100 to 335 with +235 expected gives no line; with
// +200 expected it gives one. An empty result means that all agreed.
std::string Ledger::Differences(const Changes& before, const Changes& after, const Changes* expected) const {
    // Static, so that the reference below has something to refer to when no change is given.
    static const Changes none;
    const Changes& wanted = expected ? *expected : none;
    std::set<std::string> names;
    for (const Changes* counts : std::initializer_list<const Changes*>{&before, &after, &wanted})
        for (const auto& entry : *counts)
            names.insert(entry.first);

    const auto countIn = [](const Changes& counts, const std::string& name) {
        const auto found = counts.find(name);
        return found == counts.end() ? int64_t{0} : found->second;
    };
    std::string differences;
    for (const std::string& name : names) {
        if (ignored.contains(name))
            continue;
        const int64_t was = countIn(before, name);
        const int64_t now = countIn(after, name);
        const int64_t shown = countIn(wanted, name);
        if (now - was == shown)
            continue;
        // Each line begins with its own line break, so the callers can append the result straight
        // after their heading.
        differences += Format("\n  {0}: {1} -> {2}", name, was, now);
        if (expected)
            differences += Format(", changed by {0} where {1} was shown", Signed(now - was), Signed(shown));
    }
    return differences;
}

void Ledger::ExpectChanged(const Changes& expected) {
    test.Settle();
    const Changes now = Counts();
    if (const std::string differences = Differences(recorded, now, &expected); !differences.empty())
        ADD_FAILURE() << "the counts moved otherwise than expected (" << expected.ToString() << "):" << differences;
    // ADD_FAILURE does not end the test, so the record is renewed after a failure as well; the
    // next step is then measured from the real state and does not report the same difference
    // again.
    recorded = now;
}

void Ledger::ExpectSameAfterRelogin() {
    test.Settle();
    const Changes before = Counts();
    // Must be read beside the first counts and before the relogin, as it marks the moment from
    // which the elapsed seconds are reckoned.
    const int startSecond = TimeMgr::singleton()->totalSecond();
    test.Relogin();
    test.EnterGame();
    test.Settle();
    Changes after = Counts();
    // The frames of the new login take a few seconds off the privileges' time left.
    const int elapsed = TimeMgr::singleton()->totalSecond() - startSecond;
    // Puts back the time that the login took: 3600 seconds left before and 3595 after, with 5
    // elapsed, compare as equal. Other counts do not run with the clock and are left as they are.
    for (auto& [name, count] : after)
        if (name.starts_with("privilege "))
            count += elapsed;
    if (const std::string differences = Differences(before, after, nullptr); !differences.empty())
        ADD_FAILURE() << "a relogin gave other counts than the client held:" << differences;
    recorded = after;
}

// The names must be those that Counts writes, or a reward that was paid correctly would show as
// two differences.
std::string Ledger::CountOf(const Reward& reward) {
    switch (reward.mainType) {
    case eRewardType::Money:
        // For money the reward's id is the currency's enumerator value, so it converts directly.
        return EnumName(TypeEnum{reward.id});
    case eRewardType::BackPack:
        return ItemCount(ItemType{reward.subType}, reward.id);
    case eRewardType::Hero:
        return HeroCount(reward.id);
    case eRewardType::PlayerProperty: // the player's experience, as every window shows it
        return "player exp";
    case eRewardType::Privilege:
        return PrivilegeCount(reward.id);
    default:
        // Counts writes no name of this form, so expecting such a reward fails with a change of 0
        // instead of passing unnoticed.
        return Format("{0} {1}/{2}", EnumName(reward.mainType), reward.subType, reward.id);
    }
}

Changes Ledger::Of(const Reward& reward) {
    if (reward.mainType == eRewardType::Privilege) {
        // Each adds its length to the time left.
        const Ref<privilege::IPrivilegeTemplate> row =
            privilege::PrivilegePublicPlugin::GetPrivilegeTemplate(reward.id);
        // The count of a privilege is in seconds, not pieces: 2 of a privilege that lasts 86400
        // seconds add 172800. Without a row the change is 0.
        return {{CountOf(reward), int64_t{reward.count} * (row ? row->Duration() : 0)}};
    }
    // For a hero this first entry is the number of copies; the rest of what a new copy moves is
    // added below.
    Changes changes{{CountOf(reward), reward.count}};
    if (reward.mainType == eRewardType::Hero) {
        // A hero arrives at level 1 with its row's stars, of the reward's quality or else its row's rarity, and, where
        // heroes wear weapons, with its row's weapon at level 1 of step 1.
        changes["heroes"] = reward.count;
        changes[HeroCount(reward.id, "level")] = reward.count;
        // Figures are multiplied by the number of heroes, matching the sums in CountHeroes: 2
        // heroes with 3 stars each give "star" +6. Zero figures are left out, so that they do not
        // clutter the text of the expected changes.
        if (const Ref<hero_ITEM> row = HeroTable::Find(reward.id)) {
            if (row->star != 0)
                changes[HeroCount(reward.id, "star")] = reward.count * row->star;
            if (const int quality = reward.quality > 0 ? reward.quality : row->rarity; quality != 0)
                changes[HeroCount(reward.id, "quality")] = reward.count * quality;
            // Asks for the same logic object as CountGrowth, so weapon changes are expected only
            // where weapons are counted.
            if (FindPlayerLogic<weapon::IWeaponLogic>()) {
                changes[HeroCount(reward.id, "weapon level")] = reward.count;
                changes[HeroCount(reward.id, "weapon step")] = reward.count;
            }
        }
    }
    return changes;
}

// Several rewards that name one count add up, so two cells of 100 Gold expect +200.
Changes Ledger::Of(const RewardSet& rewards) {
    Changes changes;
    for (const Reward& reward : rewards)
        changes = changes + Of(reward);
    return changes;
}

// Looks before each wait, so a window already open costs no waiting; otherwise six waits of 20
// seconds make up the two minutes. On failure it returns no changes, and an ExpectChanged given
// that result then expects nothing to have moved.
Changes Ledger::ShownIn(const std::string& windowName, std::string_view path) {
    for (int i = 0; i < 6 && !ScreenUser::IsOpen(windowName); ++i)
        test.StepSeconds(20);
    if (!ScreenUser::IsOpen(windowName)) {
        ADD_FAILURE() << windowName << " did not open";
        return {};
    }
    test.Step(3);
    return Shown(path);
}

// Adds up the nodes found one by one, so a cell that lies below two of them counts twice. A path
// that finds no node gives no changes and no failure.
Changes Ledger::Shown(std::string_view path) {
    Changes changes;
    for (const Ref<Node>& root : autopilot::FindAll(path))
        changes = changes + Shown(root);
    return changes;
}

// A missing node, image or sprite leaves the picture empty, which matches no currency and ends in
// the failure below. A label of "300" beside the Gold picture gives Gold -300, ready to be added
// to what was bought.
Changes Ledger::Price(const Ref<Node>& icon, const Ref<Label>& amount) {
    const Ref<Image> image = icon ? icon->Get<Image>() : nullptr;
    const std::string picture = image && image->sprite() ? image->sprite()->name : std::string();
    // Both kinds of diamonds have one picture, which counts as all diamonds.
    List<TypeEnum> types{TypeEnum::SystemYB};
    for (const TypeEnum type : EnumValues<TypeEnum>())
        types.Add(type);
    for (const TypeEnum type : types)
        if (const Ref<money::IMoneyTemplate> row = money::MoneyPublicPlugin::GetMoneyTemplate(type);
            row && !picture.empty() && row->I_iconimg() == picture)
            return {{std::string(EnumName(type)), -std::stoll(amount->text())}};
    ADD_FAILURE() << "the picture \"" << picture << "\" is no currency's";
    return {};
}

Changes Ledger::Shown(const Ref<Node>& root) {
    Changes changes;
    // Cells that are inactive, or below an inactive node, are passed over, since the player does
    // not see what they hold.
    for (const auto& cell : root->GetAllBelow<reward::RewardDataBinder>())
        if (cell->node()->activeInTree())
            changes = changes + Of(cell->data);
    return changes;
}

} // namespace game
