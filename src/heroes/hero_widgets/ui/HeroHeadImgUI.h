/*
 * Declares a card that draws one hero's head and answers to several callers at once: screens
 * through the head card and grid contract, lists through ILoopItem, drags through IDragItem, and
 * the pointer through its click, down and up handlers. SetData supplies the hero; the Show and
 * Hide calls then switch single parts of the card. Whether the pointer does anything rests on the
 * public flags isCanClick, clickResult and canPressEvent, which are kept apart from the hero data.
 * Hero, relation value and original parent are private and reach callers through the getters.
 */
#pragma once

#include "engine/input/PointerEvents.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "ui/touch/Drag.h"
#include "ui/widgets/items/UIChildControl.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
// Held here through Ref alone, so a declaration is enough and the header stays light to include;
// code that calls into one of these types needs its full header.
class EffectInRect;
class RoutineHandle;
class Slider;
class SpliteImg;
class UIEffect;
class View;
} // namespace game

namespace game::hero {
// Appears just as a const reference parameter, which an incomplete type allows.
struct HeroRelationData;
} // namespace game::hero

namespace game::hero_widgets {

/// The head card of one hero. Parts that a template lacks are left alone. SetData may run again on the same card (a
/// recycled cell); it rewrites every part but a non-player hero's name and the click and press registrations, which
/// only ever switch on.
class HeroHeadImgUI final : public UIChildControl,
                            public IDragItem,
                            public IHeroHeadCard,
                            public ILoopItem,
                            public IPointerClickHandler,
                            public IPointerDownHandler,
                            public IPointerUpHandler {
public:
    // The numbering starts at 1, so a zeroed value matches none of the names; clickResult is
    // therefore initialised to None explicitly.
    GAME_ENUM(ClickResultType, None = 1, EnterAndOnlyRead = 2, EnterAndOperate = 3, TempHero = 4);
    // A share of 1 and not a percentage: a hero with 50 of 200 HP stands exactly at 0.25.
    static constexpr float LowHpVal = 0.25f;

    static void Describe(Class<HeroHeadImgUI>& c);

    // The typed way in, taking the head data directly; the overload with a Value and an index is
    // the one that ILoopItem declares for list cells.
    void SetData(const Ref<HeroHeadData>& data);

    // IHeroHeadCard
    Ref<HeroHeadData> headData() const override { return _headData; }
    // Null until a hero has been set, so a caller tests the result before using it.
    Ref<hero::IHero> hero() const override { return _hero; }
    int relationValue() const override { return _relation; }
    Ref<Node> OriParent() const override { return _oriParent; }
    // Records the parent and nothing else: the node is not moved, and recordedParent keeps its
    // value.
    void OriParent(const Ref<Node>& parent) override { _oriParent = parent; }
    // Clears the click flag alone. clickResult keeps its choice and canPressEvent stays as it was,
    // so a card that was registered for presses still has that flag on after this call.
    void CloseOnClickEvent() override { isCanClick = false; }
    void SwitchFightState(bool isFight) override;
    void HighLight() override;
    void HighLightOff() override;
    void ShowRelation() override;
    void SetParentObj(const Ref<Node>& parent) override;
    void SetLocalPostion(Vector3 pos) override;
    // Satisfies the contract with no effect: on this card a call with any background choice
    // changes nothing.
    void ChangeBGImg(HeroHeadBgImg) override {}
    void OpenRaycast() override;
    void CloseRaycast() override;
    void Show() override;
    void Hide() override;
    void ScaleSelf(float scale) override;
    void ShowCloseIcon() override;
    void SetDeadState(bool isDead) override;
    void ShowBattleValueForMyCard() override;
    void HideBattleValueShow() override;
    void ShowBattleValueForOtherPlayerCard(int64_t battleValue) override;
    void Clear() override;
    // Takes two amounts, where SetLowHpPercent takes their ratio: 50 and 200 here correspond to
    // 0.25 there.
    void ShowHpMsg(float currentHp, float MaxHp, bool animate) override;
    void ShowLowHpEffect(int depth) override;
    void SetEffectInRect(const Ref<Camera>& rootCamera, const Ref<Node>& rect) override;
    void ShowSpecial(bool b) override;
    void ChangeHeadNameColor(Color color) override;
    void ShowMpMsg(float mpPrcent, bool isDoTween) override;

    // ICountableGrid
    Ref<Node> GetTransform() const override { return node(); }
    // Returned as held, so it is null on a template that has no such node.
    Ref<Node> GetChildItemRoot() const override { return childItemRoot; }
    // One card stands for one hero, so the count is fixed; the setters for count text, count
    // visibility, rect board and icon tip accept their calls and do nothing, which lets grid code
    // treat this card like its other cells.
    int Count() const override { return 1; }
    void SetCountVisible(bool) override {}
    void SetCountText(const std::string&) override {}
    void SetRectBoardVisible(bool) override {}
    void OnlyShowIcon() override;
    void SetIconTip(const std::string&) override {}
    void SetPos(Vector2 pos) override;
    void SetWH(Vector2 wh) override;
    void SetScale(Vector2 scale) override;

    // ILoopItem
    void SetData(const Value& data, int index) override;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // What screens and tips call besides the contract.
    Ref<Node> Rect() const { return rect; }
    Ref<Node> obj() const { return node(); }
    Ref<Image> GetHeadImg() const { return mainImg; }
    void HideHead();
    void HideQuality();
    void HideName();
    void ShowName();
    void ShowStars();
    void HideStars();
    void HideRelation();
    void HideCloseIcon();
    void ShowRwlationSign();
    void ShowBattleValueDetarlCardView();
    void ShowHeadLevelTxt_smallHead();
    void ShowLevel(bool isShow);
    void ChangeHeadBgIcon(const std::string& id);
    // Overload by colour name; the contract's version takes a Color value.
    void ChangeHeadNameColor(const std::string& colorName);
    void RegisterClickToHeroProperty(bool isOnlyRead);
    // Independent of isCanClick: presses can be on while clicks are off, and the other way round.
    void RegisterPressToHeroProperty() { canPressEvent = true; }
    void SetAsTempHero();
    void SetSelectState(bool select);
    void ShowUsedIcon(bool show);
    void ShowBg(bool show);
    void ShowTip(const std::string& tip);
    void HideTip();
    void ShowLock();
    void HideLock();
    void SetLockLv(int lv);
    void ShowChuZhengState(bool isChuZheng);
    void ShowCareer() {}
    /// The card without a hero: at its parent's origin, with neither head nor quality frame.
    void ShowEmpty();
    // The three lists pair by number with jiBanIcons_1, jiBanIcons_2 and jiBanIcons_3; the private
    // overload of the same name deals with one list and one row of icons.
    void UpdateJiBanIcon(const List<std::string>& skills_1, const List<std::string>& skills_2,
                         const List<std::string>& skills_3);
    /// Shows the low-HP overlay for a ratio of HP.
    void SetLowHpPercent(float val);

    // Both pointer flags start off, so a fresh card is inert until something registers it.
    bool isCanClick = false;
    ClickResultType clickResult = ClickResultType::None;
    bool canPressEvent = false;
    bool isFightNow = false;
    bool showLowEffect = false;

    // References to the parts of the card start here. A template need not have them all, so code
    // that uses one has to allow for null.
    Ref<Label> nameTxt;
    Ref<Image> mainImg;
    Ref<Node> xuanZhongImg;
    Ref<Node> xuanZhongImg_2;
    Ref<Node> DiBanJianBianImg;
    Ref<Image> closeIcon;
    Ref<Label> TxtBattleValue;
    Ref<Image> TxtBattleValue_bg;
    Ref<Node> levelRoot;
    Ref<Label> LevelTxt;
    List<Ref<Image>> stars;
    Ref<Node> starRoot;
    Ref<Image> qualityHeadBg;
    Ref<Slider> HpSlider;
    Ref<Label> relationNumTxt;
    Ref<Slider> relationNumSlider;
    Ref<Node> rect;
    Ref<Node> specialObj;
    Ref<Image> headBg;
    Ref<Node> AniRoot;
    float BattleUpOffset = 0;
    Ref<Node> InBattleSign;
    Ref<Node> RelationObj;
    Ref<Image> RelationLevelImg;
    Ref<Label> RelationLevelTxt;
    // Differs from RelationLevelTxt just in the case of its first letter. They are two separate
    // labels, so a slip between them compiles and writes to the wrong one.
    Ref<Label> relationLevelTxt;
    Ref<Node> LianXieRoot;
    Ref<Label> LianXieTxt;
    Ref<Node> LowEffVal;
    Ref<Node> LowEffParent;
    Ref<Node> StandardHpRect;
    Ref<EffectInRect> effectInRect;
    List<Ref<Node>> LianXieObjs;
    List<Ref<Node>> LianXieSimpleObj;
    // One list for each numbered argument of the public UpdateJiBanIcon, so their order matters.
    List<Ref<Image>> jiBanIcons_1;
    List<Ref<Image>> jiBanIcons_2;
    List<Ref<Image>> jiBanIcons_3;
    List<Ref<Image>> jiBanIcons_Simple;
    Ref<Label> nowLianXieTeam;
    Ref<Node> ChuZhengObj;
    Ref<Node> selectGo;
    Ref<Label> tipTxt;
    Ref<Node> lockGo;
    Ref<Label> lockLvTxt;
    Ref<Node> usedGo;
    Ref<Node> bgGo;
    Ref<Node> JobSign;
    Ref<Label> JobTxt;
    Ref<Node> HeroPositionObj;
    Ref<Node> frontPosDi;
    Ref<Node> backPosDi;
    Ref<Node> allPosDi;
    Ref<Label> heroPositionTxt;
    Ref<Node> childItemRoot;
    Ref<Node> mpObj;
    Ref<SpliteImg> mpSpliteImg;
    Ref<Label> mpCountText;
    Ref<Slider> mpSlider;

    /// The low-HP effects made so far; the last is the live one.
    Ref<UIEffect> LowHpEffect;

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetRelationShow();
    void ShowRelationName(const hero::HeroRelationData& relation);
    void InitStar();
    void ShowOrHideJiBanObjs(bool isShow);
    // Static, so it sees nothing but its arguments: the icons to fill must be passed in, and no
    // state of the card can influence the result.
    static void UpdateJiBanIcon(const List<std::string>& skills, const List<Ref<Image>>& icons);
    // Static for the same reason; the slider to move is an argument, so one routine can serve
    // several bars.
    static void SetBar(const Ref<Slider>& slider, float value, bool isDoTween);
    /// The window is opened on the template; a long press also listens for its close.
    Task<> OpenGrowUp(int heroID, grow_up::HeroGrowUpInfoState state, bool byPress);
    Routine StartTime();
    void OnGrowUpClose(const Ref<View>& view);

    Ref<HeroHeadData> _headData;
    Ref<hero::IHero> _hero;
    // Reported as it stands by relationValue(), so a card without data answers 0.
    int _relation = 0;
    Ref<Node> _oriParent;
    // A flag of its own, because a null _oriParent cannot tell "not recorded yet" from "recorded
    // while there was no parent".
    bool recordedParent = false;
    Ref<Image> parentImg;
    Ref<RoutineHandle> pressRoutine;
};

} // namespace game::hero_widgets
