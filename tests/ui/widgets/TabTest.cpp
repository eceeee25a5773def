/*
 * Fills tab bars with tabs that write a letter when selected, so one string shows which tabs were
 * selected and in what order. The fixture answers the question whether a system is open, which
 * decides the tab a bar starts on. Further tests tap, add, remove and hide buttons, rebuild a bar
 * while its buttons are loading, and let a bar build itself from a template.
 */
#include "tables/TableMgr.h"
#include "tables/rows/ui/TabListMenus.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/widgets/tabs/TabList.h"
#include "ui/widgets/tabs/TabMgr.h"

namespace game {

namespace {

class Tabs : public WidgetTest {
protected:
    static constexpr int OpenSystem = 5;
    static constexpr int LockedSystem = 6;

    Tabs() {
        // The answer is false for -1 and 0 too, yet tabs with those numbers can be selected, so
        // they do not depend on it.
        TabMgr::singleton()->SystemIsOpen.Add(stage, [](int system) { return system == OpenSystem; });
    }

    /// Tabs named A, B, C..., which write their name to `selected`.
    void Fill(const Ref<TabList>& bar, const List<int>& systems) {
        bar->tabs.Clear();
        for (const int system : systems) {
            // The name is taken before Add raises the count, so the first tab is A. The handler
            // copies it, because the string ends with this turn of the loop.
            const std::string name(1, 'A' + bar->tabs.Count());
            bar->tabs.Add({.str = name, .systemOpenID = system}).m_OnClick.Add(stage, [this, name] {
                selected += name;
            });
        }
    }
    static std::string Names(const Ref<TabList>& bar) {
        std::string names;
        for (const Ref<ITabSimpleBtn>& button : bar->node()->GetAllBelow<ITabSimpleBtn>())
            names += button->selectName->text();
        return names;
    }

    std::string selected;
};

TEST_F(Tabs, ALockedTabGivesWayToTheFirstOpenOne) {
    const struct {
        List<int> systems;
        int wanted;
        // The wanted index counts from 0. An index past the end, such as 9 of three tabs, falls to
        // the last; if no tab is open the wanted one is selected anyway; -1 selects nothing.
        std::string result;
    } cases[] = {{{-1, OpenSystem}, 1, "B"},
                 {{-1, LockedSystem}, 1, "A"},
                 {{0, LockedSystem, OpenSystem}, 9, "C"},
                 {{LockedSystem, LockedSystem}, 1, "B"},
                 {{-1, -1}, -1, ""}};
    const auto bar = Place<TabList>("<Use template='UI/Skin/TabBar'/>");
    for (const auto& [systems, wanted, result] : cases) {
        selected.clear();
        Fill(bar, systems);
        bar->InitTabList(wanted);
        EXPECT_EQ(selected, result);
        // The bar is refilled in each case, so this also shows that the previous buttons are gone.
        EXPECT_EQ(bar->node()->childCount(), systems.Count());
    }
}

TEST_F(Tabs, ATapSelectsOnceAndButtonsComeAndGo) {
    const auto bar = Place<TabList>("<Use template='UI/Skin/TabBar'/>");
    Fill(bar, {-1, -1, -1});
    bar->InitTabList();
    Step();
    // The middle of the stage is over B. The second tap finds B already selected and adds nothing,
    // and the tap at -170 goes back to A.
    Click();
    Click();
    Click({-170, 0});
    EXPECT_EQ(selected, "ABA");

    bar->RemoveSimpleBtn(0);
    bar->AddSimpleBtnAsync({.str = "X", .pointType = RedPointEnum::PointType::Mail, .pointID = 4}, 1);
    Step();
    EXPECT_EQ(Names(bar), "BXC");
    EXPECT_EQ(bar->GetTabBtnObjs()[1]->redPointParent->Get<RedPointParentID>()->m_id, 4);
    // The indexes refer to the bar as it is now, B X C, so X is hidden.
    bar->ShowMenusAndHideOther({0, 2});
    EXPECT_EQ(Names(bar), "BC");
}

TEST_F(Tabs, ARebuildOvertakesOneThatIsStillLoadingAndSkipsMissingRows) {
    const auto bar = Place<TabList>("<Node><ToggleGroup/><TabList/></Node>");
    Fill(bar, {-1, -1, -1});
    bar->InitTabList();
    TableMgr::singleton()->_TabListMenu->GetItemByID(1)->funcs = "1#77#2";
    // No frame has passed since the first build, whose selection of A must never arrive. Row 77 is
    // missing, but the callbacks stay matched to the ids as listed: row 2 keeps the third one, so
    // selecting the second button writes C.
    bar->InitTabList(1, {bar->tabs[0].m_OnClick, bar->tabs[1].m_OnClick, bar->tabs[2].m_OnClick}, 1);
    log.ExpectError("TabListMenuItem_ITEM==null, id:77");
    Step(10);
    EXPECT_EQ(Names(bar), "AllNew");
    EXPECT_EQ(selected, "C");
}

TEST_F(Tabs, ABarInATemplateBuildsItselfAndCallsItsWires) {
    // Nothing calls InitTabList here: with isAuto the bar builds itself on opening and selects its
    // tab, and the handler wired in markup switches the page on.
    const Ref<View> window = OpenWith(R"(<Node id='page' active='false'/>
        <Use template='UI/Skin/TabBar' isAuto='true'>
          <TabList><tabs><TabData stringID='900001' m_OnClick='#page.SetActive(true)'/></tabs></TabList>
        </Use>)");
    EXPECT_EQ(Names(window->node()->GetBelow<TabList>()), "All");
    EXPECT_TRUE(window->node()->Find("page")->active());
}

} // namespace

} // namespace game
