/*
 * Fills a small card with a template's name, head picture and quality frame from the tables,
 * without an owned hero. SetData can stop partway, leaving later parts as they were, and OnClick
 * passes the card itself to whoever listens.
 */
#include "heroes/hero_widgets/ui/HeroNotOwnHeadCard.h"

#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::hero_widgets {

void HeroNotOwnHeadCard::Describe(Class<HeroNotOwnHeadCard>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IHeroNotOwnHeadCard>();
    c.Field<&HeroNotOwnHeadCard::HeadImg>();
    c.Field<&HeroNotOwnHeadCard::HeadQuality>();
    c.Field<&HeroNotOwnHeadCard::Name>();
    c.Method<&HeroNotOwnHeadCard::OnClick>();
}

void HeroNotOwnHeadCard::SetData(int cardID) {
    const Ref<hero_ITEM> row = HeroTable::Find(cardID);
    // Logged without returning, since the name comes from the text table and can still be set.
    // Missing texts do end the call, even if the row exists.
    if (!row)
        MyLog::LogError("HeroNotOwnHeadCard SetData hero_ITEM==null, id:{0}", cardID);
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<Hero_s_Item> texts = tables->_Heros ? tables->_Heros->GetItemByID(cardID) : nullptr;
    if (!texts) {
        MyLog::LogError("HeroNotOwnHeadCard SetData Hero_s_Item==null, id:{0}", cardID);
        return;
    }
    SetText(Name, texts->real_name);
    if (!row)
        return;
    const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
    if (const Ref<model_ITEM> model = tables->_Model->GetItemByID(row->model); model && HeadImg)
        pictures->LoadHeroHeadImg(HeadImg, model->headimg);
    // The frame picture is chosen by rarity: a rarity of 3 loads "item_quality_bg_3".
    if (HeadQuality)
        pictures->LoadHeroPublicIconImg(HeadQuality, Format("item_quality_bg_{0}", row->rarity));
}

void HeroNotOwnHeadCard::SetGray(bool isGray) {
    // Affects the head picture alone; the frame and the name keep their colours.
    if (HeadImg)
        UIEffectMgr::singleton()->ShowGray(HeadImg, isGray);
}

void HeroNotOwnHeadCard::OnClick() {
    onClick.Raise(Ref<IHeroNotOwnHeadCard>(this));
}

} // namespace game::hero_widgets
