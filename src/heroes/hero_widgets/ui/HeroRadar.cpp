/*
 * Turns a hero's five scores into a radar shape with grade icons and number labels. The free
 * SetRadarValueImpl does the work on whatever parts it is given, and the HeroRadar methods choose
 * the quality and star to compute for, then keep the returned scores in RadarValueDic. Score lists
 * are indexed from 0, while the scores and radar vertices use keys 1 to 5.
 */
#include "heroes/hero_widgets/ui/HeroRadar.h"

#include "base/Numeric.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/Values.h"
#include "heroes/hero_widgets/ui/Radar.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/pictures/UIResourceMgr.h"

#include <algorithm>
#include <array>

namespace game::hero_widgets {

// The tests run from the highest threshold down and the first match wins, so the thresholds have
// to descend. If Value_S were 0.9, then 0.91 would give "s+" and 0.9 itself at best "s".
std::string RadarGrade(double percent) {
    const hero::Values& values = hero::Values::Get();
    // A share at a threshold takes the grade below it.
    if (percent > values.Value_S)
        return "s+";
    if (percent > values.Value_APlus)
        return "s";
    if (percent > values.Value_A)
        return "a+";
    if (percent > values.Value_B)
        return "a";
    if (percent > values.Value_C)
        return "b";
    return "c";
}

Dict<int, double> SetRadarValueImpl(const RadarParts& parts, const hero_ITEM& heroItem, int quality, int star) {
    const hero::Values& values = hero::Values::Get();
    for (int i = 0; i < values.Value_Level.Count() && i < parts.rings.Count(); ++i) {
        // Maps a level from 0..1 onto Value_Init..1. With Value_Init 0.2, level 0.5 gives a scale
        // of 0.6. The vertices below use the same mapping, so a share of 0.5 reaches exactly that
        // ring.
        const float ring = static_cast<float>(values.Value_Init + (1 - values.Value_Init) * values.Value_Level[i]);
        if (parts.rings[i])
            parts.rings[i]->SetLocalScale({ring, ring, ring});
    }
    const Ref<hero::skill_score_Table> scores = hero::skill_score_Table::singleton();
    const Ref<hero::rarity_a_Table> rarities = hero::rarity_a_Table::singleton();
    const Ref<hero::skill_score_ITEM> score = scores ? scores->GetItemByStar(star, heroItem.id) : nullptr;
    const Ref<hero::rarity_a_ITEM> rarity = rarities ? rarities->GetItemByRarity(quality, heroItem.id) : nullptr;
    // The rings are already scaled at this point; texts, icons and vertices stay as they were. The
    // empty result tells the caller that nothing was computed.
    if (!score || !rarity)
        return {};

    const std::array<double, 5> raw{heroItem.damage_score + score->damage_score,
                                    heroItem.restore_score + score->restore_score,
                                    heroItem.ap_a_score + score->ap_a_score, heroItem.hp_a_score + score->hp_a_score,
                                    heroItem.survival_score + score->survival_score};
    Dict<int, double> result;
    const Ref<Radar> radar = parts.smallRadar ? parts.smallRadar->Get<Radar>() : nullptr;
    for (int key = 1; key <= 5; ++key) {
        // The result keeps the raw score, before the rarity factor and the cap are applied.
        result.Add(key, raw[key - 1]);
        const double full = values.Value_Max.HasIndex(key - 1) ? values.Value_Max[key - 1] : 0;
        // With raw 40, rarity total 1.5 and maximum 100 the share is 0.6: the label reads 6.0, and
        // with Value_Init 0.2 the vertex lies at 0.68. Shares above 1 are cut to 1, and a maximum
        // that is missing or not positive counts as a full share.
        double percent = full > 0 ? std::min(1.0, raw[key - 1] * rarity->total / full) : 1.0;
        // An exact zero is lifted a little, so its label reads 0.1 and its vertex sits just off
        // the starting radius.
        if (percent == 0)
            percent = 0.01;
        if (parts.texts.HasIndex(key - 1) && parts.texts[key - 1])
            SetText(parts.texts[key - 1], Format("{0:f1}", RoundAwayFromZero(percent * 10, 1)));
        if (parts.icons.HasIndex(key - 1) && parts.icons[key - 1])
            UIResourceMgr::singleton()->LoadImg(parts.icons[key - 1], RadarGrade(percent),
                                                UIResourceMgr::STAGEEVALUATION_PATH);
        if (radar)
            radar->SetVertices(
                key, static_cast<float>(std::max(0.0, values.Value_Init + percent * (1 - values.Value_Init))));
    }
    return result;
}

void HeroRadar::Describe(Class<HeroRadar>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IRadarOfHero>();
    c.Field<&HeroRadar::RadarLevelScaleTransList>();
    c.Field<&HeroRadar::smallRadar>();
    c.Field<&HeroRadar::RadarLevelIcons>();
    c.Field<&HeroRadar::RadarLevelText>();
}

void HeroRadar::SetRadarValue(const Ref<hero::IHero>& hero, int heroID) {
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row)
        return;
    const Ref<hero::DBHero> record = hero ? hero->dbHero() : nullptr;
    if (record)
        SetRadarValueImpl(*row, record->dbQuality(), record->dbStarLevel());
    else
        SetRadarValueImpl(*row, row->rarity, row->star);
}

void HeroRadar::SetRadarValueImpl(const hero_ITEM& heroItem, int quality, int star) {
    // The namespace is spelled out because this method hides the free function of the same name.
    const Dict<int, double> scores = hero_widgets::SetRadarValueImpl(
        {RadarLevelScaleTransList, smallRadar, RadarLevelIcons, RadarLevelText}, heroItem, quality, star);
    // An empty result means a table row was missing, so the last good scores are kept.
    if (!scores.IsEmpty())
        RadarValueDic = scores;
}

void HeroRadar::SetRadarValueMax(const hero_ITEM& heroItem) {
    // Goes through the same method, so RadarValueDic then holds the scores at top rarity and star.
    SetRadarValueImpl(heroItem, heroItem.rarity_max, heroItem.max_star);
}

void HeroRadar::InitLevelIcon(const Ref<Image>& image, double percent) {
    if (image)
        UIResourceMgr::singleton()->LoadImg(image, RadarGrade(percent), UIResourceMgr::STAGEEVALUATION_PATH);
}

} // namespace game::hero_widgets
