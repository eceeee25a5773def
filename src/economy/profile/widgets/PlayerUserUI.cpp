/*
 * Draws a player's card of name, level, UID, guild, battle value and head icon, with a flag mask
 * that chooses the visible parts. InitInfo has to come first: it fills the card's own labels, and
 * the text setters then carry what is shown over to labels of the host window. While the card
 * shows the own player below a view, it also follows the logic's events for name, level and battle
 * value. Calls meant for the icon are skipped when the card was made without one.
 */
#include "economy/profile/widgets/PlayerUserUI.h"

#include "base/Format.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/Windows.h"
#include "engine/canvas/layout/GridLayout.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringExt.h"
#include "records/profile/PlayerInitData.h"
#include "ui/widgets/text/MillionText.h"

namespace game::profile {
namespace {

constexpr int NoGuild = 9649;

} // namespace

void PlayerUserUI::Describe(Class<PlayerUserUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayerUserUI::objName>();
    c.Field<&PlayerUserUI::textName>();
    c.Field<&PlayerUserUI::textUID>();
    c.Field<&PlayerUserUI::photoRoot>();
    c.Field<&PlayerUserUI::battleValueRoot>();
    c.Field<&PlayerUserUI::objLevel>();
    c.Field<&PlayerUserUI::textLevel>();
    c.Field<&PlayerUserUI::textUnion>();
    c.Field<&PlayerUserUI::objUnion>();
    c.Method<&PlayerUserUI::OnClickChangeName>();
}

// Fills only what is still unset. The level label's first text is kept as the pattern for later
// levels, so it must be read before ChangeLevel writes over it. Without nodes of their own, level
// and name are shown and hidden through their labels' nodes.
void PlayerUserUI::AdoptOwnLabels() {
    if (textLevel && oriTextLevel.empty())
        oriTextLevel = textLevel->text();
    if (textLevel && !objLevel)
        objLevel = textLevel->node();
    if (textName && !objName)
        objName = textName->node();
}

void PlayerUserUI::OnDestroy() {
    UIItemWidget::OnDestroy();
    player = nullptr;
    onClick = nullptr;
}

void PlayerUserUI::InitInfo(const Ref<PlayerUserInfo>& info, PlayerUserUIFlag flag, PlayerUIStyle style) {
    // Below a hidden parent it has not been created yet.
    AdoptOwnLabels();
    mStyle = style;
    SetPlayer(info, flag);
}

// The icon is made before CopyPlayer runs, because CopyPlayer moves the level to the icon's label
// if it has one.
void PlayerUserUI::SetPlayer(const Ref<PlayerUserInfo>& info, PlayerUserUIFlag flag) {
    if (flag & PlayerUserUIFlag_Icon)
        icon = PlayerUserClientPlugin::CreatePlayerIcon(photoRoot, info, mStyle);
    if (flag & PlayerUserUIFlag_BattleValue)
        SetBattleValue(info->playerInfo->battleValue);
    if (flag & PlayerUserUIFlag_UNION)
        ShowGuild(info->unionInfo);
    CopyPlayer(info);
    // The plates of the server list are made before the login, when there is no own player to follow.
    if (const Ref<IPlayerUserLogic> logic = FindPlayerLogic<IPlayerUserLogic>())
        AddMeListener(logic->IsPlayerMe(info->playerInfo->guid));
    // Follows CopyPlayer, which may have exchanged objLevel, so that the mask acts on the node now
    // in use.
    CheckFlag(flag);
    // Kept as text for the log messages of ChangeLevel.
    if (const Ref<View> view = node()->GetAbove<View>())
        parentViewName = view->node()->name();
}

void PlayerUserUI::CopyPlayer(const Ref<PlayerUserInfo>& info) {
    if (!player)
        player = New<PlayerUserInfo>();
    // Has to be set before the three calls below, which write their values through it as well as
    // to the labels.
    player->playerInfo = info->playerInfo;
    ChangeLevel(player->playerInfo->level);
    ChangeName(player->playerInfo->name);
    ChangeUID(player->playerInfo->user_id);
    if (icon)
        SetLevelText(icon->GetText(), icon->GetTextObject());
}

void PlayerUserUI::SetFlag(PlayerUserUIFlag flag) {
    CheckFlag(flag);
}

// The level works the other way round from the rest: its bit hides it. A mask of only Name and UID
// therefore shows name, UID and level, and hides battle value and guild.
void PlayerUserUI::CheckFlag(PlayerUserUIFlag mask) {
    SetActive(objLevel, !(mask & PlayerUserUIFlag_HideLevel));
    SetActive(objName, mask & PlayerUserUIFlag_Name);
    SetActive(textUID, mask & PlayerUserUIFlag_UID);
    SetActive(battleValueRoot, mask & PlayerUserUIFlag_BattleValue);
    SetActive(objUnion, mask & PlayerUserUIFlag_UNION);
}

// Does nothing before the login or outside a view. A card that is set up again for another player
// must stop following the own one, hence the removal.
void PlayerUserUI::AddMeListener(bool add) {
    const Ref<IPlayerUserLogic> logic = FindPlayerLogic<IPlayerUserLogic>();
    if (!logic || !node()->GetAbove<View>())
        return;
    if (!add)
        return RemoveMeListener();
    // A second set-up for the own player would otherwise add the same handlers twice.
    if (bHasSetListener)
        return;
    logic->onNameChangeEvent.Add<&PlayerUserUI::OnNameChange>(this);
    logic->onLevelUpEvent.Add<&PlayerUserUI::OnLevelChange>(this);
    logic->onBattleValueChangeEvent.Add<&PlayerUserUI::SetBattleValue>(this);
    bHasSetListener = true;
}

void PlayerUserUI::RemoveMeListener() {
    // Cleared even when there is no logic to unsubscribe from, so that a later AddMeListener can
    // subscribe anew.
    bHasSetListener = false;
    if (const Ref<IPlayerUserLogic> logic = FindPlayerLogic<IPlayerUserLogic>()) {
        logic->onNameChangeEvent.Remove<&PlayerUserUI::OnNameChange>(this);
        logic->onLevelUpEvent.Remove<&PlayerUserUI::OnLevelChange>(this);
        logic->onBattleValueChangeEvent.Remove<&PlayerUserUI::SetBattleValue>(this);
    }
}

void PlayerUserUI::SetBattleValue(int64_t value) {
    if (battleValueRoot)
        SetText(battleValueRoot->GetBelow<Label>(Search::All), MillionText::GetMillionValue(value));
}

void PlayerUserUI::ShowGuild(const Ref<PlayerUnionInfo>& guild) {
    // No guild and a guild without a name get the same fallback text.
    SetText(textUnion, guild && !guild->unionName.empty() ? guild->unionName : ClientText(NoGuild));
}

void PlayerUserUI::OnNameChange(const Ref<NameChangeResult>& result) {
    // Refused names arrive through the same event and must not reach the card.
    if (result->error == NameCheckError::None)
        ChangeName(result->name);
}

void PlayerUserUI::ChangeName(const NullableString& name) {
    SetText(textName, name.str());
    player->playerInfo->name = name;
}

void PlayerUserUI::ChangeUID(int uid) {
    SetText(textUID, Format("{0}", uid));
    player->playerInfo->user_id = uid;
}

void PlayerUserUI::ChangeLevel(int level) {
    if (!textLevel)
        return MyLog::LogError("PlayerUserUI textLevel has been destroyed while changeLevel invoking ,view is {0}",
                               parentViewName);
    try {
        // The pattern "Lv.{0}" with level 12 gives "Lv.12". A pattern without a brace is dropped
        // for the bare number.
        const bool isFormat = oriTextLevel.find('{') != std::string::npos;
        SetText(textLevel, isFormat ? StringExt::SafeFormat(oriTextLevel, level) : ToText(level));
    } catch (const std::exception& failure) {
        MyLog::LogError("PlayerUser in {0} got exception {1}", parentViewName, failure.what());
    }
    // Reached after a failed format too, so the record has the level even if the label could not
    // show it.
    player->playerInfo->level = level;
}

void PlayerUserUI::SetNameText(const Ref<Label>& text) {
    SetText(text, textName->text());
    // std::exchange stores the new label and gives back the old one, so the label that is hidden
    // is the one no longer used.
    SetActive(std::exchange(textName, text), false);
}

// Hides the whole old name node, not just its label. Without obj, the new label's node becomes the
// part that the Name flag switches.
void PlayerUserUI::SetNameText(const Ref<Label>& text, const Ref<Node>& obj) {
    SetText(text, textName->text());
    textName = text;
    SetActive(std::exchange(objName, obj ? obj : text->node()), false);
}

void PlayerUserUI::SetUIDText(const Ref<Label>& text) {
    SetText(text, textUID->text());
    SetActive(std::exchange(textUID, text), false);
}

void PlayerUserUI::SetLevelText(const Ref<Label>& text) {
    // The new label brings its own pattern, which has to be read before ChangeLevel replaces the
    // text.
    oriTextLevel = text->text();
    if (objLevel)
        SetActive(objLevel, false);
    else
        SetActive(textLevel, false);
    textLevel = text;
    ChangeLevel(player->playerInfo->level);
}

void PlayerUserUI::SetLevelText(const Ref<Label>& text, const Ref<Node>& obj) {
    // An icon without a level label gives null here, and the card then keeps its own.
    if (!text)
        return;
    SetLevelText(text);
    // Set only after the call above, which needs the old objLevel to hide it.
    objLevel = obj ? obj : text->node();
}

void PlayerUserUI::SetIconWH(Vector2 size) {
    // A grid sets the size of its children, so the cell has to change; a size given to the icon
    // itself would not last.
    if (const Ref<GridLayout> grid = photoRoot->Get<GridLayout>())
        grid->SetCellSize(size);
    else if (icon)
        icon->SetWH(size);
}

void PlayerUserUI::SetIconScaleWithParent() {
    if (icon)
        SetIconWH(photoRoot->size());
}

void PlayerUserUI::SetAvailableMenu(int menuId) {
    if (icon)
        icon->SetAvailableMenu(menuId);
}

// Replaces the icon's default click, which opens the player menu. Null is a valid argument: the
// menu passes it for the card that it contains.
void PlayerUserUI::SetIconClick(Action<const Ref<IPlayerIcon>&> callback) {
    if (icon)
        icon->SetClickCallback(std::move(callback));
}

void PlayerUserUI::SetIconPopMenuLimit(const Ref<Node>& limit) {
    if (icon)
        icon->SetPopMenuLimit(limit);
}

void PlayerUserUI::SetIconTex(int headID) {
    if (icon)
        icon->SetTex(headID);
}

// Needs a filled card, as player is created by CopyPlayer. For a robot, the icon swaps a click
// that it has for a tip with the text msgId.
void PlayerUserUI::SetRobot(bool isRobot, int msgId) {
    player->bRobot = isRobot;
    if (isRobot && icon)
        icon->SetRobot(true, msgId);
}

void PlayerUserUI::OnClickChangeName() {
    UIMgr::singleton()->OpenAsync(UIChangeNameName);
}

} // namespace game::profile
