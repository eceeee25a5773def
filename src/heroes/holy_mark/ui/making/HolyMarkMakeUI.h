#pragma once

// The window "HolyMarkMake": the make modes on a turning ring, one tab per make level, the level's luck bar, the
// prices and materials of a normal and a senior make, and the panel where new marks appear. Dragging turns the ring;
// when the drag ends it turns on by itself until the nearest mode stands in front, and that mode is chosen. The ring's
// modes are `MakeMenuItem`s and the level tabs `HolyMarkFilterBtn`s.

#include "base/Callback.h"
#include "base/Event.h"
#include "engine/math/Color.h"
#include "heroes/holy_mark/ui/making/HolyMarkFilterBtn.h"
#include "heroes/holy_mark/ui/making/MakeMenuItem.h"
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

} // namespace game::holy_mark
