#include "base/Format.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "tests/modes/dungeon/DungeonTest.h"

#include <vector>

namespace game::dungeon {
namespace {

using RoomSeatTest = DungeonTest;

// A long name keeps to its seat: the plate's name line runs onto a second line inside the seat rather than into the
// next one, and the name is the server's, whole.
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
    EXPECT_EQ(name->text(), "Oren of the Deep Mine");
    const Rect seatRect = ScreenRectOf(*seat), lineRect = ScreenRectOf(*line);
    EXPECT_LE(lineRect.right(), seatRect.right());
    EXPECT_GE(lineRect.y, seatRect.y);
    EXPECT_LE(lineRect.y + lineRect.height, seatRect.y + seatRect.height);
    for (const Rect& glyph : name->BoxesOf(0, static_cast<int>(name->text().size())))
        EXPECT_LE(glyph.right(), line->rect().width / 2 + 1) << "a glyph past the line's end";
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
        EXPECT_LE(ScreenRectOf(*line).right(), ScreenRectOf(*seat).right());
    }
    ASSERT_GE(sizes.size(), 2u);
    EXPECT_THAT(sizes, testing::Each(sizes.front()));
}

} // namespace
} // namespace game::dungeon
