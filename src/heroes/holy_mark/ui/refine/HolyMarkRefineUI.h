#pragma once

// The window "HolyMarkRefine": a Gold mark's secondary lines beside those of the refine candidate, lock toggles that
// keep lines, the price of the current number of locks in up to two currencies, the change of battle value, and what
// the mark gives back. A candidate is saved or dropped; until then the locks stay frozen.

#include "base/Event.h"
#include "engine/math/Color.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/holy_mark/Tables.h"
#include "records/holy_mark/HolyMarkData.h"
#include "ui/windows/View.h"

#include <optional>

namespace game {
class Label;
class Toggle;
class UINodeBaseTween;
class UINodeListTween;
} // namespace game

namespace game::money {
class MoneyIconUI;
}

namespace game::holy_mark {

class HolyMarkRefineUI;

/// One secondary line: "UI/HolyMark/HolyMarkRefineItem".
class HolyMarkRefineItem final : public UIItemWidget {
public:
    static void Describe(Class<HolyMarkRefineItem>& c);

    void InitSubPros(HolyMarkRefineUI& _root, int _pos, const Ref<DBHolyMarkData>& _oldDB,
                     const Ref<DBHolyMarkData>& _newDB, Action<bool, int> _toggleAction, bool isFirst);
    void Refresh();
    void LockToggle(bool isLock);
    void ToggleChange(bool isOn);

    Ref<Node> newInfo;
    Ref<Node> oldInfo;
    Ref<Node> arrow;
    Ref<Toggle> toggle;
    Ref<Node> Select;
    Ref<Node> UnSelect;
    Action<bool, int> toggleAction;
    int pos = 0;
    Weak<HolyMarkRefineUI> root;
    Ref<DBHolyMarkData> oldDB;
    Ref<DBHolyMarkData> newDB;

private:
    void OnLateUpdate() override;
    void ShowLine(const Ref<Node>& pane, const Ref<DBHolyMarkData>& mark, bool isWenHao);
};

class HolyMarkRefineUI final : public View {
public:
    static void Describe(Class<HolyMarkRefineUI>& c);

    void Init(const Ref<hero::IHero>& _hero, Guid guid);
    void ToggleAction(bool bCheck, int index);
    void RefreshConsumeMoney(bool b);
    bool IsMaxLock() const;

    Task<> RefineBtnClick();
    Task<> DontSaveBtnClick();
    Task<> SaveBtnClick();
    void BuyBtnClick();
    void BuyBtn2Click();
    Task<> Return();
    void HelpBtn();

    void RefineMarkSucc(const Ref<backpack::IItem>& item);
    void SaveRefineMarkSucc();
    void RefineTween();
    void SaveTween();

    List<int> lockList;
    Ref<DBHolyMarkData> dbHolyMarkData;
    Ref<DBHolyMarkData> newDBHolyMarkData;
    Ref<Node> subContent;
    Ref<Label> NumTextTween;
    Ref<Label> NumText2Tween;
    Ref<Label> UseNumText;
    Ref<Label> UseNumText2;
    Ref<Node> RefineObj;
    Ref<Node> SaveRefineObj;
    Ref<money::MoneyIconUI> MoneyIcon;
    Ref<money::MoneyIconUI> MoneyIcon2;
    Ref<money::MoneyIconUI> UseMoneyIcon;
    Ref<money::MoneyIconUI> UseMoneyIcon2;
    Ref<UINodeListTween> nodeListTween;
    std::optional<MakeShapeConsumeItem> mConsume;
    Ref<Label> SubProsNumText;
    Ref<Node> OldMainContent;
    Ref<Node> NewMainContent;
    Ref<Node> OldItemRoot;
    Ref<Node> NewItemRoot;
    Ref<Label> OldNameText;
    Ref<Label> NewNameText;
    Ref<Node> NewBattleObj;
    Ref<Label> NewBattleText;
    Ref<Node> NewBattleUp;
    Ref<Node> NewBattleDown;
    Color NewBattleUpColor{78 / 255.0f, 229 / 255.0f, 142 / 255.0f, 1};
    Color NewBattleDownColor{1, 126 / 255.0f, 126 / 255.0f, 1};
    Ref<Label> functionTipTxt;
    Dict<int, Ref<HolyMarkRefineItem>> allHoleMarkDic;
    Event<bool> lockTogAct;
    bool isInit = true;
    bool battleDown = false;
    Ref<hero::IHero> hero;

private:
    void CreateImp() override;
    void CreateImp(const Value&) override {}
    void OnEnable() override;
    void OnDisable() override;
    /// Whether the list tween still plays.
    bool Tweening() const;
    void PlayPanes(bool candidate);
    void Buy(int index);
    int64_t Battle(const Ref<DBHolyMarkData>& mark, const Ref<DBHolyMarkData>& other) const;
};

} // namespace game::holy_mark
