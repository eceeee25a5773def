#pragma once

// The icon of a stage card that holds one of the player's rooms on hook: the room's state in its colour, the running
// wave's countdown, a bar for the wave and one for the whole stage, the players, and an outline that follows the
// state. Tapping its button shows the room's fight in the main window.

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "engine/math/Color.h"
#include "records/dungeon/ChallengeRoomData.h"
#include "ui/core/UIItemWidget.h"

#include <array>
#include <string>

namespace game {
class AButton;
class Image;
class ImgBindStringID;
class Label;
class Slider;
} // namespace game

namespace game::dungeon {

class DiXiaChengMainUI;
struct offstage_ITEM;

class IChallengeRoomIcon {
public:
    virtual ~IChallengeRoomIcon() = default;

    virtual Guid roomId() const = 0;
    virtual void ShowZonesName() = 0;
    virtual void ShowZonesState() = 0;
    virtual void ShowBackImg(const std::string& path) = 0;
};

class ChallengeRoomIconUI final : public UIItemWidget, public IChallengeRoomIcon {
public:
    static void Describe(Class<ChallengeRoomIconUI>& c);

    static constexpr int CountText = 515;
    static constexpr int WaitText = 516;
    static constexpr int FetchRewardText = 517;
    static constexpr int OfflineText = 518;
    static constexpr int BossText = 520;
    static constexpr int TimeText = 557;

    Guid roomId() const override;
    void ShowZonesName() override;
    void ShowZonesState() override;
    /// Does nothing: the card shows the stage's picture.
    void ShowBackImg(const std::string&) override {}

    void Init(const Ref<ChallengeRoomData>& room);
    void SetState(eChallengeState newState);
    void UpdateState();
    void UpdateSlider(float percent);
    void UpdateFlgSlider(float percent, int allCount);
    /// The finished waves in full and `percent` of the one at `allCount`, within 0..1.
    float CalculateSliderValue(float percent, int allCount) const;
    void RefreshPlayerCount();
    void ShowTimeOut();
    void FinishOnHook();
    void StartOnHook(Guid roomGuid);
    void FetchOffLineReward(Guid roomGuid);
    void OnChallengeRoomPlayerChange(Guid roomGuid);
    void ShowChallengeIcon();
    void CloseChallengeIcon();
    void Select();
    void UnSelect();
    void OnClickSelectTeamBtn();

    OnHookState State() const { return state; }
    bool selectedNow() const { return selected; }
    const Ref<ChallengeRoomData>& room() const { return roomData; }

    Ref<Label> ZonesName;
    Ref<Label> challengeState;
    Ref<Label> time;
    Ref<Image> stageIcon;
    Ref<Node> highLightImg;
    Ref<ImgBindStringID> backgroundOutLine;
    Ref<Label> playerCountText;
    Ref<Node> playerCountGroup;
    Color waitStateColor{0.67f, 0.71f, 0.83f, 1};
    Color offlineStateColor{0.55f, 0.86f, 0.62f, 1};
    Color fetchRewardStateColor{0.96f, 0.86f, 0.59f, 1};
    Color bossStateColor{0.96f, 0.48f, 0.34f, 1};
    Ref<Node> progress;
    List<Ref<Image>> waves;
    Ref<Slider> slider;
    Ref<Slider> progressFlg;
    Ref<AButton> selectTeamBtn;

    bool isShow = false;
    OnHookState state = OnHookState::wait;
    Event<const Ref<IChallengeRoomIcon>&> onclick;
    float handleTime = 0;
    int OffLineEndTime = 0;
    int waittingTime = 0;
    std::array<float, 3> percentList{};
    Ref<ChallengeRoomData> roomData;
    Weak<DiXiaChengMainUI> diXiaChengMainUI;
    Ref<offstage_ITEM> offstage;
    int allTime = 0;

protected:
    void OnUpdate() override;

private:
    Ref<WaveInfo> waveInfo() const { return roomData ? roomData->wave : nullptr; }
    bool IsCreateRoom() const;
    int WaveLength(int waveIndex) const;
    void CalculatePercents();

    bool selected = false;
    bool subscribed = false;
};

} // namespace game::dungeon
