#pragma once

#include "base/Class.h"
#include "heroes/hero/api/IHero.h"
#include "tables/rows/heroes/hero_ITEM.h"

namespace game {
class Camera;
}

namespace game::hero_widgets {

/// One entry of a list of hero cards: an owned hero, or a template that the player lacks.
class HeroCardData final : public Object {
public:
    static void Describe(Class<HeroCardData>& c);

    /// The template id of either kind.
    int HeroID() const;

    bool isOwn = false;
    Ref<hero_ITEM> heroItem;
    Ref<hero::IHero> hero;
    /// The list shows the fragment stacks.
    bool isOpenFenJie = false;
    // Effects of the card hide outside this rectangle, as the camera sees it.
    Ref<Camera> camera;
    Ref<Node> viewport;
};

} // namespace game::hero_widgets
