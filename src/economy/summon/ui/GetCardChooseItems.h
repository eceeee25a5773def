#pragma once

// The pools of a choose-ten banner. The pool list (`m_allRoot`) has a page per pool dealt, and takes the pool of
// the current page; the add view (`m_addRoot`) reveals the pools dealt since it last showed, which then fly into
// the group. The banner panel makes it once, under its `m_chooseParent`, and shows or hides that node.

#include "economy/summon/api/SummonRules.h"
#include "engine/scene/Routine.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class AButton;
class ClientStringByID;
class PageList;
class UINodeBaseTween;
class UINodeChildsMoveTween;
class UINodeChildsTween;
} // namespace game

namespace game::summon {

class Banner;
class ChipData;
class GetCardUI;
class GetCardUIItem;

/// One page of the pool list.
class GetCardChooseItem final : public Component {
public:
    static void Describe(Class<GetCardChooseItem>& c);

    Ref<Node> m_content;
};

class GetCardChooseItems final : public UIItemWidget {
public:
    static void Describe(Class<GetCardChooseItems>& c);

    void SetData(const Ref<GetCardUI>& ui, const Ref<GetCardUIItem>& uiItem, const Ref<Banner>& data);
    /// `checkP` is a page, or -1 for the current one; a given banner state replaces the kept one.
    void CheckReceive(const Ref<Banner>& data, int checkP);
    void ShowAllCards();
    void ShowAddCards(const Ref<Banner>& data);

    // Bound in the template.
    Task<> ReceiveCards();
    void Back();
    void AgainGetTen();
    void AllBack();

    bool GetCardIsOver() const;
    bool GetIsBuy() const;

    Ref<Node> m_allRoot;
    Ref<Node> m_addRoot;
    Ref<GetCardChooseItem> m_item;
    Ref<PageList> m_pageList;
    Ref<Node> m_content;
    Ref<Node> m_addContent;
    Ref<AButton> m_receiveBtn;
    Ref<UINodeChildsTween> childsTween;
    Ref<Node> m_cardGroupBtn;
    Ref<UINodeChildsMoveTween> m_childsMoveTween;
    Ref<Label> m_chooseTextGroup;
    Ref<Node> noFullObj;
    Ref<Node> noFullChildObj;
    Ref<UINodeBaseTween> tween1;
    Ref<UINodeBaseTween> tween2;
    Ref<Node> m_backGetCardBtn;
    Ref<Node> m_backBtn;
    Ref<ClientStringByID> m_chooseLeftString;
    Ref<ClientStringByID> m_chooseTipTxt;
    Ref<Node> m_buyObj;
    Ref<Label> m_buyCostTxt;

    Weak<GetCardUI> getCardUI;
    Weak<GetCardUIItem> getCardUIItem;
    Ref<Banner> m_getCardDataItem;
    bool _back = false;
    bool _again = false;

private:
    bool flownIn = true;

protected:
    void OnCreate() override;

private:
    void AddContentItem(const List<Ref<ChipData>>& cards);
    void OnFlownIn();
    Routine CloseAfterFlight();
    Routine AwaitFlight();
    Ref<ResourceSet> WindowResources() const;
    int PoolCount() const;
    int CurrentPage() const;
    /// The take of the pool that a page shows, as the rules see it. Asked with a banner state only.
    PoolTake TakeOf(int page) const;
};

} // namespace game::summon
