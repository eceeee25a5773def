// Every jump of the sample switch table, through the whole client.

#include "economy/shop/ShopMgr.h"
#include "standin/activity/ActivityAnswers.h"
#include "tables/SystemSwitchMgr.h"
#include "tables/TableMgrClient.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

namespace game {
namespace {

class SampleSwitchesTest : public GameTest {
protected:
    SampleSwitchesTest() {
        // The sample's events, with the Moon Trial among them, at a level that opens its stages.
        server.Get<standin::ActivityAnswers>()->activities =
            standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        server.player->baseInfo->level = 12;
    }
};

// Each switch opens its window where its goods are sold or its screen is; a row added to the table needs a case here.
TEST_F(SampleSwitchesTest, EachOpensItsWindowOnItsPage) {
    const auto shop = [] { return shop::ShopMgr::singleton()->CurrentShopID(); };
    const struct {
        int id;
        const char* window;
        std::function<bool()> onItsPage;
    } cases[] = {
        {16, "BackPackUI", [] { return true; }},
        // The idle main line, with the player's level and experience bar: where a player gains levels.
        {301, "MainLine", [] { return IsShown("MainLineUI/lvTxt") && IsShown("MainLineUI/expRoot"); }},
        {2301, "ShopUI", [&] { return shop() == 3; }}, // Top up: the diamond packs
        {2306, "ShopUI", [&] { return shop() == 6; }}, // Shops, Offers, Gifts: the pop-up gifts
        {2311, "UIActivity", [] { return IsShown("SevenDateDiscountUI"); }},
        {4002, "UIActivity", [] { return IsShown("GrowFundUI"); }},
        {2901, "ActivityStageUI", [] { return IsShown("ActivityStageUI/Stage0"); }},
        {3001, "GetCardUI", [] { return true; }},  // summoning, where the summon missions are done
        {3901, "UIChatRoom", [] { return true; }}, // the chat, where the chat missions are
    };
    StartMessaging(); // the chat's rooms, which its window joins
    EnterGame();
    StepToHome();
    List<int> ids, tested;
    for (const auto& row : TableMgrClient::singleton()->_SystemSwitch->items())
        ids.Add(row->m_id);
    for (const auto& c : cases)
        tested.Add(c.id);
    EXPECT_EQ(ids, tested);
    for (const auto& [id, window, onItsPage] : cases) {
        SystemSwitchMgr::singleton()->SwitchToSystem(id);
        EXPECT_NO_THROW(StepUntil([&] { return IsOpen(window); })) << "switch " << id << " opens no " << window;
        Settle();
        EXPECT_TRUE(onItsPage()) << "switch " << id;
        UIMgr::singleton()->Close(window);
        Settle();
    }
}

} // namespace
} // namespace game
