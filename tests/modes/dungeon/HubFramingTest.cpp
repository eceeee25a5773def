// The dungeon hub's idle show as the window's camera draws it: through a whole round of the wave's fight (each hero's
// attack and the monster's answer), every fighter with its weapon and what its attack puts up (a strike's streak, a
// bolt, a hit's flash) stays on the screen and clear of the hub's panels, and so does the boss that waits after the
// wave; on a wide and on a squarer screen. The boss's own bubbles and the reward box stand over the show on purpose.
// Each picture of the show is drawn about as large as the window shows it.

#include "base/Format.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/idle/DxcHookFightManager.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBounds.h"
#include "engine/scene/Camera.h"
#include "modes/dungeon/ui/main/ChallengeRoomIconUI.h"
#include "modes/dungeon/ui/main/TeamHeadInfoUI.h"
#include "tests/battle/replay/Framing.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/ui/support/Drawn.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

#include <limits>
#include <map>
#include <optional>

namespace game::dungeon {
namespace {

using framing::PixelsPerPicturePixel;
using replay::DxcHookFightManager;

Rect Union(const std::optional<Rect>& a, const Rect& b) {
    if (!a)
        return b;
    return Rect::FromCorners({std::min(a->x, b.x), std::min(a->y, b.y)},
                             {std::max(a->right(), b.right()), std::max(a->top(), b.top())});
}

std::string Text(const Rect& r) {
    return Format("({0} {1})-({2} {3})", r.x, r.y, r.right(), r.top());
}

/// Screen pixels to a pixel of each picture of the show, at most, on either screen (1280x720 shows them largest): the
/// sky at three, rasterised at 1536x768, for the band of its gradient that shows between the hills and the title bar;
/// the hills as they stand. Any other picture at one.
const Dict<std::string, float> MostPicturePixels{{"Sky", 3.0f}, {"Hills", 2.25f}};

/// The player's room 105 on the Old Mine with Oren and Guard Bot, its first wave (30 s) long enough for a round.
class HubFramingTest : public DungeonTest, public testing::WithParamInterface<Vector2> {
protected:
    void SetUp() override {
        backend.size = GetParam();
        const List<Guid> heroes = OwnHeroes();
        answers->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, 25);
        EnterGame();
        main = OpenHub();
        ASSERT_TRUE(main);
        ASSERT_EQ(main->Challenges().Count(), 1);
        camera = main->RootCanvas()->camera();
        ASSERT_TRUE(camera);
    }
    Ref<DxcHookFightManager> Show() const { return main->fightRoot->GetBelow<DxcHookFightManager>(); }

    /// What the hub shows around its fight, by name, as drawn now.
    std::map<std::string, Rect> Panels() const {
        std::map<std::string, Rect> panels;
        const auto add = [&](const std::string& name, const Ref<Node>& node) {
            if (const std::optional<Rect> drawn = node && node->activeInTree() ? DrawnRectOf(*node) : std::nullopt)
                panels[name] = *drawn;
        };
        add("title bar", main->node()->FindBelow("m_topMoneyRoot"));
        add("counters", main->node()->FindBelow("Counters"));
        add("stages title", main->StageTitle);
        add("stage cards", main->StageParent);
        add("heads", main->teamHeadInfoUI->node());
        panels["map"] = ScreenRectOf(*main->mapWindow->children()[0]);
        // The bubbles over the hub; those of the home screen under it are drawn at that screen's depth, under the hub.
        for (const Ref<Window>& window : UIMgr::singleton()->Finds("GuideUI1"))
            if (const Ref<View> view = window->view();
                view && view->node()->activeInTree() && view->RootCanvas()->camera()->depth() >= camera->depth())
                add("bubble " + view->node()->GetBelow<Label>()->text(), view->node());
        return panels;
    }

    /// Grows `drawn` by what the show's field (its fighters with their gear, bullets and effects) draws now, and
    /// `panels` by where each panel stands.
    void Measure() {
        const Ref<DxcHookFightManager> show = Show();
        if (!show || !show->root())
            return;
        const Rect now = ScreenBoundsOf(*show->root(), *camera);
        if (now.width > 0)
            drawn = Union(drawn, now);
        for (const auto& [name, panel] : Panels())
            panels[name] = Union(panels.count(name) ? std::optional(panels[name]) : std::nullopt, panel);
    }

    /// What was drawn stayed on the screen and clear of every panel but those that `over` names.
    void ExpectClear(std::initializer_list<const char*> over = {}) const {
        ASSERT_TRUE(drawn);
        const Vector2 screen = GetParam();
        EXPECT_GE(drawn->x, 0) << Text(*drawn);
        EXPECT_GE(drawn->y, 0) << Text(*drawn);
        EXPECT_LE(drawn->right(), screen.x) << Text(*drawn);
        EXPECT_LE(drawn->top(), screen.y) << Text(*drawn);
        for (const auto& [name, panel] : panels)
            if (std::find(over.begin(), over.end(), name) == over.end())
                EXPECT_FALSE(drawn->Overlaps(panel)) << Text(*drawn) << " under " << name << " " << Text(panel);
    }

    Ref<DiXiaChengMainUI> main;
    Ref<Camera> camera;
    std::optional<Rect> drawn;
    std::map<std::string, Rect> panels;
};

TEST_P(HubFramingTest, TheFightersTheirWeaponsAndTheirStrikesStayClearOfThePanelsThroughARound) {
    const Vector2 screen = GetParam();
    StepUntil([this] {
        const Ref<DxcHookFightManager> show = Show();
        return show && show->roles().Count() == 4;
    });
    // Each fighter's attacks, counted as they end: a round is over once all four have struck.
    std::map<int, int> ended;
    std::map<int, bool> striking;
    StepUntil([&] {
        Measure();
        for (const auto& [key, fighter] : Show()->roles()) {
            const bool now = fighter->Step() != 0;
            if (std::exchange(striking[key], now) && !now)
                ++ended[key];
        }
        return ended.size() == 4;
    });
    for (const int key : {1, 2, 3, DxcHookFightManager::MonsterKey})
        EXPECT_GE(ended[key], 1) << key;
    Screenshot(Format("DiXiaChengMainFraming{0}x{1}", static_cast<int>(screen.x), static_cast<int>(screen.y)));
    ExpectClear();
    // The heads stand beside the fight, between the map and the stage cards.
    for (const char* other : {"map", "stage cards"})
        EXPECT_FALSE(panels["heads"].Overlaps(panels[other])) << other;

    // The wave ends: its monster falls, the box pays and the boss stands ready, waiting with the heroes.
    const Ref<ChallengeRoomIconUI> icon = main->Challenges()[0];
    StepUntil([] { return IsShown("rewardBox"); });
    Tap("rewardBox");
    StepUntil([&] { return icon->State() == OnHookState::challengeBossReady; });
    Settle();
    drawn.reset();
    panels.clear();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        Measure();
    }
    ASSERT_TRUE(Show()->isBoss());
    Screenshot(Format("DiXiaChengMainFramingBoss{0}x{1}", static_cast<int>(screen.x), static_cast<int>(screen.y)));
    ExpectClear();
}

// Every fighter of the show stands on a seat of its own, on either screen: the seats stand apart, each fighter's feet
// at least half the narrower body's width from any other's, and once a round of strikes is over each is back on his.
TEST_P(HubFramingTest, EachFighterStandsOnASeatOfHisOwn) {
    StepUntil([this] {
        const Ref<DxcHookFightManager> show = Show();
        return show && show->roles().Count() == 4;
    });
    const Ref<DxcHookFightManager> show = Show();
    std::map<int, Rect> bodies;
    std::map<int, float> feet;
    for (const auto& [key, fighter] : show->roles()) {
        ASSERT_TRUE(fighter->model) << key;
        const Ref<Node> model = fighter->model->node();
        const Vector3 now = model->localPosition();
        model->SetLocalPosition(show->GetIdToPos(key));
        bodies[key] = framing::ScreenBoundsOf(*fighter->model, *camera);
        feet[key] = camera->WorldToScreen(model->position()).x;
        model->SetLocalPosition(now);
        ASSERT_GT(bodies[key].width, 0) << key;
    }
    for (const auto& [a, footA] : feet)
        for (const auto& [b, footB] : feet)
            if (a < b)
                EXPECT_GE(std::abs(footA - footB), 0.5f * std::min(bodies[a].width, bodies[b].width))
                    << "fighters " << a << " and " << b << " at " << footA << " and " << footB;

    // A round: each of the four strikes once, then all stand still again.
    std::map<int, int> ended;
    std::map<int, bool> striking;
    StepUntil([&] {
        for (const auto& [key, fighter] : show->roles()) {
            const bool now = fighter->Step() != 0;
            if (std::exchange(striking[key], now) && !now)
                ++ended[key];
        }
        return ended.size() == 4;
    });
    // The boss display stands still, so that every fighter rests where the show put him.
    const Ref<ChallengeRoomIconUI> icon = main->Challenges()[0];
    StepUntil([] { return IsShown("rewardBox"); });
    Tap("rewardBox");
    StepUntil([&] { return icon->State() == OnHookState::challengeBossReady; });
    Settle();
    StepSeconds(2);
    ASSERT_TRUE(Show()->isBoss());
    for (const auto& [key, fighter] : Show()->roles()) {
        ASSERT_TRUE(fighter->model) << key;
        EXPECT_LT((fighter->model->node()->localPosition() - Show()->GetIdToPos(key)).Length(), 0.05f) << key;
        EXPECT_NEAR(camera->WorldToScreen(fighter->model->node()->position()).x, feet[key], 1.0f) << key;
    }
    const Vector2 screen = GetParam();
    Screenshot(Format("DiXiaChengMainSeats{0}x{1}", static_cast<int>(screen.x), static_cast<int>(screen.y)));
}

TEST_P(HubFramingTest, EachPictureOfTheShowIsDrawnAboutAsLargeAsTheWindowShowsIt) {
    StepUntil([this] {
        const Ref<DxcHookFightManager> show = Show();
        return show && show->roles().Count() == 4;
    });
    // The sky at the fighters' scale, thirty units high, was rasterised at eight times its size (4096x2048) for the
    // band of it that shows.
    int pictures = 0;
    for (const Ref<Renderer>& layer : Show()->node()->GetAllBelow<Renderer>(Search::All)) {
        const Ref<Material>& material = layer->sharedMaterial();
        const Ref<Texture> picture = material ? material->GetTexture(Material::MainTexture) : nullptr;
        if (!picture || !layer->enabled() || !layer->node()->activeInTree())
            continue;
        ++pictures;
        const float* most = MostPicturePixels.Find(picture->name);
        EXPECT_LE(PixelsPerPicturePixel(*layer, *picture, *camera), most ? *most : 1) << layer->node()->Path();
    }
    EXPECT_GE(pictures, 2);
    // What the window shows of the sky it covers: from the ground's far edge to the screen's top, across the screen.
    const Ref<Node> sky = Show()->node()->FindBelow("Sky");
    ASSERT_TRUE(sky);
    const Rect skyDrawn = ScreenBoundsOf(*sky, *camera);
    const Rect ground = ScreenBoundsOf(*Show()->node()->FindBelow("Ground"), *camera);
    const Vector2 screen = GetParam();
    EXPECT_LE(skyDrawn.x, 0) << Text(skyDrawn);
    EXPECT_GE(skyDrawn.right(), screen.x) << Text(skyDrawn);
    EXPECT_LE(skyDrawn.y, ground.top()) << Text(skyDrawn) << " over " << Text(ground);
    EXPECT_GE(skyDrawn.top(), screen.y) << Text(skyDrawn);
}

INSTANTIATE_TEST_SUITE_P(Screens, HubFramingTest, testing::Values(Vector2{1280, 720}, Vector2{1024, 768}),
                         [](const testing::TestParamInfo<Vector2>& info) {
                             return Format("{0}x{1}", static_cast<int>(info.param.x), static_cast<int>(info.param.y));
                         });

} // namespace
} // namespace game::dungeon
