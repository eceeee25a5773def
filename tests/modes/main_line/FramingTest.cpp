// The main line's idle show as the screen's own camera draws it, once the monster has walked in: each fighter
// whole on the screen and clear of the screen's panels, its buttons and the bubbles beside them, on a wide and on a
// squarer screen. The plate that covers the screen until the show stands goes then, and stays gone while the show is
// built again for a new stage, after a window has covered the screen and after the recording view.

#include "tests/battle/replay/Framing.h"
#include "base/Format.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "engine/assets/Texture.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero_list/api/IHeroPersonal.h"
#include "modes/main_line/MainLineLogic.h"
#include "modes/main_line/api/Windows.h"
#include "modes/main_line/ui/MainLineUI.h"
#include "records/main_line/MainLineData.h"
#include "records/main_line/Remote.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <vector>

namespace game::main_line {
namespace {

using framing::PanelOf;
using framing::PixelsPerPicturePixel;
using framing::ScreenBoundsOf;
using replay::PlaceFightManager;
using replay::PlaceRoleAIData;

constexpr int MonsterKey = 10;
/// Screen pixels to a pixel of each picture of the show, at most, as the fight's own camera showed them at 1280x720.
const Dict<std::string, float> MostPicturePixels{{"Sky", 4.0f}, {"Hills", 2.0f}, {"Grass", 0.75f}};

class MainLineFramingTest : public GameTest, public testing::WithParamInterface<Vector2> {
protected:
    static Ref<PlaceFightManager> show() { return PlaceFightManager::singleton(); }

    /// Until the team stands and the monster has walked in to its place.
    void StepToTheFight() {
        float lastX = 0;
        int still = 0;
        StepUntil([&] {
            const Ref<PlaceRoleAIData> monster = show() ? show()->FindFighter(MonsterKey) : nullptr;
            if (!monster || !monster->model)
                return false;
            const float x = monster->model->node()->position().x;
            still = std::abs(x - std::exchange(lastX, x)) < 1e-4f ? still + 1 : 0;
            return still >= 10;
        });
    }

    static Ref<MainLineUI> Screen() { return UIMgr::singleton()->FindView<MainLineUI>(MainLineName); }
    static Color ColorOf(const Ref<Node>& plain) {
        if (const Ref<Image> image = plain->Get<Image>())
            return image->color();
        return plain->Get<SpriteRenderer>()->color;
    }

    /// The share of each fighter's box on the screen that shows the colour of `plain`: near 1 where it lies over the
    /// fighters, low where they are seen.
    static std::map<int, float> ShareOverFighters(const Picture& picture, const Ref<Node>& plain) {
        const Color colour = ColorOf(plain);
        const Ref<Camera> camera = Screen()->RootCanvas()->camera();
        const Rect whole{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
        std::map<int, float> shares;
        for (const auto& [key, fighter] : show()->roles()) {
            const Rect box = ScreenBoundsOf(*fighter->model, *camera).Intersection(whole);
            int all = 0, same = 0;
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); x += 2)
                for (int y = static_cast<int>(box.y); y < static_cast<int>(box.top()); y += 2) {
                    const Color seen = picture.At(x, y);
                    ++all;
                    same +=
                        std::abs(seen.r - colour.r) + std::abs(seen.g - colour.g) + std::abs(seen.b - colour.b) < 0.02f;
                }
            shares[key] = all ? static_cast<float>(same) / all : 1;
        }
        return shares;
    }
    /// Draws the screen as it is now, expects every fighter seen through `plain`, and gives the picture.
    static Picture ExpectTheShowSeenThrough(OffscreenDrawer& drawer, const Ref<Node>& plain, std::string_view when) {
        const Picture picture = drawer.Capture();
        const std::map<int, float> shares = show() ? ShareOverFighters(picture, plain) : std::map<int, float>{};
        EXPECT_FALSE(shares.empty()) << when;
        for (const auto& [key, share] : shares)
            EXPECT_LT(share, 0.5f) << "fighter " << key << " " << when;
        return picture;
    }

    /// What the screen shows around the show, by name.
    static std::map<std::string, Rect> Panels() {
        std::map<std::string, Rect> panels;
        for (const char* name : {"stage", "FastBattle", "Modes", "actions", "dataView", "m_topMoneyRoot"})
            panels[name] = PanelOf(*NodeAt(std::string("MainLineUI/") + name));
        panels["level"] = PanelOf(*NodeAt("MainLineUI/expRoot")->parent());
        panels["map"] = ScreenRectOf(*NodeAt("MainLineUI/mapWindow")->children()[0]);
        // The bubbles of the screen's entries; those of the hub are drawn at its depth, under the screen.
        const float screenDepth = UIMgr::singleton()->FindView<View>("MainLine")->canvas()->camera()->depth();
        for (const Ref<Window>& window : UIMgr::singleton()->Finds("GuideUI1"))
            if (const Ref<View> view = window->view();
                view && view->node()->activeInTree() && view->RootCanvas()->camera()->depth() >= screenDepth)
                panels["bubble " + view->node()->GetBelow<Label>()->text()] = PanelOf(*view->node());
        return panels;
    }
};

TEST_P(MainLineFramingTest, EveryFighterOfTheIdleShowStandsInsideTheViewAndClearOfThePanels) {
    const Vector2 screen = GetParam();
    backend.size = screen;
    EnterGame();
    Open(MainLineName);
    StepUntil([] { return show() && show()->mainCamera() && !show()->roles().IsEmpty(); });
    const Vector3 first = show()->mainCamera()->node()->position();
    StepToTheFight();
    EXPECT_LT((show()->mainCamera()->node()->position() - first).Length(), 0.05f)
        << "the camera stands still from the first frame of the show";
    Screenshot(Format("MainLineFraming{0}x{1}", static_cast<int>(screen.x), static_cast<int>(screen.y)));
    const Ref<Camera> camera = UIMgr::singleton()->FindView<View>("MainLine")->RootCanvas()->camera();
    ASSERT_TRUE(camera);
    const Rect view{0, 0, screen.x, screen.y};
    const std::map<std::string, Rect> panels = Panels();
    // Each at its own place: a hero that has gone forward to strike stands before the monster, inside the team's row.
    const Ref<PlaceRoleAIData> monster = show()->FindFighter(MonsterKey);
    const Vector3 fieldAt = monster->model->node()->localPosition() - show()->GetIdToPos(MonsterKey);
    struct Seat {
        int key;
        float feet, width;
    };
    std::vector<Seat> seats;
    for (const auto& [key, fighter] : show()->roles()) {
        SCOPED_TRACE(Format("fighter {0}", key));
        ASSERT_TRUE(fighter->model);
        const Ref<Node> model = fighter->model->node();
        const Vector3 now = model->localPosition();
        model->SetLocalPosition(fieldAt + show()->GetIdToPos(key));
        const Rect box = ScreenBoundsOf(*fighter->model, *camera);
        seats.push_back({key, camera->WorldToScreen(model->position()).x, box.width});
        model->SetLocalPosition(now);
        ASSERT_GT(box.width, 0);
        EXPECT_TRUE(view.Contains(box.min()) && view.Contains(box.max()))
            << box.x << " " << box.y << " " << box.right() << " " << box.top();
        for (const auto& [name, panel] : panels)
            EXPECT_FALSE(box.Overlaps(panel)) << "under " << name;
    }
    // No two on one spot: any two fighters' feet are at least half the narrower body's width apart.
    for (const Seat& a : seats)
        for (const Seat& b : seats)
            if (a.key < b.key)
                EXPECT_GE(std::abs(a.feet - b.feet), 0.5f * std::min(a.width, b.width))
                    << "fighters " << a.key << " and " << b.key << " at " << a.feet << " and " << b.feet;

    // Each picture of the show is drawn about as large as a fight's own camera showed it, not at the fighters' scale
    // whatever its depth: a sky at that scale was rasterised at four times the pixels.
    for (const Ref<MeshRenderer>& layer : show()->node()->GetAllBelow<MeshRenderer>(Search::All)) {
        const Ref<Material>& material = layer->sharedMaterial();
        const Ref<Texture> picture = material ? material->GetTexture(Material::MainTexture) : nullptr;
        if (!picture || !layer->enabled())
            continue;
        const float* most = MostPicturePixels.Find(picture->name);
        EXPECT_LE(PixelsPerPicturePixel(*layer, *picture, *camera), most ? *most : 1) << layer->node()->Path();
    }

    // The show is drawn once, by the screen's camera, whose layers take in the fighters' too; the fight's mirror
    // camera follows it.
    EXPECT_EQ(camera->cullingMask, MaskOf(Layer::Role) | MaskOf(Layer::UI) | MaskOf(Layer::Default));
    std::vector<Ref<Camera>> seeing;
    for (const Ref<Camera>& each : Engine::Current().cameras())
        if (each->running() && each->Sees(monster->model->node()->layer()))
            seeing.push_back(each);
    EXPECT_EQ(seeing, std::vector<Ref<Camera>>{camera});
    const Ref<stage::MirrorCamera> mirror = show()->node()->GetBelow<stage::MirrorCamera>(Search::All);
    ASSERT_TRUE(mirror);
    EXPECT_EQ(mirror->bindCamera, camera);

    // Closed, the screen gives its camera back the window's layer alone.
    UIMgr::singleton()->Close(MainLineName);
    Step(2);
    EXPECT_EQ(camera->cullingMask, MaskOf(Layer::UI));
}

TEST_P(MainLineFramingTest, TheShowIsSeenOnceItStandsAndAfterWhatBuildsItAgainOrCoversIt) {
    backend.size = GetParam();
    EnterGame();
    Open(MainLineName);
    StepToTheFight();
    OffscreenDrawer drawer;
    const Ref<Node> cover = Screen()->cover;
    ExpectTheShowSeenThrough(drawer, cover, "at opening");

    // A new stage builds the show again, and the team runs to its place.
    auto stage = New<InitPushData>();
    stage->levelID = 1002;
    stage->leftSecond = TimeMgr::singleton()->totalSecond() + 60;
    gate.Push(IMainLineClient::InitData, stage);
    StepSeconds(1);
    ASSERT_EQ(MainLineLogic::singleton()->OnHookStageID(), 1002);
    StepToTheFight();
    ExpectTheShowSeenThrough(drawer, cover, "on a new stage");

    Open(hero_list::HeroPersonalName);
    Step(5);
    UIMgr::singleton()->Close(hero_list::HeroPersonalName);
    StepToTheFight();
    ExpectTheShowSeenThrough(drawer, cover, "after a window over the screen");

    // The recording view: the fight on plain green, which fills the rest of the screen.
    MainLineLogic::singleton()->HideMainlineUI_GreenBG();
    Step(5);
    const Picture green = ExpectTheShowSeenThrough(drawer, Screen()->GreenBg, "in the recording view");
    EXPECT_EQ(green.At(green.width / 2, green.height * 9 / 10), ColorOf(Screen()->GreenBg));
    Tap("MainLineUI/GMShowUIClick");
    StepToTheFight();
    ExpectTheShowSeenThrough(drawer, cover, "after the recording view");
}

INSTANTIATE_TEST_SUITE_P(Screens, MainLineFramingTest, testing::Values(Vector2{1280, 720}, Vector2{1024, 768}),
                         [](const testing::TestParamInfo<Vector2>& info) {
                             return Format("{0}x{1}", static_cast<int>(info.param.x), static_cast<int>(info.param.y));
                         });

} // namespace
} // namespace game::main_line
