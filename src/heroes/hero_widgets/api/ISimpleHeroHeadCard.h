#pragma once

// A small head of a hero with its quality frame and two optional marks ("UI/Hero/SimpleHeroHeadCard"). The hero logic
// makes them: `heroes->CreateSimpleHeroHeadCard(heroID, parent, resources())`.

namespace game::hero_widgets {

class ISimpleHeroHeadCard {
public:
    virtual ~ISimpleHeroHeadCard() = default;

    /// Owned or not; nothing is shown for a template without a hero row.
    virtual void SetData(int heroID) = 0;
    virtual void ShowSpIcon(bool show) = 0;
    virtual void ShowCloseIcon(bool show) = 0;
};

} // namespace game::hero_widgets
