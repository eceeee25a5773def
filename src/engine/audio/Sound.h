#pragma once

#include "base/Bytes.h"
#include "engine/assets/Asset.h"

namespace game {

/// A sound file; it is decoded only where it can be heard.
class Sound final : public Asset {
public:
    static void Describe(Class<Sound>& c);

    float length = 0; // seconds
    Bytes encoded;
};

} // namespace game
