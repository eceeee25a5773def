#pragma once

#include "engine/scene/Component.h"

namespace game {

class GameMain;

/// The first scene's first component. It builds the framework, adds the plugins and hands over to the main object.
class GameStart final : public Component {
public:
    static void Describe(Class<GameStart>& c);

    Ref<GameMain> gameMain;

private:
    void OnCreate() override;
};

} // namespace game
