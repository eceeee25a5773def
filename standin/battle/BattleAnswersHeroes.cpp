// The attributes and skills with which the player's heroes fight: every source's share, from the state of the
// stand-in's other answers, summed by the rules that the client's hero model uses for the same hero.

#include "standin/battle/BattleAnswers.h"

#include "heroes/factor/api/FactorShare.h"
#include "heroes/hero/api/BattleProperty.h"
#include "heroes/hero/api/HeroShares.h"
#include "heroes/holy_mark/api/HolyMarkShare.h"
#include "heroes/keepsake/api/KeepsakeShare.h"
#include "heroes/personality/api/PersonalityShare.h"
#include "heroes/weapons/api/WeaponShare.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/factor/FactorAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/holy_mark/HolyMarkAnswers.h"
#include "standin/keepsake/KeepsakeAnswers.h"
#include "standin/personality/PersonalityAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "standin/weapon/WeaponAnswers.h"

namespace game::standin {
namespace {

using hero::ProFrom_Type;

} // namespace

// Collects one share per source and leaves the adding up to CombineShares. A source whose answers
// are absent adds no share, while the card and rarity shares are always present.
hero::HeroPros BattleAnswers::Attributes(const hero::DBHeroData& hero) const {
    rules.Ready();
    const hero::DBHero& record = *hero.dbhero;
    const int heroId = record.cardId;
    const Ref<BackPackAnswers> bag = server.Get<BackPackAnswers>();
    const Ref<SystemOpenAnswers> systems = server.Get<SystemOpenAnswers>();
    // Without the answers that know which systems are open, a system counts as closed.
    const auto isOpen = [&](int system) { return systems && systems->IsUnlocked(system); };
    // Gives null when there is no bag or the bag lacks the item, so the share functions that
    // receive this lookup may be handed null for a guid.
    const auto item = [&](Guid guid) {
        const Ref<backpack::ItemData>* found = bag ? bag->bag->items.Find(guid) : nullptr;
        return found ? *found : nullptr;
    };

    // In the order in which the client's features register their sources.
    List<hero::SourceShare> shares;
    // Factor boards, like holy marks and weapons, are filed under the hero's own guid, while the
    // share's rules go by its card id.
    if (const Ref<FactorAnswers> factors = server.Get<FactorAnswers>())
        shares.Add(
            {ProFrom_Type::Factor, factor::FactorShare(heroId, factors->db->allHeroFactorData.Get(record.guid))});
    // A hero without holy mark data gets no share at all. Whether the core system is open is
    // passed on as a flag, so a closed core does not keep the share itself out.
    if (const Ref<HolyMarkAnswers> marks = server.Get<HolyMarkAnswers>())
        if (const Ref<holy_mark::HolyMarkData> worn = marks->db->allHeroHolyMarkData.Get(record.guid))
            shares.Add(
                {ProFrom_Type::HolyMark,
                 holy_mark::HolyMarkShare(
                     heroId, record.guid, worn, [&](Guid mark) { return As<holy_mark::DBHolyMarkData>(item(mark)); },
                     isOpen(holy_mark::HolyCoreSystemID()))});
    // The same template serves as the fallback for another player's hero that lists no attributes.
    shares.Add({ProFrom_Type::Card,
                hero::BattleProperty::ComputeProsTemplate(heroId, record.level, record.quality, record.starLevel)});
    // A negative level means no share; level 0 still adds one.
    if (const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>())
        if (const int level = hero::RelationLevel(heroId, heroes->RelationValue(heroId)); level >= 0)
            shares.Add({ProFrom_Type::Relation, hero::RelationShare(heroId, level)});
    shares.Add({ProFrom_Type::Rarity, hero::RarityShare(heroId, record.quality)});
    // While the weapon system is closed, neither a stored weapon nor a starting one adds
    // attributes.
    if (const Ref<WeaponAnswers> weapons = server.Get<WeaponAnswers>(); weapons && isOpen(weapon::WeaponSystemID())) {
        const Ref<weapon::HeroWeapon>* stored = weapons->db->weaponData->weapons.Find(record.guid);
        // The starting weapon stands in only where nothing is stored for the hero. If the weapon
        // found is null, the share is left out.
        if (const Ref<weapon::HeroWeapon> worn = stored ? *stored : weapon::StartingWeapon(record.guid, heroId))
            shares.Add({ProFrom_Type::Weapon,
                        weapon::WeaponShare(*worn, [&](Guid rune) { return As<weapon::RuneItem>(item(rune)); })});
    }
    // Takes no hero or card, so the collected keepsakes give the same share whichever hero is
    // asked about.
    if (const Ref<KeepsakeAnswers> keepsakes = server.Get<KeepsakeAnswers>())
        shares.Add({ProFrom_Type::Keepsake, keepsake::KeepsakeShare(keepsakes->state->CollectKeepsakesDic)});
    return hero::CombineShares(shares);
}

// Mirrors Attributes for skills: one share per source, merged at the end. Only the card's share is
// certain to be there.
Dict<int, int> BattleAnswers::Skills(const hero::DBHeroData& hero) const {
    rules.Ready();
    const hero::DBHero& record = *hero.dbhero;
    const Ref<BackPackAnswers> bag = server.Get<BackPackAnswers>();

    // In the order in which the client's features register their sources. The weapon's skills do not wait for the
    // weapons to open; a hero without a stored weapon wears one without runes, which gives none.
    List<hero::SkillShare> shares;
    // Levels are passed on as the card gives them, without the filter on positive levels that is
    // used when fetters are worked out.
    shares.Add({hero::SkillFrom_Type::Card, hero::CardSkills(record.cardId, record.starLevel)});
    // Personalities are looked up by card id, unlike the weapon below, which belongs to the hero's
    // guid.
    if (const Ref<PersonalityAnswers> personalities = server.Get<PersonalityAnswers>())
        shares.Add({hero::SkillFrom_Type::WenZhang, personality::PersonalitySkills(*personalities->db, record.cardId)});
    // Both the entry and the reference in it are checked, as the weapon is dereferenced in the
    // next step.
    if (const Ref<WeaponAnswers> weapons = server.Get<WeaponAnswers>())
        if (const Ref<weapon::HeroWeapon>* worn = weapons->db->weaponData->weapons.Find(record.guid); worn && *worn)
            shares.Add({hero::SkillFrom_Type::WuQi, weapon::WeaponSkills(**worn, [&](Guid rune) {
                            // The bag may be missing and the rune may not be in it; either way the
                            // weapon's rules receive null for that rune.
                            const Ref<backpack::ItemData>* found = bag ? bag->bag->items.Find(rune) : nullptr;
                            return found ? As<weapon::RuneItem>(*found) : nullptr;
                        })});
    return hero::CombineSkills(shares);
}

} // namespace game::standin
