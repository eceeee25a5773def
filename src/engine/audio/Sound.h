#pragma once

#include "base/Bytes.h"
#include "engine/assets/Asset.h"

#include <memory>

namespace game {

struct Samples;

/// A sound file; it is decoded only where it can be heard. Or samples decoded already, such as a film's track, which
/// the speaker plays from `samplesFrom` on (a count of values) without a file between.
class Sound final : public Asset {
public:
    static void Describe(Class<Sound>& c);

    float length = 0; // seconds
    Bytes encoded;
    std::shared_ptr<const Samples> samples;
    size_t samplesFrom = 0;
};

} // namespace game
