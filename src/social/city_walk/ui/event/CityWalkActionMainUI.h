#pragma once

// A visit to one hero met in the city: the hero before the background of the place, and a menu of what the hero offers
// now. Each event is paid and asked of the server here; its gains end in the event reward window, whose closing brings
// the menu back. Opening, the menu and leaving are in CityWalkActionMainUI.cpp; the gains and the heart-up gauge in
// CityWalkActionMainUIResults.cpp; the talks in CityWalkActionMainUITalks.cpp; meals and dates in
// CityWalkActionMainUIFood.cpp.

#include "base/Callback.h"
#include "base/Dict.h"
#include "engine/scene/Routine.h"
#include "records/city_walk/Enums.h"
#include "ui/windows/View.h"

namespace game {
class Slider;
class UINodeBaseTween;
} // namespace game
namespace game::money {
class SC_Money_Item;
class TopMoneyItemUI;
} // namespace game::money
namespace game::talk {
class ITalkBGCommonUI;
class ITalkSelectCommonUI;
class ITalkUILogic;
struct TalkOptionUIData;
} // namespace game::talk

namespace game::city_walk {

class CitywalkActionData;
class CityWalkHero;
class CityWalkSendGiftMgrUI;
struct common_social_ITEM;
struct scene_meet_s_ITEM;
struct social_ITEM;
struct option_ITEM;

class CityWalkActionMainUI final : public View {
public:
    static void Describe(Class<CityWalkActionMainUI>& c);

    static constexpr int MaxTopics = 4;
    /// Draws `count` rising positions in [min, max) of the answers that go to the end of the list, each taken from
    /// the list as the earlier ones left it. Random; a test may fix it.
    static List<int> (*DrawMovedAnswers)(int count, int min, int max);

    // Opening, the menu and leaving.
    /// The greeting has ended: the opening tweens play again.
    void ShowInitAni();
    void UpdateActionMsg(bool setActionRoot);
    void EnterAction(int id);
    void Return();
    void Exit();
    void ReturnActionMain() { UpdateActionMsg(true); }
    void SwitchToBorderState(bool state, bool titleState);
    void SetAction(eCityEvent action);
    void HideActionMsg() { SetActive(actionMsgRoot, false); }
    void ShowActionMsg() {}
    void ShowGoldMoneyItem();
    void HideGoldMoneyItem();
    void ShowTopActionPointObj();
    void HideTopActionPointObj();
    void ShowCaiQuanTip() { SetActive(CaiQuanTip, true); }
    void HideCaiQuanTip() { SetActive(CaiQuanTip, false); }
    void MaskAll() { SetActive(ActionMask, true); }
    void ClearMask() { SetActive(ActionMask, false); }
    void EnterHeroMsgShow();
    void CloseTopHeroMsgShow();
    int HeroID() const;
    /// The place's picture for the hour, behind every talk of the window.
    const std::string& touMing() const;

    // Results.
    Task<> AddHeartUpValueAndRelationValueAsync(int heartUpValue, int reValue, int level, eCityEvent eCity,
                                                Action<> callBack);
    Task<> AddRelationValueAsync(int value, int level, eCityEvent eCity, Action<> callBack);
    void AddXinWuRewardAsync(const Dict<int, int>& items);
    void RefreshSlider(bool IsInit);

    const Ref<CityWalkHero>& Hero() const { return cityWalkHero; }
    eCityEvent NowAction() const { return nowAction; }

    Ref<Node> ExitBtn;
    Ref<Node> ActionRoot;
    Ref<Node> ActionMask;
    Ref<Node> XianLiao_btn;
    Ref<Node> TanXin_btn;
    Ref<Node> QinTing_btn;
    Ref<Node> MeiShi_btn;
    Ref<Node> YueHui_btn;
    Ref<Node> SendGift_btn;
    Ref<Node> CaiQuan_btn;
    Ref<Node> CaiQuanBtn_GrayRoot;
    Ref<Node> TalkBGUIRoot;
    Ref<Slider> caiquanJinDu;
    Ref<Label> caiquanCount;
    Ref<Node> CaiQuanTip;
    Ref<Node> AniRoot;
    Ref<Node> Food_AniRoot;
    Ref<Node> YueHui_AniRoot;
    Ref<Slider> aniSlider;
    float aniTime = 1;
    Ref<Node> title;
    Ref<Node> Border;
    Ref<Node> DiBuHuaWen;
    Ref<money::TopMoneyItemUI> moneyTop_CityWalkActioPoint;
    Ref<money::TopMoneyItemUI> GoldMoneyTopItem;
    Ref<Node> sendGiftMgrRoot;
    Ref<Node> SendGiftObjBG;
    List<Ref<UINodeBaseTween>> InitTweens;
    Ref<Node> actionMsgRoot;
    Ref<Label> actionType;
    Ref<Label> actionInfo;
    Ref<Node> normalItemSignObj;
    Ref<Node> normaliItemSignRoot;
    List<Ref<Node>> SpecialItemSignObjs;
    List<Ref<Node>> SpecialItemSignRoots;
    Ref<Slider> HeartUpVSlider;
    Ref<Label> heartUpValuesTxt;
    Ref<Node> FillObj;
    Ref<Node> RewardKeepsakeRoot;

    /// The gift panel has closed itself: its shade goes, and the next gift event makes a new panel.
    void OnSendGiftClosed(const CityWalkSendGiftMgrUI* panel);

private:
    void OnCreate() override;
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    bool RefreshView() override;
    void OnUpdate() override;

    void InitItemSign(int itemID);
    void UpdateBG(bool isInit);
    void ShowFingerEnergy();
    void OnFingerEnergyReset(int) { ShowFingerEnergy(); }
    void OnMoneyChange(const Ref<money::SC_Money_Item>& item);
    void OnRelationStageUp(int heroID, int stage) { ReLevel = stage; }
    void OnHeartUpLevelUp(int heroID, int level);
    /// Closes the window, after opening the city when the visit asks for it.
    Task<> LeaveAsync();
    Task<> EnterSendGift();
    Task<> EnterFingerPlay();
    bool IsSendGift() const;
    bool CloseSendGiftUI();
    /// Plays a talk of the window over the place's picture; false when it cannot play.
    bool PlayTalk(int talkID, Action<> onEnd);
    /// The same for a step of an event: a script that cannot play logs and brings the menu back.
    bool PlayFlowTalk(int talkID, Action<> onEnd);
    void OpenTopHeroMsgShow();
    /// A choice list over the window that leaves the window's own controls in reach; null when none opens.
    Task<Ref<talk::ITalkSelectCommonUI>> OpenChoiceList();

    // Results.
    void OnGaugeArrived();
    void ShowKeepsakes(const List<int>& ids, int displayType);

    // Talks.
    void EnterXianLiao();
    void EnterTanXin();
    Task<> ShowXIanLiaoOrTanXinAsync(eCityEvent kind);
    void OnTopicChosen(eCityEvent kind, int socialID);
    /// Offers the answers to the topic once the server has accepted it; a topic refused brings the menu back.
    Task<> ShowAnswersAsync(eCityEvent kind, Ref<social_ITEM> social, Task<bool> accepted);
    void OnAnswerChosen(eCityEvent kind, Ref<option_ITEM> options, int position);
    Task<> EnterQinTing();
    Task<> QingTingOver(int socialID);

    // Meals and dates.
    void EnterMeiShi() { EnterFoodOrDate(eCityEvent::Delicious_food); }
    void EnterYueHui() { EnterFoodOrDate(eCityEvent::Appointment); }
    void EnterFoodOrDate(eCityEvent kind);
    Task<> ShowChoicesAsync(eCityEvent kind);
    Task<> OnChoiceMade(eCityEvent kind, int contentID);
    /// The comment of a grade, then its gains; false, with a line, for a grade without them.
    bool Comment(eCityEvent kind, int grade);
    Routine PlayAni(eCityEvent eve, Action<> over);

    Ref<CitywalkActionData> actionData;
    Ref<CityWalkHero> cityWalkHero;
    Ref<common_social_ITEM> csItem;
    Ref<scene_meet_s_ITEM> senceMeetItem;
    Ref<talk::ITalkBGCommonUI> BG;
    bool isNight = false;
    std::string placeImgDay;
    std::string placeImgNight;
    eCityEvent nowAction = eCityEvent::None;
    Ref<talk::ITalkSelectCommonUI> commonUI;
    Ref<CityWalkSendGiftMgrUI> sendGiftMgr;
    /// The open list of topics or answers, which leaving closes too.
    Ref<talk::ITalkSelectCommonUI> talkList;
    float handleTime = 0;
    bool isAning = false;
    bool IsHeartUpFill = false;
    bool IsHeartUpLevelUp = false;
    bool justFilled = false;
    int ReLevel = -1;
};

} // namespace game::city_walk
