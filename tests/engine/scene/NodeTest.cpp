#include "tests/engine/support/EngineTest.h"

namespace game {
namespace {

using NodeTest = EngineTest;

struct INamed {
    virtual ~INamed() = default;
};

struct Named : Component, INamed {
    static void Describe(Class<Named>& c) {
        c.Base<Component>();
        c.Method<&Named::Count>();
    }
    void Count(int step) { total += step; }
    int total = 0;
};

TEST(Rotation, AnglesTurnAboutZThenXThenYAndReadBack) {
    EXPECT_TRUE(IsNear(Quaternion::FromAngles(0, 90, 0) * Vector3::Forward, Vector3::Right));
    EXPECT_TRUE(IsNear(Quaternion::FromAngles(90, 90, 90) * Vector3::Right, Vector3::Right));
    for (const Vector3 angles : {Vector3(10, 20, 30), Vector3(350, 180, 270), Vector3(0, 0, 200), Vector3(90, 40, 0)})
        EXPECT_TRUE(IsNear(Quaternion::FromAngles(angles).Angles(), angles, 0.05f));
    EXPECT_TRUE(IsNear(Quaternion::Looking({1, 1, 0}) * Vector3::Forward, Vector3(1, 1, 0).Normalized()));
    EXPECT_TRUE(IsNear(Quaternion::Looking(Vector3::Down) * Vector3::Forward, Vector3::Down));
}

TEST_F(NodeTest, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    const Ref<Node> parent = Build("<Node pos='10 0 0' angles='90' scale='2 2 2' size='50 50'/>");
    const Ref<Node> child = Build("<Node pos='1 0 0' anchors='fill' size='4 4'/>");
    child->SetParent(parent);
    EXPECT_TRUE(IsNear(child->position(), {10, 2, 0}));

    child->SetParent(nullptr, Keep::World);
    EXPECT_TRUE(IsNear(child->localPosition(), {10, 2, 0}));
    EXPECT_TRUE(IsNear(child->localAngles(), {0, 0, 90}));
    EXPECT_EQ(child->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child->size(), Vector2(54, 54));

    child->SetParent(parent, Keep::World);
    parent->SetLocalPosition({});
    EXPECT_TRUE(IsNear(child->position(), {0, 2, 0}));
    EXPECT_ERROR(parent->SetParent(child), Argument);
}

TEST_F(NodeTest, InversesCopeWithZeroAndNegativeScales) {
    const Ref<Node> parent = Build("<Node pos='1 2 3' angles='30' scale='-2 4 0'><Node/></Node>");
    const Vector3 world = parent->TransformPoint({3, 5, 7});
    EXPECT_TRUE(IsNear(parent->InverseTransformPoint(world), {3, 5, 0}));
    EXPECT_TRUE(IsNear(parent->Child(0)->WorldToLocal().TransformPoint(world), {3, 5, 0}));

    parent->SetLocalScale({});
    parent->Child(0)->SetPosition({9, 9, 9});
    EXPECT_EQ(parent->Child(0)->localPosition(), Vector3::Zero);
}

TEST_F(NodeTest, TheRectangleAgreesWithTheLocalPositionAfterEveryWrite) {
    const Ref<Node> parent = Build("<Node size='400 200' pivot='0 0'><Node anchors='top-right' size='40 20'/></Node>");
    const Ref<Node> child = parent->Child(0);
    EXPECT_EQ(child->localPosition(), Vector3(400, 200, 0));
    child->SetLocalPosition({390, 190, 5});
    EXPECT_EQ(child->anchoredPosition(), Vector2(-10, -10));
    parent->SetSize({100, 100});
    EXPECT_EQ(child->position(), Vector3(90, 90, 5));

    child->SetAnchorMin({0, 1});
    child->SetOffsetMin({5, -50});
    EXPECT_EQ(child->offsetMax(), Vector2(-10, -10));
    EXPECT_EQ(child->size(), Vector2(85, 40));
}

TEST_F(NodeTest, TheRevisionRisesOnlyForRealChanges) {
    const Ref<Node> root = Build("<Node><Node scale='0.3'><Node rect='1 2 3 4'/></Node></Node>");
    const Ref<Node> leaf = root->Child(0)->Child(0);
    const uint64_t before = leaf->parent()->revision(), ofLeaf = leaf->revision();
    leaf->SetActive(true);
    leaf->SetSize({3, 4});
    leaf->SetPivot(leaf->pivot());
    leaf->SetPosition(leaf->position());
    leaf->SetAsLastSibling();
    EXPECT_EQ(leaf->parent()->revision(), before);
    EXPECT_EQ(leaf->revision(), ofLeaf);

    leaf->SetLocalScale({2, 2, 2});
    EXPECT_GT(leaf->parent()->revision(), before);
    EXPECT_EQ(leaf->revision(), ofLeaf);
    leaf->SetSize({5, 5});
    EXPECT_GT(leaf->revision(), ofLeaf);
}

TEST_F(NodeTest, FindsNodesAndComponents) {
    const Ref<Node> root = Build(R"(
        <Node name="root"><Node name="a" active="false"><Node name="x"/></Node><Node name="a"><Node name="y"/></Node>
        </Node>)");
    const Ref<Named> hidden = root->Find("a/x")->Add<Named>();
    const Ref<Named> shown = root->Find("a/y")->Add<Named>();
    EXPECT_EQ(root->GetBelow<INamed>(), shown);
    EXPECT_EQ(root->GetAllBelow<INamed>(Search::All), (List<Ref<INamed>>{hidden, shown}));
    EXPECT_EQ(Node::Create("", shown->node())->GetAbove<Named>(), shown);
    EXPECT_FALSE(root->Get<Named>());
    EXPECT_EQ(Node::FindInScene("y")->Path(), "root/a/y");
    EXPECT_FALSE(Node::FindInScene("x"));

    EXPECT_TRUE(shown->node()->CallMethod("Count", 3));
    EXPECT_FALSE(shown->node()->CallMethod("Count"));
    EXPECT_EQ(shown->total, 3);

    root->Child(1)->SetAsFirstSibling();
    EXPECT_EQ(root->GetBelow<Named>(Search::All), shown);
}

} // namespace
} // namespace game
