/*
 * Fills the window of one running mission and keeps its clock going. InitInfo stores the mission's
 * record, shows its rewards and then builds the cards of the sent heroes; RefreshMissionState has
 * to come first because it fills speciaHeros, from which the cards are marked. After that OnUpdate
 * works out the time left each frame and sets isOver, which decides both the nodes on show and
 * whether ClickZhaohui or ClickReward does anything. The clicks go out through the mission logic
 * with the mission's guid.
 */
#include "social/dispatch/ui/AppointTipUI.h"

#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "shell/player/Player.h"
#include "social/dispatch/CommonUtil.h"
#include "social/dispatch/Tables.h"
#include "social/dispatch/Values.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"
#include "social/dispatch/ui/MissionRewards.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"

namespace game::dispatch {
namespace {

using hero_widgets::IHeroHeadCard;

constexpr int BonusText = 88;

} // namespace

// Registers the scene nodes, labels, colours and the three click methods. What InitInfo and the
// refreshes work out (cardData, qItem, speciaHeros, the cards, isOver) is left out, so a new node
// or click handler has to be added here but new working state does not.
void AppointTipUI::Describe(Class<AppointTipUI>& c) {
    c.Base<View>();
    c.Field<&AppointTipUI::rwOverGo>();
    c.Field<&AppointTipUI::rwDoingGo>();
    c.Field<&AppointTipUI::nameTxt>();
    c.Field<&AppointTipUI::baseGridNode>();
    c.Field<&AppointTipUI::specialGridNode>();
    c.Field<&AppointTipUI::basePrivilegeGridNode>();
    c.Field<&AppointTipUI::specialPrivilegeGridNode>();
    c.Field<&AppointTipUI::baseParent>();
    c.Field<&AppointTipUI::specialParent>();
    c.Field<&AppointTipUI::basePrivilegeParent>();
    c.Field<&AppointTipUI::specialPrivilegeParent>();
    c.Field<&AppointTipUI::appointedHeroRoot>();
    c.Field<&AppointTipUI::costTime>();
    c.Field<&AppointTipUI::zhaohuiObj>();
    c.Field<&AppointTipUI::getRewardObj>();
    c.Field<&AppointTipUI::immediatelyFinishObj>();
    c.Field<&AppointTipUI::heroFragmentName>();
    c.Field<&AppointTipUI::spProbabilityTxt>();
    c.Field<&AppointTipUI::heroFragmentNode>();
    c.Field<&AppointTipUI::equipSpCor>();
    c.Field<&AppointTipUI::unequipSpCor>();
    c.Field<&AppointTipUI::PrivilegeGo>();
    c.Method<&AppointTipUI::ClickZhaohui>();
    c.Method<&AppointTipUI::ClickReward>();
    c.Method<&AppointTipUI::OnClickImmediatelyFinish>();
}

void AppointTipUI::InitInfo(const Ref<AppointMissionItemData>& data) {
    SetText(spProbabilityTxt, ClientText(BonusText, Values::Get().SpProbability));
    cardData = data;
    RefreshMissionState();
    RefreshAppointedHeroData();
}

void AppointTipUI::RefreshMissionState() {
    // qItem is a member because OnUpdate tests it: while the quest's row is not found, it is null
    // and the clock stands still.
    qItem = QuestTable::Find(cardData->id());
    const Ref<questlv_ITEM> level = QuestlvTable::Find(cardData->level());
    if (!qItem || !level)
        return;
    // The name comes from a separate table, and a quest without a row there keeps its old label
    // while the rest is still filled.
    if (const Ref<quest_s_ITEM> texts = QuestsTable::Find(cardData->id()))
        SetText(nameTxt, texts->name);
    speciaHeros = GetPlayerLogic<IAppointMissionClientLogic>()->GetSpeciaHeros(qItem->request);
    ClearChildren(baseGridNode);
    ClearChildren(specialGridNode);
    // An empty guid means that the mission runs without a privilege; then the privilege's node is
    // hidden and no extras are asked for.
    const Guid privilegeGuid = cardData->db->privilegeGuid;
    SetActive(PrivilegeGo, privilegeGuid != Guid());

    const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
    const Ref<privilege::IPrivilegeClientLogic> privileges = GetPlayerLogic<privilege::IPrivilegeClientLogic>();
    // Fills one pair of areas, the plain rewards and the privilege's extras. The extras are asked
    // for on the rewards already multiplied by the level's factor: if a row gives 100 and the
    // factor is 1.5, the privilege gets a set with 150.
    const auto showRewards = [&](int rewardId, float factor, const Ref<Node>& grids, const Ref<Node>& area,
                                 const Ref<Node>& extraGrids, const Ref<Node>& extraArea) {
        // An id below 1 means that the quest has no such reward, so both areas go, the extras
        // included, as there is nothing to add to.
        if (rewardId < 1) {
            SetActive(area, false);
            SetActive(extraArea, false);
            return;
        }
        const Ref<RewardSet> multiplied = ShowMissionRewards(*rewards, rewardId, factor, grids);
        std::optional<privilege::AdditionResultByRewards> extra;
        if (privilegeGuid != Guid())
            extra = privileges->GetAdditionRewards(privilegeGuid, multiplied);
        // The extras' area is hidden in three cases: no privilege, no result for it, or a result
        // with no rewards in it.
        if (extra && extra->AdditionRewards && extra->AdditionRewards->Count() > 0)
            rewards->CreateRewardGrids(extra->AdditionRewards, extraGrids, true);
        else
            SetActive(extraArea, false);
    };
    showRewards(qItem->reward1, level->normalCount, baseGridNode, baseParent, basePrivilegeGridNode,
                basePrivilegeParent);
    showRewards(qItem->reward2, level->specialCount, specialGridNode, specialParent, specialPrivilegeGridNode,
                specialPrivilegeParent);
    ShowHeroFragment(*rewards, heroFragmentNode);
    // Sets the clock and the buttons at once, so that the window does not wait for its first
    // OnUpdate to show them.
    RefreshMissionCostTimeCountdown(CommonUtil::GetMissionTime(cardData->id(), cardData->level()));
}

void AppointTipUI::RefreshAppointedHeroData() {
    // The old cards are cleared before the dictionary lets go of them, since the window has no
    // other hold on them afterwards.
    for (const auto& [guid, card] : DicAppointedHeroCardObj)
        card->Clear();
    DicAppointedHeroCardObj.Clear();
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    bool hasSp = false;
    for (const Guid guid : cardData->db->heroLst) {
        const Ref<hero::IHero> hero = heroes->GetHero(guid);
        if (!hero)
            return MyLog::LogError("AppointMissionItemUI-RefreshAppointedHeroData-hero is null");
        const Ref<IHeroHeadCard> card = hero->CreateHeadCard(appointedHeroRoot, resources());
        if (!card)
            continue;
        card->ShowPlain();
        // The call stands left of the || on purpose. The other way round, the first fitting hero
        // would stop the evaluation: with the first and third of three heroes fitting, the third
        // would never be marked on its card.
        hasSp = CardShowSpecial(card) || hasSp;
        DicAppointedHeroCardObj.Add(guid, card);
    }
    // Here one fitting hero is enough for the bonus.
    SetColor(heroFragmentName, hasSp ? equipSpCor : unequipSpCor);
    SetActive(spProbabilityTxt, hasSp);
    const Values& values = Values::Get();
    // The number of heroes comes from the record and not from the cards made, so a hero whose card
    // could not be created still counts towards the chance, though not towards hasSp.
    SetText(heroFragmentName, Format("+{0}%", FragmentChance(values.RewardProbability, cardData->db->heroLst.Count(),
                                                             values.SpProbability, hasSp)));
}

// Marks or unmarks the card and also tells whether its hero fits the quest's request, so that the
// caller can gather hasSp in the same pass.
bool AppointTipUI::CardShowSpecial(const Ref<IHeroHeadCard>& card) {
    const bool fits = speciaHeros.Contains(card->hero());
    card->ShowSpecial(fits);
    return fits;
}

// Takes the mission's full duration and gets the rest from the record. Exactly 0 left counts as
// over; then recall, finish-now and the running node give way to the fetch button and the finished
// node, so the two groups are never on show together.
void AppointTipUI::RefreshMissionCostTimeCountdown(int duration) {
    const int left = cardData->db->GetLeftAppointTime(duration);
    isOver = left == 0;
    SetText(costTime, CommonUtil::DayClock(left));
    SetActive(immediatelyFinishObj, !isOver);
    SetActive(zhaohuiObj, !isOver);
    SetActive(rwDoingGo, !isOver);
    SetActive(getRewardObj, isOver);
    SetActive(rwOverGo, isOver);
}

void AppointTipUI::OnUpdate() {
    if (qItem && cardData)
        RefreshMissionCostTimeCountdown(CommonUtil::GetMissionTime(cardData->id(), cardData->level()));
}

// Recall works only while time is left, by the isOver of the last refresh. The window closes right
// after sending, without waiting for the outcome.
void AppointTipUI::ClickZhaohui() {
    if (isOver || !cardData)
        return;
    GetPlayerLogic<IAppointMissionClientLogic>()->SendGiveUpAppointMission(cardData->guid());
    Close();
}

// The counterpart of ClickZhaohui: it does nothing until the time is up, so one mission cannot be
// recalled and fetched from the same state.
void AppointTipUI::ClickReward() {
    if (!isOver || !cardData)
        return;
    GetPlayerLogic<IAppointMissionClientLogic>()->SendFinishMission(cardData->guid());
    Close();
}

// Unlike the other two clicks this one leaves the window open. Once the record shows no time left,
// the next OnUpdate brings up the fetch button.
void AppointTipUI::OnClickImmediatelyFinish() {
    if (cardData)
        GetPlayerLogic<IAppointMissionClientLogic>()->CompleteImmediatelyAppointMission(cardData->guid());
}

} // namespace game::dispatch
