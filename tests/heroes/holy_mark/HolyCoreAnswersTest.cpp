#include "records/holy_mark/Remote.h"
#include "tests/heroes/holy_mark/HolyMarkTestSupport.h"
#include "tests/shell/support/Ledger.h"

namespace game::holy_mark {
namespace {

// The strength window asks only for what the rules allow, so the request goes to the stand-in directly. A refused
// one fails and changes no count; a granted one changes exactly what it paid for.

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
}

INSTANTIATE_TEST_SUITE_P(Requests, HolyCoreAnswersTest,
                         testing::Values(Feeding{"AMarkNamedTwice", Fed::SpareTwice}, Feeding{"AWornMark", Fed::Worn},
                                         Feeding{
                                             "Granted",
                                             Fed::Spare,
                                             {{"Gold", -100}, {"Item_HolyMark 10203", -1}, {"NormalRefineStone", +5}}}),
                         [](const testing::TestParamInfo<Feeding>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::holy_mark
