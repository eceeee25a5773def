/*
 * Shows another player's summary in two stages. The window first keeps the player it was given and
 * then awaits the server's answer; the view is filled from both. The player alone is enough for
 * the head, level, name and first day, while the online state, the team and the figures need the
 * answer and are left out when it is null. A missing player stops the setup altogether.
 */
#include "social/game_wrapper/ui/profile/PlayerUserTeamInfoUI.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "engine/canvas/layout/GridLayout.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "records/hero/DBHero.h"
#include "records/profile/OtherPlayers.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/game_wrapper/api/IGameWrapperClientLogic.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/game_wrapper/ui/profile/PlayerDefaultInfo.h"
#include "social/game_wrapper/ui/profile/PlayerPropertyPair.h"
#include "ui/windows/UIMgr.h"

namespace game::game_wrapper {
namespace {

using profile::PlayerPropertyEnum;

constexpr int OnlineNow = 110063;
constexpr int LastSeen = 110064;

} // namespace

// `o` is set before the await, so the view can still show the player when the answer turns out
// null. Without a player there is nobody to ask about, and both members stay null.
Task<> PlayerUserTeamInfoWindow::PrepareData() {
    const auto data = As<PlayerUserTeamInfoWindowData>(windowData);
    if (!data || !data->info)
        co_return;
    o = data->info;
    ret = co_await GetPlayerLogic<IGameWrapperClientLogic>()->GetPlayerUserDefaultData(o);
}

void PlayerUserTeamInfoUI::Describe(Class<PlayerUserTeamInfoUI>& c) {
    c.Base<View>();
    c.Field<&PlayerUserTeamInfoUI::textLevel>();
    c.Field<&PlayerUserTeamInfoUI::textName>();
    c.Field<&PlayerUserTeamInfoUI::lastTime>();
    c.Field<&PlayerUserTeamInfoUI::transIconRoot>();
    c.Field<&PlayerUserTeamInfoUI::heroCards>();
    c.Field<&PlayerUserTeamInfoUI::defaultInfo>();
    c.Field<&PlayerUserTeamInfoUI::layout>();
    c.Field<&PlayerUserTeamInfoUI::propertyTrans>();
    c.Field<&PlayerUserTeamInfoUI::textCreateTime>();
    c.Method<&PlayerUserTeamInfoUI::OnClickClose>();
}

void PlayerUserTeamInfoUI::CreateImp() {
    const auto window = As<PlayerUserTeamInfoWindow>(this->window());
    const Ref<PlayerInfo> o = window ? window->o : nullptr;
    // Everything below reads the player, so the view is logged and left as its layout made it.
    if (!o) {
        MyLog::LogError("{0} PlayerUserTeamInfoUI target playerInfo is null", *this);
        return;
    }
    // Only the head is asked of the plate; the level goes to this view's own label, and the name
    // is written separately below.
    userinfo = profile::PlayerUserClientPlugin::CreatePlayerUserUI(transIconRoot, o, profile::PlayerUserUIFlag_Icon);
    if (userinfo) {
        userinfo->SetLevelText(textLevel);
        userinfo->SetIconWH(transIconRoot->size());
    }
    SetText(textName, o->name.str());
    // Must be set before SetTeam, which uses it without a check.
    heroLogic = GetPlayerLogic<hero::IHeroLogic>();
    SetText(textCreateTime, o->createTime.ToString("yyyy-MM-dd"));

    playerUserData = window->ret;
    // Without an answer, the labels and slots handled below keep what the layout gave them.
    if (!playerUserData)
        return;
    ShowLastTime(*o, playerUserData->isOnline);
    SetTeam(playerUserData->heroBattleData);
    ShowFigures(*playerUserData);
}

void PlayerUserTeamInfoUI::ShowLastTime(const PlayerInfo& info, bool isOnline) {
    if (isOnline) {
        SetText(lastTime, ClientText(OnlineNow));
        return;
    }
    // A player who never logged out has no time to count from: the line stays empty rather than count from year one.
    if (info.lastOffLineTime == DateTime()) {
        SetText(lastTime, "");
        return;
    }
    // The elapsed time comes back as a number and its unit, which fill the two places of the text.
    const auto [number, unit] = TransTimeUtils::TranslateTimeCompare(info.lastOffLineTime);
    SetText(lastTime, ClientText(LastSeen, number, unit));
}

// Adds five rows in a fixed order. An arena rank below 1 means unranked and shows "---";
// tokenCollect is a fraction, so 0.5 reads "50%".
void PlayerUserTeamInfoUI::ShowFigures(const profile::PlayerUserDefaultData& data) {
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::BattleValue, propertyTrans, game::ToString(data.battleValue));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::ArenaRank, propertyTrans,
                                    data.arenaRank < 1 ? "---" : game::ToString(data.arenaRank));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::HeroCount, propertyTrans, game::ToString(data.heroCount));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::AchivementCount, propertyTrans,
                                    game::ToString(data.achivementPoint));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::TokenCollectRatio, propertyTrans,
                                    PlayerPropertyPair::Ratio(data.tokenCollect));
}

// Entry and slot share an index, and the shorter of the two lists ends the loop: six entries for
// five slots show the first five. A skipped entry does not move the later ones up, so with entry 1
// null, entries 0 and 2 still land in slots 0 and 2.
void PlayerUserTeamInfoUI::SetTeam(const List<Ref<hero::HeroBattleDataExt>>& data) {
    for (int i = 0; i < heroCards.Count() && i < data.Count(); ++i) {
        if (!data[i] || !data[i]->dbHero || !heroCards[i])
            continue;
        // The record belongs to another player, so a temporary hero is made from it to create the
        // card.
        const Ref<hero::IHero> shown = heroLogic->GetTempHero(data[i]->dbHero);
        const auto card = shown ? shown->CreateHeadCard(heroCards[i], resources(), false) : nullptr;
        // The head is fitted to the grid's cell; without a layout it keeps the size it was created
        // with.
        if (const Ref<Component> head = As<Component>(card); head && layout)
            head->node()->SetSize(layout->cellSize());
    }
}

void PlayerUserTeamInfoUI::OnClickClose() {
    UIMgr::singleton()->Close(UIName);
}

} // namespace game::game_wrapper
