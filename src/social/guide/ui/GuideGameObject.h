#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {
class View;
}

namespace game::guide {

/// Gives its node a name by which steps and bubbles point at it. It belongs on the node that handles the click, and
/// registers when that is first active.
class GuideGameObject final : public UIItemWidget {
public:
    /// The `m_uiType` of a target that the overlay borrows. Of any other it shows a copy.
    static constexpr int MoveTarget = 0;

    static void Describe(Class<GuideGameObject>& c);

    /// Whether it lies in the top window, or does not have to.
    bool IsTop() const;
    /// Calls back at every click on the node, for as long as `owner` lives.
    void AddClick(Object* owner, Action<> callback);

    std::string m_onlyName;
    Vector2 m_offsetPos; // of the pointer
    int m_uiType = 1;
    Vector3 m_effectScale = Vector3::One;
    /// A tap that completes the step from anywhere on the screen also clicks the target.
    bool m_maskEvent = false;
    /// It gives way to a later marker of its name, and comes back while its window is drawn.
    bool m_cover = false;
    bool m_checkNormalTop = true;

    /// While it is in the manager's registry.
    bool isAdd = false;
    /// Just before it leaves that.
    Event<> DestroyCallback{this};

private:
    void OnCreate() override;
    void OnUpdate() override;
    void DestroyImp() override;

    Weak<View> parentView;
    Event<> ClickCallback{this};
    bool listening = false;
};

} // namespace game::guide
