#pragma once

// The radar that the loading screen shows beside its hero; the hero screens make it.

namespace game {

struct hero_ITEM;

class IRadarOfHero {
public:
    virtual ~IRadarOfHero() = default;
    /// At the template's top quality and star.
    virtual void SetRadarValueMax(const hero_ITEM& heroItem) = 0;
};

} // namespace game
