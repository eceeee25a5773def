/*
 * Fills one attribute row with a name and a number. Init fixes the attribute and the kind of row,
 * and Refresh then computes the value, keeps it in mValue and hands it to UpdateText, directly or
 * through a number tween. The two flags choose both where the value comes from and how it is
 * worded, so Init has to come before Refresh. The tween counts in whole numbers, so a value enters
 * it multiplied by FloatLongScale and is divided again on the way out.
 */
#include "heroes/grow_up/ui/tabs/attributes/ShuXingItem.h"

#include "battle/rules/properties/PlaceFightEnum.h"
#include "heroes/hero/api/BattleProperty.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero_widgets/api/IShuXingUpItem.h"
#include "records/hero/DBHero.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"

namespace game::grow_up {

using battle::ProType;

namespace {

constexpr int BaseAttackText = 2033, BaseHpText = 2034, BaseAttackAssistText = 2040, BaseHpAssistText = 2041;

} // namespace

void ShuXingItem::Describe(Class<ShuXingItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ShuXingItem::Text>();
    c.Field<&ShuXingItem::value>();
    c.Field<&ShuXingItem::textDotween>();
    c.Field<&ShuXingItem::icon>();
}

void ShuXingItem::Init(ProType type, bool bCardInfo, bool bBaseAttr) {
    mType = type;
    mbCardInfo = bCardInfo;
    mbBaseAttr = bBaseAttr;
}

// An unknown heroID gives 0. Without an owned hero, quality and star come from the template row.
// mbCardInfo is tested first, so it wins when both flags are set.
double ShuXingItem::GetAttr(ProType type, int heroID, const Ref<hero::IHero>& hero) const {
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row)
        return 0;
    const int quality = hero ? hero->dbHero()->dbQuality() : row->rarity;
    const int star = hero ? hero->dbHero()->dbStarLevel() : row->star;
    // The growth is the sum of the quality and the star share; a missing table row simply adds
    // nothing.
    if (mbCardInfo) {
        double grow = 0;
        if (const Ref<hero::rarity_a_ITEM> rarity = hero::rarity_a_Table::singleton()->GetItemByRarity(quality, heroID))
            grow += rarity->GetHeroGrowValueByType(heroID, type);
        if (const Ref<hero::star_a_ITEM> stars = hero::star_a_Table::singleton()->GetItemByStar(star, quality, heroID))
            grow += stars->GetHeroGrowValueByType(heroID, type);
        return grow;
    }
    // Without a hero, level 1 values are computed and mbBaseAttr makes no difference.
    const battle::PropertySet pros = !hero        ? hero::BattleProperty::ComputeBaseHeroPros(heroID, 1)
                                     : mbBaseAttr ? hero->GetShowCardPro()
                                                  : hero->GetPublicPro();
    return pros.Get(type);
}

void ShuXingItem::Refresh(int heroID, const Ref<hero::IHero>& hero, bool isDoTween) {
    mValue = GetAttr(mType, heroID, hero);
    if (isDoTween && textDotween && textDotween->node()->activeInTree()) {
        if (!tweenBound) {
            tweenBound = true;
            textDotween->progressCallback =
                Bind(this, [this](int progress) { UpdateText(static_cast<double>(progress) / FloatLongScale); });
            // The end callback writes mValue itself, because the scaled number loses everything
            // past four decimals: 0.12345 runs as 1234 and would stay at 0.1234.
            textDotween->endCallback = Bind(this, [this](const Ref<UINodeBaseTween>&) { UpdateText(mValue); });
        }
        textDotween->RunTween(static_cast<int64_t>(mValue * FloatLongScale));
        return;
    }
    UpdateText(mValue);
}

void ShuXingItem::UpdateText(double v) {
    if (mbCardInfo) {
        SetText(Text, hero_widgets::GetHeroGrowValueTextID(mType));
        SetChildText(Format("{0}", v));
        return;
    }
    SetText(Text, mbBaseAttr ? GetHeroBaseText(mType)
                             : battle::PlaceFightEnum::GetProMsg(mType, battle::PlaceFightEnum::NoValue, ""));
    SetChildText(battle::PlaceFightEnum::GetProValue(mType, v));
}

void ShuXingItem::SetChildText(const std::string& text) {
    if (value)
        SetText(value, text);
}

std::string ShuXingItem::GetHeroBaseText(ProType proType) {
    switch (proType) {
    case ProType::Attack:
        return ClientText(BaseAttackText, "");
    case ProType::HP_Max:
        return ClientText(BaseHpText, "");
    case ProType::Attack_Assist:
        return ClientText(BaseAttackAssistText, "");
    case ProType::HP_Assist:
        return ClientText(BaseHpAssistText, "");
    default:
        return {};
    }
}

} // namespace game::grow_up
