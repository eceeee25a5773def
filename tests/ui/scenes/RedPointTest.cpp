/*
 * Checks how red point counts are gathered by the manager and shown as badges on buttons and list
 * cells. Tests register a check for a type, or for one item of a type, and then let a pass run,
 * which calls the checks and brings the badges up to date. Badges are read back through their
 * text, while the manager's own counts are asked for directly. The manager is created once the
 * main scene has loaded, and entering the battle scene stops the counts from changing.
 */
#include "engine/templates/Template.h"
#include "tests/ui/scenes/SceneTest.h"
#include "ui/red_points/RedPointEvent.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/red_points/RedPointUI.h"

namespace game {

namespace {

class RedPoints : public SceneTest {
protected:
    RedPoints() {
        Finish(Begin("MainScene", "Home"));
        points = Assets::Get().Load<Template>(RedPointManager::TemplatePath)->Instantiate(host)->Get<RedPointManager>();
    }

    // The type's name serves as button label, as node name with "Button" behind it, and as the
    // m_type to parse, so it must be spelled as in PointType. The x positions run -220, 0, 220 for
    // three buttons.
    Ref<View> OpenButtons(const List<std::string>& types) {
        std::string buttons;
        for (int i = 0; i < types.Count(); ++i)
            buttons += Format(R"(<Use template="UI/Skin/Button" name="{0}Button" text="{0}" pos="{1} 0">
                                   <Node anchors="top-right" pos="-6 -6"><RedPointParent m_type="{0}"/></Node>
                                 </Use>)",
                              types[i], i * 220 - 220);
        return OpenWith(buttons);
    }

    // Registering a type again replaces its earlier check: MissionDaily goes from 2 to 0 this way
    // in a test below.
    void SetCount(PointType type, int count) {
        RedPointManager::RegisterRedData(type, host, [count] { return count; });
    }

    /// 0 when no badge shows there.
    static int Shown(const std::string& path) {
        return IsShown(path) && At<RedPointUI>(path) ? std::stoi(At<RedPointUI>(path)->m_text->text()) : 0;
    }

    // Goes just over a second, which is long enough for the manager's next pass; a single Step is
    // not.
    void Pass() { StepSeconds(1.05); }

    Ref<RedPointManager> points;
};

TEST_F(RedPoints, TheTemplateDeclaresEveryType) {
    for (const PointType type : EnumValues<PointType>())
        if (type != PointType::None)
            SetCount(type, 1);
    // None is registered after the others and must be the sole error, which also proves that the
    // template knows the rest. CreatePointTypeData then appends an entry for it.
    SetCount(PointType::None, 1);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Nonenot init!"));
    points->CreatePointTypeData();
    EXPECT_EQ(points->allEvent.Last()->m_type, PointType::None);
}

TEST_F(RedPoints, ParentsShowTheSumButKeepTheirOwnCount) {
    OpenButtons({"MissionBtn", "Mail", "Chat"});
    SetCount(PointType::MissionBtn, 1);
    SetCount(PointType::MissionDaily, 2);
    SetCount(PointType::MissionWeek, 3);
    points->ServerRedPointData(PointType::Mail, 12);
    points->AddConnectEvent(PointType::Chat, PointType::MissionBtn);
    // The connection is made twice on purpose: Chat must show 1 and not 2.
    points->AddConnectEvent(PointType::Chat, PointType::MissionBtn);
    Pass();
    Screenshot();
    // The parent adds its own 1 to the 2 and 3 of its children. Chat is connected to the same type
    // but takes just that type's own count of 1.
    EXPECT_EQ(Shown("MissionBtnButton"), 6);
    EXPECT_EQ(points->GetRedCount(PointType::MissionBtn), 1);
    EXPECT_EQ(Shown("MailButton"), 12);
    EXPECT_EQ(Shown("ChatButton"), 1);

    points->RemoveRedData(PointType::MissionBtn);
    SetCount(PointType::MissionDaily, 0);
    Pass();
    // The parent's own check is gone and MissionDaily now gives 0, so the 3 of MissionWeek is what
    // remains.
    EXPECT_EQ(Shown("MissionBtnButton"), 3);
    EXPECT_EQ(Shown("ChatButton"), 0);
}

TEST_F(RedPoints, ABadgeMovesToTheNextWindowAndFreezesInBattle) {
    SetCount(PointType::Mail, 2);
    const Ref<View> first = OpenButtons({"Mail"});
    Pass();
    OpenButtons({"Mail"});
    // The second window opens while the first still holds the badge. Closing the first must not
    // take the badge along for good: the next pass puts it on the button that is left.
    first->window()->Close();
    Pass();
    EXPECT_EQ(Shown("MailButton"), 2);

    // The battle scene is merely begun, not finished, and already the new check for 5 is no longer
    // counted.
    Begin("BattleScene", "Field");
    SetCount(PointType::Mail, 5);
    Pass();
    EXPECT_EQ(points->GetRedCount(PointType::Mail), 2);
}

TEST_F(RedPoints, ACellShowsTheCountOfItsPresentItem) {
    OpenWith(R"(<Node name="Cell"/>)");
    for (const int id : {1, 2})
        points->AddRedChildData(PointType::Shop, id, true, host, [id] { return id * 10; });
    const auto cell = NodeAt("Cell")->Add<RedPointParentID>();
    cell->SetPointType(PointType::Shop);
    cell->SetID(1);
    Pass();
    // The items' checks are registered, but they stay uncounted until the type itself has one,
    // even one that returns 0.
    EXPECT_EQ(Shown("Cell"), 0) << "the type has no check of its own yet";

    SetCount(PointType::Shop, 0);
    Pass();
    EXPECT_EQ(Shown("Cell"), 10);
    EXPECT_EQ(points->GetRedCount(PointType::Shop), 30);

    cell->SetID(2);
    Step();
    // Changing the item clears the old badge within a step, but the new one needs a pass, so the
    // cell is bare in between.
    EXPECT_EQ(Shown("Cell"), 0);
    Pass();
    EXPECT_EQ(Shown("Cell"), 20);
    // A count of 1 shows that the badge of item 1 did not stay behind under the cell.
    EXPECT_EQ(cell->node()->childCount(), 1);
}

TEST_F(RedPoints, ACellThatShowsAnotherItemGetsANewBadgeForThatItem) {
    OpenWith(R"(<Node name="A" pos="-100 0"><Node name="Other"/></Node><Node name="B" pos="100 0"/>)");
    for (const int id : {1, 2, 3})
        points->AddRedChildData(PointType::Shop, id, true, host, [id] { return id == 2 ? 0 : id * 10; });
    SetCount(PointType::Shop, 0);
    const auto cellAt = [](const char* path, int id) {
        const auto cell = NodeAt(path)->Add<RedPointParentID>();
        cell->SetPointType(PointType::Shop);
        cell->SetID(id);
        return cell;
    };
    const auto a = cellAt("A", 1), b = cellAt("B", 3);
    Pass();
    ASSERT_EQ(Shown("A"), 10);
    ASSERT_EQ(Shown("B"), 30);
    // Weak references let the test see the destruction; strong ones would keep the badges alive.
    const Weak<RedPointUI> badgeOfA = a->node()->GetBelow<RedPointUI>(), badgeOfB = b->node()->GetBelow<RedPointUI>();

    // The cells swap their items, as a scrolled list's do: each destroys all that it holds.
    a->SetID(3);
    b->SetID(1);
    Step();
    EXPECT_FALSE(badgeOfA);
    EXPECT_FALSE(badgeOfB);
    // "A" began with a child named "Other", so a count of 0 means that changing the item empties
    // the whole cell and not just its badge.
    EXPECT_EQ(a->node()->childCount(), 0);
    Pass();
    EXPECT_EQ(Shown("A"), 30);
    EXPECT_EQ(Shown("B"), 10);
    EXPECT_EQ(a->node()->childCount(), 1);
    EXPECT_EQ(b->node()->childCount(), 1);
    // The badges are pictured at a wide and a narrower aspect ratio. The size is not put back, so
    // the rest of the test runs at 1024 by 768.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("CellBadges{0}", size.x));
    }

    // Setting the same item again destroys nothing.
    const Weak<RedPointUI> kept = b->node()->GetBelow<RedPointUI>();
    b->SetID(1);
    Pass();
    EXPECT_TRUE(kept);

    // Item 2 counts 0 and therefore gets no badge, while -1 leaves the cell with no item and no
    // child. A cell emptied like this must still accept an item later.
    a->SetID(2);
    b->SetID(-1);
    Pass();
    EXPECT_EQ(Shown("A"), 0);
    EXPECT_EQ(b->node()->childCount(), 0);
    b->SetID(3);
    Pass();
    EXPECT_EQ(Shown("B"), 30);
}

// An item whose anchor has gone, as a list's cell that was given another item, destroys its badge.
TEST_F(RedPoints, AnItemWithoutItsAnchorDestroysItsBadge) {
    OpenWith(R"(<Node name="A"/>)");
    points->AddRedChildData(PointType::Shop, 1, true, host, [] { return 10; });
    SetCount(PointType::Shop, 0);
    const auto cell = NodeAt("A")->Add<RedPointParentID>();
    cell->SetPointType(PointType::Shop);
    cell->SetID(1);
    Pass();
    const Weak<RedPointUI> badge = cell->node()->GetBelow<RedPointUI>();
    // An assertion that stops the test is needed, as the badge is used right after it.
    ASSERT_TRUE(badge);
    // Its anchor goes, and the badge is moved out of its way: the next pass takes it down.
    badge->node()->SetParent(host);
    points->RemovePointParentID(PointType::Shop, 1, cell->node());
    Pass();
    EXPECT_FALSE(badge);
}

TEST_F(RedPoints, ChecksThatFailOrHaveLostTheirOwnerCountNothing) {
    // The return type must be written out: a body that just throws would be deduced as void and
    // would not fit a check that returns a count.
    const auto fail = []() -> int { throw Error("broken"); };
    points->AddRedData(PointType::Mail, host, fail);
    SetCount(PointType::Shop, 1);
    points->AddRedChildData(PointType::Shop, 1, false, host, fail);
    points->AddRedChildData(PointType::Shop, 2, false, host, [] { return 4; });
    // Nothing in the test holds this owner, so the check must be skipped. Were it run, it would
    // throw and log an error for Chat, which is not among those expected.
    points->AddRedData(PointType::Chat, New<Object>(), fail);
    points->Excute();
    log.ExpectError("Mail checkCondition Error:");
    log.ExpectError("Check Child Condition Error:");
    // The type's own 1 and the 4 of item 2 add up to 5; the failing item adds nothing and does not
    // stop the one after it.
    EXPECT_EQ(points->GetRedCount(PointType::Shop), 5);
    EXPECT_EQ(points->GetRedChildCount(PointType::Shop, 2), 4);
}

TEST_F(RedPoints, ASlowCheckIsReportedOnItsThirdPassOnly) {
    // The check moves the test clock by 3 ms and then returns 0, so its cost does not depend on
    // the machine.
    points->AddRedData(PointType::Mail, host, [this] { return framework.clock.Advance(0.003), 0; });
    log.TakeWarnings();
    // Passes one and two are silent, the third warns once, and the fourth is silent again. Taking
    // the warnings empties the log, so a pass is judged by its own lines.
    for (const size_t warnings : {0, 0, 1, 0}) {
        points->Excute();
        const std::vector<std::string> lines = log.TakeWarnings();
        EXPECT_EQ(lines.size(), warnings);
        for (const std::string& line : lines)
            EXPECT_THAT(
                line, testing::AllOf(testing::StartsWith(">=3  RedPointEnum.PointType:Mail one frame cost time:3"),
                                     testing::HasSubstr(" ms.manager remove Mail listener need optimize.严重警告：")));
    }
}

} // namespace

} // namespace game
