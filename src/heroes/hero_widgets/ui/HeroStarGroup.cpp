/*
 * Shows a hero's star total as a row of star pictures. GetStarCount turns the total into a colour
 * and two counts from the rising table, and SetData applies them slot by slot. OnCreate makes one
 * shimmer per slot, and SetData and SetEffectDepth later work on that list.
 */
#include "heroes/hero_widgets/ui/HeroStarGroup.h"

#include "framework/log/MyLog.h"
#include "heroes/hero/api/HeroTables.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::hero_widgets {

constexpr const char* StarShimmer = "Ui_StarLiuGuang_Ty_01";

// On failure all three results stay at -1. If the colour's rows have ids 4, 5 and 6, a total of 5
// gives sumStar 3 and curStar 2.
bool IHeroStarGroup::GetStarCount(int totalStar, int& curStar, int& sumStar, int& quality) {
    curStar = sumStar = quality = -1;
    const Ref<hero::Tables> tables = hero::Tables::singleton();
    const Ref<hero::rising_ITEM> row = tables ? tables->risingTable->GetItemByID(totalStar) : nullptr;
    if (!row) {
        MyLog::LogError("HeroStarGroup GetStarCount rising_ITEM==null, id:{0}", totalStar);
        return false;
    }
    quality = row->colour;
    curStar = sumStar = 0;
    for (const Ref<hero::rising_ITEM>& star : tables->risingTable->items()) {
        // Row 0 is no star of its own, so a total of 0 gives curStar 0.
        if (star->id == 0 || star->colour != quality)
            continue;
        ++sumStar;
        if (star->id <= totalStar)
            ++curStar;
    }
    return true;
}

void HeroStarGroup::Describe(Class<HeroStarGroup>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IHeroStarGroup>();
    c.Field<&HeroStarGroup::starImgs>();
    c.Field<&HeroStarGroup::StarUnActiveImgName>();
}

void HeroStarGroup::OnCreate() {
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    for (const Ref<Image>& slot : starImgs) {
        const Ref<UIEffect> effect = effects ? effects->CreateEffect(StarShimmer, slot->node()) : nullptr;
        if (effect)
            effect->node()->SetLocalScale({0.8f, 0.8f, 1});
        // Added even when null, so that index i here stays the shimmer of starImgs[i].
        starEffectObjs.Add(effect);
    }
}

void HeroStarGroup::SetData(int totalStar) {
    int curStar = 0, sumStar = 0, quality = 0;
    // An unknown total leaves the row as it was.
    if (!GetStarCount(totalStar, curStar, sumStar, quality))
        return;
    const std::string lit = Format("herostar{0}", quality);
    for (int i = 0; i < starImgs.Count(); ++i) {
        const Ref<Image>& slot = starImgs[i];
        slot->node()->SetActive(i < sumStar);
        UIResourceMgr::singleton()->LoadImg(slot, i < curStar ? lit : StarUnActiveImgName,
                                            UIResourceMgr::HEROPUBLIC_PATH);
        // The shimmer list is empty until OnCreate has filled it.
        if (starEffectObjs.HasIndex(i))
            SetActive(starEffectObjs[i], i < curStar);
    }
}

void HeroStarGroup::SetEffectDepth(int depth) {
    for (const Ref<UIEffect>& effect : starEffectObjs)
        if (effect)
            effect->SetDepth(depth);
}

} // namespace game::hero_widgets
