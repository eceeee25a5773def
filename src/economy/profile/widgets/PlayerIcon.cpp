#include "economy/profile/widgets/PlayerIcon.h"

#include "economy/profile/Portraits.h"
#include "economy/profile/Values.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/widgets/PlayerUserMenu.h"
#include "engine/canvas/Canvas.h"
#include "framework/log/MyLog.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::profile {

void PlayerIcon::Describe(Class<PlayerIcon>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayerIcon::imgPhoto>();
    c.Field<&PlayerIcon::frameIcon>();
    c.Field<&PlayerIcon::objLevel>();
    c.Field<&PlayerIcon::textLevel>();
}

void PlayerIcon::InitIcon(const Ref<PlayerUserInfo>& info) {
    mPlayer = info;
    ShowWorn(*info->playerInfo);
    ChangeLevel(info->playerInfo->level);
    onClick = Bind<&PlayerIcon::CheckPlayerInfo>(this);

    // Set up again for another player, it must stop following the own one, and never follow it twice. The heads of
    // the server list are made before the login, when there is no own player to follow.
    if (const Ref<IPlayerUserLogic> logic = FindPlayerLogic<IPlayerUserLogic>()) {
        logic->OnHeadShowChange.Remove<&PlayerIcon::ChangeHead>(this);
        logic->onLevelUpEvent.Remove<&PlayerIcon::ChangeLevel>(this);
    }
    if (const Ref<IPlayerUserLogic> logic = LogicToFollow(*info->playerInfo)) {
        logic->OnHeadShowChange.Add<&PlayerIcon::ChangeHead>(this);
        logic->onLevelUpEvent.Add<&PlayerIcon::ChangeLevel>(this);
    }
}

void PlayerIcon::OnDestroy() {
    UIItemWidget::OnDestroy();
    mPlayer = nullptr;
    onClick = nullptr;
}

void PlayerIcon::ChangeHead() {
    // The record that it was given may be a copy.
    ShowWorn(*GetPlayerLogic<IPlayerUserLogic>()->GetPlayerUserData());
}

void PlayerIcon::ShowWorn(const PlayerInfo& player) {
    ChangePohto(WornHeadShow(player, HeadType::Portrait), WornHeadShow(player, HeadType::Frame));
}

void PlayerIcon::ChangePohto(int headID, int frameID) {
    SetTex(headID);
    ShowRow(frameIcon, frameID);
}

void PlayerIcon::SetTex(int headID) {
    ShowRow(imgPhoto, headID < 1 ? Values::Get().InitHeadIconID : headID);
}

void PlayerIcon::ShowRow(const Ref<Image>& image, int id) {
    if (const Ref<Headportrait_ITEM> row = Headportrait_Table::Find(id))
        SetPicture(image, row->iconPath());
    else
        MyLog::LogError("{0} PlayerIcon.ChangePohto Headportrait_Table.singleton.GetItemByID {1} is null", ToString(),
                        id);
}

void PlayerIcon::SetRobot(bool isRobot, int msgId) {
    if (mPlayer)
        mPlayer->bRobot = isRobot;
    if (isRobot && onClick)
        onClick = [msgId](const Ref<IPlayerIcon>&) { ShowTip(msgId); };
}

void PlayerIcon::SetPopMenuLimit(const Ref<Node>& limit) {
    if (limit)
        popMenuLimit = limit;
}

void PlayerIcon::CheckPlayerInfo() {
    // Before the login there is nothing to do with a player.
    const Ref<IPlayerUserLogic> logic = FindPlayerLogic<IPlayerUserLogic>();
    if (!logic || logic->IsPlayerMe(mPlayer->playerInfo->guid))
        return;

    const Ref<PlayerUserMenu> menu =
        PlayerUserClientPlugin::CreatePlayerUserMenu(node()->GetAbove<Canvas>(), this, mPlayer, menuAvailableID);
    if (!menu)
        return;
    if (const Ref<View> view = node()->GetAbove<View>())
        menu->ResetBind(view->canvas());
    menu->LimitRect = popMenuLimit;
}

} // namespace game::profile
