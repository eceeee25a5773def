#pragma once

// The window "HolyMarkMake": the make modes on a turning ring, one tab per make level, the level's luck bar, the
// prices and materials of a normal and a senior make, and the panel where new marks appear. Dragging turns the ring;
// when the drag ends it turns on by itself until the nearest mode stands in front, and that mode is chosen.

#include "base/Callback.h"
#include "base/Event.h"
#include "engine/math/Color.h"
#include "records/holy_mark/HolyMarkData.h"
#include "ui/widgets/layout/EllipseCarousel.h"
#include "ui/windows/View.h"

#include <cfloat>

namespace game {
class Image;
class Label;
class MoveEventNode;
class Slider;
class Toggle;
class ToggleGroup;
class UINodeBaseTween;
class UINodeSliderTextTween;
} // namespace game

namespace game::backpack {
class IItemGrid;
}
namespace game::money {
class MoneyIconUI;
}

namespace game::holy_mark {

class HolyMarkGridTipItem;
struct makemark_ITEM;

/// The spread of the places that the ring's items have taken; it only widens.
struct RangeValue {
    float max = -FLT_MAX;
    float min = FLT_MAX;

    void SetValue(float value) {
        if (value >= max)
            max = value;
        if (value <= min)
            min = value;
    }
    float AllValue() const { return max - min; }
    bool isZero() const { return AllValue() <= 0.01f; }
};

/// A menu item of the ring with its make mode.
struct HolyMarkTransInfo {
    Ref<Node> trans;
    int id = -1;
};

/// The outcome of the make check, with the player level or money type it lacks.
GAME_ENUM(MakeJudgeEnum, Success = 0, NotFindItem = 1, Level = 2, Money = 3, Mater = 4);
struct MakeJudge {
    MakeJudgeEnum statu = MakeJudgeEnum::Success;
    int param = 0;
};

/// One mode of the ring: "UI/HolyMark/MakeMenuItem".
class MakeMenuItem final : public UIItemWidget {
public:
    static void Describe(Class<MakeMenuItem>& c);

    void Init(int type, int lv);
    void Refresh();
    void Refresh(int lv);
    void SetSelect(bool check);
    void ShowEff();
    void HideEff();
    void SetEffectDepth(int depth);
    void RunTween();
    void RefreshCanMakeEff(int lv);
    void MakeHolyMarkSucc();

    Ref<Image> icon;
    Ref<Image> bg;
    float selectA = 255;
    float noSelectA = 198;
    Ref<UINodeBaseTween> fadeInTween;
    Ref<UINodeBaseTween> fadeOutTween;
    Ref<Node> animator;
    int mType = 0;
    int mMaxLv = 0;
    int mCurLv = 0;
    Ref<Node> canMarkEffGo;
    Ref<Node> effGO;
    int effDepth = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// One level tab: "UI/HolyMark/FilterBtn".
class HolyMarkFilterBtn final : public UIItemWidget {
public:
    static void Describe(Class<HolyMarkFilterBtn>& c);

    void Init(int lv, Action<int> callback, const Ref<ToggleGroup>& toggleGroup);
    void SetInteract(bool isInteract);
    void SetOpenLv(int lv) { OpenPlayerLv = lv; }
    void Select();
    void IsShow(bool isShow);
    int Lv() const { return lv; }
    void OnTogSelect(bool isOn);
    void OnClickBtn();

    Ref<Label> nameTxt;
    Ref<Toggle> toggle;
    Ref<Node> btn;
    int lv = 0;
    Action<int> CallBack;
    int OpenPlayerLv = 0;
};

/// A card of the card carousel.
class HolyMarkMakeItem final : public UIItemWidget {
public:
    static void Describe(Class<HolyMarkMakeItem>& c);

    void InitData(int _type, Action<int> _action);
    void Select(bool b);

    Ref<Node> Checkmark;
    int mType = 0;
    int pos = 0;
    Action<int> action; // kept, never raised
};

class HolyMarkMakeUI final : public View {
public:
    static void Describe(Class<HolyMarkMakeUI>& c);

    void SetSelectType(int mod, int lv);
    void Close() override;

    void MakeBtn() { Make(false); }
    void SeniorMakeBtn() { Make(true); }
    void OnClickOpenMakeUI();
    void OnClickCloseMakeUI();
    void OnClickOpenTip();
    void OnClickCloseTip();
    void CloseTip();
    bool IsMakeUIOpen() const;
    bool ClickCloseMakeUI();
    Ref<HolyMarkGridTipItem> LoadHolyMarkTip(const Ref<DBHolyMarkData>& data, const Ref<Node>& parent,
                                             Action<> closeCallback, bool isNewTipUI);
    static std::string GetNameByType(int type);
    static bool GetTipByType(int type, std::string& msg, std::string& funcMsg);

    // Choosing.
    void SelectChange(int id);
    void ClickFilterBtn(int lv);
    void RefreshMakeInfo(bool isMakeSuc);
    void RefreshExpBufer();
    /// Moves the luck bar's glow to `value` of its length and masks its line's particles up to there.
    void SetBufferSliderValue(float value);
    void RefreshLucky();
    void RefreshConsumeMoney(bool b);
    void MakeHolyMarkSucc(const List<Ref<DBHolyMarkData>>& list);
    Ref<Node> RefreshMarkSuccPart(const List<Ref<DBHolyMarkData>>& list);
    int GetSliderMaxCount() const;

    // The ring.
    void InitHolyMarkMake(int type);
    void InitHolyMarkList(const List<int>& menuList);
    void SetTarAngle(int tarIndex);
    EllipseCarousel::MoveNodeData* GetMoveDataById(int id);
    void GetCloseToAngle(bool isEnd);
    int GetHolyUnlockMaxLv(int mod) const;
    void CalculRange();
    void UpdateCloseTarIndex(float seconds);
    void UpdatePos(float seconds);
    void RefreshMenuItem();
    void RefreshOtherHolyMark();

    Event<> CloseCallBack;

    int curSelectIndex = -1;
    int selectHolyMarkLevel = 1;
    int openSelectMod = -1;
    List<int> holyMarkLv;
    List<Ref<HolyMarkFilterBtn>> filterBtns;
    int makeSliderCount = 0;
    List<Ref<backpack::IItemGrid>> itemList;
    Dict<int, int> haveItemTotalCountDic;
    Dict<int, int> needItemSingleCountDic;
    int makeCount = 0;
    Color canMakeCor{120 / 255.0f, 229 / 255.0f, 120 / 255.0f, 1};
    Color cantMakeCor{1, 1, 1, 1};

    Ref<Node> playerRoot;
    Ref<Node> Content;
    Ref<Node> filterContent;
    Ref<Label> holyMarkNameTxt;
    Ref<Label> lvTxt;
    Ref<UINodeSliderTextTween> uINodeSliderTextTween;
    Ref<Label> sliderTxt;
    Ref<Node> sliderSpitGroup;
    Ref<Node> sliderBg;
    Ref<Node> sliderEffLine;
    Ref<Node> sliderEffPoint;
    Ref<Label> TipsText;
    Ref<Label> seniorLuckText;
    Ref<Label> moneyText;
    Ref<money::MoneyIconUI> MoneyIcon;
    Ref<Label> seniorMoneyText;
    Ref<money::MoneyIconUI> seniorMoneyIcon;
    Ref<Node> makeBtn;
    Ref<Node> seniorMakeBtn;
    Ref<Node> ItemContent;
    Ref<Node> MakeUI;
    Ref<Image> MakeUIIcon;
    Ref<Label> makeUIHolyMarkNameTxt;
    Ref<Label> makeUILvTxt;
    Ref<Node> MarkSuccPart;
    Ref<Node> rightTipRoot;
    Ref<Node> closeTipBtnGo;
    Ref<Node> Tip;
    Ref<Label> TipName;
    Ref<Label> TipMsg;
    Ref<Label> TipFuncMsg;
    Ref<Node> blockGo;
    List<Ref<Node>> CNLayout;
    List<Ref<Node>> JPLayout;

    // The ring's state.
    float m_xWidth = 300;
    float m_yHeight = 100;
    Vector2 m_centerPos;
    float moveSpeed = 2;
    float yEffRate = 0.5f;
    Vector2 scaleRate{0.5f, 1};
    Vector2 blurRate{0, 0.01f};
    float colseRatateSpeed = 1;
    float midAngle = 270;
    float midUpAngle = 90;
    Ref<MoveEventNode> m_moveEvent;
    Ref<MoveEventNode> m_moveEvent1;
    bool _mouseMoveing = false;
    Vector3 _moveOffsetPos;
    int closeTarIndex = -1;
    bool isCloseTarIndex = false;
    RangeValue m_rangeX;
    RangeValue m_rangeY;
    List<HolyMarkTransInfo> holyMarkItems;
    List<EllipseCarousel::MoveNodeData> m_moveDatas;
    List<Ref<MakeMenuItem>> allMakeMenuList;

private:
    void OnCreate() override;
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void SelectChange();
    void InitSynthetise();
    void RefreshMakeBtnState();
    void SplitBar();
    void AttachDrag(const Ref<MoveEventNode>& area);
    Ref<makemark_ITEM> MakeRow() const;
    int Luck() const;
    int LuckCap() const;
    MakeJudge GetJudge(bool isSenior) const;
    void Make(bool isSenior);
    void Grid_clickAction(const Ref<backpack::IItemGrid>& grid);
    Routine PlayMarkSuccEffect(List<Ref<DBHolyMarkData>> list);
    Routine MakeHolyMarkSuccRefreshExp();
};

/// Lays out ten cards on an ellipse and turns them a step at a time. No window holds it yet.
class HolyMarkCardMove final : public Component {
public:
    static void Describe(Class<HolyMarkCardMove>& c);

    void init();
    void setPosition(int index, bool userTweener);
    void setDeeps(int index);
    void OnLeftBtnClick();
    void RightBtnClick();

    Ref<Node> markTemplateItem;
    Ref<Node> CardMoveCircle;
    List<Ref<Node>> objList;
    int halfSize = 0;
    Vector2 screenCenterPos;
    float startAngle = 0;
    float deltaAngle = 0;
    float moveSpeed = 0;
    float A = 200;
    float B = 70;

private:
    void OnEnable() override;
};

} // namespace game::holy_mark
