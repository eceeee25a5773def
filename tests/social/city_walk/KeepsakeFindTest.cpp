// "Find" on a keepsake's part opens the city with the part's item marked.

#include "heroes/keepsake/api/IKeepsakeLogic.h"
#include "heroes/keepsake/ui/KeepsakeMainUI.h"
#include "social/city_walk/api/Windows.h"
#include "tests/social/city_walk/CityWalkTest.h"
#include "ui/windows/UIMgr.h"

namespace game::city_walk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Lantern = 9001;   // Brann's: moonpetal, timber, star shard
constexpr int Moonpetal = 2003; // a keepsake of Brann and Odo
constexpr int Timber = 2002;    // nobody's
constexpr int StarShard = 2004; // Brann's alone

class KeepsakeFindTest : public CityWalkTest {
protected:
    /// The lantern's part that asks for the item, in the open collection.
    Ref<keepsake::KeepsakeItemUI> Part(int itemID) {
        if (!IsOpen(keepsake::KeepsakeMainUIName)) {
            Open(keepsake::KeepsakeMainUIName);
            StepSeconds(1);
        }
        const auto window = UIMgr::singleton()->FindView<keepsake::KeepsakeMainUI>(keepsake::KeepsakeMainUIName);
        for (const Ref<Node>& cell : window->keepsakeCollectItemRoot->children())
            if (const auto row = cell->Get<keepsake::KeepsakeCollectItemUI>(); row && row->KeepsakeID == Lantern)
                for (const Ref<keepsake::KeepsakeItemUI>& part : row->items)
                    if (part->item && part->item->I_templateID() == itemID)
                        return part;
        return nullptr;
    }
    void Find(int itemID) {
        const Ref<keepsake::KeepsakeItemUI> part = Part(itemID);
        ASSERT_TRUE(part);
        part->JumpToCitywalk();
        Settle();
    }
};

TEST_F(KeepsakeFindTest, FindOpensTheCityWithTheItemMarkedWhenAHeroWhoBringsItWalksThere) {
    EnterGame();
    Part(Moonpetal);
    Screenshot("KeepsakeFind");
    Tap("XinWuCollectItem/Find"); // the moonpetal's cell comes first
    StepUntil([] { return IsOpen(CityWalkMainName); });
    Step(3);
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::SignItem), ElementsAre(std::tuple{Moonpetal}));
    EXPECT_EQ(Logic()->GetPublicData()->NowSignItemID, Moonpetal);

    // Once more from the open city: it is opened again, with the new mark.
    Logic()->RemoveHero(Brann);
    Find(StarShard); // Brann is owned but not in the city: asked first
    EXPECT_THAT(Tips(), IsEmpty());
    Tap("MessageBox/OK");
    StepUntil([] { return IsOpen(CityWalkMainName); });
    Step(3);
    EXPECT_THAT(gate.CallsOf(ICityWalkServer::SignItem), ElementsAre(std::tuple{Moonpetal}, std::tuple{StarShard}));
}

TEST_F(KeepsakeFindTest, FindTellsWhyTheCityCannotHelp) {
    EnterGame();
    Find(Timber);
    EXPECT_THAT(Tips(), ElementsAre("No hero you have met can bring this keepsake."));

    Logic()->RemoveHero(Brann);
    Find(StarShard);
    Tap("MessageBox/Cancel");
    Step(3);
    EXPECT_FALSE(IsOpen(CityWalkMainName));
    WaitOutTips();

    SetClock({2024, 3, 10, 23, 0});
    Find(Moonpetal);
    EXPECT_THAT(Tips(), ElementsAre("The city walk is not open yet."));
    EXPECT_FALSE(IsOpen(CityWalkMainName));
    EXPECT_EQ(gate.CountOf(ICityWalkServer::SignItem), 0);
}

} // namespace
} // namespace game::city_walk
