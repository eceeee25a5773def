#pragma once

// "Divine": the fortune-teller, her crystal ball, the talk box and the carousel of hero cards. A tap on an unlocked
// card selects it and lets the hero speak; the draw button asks the server for a draw of the selected hero, whose
// result plays an effect by the size of the gain and then shows the fragments as a reward pop-up.

#include "base/Dict.h"
#include "records/divination/DivineData.h"
#include "ui/windows/View.h"

namespace game {
class UIEffect;
}
namespace game::money {
class ITopMoneyTitle;
}

namespace game::divination {

class DivineCardData;
class DivineCardMgrUI;
class DivineCard_3D;
class DivineShowUI;

class DivineUI final : public View {
public:
    static void Describe(Class<DivineUI>& c);

    /// Which card widget shows a hero now, and how many are bound to it.
    struct Info {
        Weak<DivineCard_3D> card_3D;
        int RefCount = 0;
    };

    void StartDivine();
    void PrepareToDivine(const Ref<DivineCard_3D>& card);
    bool ShowCardHighLight(const Ref<DivineCardData>& card);
    void ClearSelect();
    void SelectEffect(bool isSelect);
    void ReturnMain();
    void AutoCloseMask();
    void ClearResult();
    void ClearSelectAndDivine() {}

    const Ref<DivineCardData>& selectedCard() const { return SelectCard; }
    bool haveResult() const { return isHaveResult; }

    Ref<DivineShowUI> showUI;
    Ref<Node> TopMoneyRoot;
    Ref<Node> ResultMask;
    Ref<DivineCardMgrUI> cardMgr;
    Ref<Node> shuiJingQiuEffectRoot;
    Ref<Node> divineGril;
    Ref<Node> DivineStartEffect;
    float DivineStartEffectWaitTime = 1;

    Dict<int, Info> cardUIs;

protected:
    void OnCreate() override;
    void CreateImp() override { Begin(nullptr); }
    void CreateImp(const Value&) override { Begin(nullptr); }
    void DestroyImp() override { View::DestroyImp(); }

private:
    void Begin(const Ref<WindowData>&);
    Routine GuideSelect();
    Routine ShowResultRoutine(int heroID, Ref<PieceData> ret);
    Ref<DivineCard_3D> WidgetOf(const Ref<DivineCardData>& card) const;

    Ref<DivineCardData> SelectCard;
    bool isHaveResult = false;
    Ref<UIEffect> selectEffect;
    Ref<money::ITopMoneyTitle> title;
};

} // namespace game::divination
