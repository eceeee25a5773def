#pragma once

// The room editor, "RoomMainUI": the room's nine slots as boxes with models, the own heroes as cards, the seats with
// their heads and marks, the stage's battle values, the fetters and, in a matched room, the editing count-down. The
// player places heroes only in his own lane; the others' placements arrive as the dungeon logic's events. The picker,
// the overlay, the fetter marks and what goes with them are the shared editor's parts (team::TeamEditorBase); this
// class adds what the rooms add: the seats, the lanes, the buttons, the count-down and the placements it sends.

#include "base/Guid.h"
#include "battle/team/api/ITeam.h"
#include "battle/team/api/TeamEditorBase.h"
#include "battle/team/api/Windows.h"
#include "records/dungeon/RoomData.h"
#include "social/guide/api/GuideEnum.h"

namespace game {
class AButton;
class Label;
class MessgeBoxRequest;
} // namespace game

namespace game::hero {
class IHero;
class IHeroPublic;
} // namespace game::hero

namespace game::hero_widgets {
class HeroHeadData;
}

namespace game::team {
class BoxUI_2;
}

namespace game::dungeon {

class PlayerHeadImgSlot;
class StageMsgInTeam_DiXiaCheng;
class TeamOrganizeUI_DiXiaCheng;

class TeamEditorUI_DiXiaCheng final : public team::TeamEditorBase {
public:
    static void Describe(Class<TeamEditorUI_DiXiaCheng>& c);

    static constexpr int TitleText = 431;
    static constexpr int CountdownText = 557;
    static constexpr int OwnerLeaveBox = 347;
    static constexpr int LeaveWithHeroesBox = 330;
    static constexpr int KickBox = 346;
    static constexpr int NobodyToInviteTip = 333;
    static constexpr int OtherLaneTip = 359;
    static constexpr int NoHealthTip = 205;
    static constexpr int PlaceHeroGuideEvent = 8;

    // Bound to the controls.
    void Leave();
    void Apply();
    void CancelApply();
    Task<> StartInvite();
    void OnClickKickPlayerByPos1() { KickPlayerByPos(1); }
    void OnClickKickPlayerByPos2() { KickPlayerByPos(2); }

    Ref<hero::IHero> GetHero(int BoxID) const;
    int GetFrontHero(int index) const override;
    /// The room's slots, the own heroes as they are now.
    team::HeroBattleDataExts GetHeroExts() const override;
    void UpdateJiBanEffect(const List<int>* relationPos);
    void RefreshBattleBtnState();

    // Placement.
    bool CanDragDown(int fromPos, int toPos);
    Task<> ModelDragScussess(int formPos, int toPos);
    Task<> BoxClick(Ref<team::BoxUI_2> box);
    void HighLightCardAct(bool isShow, int cardID) override;
    bool AddHero(int pos, Guid heroId);
    void ExchangeHero(int from, int to);
    void PlaceTeam();

    /// The text of a count-down: minutes and seconds, each below ten with the leading zero.
    static std::string TimeText(int remaining);

    Ref<TeamOrganizeUI_DiXiaCheng> teamOrganizeUI;
    Ref<Node> EditTeamTimeOutParent;
    Ref<Label> EditTeamTimeOutTxt;
    List<Ref<PlayerHeadImgSlot>> playerHeads;
    Ref<AButton> goToBattleBtn;
    Ref<AButton> prepareBattleBtn;
    Ref<AButton> cancelBattleBtn;
    Ref<StageMsgInTeam_DiXiaCheng> teamMsgShow;
    Ref<Node> inviteCutOffTime;

    float handleTime = 0;
    bool isEditTeam = false;
    int EndEditTeamTime = 0;
    Guid roomGuid;
    Ref<AButton> currentBattleBtn;
    Ref<team::TeamEditorWindowData> data;
    Ref<MessgeBoxRequest> leaveRoomMessageBoxHandle;
    Ref<team::SpecilaTeamData> specialTeamData;
    bool isSend = false;

protected:
    void OnCreate() override;
    void CreateImp() override;
    void UpdateView(const FrameTimer& ft) override;

private:
    void Clear(Guid room, int position, Guid player);
    void OnAddCard(Guid room, Guid player, const Ref<hero::HeroBattleDataExt>& hero, int slot);
    void OnRemoveCard(Guid room, int slot);
    void OnChangeCardPos(Guid room, int from, int to);
    void OnEnterRoom(Guid room, Guid player, int position);
    void EnterInvitedRoom() { Leave(); }
    void OnConfirm(Guid room, Guid player);
    void OnCancelConfirm(Guid room, Guid player);
    void OnUpdateBattleHero(Guid room, int slot, const Ref<hero::HeroBattleDataExt>& hero);
    void DoGuideEvent(guide::GuideEnum::EventType type, const List<int>& params);
    Routine HeroBattleUp(int pos, int heroID);
    Task<> HeroBattleUpAsync(int pos, int heroID);
    /// The model, the cards and the highlights after a placement the server accepted.
    bool ShowPlaced(const Ref<team::BoxUI_2>& box, const Ref<hero::IHero>& hero, const Ref<hero::IHero>& previous);
    void KickPlayerByPos(int position);
    void StartEditTeamTimeOut();
    void ShowTimeOut();
    void LeaveCausedByTimeOut();
    void ShowNames();
    void RefreshStagePanel();
    List<Ref<hero::IHero>> GuideOrderedHeroes() const;
};

} // namespace game::dungeon
