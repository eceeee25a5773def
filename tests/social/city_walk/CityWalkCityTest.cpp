/*
 * Drives the city walk's windows with taps and stepped time, and checks what they then show or
 * send. Records, values and table cells that the server answers from are set before the game is
 * entered, and the city is opened after that. A test that changes the clock with the city open
 * then steps for at least a second, so that the window's own tick picks the change up. The fixture
 * shares the purse, a holder for event handlers and the searches for nodes and figures. Most
 * checks read the drawn nodes, a few the calls that reached the server or the windows' own fields.
 */
#include "base/File.h"
#include "economy/backpack/api/IItemGrid.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "social/city_walk/ui/city/EnterCityEventCenterConfirmUI.h"
#include "social/city_walk/ui/heroes/CityWalkHeroWidgets.h"
#include "social/city_walk/ui/phone/CityWalkTongXunUI.h"
#include "standin/guide/GuideAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/paths/Paths.h"
#include "tests/social/city_walk/CityWalkUITest.h"
#include "tests/ui/support/Drawn.h"

#include <regex>

namespace game::city_walk {
namespace {

using testing::ElementsAre;
using Currency = standin::MoneyAnswers::Currency;

class CityWalkCityTest : public CityWalkUITest {
protected:
    // Sets just the hero, the place and the invited mark, so a test can fill the server's list of
    // heroes without rows of events.
    static Ref<CityEventHeroData> Record(int hero, int place, bool invited = false) {
        const auto record = New<CityEventHeroData>();
        record->heroId = hero;
        record->placeId = place;
        record->isInviteHero = invited;
        return record;
    }
    /// The node of that name at or below the root, shown or not.
    static Ref<Node> Named(const Ref<Node>& root, const std::string& name) {
        // Searches depth first with the root itself tested first, so of several nodes with the
        // name the first met is returned. The result is null when there is none.
        if (root->name() == name)
            return root;
        for (const Ref<Node>& child : root->children())
            if (const Ref<Node> found = Named(child, name))
                return found;
        return nullptr;
    }
    // Counts all figures instead of looking for one, so that a figure left over from an earlier
    // redraw shows as a number above one.
    static int FiguresBelow(const Ref<Node>& root) { return root->GetAllBelow<CityHeroUI>(Search::All).Count(); }
    // The server's side of the player's money. A change made here needs a Settle before the client
    // is asked to act on it.
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    /// Holds the test's own handlers of the client's events.
    const Ref<Object> hooks = New<Object>();
};

// The window stays open while the clock jumps between days, so each case also checks that the old
// texts are replaced. The Saturday case sits exactly on 16:00: the hour at which a part of the day
// begins already belongs to it.
TEST_F(CityWalkCityTest, TheClockNamesTheDayThePartOfTheDayAndItsHours) {
    EnterGame();
    OpenCity();
    struct Case {
        DateTime time;
        const char *week, *section, *span;
    };
    const Case cases[] = {
        {{2024, 3, 10, 12, 0}, "Sunday", "Noon", "10:00 - 13:00"},
        {{2024, 3, 11, 8, 30}, "Monday", "Morning", "7:00 - 10:00"},
        {{2024, 3, 16, 16, 0}, "Saturday", "Dusk", "16:00 - 19:00"},
    };
    for (const Case& c : cases) {
        SetClock(c.time);
        // A little over one second, so that a tick of the window falls after the clock was set.
        StepSeconds(1.1);
        EXPECT_EQ(TextOf("clock/week"), c.week) << c.span;
        EXPECT_EQ(TextOf("clock/section"), c.section) << c.span;
        EXPECT_EQ(TextOf("clock/span"), c.span);
    }
}

struct CountDown {
    /// The three hero periods: morning, evening, noon, as "y|m|d|h" ("-1" for every day).
    std::array<std::array<const char*, 4>, 3> periods;
    // The expected count-down as "hh:mm:ss", reckoned from 13:00 on Sunday 10 March 2024.
    const char* shown;
};

class CityWalkCountDownTest : public CityWalkCityTest, public testing::WithParamInterface<CountDown> {};

// Rewrites the hours of the three hero periods, then reads the count-down one tick after 13:00. It
// runs to whichever period begins first, whatever its place in the list, and drops whole days.
TEST_P(CityWalkCountDownTest, TheCountDownRunsToTheEarliestChangeOfHeroesWithinADay) {
    // Row ids of the period table in the order of CountDown::periods: 9 morning, 10 evening, 18
    // noon. The loop below pairs the two by index, so neither order can change alone.
    static constexpr int Periods[] = {9, 10, 18};
    std::map<int, std::map<std::string, std::string>> rows;
    for (int n = 0; n < 3; ++n) {
        const auto& [y, m, d, h] = GetParam().periods[n];
        rows[Periods[n]] = {{"y", y}, {"m", m}, {"d", d}, {"h", h}};
    }
    SetCells("period", rows);
    SetClock({2024, 3, 10, 13, 0});
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    // Set a second time because the clock runs on with the steps that entering and opening take.
    // Without this the count-down would start from a later moment than 13:00:00.
    SetClock({2024, 3, 10, 13, 0});
    StepSeconds(1);
    // The tick falls within the second after the clock was set.
    const auto seconds = [](const std::string& hms) {
        // Relies on two digits for each part: "05:00:00" gives 5 * 3600 + 0 + 0 = 18000.
        return std::stoi(hms.substr(0, 2)) * 3600 + std::stoi(hms.substr(3, 2)) * 60 + std::stoi(hms.substr(6, 2));
    };
    // One second of tolerance covers the tick: for 18000 expected, 17999 passes as well.
    EXPECT_NEAR(seconds(city->DaoJishiTxt->text()), seconds(GetParam().shown), 1) << city->DaoJishiTxt->text();
}

// In the first case 18:00 is 5 hours ahead, 07:00 is 18 and 12:00 is 23, so 5 wins. In the last
// the periods are 25, 29 and 47 hours ahead; the earliest, 25, loses a whole day and shows as 1
// hour.
INSTANTIATE_TEST_SUITE_P(
    Sunday, CityWalkCountDownTest,
    testing::Values(
        // Every day at 07:00, 18:00 and 12:00: the evening's change comes next.
        CountDown{{{{"-1", "-1", "-1", "7"}, {"-1", "-1", "-1", "18"}, {"-1", "-1", "-1", "12"}}}, "05:00:00"},
        // 3, 5 and 26 hours ahead.
        CountDown{{{{"2024", "3", "10", "16"}, {"2024", "3", "10", "18"}, {"2024", "3", "11", "15"}}}, "03:00:00"},
        // The earliest 25 hours ahead counts within a day.
        CountDown{{{{"2024", "3", "11", "14"}, {"2024", "3", "11", "18"}, {"2024", "3", "12", "12"}}}, "01:00:00"}));

// The trees of the city's day and night pictures grow clear of the places' name plates, which would show them through.
TEST_F(CityWalkCityTest, NoTreeGrowsUnderAPlacesName) {
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    // The background's box on the screen, onto which the circles of the picture file are mapped
    // below.
    const Rect map = ScreenRectOf(*NodeAt("CityWalkMainUI/BG"));
    for (const char* picture : {"chengshimanbuzhucheng", "chengshimanbuzhuchengnight"}) {
        SCOPED_TRACE(picture);
        const std::string svg = File::ReadText(ContentDir() + "/Texture/Bg/" + picture + ".svg");
        std::smatch size;
        ASSERT_TRUE(std::regex_search(svg, size, std::regex(R"re(width="(\d+)" height="(\d+)")re")));
        // Screen units for one unit of the picture, taken from the widths alone. This holds as
        // long as the picture is drawn without a change of its proportions.
        const float scale = map.width / std::stof(size[1]);
        NamedBoxes boxes;
        // The box compared is that of the title's parent, the whole plate, and not just the text
        // on it.
        for (const Ref<Label>& name : NodeAt("CityWalkMainUI/map")->GetAllBelow<Label>())
            if (name->node()->name() == "title")
                boxes.emplace_back(name->text(), ScreenRectOf(*name->node()->parent()));
        // Without the six plates the check for overlaps would pass with nothing to compare.
        ASSERT_EQ(boxes.size(), 6u);
        // A tree is recognised by its form in the file: a circle with cx, cy and r in this order.
        // Pictures have to keep that form for their trees to be compared.
        const std::regex tree(R"re(<circle cx="([\d.]+)" cy="([\d.]+)" r="([\d.]+)")re");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tree); it != std::sregex_iterator(); ++it) {
            const float x = std::stof((*it)[1]), y = std::stof((*it)[2]), r = std::stof((*it)[3]);
            // The picture's y runs down and the screen's runs up, so the circle's lower edge, y +
            // r, gives the box's y. With scale 0.5, a circle at 100,50 of radius 10 becomes a box
            // at map.x + 45, map.top() - 30, with sides of 10.
            boxes.emplace_back(
                Format("tree at {0},{1}", x, y),
                Rect{map.x + (x - r) * scale, map.top() - (y + r) * scale, 2 * r * scale, 2 * r * scale});
        }
        std::vector<std::string> covered;
        // An overlap is named "first / second" in the order of the boxes. The plates were added
        // before the trees, so a plate under a tree reads "plate / tree", while trees that touch
        // each other begin with "tree" and are passed over.
        for (const std::string& overlap : OverlapsAmong(boxes))
            if (!overlap.starts_with("tree") && overlap.find(" / tree") != std::string::npos)
                covered.push_back(overlap);
        EXPECT_THAT(covered, testing::IsEmpty());
    }
}

TEST_F(CityWalkCityTest, TheNightPictureLoadsOnceAtSixInTheEvening) {
    SetClock({2024, 3, 10, 17, 59, 58});
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    EXPECT_EQ(SpriteOf("CityWalkMainUI/BG"), "chengshimanbuzhucheng");
    StepSeconds(3);
    EXPECT_EQ(SpriteOf("CityWalkMainUI/BG"), "chengshimanbuzhuchengnight");
    // Further ticks at night with the picture already shown: loading it again at each of them
    // would raise the count checked below.
    StepSeconds(3);
    EXPECT_EQ(SpriteOf("CityWalkMainUI/BG"), "chengshimanbuzhuchengnight");
    // The window's record of the picture counts each load; the look-up here adds one more.
    const auto record = city->resources()->AddResourceEx("Texture/Bg/chengshimanbuzhuchengnight");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->refCount(), 2);
}

// Five ordinary heroes and an invited one share place 1. The first three take the slots, 1004 and
// 1005 get no figure, and 1006 joins 1003 on the third slot, which makes four figures.
TEST_F(CityWalkCityTest, APlaceShowsItsFirstThreeHeroesAndAnInvitedOneOnItsThirdSlot) {
    // The server's list is replaced before the game is entered, because the client receives its
    // own copy of the city at login.
    answers->db->cityHeros.Clear();
    for (const int hero : {1001, 1002, 1003, 1004, 1005})
        answers->db->cityHeros.Add(Record(hero, 1));
    answers->db->cityHeros.Add(Record(1006, 1, true));
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    Screenshot("CityWalkFullPlace");
    EXPECT_THAT(HeroesAt(city, 1), ElementsAre(1001, 1002, 1003, 1006));
    const Ref<CityWalkPlaceUI> place = Place(city, 1);
    // Figures with the same parent node stand on the same slot.
    EXPECT_EQ(Figure(city, 1006)->node()->parent(), Figure(city, 1003)->node()->parent());
    // Opening shows the invited hero; a redraw without it keeps the hero hidden until its call has ended.
    EXPECT_TRUE(Figure(city, 1006)->node()->active());
    city->ShowMsg(false);
    EXPECT_FALSE(Figure(city, 1006)->node()->active());
    EXPECT_TRUE(Figure(city, 1001)->node()->active());
    city->TongXunNewHero(1006);
    EXPECT_TRUE(Figure(city, 1006)->node()->active());
    EXPECT_EQ(place->CityHeros().Count(), 4);
}

TEST_F(CityWalkCityTest, AtTenInTheEveningTheHeroesLeaveAtTheNextTick) {
    SetClock({2024, 3, 10, 21, 59, 59});
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    // Puts the clock back to one second before ten, since entering and opening have let it run on.
    // The heroes must still be there for the check before the tick.
    SetClock({2024, 3, 10, 21, 59, 59});
    EXPECT_THAT(HeroesAt(city, 1), ElementsAre(Brann));
    // Long enough to pass 22:00:00 and have a full tick after it.
    StepSeconds(2.1);
    for (const int place : {1, 2, 3, 5})
        EXPECT_TRUE(HeroesAt(city, place).IsEmpty()) << place;
    EXPECT_FALSE(city->EnterCenter->node()->active());
}

TEST_F(CityWalkCityTest, EachRedrawDuringTheTutorialKeepsOneFigureOfItsHero) {
    constexpr int Guide = Odo; // stands in for the tutorial's own hero, who has no sample row
    // The text has to name the same hero as Guide, because the last look-up of the figure goes by
    // Guide.
    SetValues({{2073, "1004"}});
    server.Get<standin::GuideAnswers>()->guideId = 15; // the city walk's, under way
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    ASSERT_EQ(FiguresBelow(city->GuideHeroRoot), 1);
    // Kept for comparison after the redraws: a count of one alone would also hold if no redraw had
    // taken place.
    const Ref<CityHeroUI> first = city->GuideHeroRoot->GetBelow<CityHeroUI>(Search::All);
    for (int redraw = 0; redraw < 3; ++redraw) {
        Logic()->onHerosRefresh.Raise();
        Step(2);
    }
    EXPECT_EQ(FiguresBelow(city->GuideHeroRoot), 1);
    EXPECT_NE(city->GuideHeroRoot->GetBelow<CityHeroUI>(Search::All), first);
    // Only the figure drawn last answers a touch.
    EXPECT_EQ(Figure(city, Guide), city->GuideHeroRoot->GetBelow<CityHeroUI>(Search::All));
    log.ExpectError("Guide 15 not find!"); // the sample has no steps for it
}

TEST_F(CityWalkCityTest, TheHerosPanelMarksTheKeepsakesCollectedAndAFullLastLevel) {
    EnterGame();
    // Answers the client's question for the number of keepsakes collected: two for Isolt, none for
    // the others. The marks are expected on as many grids, counted from the first.
    Logic()->GetCollectCount.Add(hooks, [](int hero) { return hero == Isolt ? 2 : 0; });
    const Ref<CityWalkMainUI> city = OpenCity();
    TouchHero(city, Isolt);
    // Finds the mark's node whether shown or not and reports whether it is active, one entry for
    // each grid in order.
    const auto marked = [&] {
        List<bool> marks;
        for (const Ref<backpack::IItemGrid>& grid : city->EnterCenter->Grids())
            marks.Add(Named(grid->GetTransform(), "CollectStateObj")->active());
        return marks;
    };
    EXPECT_EQ(marked(), (List<bool>{true, true, false, false}));
    EXPECT_NE(TextOf("EnterCenter/relationNumTxt"), "max");
    // Brann's favour fills his last level.
    TouchHero(city, Brann);
    EXPECT_EQ(TextOf("EnterCenter/relationNumTxt"), "max");
    // A full last level does not mark anything by itself: the marks follow the collected count,
    // which is 0 for Brann.
    EXPECT_EQ(marked(), (List<bool>{false, false, false, false}));
}

TEST_F(CityWalkCityTest, EnteringGreetsOverThePlacesPictureOfTheHour) {
    struct Case {
        DateTime time;
        const char* picture;
    };
    // The square by day and by night.
    const Case cases[] = {{{2024, 3, 10, 12, 0}, "place1_day"}, {{2024, 3, 10, 19, 0}, "place1_night"}};
    HoldTheCity(); // Brann stays in the square past the evening's turn
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    for (const Case& c : cases) {
        SetClock(c.time);
        StepSeconds(1.1);
        TouchHero(city, Brann);
        Tap("EnterCenter/Enter");
        // The visit's window opens before its greeting is shown, so the two are awaited one after
        // the other.
        StepUntil([] { return IsOpen(CityWalkActionMainUIName); });
        StepUntil([] { return IsShown("TalkUI/msg"); });
        Step(2);
        EXPECT_THAT(At<RawImage>("TalkUI/bg")->texture()->name, testing::EndsWith(c.picture));
        // The greeting and the visit are closed so that the next case starts from the city again.
        Tap("TalkUI/Skip");
        UIMgr::singleton()->Close(CityWalkActionMainUIName);
        Step(3);
    }
}

TEST_F(CityWalkCityTest, AVisitStillOpenWhenThePlayerLeavesClosesWithoutAnError) {
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    TouchHero(city, Brann);
    Tap("EnterCenter/Enter");
    StepUntil([] { return IsOpen(CityWalkActionMainUIName); });
    // The visit is left open on purpose, so that leaving the game has to take it down together
    // with the player.
    Relogin();
    EXPECT_FALSE(log.Saw("Destroy error")) << "the city is not told of a visit that ends with the player";
}

TEST_F(CityWalkCityTest, TheMarkedItemGoesWithAHeroWhoBringsIt) {
    constexpr int Moonpetal = 2003; // a keepsake of Brann's heart levels, and of Odo's
    EnterGame();
    const auto marked = New<CityWalkMainUIData>();
    // The marked item travels in the data that the window is opened with, and the visit entered
    // from the city shows it later.
    marked->ItemID = Moonpetal;
    const Ref<CityWalkMainUI> city = As<CityWalkMainUI>(Open(CityWalkMainName, marked));
    Step(3);
    EXPECT_TRUE(city->RelatedHeros().Contains(Brann));
    EXPECT_FALSE(city->RelatedHeros().Contains(Isolt));
    // Each refresh of the heroes marks the item again, and the list still names each hero once.
    const List<int> related = city->RelatedHeros();
    Logic()->onHerosRefresh.Raise();
    Logic()->onHerosRefresh.Raise();
    Step(2);
    EXPECT_EQ(city->RelatedHeros(), related);
    TouchHero(city, Brann);
    Tap("EnterCenter/Enter");
    StepUntil([] { return IsOpen(CityWalkActionMainUIName); });
    Tap("TalkUI/Skip");
    Step(3);
    Screenshot("CityWalkActionMarked");
    // The marked item has a sign of its own, so the normal one stays hidden while it is shown.
    EXPECT_TRUE(IsShown("specialItemSignObj"));
    EXPECT_FALSE(IsShown("normalItemSignObj"));
    EXPECT_EQ(At<backpack::IItemGrid>("specialItemSignRoot")->GetData()->I_templateID(), Moonpetal);
    UIMgr::singleton()->Close(CityWalkActionMainUIName);
    Step(3);

    // Isolt brings no moonpetal: her visit shows none.
    TouchHero(city, Isolt);
    Tap("EnterCenter/Enter");
    StepUntil([] { return IsOpen(CityWalkActionMainUIName); });
    Tap("TalkUI/Skip");
    Step(3);
    EXPECT_FALSE(IsShown("specialItemSignObj"));
    EXPECT_FALSE(IsShown("normalItemSignObj"));
}

TEST_F(CityWalkCityTest, ThePhonesHeroesStandApartWithNamesLargeEnoughToRead) {
    EnterGame();
    OpenCity();
    Tap("CityWalkMainUI/Phone");
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkTongXunUIName); });
    Step(3);
    NamedBoxes heroes;
    for (const Ref<Node>& item : autopilot::FindAll("CityWalkTongXunUI/CityWalkSelectHeroItem")) {
        const Ref<Node> name = item->FindBelow("name");
        ASSERT_TRUE(name);
        // The size is that of the text as drawn, not of its label's box. A name that draws nothing
        // has no value here and fails the test.
        const Rect text = DrawnRectOf(*name).value();
        EXPECT_GE(text.height, 14) << name->Get<Label>()->text();
        heroes.emplace_back(name->Get<Label>()->text(), DrawnRectOf(*item).value());
    }
    // Makes sure that the two checks below have boxes to compare, as both pass on an empty list.
    EXPECT_EQ(heroes.size(), 8u);
    EXPECT_THAT(OverlapsAmong(heroes), testing::IsEmpty());
    EXPECT_THAT(OffTheScreen(heroes), testing::IsEmpty());
    Screenshot("CityWalkTongXunUI");
}

TEST_F(CityWalkCityTest, ACallShortOfMoneySendsNothingAndANewCallSendsTheOldInvitedHeroAway) {
    EnterGame();
    const Ref<CityWalkMainUI> city = OpenCity();
    // Calls the hero at that place of the list to the first place.
    const auto call = [&](bool confirm, int hero) {
        Tap("CityWalkMainUI/Phone");
        Tap("TalkUI/Skip");
        StepUntil([] { return IsOpen(CityWalkTongXunUIName); });
        Step(2);
        const Ref<CityWalkTongXunUI> phone =
            As<CityWalkTongXunUI>(UIMgr::singleton()->Find(CityWalkTongXunUIName)->view());
        WaitOutClickBlock();
        TapAt(*autopilot::TapPoint(autopilot::FindAll("CityWalkTongXunUI/CityWalkSelectHeroItem")[hero]));
        Tap("CityWalkTongXunUI/CityWalkPlaceItem");
        Tap("CityWalkTongXunUI/Call");
        if (confirm)
            Tap("MessageBox/OK");
        return phone;
    };
    // Leaves exactly 24, one short of the 25 that the first call costs. The phone must refuse by
    // itself: no call reaches the server and the window stays open.
    purse->Add(static_cast<Currency>(2), -purse->Record(static_cast<Currency>(2))->count + 24);
    Settle();
    call(false, 0);
    EXPECT_EQ(gate.CountOf(ICityWalkServer::TongXunHero), 0);
    EXPECT_TRUE(IsOpen(CityWalkTongXunUIName));
    UIMgr::singleton()->Close(CityWalkTongXunUIName);
    Step(3);

    purse->Add(static_cast<Currency>(2), 1000);
    Settle();
    call(false, 0);
    ASSERT_EQ(gate.CountOf(ICityWalkServer::TongXunHero), 1);
    // The first argument of the recorded call is the hero's id, the second the place.
    const int first = std::get<0>(gate.CallsOf(ICityWalkServer::TongXunHero)[0]);
    StepSeconds(3);
    // The hero's call talk names the hero and the place.
    const std::string line = TextOf("TalkUI/msg");
    // A brace left in the line would mean that a placeholder was not filled in.
    EXPECT_EQ(line.find('{'), std::string::npos) << line;
    Tap("TalkUI/Skip");
    ASSERT_TRUE(Figure(city, first));

    call(true, 1);
    ASSERT_EQ(gate.CountOf(ICityWalkServer::TongXunHero), 2);
    const int second = std::get<0>(gate.CallsOf(ICityWalkServer::TongXunHero)[1]);
    ASSERT_NE(second, first);
    // The earlier hero is gone as soon as the new call is placed. The new one already has a
    // figure, which stays hidden until the call's talk has ended.
    EXPECT_FALSE(Figure(city, first));
    ASSERT_TRUE(Figure(city, second));
    EXPECT_FALSE(Figure(city, second)->node()->active());
    Tap("TalkUI/Skip");
    EXPECT_TRUE(Figure(city, second)->node()->active());
}

TEST_F(CityWalkCityTest, AHeroItemUnlocksTheKeepsakesBelowTheLevelAChangeReaches) {
    server.Get<standin::HeroAnswers>()->SetRelation(Isolt, 300); // the third level
    EnterGame();
    const Ref<View> hub = UIMgr::singleton()->FindView<View>(UIMgr::MainSceneName);
    // The item is put straight into the main scene without the city's window, so the test itself
    // makes the calls that fill and change it.
    const Ref<CityWalkHeroItemUI> item = hub->AddWidget<CityWalkHeroItemUI>(CityWalkHeroItemUI::Path, hub->node());
    item->InitMsg(Isolt);
    item->InitXiangXiMsg();
    ASSERT_EQ(item->gridsList.Count(), 4);
    // Shows all four locks by hand, so that an open grid later on can only come from the change of
    // level.
    for (const Ref<backpack::IItemGrid>& grid : item->gridsList)
        grid->SetLockVisible(true);
    // Reads a lock from the pictures themselves: a grid is locked while an image with the sprite
    // "Lock" is found below it. Images without a sprite are passed over.
    const auto locked = [&] {
        List<bool> locks;
        for (const Ref<backpack::IItemGrid>& grid : item->gridsList)
            locks.Add(grid->GetTransform()->GetAllBelow<Image>().Exists(
                [](const Ref<Image>& image) { return image->sprite() && image->sprite()->name == "Lock"; }));
        return locks;
    };
    Step(2);
    ASSERT_EQ(locked(), (List<bool>{true, true, true, true}));
    // Short of the next level nothing opens.
    item->OnMsgChanged(Isolt, 1, List<int>{}, eCityEvent::Gossip);
    EXPECT_EQ(locked(), (List<bool>{true, true, true, true}));
    // Gives the amount that the item itself says the next level needs. The level becomes 2, so
    // grids 0 and 1 open while 2 and 3 stay locked.
    item->OnMsgChanged(Isolt, item->nextLevelNeedExp, List<int>{}, eCityEvent::Gossip);
    EXPECT_EQ(item->level, 2);
    EXPECT_EQ(locked(), (List<bool>{false, false, true, true}));
}

} // namespace
} // namespace game::city_walk
