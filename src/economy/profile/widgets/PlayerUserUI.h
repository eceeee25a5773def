#pragma once

#include "economy/profile/api/Enums.h"
#include "economy/profile/api/PlayerUserInfo.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "economy/profile/widgets/PlayerGrid.h"
#include "engine/input/PointerEvents.h"

namespace game::profile {

/// A name plate. With a head, it shows the level in the head's badge and hides its own.
class PlayerUserUI final : public PlayerGrid<IPlayerUserUI>, public IPointerClickHandler {
public:
    static void Describe(Class<PlayerUserUI>& c);

    /// Once, as a rule. Set up again, it follows the own player only while it shows that one.
    void InitInfo(const Ref<PlayerUserInfo>& info, PlayerUserUIFlag flag, PlayerUIStyle style);
    /// Only shows and hides: it makes no head and fills no label.
    void SetFlag(PlayerUserUIFlag flag);
    void SetBattleValue(int64_t value);

    Ref<IPlayerIcon> Icon() const override { return icon; }
    ObjectNetGuid PlayerNetId() const override { return player->playerInfo->netID(); }
    std::string PlayerGuid() const { return player->playerInfo->guid.ToString(); }
    const Ref<Label>& UserLevelText() const { return textLevel; }

    void SetNameText(const Ref<Label>& text) override;
    void SetLevelText(const Ref<Label>& text) override;
    void SetUIDText(const Ref<Label>& text) override;
    // With these, the flags show and hide `obj`, or else the label, from then on.
    void SetNameText(const Ref<Label>& text, const Ref<Node>& obj);
    void SetLevelText(const Ref<Label>& text, const Ref<Node>& obj);

    void SetIconWH(Vector2 size) override;
    void SetIconScaleWithParent() override;
    void SetAvailableMenu(int menuId) override;
    void SetIconClick(Action<const Ref<IPlayerIcon>&> callback) override;
    void SetIconPopMenuLimit(const Ref<Node>& limit) override;
    void SetIconTex(int headID);
    void SetRobot(bool isRobot, int msgId) override;
    void SetClick(Action<const Ref<IPlayerUserUI>&> callback) override { onClick = std::move(callback); }

private:
    void OnCreate() override { AdoptOwnLabels(); }
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent&) override { Invoke(onClick, Ref<IPlayerUserUI>(this)); }
    void OnClickChangeName();

    void AdoptOwnLabels();
    void SetPlayer(const Ref<PlayerUserInfo>& info, PlayerUserUIFlag flag);
    /// Takes only the shown player's record, into the plate's own info, and fills the labels from it.
    void CopyPlayer(const Ref<PlayerUserInfo>& info);
    /// Only shows and hides.
    void CheckFlag(PlayerUserUIFlag mask);
    /// Follows the own player's name, level and battle value, or stops following them; only below a view.
    void AddMeListener(bool add);
    void RemoveMeListener();
    void ShowGuild(const Ref<PlayerUnionInfo>& guild);
    void OnNameChange(const Ref<NameChangeResult>& result);
    void OnLevelChange(int level, int oldLevel) { ChangeLevel(level); }
    void ChangeName(const NullableString& name);
    void ChangeUID(int uid);
    void ChangeLevel(int level);

    Ref<Node> objName;
    Ref<Label> textName;
    Ref<Label> textUID;
    Ref<Node> photoRoot;
    Ref<Node> battleValueRoot; // has a label at or below it
    Ref<Node> objLevel;
    Ref<Label> textLevel;
    Ref<Label> textUnion;
    Ref<Node> objUnion;

    Ref<PlayerUserInfo> player;
    Ref<IPlayerIcon> icon;
    Action<const Ref<IPlayerUserUI>&> onClick;
    std::string parentViewName;
    // Cleared when the plate stops following, so that one set up again for the own player follows it again.
    bool bHasSetListener = false;
    std::string oriTextLevel; // the format of the level, if it has a placeholder
    PlayerUIStyle mStyle = PlayerUIStyle::Common;
};

} // namespace game::profile
