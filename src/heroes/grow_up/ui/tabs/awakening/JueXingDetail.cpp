/*
 * Shows and starts the step that raises a hero's quality. Refresh draws the current and next
 * badge, the attribute comparison, the level needed, the gold and the items, and decides whether
 * the step is ready. JueXingClick repeats those checks, asks for confirmation and sends the
 * request; the result arrives separately in JueXingNotify, which opens the success window.
 * lastQuallity links the two, carrying the quality from before the request. NewInitGoodsList fills
 * specialItemList and priItemList, which ChangeItem later reads by index.
 */
#include "heroes/grow_up/ui/tabs/awakening/JueXingDetail.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/IItemGrid.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/QualityGlow.h"
#include "heroes/hero/api/HeroPublic.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/Values.h"
#include "heroes/hero_widgets/api/IShuXingUpItem.h"
#include "records/hero/DBHero.h"
#include "records/hero/Remote.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

using battle::ProType;
using ItemType = backpack::BackPackEnum::ItemType;

namespace {

constexpr int RuleText = 3301;
constexpr int NotEnoughGoldTip = 616;
constexpr int ItemListBox = 647;
constexpr int ItemListEntry = 847;
constexpr int LevelNeededLine = 889;
constexpr const char* ItemSeparator = "、";
constexpr const char* ReadyEffect = "Ui_JianTouXunHuan_Ty_01";
// The rows of the comparison, in the order in which RefreshAttr adds them.
const ProType QualityRows[] = {ProType::All_Base_Attack, ProType::All_Base_Hp, ProType::All_Base_Attack_Assist,
                               ProType::All_Base_HP_Assist};

// The quality number is the end of the image name, so quality 4 asks for "heroquality_" with "4".
void ShowBadge(const Ref<Image>& image, int quality) {
    if (image)
        UIResourceMgr::singleton()->LoadLanguageImg(image, "heroquality_", std::to_string(quality));
}

/// The first grid under a slot, made when the slot is empty.
Ref<backpack::IItemGrid> GridIn(backpack::IBackPackLogic& backpack, const Ref<Node>& slot,
                                const Ref<backpack::IItem>& item) {
    if (!slot)
        return nullptr;
    // A grid left from an earlier refresh is given the new item, so that repeated refreshes don't
    // stack grids in the slot.
    if (!slot->children().IsEmpty())
        if (const Ref<backpack::IItemGrid> grid = slot->children().First()->Get<backpack::IItemGrid>()) {
            grid->SetData(item);
            return grid;
        }
    return backpack.CreatGrid(item, slot);
}

} // namespace

void JueXingDetail::Describe(Class<JueXingDetail>& c) {
    c.Base<GrowStepDetail>();
    c.Field<&JueXingDetail::CurQualityImage>();
    c.Field<&JueXingDetail::NextQualityImage>();
    c.Field<&JueXingDetail::MaxTips>();
    c.Field<&JueXingDetail::jueXingImg>();
    c.Field<&JueXingDetail::items>();
    c.Field<&JueXingDetail::priItems>();
    c.Field<&JueXingDetail::specialItems>();
    c.Method<&JueXingDetail::JueXingClick>();
    c.Method<&JueXingDetail::ChangeItem>();
}

void JueXingDetail::OnCreate() {
    MenuDetail::OnCreate();
    // The designed position is saved before Refresh can move the badge to 0 for a hero at top
    // quality; Refresh puts it back from here.
    if (CurQualityImage)
        CurQualityImageDefaultPosX = CurQualityImage->node()->localPosition().x;
    if (InfoObj)
        if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(ReadyEffect, InfoObj)) {
            effect->SetDepth(100);
            effect->node()->SetLocalPosition({0, 22.86f, 0});
            effect->node()->SetLocalScale({1.6f, 1.6f, 1});
            jueXingEffEct = effect->node();
        }
}

void JueXingDetail::Open() {
    MenuDetail::Open();
    if (mTopMoneyTitle)
        mTopMoneyTitle->RegisterRegularHelpBtn(RuleText);
}

// Shows the hero's state for this step. When the template row, the hero table or the hero itself
// is missing, it returns with the tab's own parts left as they were.
void JueXingDetail::Refresh(int heroid, bool change) {
    MenuDetail::Refresh(heroid, change);
    mHeroID = heroid;
    const Ref<hero_ITEM> row = HeroTable::Find(heroid);
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (!row || !tables || !tables->_Heros || !tables->_Heros->GetItemByID(heroid) || !hero)
        return;
    const int quality = hero->dbHero()->dbQuality();
    const bool top = row->IsMaxQuality(quality);
    ShowBadge(CurQualityImage, quality);
    // At top quality there is no next step, so the badge moves to x 0 and the item slots, the
    // info, the tips and the cost are hidden. The attributes are still drawn.
    if (top) {
        MoveX(CurQualityImage ? CurQualityImage->node() : nullptr, 0);
        SetActive(MaxTips, true);
        SetActive(InfoObj, false);
        for (const Ref<Node>& slot : items)
            SetActive(slot, false);
        SetActive(TipsObj, false);
        RefreshAttr();
        ShowQualityEffect(CurQualityImage, quality, curLastEffectQuality, curEffectMap);
        SetActive(chargeGo, false);
    } else {
        const int next = row->GetNextQuality(quality);
        ShowBadge(NextQualityImage, next);
        // The tab may have shown a hero at top quality before, so this branch undoes each change
        // that the other one makes to the badge, the slots and the cost.
        MoveX(CurQualityImage ? CurQualityImage->node() : nullptr, CurQualityImageDefaultPosX);
        SetActive(MaxTips, false);
        SetActive(InfoObj, true);
        for (const Ref<Node>& slot : items)
            SetActive(slot, true);
        RefreshAttr();
        ShowQualityEffect(CurQualityImage, quality, curLastEffectQuality, curEffectMap);
        ShowQualityEffect(NextQualityImage, next, nextLastEffectQuality, nextEffectMap);
        ShowLevelNeeded(hero->dbHero()->dbLevel(), quality, &hero::hero_lv_ITEM::rarity_max, next,
                        &hero::Tables::GetHeroMinLevelItemByRarity, LevelNeededLine, "juexing h_lvItem is null!");
        // This has to follow the loop that turns all slots on, since it hides those that the step
        // doesn't use.
        NewInitGoodsList(quality, *row);
        SetActive(chargeGo, true);
    }
    // Ready means that both the conditions of the step and the gold are met. The arrow effect and
    // the still image take turns, so one of them is hidden whenever the other is due.
    const bool ready = hero::HeroPublic::IsCanJueXing(hero.get(), backPackLogic.get(), false) &&
                       GetPlayerLogic<hero::IHeroLogic>()->JueXingGoldIsEnough(*hero);
    ShowReady(ready, jueXingEffEct);
    SetActive(jueXingImg, !ready);
}

// Works from mHeroID, so Refresh stores the new ID before calling it.
void JueXingDetail::RefreshAttr() {
    if (!hero)
        return;
    const Ref<hero_ITEM> row = HeroTable::Find(mHeroID);
    if (!row)
        return;
    const int quality = hero->dbHero()->dbQuality();
    const bool top = row->IsMaxQuality(quality);
    hero::rarity_a_Table& rarities = *hero::rarity_a_Table::singleton();
    const Ref<hero::rarity_a_ITEM> cur = rarities.GetItemByRarity(quality, mHeroID);
    // At top quality the current row also stands in for the next one, which lets the same rows be
    // built without a further step in the table.
    const Ref<hero::rarity_a_ITEM> next = top ? cur : rarities.GetItemByRarity(row->GetNextQuality(quality), mHeroID);
    if (!cur || !next || !AttrTrans)
        return;
    // The old rows go only after both table rows and the parent node are known to exist; otherwise
    // the earlier display remains.
    ClearRows();
    for (const ProType type : QualityRows)
        if (const Ref<hero_widgets::IShuXingUpItem> item = AddRow())
            item->Init(type, mHeroID, *cur, *next, top, true);
}

// Both badges share these glow settings, but each passes its own last quality and effect map, so a
// change on one doesn't disturb what is remembered for the other.
void JueXingDetail::ShowQualityEffect(const Ref<Image>& image, int quality, int& lastQuality,
                                      Dict<int, Ref<Node>>& effectMap) {
    ShowQualityGlow(image, quality, lastQuality, effectMap, {1.25f, 1.2f, 1}, 200);
}

// The current quality gives the index of the step, and that index selects both the gold and the
// item list.
void JueXingDetail::NewInitGoodsList(int quality, const hero_ITEM& heroItem) {
    const int step = hero::Values::Get().GetHeroAwakeItemIndexByRarty(quality);
    // The gold is written before the backpack check, so the price appears even when no items can
    // be listed.
    SetText(chargeGold, MillionText::GetMillionValue(heroItem.GetHeroAwakeGoldNum(step)));
    priItemList.Clear();
    specialItemList.Clear();
    if (!backPackLogic)
        return;
    const auto& specials = hero::Values::Get().SpecialItems;
    for (int i = 0; i < static_cast<int>(specials.size()); ++i) {
        // The item is built with the owned count, so a grid can also show an item that the player
        // has none of, provided the backpack returns one.
        const int count = backPackLogic->GetItemCount(specials[i], ItemType::Item_Normal);
        const Ref<backpack::IItem> item = backPackLogic->GeBackPackItem(specials[i], count, ItemType::Item_Normal);
        if (!item)
            continue;
        specialItemList.Add(item);
        // An item without a slot still enters the list; it just gets no grid.
        if (i < specialItems.Count())
            if (const Ref<backpack::IItemGrid> grid = GridIn(*backPackLogic, specialItems[i], item)) {
                grid->SetCountVisible(true);
                grid->SetTipsVisible(true);
            }
    }
    const Ref<HeroAwakeItems> list = heroItem.GetHeroAwakeItems(step);
    const int entries = list ? list->list.Count() : 0;
    if (list)
        for (int j = 0; j < entries; ++j) {
            const HeroAwakeItem& entry = list->list[j];
            const int count = backPackLogic->GetItemCount(entry.item, ItemType::Item_Normal);
            const Ref<backpack::IItem> item = backPackLogic->GeBackPackItem(entry.item, count, ItemType::Item_Normal);
            if (!item)
                continue;
            priItemList.Add(item);
            if (j < priItems.Count())
                if (const Ref<backpack::IItemGrid> grid = GridIn(*backPackLogic, priItems[j], item)) {
                    grid->SetCountVisible(true);
                    grid->SetTipsVisible(true);
                    // Replaces the plain count by owned against needed: with 3 in the backpack and
                    // 5 required, the grid receives 3 and 5.
                    grid->SetCountText(count, entry.count);
                }
        }
    // With two entries and four slots, slots 0 and 1 stay on and 2 and 3 are hidden. Without a
    // list, entries is 0 and every slot is hidden.
    for (int i = 0; i < items.Count(); ++i)
        SetActive(items[i], i < entries);
}

// Checks in order gold, conditions and costs, and sends only after the player has confirmed the
// list of items. Each failed check ends the click.
Task<> JueXingDetail::JueXingClick() {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    // Held for the whole coroutine, because the tab may switch to another hero while the
    // confirmation is open; the request must still go to the hero whose costs were listed.
    const Ref<hero::IHero> shown = hero;
    if (!shown)
        co_return;
    if (!heroes->JueXingGoldIsEnough(*shown)) {
        ShowTip(NotEnoughGoldTip);
        co_return;
    }
    const int quality = shown->dbHero()->dbQuality();
    if (!hero::HeroPublic::IsCanJueXing(shown.get(), backPackLogic.get(), false)) {
        // The hero logic repeats the check with its tips and sends nothing.
        lastQuallity = quality;
        heroes->HeroAwaken(shown->guid());
        co_return;
    }
    if (!backPackLogic)
        co_return;
    const std::optional<hero::ItemCosts> costs = hero::HeroPublic::GetJueXingNeedItemCount(*shown, *backPackLogic);
    if (!costs)
        co_return;
    const Ref<backpack::BackPackPublicPlugin> templates = backpack::BackPackPublicPlugin::singleton();
    std::string listed;
    for (const auto& [item, count] : *costs) {
        const Ref<backpack::IITemSTemplate> texts =
            templates ? templates->GetItemSTemplate(ItemType::Item_Normal, item) : nullptr;
        // The separator goes in front of each entry but the first, so two costs give one separator
        // and none trails.
        if (!listed.empty())
            listed += ItemSeparator;
        listed += ClientText(ItemListEntry, texts ? texts->I_name() : std::string(), count);
    }
    if (!co_await Confirm(ItemListBox, listed))
        co_return;
    // Stored before the request, since JueXingNotify passes it to the success window as the old
    // quality, and by then the hero may already have the new one.
    lastQuallity = quality;
    heroes->HeroAwaken(shown->guid());
}

// One index picks both sides of the exchange, the special item and the required item, so it has to
// lie within both lists.
void JueXingDetail::ChangeItem(int index) {
    if (index < 0 || index >= specialItemList.Count() || index >= priItemList.Count() || !backPackLogic)
        return;
    // The tab refreshes once the call completes, whatever the answer.
    Action<int> onCount = Bind(this, [this, index](int count) {
        // The hero is looked up again once the count is chosen, as the dialog may have been open
        // for a while. If the player no longer has it, nothing is sent.
        const Ref<hero::IHero> owned = GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(mHeroID);
        if (!owned)
            return;
        // The server receives the position in the lists and the count, not the item IDs.
        Player::Me()
            ->SendR(hero::IHeroServer::ConvertAwakenItem, owned->guid(), index, count)
            .SetCallback(Bind(this, [this](bool, bool) { Refresh(mHeroID, false); }));
    });
    backPackLogic->CreatItemChangeUI(specialItemList[index], priItemList[index], 1, onCount);
}

void JueXingDetail::JueXingNotify(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>&,
                                  const Ref<hero::HeroSynBaseData>&) {
    // The flag is a set of bits, so a change of several things at once still opens the window as
    // long as the quality bit is among them. Other changes are ignored.
    if ((ToNumber(flag) & ToNumber(hero::eHeroChangeType::quality)) == 0)
        return;
    const Ref<JueXingSuccessWindowData> data = New<JueXingSuccessWindowData>();
    data->hero = hero;
    data->oldQuality = lastQuallity;
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->OpenAsync(JueXingSuccessUIName, data);
}

} // namespace game::grow_up
