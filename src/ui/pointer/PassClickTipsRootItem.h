#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

/// The container of one tip panel, which it keeps within a size.
class TipsParentItemUI final : public UIItemWidget {
public:
    static void Describe(Class<TipsParentItemUI>& c);

    void OnClickTips();

    std::string tipRootName;
    Ref<Node> tipsRoot;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool limitWidth = false;
    bool limitHeight = false;
    float maxWidth = 0;
    float maxHeight = 0;
    bool isClickTipsHide = false;
};

/// A layer over the whole window that shows one named tip panel at a time. Any tap closes the tip and still reaches
/// the button beneath, so a player can go straight from one item to the next. Its node also has a PassClickEvent.
class PassClickTipsRootItem final : public UIItemWidget {
public:
    enum class EPassClickTipsShowType { Pass_Click_Tips_Shown, Pass_Click_Tips_Closed };

    static void Describe(Class<PassClickTipsRootItem>& c);

    /// Closes what is open, and gives the panel for the caller to fill; null for an unknown name.
    Ref<Node> ShowPassClickTips(const std::string& tipsName);
    void ClosePassClickTips();
    bool IsShowPassClickTips(const std::string& tipsName);
    Ref<Node> GetTipsRoot(const std::string& tipsName) { return tipsRootDic().Get(tipsName); }
    /// The layer's own click: closes every tip, and the click goes on to what lies beneath.
    void OnClickTips(const Ref<Node>& obj) { ClosePassClickTips(); }

    Event<const std::string&, EPassClickTipsShowType> showTipsEvent{this};

private:
    void OnCreate() override;
    const Dict<std::string, Ref<Node>>& tipsRootDic();

    List<Ref<TipsParentItemUI>> tipsParents;
    Dict<std::string, Ref<Node>> _tipsRootDic;
};

} // namespace game
