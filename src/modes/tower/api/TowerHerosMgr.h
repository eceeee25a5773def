#pragma once

// The tower team's hit points between fights. The server sends a share of the maximum per hero; a hero without one is
// full and alive, and only a share of exactly 0 is dead. The maximum is the hero's HP_Max from every source.

#include "battle/team/api/BattlePreviewLogic.h"
#include "records/hero/HeroPercentPros.h"

namespace game::tower {

class BabelLogic;

class TowerHerosMgr : public Object {
public:
    explicit TowerHerosMgr(Weak<BabelLogic> logic) : logic(std::move(logic)) {}

    /// The whole store, from a full state, an activity refresh or a daily refresh.
    void SetServerHeros(Ref<hero::HeroPercentPros> serverHeros) { allHeroPros = std::move(serverHeros); }
    /// The whole store, after a fight.
    void UpdateHeros(Ref<hero::HeroPercentPros> heros) { allHeroPros = std::move(heros); }
    /// Every stored share becomes 1; heroes without one stay without one.
    void CureAllHeros();

    bool IsHeroDead(Guid heroGuid) const;
    /// The share times HP_Max; -1 when the hero's properties lack HP_Max.
    double GetHeroCurrentHp(Guid heroGuid) const;
    /// -1, logged, when the hero's properties lack HP_Max.
    double GetHeroMaxHp(Guid heroGuid) const;

    /// Every owned hero's properties with HP_Current set from the store, for the preview and the team editor.
    team::HeroProValues showAllProps() const { return GetAllShowHeroProps(); }
    team::HeroProValues GetAllShowHeroProps() const;

    Ref<hero::HeroPercentPros> allHeroPros;

private:
    Weak<BabelLogic> logic;
};

} // namespace game::tower
