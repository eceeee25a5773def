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
    void InitIcon(const Ref<PlayerUserInfo>& info);
    /// Only the two pictures. An id without a row is logged, and leaves its picture as it is.
    void ChangePohto(int headID, int frameID);

    Action<> OpenPlayerUserMenu() override { return Bind<&PlayerIcon::Click>(this); }
    Ref<Node> GetIconRect() const override { return node(); }
    void SetAvailableMenu(int menuId) override { menuAvailableID = menuId; }
    void SetClickCallback(Action<const Ref<IPlayerIcon>&> callback) override { onClick = std::move(callback); }
    void SetTex(int headID) override;
    void SetRobot(bool isRobot, int msgId) override;
    void SetPopMenuLimit(const Ref<Node>& limit) override;
    Ref<Label> GetText() const override { return textLevel; }
    Ref<Node> GetTextObject() const override { return objLevel; }

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnDestroy() override;

    void Click() { Invoke(onClick, Ref<IPlayerIcon>(this)); }
    void CheckPlayerInfo();
    void ShowRow(const Ref<Image>& image, int id);
    void ShowWorn(const PlayerInfo& player);
    void ChangeHead();
    void ChangeLevel(int level, int oldLevel = 0) { SetText(textLevel, level); }

    Ref<Image> imgPhoto;
    Ref<Image> frameIcon;
    Ref<Node> objLevel;
    Ref<Label> textLevel;

    Action<const Ref<IPlayerIcon>&> onClick;
    int menuAvailableID = 1;
    Weak<Node> popMenuLimit;
    Ref<PlayerUserInfo> mPlayer;
};

} // namespace game::profile
