#include "economy/profile/widgets/PlayerIcon.h"

#include "economy/profile/Portraits.h"
#include "economy/profile/Values.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/widgets/PlayerUserMenu.h"
#include "engine/canvas/Canvas.h"
#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::profile {
namespace {

/// The frame that SetTex passes: no row, so the frame stays as it is.
constexpr int NoFrame = -1;

} // namespace

void PlayerIcon::Describe(Class<PlayerIcon>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayerIcon::imgPhoto>();
    c.Field<&PlayerIcon::frameIcon>();
    c.Field<&PlayerIcon::objLevel>();
    c.Field<&PlayerIcon::textLevel>();
}

void PlayerIcon::InitIcon(const Ref<PlayerUserInfo>& info, PlayerUIStyle style) {
    mStyle = style;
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

void PlayerIcon::InitIcon(int headImgID, int frameID, PlayerUIStyle style) {
    mStyle = style;
    ChangePohto(headImgID, frameID);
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
    const Ref<Headportrait_ITEM> portrait = ShowRow(imgPhoto, headID < 1 ? Values::Get().InitHeadIconID : headID);
    ShowRow(frameIcon, frameID);
    if (portrait)
        mPhoto = portrait->iconimg;
}

void PlayerIcon::SetTex(int headID) {
    ChangePohto(headID, NoFrame);
}

void PlayerIcon::SetTexByModel(int resID) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (const Ref<model_ITEM> row = tables && tables->_Model ? tables->_Model->GetItemByID(resID) : nullptr)
        SetTex(row->headimg);
    else
        MyLog::LogError("missing element in model resid = {0}", resID);
}

Ref<Headportrait_ITEM> PlayerIcon::ShowRow(const Ref<Image>& image, int id) {
    const Ref<Headportrait_ITEM> row = Headportrait_Table::Find(id);
    if (row)
        SetPicture(image, row->iconPath());
    else
        MyLog::LogError("{0} PlayerIcon.ChangePohto Headportrait_Table.singleton.GetItemByID {1} is null", ToString(),
                        id);
    return row;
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
