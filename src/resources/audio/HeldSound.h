#pragma once

#include "base/Ref.h"

namespace game {

class BaseLoadInfo;
class Sound;

/// One count on the load entry of the sound that is playing, until the next sound takes its place.
class HeldSound {
public:
    /// Takes over the caller's count on `loaded`. Null when its asset is no sound.
    Ref<Sound> Replace(const Ref<BaseLoadInfo>& loaded);
    void Release();
    Ref<Sound> sound() const;

private:
    Ref<BaseLoadInfo> entry;
};

} // namespace game
