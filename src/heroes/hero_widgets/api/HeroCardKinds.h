#pragma once

// What a list of hero cards asks of each kind of card beyond IHeroCard: the card of an owned hero marks what is new
// and who fights, the card of a hero the player lacks offers summoning. Both play the list's appearing animation.

namespace game::hero_widgets {

class IOwnedHeroCard {
public:
    virtual ~IOwnedHeroCard() = default;

    virtual void HideNew() = 0;
    virtual void HideBattleSign() = 0;
    virtual void PlayAni(float waitTime, float scale, float scaleTime) = 0;
};

class INotOwnedHeroCard {
public:
    virtual ~INotOwnedHeroCard() = default;

    /// The template id of the hero shown.
    virtual int HeroID() const = 0;
    virtual void ShowZhaohuanBtn(bool show) = 0;
    virtual void PlayAni(float waitTime, float scale, float scaleTime) = 0;
};

} // namespace game::hero_widgets
