#pragma once

// What a fetched mission pays. The selection panel and the mission's tip window show it; the server pays it at the
// fetch. Both ends go by these rules:
//
// - the base reward, the quest's `reward1` at its level's `normalCount`, always;
// - the special reward, `reward2` at the level's `specialCount`, when the special request is met by the heroes sent
//   (RequestMet, the panel's met test);
// - the hero fragment, reward row HeroFragmentRewardID, at the chance that both windows show (FragmentChance, in
//   percent, with the bonus when one sent hero fits): the server wins it on a roll in [0, 100) below the chance, so
//   that a chance of 100 or more always brings it and one of 0 or less never does.

#include "base/List.h"

#include <algorithm>

namespace game::dispatch {

/// The reward row of the hero fragment that a mission may bring.
inline constexpr int HeroFragmentRewardID = 9901006;

/// What the special request looks at in a hero: its card and the traits of its hero row.
struct HeroTraits {
    int card = 0;
    int gender = 0;
    int job = 0;
    int from = 0;
    int species = 0;
    int country = 0;
};

/// A row of the request table: either one card (`heroId`), or traits of which -1 asks for any.
struct SpecialRequest {
    int players = 0;
    int heroId = -1;
    int sex = -1;
    int power = -1;
    int from = -1;
    int species = -1;
    int country = -1;
};

/// A trait that the request asks for: -1 takes any.
inline bool TraitFits(int asked, int held) {
    return asked == -1 || asked == held;
}

/// Whether the hero has every trait that the request asks for (its card is not looked at).
inline bool HasTraits(const SpecialRequest& request, const HeroTraits& hero) {
    return TraitFits(request.sex, hero.gender) && TraitFits(request.power, hero.job) &&
           TraitFits(request.from, hero.from) && TraitFits(request.species, hero.species) &&
           TraitFits(request.country, hero.country);
}

/// Whether the hero fits the request: the card it names, or else its traits.
inline bool FitsRequest(const SpecialRequest& request, const HeroTraits& hero) {
    return request.heroId != -1 ? hero.card == request.heroId : HasTraits(request, hero);
}

/// Whether the heroes sent meet the request: as many of them fit as it asks for, and one at least even where it asks
/// for none.
inline bool RequestMet(const SpecialRequest& request, const List<HeroTraits>& sent) {
    int fitting = 0;
    for (const HeroTraits& hero : sent)
        fitting += FitsRequest(request, hero) ? 1 : 0;
    return fitting >= std::max(request.players, 1);
}

/// The hero fragment's chance in percent: so much for each hero sent, and the bonus when one of them fits.
inline int FragmentChance(int perHero, int sent, int bonus, bool oneFits) {
    return perHero * sent + (oneFits ? bonus : 0);
}

/// Whether a roll in [0, 100) wins the fragment at that chance.
inline bool FragmentWon(int chance, int roll) {
    return roll < chance;
}

} // namespace game::dispatch
