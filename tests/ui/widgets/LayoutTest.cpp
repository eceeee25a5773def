/*
 * Tests components that size, place, sort, scroll or hide nodes, and the item widgets built from
 * tables. Most tests write a small template inline, step a few frames so that the components can
 * react, and compare sizes, positions or active flags. The expected numbers follow from the
 * rectangles in the templates, so a change to one calls for a change to the other. The last test
 * bounds the draw calls of a whole page.
 */
#include "engine/assets/Texture.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Camera.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/effects/UIEffect.h"
#include "ui/widgets/items/GoodsItem.h"
#include "ui/widgets/items/MonsterHead.h"
#include "ui/widgets/items/Npc.h"
#include "ui/widgets/items/UIChildControl.h"
#include "ui/widgets/layout/AScrollRect.h"
#include "ui/widgets/layout/EffectInRect.h"
#include "ui/widgets/layout/UIBind3D.h"
#include "ui/widgets/layout/UICanvasDepth.h"

namespace game {

namespace {

using Layout = WidgetTest;

TEST_F(Layout, BindsFollowTheirRectangle) {
    // The owner starts at 10 by 10, and the bound node "r" is 200 by 150 with y at 30. Half the
    // width gives 100 and leaves the height alone. With a normal size of 100 by 50 the ratios are
    // 2 and 3, and the larger becomes the scale. The added rectangle gives a y of 30 + 10 = 40 and
    // a height of 150 - 20 = 130. Binding all copies size and position.
    const struct {
        std::string bind;
        Vector2 size;
        float scale;
        float y;
    } cases[] = {
        {"<ARectBind m_ownerRect='.' m_bindRect='#r' m_bindWidthScale='0.5'/>", {100, 10}, 1, 0},
        {"<ARectBind m_ownerRect='.' m_bindRect='#r' m_bindWidthScale='1' m_bindHeightScale='1' m_normalW='100' "
         "m_normalH='50'/>",
         {100, 50},
         3,
         0},
        {"<ARectSizeBind m_ownerRect='.' m_bindRect='#r' m_addRect='0 10 0 -20'/>", {10, 130}, 1, 40},
        {"<ARectSizeBind m_ownerRect='.' m_bindRect='#r' m_allBind='true'/>", {200, 150}, 1, 30},
        {"<ARectBind3D DefaultScreenW='1600' DefaultScreenH='720'/>", {10, 10}, 1.25f, 0},
        {"<RowLayout/><SizeFitter fitWidth='true'/><RectMinGameobject m_minWidth='70' m_num='1'/>", {70, 10}, 1, 0},
    };
    for (const auto& [bind, size, scale, y] : cases) {
        // Child 0 is the owner; "r" is its sibling and is found by its id.
        const Ref<Node> owner =
            Place("<Node><Node size='10 10'>" + bind + "</Node><Node id='r' rect='5 30 200 150'/></Node>")->Child(0);
        Step(2);
        EXPECT_EQ(owner->size(), size) << bind;
        EXPECT_FLOAT_EQ(owner->localScale().x, scale) << bind;
        EXPECT_EQ(owner->localPosition().y, y) << bind;
    }
}

TEST_F(Layout, CellSizesAreHandedOnFromARectangleToGridsAndTheirItems) {
    const Ref<Node> root = Place(R"(<Node>
        <Node id='model' size='70 30'/>
        <Node id='first'><GridLayout/>
          <GridLayoutGroupBindRect m_bindRect='#model' gridLayoutGroup='#first'/>
        </Node>
        <Node id='second'><GridLayout/>
          <GridLayoutGroupBindCellSize bindGridLayoutGroup='#first' gridLayoutGroup='#second'/>
          <Node id='cell'/>
        </Node>
        <Node id='list'><ALoopList m_CellSize='12 34'/><Node id='item'><GridLayoutGroupItem/></Node></Node>
      </Node>)");
    Step(3);
    // The size passes from the model to the first grid, from there to the second grid, and at last
    // to the cell.
    EXPECT_EQ(root->Find("second/cell")->size(), Vector2(70, 30));
    EXPECT_EQ(root->Find("list/item")->size(), Vector2(12, 34));
}

TEST_F(Layout, DepthGroupsSortOnTheirOwnEvenWhileHidden) {
    const Ref<Node> root = Place("<Node><Node id='group' active='false'/></Node>");
    // The group is hidden, has no canvas of its own, and shares its list with a null entry. The
    // component has to add the canvas and get past the null.
    root->Add<UICanvasDepth>()->m_GameObjectsDepth.Add({7, {root->Find("group"), nullptr}});
    Step(2);
    EXPECT_EQ(root->Find("group")->Get<Canvas>()->sortingOrder(), 7);
}

TEST_F(Layout, AnElementFloatsOverACharactersHead) {
    // The camera draws no layer and serves just to project the character's position.
    const Ref<Node> world =
        Template::Parse(R"(<Node><Node pos='0 0 -10'><Camera orthographic='true' cullingMask='none'/></Node>
        <Node pos='1 0'><CapsuleCollider height='2'/></Node></Node>)")
            ->Instantiate();
    const auto marker = Place<UIBind3D>("<Node><UIBind3D m_offset_2D='0 10'/></Node>");
    marker->m_camera_3D = world->GetBelow<Camera>();
    marker->m_trans_3D = world->Child(1);
    Step();
    // The character at x = 1 lands on 72, so one world unit makes 72 here. Its collider's height
    // of 2 gives 144, and the offset of 10 brings y to 154.
    EXPECT_TRUE(IsNear(marker->node()->localPosition(), {72, 154, 0}, 0.5f));
}

TEST_F(Layout, CentringWorksOnceUntilItIsStopped) {
    const auto scroller = Place<AScrollRect>(R"(<Use template='UI/Skin/ScrollView' content.size='0 2000'>
        <AScrollRect/><Node name='a' anchors='top' pos='50 -700'/><Node name='b' anchors='top' pos='0 -900'/></Use>)");
    const Ref<Node> content = scroller->GetScrollRect()->content;
    // The frames before the call let the layout settle, and the half second after it lets the
    // scrolling finish.
    const auto centre = [&](const char* name) {
        Step(2);
        scroller->CenterToSelected(content->Find(name));
        StepSeconds(0.5);
        return content->anchoredPosition();
    };
    // Node "a" lies 700 below the content's top, and 540 puts it in the middle of the view, half
    // of which is 160.
    EXPECT_TRUE(IsNear(centre("a"), {0, 540, 0}, 0.5f));
    // The second request is ignored, so the content stays at 540. After StopAutoScroll the same
    // request moves it to 900 - 160 = 740.
    EXPECT_TRUE(IsNear(centre("b"), {0, 540, 0}, 0.5f));
    scroller->StopAutoScroll();
    EXPECT_TRUE(IsNear(centre("b"), {0, 740, 0}, 0.5f));
}

TEST_F(Layout, EffectsAndFollowersHideWithWhatTheyBelongTo) {
    const auto clip = Place<EffectInRect>(R"(<Node size='200 200'><EffectInRect/>
        <Node id='rect' anchors='fill'/><Node id='inRrect'><Node id='effect'/></Node><Node id='instead'/>
        <GameObjectMutexVisible><m_mutexs><GameConnect m_base='#effect' m_mutexs='#instead'/></m_mutexs></GameObjectMutexVisible></Node>)");
    const Ref<Node> effect = clip->inRrect->Child(0);
    // The camera is set before the effect is added and before any frame checks the effect against
    // the rectangle.
    clip->rootCamera = CanvasCameraOf(*effect);
    clip->AddUIEffect(effect->Add<UIEffect>());
    // The clip is 200 high, so its edge lies 100 from the middle: the effect is hidden at 150 and
    // back at 50. The mutex shows "instead" exactly when the effect is hidden.
    for (const float y : {150, 50}) {
        clip->inRrect->SetAnchoredPosition({0, y});
        Step(2);
        EXPECT_EQ(effect->active(), y < 100);
        EXPECT_NE(clip->node()->Find("instead")->active(), effect->active());
    }
}

TEST_F(Layout, AChildControlLoadsOnceAndOnlyEverHides) {
    const auto control =
        Place<UIChildControl>(R"(<Node><UIChildControl/><Node name='corner'><UIChildRoot m_rootName='badge'/></Node>
        <Node name='frame'><Node name='icon'/><Node name='lock' active='false'/></Node></Node>)");
    const Ref<Node> dot = control->ShowChild("UI/Skin/RedDot", "badge");
    // The root name leads to the node that carries the matching UIChildRoot, not to the control
    // itself.
    EXPECT_EQ(dot->parent()->name(), "corner");
    control->HideChild("UI/Skin/RedDot");
    // Showing the same path again, even without the root name, brings back the node made before
    // instead of loading another.
    EXPECT_EQ(control->ShowChild("UI/Skin/RedDot"), dot);
    EXPECT_TRUE(dot->active());

    control->SetOnlyShowObj("lock", control->node()->Find("frame/lock"));
    // Hides the others but does not switch its own target on: "lock" was inactive in the template
    // and stays so. "frame" is left active because the target lies inside it.
    control->OnlyShowObj("lock");
    EXPECT_TRUE(control->node()->Find("frame")->activeInTree());
    for (const char* hidden : {"corner", "frame/icon", "frame/lock"})
        EXPECT_FALSE(control->node()->Find(hidden)->active()) << hidden;
}

TEST_F(Layout, HeadsComeFromTheMonsterTable) {
    const Ref<Npc> npc = Npc::CreateNPCItem(2002, stage->node());
    // Both items hang on the same stage node, so this one is moved aside from the head that is
    // clicked.
    npc->node()->SetAnchoredPosition({120, 0});
    const Ref<MonsterHead> head = MonsterHead::CreateMonsterHead(2001, stage->node());
    int clicks = 0;
    head->SetClickAction(Counter(clicks));
    Step(4);
    Click();
    SaveShot("heads");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(head->icon->texture()->name, "MossWolf");
    EXPECT_EQ(npc->name->text(), "Thorn Crow");
    // An id that the table lacks gives null and an error line, which has to be taken from the log
    // or the test fails.
    EXPECT_FALSE(MonsterHead::CreateMonsterHead(7, stage->node()));
    log.ExpectError("not find _Monster resId:7");
}

TEST_F(Layout, AGoodsTileKeepsItsFirstListener) {
    const auto tile = Place<GoodsItem>(R"(<Node size='100 100'><Image/><Button onClick='GoodsItem.OnGoodsClick'/>
        <GoodsItem ScaleTrans='#icon' NumberText='#count' NameText='#name'/><Node id='icon'/>
        <Label id='count' rect='0 -30 90 20'/><Label id='name' rect='0 30 90 20'/></Node>)");
    std::string clicked;
    tile->Init(3001, 12, {0.5f, 0.8f}, [&](const Ref<Node>& node) { clicked += "first:" + node->name() + " "; });
    // The second Init updates the count from 12 to 40 but does not replace or join the first
    // listener.
    tile->Init(3001, 40, {0.5f, 0.8f}, [&](const Ref<Node>&) { clicked += "second "; });
    Step();
    Click();
    EXPECT_EQ(clicked, "first:" + tile->node()->name() + " ");
    EXPECT_EQ(tile->NumberText->text() + " " + tile->NameText->text(), "40 3001");
    // The two given factors scale x and y, and z stays at 1.
    EXPECT_EQ(tile->ScaleTrans->localScale(), Vector3(0.5f, 0.8f, 1));
}

TEST_F(Layout, AFullPageOfTheSkinTakesFewDrawCalls) {
    Place("<Use template='UI/Skin/Gallery'/>");
    Step(2);
    SaveShot("gallery");
    // An upper bound, not an exact count: it fails when a change to the skin makes the page need
    // more than 30 draw calls.
    EXPECT_LE(OffscreenDrawer().Draw(), 30);
}

} // namespace

} // namespace game
