#pragma once

#include "economy/profile/api/PlayerUserInfo.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "economy/profile/widgets/PlayerGrid.h"
#include "engine/input/PointerEvents.h"

namespace game::profile {

class PlayerIcon final : public PlayerGrid<IPlayerIcon>, public IPointerClickHandler {
public:
    static void Describe(Class<PlayerIcon>& c);

    /// Once, as a rule. Set up again, it follows the own player only while it shows that one.
    void InitIcon(const Ref<PlayerUserInfo>& info, PlayerUIStyle style);
    /// Only the style and the two pictures: no player, no level, no tap.
    void InitIcon(int headImgID, int frameID, PlayerUIStyle style);
    /// Only the two pictures; a portrait id below 1 is the default portrait. An id without a row is logged, and leaves
    /// its picture as it is.
    void ChangePohto(int headID, int frameID);

    Action<> OpenPlayerUserMenu() override { return Bind<&PlayerIcon::Click>(this); }
    Ref<Node> GetIconRect() const override { return node(); }
    void SetAvailableMenu(int menuId) override { menuAvailableID = menuId; }
    void SetClickCallback(Action<const Ref<IPlayerIcon>&> callback) override { onClick = std::move(callback); }
    /// Through ChangePohto, with a frame of no row, which is logged and leaves the frame.
    void SetTex(int headID) override;
    void SetTexByModel(int resID) override;
    void SetRobot(bool isRobot, int msgId) override;
    void SetPopMenuLimit(const Ref<Node>& limit) override;
    Ref<Label> GetText() const override { return textLevel; }
    Ref<Node> GetTextObject() const override { return objLevel; }
    void SetParentObj(const Ref<Node>&) override {}
    void SetTex(const std::string&) override {}

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnDestroy() override;

    void Click() { Invoke(onClick, Ref<IPlayerIcon>(this)); }
    void CheckPlayerInfo();
    /// Gives the row that it shows, or null.
    Ref<Headportrait_ITEM> ShowRow(const Ref<Image>& image, int id);
    void ShowWorn(const PlayerInfo& player);
    void ChangeHead();
    void ChangeLevel(int level, int oldLevel = 0) { SetText(textLevel, level); }

    Ref<Image> imgPhoto;
    Ref<Image> frameIcon;
    Ref<Node> objLevel;
    Ref<Label> textLevel;

    /// The picture name of the portrait's row last shown.
    std::string mPhoto;
    Action<const Ref<IPlayerIcon>&> onClick;
    int menuAvailableID = 1;
    Weak<Node> popMenuLimit;
    Ref<PlayerUserInfo> mPlayer;
    PlayerUIStyle mStyle = PlayerUIStyle::Common;
};

} // namespace game::profile
