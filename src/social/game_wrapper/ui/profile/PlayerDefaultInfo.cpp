/*
 * Builds one row of a profile's figures by instantiating the pair layout under the caller's node
 * and leaving caption and value to the row's own component.
 */
#include "social/game_wrapper/ui/profile/PlayerDefaultInfo.h"

#include "social/game_wrapper/ui/profile/PlayerPropertyPair.h"

namespace game::game_wrapper {

void PlayerDefaultInfo::Describe(Class<PlayerDefaultInfo>& c) {
    c.Base<UIItemWidget>();
}

void PlayerDefaultInfo::AddPairToTransform(profile::PlayerPropertyEnum pEnum, const Ref<Node>& parent,
                                           const std::string& val) {
    const Ref<Node> row = AddGameInstance("UI/Personal/pair", parent);
    // Without an instance, or without the component on it, nothing is written.
    if (const Ref<PlayerPropertyPair> pair = row ? row->Get<PlayerPropertyPair>() : nullptr)
        pair->SetProperty(pEnum, val);
}

} // namespace game::game_wrapper
