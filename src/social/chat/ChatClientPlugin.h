#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::chat {

/// Chat: its logic, its window and the values they share.
class ChatClientPlugin final : public Singleton<ChatClientPlugin, FeaturePlugin> {
public:
    static void DeclareClasses();

    Task<> Create() override;
    Task<> Start() override;
};

} // namespace game::chat
