/*
 * Plays a video either on the full screen, by raising an event that the platform's player answers,
 * or in a given control, once the resource manager has told where the file is.
 */
#include "resources/video/VideoPlayer.h"

#include "base/File.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "resources/_ResourceMgr.h"
#include "resources/video/IVideoControl.h"

namespace game {

bool VideoPlayer::PlayVideo(const std::string& path, Color bgColor, int controlMode, int scalingMode) {
    console::Info("VideoPlayer:Try play Video " + path);
    const MoviePlayer& player = Engine::Service<MoviePlayer>();
    if (player.play.Raise(path, bgColor, controlMode, scalingMode))
        return true;

    // Only the given path is lowered, not the folder: "Intro/Start.MP4" is sought as
    // "intro/start.mp4" below "/StreamingAssets/".
    const std::string copy = Device::Current().dataFolder() + "/StreamingAssets/" + ToLower(path);
    if (File::Exists(copy))
        return player.play.Raise(copy, bgColor, controlMode, scalingMode);
    console::Info("VideoPlayer:PlayVideo No video can be found " + copy);
    return false;
}

void VideoPlayer::PlayVideo(const Ref<IVideoControl>& videoControl, const std::string& rpath) {
    console::Info("==PlayVideo rpath");
    _ResourceMgr::singleton()->GetStreamingResAbsolutePath(rpath, [videoControl](bool downloaded, std::string path) {
        // Tested when the answer comes, not when the video is asked for.
        if (!videoControl)
            return;
        // The flag tells how to read `path`: as an absolute one, or as one among the shipped
        // files.
        if (downloaded)
            videoControl->Play(path);
        else
            videoControl->PlayStreamingVideo(path);
    });
}

} // namespace game
