/*
 * Fills the battle statistics window from a fight record, for the player's side alone.
 * BattleStaticsUI::SetData adds up the damage dealt and taken, gets each lane's share and builds
 * three lanes, nine column heads and one row per statistic. A lane creates its three heroes, each
 * of which works out its own share and starts its sliders; the lane then corrects one hero per
 * slider so that the shares match the lane's. ChangePage switches between the two pages.
 */
#include "battle/results/BattleStaticsUI.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/IRoundSequencer.h"
#include "battle/results/StaticsShares.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/log/MyLog.h"
#include "records/battle/record/FightStatsData.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/battle/record/PlaceRoleData.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/core/Setters.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/progress/CircularImgs.h"

namespace game::results {

namespace {

constexpr int PageOneButtonText = 3012;
constexpr int PageTwoButtonText = 3013;
// Text id of the statistic whose enum value is 0. The others follow by value, so a statistic added
// to the table needs a text at this id plus its value.
constexpr int FirstStatisticName = 3050;
constexpr int PlayerSide = 1;
constexpr float PageFade = 0.4f;

using battle::Stats;

// The rows of the table, in this order.
const Stats TableStats[] = {Stats::Damage,     Stats::OneSkillDamage, Stats::Ult,        Stats::Combo,
                            Stats::HelpAttack, Stats::HelpSkil,       Stats::BeDamage,   Stats::AddHp,
                            Stats::Dead,       Stats::AgainMove,      Stats::BackAttack, Stats::BackHurt,
                            Stats::ResistBuff, Stats::DispelBuff,     Stats::Control};

// Gives 0 both for a slot without statistics and for a statistic that was not recorded, so callers
// need no check for empty slots.
double StatOf(const battle::FightStatsData& stats, int slot, Stats stat) {
    const Ref<battle::RoleStatsData> role = stats.roleStatsDatas.Get(slot, nullptr);
    return role ? role->datas.Get(stat, 0) : 0;
}

/// The row of the hero's model, or null.
Ref<model_ITEM> ModelOf(const hero_ITEM& hero) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables && tables->_Model ? tables->_Model->GetItemByID(hero.model) : nullptr;
}

std::string PercentText(int share) {
    return std::to_string(share) + "%";
}

// Creates the template under `parent` and returns its component T. The result is null when the
// parent is missing, nothing was created or the new node has no T, so callers have to test it.
template <class T>
Ref<T> Instantiate(UIItemWidget& owner, const char* path, const Ref<Node>& parent) {
    if (!parent)
        return nullptr;
    const Ref<Node> made = owner.resources()->AddGameInstanceAsSubObject(path, parent);
    return made ? made->Get<T>() : nullptr;
}

} // namespace

// A hero of a lane.

void BattleTeamHeadDataItem::Describe(Class<BattleTeamHeadDataItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BattleTeamHeadDataItem::m_qualityBg>();
    c.Field<&BattleTeamHeadDataItem::m_heroImg>();
    c.Field<&BattleTeamHeadDataItem::m_hurtTxt>();
    c.Field<&BattleTeamHeadDataItem::m_beHurtTxt>();
    c.Field<&BattleTeamHeadDataItem::m_hpSlider>();
    c.Field<&BattleTeamHeadDataItem::m_hurtSlider>();
    c.Field<&BattleTeamHeadDataItem::m_beHurtSlider>();
    c.Field<&BattleTeamHeadDataItem::m_heroObj>();
    c.Field<&BattleTeamHeadDataItem::m_noHaveObj>();
}

// `id` is the hero's slot, and the two totals are those of the whole side, so a hero's share is
// measured against all lanes together. The hero node starts hidden and is shown only when both the
// slot's role and its hero row are found.
void BattleTeamHeadDataItem::SetData(int id, const Ref<battle::PlaceFightData>& record, double allHurt,
                                     double allBeHurt) {
    SetActive(m_heroObj, false);
    placeRoleData = record ? record->GetPlaceRoleData(id, PlayerSide) : nullptr;
    if (placeRoleData) {
        const Ref<hero_ITEM> hero = HeroTable::Find(placeRoleData->cardId);
        SetActive(m_heroObj, !hero.IsNull());
        SetActive(m_noHaveObj, hero.IsNull());
        if (hero) {
            const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
            if (const Ref<model_ITEM> model = ModelOf(*hero); model && m_heroImg)
                pictures->LoadHeroHeadImg(m_heroImg, model->headimg);
            if (placeRoleData->rarity > 0 && m_qualityBg)
                pictures->LoadHeroPublicIconImg(m_qualityBg,
                                                "item_quality_bg_" + std::to_string(placeRoleData->rarity));
            // `record` cannot be null here, because the role was read from it.
            const Ref<battle::FightStatsData> stats = record->fightStatsDatas.Get(PlayerSide, nullptr);
            hurtNum = stats ? StatOf(*stats, id, Stats::Damage) : 0;
            beHurtNum = stats ? StatOf(*stats, id, Stats::BeDamage) : 0;
            hurtV = HeroShare(hurtNum, allHurt);
            beHurtV = HeroShare(beHurtNum, allBeHurt);
            // This has to come after `m_heroObj` is switched on, since SetHP returns early while
            // the hero is hidden.
            SetHP(hurtV, beHurtV);
            // The health left at the end as a fraction: 250 of 1000 gives 0.25. A maximum of zero
            // counts as no health, which avoids the division and greys the hero like a fallen one.
            const double hp = placeRoleData->endMaxHp > 0 ? placeRoleData->endNowHp / placeRoleData->endMaxHp : 0;
            if (m_hpSlider)
                m_hpSlider->SetValue(static_cast<float>(hp));
            if (hp == 0) {
                const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
                if (m_heroImg)
                    effects->ShowGray(m_heroImg, true);
                if (m_qualityBg)
                    effects->ShowGray(m_qualityBg, true);
            }
        }
    }
    // SetHP has written nothing for a hidden hero, so the texts get their zero here.
    if (!Shown()) {
        SetText(m_hurtTxt, "0%");
        SetText(m_beHurtTxt, "0%");
    }
}

bool BattleTeamHeadDataItem::Shown() const {
    return m_heroObj && m_heroObj->active();
}

// Starts one slider from zero and returns its tween, which the caller keeps so that it can be
// killed later. Without a slider the result is null and the text stays at 0%.
Ref<Tween> BattleTeamHeadDataItem::Run(const Ref<Slider>& slider, const Ref<Label>& text, int share) {
    SetText(text, "0%");
    if (!slider)
        return nullptr;
    slider->SetValue(0);
    // The share is a whole percentage and the slider runs from 0 to 1, so 45 becomes 0.45;
    // dividing by an integer would give 0. The text is rewritten from the moving value, so number
    // and bar climb together.
    return UITween::SliderTo(slider, 0, share / 100.0f, 1,
                             Bind(this, [text](float v) { SetText(text, PercentText(Percent(v))); }));
}

void BattleTeamHeadDataItem::SetHP(int hurtShare, int beHurtShare) {
    if (!Shown())
        return;
    // A tween still running would go on writing to the same slider and text as the new one.
    for (const Ref<Tween>& running : {hurtT, beHurtT})
        if (running)
            running->Kill();
    if (m_hurtSlider)
        m_hurtSlider->SetValue(0);
    if (m_beHurtSlider)
        m_beHurtSlider->SetValue(0);
    hurtT = Run(m_hurtSlider, m_hurtTxt, hurtShare);
    beHurtT = Run(m_beHurtSlider, m_beHurtTxt, beHurtShare);
}

// Restarts only the damage slider, towards a corrected share. The lane calls it after SetData has
// already started a tween, which is why the old one is killed first. `hurtV` keeps the uncorrected
// share.
void BattleTeamHeadDataItem::SetHurt(int hurtShare) {
    if (!Shown())
        return;
    if (hurtT)
        hurtT->Kill();
    hurtT = Run(m_hurtSlider, m_hurtTxt, hurtShare);
}

void BattleTeamHeadDataItem::SetBeHurt(int beHurtShare) {
    if (!Shown())
        return;
    if (beHurtT)
        beHurtT->Kill();
    beHurtT = Run(m_beHurtSlider, m_beHurtTxt, beHurtShare);
}

// A lane.

void BattleStaticsTeam::Describe(Class<BattleStaticsTeam>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BattleStaticsTeam::m_teamImg>();
    c.Field<&BattleStaticsTeam::m_headItemParent>();
}

// `allHurt` and `allBeHurt` are the side's totals, passed on to the heroes. The two scales are
// this lane's own percentages, which its heroes' shares have to add up to.
void BattleStaticsTeam::SetData(int teamID, const Ref<battle::PlaceFightData>& record, double allHurt, double allBeHurt,
                                int teamHurtScale, int teamBeHurtScale) {
    if (m_teamImg)
        UIResourceMgr::singleton()->LoadBattleIconImg(m_teamImg, "team" + std::to_string(teamID));
    Ref<BattleTeamHeadDataItem> lastHurt, lastBeHurt;
    int hurtSum = 0, beHurtSum = 0;
    // The slots of a lane lie three apart: lane 2 holds slots 2, 5 and 8.
    for (const int slot : {teamID, teamID + 3, teamID + 6}) {
        const auto item = Instantiate<BattleTeamHeadDataItem>(*this, HeadTemplate, m_headItemParent);
        if (!item)
            continue;
        item->SetData(slot, record, allHurt, allBeHurt);
        if (!item->hasHero())
            continue;
        // Only heroes with a value above zero count, so the correction below never gives a share
        // to a hero who did nothing.
        if (item->hurtNum > 0) {
            lastHurt = item;
            hurtSum += item->hurtV;
        }
        if (item->beHurtNum > 0) {
            lastBeHurt = item;
            beHurtSum += item->beHurtV;
        }
    }
    // The last hero with damage takes what is left of the lane's share, so the lane adds up.
    if (lastHurt)
        lastHurt->SetHurt(teamHurtScale - (hurtSum - lastHurt->hurtV));
    // For a lane share of 34 and hero shares of 12, 11 and 12, the sum is 35. The last hero then
    // gets 34 - (35 - 12) = 11, and the lane shows 12 + 11 + 11 = 34.
    if (lastBeHurt)
        lastBeHurt->SetBeHurt(teamBeHurtScale - (beHurtSum - lastBeHurt->beHurtV));
}

// A column head.

void BattleHeroHead::Describe(Class<BattleHeroHead>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BattleHeroHead::m_qualityBg>();
    c.Field<&BattleHeroHead::m_heroImg>();
    c.Field<&BattleHeroHead::m_heroObj>();
}

// The hero node is hidden first and stays so when the slot has no role or no hero row. The head
// itself remains, so an empty slot still takes up its column.
void BattleHeroHead::SetData(int id, int camp, const Ref<battle::PlaceFightData>& record) {
    SetActive(m_heroObj, false);
    const Ref<battle::PlaceRoleData> role = record ? record->GetPlaceRoleData(id, camp) : nullptr;
    const Ref<hero_ITEM> hero = role ? HeroTable::Find(role->cardId) : nullptr;
    if (!hero)
        return;
    SetActive(m_heroObj, true);
    const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
    if (const Ref<model_ITEM> model = ModelOf(*hero); model && m_heroImg)
        pictures->LoadHeroHeadImg(m_heroImg, model->headimg);
    if (role->rarity >= 1 && m_qualityBg)
        pictures->LoadHeroPublicIconImg(m_qualityBg, "item_quality_bg_" + std::to_string(role->rarity));
}

// A row.

void BattleDataItem::Describe(Class<BattleDataItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BattleDataItem::m_contenNameTxt>();
    c.Field<&BattleDataItem::m_numTxts>();
}

// Writes one number per column and paints the largest red. Columns beyond the end of `nums` show
// 0.
void BattleDataItem::SetData(const std::string& name, const List<double>& nums) {
    SetText(m_contenNameTxt, name);
    double largest = 0;
    for (const double num : nums)
        largest = std::max(largest, std::trunc(num));
    for (int k = 0; k < m_numTxts.Count(); ++k) {
        // Values are cut to whole numbers before they are compared, just as they are shown. With
        // 10.9 and 10.2 both columns read 10 and both turn red.
        const double value = k < nums.Count() ? std::trunc(nums[k]) : 0;
        SetText(m_numTxts[k], static_cast<int64_t>(value));
        // In a row of zeros nothing stands out, so nothing is painted.
        if (largest > 0 && value == largest)
            SetColor(m_numTxts[k], Color::Red);
    }
}

// The window.

void BattleStaticsUI::Describe(Class<BattleStaticsUI>& c) {
    c.Base<View>();
    c.Implements<replay::IBattleStaticsUI>();
    c.Field<&BattleStaticsUI::m_roundTxt>();
    c.Field<&BattleStaticsUI::m_teamItemParent>();
    c.Field<&BattleStaticsUI::m_hurtImgs>();
    c.Field<&BattleStaticsUI::m_beHurtImgs>();
    c.Field<&BattleStaticsUI::m_heroHeadParent>();
    c.Field<&BattleStaticsUI::m_heroMsgParent>();
    c.Field<&BattleStaticsUI::m_showPage1>();
    c.Field<&BattleStaticsUI::m_showPage2>();
    c.Field<&BattleStaticsUI::m_btnMsgTxt>();
    c.Field<&BattleStaticsUI::m_outBtn>();
    c.Method<&BattleStaticsUI::ChangePage>();
}

void BattleStaticsUI::SetData(const Ref<battle::PlaceFightData>& data) {
    record = data;
    const Ref<battle::FightStatsData> stats = data ? data->fightStatsDatas.Get(PlayerSide, nullptr) : nullptr;
    // Past this point `data` is known to be set too, since the statistics came from it.
    if (!stats)
        return;

    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    const Ref<replay::IRoundSequencer> rounds = field ? field->sequencer() : nullptr;
    // The extra rounds come from the battle field's sequencer, not from the record, and count as 0
    // when there is no field.
    const int waveRounds = rounds ? rounds->waveAddRound() : 0;
    // Two entries make one round, and an odd one counts as a full round: 7 entries give (7 + 0 +
    // 1) / 2 = 4, and 8 give 4 as well.
    SetText(m_roundTxt, (data->fightDatas.Count() + waveRounds + 1) / 2);

    const List<double> hurts = stats->GetTeameValues(Stats::Damage);
    const List<double> beHurts = stats->GetTeameValues(Stats::BeDamage);
    double allHurt = 0, allBeHurt = 0;
    for (const double v : hurts)
        allHurt += v;
    for (const double v : beHurts)
        allBeHurt += v;
    const List<int> hurtShares = LaneShares(hurts);
    const List<int> beHurtShares = LaneShares(beHurts);
    if (m_hurtImgs)
        m_hurtImgs->SetData(hurtShares);
    if (m_beHurtImgs)
        m_beHurtImgs->SetData(beHurtShares);

    for (int lane = 1; lane <= 3; ++lane) {
        if (!m_teamItemParent)
            break;
        const Ref<Node> made = resources()->AddGameInstanceAsSubObject(TeamTemplate, m_teamItemParent);
        const Ref<BattleStaticsTeam> team = made ? made->Get<BattleStaticsTeam>() : nullptr;
        if (!team) {
            // A lane that cannot be built is logged and skipped, so the other lanes still appear.
            MyLog::LogError("UI/Battles/BattleTeam not find BattleStaticsTeam!");
            continue;
        }
        // Lanes count from 1 and the share lists from 0. A list too short for the lane gives it a
        // share of 0.
        team->SetData(lane, data, allHurt, allBeHurt, lane <= hurtShares.Count() ? hurtShares[lane - 1] : 0,
                      lane <= beHurtShares.Count() ? beHurtShares[lane - 1] : 0);
    }
    // Heads and row values both run through slots 1 to 9 in order, which is what keeps each number
    // under its hero. A change to one loop has to be made in the other.
    for (int slot = 1; slot <= 9; ++slot)
        if (const auto head = Instantiate<BattleHeroHead>(*this, HeadTemplate, m_heroHeadParent))
            head->SetData(slot, PlayerSide, data);
    for (const Stats stat : TableStats) {
        const auto row = Instantiate<BattleDataItem>(*this, RowTemplate, m_heroMsgParent);
        if (!row)
            continue;
        List<double> values;
        for (int slot = 1; slot <= 9; ++slot)
            values.Add(StatOf(*stats, slot, stat));
        // The name is found through the statistic's enum value and not its place in `TableStats`,
        // so the rows can be reordered without touching the texts.
        row->SetData(ClientText(FirstStatisticName + static_cast<int>(stat)), values);
    }
}

// Flips the page flag first; the nodes, the button text and the fade all follow its new value.
void BattleStaticsUI::ChangePage() {
    ++changeNum;
    ShowPage1 = !ShowPage1;
    SetActive(m_showPage1, ShowPage1);
    SetActive(m_showPage2, !ShowPage1);
    SetText(m_btnMsgTxt, ClientText(ShowPage1 ? PageOneButtonText : PageTwoButtonText));
    if (const Ref<Node> shown = ShowPage1 ? m_showPage1 : m_showPage2) {
        UITween::FadeIn(shown, PageFade);
        // The rows make their staggered entrance only if the very first change leads to page 2.
        // Later changes just fade the page in.
        if (!ShowPage1 && changeNum == 1 && m_heroMsgParent)
            UITween::ListNodeEffect(m_heroMsgParent, PageFade, 0.1f, 0, PageFade);
    }
}

void BattleStaticsUI::Show() {
    View::Show();
    InvokeAutoPlay(node());
}

} // namespace game::results
