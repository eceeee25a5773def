/*
 * Shows what a star-up changed by setting the hero's present star against the one just below it;
 * the hero is all it takes from the window data. SetData shows the hero and starts RefreshAttr,
 * which runs on as a coroutine: first the rows, then the star row with its tween, then the
 * unlocked skill. Because it waits between rows, it tests whether the window still exists before
 * going on. OnUpdate separately reveals the guide after the entrance.
 */
#include "heroes/grow_up/ui/tabs/breakthrough/TuPoSuccessUI.h"

#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "engine/canvas/graphics/Image.h"
#include "heroes/grow_up/ui/tabs/breakthrough/StarSkills.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroStarGroup.h"
#include "heroes/hero_widgets/api/IShuXingUpItem.h"
#include "heroes/hero_widgets/api/ISkillGrid.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/tweens/groups/UINodeListTween.h"

namespace game::grow_up {

using battle::ProType;

namespace {

constexpr int LevelLimitName = 9004;
constexpr int SkillTypeName = 324, NoSkillText = 2901;
const ProType StarRows[] = {ProType::Attack, ProType::HP_Max, ProType::Attack_Assist, ProType::HP_Assist};

hero::Tables& HeroTables() {
    return *hero::Tables::singleton();
}

} // namespace

void TuPoSuccessUI::Describe(Class<TuPoSuccessUI>& c) {
    c.Base<GrowSuccessUI>();
    c.Field<&TuPoSuccessUI::starContentBg>();
    c.Field<&TuPoSuccessUI::starContent>();
    c.Field<&TuPoSuccessUI::startNodeListTween>();
    c.Field<&TuPoSuccessUI::SkillRoot>();
    c.Field<&TuPoSuccessUI::SkillContent>();
    c.Field<&TuPoSuccessUI::SkillName>();
    c.Field<&TuPoSuccessUI::SkillDesc>();
    c.Field<&TuPoSuccessUI::guide>();
    c.Field<&TuPoSuccessUI::AdvancedEff>();
}

void TuPoSuccessUI::CreateImp() {
    SetData(Data<TuPoSuccessWindowData>());
}

void TuPoSuccessUI::SetData(const Ref<TuPoSuccessWindowData>& data) {
    if (!data || !data->hero) {
        View::Close();
        return;
    }
    ShowHero(data->hero);
    // The hero's record already holds the new star, so the old one is derived from it: a hero now
    // at star 5 is compared with star 4.
    RefreshAttr(hero, hero->dbHero()->dbStarLevel() - 1);
}

Task<> TuPoSuccessUI::RefreshAttr(Ref<hero::IHero> shown, int preStarLevel) {
    const int next = shown->dbHero()->dbStarLevel();
    const int quality = shown->dbHero()->dbQuality();
    const int heroID = shown->resID();
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    const Ref<hero::star_a_ITEM> cur = hero::star_a_Table::singleton()->GetItemByStar(preStarLevel, quality, heroID);
    const Ref<hero::star_a_ITEM> after = hero::star_a_Table::singleton()->GetItemByStar(next, quality, heroID);
    const Ref<hero::rising_ITEM> curRising = HeroTables().risingTable->GetItemByID(preStarLevel);
    const Ref<hero::rising_ITEM> nextRising = HeroTables().risingTable->GetItemByID(next);
    // All table rows are needed together; if one is missing, the rows, the star row and the skill
    // panel are all left as they were.
    if (!row || !cur || !after || !curRising || !nextRising || !AttrTrans)
        co_return;
    ClearRows();
    if (const Ref<hero_widgets::IShuXingUpItem> limit = co_await AddRowAsync())
        limit->SpecialInit(LevelLimitName, curRising->level_limit, nextRising->level_limit, false);
    for (const ProType type : StarRows) {
        // Covers the wait for the previous row, starting with the level limit. The same test after
        // the loop covers the last one.
        if (IsDestroyed())
            co_return;
        if (const Ref<hero_widgets::IShuXingUpItem> item = co_await AddRowAsync())
            item->Init(type, heroID, *cur, *after, false);
    }
    if (IsDestroyed())
        co_return;

    int lit = 0, total = 0, tier = 0;
    // Turns the star number into the stars to light, the places to show and the tier of the
    // effect. If it reports failure, the star row is left alone.
    if (hero_widgets::IHeroStarGroup::GetStarCount(next, lit, total, tier)) {
        SetActive(AdvancedEff, lit == 1);
        // Shows the first count children and hides the rest: a count of 3 keeps children 0, 1 and
        // 2. A parent with fewer children simply shows all it has.
        const auto showFirst = [](const Ref<Node>& parent, int count) {
            if (!parent)
                return;
            int index = 0;
            for (const Ref<Node>& child : parent->children())
                child->SetActive(index++ < count);
        };
        showFirst(starContentBg, total);
        showFirst(starContent, total);
        if (startNodeListTween && starContent) {
            // The tween has to be given its nodes and effect path before it runs. Clearing first
            // drops nodes set earlier, so just the lit stars are animated: with 2 lit of 5, five
            // places show and the first two play.
            startNodeListTween->m_nodes.Clear();
            for (int index = 0; index < lit && index < starContent->children().Count(); ++index)
                startNodeListTween->m_nodes.Add(starContent->children()[index]);
            // The tier completes the effect's name, so tier 2 loads "Effect/ui_xingxing_02".
            if (!startNodeListTween->m_effectList.IsEmpty())
                startNodeListTween->m_effectList[0].path = Format("Effect/ui_xingxing_0{0}", tier);
            startNodeListTween->RunTween();
        }
    }

    // Looks for a skill at exactly the new star, unlike the tab, which looks ahead to later stars.
    // Many stars may bring none, and then the whole skill block is hidden.
    const Ref<UnLockSkillItem> unlock = StarSkillAt(*row, next);
    if (!unlock) {
        SetActive(SkillRoot, false);
        co_return;
    }
    SetActive(SkillRoot, true);
    ClearChildren(SkillContent);
    CreateSkillGrid(hero::IHeroLogic::GetSkillItem(unlock->skillID, unlock->starLevel, ClientText(SkillTypeName),
                                                   hero::SkillType::SpSkill),
                    SkillContent);
    // The rising row is used just as a condition here; without it the name and description keep
    // their earlier texts.
    if (HeroTables().risingTable->GetItemByID(unlock->starLevel)) {
        if (const Ref<battle::ISkillMsg> msg = battle::BattlePublic::GetSkillMsgData(unlock->skillID)) {
            SetText(SkillName, msg->I_name());
            SetActive(SkillName, true);
            SetText(SkillDesc, msg->I_tip());
        } else {
            SetActive(SkillName, false);
            SetText(SkillDesc, ClientText(NoSkillText));
        }
    }
}

// Not awaited by RefreshAttr, so the grid may arrive after the texts, or after the window has
// gone. It is shown unlocked, since the hero has now reached the skill's star.
Task<> TuPoSuccessUI::CreateSkillGrid(Ref<hero::ISkill> skill, Ref<Node> parent) {
    const Ref<hero_widgets::ISkillGrid> grid =
        co_await GetPlayerLogic<hero::IHeroLogic>()->CreatGridAsync(skill, parent);
    if (!grid || IsDestroyed())
        co_return;
    grid->SetTipsVisible(false);
    grid->SetLock(false);
}

void TuPoSuccessUI::OnUpdate() {
    // The test of the guide's own state makes this happen once. Without an entrance tween the
    // guide is not revealed here.
    if (guide && !guide->active() && nodeListTween && !nodeListTween->effectIng())
        guide->SetActive(true);
}

} // namespace game::grow_up
