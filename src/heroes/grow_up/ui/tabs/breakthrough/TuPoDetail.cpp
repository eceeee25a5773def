/*
 * Draws the step from a hero's present star to the next and sends the request for it. Refresh
 * drives the tab: the base class goes first, then the skill panel, then the layout for a top star
 * or an ordinary one, and last the ready effect. RefreshAttr and InitGoodsList fill the bonus rows
 * and the cost from the inherited hero, heroID and backPackLogic, so they rely on that base call.
 * TuPoClick sends the request after its checks, and TuPoNotify reacts when the star changes. The
 * two small widgets at the end build the table for the rule pop-up.
 */
#include "heroes/grow_up/ui/tabs/breakthrough/TuPoDetail.h"

#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/IItemGrid.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/controls/Slider.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/tabs/breakthrough/StarSkills.h"
#include "heroes/hero/api/HeroPublic.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/Values.h"
#include "heroes/hero_widgets/api/IHeroStarGroup.h"
#include "heroes/hero_widgets/api/IShuXingUpItem.h"
#include "heroes/hero_widgets/api/ISkillGrid.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

using battle::ProType;
using ItemType = backpack::BackPackEnum::ItemType;

namespace {

constexpr int RuleText = 3201;
constexpr int NotEnoughGoldTip = 616;
constexpr int UniversalItemsBox = 3202;
constexpr int SkillTypeName = 324, NoSkillText = 2901;
constexpr int FragmentsEnough = 2601, FragmentsShort = 2602;
constexpr int LevelNeededLine = 894;
constexpr int LevelLimitName = 9004;
constexpr const char* ReadyEffect = "Ui_JianTouXunHuan_Ty_01";
constexpr const char* StarGroupPath = "UI/Hero/HeroStarGroup";
constexpr const char* RegularRootPath = "UI/Hero/TuPoRegularChildRootUI";
constexpr const char* RegularItemPath = "UI/Hero/TuPoRegularItemUI";
// The order here is the order of the rows on screen, below the level limit.
const ProType StarRows[] = {ProType::Attack, ProType::HP_Max, ProType::Attack_Assist, ProType::HP_Assist};

hero::Tables& HeroTables() {
    return *hero::Tables::singleton();
}

// Gives null when there is no parent, when the instance cannot be made or when it carries no star
// group, so callers test the result before use.
Ref<hero_widgets::IHeroStarGroup> AddStarGroup(UIItemWidget& owner, const Ref<Node>& parent) {
    const Ref<Node> made = parent ? owner.AddGameInstance(StarGroupPath, parent) : nullptr;
    return made ? As<hero_widgets::IHeroStarGroup>(made->Get<UIItemWidget>()) : nullptr;
}

} // namespace

void TuPoDetail::Describe(Class<TuPoDetail>& c) {
    c.Base<GrowStepDetail>();
    c.Field<&TuPoDetail::SkillContent>();
    c.Field<&TuPoDetail::SkillName>();
    c.Field<&TuPoDetail::SkillDesc>();
    c.Field<&TuPoDetail::MaxText>();
    c.Field<&TuPoDetail::ConsumerObj>();
    c.Field<&TuPoDetail::GoodsContent>();
    c.Field<&TuPoDetail::curStarTrans>();
    c.Field<&TuPoDetail::nextStarTrans>();
    c.Field<&TuPoDetail::itemNameText>();
    c.Field<&TuPoDetail::itemCountText>();
    c.Field<&TuPoDetail::slide>();
    c.Field<&TuPoDetail::starObj>();
    c.Field<&TuPoDetail::StarImage>();
    c.Field<&TuPoDetail::skillGridPos>();
    c.Field<&TuPoDetail::tuPoImg>();
    c.Method<&TuPoDetail::TuPoClick>();
}

void TuPoDetail::OnCreate() {
    MenuDetail::OnCreate();
    // Refresh moves the current stars to x 0 at the top star, so the x of the layout is kept here
    // for moving them back.
    if (curStarTrans)
        curStarsPosX = curStarTrans->localPosition().x;
    if (ConsumerObj)
        if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(ReadyEffect, ConsumerObj)) {
            effect->node()->SetLocalPosition({8, 8.3f, 0});
            tuPoEffEct = effect->node();
        }
    // The two star groups are made once here; InitGoodsList later just gives them new star
    // numbers.
    curHeroStarGroup = AddStarGroup(*this, curStarTrans);
    nextHeroStarGroup = AddStarGroup(*this, nextStarTrans);
}

void TuPoDetail::Open() {
    MenuDetail::Open();
    // The handler holds the tab weakly, so the title's help button does not keep a closed tab
    // alive; once the tab is gone it gets an empty list.
    if (mTopMoneyTitle)
        mTopMoneyTitle->RegisterRegularHelpBtn(RuleText, [tab = Weak<TuPoDetail>(this)] {
            const Ref<TuPoDetail> shown = tab.Lock();
            return shown ? shown->CreateRegularRoot() : List<Ref<Node>>{};
        });
}

void TuPoDetail::Refresh(int resid, bool change) {
    // The base call comes first because the code below works on the inherited hero, which is
    // tested for null a few lines down.
    MenuDetail::Refresh(resid, change);
    const Ref<hero_ITEM> row = HeroTable::Find(resid);
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (!row || !tables || !tables->_Heros || !tables->_Heros->GetItemByID(resid) || !hero)
        return;
    const int star = hero->dbHero()->dbStarLevel();
    const int level = hero->dbHero()->dbLevel();

    // Slots without a skill are passed over. For a hero at star 2, with an empty slot at star 3
    // and a skill at star 4, the panel shows the star 4 skill.
    if (const Ref<UnLockSkillItem> unlock = NextStarSkill(*row, star)) {
        // CreateSkillGrid adds a grid to this node, so the one from the previous refresh has to go
        // first.
        ClearChildren(SkillContent);
        SetActive(InfoObj, true);
        SetActive(MaxText, false);
        CreateSkillGrid(hero::IHeroLogic::GetSkillItem(unlock->skillID, unlock->starLevel, ClientText(SkillTypeName),
                                                       hero::SkillType::SpSkill),
                        SkillContent);
        // This is the row of the star that unlocks the skill, which may lie several stars above
        // the hero's; its colour picks the star picture.
        if (const Ref<hero::rising_ITEM> rising = HeroTables().risingTable->GetItemByID(unlock->starLevel)) {
            if (const Ref<battle::ISkillMsg> msg = battle::BattlePublic::GetSkillMsgData(unlock->skillID)) {
                SetText(SkillName, msg->I_name());
                SetText(SkillDesc, msg->I_tip());
                SetActive(SkillName, true);
                SetPicture(StarImage, Format("UI/Dynamic/HeroPublic/herostar{0}", rising->colour));
            } else {
                SetActive(SkillName, false);
                SetText(SkillDesc, ClientText(NoSkillText));
            }
            // Follows the state just given to the name, so the star picture is hidden when the
            // skill has no text of its own.
            SetActive(starObj, SkillName && SkillName->node()->active());
        }
    } else {
        SetActive(MaxText, true);
        SetActive(InfoObj, false);
    }

    // At the top star there is nothing left to buy, so the cost, the button picture, the next
    // stars and the gold all disappear together.
    const bool top = row->isMaxStar(star);
    SetActive(ConsumerObj, !top);
    SetActive(tuPoImg, !top);
    SetActive(nextStarTrans, !top);
    SetActive(chargeGo, !top);
    if (top) {
        // With the next stars hidden, the current ones move to x 0.
        MoveX(curStarTrans, 0);
        SetActive(TipsObj, false);
        RefreshAttr();
        // The star comes from the hero's row here instead of star + 1. InitGoodsList leaves
        // everything as it is if that star has no rising row.
        InitGoodsList(row->GetNextStar(star));
    } else {
        MoveX(curStarTrans, curStarsPosX);
        RefreshAttr();
        ShowLevelNeeded(level, star, &hero::hero_lv_ITEM::star_max, star + 1, &hero::Tables::GetHeroMinLevelItemByStar,
                        LevelNeededLine, "tupo h_lvItem is null!");
        InitGoodsList(star + 1);
        // The price of a step is stored in the row of the star it leads to: going from 3 to 4
        // reads row 4.
        if (const Ref<hero::rising_ITEM> next = HeroTables().risingTable->GetItemByID(star + 1); next && chargeGold)
            SetText(chargeGold, MillionText::GetMillionValue(next->consume_gold));
    }

    // Gold is a separate test from IsCanTuPo, so the ready effect needs both, the same pair that
    // TuPoClick checks.
    const bool ready = hero::HeroPublic::IsCanTuPo(hero.get(), backPackLogic.get(), false) &&
                       GetPlayerLogic<hero::IHeroLogic>()->TuPoGoldIsEnough(*hero);
    ShowReady(ready, tuPoEffEct);
}

// Callers do not await this, so both arguments are taken by value to outlive the call. The tab may
// be destroyed before the grid arrives, hence the test after the wait.
Task<> TuPoDetail::CreateSkillGrid(Ref<hero::ISkill> skill, Ref<Node> parent) {
    const Ref<hero_widgets::ISkillGrid> grid =
        co_await GetPlayerLogic<hero::IHeroLogic>()->CreatGridAsync(skill, parent);
    if (!grid || IsDestroyed())
        co_return;
    grid->SetTipsVisible(true);
    grid->SetLocateTarget(skillGridPos);
    // Shown as locked, because the skill belongs to a star the hero has not reached.
    grid->SetLock(true);
}

void TuPoDetail::RefreshAttr() {
    if (!hero)
        return;
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row)
        return;
    const int star = hero->dbHero()->dbStarLevel();
    const int quality = hero->dbHero()->dbQuality();
    const bool top = row->isMaxStar(star);
    // At the top star both columns use the same star. A hero at star 3 below the top compares 3
    // with 4; one whose top star is 6 compares 6 with 6, and the rows are told so through the top
    // flag.
    const int next = top ? star : star + 1;
    const Ref<hero::star_a_ITEM> cur = hero::star_a_Table::singleton()->GetItemByStar(star, quality, heroID);
    const Ref<hero::star_a_ITEM> after = hero::star_a_Table::singleton()->GetItemByStar(next, quality, heroID);
    const Ref<hero::rising_ITEM> curRising = HeroTables().risingTable->GetItemByID(star);
    const Ref<hero::rising_ITEM> nextRising = HeroTables().risingTable->GetItemByID(next);
    // The old rows are cleared after this test, so a gap in the tables leaves them on screen
    // instead of an empty list.
    if (!cur || !after || !curRising || !nextRising || !AttrTrans)
        return;
    ClearRows();
    // The level limit comes from the rising rows, while the four attributes below come from the
    // star rows for this hero's quality.
    if (const Ref<hero_widgets::IShuXingUpItem> limit = AddRow())
        limit->SpecialInit(LevelLimitName, curRising->level_limit, nextRising->level_limit, top);
    for (const ProType type : StarRows)
        if (const Ref<hero_widgets::IShuXingUpItem> item = AddRow())
            item->Init(type, heroID, *cur, *after, top);
}

// Shows the fragments held against the number that reaching nextStar costs, and sets both star
// groups.
void TuPoDetail::InitGoodsList(int nextStar) {
    const Ref<hero::rising_ITEM> rising = HeroTables().risingTable->GetItemByID(nextStar);
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!rising || !row || !backPackLogic)
        return;
    const int fragment = row->FragmentID;
    const int count = backPackLogic->GetItemCount(fragment, ItemType::Item_Fragment);
    Ref<backpack::IItemGrid> grid;
    // A grid left by an earlier refresh is reused and given the new item; otherwise repeated
    // refreshes would pile up grids in this node.
    if (GoodsContent && !GoodsContent->children().IsEmpty())
        grid = GoodsContent->children().First()->Get<backpack::IItemGrid>();
    const Ref<backpack::IItem> item = backPackLogic->GeBackPackItem(fragment, count, ItemType::Item_Fragment);
    if (!grid && item && GoodsContent)
        grid = backPackLogic->CreatGrid(item, GoodsContent);
    else if (grid && item)
        grid->SetData(item);
    if (grid) {
        grid->SetTipsVisible(true);
        // The grid's own count is hidden, as the text and the slider show the amount held against
        // the amount needed.
        grid->SetCountVisible(false);
        grid->SetQualityVisible(false);
    }
    if (const Ref<backpack::BackPackPublicPlugin> items = backpack::BackPackPublicPlugin::singleton())
        if (const Ref<backpack::IITemSTemplate> texts = items->GetItemSTemplate(ItemType::Item_Fragment, fragment))
            SetText(itemNameText, texts->I_name());
    // With 30 fragments held and 50 needed the bar stands at 0.6; the casts keep the fraction that
    // integer division would drop. A cost of 0 shows a full bar and avoids dividing by zero.
    if (slide)
        slide->SetValue(rising->consume_1 > 0 ? static_cast<float>(count) / static_cast<float>(rising->consume_1)
                                              : 1.f);
    // Holding exactly the needed number counts as enough.
    SetText(itemCountText,
            ClientText(count >= rising->consume_1 ? FragmentsEnough : FragmentsShort, count, rising->consume_1));
    // Without a hero the star in its table row stands in for the current one.
    if (curHeroStarGroup)
        curHeroStarGroup->SetData(hero ? hero->dbHero()->dbStarLevel() : row->star);
    if (nextHeroStarGroup)
        nextHeroStarGroup->SetData(nextStar);
}

Task<> TuPoDetail::TuPoClick() {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    // The tab can switch to another hero while the confirm box is open. This copy makes the
    // request go to the hero whose cost was confirmed.
    const Ref<hero::IHero> shown = hero;
    if (!shown)
        co_return;
    // Gold is tested first, so a player short of both gold and fragments sees the gold tip.
    if (!heroes->TuPoGoldIsEnough(*shown)) {
        ShowTip(NotEnoughGoldTip);
        co_return;
    }
    if (!hero::HeroPublic::IsCanTuPo(shown.get(), backPackLogic.get(), true))
        co_return;
    const hero::ItemCosts costs = hero::HeroPublic::GetTuPoItem(shown.get(), backPackLogic.get());
    // The box appears when the cost includes at least one of the universal item, and names how
    // many; a cost paid without it goes straight to the request. Declining ends the click with
    // nothing sent.
    const int universal = costs.Get(hero::Values::Get().TuPoItemID);
    if (universal >= 1 && !co_await Confirm(UniversalItemsBox, universal))
        co_return;
    // Nothing on the tab changes here; the new star is handled when TuPoNotify is called.
    heroes->HeroBreaktThrough(shown->guid());
}

void TuPoDetail::TuPoNotify(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>&,
                            const Ref<hero::HeroSynBaseData>&) {
    // The flag is a set of bits, so a change that includes the star counts even when other bits
    // are set with it.
    if ((ToNumber(flag) & ToNumber(hero::eHeroChangeType::star)) == 0 || !hero)
        return;
    const Ref<TuPoSuccessWindowData> data = New<TuPoSuccessWindowData>();
    data->hero = hero;
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->OpenAsync(TuPoSuccessUIName, data);
}

// Yields a list of one node. If the node cannot be made, the list still has one entry, which is
// null.
List<Ref<Node>> TuPoDetail::CreateRegularRoot() {
    const Ref<Node> made = AddGameInstance(RegularRootPath, nullptr);
    if (!made)
        return {Ref<Node>()};
    Ref<TuPoRegularChildRootUI> root = made->Get<TuPoRegularChildRootUI>();
    // The widget is added by code when the loaded node does not already carry one.
    if (!root)
        root = made->Add<TuPoRegularChildRootUI>();
    root->Init();
    return {made};
}

void TuPoRegularChildRootUI::Describe(Class<TuPoRegularChildRootUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TuPoRegularChildRootUI::itemRoot>();
}

// Adds an item for each rising row, in table order. It does not clear itemRoot, so a second call
// on the same root would repeat the table.
void TuPoRegularChildRootUI::Init() {
    if (!itemRoot)
        return;
    for (const Ref<hero::rising_ITEM>& row : HeroTables().risingTable->items()) {
        const Ref<Node> made = AddGameInstance(RegularItemPath, itemRoot);
        if (!made)
            continue;
        Ref<TuPoRegularItemUI> item = made->Get<TuPoRegularItemUI>();
        if (!item)
            item = made->Add<TuPoRegularItemUI>();
        item->SetData(*row);
    }
}

void TuPoRegularItemUI::Describe(Class<TuPoRegularItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TuPoRegularItemUI::starRoot>();
    c.Field<&TuPoRegularItemUI::levelTxt>();
}

// The row's id is the star number itself, so it goes straight to the star group. A new group is
// added at each call, so an item is meant to be filled once.
void TuPoRegularItemUI::SetData(const hero::rising_ITEM& row) {
    if (starRoot)
        if (const Ref<hero_widgets::IHeroStarGroup> stars = AddStarGroup(*this, starRoot))
            stars->SetData(row.id);
    SetText(levelTxt, row.level_limit);
}

} // namespace game::grow_up
