/*
 * Tests the hero showcase on a small screen made for it, since the component needs a window to
 * carry it. The fixture registers that screen and opens it, and the test then taps through the
 * heroes and compares the names shown.
 */
#include "engine/assets/Assets.h"
#include "social/game_wrapper/ui/loading/UIHeroShow.h"
#include "tests/social/game_wrapper/GameWrapperTest.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::game_wrapper {
namespace {

/// A screen that carries the showcase, as a layout would.
constexpr const char* ShowcaseTemplate = R"(<Node><Canvas/><SimpleView/>
  <Use template="UI/Skin/Backdrop"/>
  <Node id="show" rect="0 0 900 600">
    <UIHeroShow/>
    <Node id="cardRoot" anchors="left" rect="20 0 400 600"/>
    <Label id="HeroRealName" rect="200 200 400 40" size="26" color="#f6dc96"/>
    <Label id="HeroName" rect="200 150 400 30" size="20" color="#f3ead2"/>
    <Label id="CVText" rect="200 110 400 30" size="18" color="#aab4d4"/>
    <Image id="HeroQualityImg" rect="200 60 80 40"/>
    <Use template="UI/Skin/ScrollView" id="textArea" rect="200 -120 400 300">
      <Label id="HeroDesText" anchors="top" rect="0 -10 380 200" size="19" color="#f3ead2"/>
    </Use>
  </Node>
</Node>)";

class HeroShowTest : public GameWrapperTest {
protected:
    // The order matters: the template has to be among the assets and the window registered before
    // Open() can find them by name. The steps give the showcase time to fill its labels.
    Ref<UIHeroShow> OpenShowcase() {
        EnterGame();
        Assets::Get().AddFile("UI/Showcase.xml", ShowcaseTemplate);
        UIMgr::singleton()->RegUI(UIConfig("Showcase", "UI/Showcase"));
        Open("Showcase");
        Step(3);
        return At<UIHeroShow>("Showcase/show");
    }
};

TEST_F(HeroShowTest, ATapShowsAnotherHeroOfTheListNeverTheSameTwice) {
    // The sample list of the loading screen: 1001, 1002 and 1003.
    const Ref<UIHeroShow> show = OpenShowcase();
    const std::string first = TextOf("Showcase/HeroRealName");
    EXPECT_THAT(first, testing::AnyOf("Brann of the Ford", "Isolt Emberwright", "Wren Quickfeather"));
    EXPECT_NE(TextOf("Showcase/HeroDesText"), "");
    Screenshot("UIHeroShow");

    show->ClickRefresh();
    Step(3);
    EXPECT_EQ(TextOf("Showcase/HeroRealName"), first) << "a tap does nothing until the screen allows it";

    // From here on a tap counts. The same call before it left the name as it was.
    show->SetCanRefresh(true);
    std::string shown = first;
    for (int tap = 0; tap < 4; ++tap) {
        show->ClickRefresh();
        Step(3);
        // Each name is compared with the one just before it, not with all earlier ones: with three
        // heroes, four taps must bring some back.
        EXPECT_NE(TextOf("Showcase/HeroRealName"), shown);
        shown = TextOf("Showcase/HeroRealName");
    }
}

} // namespace
} // namespace game::game_wrapper
