/*
 * Checks the hero radar from its grading rule up to its use on the loading screen. Scores are a
 * template's own values plus the skill_score row for the colour of the given star; they fill
 * RadarValueDic and from there the texts, grade icons and the Radar shape. The shape's geometry
 * and the Polygon mesh are tested alone on bare nodes. The last test takes the radar from a real
 * login and recomputes it to compare.
 */
#include "heroes/hero_widgets/api/HeroRadar.h"
#include "engine/canvas/CanvasMesh.h"
#include "engine/canvas/controls/Slider.h"
#include "heroes/hero_widgets/ui/HeroRadar.h"
#include "heroes/hero_widgets/ui/Polygon.h"
#include "heroes/hero_widgets/ui/Radar.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tests/heroes/hero_widgets/HeroWidgetsTest.h"
#include "tests/shell/login/LoginTest.h"

#include <cmath>

namespace game::hero_widgets {
namespace {

using HeroRadarTest = HeroWidgetsTest;

// Upper limits are inclusive: 0.1 is still "c" and 0.11 is "b", then 0.2, 0.3, 0.4 and 0.5 close
// "b", "a", "a+" and "s". Anything above 0.5 is "s+".
TEST_F(HeroRadarTest, AShareAtAThresholdTakesTheLowerGrade) {
    EnterGame();
    const struct {
        double percent;
        const char* grade;
    } cases[] = {{0.01, "c"}, {0.1, "c"},  {0.11, "b"}, {0.2, "b"},   {0.3, "a"}, {0.31, "a+"},
                 {0.4, "a+"}, {0.45, "s"}, {0.5, "s"},  {0.51, "s+"}, {1, "s+"}};
    for (const auto& [percent, grade] : cases)
        EXPECT_EQ(RadarGrade(percent), grade) << percent;
}

TEST_F(HeroRadarTest, AZeroScoreShowsATenthAndGradeCAndTheTopValuesAreTheTemplatesBest) {
    // Each star its own colour here. Brann's own damage score is 2; the row of his first colour takes it back to
    // nothing. His third colour has no row; the other heroes keep theirs, for the loading screen.
    SetTable("rising", "id|colour|consume_1|consume_gold|level_limit\n"
                       "1|1|0|0|20\n2|2|50|0|30\n3|3|50|0|40\n4|4|10|0|50\n5|5|50|0|60\n6|6|50|0|80\n");
    std::string rows = "id|hero_id|type|damage_score|restore_score|survival_score|ap_a_score|hp_a_score\n"
                       "1|1001|1|-2|0|0|0|0\n2|1001|5|0.1|0.1|0.1|0.1|0.1\n";
    // Gives each hero from Isolt to 1010 a row for all six colours. Ids start at 10 to stay clear
    // of the two rows written for Brann.
    for (int hero = Isolt, id = 10; hero <= 1010; ++hero)
        for (int colour = 1; colour <= 6; ++colour)
            rows += Format("{0}|{1}|{2}|0.1|0.1|0.1|0.1|0.1\n", id++, hero, colour);
    SetTable("skill_score", rows);
    EnterGame();
    const Ref<HeroRadar> radar = Make<HeroRadar>("UI/Common/HeroRadar");
    const Ref<hero_ITEM> brann = HeroTable::Find(Brann);
    // Star 1 has colour 1, whose row holds -2, so the damage score becomes 2 - 2 = 0.
    radar->SetRadarValueImpl(*brann, 4, 1);
    Step(2);
    EXPECT_EQ(radar->RadarValueDic.Get(1), 0);
    // The stored value stays 0; only the text is lifted to 0.1.
    EXPECT_EQ(radar->RadarLevelText[0]->text(), "0.1");
    EXPECT_EQ(PictureOf(radar->RadarLevelIcons[0]), "c");
    const Ref<Radar> shape = radar->smallRadar->Get<Radar>();
    // A zero score is drawn as a share of 0.01: 0.25 + 0.0075 = 0.2575, times the full length 4,
    // gives 1.03. The inner quarter is the base each axis starts from.
    EXPECT_FLOAT_EQ(shape->vertices[1].z, 4 * (0.25f + 0.01f * 0.75f)) << "slightly beyond the inner share";
    EXPECT_FLOAT_EQ(radar->RadarLevelScaleTransList[0]->localScale().x, 0.925f);
    EXPECT_FLOAT_EQ(radar->RadarLevelScaleTransList[5]->localScale().x, 0.325f);

    // At its top the template has quality 5 and star 5, whose colour has the second row.
    radar->SetRadarValueMax(*brann);
    EXPECT_NEAR(radar->RadarValueDic.Get(1), brann->damage_score + 0.1, 1e-6);

    // A star whose colour has no row changes only the rings.
    radar->SetRadarValueImpl(*brann, 4, 3);
    log.ExpectError("GetItemByStar skill_score_ITEM is null cardID:1001 star:3 type:3");
    // The value is still 2 + 0.1 = 2.1 from the call before, because the missing row stops the
    // scores from being replaced.
    EXPECT_NEAR(radar->RadarValueDic.Get(1), brann->damage_score + 0.1, 1e-6);
}

TEST_F(HeroRadarTest, AxesSpreadEvenlyFromTheTopAndThePolygonFansOutFromItsFirstPoint) {
    EnterGame();
    const Ref<Node> holder = Holder()->node();
    const Ref<Radar> radar = Node::Create("radar", holder)->Add<Radar>();
    // Six points make five axes beside the point at index 0, so neighbouring axes are 360 / 5 = 72
    // degrees apart.
    radar->vertices = List<Vector3>{{}, {}, {}, {}, {}, {}};
    radar->SetVertices();
    EXPECT_FLOAT_EQ(radar->vertices[1].y, 50);
    // 162 is 90 for straight up plus 72. The short 3.1415 is needed: a fuller pi shifts the result
    // by about 0.001, more than EXPECT_FLOAT_EQ allows.
    const float angle = 3.1415f / 180 * 162;
    EXPECT_FLOAT_EQ(radar->vertices[2].x, std::cos(angle) * 50) << "72 degrees on";

    const Ref<Radar> few = Node::Create("few", holder)->Add<Radar>();
    few->vertices = List<Vector3>{{}, {}, {}};
    few->SetVertices();
    // After a setup with too few points the count stays 0, and setting a single axis then changes
    // nothing either.
    few->SetVertices(1, 1);
    EXPECT_EQ(few->VERTICES_COUNT, 0);
    EXPECT_EQ(few->vertices[1].z, 0) << "fewer than four draw nothing";

    // A share of 3 is capped at 1, so the length is 4 * (0.25 + 0.75) = 4.
    radar->SetVertices(1, 3);
    EXPECT_EQ(radar->vertices[1].z, 4) << "at most full length";

    const Ref<Polygon> polygon = Node::Create("shape", holder)->Add<Polygon>();
    polygon->SetColor(Color::Red);
    for (const auto& [points, triangles] : {std::pair{2, 0}, {3, 1}, {4, 2}}) {
        polygon->vertexList.Clear();
        // Points (i, i * i) all differ, so a position in the stream identifies the point it came
        // from.
        for (int i = 0; i < points; ++i)
            polygon->vertexList.Add({static_cast<float>(i), static_cast<float>(i * i), 0});
        // The list is edited directly, so the mesh has to be told that it changed before it is
        // read.
        polygon->MarkMeshChanged();
        const List<CanvasVertex> stream = polygon->mesh().TriangleStream();
        ASSERT_EQ(stream.Count(), 3 * triangles) << points;
        if (triangles == 2) {
            // n points give n - 2 triangles, each starting at point 0. With four points the second
            // triangle fills places 3 to 5 of the stream and runs from point 0 to point 3.
            EXPECT_EQ(stream[3].position, polygon->vertexList[0]);
            EXPECT_EQ(stream[5].position, polygon->vertexList[3]);
            EXPECT_EQ(stream[4].color, Color::Red);
        }
    }
}

using LoadingRadarTest = LoginTest;

TEST_F(LoadingRadarTest, TheLoadingScreenDrawsItsHerosRadarAtTheTop) {
    accounts->GiveCharacter(Account);
    SignIn();
    Tap("LoginUI/obj_enter");
    // Waits for both the picture and some progress, so that the screen has chosen its hero before
    // the radar is read.
    StepUntil([] { return IsShown("GameLoading/HeroLiHuiSprite") && At<Slider>("GameLoading")->value() > 0; });
    const Ref<HeroRadar> radar = At<HeroRadar>("GameLoading/radarRoot");
    ASSERT_TRUE(radar);
    const std::string name = TextOf("GameLoading/HeroRealName");
    EXPECT_NE(TextOf("GameLoading/radarRoot/score1"), "");
    // The screen picks the hero, so its row is found again through the displayed real name. The
    // loop keeps the last match, which relies on real names being distinct.
    Ref<hero_ITEM> shown;
    for (const Ref<hero_ITEM>& row : HeroTable::singleton()->items())
        if (TableMgr::singleton()->_Heros->GetItemByID(row->id)->real_name == name)
            shown = row;
    ASSERT_TRUE(shown) << name;
    // Taken before the next call, which fills RadarValueDic anew for the same hero at its highest
    // rarity and star.
    const Dict<int, double> drawn = radar->RadarValueDic;
    radar->SetRadarValueImpl(*shown, shown->rarity_max, shown->max_star);
    EXPECT_EQ(drawn, radar->RadarValueDic);
    EXPECT_EQ(drawn.Count(), 5);
}

} // namespace
} // namespace game::hero_widgets
