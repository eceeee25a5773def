#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

class IUIChildControl {
public:
    virtual ~IUIChildControl() = default;

    /// Instantiates the template the first time, under the UIChildRoot of that name if there is one. Null if it cannot.
    virtual Ref<Node> ShowChild(const std::string& url, const std::string& childRootName = {}) = 0;
    virtual void HideChild(const std::string& url) = 0;
    /// Hides everything but that registered node and its ancestors; its own children too. It shows nothing.
    virtual void OnlyShowObj(const std::string& key) = 0;
};

/// Names a place for the children of a UIChildControl.
class UIChildRoot final : public Component {
public:
    static void Describe(Class<UIChildRoot>& c);

    std::string m_rootName;
};

/// A widget whose rarer parts (a lock, a badge) are loaded only when they are first shown.
class UIChildControl : public UIItemWidget, public IUIChildControl {
public:
    Ref<Node> ShowChild(const std::string& url, const std::string& childRootName = {}) override;
    void HideChild(const std::string& url) override { SetActive(urlTrans.Get(url), false); }
    void SetOnlyShowObj(const std::string& key, const Ref<Node>& v) { _showObjs.Set(key, v); }
    void OnlyShowObj(const std::string& key) override;

private:
    Ref<Node> ChildRoot(const std::string& name) const;

    Dict<std::string, Ref<Node>> _showObjs;
    Dict<std::string, Ref<Node>> urlTrans;
};

} // namespace game
