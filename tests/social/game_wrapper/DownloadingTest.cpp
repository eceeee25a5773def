#include "base/File.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "social/game_wrapper/ui/loading/UIDownloading.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tests/paths/Paths.h"
#include "tests/social/game_wrapper/GameWrapperTest.h"
#include "ui/windows/UIMgr.h"

namespace game::game_wrapper {
namespace {

class DownloadingTest : public GameWrapperTest {
protected:
    /// No screen opens it yet, so the test registers a window that carries it.
    Ref<UIDownloading> OpenDownloading() {
        EnterGame();
        UIMgr::singleton()->RegUI(UIConfig("UIDownloading", "UI/Common/UIDownloading"));
        Open("UIDownloading");
        Step(3);
        return At<UIDownloading>("UIDownloading");
    }
};

TEST_F(DownloadingTest, AHeroWithAStoryLineShowsItsText) {
    // Every hero has a story line here: with only some having one, a run of draws may miss them all, and the screen
    // then rightly shows a hero without.
    // A story line is a sound row (here without a sound) and its text.
    std::string stories = "id|story_des1\n", sounds = "id|story_sound1\n";
    for (const std::string& line : SplitLines(File::ReadText(ContentDir() + "/Table/en/hero_s.txt"))) {
        const List<std::string> cells = Split(line, '\t');
        if (int id = 0; cells.Count() > 1 && TryParseInt(cells[0], id)) {
            stories += Format("{0}|The tale of {1}\n", id, cells[1]);
            sounds += Format("{0}|0\n", id);
        }
    }
    SetTable("en/hero_sound_s", stories);
    SetTable("hero_sound", sounds);
    const Ref<UIDownloading> screen = OpenDownloading();
    ASSERT_TRUE(screen);
    for (int tap = 0; tap < 4; ++tap) {
        const std::string name = Replace(TextOf("UIDownloading/HeroRealName"), "\u00a0", " ");
        const std::string story = Replace(TextOf("UIDownloading/HeroDesText"), "\u00a0", " ");
        int heroID = 0;
        for (const Ref<Hero_s_Item>& row : TableMgr::singleton()->_Heros->items())
            if (row->real_name == name)
                heroID = row->id;
        EXPECT_NE(story, "") << name;
        const std::string line =
            hero_widgets::HeroSoundMgr::Get()->GetSoundTextByIndex(heroID, hero::HeroSoundType::Story, 0);
        EXPECT_EQ(story, Replace(line, "\u00a0", " ")) << name;
        EXPECT_EQ(TextOf("UIDownloading/CVText").rfind("Voice: ", 0), 0u);
        if (tap == 0)
            Screenshot("UIDownloading");
        screen->ClickRefresh();
        Step(3);
    }
}

TEST_F(DownloadingTest, WithoutAnyStoryTheDrawEndsOnAHeroWithoutOne) {
    SetTable("en/hero_sound_s", "id|story_des1\n1001|desc\n1002|\n");
    const Ref<UIDownloading> screen = OpenDownloading();
    ASSERT_TRUE(screen);
    EXPECT_NE(TextOf("UIDownloading/HeroRealName"), "");
    EXPECT_EQ(TextOf("UIDownloading/HeroDesText"), "");
}

} // namespace
} // namespace game::game_wrapper
