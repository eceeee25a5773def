#pragma once

// The pop-ups inside a view, which the back key closes, newest first, before it closes the view itself.

#include "engine/scene/Component.h"

#include <functional>

namespace game {

class IUIItemReturnInstance {
public:
    virtual ~IUIItemReturnInstance() = default;

    /// The node that it stands for; null when it is a component of that node.
    virtual Ref<Node> target() const { return nullptr; }
    virtual bool IsOpen() const = 0;
    /// True when it closed.
    virtual bool Close() = 0;
};

class UIItemReturnInstance final : public Object, public IUIItemReturnInstance {
public:
    UIItemReturnInstance(Ref<Node> target, std::function<bool()> isOpen, std::function<bool()> close)
        : mTarget(std::move(target)), IsOpenFunc(std::move(isOpen)), CloseFunc(std::move(close)) {}

    Ref<Node> target() const override { return mTarget; }
    bool IsOpen() const override { return IsOpenFunc && IsOpenFunc(); }
    bool Close() override { return CloseFunc && CloseFunc(); }

private:
    Ref<Node> mTarget;
    std::function<bool()> IsOpenFunc;
    std::function<bool()> CloseFunc;
};

/// Open while its node is shown; closes by hiding it.
class UIItemReturnInstance_ShowHide final : public Component, public IUIItemReturnInstance {
public:
    bool IsOpen() const override;
    bool Close() override;
};

/// Open while it exists; closes by destroying its node, unless given another way.
class UIItemReturnInstance_Delete final : public Component, public IUIItemReturnInstance {
public:
    bool IsOpen() const override { return !IsDestroyed(); }
    bool Close() override;

    std::function<bool()> CloseFunc;
};

/// A title bar that may answer the back key in its window's place.
class ReturnTopTitle {
public:
    virtual ~ReturnTopTitle() = default;
    virtual bool BaeReturn() = 0;
};

} // namespace game
