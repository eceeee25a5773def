/*
 * Drives the talk box: a line is written out by a tween, and when a hero's line is complete
 * ShowDivineMsg adds the player's numbers for that hero. NormalTalk and TalkHero both go through
 * ClearTalk first, so one tween at a time owns the text. The flag isTalkHero and the remembered
 * nowCard tell ShowDivineMsg whether there is a hero to report on. After a draw, ShowResult
 * refreshes those numbers, keeps the gain in pieceReward and passes it to the reward pop-up.
 */
#include "heroes/divination/ui/DivineShowUI.h"

#include "base/List.h"
#include "base/Text.h"
#include "economy/backpack/api/BackpackRewards.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/text/Label.h"
#include "engine/tween/Tween.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "heroes/divination/Values.h"
#include "heroes/divination/api/IDivineLogic.h"
#include "heroes/divination/ui/DivineCard_3D.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/ItemTables.h"
#include "heroes/hero/api/VoiceTables.h"
#include "records/reward/RewardData.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/UITween.h"

namespace game::divination {
namespace {

constexpr int FragmentsOwnedText = 1208;

// Accepts null, so ClearTalk can pass every label without checking which of them the template has
// bound.
void Empty(const Ref<Label>& label) {
    if (label)
        label->SetText("");
}

} // namespace

void DivineShowUI::Describe(Class<DivineShowUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&DivineShowUI::pieceRoot>();
    c.Field<&DivineShowUI::talkTxt>();
    c.Field<&DivineShowUI::DivineTxtRoot>();
    c.Field<&DivineShowUI::canDivineTxtRoot>();
    c.Field<&DivineShowUI::nowPieceCount>();
    c.Field<&DivineShowUI::leftDivineCountTxt>();
    c.Field<&DivineShowUI::Cost>();
    c.Field<&DivineShowUI::limitDivineTxtRoot>();
    c.Field<&DivineShowUI::nowPieceCount_2>();
    c.Field<&DivineShowUI::divineQiu>();
}

// With 20 characters per 0.5 seconds, a line of 60 takes 1.5 seconds. The cast comes before the
// division, so a line of 10 gives 0.25 seconds and not zero. Callers check talkTxt and call
// ClearTalk beforehand, because the stored tween is simply overwritten here.
void DivineShowUI::Write(const std::string& text, Action<> complete) {
    talkTxt->SetText(text);
    const float seconds = static_cast<float>(Length16(text)) / txtCount * txtTime;
    tween = UITween::TextWriter(talkTxt, seconds, std::move(complete));
}

void DivineShowUI::NormalTalk() {
    // Cleared first, so that a ShowDivineMsg call arriving from an earlier hero line returns
    // without opening the numbers again.
    isTalkHero = false;
    ClearTalk();
    if (!talkTxt)
        return;
    // All three are read, so that every opening touches the same rows of the text table.
    List<std::string> lines;
    for (const int id : Values::Get().Normal_Talks)
        lines.Add(ClientText(id));
    // The line is picked by index, so Normal_Talks has to hold at least one id.
    Write(lines[BaseRandom::Next(lines.Count())], {});
    SetActive(DivineTxtRoot, false);
}

void DivineShowUI::TalkHero(const Ref<DivineCard_3D>& card) {
    isTalkHero = true;
    SetActive(DivineTxtRoot, false);
    ClearTalk();
    if (!card || !talkTxt)
        return;
    // Remembered because ShowDivineMsg runs later, when the line has been written out, and takes
    // no card of its own.
    nowCard = card;
    const Ref<hero_ITEM> hero = HeroTable::Find(card->ResID());
    if (!hero) {
        MyLog::Log("DivineClient-DivineShowUI-TalkHero:heroItem is null,heroID:{0}", card->ResID());
        return;
    }
    const Ref<hero::Tables> tables = hero::Tables::singleton();
    const Ref<hero::speak_s_ITEM> speech =
        tables && tables->speak_s_Table ? tables->speak_s_Table->GetItemByID(hero->speak_ID) : nullptr;
    // Without a speech nothing is written, so the completion callback that opens the numbers is
    // not set up either.
    if (!speech) {
        MyLog::Log("DivineClient-DivineShowUI-speakItem is null;id:{0}", hero->speak_ID);
        return;
    }
    const auto& line = speech->speaks[static_cast<size_t>(BaseRandom::Next(static_cast<int>(speech->speaks.size())))];
    Write(line.talk, Bind(this, [this] { ShowDivineMsg(); }));
}

// Runs when a hero's line ends and again from ShowResult, where it brings the counts up to date
// after a draw. In the idle talk it does nothing.
void DivineShowUI::ShowDivineMsg() {
    if (!isTalkHero || !nowCard)
        return;
    const int heroID = nowCard->ResID();
    const Ref<Hero_s_Item> texts = TableMgr::singleton()->_Heros->GetItemByID(heroID);
    if (!texts) {
        MyLog::Log("heroItem is null,id:{0}", heroID);
        return;
    }
    // The row is only tested for existence; a hero without one gets no numbers at all.
    if (!hero::piece_Table::Find(heroID)) {
        MyLog::Log("pieceItem is null,id:{0}", heroID);
        return;
    }
    SetActive(DivineTxtRoot, true);
    const Ref<IDivineLogic> logic = GetPlayerLogic<IDivineLogic>();
    const int owned =
        GetPlayerLogic<backpack::IBackPackPublicLogic>()->GetItemCount(heroID, backpack::ItemType::Item_Fragment);
    const int left = logic->GetLeftDivineCount(heroID);
    const std::string ownedText = ClientText(FragmentsOwnedText, texts->real_name, owned);
    // The two roots exclude each other. UnLock_Limit shows just the owned count, while
    // UnLock_Normal adds the next price and the draws left; other states leave both roots as they
    // were.
    switch (nowCard->State()) {
    case DivineCardState::UnLock_Limit:
        SetActive(canDivineTxtRoot, false);
        SetActive(limitDivineTxtRoot, true);
        if (nowPieceCount_2)
            nowPieceCount_2->SetText(ownedText);
        break;
    case DivineCardState::UnLock_Normal:
        SetActive(canDivineTxtRoot, true);
        if (nowPieceCount)
            nowPieceCount->SetText(ownedText);
        // NextCost can come back empty, in which case the label is left untouched.
        if (Cost && HeroTable::Find(heroID))
            if (const auto cost = logic->NextCost(heroID))
                Cost->SetText(Format("{0}", cost->count));
        if (leftDivineCountTxt)
            leftDivineCountTxt->SetText(Format("{0}", left));
        SetActive(limitDivineTxtRoot, false);
        break;
    default:
        break;
    }
}

void DivineShowUI::ClearTalk() {
    if (tween) {
        // Only a running tween needs killing, but the reference is dropped in both cases so that a
        // finished one is not held.
        if (tween->isPlaying())
            tween->Kill();
        tween = nullptr;
    }
    for (const Ref<Label>& label : {talkTxt, nowPieceCount, leftDivineCountTxt, Cost, nowPieceCount_2})
        Empty(label);
}

void DivineShowUI::ShowResult(const Ref<PieceData>& piece) {
    if (!piece)
        return;
    // Passing false removes the old result without presenting a reward, since the new one is not
    // stored until below.
    ClearResult(false);
    ShowDivineMsg();
    pieceReward = backpack::BackpackRewardCreator::Make(backpack::ItemType::Item_Fragment, piece->resID, piece->count);
    ShowReward();
}

void DivineShowUI::ShowReward() {
    if (pieceReward) {
        const Ref<RewardData> data = New<RewardData>();
        data->rewards = New<RewardSet>();
        data->rewards->Add(*pieceReward);
        data->rewardEnum = eRewardDisplayType::Common;
        GetPlayerLogic<reward::IRewardLogic>()->ShowRewardList(data);
    }
    // Called even when there is no reward. DivineUI sets this to AutoCloseMask, so its mask and
    // its isHaveResult block are lifted either way.
    if (CloseMaskCallback)
        CloseMaskCallback();
}

void DivineShowUI::ClearResult(bool showReward) {
    if (showReward)
        ShowReward();
    if (pieceRoot) {
        for (const Ref<Node>& child : pieceRoot->children())
            child->Destroy();
        SetActive(divineQiu, false);
    }
}

void DivineRegularUI::Describe(Class<DivineRegularUI>& c) {
    c.Base<UIItemWidget>();
    c.Method<&DivineRegularUI::Show>();
    c.Method<&DivineRegularUI::Hide>();
}

void DivineRegularUI::Show() {
    node()->SetActive(true);
}

void DivineRegularUI::Hide() {
    node()->SetActive(false);
}

} // namespace game::divination
