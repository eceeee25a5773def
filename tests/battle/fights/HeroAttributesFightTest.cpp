// The player's heroes fight with the attributes that the client's hero model gives them: every source that the hero
// window counts (card, relation, rarity, factor board, holy marks and core, weapon and runes, keepsakes) reaches the
// fighter that the stand-in computes.

#include "engine/canvas/text/Label.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/grow_up/ui/HeroGrowUpUI.h"
#include "heroes/grow_up/ui/tabs/attributes/ShuXingDetail.h"
#include "heroes/grow_up/ui/tabs/attributes/ShuXingItem.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/main_line/MainLineLogic.h"
#include "records/hero/DBHero.h"
#include "records/keepsake/KeepsakeData.h"
#include "standin/factor/FactorAnswers.h"
#include "standin/holy_mark/HolyMarkAnswers.h"
#include "standin/keepsake/KeepsakeAnswers.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/weapon/WeaponAnswers.h"
#include "tests/battle/fights/FightTest.h"
#include "ui/windows/UIMgr.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game::main_line {
namespace {

using battle::FightResult;
using battle::ProType;

constexpr int StartingLevel = 1002; // whose boss is stage 5
constexpr int HarderLevel = 1003;   // whose boss is stage 6
constexpr int Sable = 1005;         // level 1, with nothing but the weapon that every hero has

class HeroAttributesFightTest : public FightTest {
protected:
    using Figures = std::map<ProType, std::string>;

    HeroAttributesFightTest() { server.Get<standin::MainLineAnswers>()->bossDelay = 0; }

    /// The boss fight of a level, with the main line's stored team.
    Ref<battle::PlaceFightData> Fight(int level = StartingLevel) {
        server.Get<standin::MainLineAnswers>()->levelID = level;
        StepSeconds(11); // past the client's cool-down
        Player::Me()->GetPlayerLogic<MainLineLogic>()->EnterFight();
        Settle();
        return Received();
    }
    static Ref<hero::IHeroPublic> Hero(int heroId) {
        return Player::Me()->GetPlayerLogic<hero::IHeroPublicLogic>()->GetHeroPublic(heroId);
    }
    /// A fighter's attributes but its current HP, which a hero outside a fight does not have.
    static std::map<ProType, double> Pros(const battle::PropertySet& pros) {
        std::map<ProType, double> sorted(pros.begin(), pros.end());
        sorted.erase(ProType::HP_Current);
        return sorted;
    }
    static const battle::PlaceRoleData& RoleOf(const battle::PlaceFightData& record, int heroId) {
        for (const auto& role : record.roles)
            if (role->camp == 1 && role->cardId == heroId)
                return *role;
        throw Error("the record has no fighter of that hero");
    }
    /// The figures that the hero's attributes tab shows, by type.
    Figures WindowFigures(int heroId) {
        Player::Me()->GetPlayerLogic<hero::IHeroLogic>()->OpenHeroGrowUp(heroId, grow_up::HeroGrowUpInfoState::GrowUp,
                                                                         hero::HeroGrowUpMenuType::ShuXing, {});
        StepSeconds(1);
        const auto window = UIMgr::singleton()->FindView<grow_up::HeroGrowUpUI>(grow_up::HeroGrowUpName);
        const auto tab =
            window ? As<grow_up::ShuXingDetail>(window->Detail(hero::HeroGrowUpMenuType::ShuXing)) : nullptr;
        Figures shown;
        if (tab)
            for (const Ref<Node>& row : tab->SimpleContent->children())
                if (const auto item = row->Get<grow_up::ShuXingItem>())
                    shown[item->mType] = item->value->text();
        UIMgr::singleton()->Close(grow_up::HeroGrowUpName);
        StepSeconds(1);
        return shown;
    }
    /// The same figures for a fighter's attributes.
    static Figures FiguresOf(const battle::PlaceRoleData& role, const Figures& types) {
        Figures figures;
        for (const auto& [type, text] : types)
            figures[type] = battle::PlaceFightEnum::GetProValue(type, role.pros.Get(type));
        return figures;
    }
    /// What Sable can gain, one source each, in the stand-in's state; the client learns of it at the next login.
    std::vector<std::pair<std::string, std::function<void()>>> Gains() {
        const auto weapons = server.Get<standin::WeaponAnswers>();
        const auto marks = server.Get<standin::HolyMarkAnswers>();
        const auto boards = server.Get<standin::FactorAnswers>();
        const auto heroes = server.Get<standin::HeroAnswers>();
        const auto keepsakes = server.Get<standin::KeepsakeAnswers>();
        return {
            {"a weapon of level 9", [weapons] { weapons->Weapon(Sable)->level = 9; }},
            {"a rune in the weapon", [weapons] { weapons->Weapon(Sable)->runeGuid.Set(0, weapons->typeTwo1->UUID); }},
            {"a holy mark", [marks] { marks->Wear(Sable, 0, marks->Stock(10404, {3, 2})); }},
            {"two steps of the factor board", [boards] { boards->Board(Sable)->factorModStep = 2; }},
            {"a relation at its top", [heroes] { heroes->SetRelation(Sable, 600); }},
            {"a higher quality", [heroes] { heroes->Find(Sable)->dbhero->quality = 5; }},
            {"a keepsake's part",
             [keepsakes] {
                 const auto part = New<keepsake::KeepsakeData>();
                 part->CollectStateDic.Set(0, true);
                 keepsakes->state->CollectKeepsakesDic.Set(9001, part);
             }},
        };
    }
    /// The hero fought with the attributes that the client gives it, and that its attributes tab showed before.
    static void ExpectFoughtAsShown(const battle::PlaceFightData& record, int heroId, const Figures& shown) {
        SCOPED_TRACE("hero " + std::to_string(heroId));
        const battle::PlaceRoleData& role = RoleOf(record, heroId);
        EXPECT_EQ(Pros(role.pros), Pros(Hero(heroId)->GetPublicPro()));
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(FiguresOf(role, shown), shown);
    }
};

TEST_F(HeroAttributesFightTest, TheStartingTeamFightsWithTheAttributesThatItsHeroesWindowsShow) {
    // Brann wears holy marks, a core of level 2 and a rune, and his relation is at its top; Isolt's weapon is of
    // level 9 with two runes, and her board has three steps; Corvin and Mira have relations, and Mira a full board.
    const List<int> team{1001, 1002, 1006, 1007};
    EnterGame();
    std::map<int, Figures> shown;
    for (const int heroId : team)
        shown[heroId] = WindowFigures(heroId);
    const Ref<battle::PlaceFightData> record = Fight();
    ASSERT_TRUE(record);
    for (const int heroId : team) {
        const battle::PropertySet card = Hero(heroId)->GetCardPro();
        EXPECT_GT(RoleOf(*record, heroId).pros.Get(ProType::HP_Max), card.Get(ProType::HP_Max)) << "hero " << heroId;
        ExpectFoughtAsShown(*record, heroId, shown[heroId]);
    }
}

TEST_F(HeroAttributesFightTest, EachSourceThatAHeroGainsStrengthensItsFighterAsItsWindowShows) {
    EnterGame();
    SetTeam(team::TeamMapType::MainLine, {HeroGuid(Sable)});
    Figures shown = WindowFigures(Sable);
    Ref<battle::PlaceFightData> record = Fight();
    ASSERT_TRUE(record);
    ExpectFoughtAsShown(*record, Sable, shown);
    for (const auto& [gain, arrange] : Gains()) {
        SCOPED_TRACE(gain);
        const std::map<ProType, double> before = Pros(RoleOf(*record, Sable).pros);
        arrange();
        Relogin();
        EnterGame();
        shown = WindowFigures(Sable);
        record = Fight();
        ASSERT_TRUE(record);
        EXPECT_NE(Pros(RoleOf(*record, Sable).pros), before) << "the fighter did not change";
        ExpectFoughtAsShown(*record, Sable, shown);
    }
}

TEST_F(HeroAttributesFightTest, AHeroWithEverySourceWinsTheBossThatItLosesBare) {
    EnterGame();
    SetTeam(team::TeamMapType::MainLine, {HeroGuid(Sable)});
    Ref<battle::PlaceFightData> record = Fight(HarderLevel);
    ASSERT_TRUE(record);
    EXPECT_NE(record->winCamp, FightResult::Victory);

    for (const auto& [gain, arrange] : Gains())
        arrange();
    Relogin();
    EnterGame();
    const Figures shown = WindowFigures(Sable);
    record = Fight(HarderLevel);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->winCamp, FightResult::Victory);
    ExpectFoughtAsShown(*record, Sable, shown);
}

} // namespace
} // namespace game::main_line
