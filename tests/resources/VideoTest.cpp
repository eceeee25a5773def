/*
 * Checks that a video control is found by its identifier and reports its end once, and that a
 * full-screen movie is looked for under a lower-case path too. The first test plays a real file by
 * stepping frames; the second puts a handler in the player's place that only tells whether the
 * file exists.
 */
#include "base/File.h"
#include "engine/device/Device.h"
#include "engine/render/VideoSurface.h"
#include "engine/templates/Template.h"
#include "resources/video/VideoItem.h"
#include "resources/video/VideoManager.h"
#include "resources/video/VideoPlayer.h"
#include "tests/paths/Paths.h"
#include "tests/resources/support/ResourceTest.h"

namespace game {

namespace {

using VideoTest = ResourceTest;

TEST_F(VideoTest, AControlIsFoundByItsIdAndReportsTheEndOfAShippedVideo) {
    // This makes the shipped folder a place where the test can put its own video.
    Device::Current().contentFolder = Device::Current().dataFolder();
    const std::string file = Device::Current().shippedFolder() + "/Video/Intro.mp4";
    File::WriteBytes(file, File::ReadBytes(ContentDir() + "/StreamingAssets/Video/en/BattleOrder.mp4"));
    const auto screen =
        Template::Parse(R"(<Node><VideoSurface/><VideoData m_id="intro"/><VideoItem m_mediaPlayer="."/></Node>)");
    const Ref<Node> older = screen->Instantiate();
    const Ref<Node> newer = screen->Instantiate();
    Step();
    // Both screens use the same identifier, so the end of the older one must not remove the newer
    // one's control.
    older->DestroyNow();
    const Ref<IVideoControl> control = VideoManager::singleton()->GetIVideoControl("intro");
    ASSERT_EQ(control, newer->Get<VideoItem>());

    int finished = 0;
    control->FinishedPlayingCallBack.Add(newer, [&] { ++finished; });
    VideoPlayer::PlayVideo(control, "Video/Intro.mp4");
    Step(5);
    EXPECT_EQ(newer->Get<VideoSurface>()->url, file);
    EXPECT_EQ(finished, 0);
    Step(125); // its two seconds
    EXPECT_EQ(finished, 1);

    newer->DestroyNow();
    EXPECT_FALSE(VideoManager::singleton()->GetIVideoControl("intro"));
}

TEST_F(VideoTest, AFullScreenMovieFallsBackOnALowerCaseCopy) {
    MoviePlayer& player = Engine::Service<MoviePlayer>();
    player.play.Add(&player, [](const std::string& path, Color, int, int) { return File::Exists(path); });
    // Neither spelling exists yet, so the request fails.
    EXPECT_FALSE(VideoPlayer::PlayVideo("Video/Intro.mp4", Color::Black, 0, 0));
    File::WriteText(Device::Current().dataFolder() + "/StreamingAssets/video/intro.mp4", "frames");
    EXPECT_TRUE(VideoPlayer::PlayVideo("Video/Intro.mp4", Color::Black, 0, 0));
}

} // namespace

} // namespace game
