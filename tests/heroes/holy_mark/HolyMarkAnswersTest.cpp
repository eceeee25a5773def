#include "standin/holy_mark/HolyMarkAnswers.h"
#include "records/holy_mark/Remote.h"
#include "tests/heroes/holy_mark/HolyMarkTestSupport.h"
#include "tests/shell/support/Ledger.h"

namespace game::holy_mark {
namespace {

// The windows ask only for what the rules allow, so these requests go to the stand-in directly. A refused one fails
// and changes no count; a granted one changes exactly what it paid for.

constexpr int SpareBlue = 10203; // in the bag, worth 50 experience and five whetstones back

enum class Fed { Spare, SpareTwice, Worn };

struct Feeding {
    const char* name;
    Fed fed;
    Ledger::Changes changes = {}; // empty when refused
};

class HolyCoreAnswersTest : public HolyMarkTest, public testing::WithParamInterface<Feeding> {};

TEST_P(HolyCoreAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Feeding& c = GetParam();
    EnterGame();
    const Guid spare =
        logic()
            ->GetHolyMarkSortDic(-1)
            .Find([](const Ref<LocalHolyMarkData>& view) { return view->dBHolyMarkData->templateID == SpareBlue; })
            ->dBHolyMarkData->UUID;
    const List<Guid> list = c.fed == Fed::Spare        ? List<Guid>{spare}
                            : c.fed == Fed::SpareTwice ? List<Guid>{spare, spare}
                                                       : List<Guid>{GoldOfSlot(0)->UUID};
    Ledger ledger(*this);
    const Ref<HolyCoreResult> answer =
        Await<Ref<HolyCoreResult>>(Player::Me()->SendR(IHolyMarkServer::HolyCoreStrength, Hero()->guid(), list));
    EXPECT_EQ(answer && answer->result == HolyMarkEnum::eHolyMarkResult::Success, !c.changes.empty());
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Requests, HolyCoreAnswersTest,
                         testing::Values(Feeding{"AMarkNamedTwice", Fed::SpareTwice}, Feeding{"AWornMark", Fed::Worn},
                                         Feeding{
                                             "Granted",
                                             Fed::Spare,
                                             {{"Gold", -100}, {"Item_HolyMark 10203", -1}, {"NormalRefineStone", +5}}}),
                         [](const testing::TestParamInfo<Feeding>& info) { return std::string(info.param.name); });

/// Hero 1001 (level 10) wears 10105 in slot 0, of kind 1; 10204 and 20204 (for level 30) of kind 2 lie in the bag.
struct OneKey {
    const char* name;
    bool ownHero;
    int second; // the mark for slot 1, or 0 for none
    bool granted = false;
};

class OneKeyEquipAnswersTest : public HolyMarkTest, public testing::WithParamInterface<OneKey> {};

TEST_P(OneKeyEquipAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const OneKey& c = GetParam();
    EnterGame();
    Dict<int, Guid> slots; // for a hero not owned, nothing: any mark would be refused by the slot's kind
    if (c.ownHero)
        slots.Set(0, GoldOfSlot(0)->UUID);
    if (c.second != 0)
        slots.Set(1, logic()
                         ->GetHolyMarkSortDic(-1)
                         .Find([&](const Ref<LocalHolyMarkData>& view) {
                             return view->dBHolyMarkData->templateID == c.second;
                         })
                         ->dBHolyMarkData->UUID);
    const Guid hero = c.ownHero ? Hero()->guid() : Guid::NewGuid();
    Ledger ledger(*this);
    const Ref<HolyMarkDataResult> answer =
        Await<Ref<HolyMarkDataResult>>(Player::Me()->SendR(IHolyMarkServer::OneKeyEquipHolyMark, hero, slots));
    EXPECT_EQ(answer && answer->isSuccess, c.granted);
    if (c.second != 0)
        EXPECT_EQ(
            server.Get<standin::HolyMarkAnswers>()->db->allHeroHolyMarkData.Get(Hero()->guid())->holyMarkSlots.Get(1) ==
                slots[1],
            c.granted);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Requests, OneKeyEquipAnswersTest,
                         testing::Values(OneKey{"ForAHeroNotOwned", false, 0},
                                         OneKey{"AboveTheHerosLevel", true, 20204},
                                         OneKey{"Granted", true, 10204, true}),
                         [](const testing::TestParamInfo<OneKey>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::holy_mark
