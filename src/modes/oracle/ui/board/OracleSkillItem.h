#pragma once

// The board's small widgets of skill items and stars: a held item's button with its count, the tip that confirms a
// use, and one star of the star counter.

#include "base/Callback.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
}

namespace game::oracle {

struct Oracle_item_effect;

class OracleSkillItem final : public UIItemWidget {
public:
    static void Describe(Class<OracleSkillItem>& c);

    /// Healing items first ask for a hero through `openReplyHeroHpUI`.
    void Init(int id, int count, Action<const Ref<Oracle_item_effect>&> openReplyHeroHpUI);
    void SetCount(int count);
    /// Shows the count as it will be once `sub` are used.
    void ShowSubCount(int sub);
    void ResetShowCount();
    void OnlyShowIcon(int id);
    void EnableButton(bool enable);
    void OnClickUseSkillItemBtn();

    Ref<Image> iconImg;
    Ref<Label> countTxt;
    Ref<Node> countObj;
    Ref<AButton> aButton;
    int itemId = -1;
    int itemCount = -1;
    Action<const Ref<Oracle_item_effect>&> openReplyHeroHpUI;

private:
    Task<> Use();
};

class OracleUseSkillItemTip final : public View {
public:
    static void Describe(Class<OracleUseSkillItemTip>& c);

    void Init(int skillID);
    void Show() override;
    void OnClickSureBtn();
    void OnClickCloseBtn();

    Ref<Label> Title;
    Ref<Label> ItemName;
    Ref<Label> ItemDesc;
    Ref<Label> FuncMsg;
    Ref<Label> ItemCount;
    Ref<Image> ItemIcon;
    Ref<Node> SureBtn;
    Action<> OnClickAction;

private:
    void CreateImp() override;
};

class OracleStarItem final : public UIItemWidget {
public:
    static void Describe(Class<OracleStarItem>& c);

    void SetLight(bool light);

    Ref<Node> bgObj;
    Ref<Node> starObj;
};

} // namespace game::oracle
