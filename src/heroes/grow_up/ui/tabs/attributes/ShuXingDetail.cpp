/*
 * Shows a hero's level, battle value and attributes, and levels the hero with exp items. Refresh
 * sets the level caps, moves the bar and rebuilds the item list and the attribute rows. Pressing
 * an item starts a hold: OnUpdate applies uses through UseCard and counts them in UseExpNum, and
 * the release sends the whole count in one request. Until then CancelUpLevel can put the hero back
 * as it was at the press. lastHeroID and lastHeroLevel tell Refresh whether to animate a change or
 * to jump to another hero's values.
 */
#include "heroes/grow_up/ui/tabs/attributes/ShuXingDetail.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/IItemGrid.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/scene/GameTime.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/tabs/attributes/HeroOneKeyLevelUpUI.h"
#include "heroes/grow_up/ui/tabs/attributes/ShuXingItem.h"
#include "heroes/hero/api/HeroPublic.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/Values.h"
#include "heroes/hero_widgets/api/HeroRadar.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

namespace BackPackEnum = backpack::BackPackEnum;
using battle::ProType;
using hero::HeroPublic;
using ItemType = BackPackEnum::ItemType;

namespace {

// Client string ids. The Tip ones go to ShowTip, RuleText goes to the help button, and the others
// fill labels or the title.
constexpr int RuleText = 628;
constexpr int NotOwnTitle = 854;
constexpr int ExpLine = 877, ExpFull = 878;
constexpr int QualityCapLine = 998;
constexpr int NextLimitLine = 6048;
constexpr int NoItemTip = 607, PlayerLevelTip = 653, QualityCapTip = 4102, NoHigherLimitTip = 657;
constexpr int StarLimitTip = 4817, NoOneKeyItemTip = 658;
constexpr const char* RowPath = "UI/Hero/ShuXingItem";
constexpr const char* LevelUpEffect = "UI/Hero/HeroLevelup";

const ProType SimpleRows[] = {ProType::Attack, ProType::HP_Max, ProType::Attack_Assist, ProType::HP_Assist};

int PlayerLevel() {
    return Player::Me()->baseInfo()->level;
}

hero::Tables& HeroTables() {
    return *hero::Tables::singleton();
}

} // namespace

void ShuXingDetail::Describe(Class<ShuXingDetail>& c) {
    c.Base<MenuDetail>();
    c.Field<&ShuXingDetail::herolevelUpObj>();
    c.Field<&ShuXingDetail::smallRadar>();
    c.Field<&ShuXingDetail::GoodsContent>();
    c.Field<&ShuXingDetail::LevelText>();
    c.Field<&ShuXingDetail::MaxLevelText>();
    c.Field<&ShuXingDetail::ExpText>();
    c.Field<&ShuXingDetail::BattleText>();
    c.Field<&ShuXingDetail::ExpSlideObj>();
    c.Field<&ShuXingDetail::SimpleObj>();
    c.Field<&ShuXingDetail::DetailObj>();
    c.Field<&ShuXingDetail::closeDetailBtn>();
    c.Field<&ShuXingDetail::SimpleContent>();
    c.Field<&ShuXingDetail::DetailContent>();
    c.Field<&ShuXingDetail::RadarLevelScaleTransList>();
    c.Field<&ShuXingDetail::RadarLevelIcons>();
    c.Field<&ShuXingDetail::RadarLevelText>();
    c.Field<&ShuXingDetail::uINodeSliderTextTween>();
    c.Field<&ShuXingDetail::soundAudio>();
    c.Field<&ShuXingDetail::levelLimitUnlock>();
    c.Method<&ShuXingDetail::ShowDetailClick>();
    c.Method<&ShuXingDetail::CloseDetailClick>();
    c.Method<&ShuXingDetail::OnClickOneKeyLevelUpBtn>();
}

void ShuXingDetail::Init(hero::HeroGrowUpMenuType type, HeroGrowUpInfoState state,
                         const Ref<money::ITopMoneyTitle>& topMoneyTitle) {
    MenuDetail::Init(type, state, topMoneyTitle);
}

void ShuXingDetail::Open() {
    MenuDetail::Open();
    // OnLevelPassed adds an effect node here for each level gained, so those of the last visit are
    // cleared.
    ClearChildren(herolevelUpObj);
    if (mTopMoneyTitle)
        mTopMoneyTitle->RegisterRegularHelpBtn(RuleText);
    CloseDetailClick();
}

void ShuXingDetail::Close() {
    // The hold is undone before the base closes the tab, so uses that were not sent do not stay on
    // the hero.
    CancelUpLevel();
    MenuDetail::Close();
}

void ShuXingDetail::DestroyImp() {
    CancelUpLevel();
    MenuDetail::DestroyImp();
}

void ShuXingDetail::OnEnable() {
    // Zero matches no hero, so the next Refresh sets the bar and the level at once instead of
    // running them from old values.
    lastHeroID = 0;
    GetPlayerLogic<hero::IHeroLogic>()->UseCardEvent.Add<&ShuXingDetail::UseCardNotify>(this);
}

void ShuXingDetail::OnDisable() {
    CancelUpLevel();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>())
        heroes->UseCardEvent.Remove<&ShuXingDetail::UseCardNotify>(this);
}

void ShuXingDetail::OnUpdate() {
    UpdateShuXingUseExpCard();
}

// A hero not owned has no record to read, so the starting level stands in for it.
int ShuXingDetail::LevelOf() const {
    return hero ? hero->dbHero()->dbLevel() : hero::Values::Get().InitHeroLevel;
}

void ShuXingDetail::Refresh(int resid, bool change) {
    MenuDetail::Refresh(resid, change);
    // Another hero ends the hold on the previous one. The undo steps carry their own hero, so they
    // reach the right one even if `hero` has changed by now.
    if (change)
        CancelUpLevel();
    const Ref<hero_ITEM> row = HeroTable::Find(resid);
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (!row || !tables || !tables->_Heros || !tables->_Heros->GetItemByID(resid))
        return;
    // The template's values serve a hero not owned; an owned hero replaces them from its record
    // below.
    int level = hero::Values::Get().InitHeroLevel, quality = row->rarity, star = row->star;
    int64_t exp = 0;
    if (hero) {
        mHeroBattle = hero->BattleValue();
        level = hero->dbHero()->dbLevel();
        quality = hero->dbHero()->dbQuality();
        star = hero->dbHero()->dbStarLevel();
        exp = hero->exp();
    } else {
        mHeroBattle = GetPlayerLogic<hero::IHeroLogic>()->GetCombatPower(resid);
    }

    if (BattleText) {
        if (!battleBound) {
            battleBound = true;
            // Bound once. It reads mHeroBattle when the tween ends, not when it is bound, so the
            // label finishes on the latest value.
            BattleText->endCallback = Bind(this, [this](const Ref<UINodeBaseTween>& tween) {
                if (const Ref<Label> label = tween->node()->Get<Label>())
                    SetText(label, mHeroBattle);
            });
        }
        // The number runs on the first load and when the same hero has gained a level, and jumps
        // when the hero is another one. lastHeroLevel still holds the earlier level here, because
        // InitAllAttribute overwrites it further down.
        if (bFisrtLoad)
            BattleText->RunTween(mHeroBattle);
        else if (resid != lastHeroID)
            BattleText->SetNumber(mHeroBattle);
        else if (lastHeroLevel < level)
            BattleText->RunTween(mHeroBattle);
    }

    maxLv = HeroPublic::GetCardMaxLv(PlayerLevel(), quality, star);
    if (hero)
        curMaxLv = HeroPublic::GetLevelLimit(*hero);
    // This label names the cap of the quality alone. Levelling stops at maxLv, which also depends
    // on the player's level and the star.
    SetText(MaxLevelText,
            ClientText(QualityCapLine, hero::rarity_a_Table::singleton()->GetCardMaxLevelByQuality(quality)));

    if (const Ref<hero::hero_lv_ITEM> lv = HeroTables().hero_lvTable->GetItemByID(level); lv && uINodeSliderTextTween) {
        // The bar's value is the level plus the part of it already earned: level 12 with 300 of
        // 1200 exp gives 12.25.
        const int64_t needExp = lv->needexp;
        // A level without a need shows the bar at the whole level.
        const float target = static_cast<float>(level) + (needExp > 0 ? static_cast<float>(exp) / needExp : 0.f);
        // One above the cap, so that a hero standing at maxLv can still show a part-filled bar.
        uINodeSliderTextTween->m_upperLimit = maxLv + 1;
        uINodeSliderTextTween->maxCount = static_cast<float>(needExp);
        if (resid != lastHeroID) {
            SetText(LevelText, level);
            uINodeSliderTextTween->SliderValue(target);
            SetText(ExpText, level < maxLv ? ClientText(ExpLine, exp, needExp) : ClientText(ExpFull));
        } else {
            // The callbacks are set before the tween starts. The first handles the levels passed
            // on the way, and the second writes the final exp text from the values of this
            // refresh.
            uINodeSliderTextTween->fullCallBack = Bind(this, [this](int passed) { OnLevelPassed(passed); });
            uINodeSliderTextTween->endCallback = Bind(
                this, [this, exp, needExp, level](const Ref<UINodeBaseTween>&) { OnBarFinished(exp, needExp, level); });
            uINodeSliderTextTween->RunTween(target);
        }
    }

    InitExpGoodsList();
    bFisrtLoad = false;
    InitAllAttribute(level);
    if (m_bGrowUpState == HeroGrowUpInfoState::NotOwn && mTopMoneyTitle)
        mTopMoneyTitle->SetTitle(ClientText(NotOwnTitle));
    // Set after the bar and the rows have been handled, since both compare it with the current
    // hero to choose between running and jumping.
    lastHeroID = resid;
    RefreshLevelLimit();
}

void ShuXingDetail::OnLevelPassed(int level) {
    // The bar may run one level past the cap. With maxLv 30, a pass of 31 shows 30 and the full
    // text without sound or effect, while a pass of 25 shows 25 and celebrates it.
    const int shown = std::min(level, maxLv);
    SetText(LevelText, shown);
    if (shown < level) {
        SetText(ExpText, ClientText(ExpFull));
        return;
    }
    if (soundAudio)
        soundAudio->Play();
    if (herolevelUpObj)
        AddGameInstance(LevelUpEffect, herolevelUpObj);
    GetPlayerLogic<hero::IHeroLogic>()->CreateHeroBattleChange();
}

void ShuXingDetail::OnBarFinished(int64_t exp, int64_t needExp, int level) {
    SetText(ExpText, level < maxLv ? Format("{0}/{1}", exp, needExp) : ClientText(ExpFull));
}

// Fills the panels that are visible and passes over hidden ones, so a panel must be activated
// before this call. Rows are created the first time a panel is found empty and afterwards just
// refreshed. `animate` needs the same hero as last time and a higher level than the last one
// passed in.
void ShuXingDetail::InitAllAttribute(int level) {
    const bool animate = lastHeroID == heroID && lastHeroLevel < level;
    if (heroID == 0 || !HeroTable::Find(heroID))
        return;
    if (SimpleObj && SimpleObj->activeInTree() && SimpleContent) {
        if (SimpleContent->children().IsEmpty())
            for (const ProType type : SimpleRows)
                if (const Ref<ShuXingItem> item = AddWidget<ShuXingItem>(RowPath, SimpleContent))
                    item->Init(type, false, false);
        for (const Ref<Node>& child : SimpleContent->children())
            if (const Ref<ShuXingItem> item = child->Get<ShuXingItem>())
                item->Refresh(heroID, hero, animate);
        SetRadarValue();
    }
    if (DetailObj && DetailObj->activeInTree()) {
        if (DetailProsDic.IsEmpty()) {
            using enum ProType;
            DetailProsDic.Set(1,
                              {Attack, HP_Max, Attack_Assist, HP_Assist, Physics_Defense, Magic_Defense, Crit, Dodge});
            DetailProsDic.Set(2, {Attack, HP_Max, Attack_Assist, HP_Assist});
            DetailProsDic.Set(3, {Fire_D, Thunder_D, Wind_D, Water_D, Dark_D});
            DetailProsDic.Set(4, {Attack, HP_Max, Attack_Assist, HP_Assist});
        }
        for (int index = 0; index < DetailContent.Count(); ++index) {
            const Ref<Node>& panel = DetailContent[index];
            if (!panel)
                continue;
            // Panels count from 0 and the keys of DetailProsDic from 1, so the first panel takes
            // key 1. Keys 2 and 4 list the same four attributes, and the two flags given to Init
            // tell their rows apart.
            const int key = index + 1;
            if (panel->children().IsEmpty() && DetailProsDic.ContainsKey(key))
                for (const ProType type : DetailProsDic.Get(key))
                    if (const Ref<ShuXingItem> item = AddWidget<ShuXingItem>(RowPath, panel))
                        item->Init(type, key == 2, key == 4);
            for (const Ref<Node>& child : panel->children())
                if (const Ref<ShuXingItem> item = child->Get<ShuXingItem>())
                    item->Refresh(heroID, hero, animate);
        }
    }
    lastHeroLevel = level;
}

void ShuXingDetail::ShowDetailClick() {
    SetActive(SimpleObj, false);
    SetActive(DetailObj, true);
    SetActive(closeDetailBtn, true);
    // INT_MAX lies above any real level, so the rows of the hero already shown animate on the
    // switch, unless the call before passed INT_MAX too.
    InitAllAttribute(INT_MAX);
}

void ShuXingDetail::CloseDetailClick() {
    // For a hero not owned the panels stay as they are, including when Open calls this.
    if (m_bGrowUpState == HeroGrowUpInfoState::NotOwn)
        return;
    SetActive(SimpleObj, true);
    SetActive(DetailObj, false);
    SetActive(closeDetailBtn, false);
    InitAllAttribute(INT_MAX);
}

void ShuXingDetail::SetRadarValue() {
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row)
        return;
    hero_widgets::RadarParts parts;
    parts.rings = RadarLevelScaleTransList;
    parts.smallRadar = smallRadar;
    parts.icons = RadarLevelIcons;
    parts.texts = RadarLevelText;
    // A hero not owned is drawn with its template's rarity and star.
    RadarValueDic = hero_widgets::SetRadarValueImpl(parts, *row, hero ? hero->dbHero()->dbQuality() : row->rarity,
                                                    hero ? hero->dbHero()->dbStarLevel() : row->star);
}

// Counts what the bag holds, and 0 without a bag. Uses applied during a hold are still included,
// because they leave the bag once they are sent.
int ShuXingDetail::OwnedCount(int itemID) const {
    return backPackLogic ? backPackLogic->GetItemCount(itemID, ItemType::Item_Exp) : 0;
}

void ShuXingDetail::InitExpGoodsList() {
    if (m_bGrowUpState == HeroGrowUpInfoState::NotOwn || !GoodsContent || !backPackLogic)
        return;
    // Takes the running hold off the bag's count for the held item: with 10 owned and 3 applied,
    // the cell shows 7.
    const auto heldCount = [this](int id) { return OwnedCount(id) - (id == UseExpID ? UseExpNum : 0); };
    if (GoodsContent->children().IsEmpty()) {
        for (const Ref<hero::item_exp_ITEM>& row : HeroTables().item_exp_Table->items()) {
            if (row->useTarget != hero::item_exp_ITEM::HeroExp)
                continue;
            const int id = row->id;
            const Ref<backpack::IItem> item =
                backPackLogic->GeBackPackItem(id, std::max(heldCount(id), 0), ItemType::Item_Exp);
            const Ref<backpack::IItemGrid> grid = item ? backPackLogic->CreatGrid(item, GoodsContent) : nullptr;
            if (!grid)
                continue;
            grid->SetCountVisible(true);
            grid->SetTipsVisible(false);
            // Added once, when the grid is made. Adding it in the loop below would stack up
            // handlers, and one click would then use several items.
            grid->clickAction.Add(this, [this, id](const Ref<backpack::IItemGrid>&) { OnGridClick(id); });
        }
    }
    const Ref<backpack::BackPackPublicPlugin> items = backpack::BackPackPublicPlugin::singleton();
    shownCounts.Clear();
    for (const Ref<Node>& child : GoodsContent->children()) {
        const Ref<backpack::IItemGrid> grid = child->Get<backpack::IItemGrid>();
        const Ref<backpack::IItem> data = grid ? grid->GetData() : nullptr;
        const Ref<backpack::IITemTemplate> row =
            data && items ? items->GetItemTemplate(ItemType::Item_Exp, data->I_templateID()) : nullptr;
        if (!row)
            continue;
        const int id = row->I_id();
        const int count = std::max(heldCount(id), 0);
        // Keeps the full count for OnGridDown, while the text stops at the stack size: 1500 held
        // with a stack of 999 reads 999.
        shownCounts.Set(id, count);
        grid->SetCountText(std::to_string(std::min(count, row->I_stack())));
        grid->SetGrayMaskVisible(count == 0);
        grid->SetCountVisible(count > 0);
        const Ref<EventTriggerListener> listener = EventTriggerListener::Get(child);
        // These are assigned, not added, so repeating them on each refresh leaves one handler per
        // event. Leaving the cell ends the hold just as a release does.
        listener->onDown = Bind(this, [this, id](const Ref<Node>&) { OnGridDown(id); });
        listener->onUp = Bind(this, [this](const Ref<Node>&) { OnGridUp(); });
        listener->onExit = Bind(this, [this](const Ref<Node>&) { OnGridUp(); });
    }
}

void ShuXingDetail::OnGridClick(int itemID) {
    // The release of a press that applied a batch has sent that batch; its click sends nothing more.
    if (std::exchange(pressSentBatch, false))
        return;
    GetPlayerLogic<hero::IHeroLogic>()->SetDoingLevelUp(true);
    const int count = OwnedCount(itemID) - (itemID == UseExpID ? UseExpNum : 0);
    if (count < 1)
        return;
    // A short tap ends before the first timed use, so the hold has applied nothing and the click
    // sends a single item.
    if (UseExpNum == 0)
        UseCard(itemID, 1, true);
}

// Starts a hold after checking, in this order, the count, the hero, the player's level, the
// quality's cap and the remaining limits. The narrower reasons come first so that the player gets
// the most exact tip.
void ShuXingDetail::OnGridDown(int itemID) {
    pressSentBatch = false;
    if (shownCounts.Get(itemID) < 1) {
        ShowTip(NoItemTip);
        return;
    }
    if (!hero)
        return;
    const int level = hero->dbHero()->dbLevel();
    if (level >= PlayerLevel()) {
        ShowTip(PlayerLevelTip);
        return;
    }
    if (level >= hero::rarity_a_Table::singleton()->GetCardMaxLevelByQuality(hero->dbHero()->dbQuality())) {
        ShowTip(QualityCapTip);
        return;
    }
    if (!CheckCanLevelUp())
        return;
    GetPlayerLogic<hero::IHeroLogic>()->SetDoingLevelUp(true);
    // startTime decides when the batches change size, and lastUseTime spaces the uses. Both start
    // now, so the first use has to wait a full interval.
    startTime = lastUseTime = GameTime::now();
    const Ref<backpack::BackPackPublicPlugin> items = backpack::BackPackPublicPlugin::singleton();
    const Ref<backpack::IITemTemplate> row = items ? items->GetItemTemplate(ItemType::Item_Exp, itemID) : nullptr;
    UseExpQuality = row ? row->I_qlty() : BackPackEnum::ItemQualityEnum{};
    UseExpID = itemID;
    const Ref<hero::IHero> held = hero;
    // The undo steps record the exp and level of the moment of the press, before the hold changes
    // them. The third sets the flag to true whatever it was.
    upLevelTrans.AddRollback([](const Ref<hero::IHero>& h, int64_t exp) { h->SetExp(exp); }, held, held->exp());
    upLevelTrans.AddRollback([](const Ref<hero::IHero>& h, int lv) { h->dbHero()->dbLevel(lv); }, held, level);
    upLevelTrans.AddRollback([](const Ref<hero::IHero>& h, bool flag) { h->SetProsFlg(flag); }, held, true);
}

// Sends what the hold has applied and marks the press, so that its click adds nothing. A release
// that follows an exit finds UseExpID at 0 and sends nothing again.
void ShuXingDetail::OnGridUp() {
    if (UseExpID > 0) {
        if (UseExpNum > 0) {
            pressSentBatch = true;
            UseCard(UseExpID, UseExpNum, true);
        }
        UseExpID = 0;
    }
    upLevelTrans.Submit();
}

// Runs on each update and does nothing without a hold. Batches have a fixed size at first; after
// UseExpSpeedChangeTime the size comes from the row of the hero's current level and the item's
// quality.
void ShuXingDetail::UpdateShuXingUseExpCard() {
    if (UseExpID < 1 || !hero)
        return;
    const hero::Values& values = hero::Values::Get();
    const double now = GameTime::now();
    int batch = values.UseSingleExpCount;
    if (now - startTime > values.UseExpSpeedChangeTime) {
        const Ref<hero::hero_lv_ITEM> lv = HeroTables().hero_lvTable->GetItemByID(hero->dbHero()->dbLevel());
        batch = lv ? lv->GetUseBookNumByQuality(ToNumber(UseExpQuality)) : 0;
    }
    // The first use waits UseExpMaxInterval, which leaves time for a tap to end as a click; later
    // ones follow at UseExpMinInterval.
    const double wait = UseExpNum == 0 ? values.UseExpMaxInterval : values.UseExpMinInterval;
    if (now - lastUseTime > wait) {
        lastUseTime = now;
        UseCard(UseExpID, batch, false);
    }
}

// With `send` false it applies a batch locally and the hold goes on; with `send` true it sends
// `num`. A hold also ends here by itself when the hero reaches maxLv or the items run out.
void ShuXingDetail::UseCard(int id, int num, bool send) {
    if (!hero)
        return;
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    const int level = hero->dbHero()->dbLevel();
    if (level >= maxLv) {
        if (level < PlayerLevel()) {
            if (level >= hero::rarity_a_Table::singleton()->GetCardMaxLevelByQuality(hero->dbHero()->dbQuality()))
                ShowTip(QualityCapTip);
        } else {
            ShowTip(PlayerLevelTip);
        }
        // At the cap no new use is taken; the number sent is what the hold has already applied.
        num = UseExpNum;
    } else if (!send) {
        // Uses no more than the way to maxLv needs. If 5 are needed, the batch is 10 and 3 are
        // applied, the total is 8: with 20 owned the hold goes on, with 8 owned all 8 are sent.
        const int use = std::min(NeedExpCardNum(level, maxLv, hero->exp(), id), num);
        const int total = use + UseExpNum;
        const int owned = OwnedCount(id);
        if (total < owned) {
            UseExpNum = total;
            heroes->UseExpCard(hero->guid(), id, use, false);
            return;
        }
        Refresh(heroID, false);
        num = owned;
        // The hold ends here and sends the whole count; its click must not add one more.
        pressSentBatch = true;
    }
    // Cleared before sending, so that a list refresh afterwards no longer takes the hold's uses
    // off the bag's count.
    UseExpNum = 0;
    UseExpID = 0;
    if (hero)
        heroes->UseExpCard(hero->guid(), id, num, true);
}

// Adds up the exp of the levels from `level` to just below `maxLevel`, takes off what the hero
// has, and rounds up to whole cards. From level 10 to 12 with needs of 100 and 150 and 30 exp in
// hand, 220 are missing, so cards of 50 give 4 + 1 = 5. A card that is unknown or gives no exp
// yields 0.
int ShuXingDetail::NeedExpCardNum(int level, int maxLevel, int64_t curExp, int expCardID) {
    const Ref<hero::item_exp_ITEM> card = HeroTables().item_exp_Table->GetItemByID(expCardID);
    if (!card || card->exp <= 0)
        return 0;
    int64_t need = -curExp;
    for (int lv = level; lv < maxLevel; ++lv)
        if (const Ref<hero::hero_lv_ITEM> row = HeroTables().hero_lvTable->GetItemByID(lv))
            need += row->needexp;
    const int low = static_cast<int>(static_cast<int32_t>(need));
    return low / card->exp + (need % card->exp > 0 ? 1 : 0);
}

bool ShuXingDetail::CheckCanLevelUp() {
    if (!hero)
        return false;
    const int level = hero->dbHero()->dbLevel();
    // The hero's own limit is tested before maxLv because its tip can name the star that raises
    // it. A curMaxLv of 0 blocks nothing.
    if (curMaxLv > 0 && level >= curMaxLv) {
        ShowNextLimitUnlockInfo();
        return false;
    }
    if (level < maxLv)
        return true;
    ShowTip(NoHigherLimitTip);
    return false;
}

// Undoes a hold that was not sent: the steps recorded in OnGridDown are rolled back and the count
// is forgotten. Without this the hero would keep levels that no request had asked for.
void ShuXingDetail::CancelUpLevel() {
    upLevelTrans.RollBack();
    UseExpID = 0;
    UseExpNum = 0;
}

namespace {

/// The next star's limit and its name, when both rows exist; for a hero not owned, from the template's star.
std::optional<std::pair<std::string, int>> NextLimit(const Ref<hero::IHero>& owned, int heroID) {
    Ref<hero::rising_ITEM> next;
    if (owned) {
        next = HeroPublic::GetNextLevelLimit(*owned);
    } else if (const Ref<hero_ITEM> row = HeroTable::Find(heroID)) {
        const Ref<hero::rising_ITEM> current = HeroTables().risingTable->GetItemByID(row->star);
        // Stars can share a limit, so this takes the first row in table order whose limit is
        // higher. With limits 20, 20 and 30, a hero at the first star gets the third row.
        for (const Ref<hero::rising_ITEM>& rising : HeroTables().risingTable->items())
            if (current && rising->level_limit > current->level_limit) {
                next = rising;
                break;
            }
    }
    const Ref<hero::rising_s_ITEM> name = next ? HeroTables().rising_s_Table->GetItemByID(next->id) : nullptr;
    if (!name)
        return std::nullopt;
    return std::pair{name->name, next->level_limit};
}

} // namespace

void ShuXingDetail::RefreshLevelLimit() {
    const auto next = NextLimit(hero, heroID);
    SetActive(levelLimitUnlock, next.has_value());
    if (next)
        SetText(levelLimitUnlock, ClientText(NextLimitLine, next->first, next->second));
}

// Names the next star and its limit, or falls back to the general tip when there is no higher one.
void ShuXingDetail::ShowNextLimitUnlockInfo() {
    if (const auto next = NextLimit(hero, heroID))
        ShowTip(StarLimitTip, next->first, next->second);
    else
        ShowTip(NoHigherLimitTip);
}

// Updates the item cells after a use; the level, bar and attributes are left to Refresh.
void ShuXingDetail::UseCardNotify() {
    if (GoodsContent)
        InitExpGoodsList();
}

Task<> ShuXingDetail::OnClickOneKeyLevelUpBtn() {
    if (!CheckCanLevelUp())
        co_return;
    bool haveItem = false;
    for (const Ref<hero::item_exp_ITEM>& row : HeroTables().item_exp_Table->items())
        if (row->useTarget == hero::item_exp_ITEM::HeroExp && OwnedCount(row->id) > 0)
            haveItem = true;
    if (!haveItem) {
        ShowTip(NoOneKeyItemTip);
        co_return;
    }
    const Ref<UIMgr> windows = UIMgr::singleton();
    // The hero and target are copied before the wait, because the tab may move to another hero
    // while the window opens. The window then gets the pair that was checked at the click.
    const Ref<hero::IHero> shown = hero;
    const int target = maxLv;
    const Ref<View> view = windows ? co_await windows->OpenAsync(HeroOneKeyLevelUpUIName) : nullptr;
    if (const Ref<HeroOneKeyLevelUpUI> window = As<HeroOneKeyLevelUpUI>(view))
        window->SetData(shown, target);
}

} // namespace game::grow_up
