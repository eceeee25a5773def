#pragma once

#include "base/Event.h"

#include <string>

namespace game {

/// A video that is shown within a window or a scene.
class IVideoControl {
public:
    virtual ~IVideoControl() = default;

    /// An absolute path or an address.
    virtual void Play(const std::string& url) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    /// Back to the start, to wait there or, if it was playing and `pause` is off, to play on.
    virtual void Rewind(bool pause) = 0;
    virtual void Rewind(bool pause, const std::string& url) = 0;
    /// A path among the shipped files.
    virtual void PlayStreamingVideo(const std::string& url) = 0;

    Event<> FinishedPlayingCallBack;
};

} // namespace game
