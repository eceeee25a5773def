/*
 * Shows the outcome of an awakening by setting the old quality, which the window data carries,
 * against the quality the hero's record already holds. CreateImp passes the data to SetData, which
 * loads the badge, shows the hero and starts RefreshAttr without waiting for its rows. The glow
 * comes later, from OnUpdate, once the entrance tween has stopped.
 */
#include "heroes/grow_up/ui/tabs/awakening/JueXingSuccessUI.h"

#include "heroes/grow_up/ui/QualityGlow.h"
#include "heroes/grow_up/ui/tabs/awakening/JueXingDetail.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero_widgets/api/IShuXingUpItem.h"
#include "records/hero/DBHero.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game::grow_up {

using battle::ProType;

namespace {

const ProType QualityRows[] = {ProType::All_Base_Attack, ProType::All_Base_Hp, ProType::All_Base_Attack_Assist,
                               ProType::All_Base_HP_Assist};

} // namespace

void JueXingSuccessUI::Describe(Class<JueXingSuccessUI>& c) {
    c.Base<GrowSuccessUI>();
    c.Field<&JueXingSuccessUI::HeroQualityImg>();
}

void JueXingSuccessUI::CreateImp() {
    SetData(Data<JueXingSuccessWindowData>());
}

void JueXingSuccessUI::SetData(const Ref<JueXingSuccessWindowData>& data) {
    if (!data || !data->hero) {
        View::Close();
        return;
    }
    quality = data->hero->dbHero()->dbQuality();
    if (HeroQualityImg)
        UIResourceMgr::singleton()->LoadLanguageImg(HeroQualityImg, "heroquality_", std::to_string(quality));
    ShowHero(data->hero);
    RefreshAttr(hero, data->oldQuality);
}

// The hero is taken by value, so it stays alive while the coroutine waits for a row to load.
Task<> JueXingSuccessUI::RefreshAttr(Ref<hero::IHero> shown, int preQuality) {
    const int heroID = shown->resID();
    if (!HeroTable::Find(heroID))
        co_return;
    hero::rarity_a_Table& rarities = *hero::rarity_a_Table::singleton();
    const Ref<hero::rarity_a_ITEM> cur = rarities.GetItemByRarity(preQuality, heroID);
    const Ref<hero::rarity_a_ITEM> next = rarities.GetItemByRarity(shown->dbHero()->dbQuality(), heroID);
    // Both quality rows are checked before ClearRows, so a missing one leaves the present rows in
    // place.
    if (!cur || !next || !AttrTrans)
        co_return;
    ClearRows();
    for (const ProType type : QualityRows) {
        // The window can be closed during this wait, so its state is tested before the new row is
        // filled.
        const Ref<hero_widgets::IShuXingUpItem> item = co_await AddRowAsync();
        if (IsDestroyed())
            co_return;
        if (item)
            item->Init(type, heroID, *cur, *next, false, true);
    }
}

void JueXingSuccessUI::OnUpdate() {
    // An empty qualityEffect means the glow is still to be made; storing the node there stops a
    // second one on later updates.
    if (!qualityEffect && nodeListTween && !nodeListTween->effectIng())
        ShowQualityEffect(quality);
}

void JueXingSuccessUI::ShowQualityEffect(int shownQuality) {
    if (!HeroQualityImg)
        return;
    if (const Ref<UIEffect> effect =
            UIEffectMgr::singleton()->CreateEffect(QualityGlow(shownQuality), HeroQualityImg->node())) {
        effect->SetDepth(101);
        effect->node()->SetLocalScale({1.87f, 1.87f, 1});
        qualityEffect = effect->node();
    }
}

} // namespace game::grow_up
