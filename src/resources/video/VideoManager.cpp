/*
 * Keeps a table from id to video control. Its references are weak, so being listed does not keep a
 * control alive.
 */
#include "resources/video/VideoManager.h"

#include "base/Class.h"
#include "engine/scene/Engine.h"
#include "resources/video/IVideoControl.h"

namespace game {

void VideoData::Describe(Class<VideoData>& c) {
    c.Base<Component>();
    c.Field<&VideoData::m_id>();
}

Ref<VideoManager> VideoManager::singleton() {
    return &Engine::Service<VideoManager>();
}

void VideoManager::AddVideoControl(const std::string& id, const Ref<IVideoControl>& videoControl) {
    videoControls.Set(id, videoControl);
}

Ref<IVideoControl> VideoManager::GetIVideoControl(const std::string& id) const {
    return videoControls.Get(id);
}

Ref<IVideoControl> VideoManager::GetIVideoControl(const Ref<VideoData>& videoData) const {
    // Looks up the id that the VideoData holds now, which need not be the one its control
    // registered under.
    return videoData ? GetIVideoControl(videoData->m_id) : nullptr;
}

} // namespace game
