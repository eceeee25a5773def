#pragma once

// "YinZiGridTip": one slot's factor with its attributes, texts and owned count, and one of four buttons: placed, use,
// go to the synthesis or go to the sources. The find panel slides in beside it with a trail of the items looked for:
// for the last one either its recipe with a synthesise button, or its sources.

#include "base/Callback.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "engine/math/Vector.h"
#include "heroes/hero/api/IHero.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
class Label;
} // namespace game

namespace game::factor {

/// One entry of the trail.
class FactorLinkItem final : public UIItemWidget {
public:
    static void Describe(Class<FactorLinkItem>& c);

    static constexpr const char* Path = "UI/Factor/FactorLinkItem";

    void Init(Action<const Ref<backpack::IItem>&> onSelect, const Ref<backpack::IItem>& item, bool bLast);

    Ref<Node> itemRoot;
    Ref<Node> link;
    Ref<Label> name;
};

class YinZiGridTip final : public View {
public:
    static void Describe(Class<YinZiGridTip>& c);

    void SetData(int factor_id, const Ref<hero::IHero>& hero, bool isEquip, int slotIndex);

    void Use();
    void goToSynthetise();
    void gotoFind();
    void Synthetise();
    void FindReturn() { Return(); }
    void Return();

    Ref<Node> UseObj;
    Ref<Node> FindObj;
    Ref<Node> SynthetiseObj;
    Ref<Node> GetObj;
    Ref<Label> useName;
    Ref<Label> findName;
    Ref<Node> prosTransform;
    Ref<Node> itemRoot;
    Ref<Node> fartherRoot;
    Ref<Node> levelObj;
    Ref<Label> levelNum;
    Ref<Label> hasNum;
    Ref<AButton> useNormalBtn;
    Ref<Node> equipedBtn;
    Ref<Node> goFindBtn;
    Ref<AButton> goSynthetiseBtn;
    Ref<AButton> synthetiseNormalBtn;
    Ref<Node> YinziSynthetise;
    Ref<Node> GoodsSourceContent;
    Ref<Node> GoodsLinkContent;
    Ref<Node> findReturnBtn;
    Ref<Label> tipTxt;
    Ref<Label> functionTipTxt;
    float UseObjMoveDis = 160;
    float FindObjMoveDis = 160;
    float moveTime = 0.3f;

    Ref<hero::IHero> hero;
    int mSlotIndex = 0;
    int mFactorID = 0;
    bool mbEquip = false;
    Vector3 FindObjPos;
    Vector3 UseObjPos;
    /// Oldest first.
    List<Ref<backpack::IItem>> itemList;
    Ref<backpack::IBackPackLogic> backPackLogic;
    Ref<goods_source::IGoodsSourceLogic> goodsSourceLogic;

private:
    void CreateImp() override {}
    void CreateImp(const Value& val) override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshUseUI();
    void RefreshFindUI(int item_id, backpack::ItemType itemType, bool bAddToList, int itemCount, int needCount);
    void InitYinZiSynthetise(const Ref<backpack::IItem>& item);
    Ref<backpack::IItemGrid> InitRootItem(int id, backpack::ItemType itemType, int count, const Ref<Node>& parent);
    void RefreshLinkList();
    void SelectLinkItem(const Ref<backpack::IItem>& item);
    void YinZiSynthetiseNotify(int factorId) { Return(); }
    void YinZiFillNotify() { Close(); }

    Ref<goods_source::IGoodsSourceGrid> sourceGrid;
};

} // namespace game::factor
