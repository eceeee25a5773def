#pragma once

#include "base/Dict.h"
#include "base/Enum.h"
#include "engine/scene/Component.h"

namespace game {

class Animation;

GAME_ENUM(AniLayer, Base, Face);

/// Loops one clip on the body of an illustration and another on its face, each on its own time.
class UILiHuiAni final : public Component {
public:
    /// There is an animation at or below the node, and it has clips.
    bool IsAvailable() const;
    /// Starts the clip from its beginning. An unknown name changes nothing.
    void SetAction(const std::string& id, AniLayer layer);
    /// Advances a layer by `addt` seconds and shows it.
    void AniSample(AniLayer layer, float addt);

private:
    struct ActionData {
        std::string m_name;
        float m_time = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    Weak<Animation> m_animation;
    Dict<AniLayer, ActionData> actionDatas;
    /// The layers of one update.
    List<AniLayer> layers;
};

} // namespace game
