#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Hands each message of the native side to the current SDK's models or to the shell. One for a model that does not
/// exist is ignored.
class SDKCallBack final : public Component {
private:
    void OnCreate() override;
    void Receive(const std::string& message, const std::string& text);
};

} // namespace game
