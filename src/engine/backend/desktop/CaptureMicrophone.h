#pragma once

#include "engine/audio/Microphone.h"

namespace game {

/// The default capture device through OpenAL. Without one it records silence, as the base does.
class CaptureMicrophone final : public Microphone {
public:
    /// The most one recording keeps.
    static constexpr int MaxSeconds = 60;

    ~CaptureMicrophone() override;

    bool Start(int rate) override;
    std::vector<int16_t> Stop() override;

private:
    void Close();

    void* device = nullptr;
    bool silent = false;
};

} // namespace game
