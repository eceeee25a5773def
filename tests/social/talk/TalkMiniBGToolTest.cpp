// The capture of the small dialogue backgrounds.

#include "base/File.h"
#include "engine/device/Device.h"
#include "social/talk/tools/HandleTalkMiniBGTool.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tests/social/talk/TalkTest.h"

namespace game::talk {
namespace {

using Entry = HandleTalkMiniBGTool::MiniBGData;

class TalkMiniBGToolTest : public TalkTest {
protected:
    // The screenshot hook is replaced once the game is entered, so a capture only adds its file
    // name to captured, in order, and writes no picture.
    void SetUp() override {
        EnterGame();
        Device::Current().saveScreenPng = [this](const std::string& path) { captured.push_back(Path::FileName(path)); };
    }
    // The hook holds a pointer to this fixture, so it is cleared before the fixture is destroyed.
    void TearDown() override { Device::Current().saveScreenPng = nullptr; }

    // Adds a fresh tool under the node of the main scene, which must be open already: the hub is
    // used without a null check.
    Ref<HandleTalkMiniBGTool> Place() {
        const Ref<View> hub = UIMgr::singleton()->FindView<View>(UIMgr::MainSceneName);
        return hub->AddGameInstance("UI/Talk/TalkMiniBGTool", hub->node())->Get<HandleTalkMiniBGTool>();
    }
    /// Dialogues before and after the first sample stages; the others have none.
    static void SetStageTalks(const std::vector<std::array<int, 4>>& talks) {
        const List<Ref<stage_ITEM>>& stages = TableMgr::singleton()->_Stage->items();
        for (int i = 0; i < stages.Count(); ++i) {
            // A stage past the end of the list gets four zeros, which clears the dialogues its
            // sample row came with.
            const std::array<int, 4> set = i < static_cast<int>(talks.size()) ? talks[i] : std::array<int, 4>{};
            const Ref<stage_ITEM>& stage = stages[i];
            std::tie(stage->startTalkID, stage->TalkMsgID_before, stage->victoryTalkID, stage->TalkMsgID_after) =
                std::tuple(set[0], set[1], set[2], set[3]);
        }
    }

    std::vector<std::string> captured;
};

TEST_F(TalkMiniBGToolTest, CapturesTheBackgroundOfEveryStageDialogueOnce) {
    // A talk without a message of its own starts at its first; an unknown one is left out.
    SetStageTalks({{SampleTalk, 0, 99, 0}, {SampleTalk, 103, 0, 0}, {0, 0, SampleTalk, LastMessage}});
    const Ref<HandleTalkMiniBGTool> tool = Place();
    tool->RunTool();
    std::vector<Entry> entries(tool->entries().begin(), tool->entries().end());
    // The first stage names no message, so its talk starts at 101, and its unknown talk 99 gives
    // no entry. The second names 103. The third has a dialogue only after the stage, which the
    // last field marks with 1.
    EXPECT_THAT(entries, ElementsAre(Entry{SampleTalk, FirstMessage, 0}, Entry{SampleTalk, 103, 0},
                                     Entry{SampleTalk, LastMessage, 1}));
    EXPECT_TRUE(log.Saw("datas count；3"));

    StepSeconds(4);
    // One picture is taken for each entry, so two messages over the same background give its name
    // twice.
    EXPECT_THAT(captured, ElementsAre("Ford.png", "Hall.png", "Hall.png"));
    EXPECT_TRUE(IsOpen(TalkUIName));
    EXPECT_FALSE(IsShown("TalkUI/box")) << "the capture shows the background alone";

    tool->RunTool();
    tool->RunBgImgTool();
    StepSeconds(4);
    EXPECT_EQ(captured.size(), 3u) << "one run for each tool";
}

TEST_F(TalkMiniBGToolTest, CapturesEachSceneBackground) {
    const Ref<HandleTalkMiniBGTool> tool = Place();
    tool->RunBgImgTool();
    // Every picture of the sample folder, those of the folders below it too, each captured under its own name.
    const std::vector<std::string> scenes(tool->backgrounds().begin(), tool->backgrounds().end());
    EXPECT_THAT(scenes, testing::IsSupersetOf({"Ford", "Hall", "CityWalk/place1_day"}));
    // Stops as soon as enough captures are in; the size is then asserted before the loop indexes
    // captured.
    StepUntil([&] { return captured.size() >= scenes.size(); });
    ASSERT_EQ(captured.size(), scenes.size());
    // The folder is cut off: "CityWalk/place1_day" is captured as "place1_day.png". Without a
    // slash, rfind gives npos, which wraps to 0 when 1 is added, so "Ford" stays whole.
    for (size_t n = 0; n < scenes.size(); ++n)
        EXPECT_EQ(captured[n], scenes[n].substr(scenes[n].rfind('/') + 1) + ".png");
}

TEST_F(TalkMiniBGToolTest, ListsPicturesBelowTheFolderButNotTheirNotes) {
    const std::string folder = Directory::CreateTemporary();
    Directory::Create(folder + "/Texture/Bg/Caves");
    for (const char* file : {"a.png.meta", "b.jpg", "Caves/c.png"})
        File::WriteText(folder + "/Texture/Bg/" + file, "");
    // The content folder points at the temporary one only while the tool builds its list. The
    // listed paths are relative to Texture/Bg and have no extension.
    const std::string content = std::exchange(Device::Current().contentFolder, folder);
    const Ref<HandleTalkMiniBGTool> tool = Place();
    tool->RunBgImgTool();
    Device::Current().contentFolder = content;
    EXPECT_THAT(tool->backgrounds(), ElementsAre("Caves/c", "b"));
    tool->Destroy();
    Directory::Remove(folder);
}

} // namespace
} // namespace game::talk
