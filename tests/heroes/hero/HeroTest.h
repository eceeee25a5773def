#pragma once

#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/hero/HeroLogic.h"
#include "heroes/hero/HeroPlugin.h"
#include "heroes/hero/api/HeroTables.h"
#include "records/hero/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::hero {

using backpack::ItemType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using ProType = battle::ProType;

// Of the sample content.
constexpr int Brann = 1001, Isolt = 1002, Wren = 1003, Odo = 1004, Sable = 1005, Corvin = 1006, Mira = 1007;
constexpr int NoviceJournal = 3001, FieldManual = 3002, StarStone = 30003, DawnCrystal = 2021;
constexpr int KeenEdge = 5; // the skill that Corvin's third star unlocks

/// A source of attributes or skills that a test fills.
class TestSource final : public Object, public ICalculateProsTemplates, public IGetSkillTemplates {
public:
    PropertySet GetPros(IHeroPublic& hero) override { return pros; }
    SkillLevels GetSkills(IHeroPublic& hero) override { return skills; }

    PropertySet pros;
    SkillLevels skills;
};

/// Owns the handlers of a test.
class Listener final : public Object {};

/// Notes each announcement of the hero logic.
class Announcements final : public Object {
public:
    explicit Announcements(IHeroLogic& heroes) {
        heroes.onHeroChanged.Add(this, [this](eHeroChangeType flag, const Ref<IHeroPublic>& hero,
                                              const Ref<HeroSynBaseData>&) { seen.push_back({flag, hero->resID()}); });
    }

    int CountOf(eHeroChangeType flag) const {
        return static_cast<int>(std::ranges::count_if(seen, [&](const auto& entry) { return entry.first == flag; }));
    }

    std::vector<std::pair<eHeroChangeType, int>> seen;
};

/// The stand-in starts with no heroes, relations, hearts or items; a test gives what it needs before EnterGame.
class HeroTest : public GameTest {
protected:
    static constexpr int WeaponSystem = 31;

    HeroTest() {
        answers->heroes->allHeroData.Clear();
        answers->heroes->HeroRelationMsges.Clear();
        answers->heroes->HeroHeartUpValueMsges.Clear();
        answers->newHeros.Clear();
        bag->bag->items.Clear();
        // The weapons add nothing while their system is shut.
        server.Get<standin::SystemOpenAnswers>()->Lock(WeaponSystem);
    }

    Guid Own(int heroID, int level = 1, int star = 1, int quality = 0) {
        const int startingQuality = quality > 0 ? quality : server.Table("hero").Int(heroID, "rarity");
        return answers->Own(heroID, level, star, startingQuality)->dbhero->guid;
    }
    void Stock(ItemType kind, int id, int count) { bag->Stock(kind, id, count); }

    static Ref<HeroLogic> heroes() { return HeroLogic::singleton(); }
    static Ref<Hero> HeroOf(int heroID) { return Cast<Hero>(heroes()->FindHeroByResID(heroID)); }
    /// Another start of the heroes, as at a login.
    void PushAll() {
        gate.Push(IHeroClient::SetAllDatasInfo, answers->heroes, answers->newHeros);
        Settle();
    }

    const Ref<standin::HeroAnswers> answers = server.Get<standin::HeroAnswers>();
    const Ref<standin::BackPackAnswers> bag = server.Get<standin::BackPackAnswers>();
};

} // namespace game::hero
