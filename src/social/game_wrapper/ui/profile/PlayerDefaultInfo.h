#pragma once

#include "economy/profile/api/Enums.h"
#include "ui/core/UIItemWidget.h"

namespace game::game_wrapper {

/// Builds the rows of a profile's figures; the rows belong to its resource set.
class PlayerDefaultInfo final : public UIItemWidget {
public:
    static void Describe(Class<PlayerDefaultInfo>& c);

    /// A row "UI/Personal/pair" under `parent`, named by its kind.
    void AddPairToTransform(profile::PlayerPropertyEnum pEnum, const Ref<Node>& parent, const std::string& val);
};

} // namespace game::game_wrapper
