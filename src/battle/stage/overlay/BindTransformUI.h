#pragma once

// A widget on the overlay that stays over a node of the battle scene, and goes when that node's object goes. Name
// plates and speech bubbles are such widgets.

#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
class UINodeBaseTween;
} // namespace game

namespace game::stage {

class DestoryConnect;
class Role;

class BindTransformUI : public UIItemWidget {
public:
    static void Describe(Class<BindTransformUI>& c);

    void BindTransform(const Ref<Node>& bind, Vector3 offset);
    void ConnectDestory(Ref<Node> t);

    Vector2 offsetUIPos;
    Vector3 offsetPos;
    Ref<Node> bindTrans;
    Ref<DestoryConnect> destoryConnect;

protected:
    void OnCreate() override { Creation(); }
    void OnDestroy() override;
    virtual void Creation() {}
    /// Runs when the widget is destroyed.
    virtual void Destruction();

private:
    void OnLateUpdate() override;
};

/// A debug plate over a fighter: its start card, name and skills. Hidden until the layer shows the plates.
class RoleUpUI final : public BindTransformUI {
public:
    static void Describe(Class<RoleUpUI>& c);

    Ref<Label> nameText;
};

/// A fighter's speech bubble. It ends with its tween, or with its fighter.
class ModelSpeakUI final : public BindTransformUI {
public:
    static void Describe(Class<ModelSpeakUI>& c);

    void SetData(const Ref<Role>& r, const std::string& v);

    Ref<Label> m_text;
    Ref<UINodeBaseTween> m_baseTween; // ends the bubble when its run ends
    Ref<Role> bindR;

protected:
    void Creation() override;
    void Destruction() override;
};

} // namespace game::stage
