#include "base/Text.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/idle/SeatShowFight.h"
#include "battle/stage/fighters/Role.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Camera.h"
#include "modes/rift/Values.h"
#include "modes/rift/idle/SKLXFightManager.h"
#include "modes/rift/ui/SeatWidgets.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/values/Value_Table.h"
#include "tests/modes/rift/RiftTest.h"
#include "ui/widgets/layout/UIBind3D.h"

namespace game::rift {
namespace {

class RiftShowTest : public RiftTest {
protected:
    static Ref<replay::SeatShowFight> Show() { return As<replay::SeatShowFight>(replay::IBattleField::singleton()); }
    static Ref<stage::Role> RoleOf(int id) {
        // Null for an id with no fighter, which the name plate test relies on for empty seats.
        // Show() is dereferenced unchecked, so a room must be open.
        const Ref<replay::PlaceRoleAIData> fighter = Show()->FindFighter(id);
        return fighter ? fighter->role() : nullptr;
    }
};

TEST_F(RiftShowTest, TheShowStandsOnTheRoomsAnchorsInFrontOfItsOwnCamera) {
    EnterRoomAt(3);
    StepSeconds(2);
    ASSERT_TRUE(Show());
    const Ref<stage::Role> hero = RoleOf(1), monster = RoleOf(replay::seat::MonsterRoleID);
    ASSERT_TRUE(hero);
    ASSERT_TRUE(monster);
    // The middle room's first stand and the monster's, in the field's frame.
    EXPECT_TRUE(IsNear(Show()->GetIdToPos(1), {-2.4f, 0, 1.2f}));
    EXPECT_TRUE(IsNear(Show()->GetIdToPos(replay::seat::MonsterRoleID), {0, 0, 1.5f}));
    EXPECT_TRUE(IsNear(Show()->GetIdToPos(12), {2.4f, 0, -1.2f}));
    EXPECT_FLOAT_EQ(hero->node()->worldScale().x, 1.4f) << "the field is in world units, whatever the canvas";
    // The show's camera sees both, wherever the window stands.
    const Ref<Camera> camera = NodeAt("ShiKongLieXiRoomUI")->FindBelow("SKLXCamera")->Get<Camera>();
    for (const Ref<stage::Role>& role : {hero, monster}) {
        // Viewport coordinates run from 0 to 1 across the camera's view, so the bounds below keep
        // each fighter a tenth of the view away from every edge.
        const Vector3 seen = camera->WorldToViewport(role->node()->position());
        EXPECT_GT(seen.x, 0.1f);
        EXPECT_LT(seen.x, 0.9f);
        EXPECT_GT(seen.y, 0.1f);
        EXPECT_LT(seen.y, 0.9f);
        // A point behind the camera can project to the same x and y, so the depth is checked on
        // its own.
        EXPECT_GT(seen.z, 0);
    }
    Screenshot("RiftShow");

    // Another hero on seat 2 makes that slot's fighter only.
    List<int> seated = Show()->heroIDs();
    // Index 1 is the seat of role 2. It gets the hero id of index 0, so the two roles differing
    // below shows that fighters belong to seats and are not shared by hero id.
    seated[1] = seated[0];
    SKLXClientBridgeDelegate::InitData(seated, {}, {}, nullptr, nullptr, {}, nullptr);
    StepSeconds(1);
    // Compares identity: seat 1 did not change, so its role must be the same object and not a
    // rebuilt one.
    EXPECT_EQ(RoleOf(1), hero);
    ASSERT_TRUE(RoleOf(2));
    EXPECT_NE(RoleOf(2), hero);
}

// The layout's ground tile lies under the show, where its fighters stand, rather than as an empty strip above the
// bottom bar: the show keeps to the middle of the screen on a 16:9 and a 4:3 one.
TEST_F(RiftShowTest, TheGroundTileLiesUnderTheFightersFeet) {
    EnterRoomAt(3);
    StepSeconds(2);
    ASSERT_TRUE(Show());
    const Ref<Camera> camera = NodeAt("ShiKongLieXiRoomUI")->FindBelow("SKLXCamera")->Get<Camera>();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        // The layout needs frames to follow the new window size before any rectangle is read.
        Step(3);
        SCOPED_TRACE(size.x);
        Ref<Node> tile;
        for (const Ref<Node>& each : NodeAt("ShiKongLieXiRoomUI/Tiles")->children())
            if (each->activeInTree())
                tile = each;
        // The loop keeps the last active child. With none active the tile stays null, and the test
        // stops before dereferencing it.
        ASSERT_TRUE(tile);
        const Rect ground = ScreenRectOf(*tile);
        for (const Ref<stage::Role>& role : {RoleOf(1), RoleOf(replay::seat::MonsterRoleID)}) {
            ASSERT_TRUE(role);
            const Vector3 seen = camera->WorldToViewport(role->node()->position());
            // Turns fractions of the view into window pixels, the units of the tile's rectangle:
            // 0.5 across a 1280 wide window is 640.
            const Vector2 feet{seen.x * size.x, seen.y * size.y};
            EXPECT_TRUE(ground.Contains(feet)) << feet.x << "," << feet.y << " off " << ground.x << "," << ground.y
                                               << " " << ground.width << "x" << ground.height;
        }
    }
}

TEST_F(RiftShowTest, EachSeatsNamePlateFloatsOverItsHeroAboveTheModelsHeight) {
    EnterRoomAt(3);
    StepSeconds(2);
    ASSERT_TRUE(Show());
    int bound = 0;
    for (int slot = 0; slot < Show()->heroIDs().Count(); ++slot) {
        const Ref<stage::Role> hero = RoleOf(replay::seat::RoleIdOf(slot, Show()->heroIDs().Count()));
        const Ref<Node> plate = NodeAt("ShiKongLieXiRoomUI")->FindBelow(Format("plate{0}", slot), Search::All);
        ASSERT_TRUE(plate);
        const Ref<UIBind3D> bind = plate->GetBelow<UIBind3D>(Search::All);
        ASSERT_TRUE(bind);
        if (!hero) {
            EXPECT_FALSE(bind->m_trans_3D) << "an empty seat's plate floats over nobody, slot " << slot;
            continue;
        }
        ++bound;
        EXPECT_EQ(bind->m_trans_3D, hero->node()) << "slot " << slot;
        // The plate hangs at the scaled model height plus its own offset: a height of 2 at scale
        // 1.4 with an offset of 0.5 gives 3.3.
        EXPECT_FLOAT_EQ(bind->m_offset_3D.y,
                        hero->GetHeight() * hero->fScale() + plate->Get<PlayerName3D>()->heightOffset)
            << "slot " << slot;
    }
    // Without this, a room with no heroes at all would pass through the empty-seat branch alone.
    EXPECT_GT(bound, 0);
}

TEST_F(RiftShowTest, AMonsterThatTakesNoHitsFallsAfterTheFirstAttackAndComesBackFiveSecondsAfterItWent) {
    EnterGame();
    for (const int id : {2001, 2002, 2003})
        MonsterTable::singleton()->GetItemByID(id)->dieround = 0;
    EnterRoomAt(1);
    ASSERT_TRUE(Show());
    StepUntil([] { return Show()->FindFighter(replay::seat::MonsterRoleID) && !Show()->monsterDead(); });
    const Ref<replay::PlaceRoleAIData> first = Show()->FindFighter(replay::seat::MonsterRoleID);
    StepUntil([] { return Show()->monsterDead(); });
    // The count runs down from dieround, here 0, so one hit leaves -1. A second hit before the
    // fall would leave -2.
    EXPECT_EQ(Show()->monsterHitNum(), -1) << "it fell with the one hit of the first attack";
    // Falling and leaving the field are separate moments, and the five seconds count from the
    // second.
    StepUntil([] { return !Show()->FindFighter(replay::seat::MonsterRoleID); });
    // Checks at 4.8 and 5.2 seconds bracket the return, leaving 0.2 on either side for the length
    // of a frame.
    StepSeconds(4.8);
    EXPECT_FALSE(Show()->FindFighter(replay::seat::MonsterRoleID));
    StepSeconds(0.4);
    const Ref<replay::PlaceRoleAIData> next = Show()->FindFighter(replay::seat::MonsterRoleID);
    ASSERT_TRUE(next);
    EXPECT_NE(next, first);
    EXPECT_FALSE(Show()->monsterDead());
}

TEST_F(RiftShowTest, ACertainJointAttackMakesEveryGroupJointAndTheMonsterStrikesOnceARoundAfterThem) {
    EnterGame();
    for (const int id : {2001, 2002, 2003})
        MonsterTable::singleton()->GetItemByID(id)->dieround = 100000; // it stays up
    TableMgr::singleton()->values->GetItemByID(1516)->value = "1";
    // Values has to read the table again after the cell changed. The assertion below proves that
    // row 1516 is the one behind the probability.
    Values::Init();
    ASSERT_FLOAT_EQ(Values::Get().AttackHelpProbability, 1);
    EnterRoomAt(3);
    ASSERT_TRUE(Show());
    // Fills all six seats, so that a whole round has six groups, one led by each seat.
    SKLXClientBridgeDelegate::InitData({1001, 1006, 1001, 1006, 1001, 1006}, {}, {}, nullptr, nullptr, {}, nullptr);

    // What the show does, frame by frame: each new group, and the monster's attacks.
    struct Act {
        List<int> group; // empty for the monster's attack
        // Gives "0,3" for a group of slots 0 and 3. The text serves the failure messages and also
        // the search for the first monster attack.
        std::string Shown() const {
            List<std::string> slots;
            for (const int slot : group)
                slots.Add(std::to_string(slot));
            return group.IsEmpty() ? "monster" : Join(",", slots);
        }
    };
    List<Act> seen;
    List<int> group;
    bool monster = false;
    int monsterAttacks = 0;
    // Ends at the third monster attack, which closes two whole rounds after the first one. The
    // frame limit, four minutes at 60 frames a second, keeps a stalled show from hanging the test.
    for (int frame = 0; frame < 60 * 240 && monsterAttacks < 3; ++frame) {
        Step();
        // Successive groups have different leaders, so a changed list marks a new group.
        if (Show()->attackGroup() != group) {
            group = Show()->attackGroup();
            seen.Add({group});
        }
        // Counts only the frame on which the attack starts, since it stays true over several
        // frames.
        if (Show()->monsterAttacking() && !monster) {
            seen.Add({});
            ++monsterAttacks;
        }
        monster = Show()->monsterAttacking();
    }
    List<std::string> shown;
    for (const Act& act : seen)
        shown.Add(act.Shown());
    // The first round may have begun before the seats were filled; the next two are whole.
    const int first = shown.IndexOf("monster");
    ASSERT_GE(first, 0);
    // A round is six groups and one monster attack. With the first monster attack at index 3,
    // entries 4 to 17 are the two rounds, 18 in all.
    ASSERT_EQ(seen.Count(), first + 1 + 2 * 7) << Join(" | ", shown);
    for (int round = 0; round < 2; ++round) {
        for (int slot = 0; slot < 6; ++slot) {
            const List<int>& members = seen[first + 1 + round * 7 + slot].group;
            ASSERT_FALSE(members.IsEmpty()) << Join(" | ", shown);
            EXPECT_EQ(members[0], slot) << "a group leads with its own seat: " << Join(" | ", shown);
            EXPECT_GE(members.Count(), 2) << "every group is joint: " << Join(" | ", shown);
        }
        EXPECT_TRUE(seen[first + 1 + round * 7 + 6].group.IsEmpty())
            << "once, after the groups: " << Join(" | ", shown);
    }
}

} // namespace
} // namespace game::rift
