#pragma once

#include "tables/AssertContont.h"

namespace game {

/// Takes every resource for granted.
struct TrustingChecks : AssertContont {
    void CheckAtlas(const std::string&, const std::string&) override {}
    void CheckSound(const std::string&, const std::string&) override {}
    void CheckModel(const std::string&, const std::string&) override {}
    void CheckTexture(const std::string&, const std::string&) override {}
    void CheckEffect(const std::string&, const std::string&) override {}
};

} // namespace game
