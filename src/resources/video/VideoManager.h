#pragma once

#include "base/Dict.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

class IVideoControl;

/// The id under which the video control on the same node registers.
class VideoData final : public Component {
public:
    static void Describe(Class<VideoData>& c);

    std::string m_id;
};

/// Finds video controls by id. It is a service of the engine, so it is always there and outlives a relogin.
class VideoManager final : public Object {
public:
    static Ref<VideoManager> singleton();

    /// Replaces a control of the same id.
    void AddVideoControl(const std::string& id, const Ref<IVideoControl>& videoControl);
    void RemoveVideoControl(const std::string& id) { videoControls.Remove(id); }

    // Null when there is none.
    Ref<IVideoControl> GetIVideoControl(const std::string& id) const;
    Ref<IVideoControl> GetIVideoControl(const Ref<VideoData>& videoData) const;

private:
    Dict<std::string, Weak<IVideoControl>> videoControls;
};

} // namespace game
