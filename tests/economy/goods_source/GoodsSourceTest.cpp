/*
 * Tests how places that yield an item are registered, filtered, listed and shown. A registered
 * source makes the logic call back into a fake, which ties the source's link to one fixed item; a
 * query for that item then gives its sources by goods type, each marked as open or not. The fake
 * also answers whether a place is open and records the visits, so the window tests can follow a
 * tap from a row to the place it leads to.
 */
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "economy/goods_source/ui/GoodsSourceGrid.h"
#include "economy/goods_source/ui/GoodsSourceGridItem.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::goods_source {

using enum GoodsType;
using enum SourceType;
using Texts = std::vector<std::string>;

// Rows of the sample access table.
constexpr int NoSystem = 0, AnySystem = 1, DungeonsOnly = 2;
// The one item that the fake ties its links to, so a single query sees what a test has registered.
constexpr int Kind = 7, Item = 300;

// Stands in for both sides that the logic calls: the goods type, which names the items behind a
// link, and the place, which says whether it is open and is gone to.
struct Places : Object, GoodsSourceActionTemplate, IGoodsTypeTemplate {
    void GoToGetGoodsTemplate(const Ref<SourceTemplate>& source) override { visits.Add(source); }
    bool IsEnable(const Ref<SourceTemplate>& source) override { return source->sourceID <= reached; }
    void RegisterGoodsTypeTemplate(GoodsType goodsType, SourceType, int ID) override {
        GetPlayerLogic<IGoodsSourceLogic>()->RegisterGoodsTemplate(goodsType, ID, Kind, Item, access);
    }

    // Read at the moment of registration, so a test can change it between two sources.
    int access = AnySystem;
    // The highest place id that counts as open: with 1, place 1 is open and place 2 is locked.
    int reached = 1;
    List<Ref<SourceTemplate>> visits;
};

class GoodsSourceTest : public GameTest {
protected:
    // The goods types are registered before any source, because a source reaches its item through
    // the logic of its goods type.
    GoodsSourceTest() {
        EnterGame();
        logic()->RegisterGoodsTypeLogic(Shop, places);
        logic()->RegisterGoodsTypeLogic(SystemOutput, places);
    }

    static Ref<IGoodsSourceLogic> logic() { return GetPlayerLogic<IGoodsSourceLogic>(); }

    void Register(GoodsType goodsType, int link, SourceType system, int place, const std::string& desc) {
        logic()->RegisterSourceTemplate(goodsType, system, place, desc, link, places);
    }

    /// An open source has a plus behind its text.
    static Texts Sources() {
        // Reads the list in the logic's own order, so the expected texts check the grouping by
        // goods type as well.
        Texts texts;
        const Ref<GoodsSourceData> data = logic()->GetGoodsSourceData(Kind, Item);
        for (const auto& [goodsType, sources] : data->items)
            for (const Ref<SourceTemplate>& source : sources)
                texts.push_back(source->desc + (source->enable ? "+" : ""));
        return texts;
    }

    const Ref<Places> places = New<Places>();
};

// A place is the pair of system and id. SystemOutput keeps dungeon 1 once, though it comes again
// by the same link and by another, while Shop lists it for itself. Explore is turned away because
// the item still has the access type of its first registration.
TEST_F(GoodsSourceTest, ListsEachAllowedPlaceOncePerGoodsTypeAndFreezesAtTheFirstQuery) {
    places->access = DungeonsOnly;
    Register(SystemOutput, 1, DiXiaCheng, 1, "a");
    places->access = AnySystem; // the first access type stays
    Register(Shop, 1, DiXiaCheng, 1, "b");
    Register(SystemOutput, 1, DiXiaCheng, 1, "repeated");
    Register(SystemOutput, 2, DiXiaCheng, 1, "same place by another link");
    Register(SystemOutput, 2, Explore, 5, "not allowed");
    Register(SystemOutput, 2, DiXiaCheng, 2, "c");
    EXPECT_EQ(Sources(), (Texts{"a+", "c", "b+"}));

    Register(Shop, 1, DiXiaCheng, 3, "too late");
    // The first query has fixed which sources are listed, but whether they are open is asked
    // again: place 2 gains its plus, and the late source stays out.
    places->reached = 2;
    EXPECT_EQ(Sources(), (Texts{"a+", "c+", "b+"}));
}

// Null and an empty list are told apart: no access, or an access id without a row, gives null,
// while allowed access without a source gives data with a count of 0.
TEST_F(GoodsSourceTest, AnItemWithoutAccessHasNoListAndOneWithoutSourcesAnEmptyOne) {
    logic()->RegisterGoodsTemplate(Shop, 1, Kind, 1, NoSystem);
    logic()->RegisterGoodsTemplate(Shop, 1, Kind, 2, 999);
    logic()->RegisterGoodsTemplate(Shop, 1, Kind, 3, AnySystem);
    EXPECT_FALSE(logic()->GetGoodsSourceData(Kind, 1));
    EXPECT_FALSE(logic()->GetGoodsSourceData(Kind, 2));
    EXPECT_EQ(logic()->GetGoodsSourceData(Kind, 3)->count, 0);
}

TEST_F(GoodsSourceTest, OnlyAnOpenRowLeadsSomewhereButEveryTapIsReported) {
    Assets::Get().AddFile("UI/Host.xml", R"(<Node><Canvas/><SimpleView/><Node id="slot" size="440 260"/></Node>)");
    UIMgr::singleton()->RegUI(UIConfig("Host", "UI/Host"));
    Open("Host");
    Register(Shop, 1, DiXiaCheng, 1, "Sunken Vault 1");
    Register(Shop, 1, Explore, 2, "Exploration: the Ashen Road");
    int taps = 0;
    const auto wanted = New<GoodSourceItemData>();
    const auto grid = logic()->CreatGrid(
        logic()->GetGoodsSourceData(Kind, Item), NodeAt("slot"), true, [&](auto) { ++taps; }, wanted);
    // Rows follow the order of registration. They get names so that the taps below can address
    // them.
    NodeAt("slot/content")->children()[0]->SetName("open");
    NodeAt("slot/content")->children()[1]->SetName("locked");
    Screenshot();
    EXPECT_FALSE(IsShown("open/lockImage"));
    EXPECT_TRUE(IsShown("locked/lockImage"));

    // On a locked row just the button explains itself with a tip; a tap on the row itself says
    // nothing.
    Tap("locked");
    EXPECT_EQ(Tips(), Texts{});
    Tap("locked/gotoBtn");
    EXPECT_EQ(Tips(), Texts{"This place is not open to you yet."});
    EXPECT_TRUE(places->visits.IsEmpty());
    Tap("open");
    Tap("open/gotoBtn");
    // On an open row both the row and its button lead to the place. The item data given to
    // CreatGrid arrives with the visit, and the callback has counted the two taps on the locked
    // row as well.
    ASSERT_EQ(places->visits.Count(), 2);
    EXPECT_EQ(places->visits[0]->itemData, wanted);
    EXPECT_EQ(taps, 4);

    // Null data is allowed and replaces the rows with a notice.
    grid->SetData(nullptr, false, {});
    EXPECT_EQ(TextsOf("slot"), Texts{"No place is known to yield this."});
}

TEST_F(GoodsSourceTest, AListAndItsRowsAreMovedSizedAndScaledByTheirOwnRectangles) {
    Assets::Get().AddFile("UI/Host.xml", R"(<Node><Canvas/><SimpleView/><Node id="slot" size="440 260"/></Node>)");
    UIMgr::singleton()->RegUI(UIConfig("Host", "UI/Host"));
    Open("Host");
    Register(Shop, 1, DiXiaCheng, 1, "Sunken Vault 1");
    const auto grid =
        Cast<GoodsSourceGrid>(logic()->CreatGrid(logic()->GetGoodsSourceData(Kind, Item), NodeAt("slot"), false, {}));
    const auto row = NodeAt("slot/content")->children()[0]->Get<GoodsSourceGridItem>();
    // Generic, so the list and a row go through the same calls. The z scale is set to 3 first, to
    // show that SetScale changes x and y and leaves z alone.
    const auto check = [](const auto& widget) {
        const Ref<Node> node = widget->node();
        node->SetLocalScale({1, 1, 3});
        widget->SetPos({12, -7});
        widget->SetWH({300, 50});
        widget->SetScale({0.5f, 2});
        EXPECT_EQ(node->anchoredPosition(), (Vector2{12, -7}));
        EXPECT_EQ(node->size(), (Vector2{300, 50}));
        EXPECT_EQ(node->localScale(), (Vector3{0.5f, 2, 3}));
    };
    check(grid);
    check(row);
}

TEST_F(GoodsSourceTest, RowsAreMadeOnTheirOwnInEitherLook) {
    Assets::Get().AddFile("UI/Host.xml", R"(<Node><Canvas/><SimpleView/><Node id="slot" size="440 260"/></Node>)");
    UIMgr::singleton()->RegUI(UIConfig("Host", "UI/Host"));
    Open("Host");
    Register(Shop, 1, Explore, 2, "Exploration: the Ashen Road");
    // Place 2 lies above the reached 1, so the source is locked and both looks must show the lock.
    const Ref<SourceTemplate> locked = logic()->GetGoodsSourceData(Kind, Item)->items.Get(Shop)[0];
    const auto normal = Cast<Component>(logic()->CreatGridItem(locked, NodeAt("slot")));
    const auto special = Cast<Component>(logic()->CreatGridSpecialItem(locked, NodeAt("slot")));
    for (const auto& row : {normal, special}) {
        EXPECT_EQ(row->node()->parent(), NodeAt("slot"));
        EXPECT_EQ(TextIn(row, "text"), "Exploration: the Ashen Road");
        EXPECT_TRUE(row->node()->Find("lockImage")->active());
    }
    EXPECT_EQ(normal->node()->size(), (Vector2{360, 60}));
    EXPECT_EQ(special->node()->size(), (Vector2{420, 80}));
    // A row without a source is still created, but its node is inactive, so callers get an object
    // back.
    EXPECT_FALSE(Cast<Component>(logic()->CreatGridItem(nullptr, NodeAt("slot")))->node()->active());
}

} // namespace game::goods_source
