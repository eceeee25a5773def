#pragma once

#include "records/common/PointType.h"
#include "ui/core/UIItemWidget.h"

namespace game {

/// Marks where the badge of a type belongs: on this node's pivot. Give it a node of its own.
class RedPointParent final : public UIItemWidget {
public:
    static void Describe(Class<RedPointParent>& c);

    /// Destroys the node's children. The anchor registers when it starts, so a later call does not move it to the new
    /// type.
    void SetPointType(RedPointEnum::PointType type);

    RedPointEnum::PointType m_type = RedPointEnum::PointType::None;

private:
    void OnStart() override;
    void DestroyImp() override;
};

/// The same for one item of a type, in a cell of a list.
class RedPointParentID final : public UIItemWidget {
public:
    static void Describe(Class<RedPointParentID>& c);

    /// Call it before SetID.
    void SetPointType(RedPointEnum::PointType type) { m_type = type; }
    /// Destroys what the anchor holds, the badge of the previous item, when it had one. A negative id stands for no
    /// item.
    void SetID(int v);

    RedPointEnum::PointType m_type = RedPointEnum::PointType::None;
    int m_id = -1;

private:
    void OnCreate() override;
    void DestroyImp() override;
    void Register();
    bool Unregister();
};

} // namespace game
