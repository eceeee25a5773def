#pragma once

// The row of star icons of a star level ("UI/Hero/HeroStarGroup"). Star levels fall into colour classes (the `colour`
// of each star-up row); the row shows as many slots as the level's class has levels, and lights those reached.

namespace game::hero_widgets {

class IHeroStarGroup {
public:
    virtual ~IHeroStarGroup() = default;

    /// Nothing changes for a star without a star-up row.
    virtual void SetData(int totalStar) = 0;
    /// For a row placed above other effects.
    virtual void SetEffectDepth(int depth) = 0;

    /// The class of the star (`quality`), how many levels it has (`sumStar`) and how many of them `totalStar` has
    /// reached (`curStar`). False, all three -1, after an error line, for a star without a row.
    static bool GetStarCount(int totalStar, int& curStar, int& sumStar, int& quality);
};

} // namespace game::hero_widgets
