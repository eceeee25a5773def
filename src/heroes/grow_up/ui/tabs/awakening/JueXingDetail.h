#pragma once

// The awakening tab of the grow-up window: the current and next quality with their glows, the bonuses before and
// after, the awakening items with the two special items that convert into them, and the gold. Its button asks for
// the awakening; the answer opens "JueXingSuccessUI".

#include "base/Dict.h"
#include "heroes/grow_up/ui/tabs/GrowStepDetail.h"
#include "records/backpack/IItem.h"
#include "tables/rows/heroes/hero_ITEM.h"

namespace game {
class Image;
class Label;
} // namespace game

namespace game::grow_up {

class JueXingDetail final : public GrowStepDetail {
public:
    static void Describe(Class<JueXingDetail>& c);

    void Open() override;
    void Refresh(int heroid, bool change) override;

    Task<> JueXingClick();
    /// Opens the exchange of special item `index` for the awakening item at the same position.
    void ChangeItem(int index);
    void RefreshAttr();
    void ShowQualityEffect(const Ref<Image>& image, int quality, int& lastQuality, Dict<int, Ref<Node>>& effectMap);
    void NewInitGoodsList(int quality, const hero_ITEM& heroItem);
    /// A new quality opens "JueXingSuccessUI".
    void JueXingNotify(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& heroPublic,
                       const Ref<hero::HeroSynBaseData>& value);

    Ref<Image> CurQualityImage;
    Ref<Image> NextQualityImage;
    Ref<Node> MaxTips;
    Ref<Node> jueXingImg;
    List<Ref<Node>> items;
    List<Ref<Node>> priItems;
    List<Ref<Node>> specialItems;

    float CurQualityImageDefaultPosX = -114.5f;
    Dict<int, Ref<Node>> curEffectMap;
    int curLastEffectQuality = 0;
    Dict<int, Ref<Node>> nextEffectMap;
    int nextLastEffectQuality = 0;
    Ref<Node> jueXingEffEct;
    List<Ref<backpack::IItem>> priItemList;
    List<Ref<backpack::IItem>> specialItemList;
    int mHeroID = 0;
    int lastQuallity = 0;

private:
    void OnCreate() override;
    void Notify(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& heroPublic,
                const Ref<hero::HeroSynBaseData>& value) override {
        JueXingNotify(flag, heroPublic, value);
    }
};

} // namespace game::grow_up
