#pragma once

// A rift room: the seats as heads over the room's scene, the idle show behind them with a name plate over every held
// seat's hero, and while the player holds a seat its time bar with the three protection segments, the hours left
// today, the hourly rewards with the privilege's bonus, the time card, the panel of rewards to collect and the helper.
// The room is built once per window; later room data only refreshes the seats.
//
// The window opens, builds and refreshes the room, answers the mode's results and leaves; each section is a part of
// its own in room/ (the seats, the show, the time bar, the hourly rewards, the time card, the reward panel, the flying
// rewards, the helper), which draws through the fields that the template binds here.

#include "base/List.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
class Camera;
class IEventHandle;
class Slider;
class SoundAudio;
} // namespace game

namespace game {
struct PlayerInfoState;
} // namespace game

namespace game::friends {
class IFriendInviteItem;
}

namespace game::rift {

class ChallengeResult;
class ShiKongLieXiRewardItem;
class HeadItem;
class RoomFightShow;
class RoomFlyingRewards;
class RoomHelper;
class RoomHourlyRewards;
class RoomRewardPanel;
class RoomSeats;
class RoomTimeBar;
class RoomTimeCard;
class PlayerName3D;
class PlayerRoomData;
class UseTimeCardResult;
struct Map_ITEM;
struct fracture_ITEM;

class ShiKongLieXiRoomUI final : public View {
public:
    static void Describe(Class<ShiKongLieXiRoomUI>& c);

    ShiKongLieXiRoomUI();

    void InitRoom(const Ref<PlayerRoomData>& playerRoomData);
    void InitRoomInfo(const Ref<PlayerRoomData>& playerRoomData);
    void RefreshRoomInfo(const Ref<PlayerRoomData>& playerRoomData);
    void EnterOrRefreshRoom(bool playOccupyEff, const Ref<PlayerRoomData>& playerRoomData);
    void ChallengeResult(const Ref<rift::ChallengeResult>& result);
    void MessageShiKongLieXiResult(int state);
    void UseTimeCardNotify(const Ref<UseTimeCardResult>& result);
    void RefreshUseTime(int time);
    void RefreshUseTimeSubTime(int subTime);
    void RefreshMoney();
    void RefreshPrivilege();
    void HidePrivilegeObj();
    void CancelPrivilegeEventHandle();
    void UpdateTimeUI();
    void UseTimeCard();
    void OnClickOpenRewardPanelBtn();
    void CloseReward();
    void OnClickFetchRewardBtn();
    void PlayRewardAni();
    void OnClickInviteHelpBtn();
    void InitInviteUI(const Ref<friends::IFriendInviteItem>& itemUi, const PlayerInfoState& playerState);
    void EnableHelpBtn();
    void OnBeAgreeHelpSuccess();
    void HookEnd();
    void OnEvent(const std::string& sevent, const Value& obj) override;
    void Close() override;

    bool isSuccess = false;
    int SafeTime = 0;
    int EndTime = 0;
    Ref<Map_ITEM> map_item;
    Ref<fracture_ITEM> fractureCfg;
    List<int> heroIDs;
    bool bPlayOccupyEff = false;
    bool isPlaySafeTimeEffect = false;
    bool goneWithScene = false; // destroyed unclosed, as a battle's scene comes in
    List<Ref<Node>> HeroPosTemp;
    List<Ref<HeadItem>> HeadList;
    List<Ref<PlayerName3D>> playerName3Ds;
    bool robotDebug = false;
    List<int> robots{1002, 1004, 1005, 1006, 1007, 1009, 1010, 1011, 1012, 1014, 1015, 1018};

private:
    friend RoomFightShow;
    friend RoomFlyingRewards;
    friend RoomHelper;
    friend RoomHourlyRewards;
    friend RoomRewardPanel;
    friend RoomSeats;
    friend RoomTimeBar;
    friend RoomTimeCard;

    void CreateImp() override;
    void CreateImp(const Value&) override;
    void CreateParts();
    void UpdateView(const FrameTimer& ft) override;
    void DestroyImp() override;
    void OnDestroy() override;
    Task<> Init();
    void InitOfRefreshScene();
    Task<> LoadShiKongLieXiFight();

    Ref<Image> bgImg;
    Ref<Node> cover;
    Ref<Node> headContent;
    Ref<Node> playerNameRoot;
    Ref<Camera> camera3D;
    Ref<Node> TimeInfoObj;
    Ref<Slider> TimeSlider;
    Ref<Label> TimeSlideText;
    List<Ref<Node>> TimeNormalImg;
    List<Ref<Node>> TimeSafeImg;
    List<Ref<SoundAudio>> TimeSafeAudio;
    Ref<Label> CanUseTimeText;
    Ref<Label> moneyCountTxt;
    Ref<Node> moneyRoot;
    List<Ref<Node>> smallPos;
    List<Ref<Node>> middlePos;
    List<Ref<Node>> bigPos;
    List<Ref<Node>> samplePos;
    Ref<Node> MonsterPos;
    List<Ref<Node>> allDiKuais;
    List<Ref<Node>> smallDiKuais;
    List<Ref<Node>> middleDiKuais;
    List<Ref<Node>> bigDiKuais;
    List<Ref<Node>> sampleDiKuais;
    Ref<Node> flyBeginTrans;
    Ref<Node> flyEndTrans;
    float flyRewardTime = 0.5f;
    Ref<Node> rewardPanel;
    Ref<Node> rewardContent;
    Ref<AButton> getRewardBtn;
    Ref<AButton> helpBtn;
    Ref<Node> fightRoot;
    Ref<Node> doorTrans;
    List<Ref<Node>> showRewardIconRoots;
    List<Ref<Label>> showRewardTexts;
    List<Ref<Label>> privilegeTexts;
    Ref<Node> helperGo;
    Ref<Node> helperRoot;
    Ref<Camera> fightCamera;
    Ref<IEventHandle> privilegeEventHandle;

    Ref<RoomSeats> seats;
    Ref<RoomFightShow> show;
    Ref<RoomTimeBar> timeBar;
    Ref<RoomHourlyRewards> hourly;
    Ref<RoomTimeCard> timeCard;
    Ref<RoomRewardPanel> rewards;
    Ref<RoomFlyingRewards> flying;
    Ref<RoomHelper> helper;
};

} // namespace game::rift
