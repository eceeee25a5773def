#pragma once

#include "ui/core/UIItemWidget.h"

namespace game::guide {

/// Names the first cells of a grid that is filled at run time. It lays a twin of the still empty grid over it, and
/// fills that with invisible targets; a tap on one of them falls through to the real cell.
class GuideDynamicGameObject final : public UIItemWidget {
public:
    static void Describe(Class<GuideDynamicGameObject>& c);

private:
    void OnCreate() override;
    void OnStart() override;
    void AddPlaceholder(const std::string& onlyName) const;

    List<std::string> m_onlyNames; // in the order of the cells

    // For every placeholder: see GuideGameObject.
    Vector2 m_offsetPos;
    int m_uiType = 1;
    Vector3 m_effectScale = Vector3::One;
    bool m_maskEvent = false;
    bool m_cover = false;

    bool isClone = false;
    Ref<Node> newObj;
};

} // namespace game::guide
