/*
 * Drives the scrolling lists, the paged list and the gesture area through small markup scenes,
 * then compares what is on show with positions and indexes worked out by hand. The Lists fixture
 * registers a cell that records its last binding, places a list, feeds it data and moves its node;
 * a frame step has to follow before the cells are read. The Pages fixture fills a book with pages,
 * notes the page turns it reports, and plays fingers and time against it. Cases in a loop often
 * share one list, so the state one case leaves is the next one's start.
 */
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/input/MoveEventNode.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/lists/ALoops3DAngleList.h"
#include "ui/widgets/lists/ALoopsList.h"
#include "ui/widgets/lists/PageList.h"

namespace game {

namespace {

using testing::ElementsAre;

// Remembers its last binding, so a test can tell which entry a recycled cell stands for and how
// often it was bound. An index of -1 means never bound.
struct NumberedCell final : Component, ILoopItem {
    void SetData(const Value& data, int index) override {
        entry = data;
        shown = index;
        ++binds;
    }

    Value entry;
    int shown = -1;
    int binds = 0;
};

struct Kind final : Object, ILoopData {
    explicit Kind(int kind) : kind(kind) {}
    int GetUIType() const override { return kind; }
    int kind;
};

// Both ends are included; a last below first gives an empty vector.
std::vector<int> Range(int first, int last) {
    std::vector<int> values;
    while (first <= last)
        values.push_back(first++);
    return values;
}

class Lists : public WidgetTest {
protected:
    // The class has to be registered before markup names it. Template B has an extra Image, so
    // cells of the two templates are not interchangeable.
    Lists() {
        RegisterClasses<NumberedCell>();
        Assets::Get().AddFile("UI/A.xml", "<Node><NumberedCell/></Node>");
        Assets::Get().AddFile("UI/B.xml", "<Node><NumberedCell/><Image/></Node>");
    }

    static List<int> Numbers(int count, int first = 0) {
        List<int> numbers;
        for (int i = 0; i < count; ++i)
            numbers.Add(first + i);
        return numbers;
    }
    /// Kind 0 stands for a null entry.
    static List<Ref<ILoopData>> Kinds(const std::vector<int>& kinds) {
        List<Ref<ILoopData>> entries;
        for (const int kind : kinds)
            entries.Add(kind ? New<Kind>(kind) : nullptr);
        return entries;
    }
    // Recycled cells do not stand in index order among the children, hence the sort. Parked cells
    // do not appear here, though childCount still counts them.
    static std::vector<int> Indexes(const Ref<Component>& list) {
        std::vector<int> indexes;
        for (const Ref<NumberedCell>& cell : list->node()->GetAllBelow<NumberedCell>())
            indexes.push_back(cell->shown);
        std::ranges::sort(indexes);
        return indexes;
    }
    // Callers use the result at once, so ask for an index that is on show.
    static Ref<NumberedCell> CellOf(const Ref<Component>& list, int index) {
        return list->node()->GetAllBelow<NumberedCell>().Find([&](const auto& cell) { return cell->shown == index; });
    }
    // The list reacts to its node's position during a frame, so without the step the old cells
    // would still be read. A vertical list moves on with positive y, the strip with negative x.
    void ScrollTo(const Ref<Component>& list, Vector2 position) {
        list->node()->SetAnchoredPosition(position);
        Step();
    }
    // Four lines of two columns, with 100 units from one cell to the next. Six lines of cells, 12
    // in number, cover the page and its margin.
    Ref<ALoopList> TwoColumns() {
        return Place<ALoopList>(
            "<Node><ALoopList m_Cell='UI/A' m_CellSize='90' m_CellSpace='10' m_Page='4 2'/></Node>");
    }

    const std::string templates =
        "<m_Cells><CellData m_Cell='UI/A' m_UIType='1'/><CellData m_Cell='UI/B' m_UIType='2'/></m_Cells>";
};

// 99 entries in two columns need 50 lines, so the height is 50 * 100 - 10 = 4990 and the width 2 *
// 100 - 10 = 190.
TEST_F(Lists, ScrollingRecyclesWholeLinesAndMakesNothing) {
    const Ref<ALoopList> list = TwoColumns();
    list->SetData(Numbers(99));
    EXPECT_EQ(list->node()->size(), Vector2(190, 4990));

    const struct {
        float distance;
        int first, last;
    } stops[] = {{200, 0, 11}, {250, 2, 13}, {200, 2, 13}, {150, 0, 11}, {3050, 58, 69}, {9000, 92, 98}, {-300, 0, 11}};
    for (const auto& [distance, first, last] : stops) {
        ScrollTo(list, {0, distance});
        EXPECT_EQ(Indexes(list), Range(first, last)) << distance;
        // The first index is even, so first + 3 lies in the second column, at x 100, one line
        // below the first: for 58 that is y -3000.
        EXPECT_EQ(CellOf(list, first + 3)->node()->anchoredPosition(), Vector2(100, -50.0f * first - 100));
    }
    EXPECT_EQ(list->node()->childCount(), 12);
    EXPECT_LE(CellOf(list, 5)->binds, 5) << "a leap binds a cell once";
}

TEST_F(Lists, NewDataKeepsThePositionWhileItIsValidAndReusesTheCells) {
    const Ref<ALoopList> list = TwoColumns();
    int prepared = 0;
    list->CreateItemCallBack = Counter(prepared);
    list->SetData(Numbers(100));
    ScrollTo(list, {0, 1050});

    list->SetData(Numbers(80, 500), false);
    EXPECT_EQ(Indexes(list), Range(18, 29));
    EXPECT_EQ(CellOf(list, 20)->entry.Get<int>(), 520);

    // Three entries leave nothing at 1050, so the list returns to its start. Its height stays that
    // of four lines, 4 * 100 - 10 = 390.
    list->SetData(Numbers(3), false);
    EXPECT_EQ(list->DirectionPos(), 0);
    EXPECT_EQ(Indexes(list), Range(0, 2));
    EXPECT_EQ(list->node()->size(), Vector2(190, 390)) << "never less than a page";

    list->SetData(Numbers(5));
    EXPECT_EQ(CellOf(list, 4)->node()->name(), "item4");
    // 14 fits the 12 cells of the first fill plus the two that come back when the list grows from
    // 3 entries to 5. The child count stays at 12, so those two were reused.
    EXPECT_EQ(prepared, 14);
    EXPECT_EQ(list->node()->childCount(), 12);
}

// Here the page is 2 rows by 5 columns and indexes run down a column first. Index 7 is column 3,
// row 1: x is 5 + 3 * 100 = 305, y is -(7 + 50) = -57. Twenty columns with their padding give 5 +
// 5 + 1990 = 2000.
TEST_F(Lists, AStripTakesOverItsGridAndFillsColumns) {
    const auto list = Place<ALoopList>(R"(<Use template='UI/Skin/LoopStrip' cell='UI/A' page='2 5'>
        <In id='content'><GridLayout cellSize='90 40' spacing='10' padding='5 5 7 7'/></In></Use>)");
    list->SetData(Numbers(40));
    ScrollTo(list, {-450, 0});
    EXPECT_EQ(Indexes(list), Range(6, 19));
    EXPECT_EQ(CellOf(list, 7)->node()->anchoredPosition(), Vector2(305, -57));
    EXPECT_EQ(list->node()->size(), Vector2(2000, 104));
}

// A null entry is skipped silently, while a kind without a template logs an error; both keep their
// slot. That is why entry 3 stands three steps of 100 below entry 0.
TEST_F(Lists, EntriesWithoutACellLeaveGapsAndCellsAreParkedByTheirTemplate) {
    for (const std::string name : {"ALoopsList", "ALoops3List"}) {
        const auto list = Place<ALoopsList>(Format("<Node><{0} m_Page='3 1'>{1}</{0}></Node>", name, templates));
        list->SetData(Kinds({1, 0, 7, 2, 1}));
        log.ExpectError("ALoopsList Data uiType 7 not register!!!");
        EXPECT_THAT(Indexes(list), ElementsAre(0, 3, 4));
        EXPECT_EQ(CellOf(list, 3)->node()->localPosition().y - CellOf(list, 0)->node()->localPosition().y, -300);
        const Ref<NumberedCell> second = CellOf(list, 3);

        // Emptying the list parks its cells. Entry 0 is then of kind 2 and must get the parked
        // cell of template B, not one of template A.
        list->SetData(Kinds({}));
        list->SetData(Kinds({2, 1}));
        EXPECT_EQ(CellOf(list, 0), second);
        EXPECT_EQ(list->node()->childCount(), 3);
    }
}

TEST_F(Lists, TheCarouselGlidesAndStopsOneShortOfItsLastPage) {
    const auto list = Place<ALoops3DAngleList>("<Node><ALoops3DAngleList m_Page='5' m_CellStartAngle='50' "
                                               "m_CellAngle='20' m_overAngle='5' m_yHeight='300'>" +
                                               templates + "</ALoops3DAngleList></Node>");
    const auto angleOf = [&](int index) { return Angle(Vector3::Right, CellOf(list, index)->node()->localPosition()); };
    list->SetData(Kinds({1, 1, 0, 1}));
    // A full page stands at 50, 70, 90, 110 and 130 degrees from the right. Four entries, the null
    // one included, move in by half a step and start at 60.
    EXPECT_NEAR(angleOf(0), 60, 0.01) << "a short list is centred";
    EXPECT_THAT(Indexes(list), ElementsAre(0, 1, 3));

    list->SetData(Kinds(std::vector(20, 1)));
    // Entry 4 turns from 130 to 80 degrees. Entry 0 would go from 50 to 0 but is held at 40, so
    // cells past the start do not turn by the full amount.
    list->ChangeAngle(-50);
    Step();
    EXPECT_EQ(list->GetCenterIndex(), 4);
    EXPECT_NEAR(angleOf(4), 80, 0.01);
    EXPECT_NEAR(angleOf(0), 40, 0.01);

    // A last page of 15 to 19 would have 17 at its centre; the turn ends with 16 there.
    list->ChangeAngle(-9999);
    Step();
    EXPECT_EQ(list->GetCenterIndex(), 16);
    EXPECT_EQ(Indexes(list), Range(9, 19));
    // The entry asked for becomes the first of its page, 3 to 7, so the centre is 5.
    list->ShowIndex(3);
    Step();
    EXPECT_EQ(list->GetCenterIndex(), 5);
}

class Pages : public WidgetTest {
protected:
    // The callback is set before SetPage, and that call reports no turn: the tests later find just
    // their own turns in the list. The steps let the list take in the new pages.
    Ref<PageList> Book(int pages, const std::string& attributes = {}) {
        const auto list = Place<PageList>("<Use template='UI/Skin/Pages' " + attributes + "/>");
        for (int i = 0; i < pages; ++i)
            Node::Create("Page", list->parentRectTransform);
        list->startChangePageCallback = [this](int page) { turns.push_back(page); };
        list->SetPage(1);
        Step(2);
        return list;
    }
    /// The marked dots and the shown arrows, such as "<.x.>".
    static std::string Looks(const Ref<PageList>& list) {
        std::string looks = list->upPageObj->active() ? "<" : "";
        for (const Ref<Node>& dot : list->pagePointObjParent->children())
            looks += dot->GetBelow<PagePointChoose>() ? 'x' : '.';
        return looks + (list->downPageObj->active() ? ">" : "");
    }

    std::vector<int> turns;
};

TEST_F(Pages, DotsAndArrowsFollowThePageAlsoWhenPagesGo) {
    const Ref<PageList> list = Book(5);
    EXPECT_EQ(Looks(list), "x....>");
    // Page 10 is cut to the last page, 5, and the callback reports the cut number. Pages are 600
    // wide, so page 5 stands at -4 * 600 = -2400.
    list->JumpPage(10);
    EXPECT_THAT(turns, ElementsAre(5));
    StepSeconds(0.5);
    EXPECT_EQ(Looks(list), "<....x");
    EXPECT_EQ(list->parentRectTransform->anchoredPosition().x, -2400);

    // Three pages stay. The current page 5 is gone, so the list falls back to page 3; the click
    // then lands on the middle dot.
    UIItemWidget::DestroySubTrans(list->parentRectTransform, true, 3);
    Step(2);
    EXPECT_EQ(Looks(list), "<..x");
    Click({0, -144});
    StepSeconds(0.5);
    EXPECT_EQ(Looks(list), "<.x.>");

    ClearChildren(list->parentRectTransform);
    Step();
    EXPECT_EQ(list->nowPage(), 1);
    for (int i = 0; i < 2; ++i)
        Node::Create("Page", list->parentRectTransform);
    Step();
    EXPECT_EQ(Looks(list), "x.>") << "an emptied list starts again at its first page";
}

// Pages that come to a list stand on its first page unless the screen set another, which the list keeps.
TEST_F(Pages, PagesComingToAListShowTheFirstOrThePageSet) {
    const struct {
        int set; // 0 for none
        const char* looks;
        int afterFlick;
    } cases[] = {{0, "x.>", 2}, {1, "x.>", 2}, {2, "<.x", 2}, {5, "<.x", 2}};
    for (const auto& [set, looks, afterFlick] : cases) {
        const auto list = Place<PageList>("<Use template='UI/Skin/Pages'/>");
        if (set)
            list->SetPage(set);
        // These frames pass with no pages at all, and a page set beforehand has to survive them
        // until pages arrive.
        Step(2);
        for (int i = 0; i < 2; ++i)
            Node::Create("Page", list->parentRectTransform);
        Step();
        EXPECT_EQ(Looks(list), looks) << set;
        EXPECT_EQ(list->nowPage(), set == 0 ? 1 : std::min(set, 2)) << set;
        list->DownPage();
        StepSeconds(0.5);
        EXPECT_EQ(list->nowPage(), afterFlick) << set;
        EXPECT_EQ(list->parentRectTransform->anchoredPosition().x, -600) << set;
        // Takes the list off the stage before the next case places its own.
        list->node()->DestroyNow();
    }
}

TEST_F(Pages, ADragPastHalfAPageOrAFlickTurnsIt) {
    const Ref<PageList> list = Book(3);
    const struct {
        float distance;
        double seconds;
        int page;
    } drags[] = {{-240, 0.5, 1}, {-360, 0.5, 2}, {-40, 0.05, 3}, {-40, 0.05, 3}, {40, 0.05, 2}};
    for (const auto& [distance, seconds, page] : drags) {
        Finger(TouchPhase::Began, {180, 60});
        Finger(TouchPhase::Moved, {180 + distance, 60});
        StepSeconds(seconds);
        Finger(TouchPhase::Ended, {180 + distance, 60});
        StepSeconds(0.5);
        EXPECT_EQ(list->nowPage(), page) << distance;
        EXPECT_EQ(list->parentRectTransform->anchoredPosition().x, -600 * (page - 1));
    }
}

TEST_F(Pages, ADragThatLeavesTheListSnapsAtItsEdge) {
    const Ref<PageList> list = Book(3);
    const auto at = [&] { return list->parentRectTransform->anchoredPosition().x; };
    // The list spans 300 pixels either side of the middle. The drag goes past half a page inside, then out.
    Finger(TouchPhase::Began, {180, 60});
    // Holding for half a second, as in the slow drags above, keeps this from being a flick.
    StepSeconds(0.5);
    Finger(TouchPhase::Moved, {-160, 60});
    Finger(TouchPhase::Moved, {-250, 60});
    EXPECT_EQ(at(), -430);
    // At -400 the finger is outside, which ends the drag without a lift. The list had moved by
    // 430, more than half a page, and so settles on page 2.
    Finger(TouchPhase::Moved, {-400, 60});
    StepSeconds(0.5);
    EXPECT_EQ(at(), -600);
    Finger(TouchPhase::Moved, {200, 60});
    StepSeconds(0.5);
    EXPECT_EQ(at(), -600) << "the ended drag does not follow the finger back in";
    Finger(TouchPhase::Ended, {200, 60});
    StepSeconds(0.5);
    EXPECT_EQ(list->nowPage(), 2) << "nor does its lift turn a page";
    EXPECT_THAT(turns, ElementsAre(2));
}

// The direction reverses at page 3 and again at page 1. Five turns in 5.5 seconds, where 0.6 alone
// would allow nine, show that the time between turns is longer than the offset.
TEST_F(Pages, TheTimerSwingsToAndFro) {
    Book(3, "autoMoveTimeOffset='0.6'");
    StepSeconds(5.5);
    EXPECT_THAT(turns, ElementsAre(2, 3, 2, 1, 2));
}

TEST_F(Pages, AGestureEndsOnceAndMayCoastOn) {
    const auto area = Place<MoveEventNode>("<Node size='400 400'><Image/><MoveEventNode checkClick='true'/></Node>");
    int ends = 0, taps = 0;
    std::vector<float> moves;
    area->onEnd = Counter(ends);
    area->onClick = Counter(taps);
    area->onMove = [&](Vector3 step) { moves.push_back(step.x); };
    Click();
    EXPECT_EQ(std::pair(ends, taps), std::pair(1, 1));
    // A finger pressed outside crosses the area.
    Finger(TouchPhase::Began, {-300, 0});
    Finger(TouchPhase::Moved);
    Finger(TouchPhase::Moved, {300, 0});
    Finger(TouchPhase::Ended, {300, 0});
    EXPECT_EQ(ends, 1);

    // With no touch behind it the press ends by itself within three frames, and that end is not a
    // tap.
    area->OnPointerDown({}); // a press whose touch is already gone
    Step(3);
    EXPECT_EQ(std::pair(ends, taps), std::pair(2, 1));

    area->SetAttenuation(true);
    Finger(TouchPhase::Began);
    Finger(TouchPhase::Moved, {10, 0});
    Finger(TouchPhase::Ended, {10, 0});
    StepSeconds(2);
    // The drag reports 10 and coasting multiplies by 0.85 a step: 8.5, then 7.225. Index 2 holds
    // only because the earlier gestures reported no move. The last step, near 0.09, is 10 *
    // 0.85^29.
    EXPECT_FLOAT_EQ(moves.at(2), 7.225f);
    EXPECT_NEAR(moves.back(), 0.09, 0.01);
}

} // namespace

} // namespace game
