#include "base/Format.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "tests/modes/dungeon/DungeonTest.h"

#include <vector>

namespace game::dungeon {
namespace {

using RoomSeatTest = DungeonTest;

// The player plate's name line is wider than a seat of the room editor: a long name shrinks, and is cut, until it ends
// inside its seat instead of running into the next one.
TEST_F(RoomSeatTest, ALongNameEndsInsideItsSeat) {
    answers->Player("Oren")->name = "Oren of the Deep Mine";
    EnterGame();
    OpenHub();
    ASSERT_TRUE(EnterRoom102());
    Settle();
    const Ref<Node> seat = autopilot::Find("TeamEditor_DiXiaCheng/Seat0");
    const Ref<Node> line = autopilot::Find("TeamEditor_DiXiaCheng/Seat0/textName");
    ASSERT_TRUE(seat && line);
    const Ref<Label> name = line->Get<Label>();
    ASSERT_TRUE(name);
    EXPECT_THAT(name->text(), testing::StartsWith("Oren of"));
    EXPECT_THAT(name->text(), testing::EndsWith("..."));
    EXPECT_LT(name->fontSize(), 22);
    const Rect lineRect = ScreenRectOf(*line);
    const float textEnd = lineRect.x + name->preferredWidth() * lineRect.width / line->rect().width;
    EXPECT_LE(textEnd, ScreenRectOf(*seat).right());
    Screenshot("RoomSeats");
}

// The seated players' names show in one size, whichever is long: a short name beside a long one is no larger.
TEST_F(RoomSeatTest, EverySeatedNameShowsInOneSizeThatFits) {
    answers->Player("Oren")->name = "Oren.Brookside";
    EnterGame();
    OpenHub();
    ASSERT_TRUE(EnterRoom102());
    Settle();
    std::vector<int> sizes;
    for (const char* name : {"Seat0", "Seat1", "Seat2"}) {
        SCOPED_TRACE(name);
        const Ref<Node> seat = autopilot::Find(Format("TeamEditor_DiXiaCheng/{0}", name));
        const Ref<Node> line = autopilot::Find(Format("TeamEditor_DiXiaCheng/{0}/textName", name));
        if (!seat || !line || !line->activeInTree())
            continue;
        const Ref<Label> label = line->Get<Label>();
        ASSERT_TRUE(label);
        sizes.push_back(label->fontSize());
        const Rect lineRect = ScreenRectOf(*line);
        EXPECT_LE(lineRect.x + label->preferredWidth() * lineRect.width / line->rect().width,
                  ScreenRectOf(*seat).right());
    }
    ASSERT_GE(sizes.size(), 2u);
    EXPECT_THAT(sizes, testing::Each(sizes.front()));
}

} // namespace
} // namespace game::dungeon
