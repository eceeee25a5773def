/*
 * Shows what levelling a hero to a target level will cost and sends the request once confirmed.
 * SetData works out the items from the hero's level, its exp and the bag, and adds a cell for each
 * item that is used. The window keeps the hero's guid rather than the hero, and the button passes
 * that guid to the hero logic.
 */
#include "heroes/grow_up/ui/tabs/attributes/HeroOneKeyLevelUpUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/IItemGrid.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/hero/api/HeroPublic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

using ItemType = backpack::BackPackEnum::ItemType;

namespace {

constexpr const char* CellPath = "UI/Hero/HeroOneKeyLevelUpItem";

} // namespace

void HeroOneKeyLevelUpUI::Describe(Class<HeroOneKeyLevelUpUI>& c) {
    c.Base<View>();
    c.Field<&HeroOneKeyLevelUpUI::curLvTxt>();
    c.Field<&HeroOneKeyLevelUpUI::maxLvTxt>();
    c.Field<&HeroOneKeyLevelUpUI::content>();
    c.Method<&HeroOneKeyLevelUpUI::OnClickOneKeyBtn>();
    c.Method<&HeroOneKeyLevelUpUI::OnClickClose>();
}

// Call it once per window, because cells are added without clearing earlier ones. A null hero
// leaves the labels, the cells and the guid untouched.
void HeroOneKeyLevelUpUI::SetData(const Ref<hero::IHero>& hero, int maxLv) {
    if (!hero)
        return;
    heroGuid = hero->guid();
    const int level = hero->dbHero()->dbLevel();
    SetText(curLvTxt, Format("Lv.{0}", level));
    SetText(maxLvTxt, Format("Lv.{0}", maxLv));
    const Ref<backpack::IBackPackLogic> backpack = GetPlayerLogic<backpack::IBackPackLogic>();
    if (!content)
        return;
    // `counts` holds the number used, then the number left: an item with {0, 5} gets no cell, and
    // one with {3, 2} gets a cell showing X3.
    for (const auto& [itemID, counts] :
         hero::HeroPublic::GetHeroOneKeyLevelUpItem(level, maxLv, hero->exp(), *backpack))
        if (counts[0] != 0)
            if (const Ref<HeroOneKeyLevelUpItem> cell = AddWidget<HeroOneKeyLevelUpItem>(CellPath, content))
                cell->SetData(itemID, counts[0], counts[1]);
}

void HeroOneKeyLevelUpUI::OnClickOneKeyBtn() {
    GetPlayerLogic<hero::IHeroLogic>()->OneKeyUpLevel(heroGuid);
    OnClickClose();
}

void HeroOneKeyLevelUpUI::OnClickClose() {
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->Close(HeroOneKeyLevelUpUIName);
}

void HeroOneKeyLevelUpItem::Describe(Class<HeroOneKeyLevelUpItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HeroOneKeyLevelUpItem::num>();
    c.Field<&HeroOneKeyLevelUpItem::content>();
}

void HeroOneKeyLevelUpItem::SetData(int itemId, int count, int) {
    SetText(num, Format("X{0}", count));
    const Ref<backpack::IBackPackLogic> backpack = GetPlayerLogic<backpack::IBackPackLogic>();
    const Ref<backpack::IItem> item = backpack->GeBackPackItem(itemId, count, ItemType::Item_Exp);
    // The grid's own count is hidden because `num` already shows it.
    if (const Ref<backpack::IItemGrid> grid = item && content ? backpack->CreatGrid(item, content) : nullptr)
        grid->SetCountVisible(false);
}

} // namespace game::grow_up
