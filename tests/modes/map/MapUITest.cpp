#include "modes/map/ui/MapUI.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Input.h"
#include "modes/map/MapPlugin.h"
#include "modes/map/ui/MapParts.h"
#include "modes/map/ui/PlayerInMap.h"
#include "tests/ui/support/ScreenTest.h"

#include <gmock/gmock.h>

namespace game::map {
namespace {

using testing::ElementsAre;

/// The sample map alone in a window of the design size: 2400x1350 seen through 1280x720.
class MapUITest : public ScreenTest {
protected:
    MapUITest() {
        MapPlugin::DeclareClasses();
        OpenWith("<Use template='UI/Common/MapWindow'/>");
        map = NodeAt("Screen1/map")->Get<MapUI>();
        player = map->player;
        // The sample's places are the main line's, which only its own kind of map shows.
        map->SetData(MapType::MainLine, true, true, true);
        Step(2);
    }

    Vector3 Place(const std::string& name) const { return map->GetPostByName(name); }
    Vector3 Figure() const { return player->node()->localPosition(); }
    Vector3 Offset() const { return map->node()->localPosition(); }
    /// Places that the sample map lacks, at these x, 100 apart.
    void AddPlaces(std::initializer_list<const char*> names) {
        float x = -1000;
        for (const char* name : names) {
            const Ref<Node> place = Node::Create(name, map->node());
            place->SetLocalPosition({x += 100, -400, 0});
            place->Add<PlaceInMapUI>();
        }
    }
    /// The middle of each piece of a line.
    static List<Vector2> Pieces(const Ref<Node>& line) {
        List<Vector2> middles;
        for (const Ref<Node>& piece : line->children())
            middles.Add(piece->anchoredPosition());
        return middles;
    }
    Vector2 Between(const char* a, const char* b) const { return (Place(a).xy() + Place(b).xy()) * 0.5f; }
    static bool Grey(const Ref<PlaceInMapUI>& place) { return static_cast<bool>(place->point->OverObj->material()); }

    Ref<MapUI> map;
    Ref<PlayerInMap> player;
};

TEST_F(MapUITest, APlacementPutsTheFigureAtOnceFacingTheNextPlaceAndReportsNothing) {
    map->SetData(MapType::MainLine, true, false, true);
    int arrivals = 0;
    map->SetPlayerArriveAtSpeed([&](float) { ++arrivals; });
    ASSERT_TRUE(map->WalkToNode("node1002", 0, true, "node1003"));
    EXPECT_EQ(Figure(), Place("node1002"));
    EXPECT_FALSE(player->isLeft()); // node1003 lies to the right
    EXPECT_FALSE(player->IsRun);
    EXPECT_FALSE(map->following());
    ASSERT_TRUE(map->WalkToNode("node1003", 0, true, "nowhere"));
    EXPECT_TRUE(player->isLeft());
    StepSeconds(1);
    EXPECT_EQ(arrivals, 0);

    EXPECT_FALSE(map->WalkToNode("nowhere", 0, true, ""));
    log.ExpectError("DiXiaCheng WalkToNode can not find the stage Place;stageName:nowhere");
    EXPECT_EQ(map->GetPostByName("nowhere"), Vector3::Zero);
    log.ExpectError("DiXiaCheng WalkTo can not find the stage Place;stageName:nowhere");
}

TEST_F(MapUITest, AWalkRunsAtItsSpeedTheMapFollowsAndTheArrivalComesLater) {
    map->SetData(MapType::MainLine, true, false, true);
    map->SetPlayerSpeed(40);
    map->WalkToNode("node1001", 0, true, "");
    List<float> arrivals;
    int settled = 0;
    map->SetPlayerArriveAtSpeed([&](float speed) { arrivals.Add(speed); });
    map->CameraArriveOk.Add(map, [&] { ++settled; });

    // node1001 to node1002 is 116 map units: 2.9 s at 40.
    ASSERT_TRUE(map->WalkToNode("node1002", map->playerSpeed(), false, ""));
    EXPECT_TRUE(player->IsRun);
    EXPECT_TRUE(map->following());
    StepSeconds(1.5);
    EXPECT_TRUE(player->IsRun);
    EXPECT_NE(Figure(), Place("node1002"));
    StepSeconds(1.5);
    EXPECT_EQ(Figure(), Place("node1002"));
    EXPECT_FALSE(player->IsRun);
    EXPECT_THAT(arrivals, ElementsAre()); // 0.4 s after the end
    StepSeconds(0.5);
    EXPECT_THAT(arrivals, ElementsAre(40));
    StepSeconds(0.2);
    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(map->following());
    // The map has come round to the figure at the sample's zoom of 2.
    EXPECT_NEAR(Offset().x, -Place("node1002").x * 2, 10);
    EXPECT_NEAR(Offset().y, -Place("node1002").y * 2, 10);
}

TEST_F(MapUITest, OverlappingWalksKeepTheMapFollowingUntilTheLastArrives) {
    map->SetData(MapType::MainLine, true, false, true);
    map->WalkToNode("node1002", 0, true, "");
    int settled = 0;
    map->CameraArriveOk.Add(map, [&] { ++settled; });
    map->WalkToNode("node1003", 100, false, ""); // 230 units: 2.3 s
    StepSeconds(1);
    map->WalkToNode("node1004", 100, false, ""); // about 2.1 s from where the figure is
    StepSeconds(1.6);
    EXPECT_EQ(player->moveAmount, 1);
    EXPECT_TRUE(player->IsRun); // the second walk is still running
    EXPECT_TRUE(map->following());
    StepSeconds(2.5);
    EXPECT_EQ(player->moveAmount, 0);
    EXPECT_EQ(Figure(), Place("node1004"));
    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(map->following());
}

TEST_F(MapUITest, TheFigureReportsEveryEndThatIsNotAFirstPlacement) {
    List<float> arrivals;
    int placed = 0;
    player->PlayerArriveAtSpeed = [&](float speed) { arrivals.Add(speed); };
    player->FastMoveOver = [&] { ++placed; };
    player->MoveTo({10, 10}, 0, false, true);
    StepSeconds(0.5);
    EXPECT_THAT(arrivals, ElementsAre(0));
    player->MoveTo({300, 10}, 100, true, true); // a first placement that tweens: no end at all
    StepSeconds(4);
    EXPECT_EQ(Figure(), Vector3(300, 10, 0));
    EXPECT_THAT(arrivals, ElementsAre(0));
    EXPECT_TRUE(player->IsRun);
    player->MoveTo({0, 0}, 0, true, false);
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(player->isLeft());

    EXPECT_TRUE(player->MoveToForExplore(NodeAt("Screen1/node1003"), 0, 0));
    StepSeconds(1);
    EXPECT_EQ(Figure(), Vector3::Zero);
    EXPECT_THAT(arrivals, ElementsAre(0));
}

TEST_F(MapUITest, ClicksWalkOnlyWhereAllowedAndNotWhileFollowing) {
    Dict<std::string, bool> route;
    route.Add("node1001", true);
    route.Add("node1002", false);
    map->SetLine(route); // makes the markers, which take the taps
    Step(2);
    map->SetData(MapType::MainLine, true, false, true);
    WaitOutClickBlock();
    Tap("Screen1/node1002/point");
    EXPECT_FALSE(map->following());

    map->SetData(MapType::MainLine, true, true, true);
    const Vector3 before = Figure();
    Tap("Screen1/node1002/point");
    EXPECT_TRUE(map->following()); // the main line's map follows, and the figure stays
    EXPECT_EQ(Figure(), before);
    StepSeconds(1);

    // The dungeon's map asks the dungeon for the place's stage; its own places would stand where these do.
    map->AdjustPlyPos();
    map->SetData(MapType::DiXiaCheng, true, true, true);
    EXPECT_FALSE(NodeAt("Screen1/map")->FindBelow("mainLinePlaces", Search::All)->active());
    NodeAt("Screen1/map")->FindBelow("mainLinePlaces", Search::All)->SetActive(true);
    Tap("Screen1/node1002/point");
    log.ExpectError("stages is null;offstage_s_ITEM");
    EXPECT_FALSE(map->following());
}

TEST_F(MapUITest, DraggingMovesTheMapByScreenPixelsWithinItsBounds) {
    map->SetData(MapType::MainLine, true, false, true);
    map->AdjustPlyPos();
    // The drag begins a few pixels from the press; the way from there on moves the map.
    const auto drag = [&](Vector2 by) {
        const Vector2 from{740, 576}; // the middle of the sample's window
        const Vector2 begun = from + Vector2{by.x > 0 ? 20.f : -20.f, 0};
        Input::Current().FeedPointer(0, TouchPhase::Began, from);
        Step();
        for (const Vector2 at : {begun, begun + by * 0.5f, begun + by}) {
            Input::Current().FeedPointer(0, TouchPhase::Moved, at);
            Step();
        }
        Input::Current().FeedPointer(0, TouchPhase::Ended, begun + by);
        Step(2);
    };
    const Vector3 start = Offset();
    drag({-100, 40});
    EXPECT_NEAR(Offset().x, start.x - 100, 1);
    EXPECT_NEAR(Offset().y, start.y + 40, 1);
    drag({-1200, 0});
    EXPECT_FLOAT_EQ(Offset().x, -map->pan().x_max);

    map->CloseMapOperate();
    const Vector3 closed = Offset();
    drag({300, 0});
    EXPECT_EQ(Offset(), closed);
}

TEST_F(MapUITest, ARouteMarksItsPlacesAndALongOneGetsTwoShortLinesFirst) {
    AddPlaces({"a", "b", "c"});
    Dict<std::string, bool> route;
    for (const char* name : {"node1001", "node1002", "missing", "node1003", "node1004", "a", "b", "c"})
        route.Add(name, std::string_view(name) == "node1001");
    map->SetLine(route);
    EXPECT_TRUE(map->LineList.IsEmpty()); // a frame later
    Step(2);
    const List<Ref<Node>>& lines = map->LineList;
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_THAT(Pieces(lines[0]), ElementsAre(Between("c", "b"), Between("b", "a")));
    EXPECT_THAT(Pieces(lines[1]), ElementsAre(Between("node1001", "node1002"), Between("node1002", "node1003")));
    EXPECT_EQ(Pieces(lines[2]).Count(), 6);
    EXPECT_EQ(Pieces(lines[2])[2], Between("node1003", "node1004")); // "missing" is left out
    const auto place = [&](const char* name) { return NodeAt(std::string("Screen1/") + name)->Get<PlaceInMapUI>(); };
    EXPECT_FALSE(Grey(place("node1001")));
    EXPECT_TRUE(Grey(place("node1002")));

    // A second place of a name is left out.
    const Ref<MapUI> fresh = map;
    fresh->MapNodesDic.Clear();
    AddPlaces({"a"});
    fresh->SetLine(route);
    Step(2);
    log.ExpectError("have the repeat map node name:a");
}

// A zoom set from outside is the one the map then follows its figure at.
TEST_F(MapUITest, AfterItsZoomIsSetTheMapComesRoundToTheFigureAtThatZoom) {
    map->SetData(MapType::MainLine, true, false, true);
    map->SetPlayerSpeed(40);
    map->WalkToNode("node1001", 0, true, "");
    map->SetMapScale(3, 3);
    ASSERT_TRUE(map->WalkToNode("node1002", map->playerSpeed(), false, ""));
    StepSeconds(4);
    EXPECT_FALSE(map->following());
    EXPECT_NEAR(Offset().x, -Place("node1002").x * 3, 10);
    EXPECT_NEAR(Offset().y, -Place("node1002").y * 3, 10);
}

TEST_F(MapUITest, LabelsKeepTheirSizeOnTheScreenAsTheMapZooms) {
    const Ref<MapTxt> label = NodeAt("Screen1/node1001")->GetBelow<MapTxt>();
    ASSERT_EQ(label->initSize, 20);
    const auto onScreen = [&] { return ScreenRectOf(*label->node()).size(); };
    // Seen through the window, its font is drawn at 1 / zoom: the window does not zoom, the map in it does.
    const auto throughWindow = [&] { return label->node()->worldScale().x / map->mapWindow->worldScale().x; };
    EXPECT_EQ(label->txt->fontSize(), 40); // at the sample's zoom of 2
    const Vector2 made = onScreen();
    ASSERT_GT(made.y, 15);

    map->SetMapScale(3.5f, 3.5f);
    Step();
    EXPECT_FLOAT_EQ(map->node()->localScale().x, 3.5f);
    EXPECT_EQ(label->txt->fontSize(), 70);
    EXPECT_FLOAT_EQ(throughWindow(), 1 / 3.5f);
    EXPECT_NEAR(onScreen().x, made.x, 1.5f);
    EXPECT_NEAR(onScreen().y, made.y, 1.5f);

    map->SetMapScale(1.2f, 1.2f);
    Step();
    EXPECT_EQ(label->txt->fontSize(), 24);
    EXPECT_NEAR(onScreen().x, made.x, 1.5f);
    EXPECT_NEAR(onScreen().y, made.y, 1.5f);

    // A binder's factor that is not positive leaves the map unzoomed, and the label as it was.
    label->SetTxtFontSize(-1);
    EXPECT_EQ(label->txt->fontSize(), 24);
    EXPECT_GT(label->node()->localScale().x, 0);
}

TEST_F(MapUITest, APinchToTheLargestZoomShowsTheRouteAndOneBelowItHidesIt) {
    Dict<std::string, bool> route;
    route.Add("node1001", true);
    route.Add("node1002", false);
    map->SetLine(route);
    Step(2);
    const auto fingers = [&](TouchPhase phase, float apart) {
        Input::Current().FeedPointer(1, phase, {640 - apart / 2, 360});
        Input::Current().FeedPointer(2, phase, {640 + apart / 2, 360});
        Step();
    };
    fingers(TouchPhase::Began, 100);
    fingers(TouchPhase::Moved, 101); // begins the pinch
    fingers(TouchPhase::Moved, 141); // 40 wider: 0.2 at the sample's speed
    EXPECT_FLOAT_EQ(map->pan().NowMapScale, 2.2f);
    EXPECT_TRUE(map->isShow);
    fingers(TouchPhase::Moved, 142); // the whole spread again
    EXPECT_FLOAT_EQ(map->pan().NowMapScale, 2.405f);
    fingers(TouchPhase::Moved, 501);
    EXPECT_FLOAT_EQ(map->pan().NowMapScale, 3.5f);
    fingers(TouchPhase::Ended, 140);
    Step();

    fingers(TouchPhase::Began, 200);
    fingers(TouchPhase::Moved, 201);
    fingers(TouchPhase::Moved, 181);
    EXPECT_FLOAT_EQ(map->pan().NowMapScale, 3.4f);
    EXPECT_FALSE(map->isShow);
    EXPECT_FALSE(map->LineList[0]->active());
    EXPECT_FALSE(NodeAt("Screen1/node1002")->Get<PlaceInMapUI>()->point->OverObj->node()->active());
    fingers(TouchPhase::Moved, 401);
    EXPECT_TRUE(map->isShow);
    EXPECT_TRUE(map->LineList[0]->active());
    fingers(TouchPhase::Ended, 400);
    Step();
}

// A map whose window has closed shows its route again for the next to open, and hears no more of its figure.
TEST_F(MapUITest, OnceClosedTheMapShowsItsRouteAndNoLongerSettlesOnTheFiguresArrival) {
    map->SetData(MapType::MainLine, true, false, true);
    map->WalkToNode("node1001", 0, true, "");
    int settled = 0;
    map->CameraArriveOk.Add(map, [&] { ++settled; });
    map->HideLineAddPoints();
    ASSERT_TRUE(map->WalkToNode("node1002", 100, false, ""));
    map->StartDestory();
    EXPECT_TRUE(map->isShow);
    StepSeconds(3);
    EXPECT_EQ(Figure(), Place("node1002"));
    EXPECT_EQ(settled, 0);
}

TEST_F(MapUITest, TheBoxOfAMapWithoutOneFadesInAFifthOfASecond) {
    EXPECT_FLOAT_EQ(map->FadeOutBox(), 0.2f);
    EXPECT_FALSE(map->IsPlayBox());
}

} // namespace
} // namespace game::map
