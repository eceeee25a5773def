#pragma once

// The small icons of the battle HUD. A BuffGrid shows one buff with its stack count, or a group of buffs under one
// icon; a SkillGrid shows one skill with its name. A tap opens the tip of the grid's kind beside it, or for a group the
// list of its buffs. Both find the canvas of the window around them before their first frame.

#include "base/Dict.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Canvas;
}

namespace game::battle {
class BuffActionData;
class NewBuffData;
class NewSkillData;
} // namespace game::battle

namespace game::hud {

using BuffGroup = Dict<Ref<battle::BuffActionData>, Ref<battle::NewBuffData>>;

class BuffGrid final : public UIItemWidget {
public:
    static constexpr const char* Template = "UI/Battles/BuffGrid";

    static void Describe(Class<BuffGrid>& c);

    void SetData(const Ref<battle::NewBuffData>& data);
    /// Makes a group grid of it: one icon for all the buffs.
    void SetBuffs(const std::string& iconName, const BuffGroup& buffs);
    void SetCountText(const std::string& text);
    void SetCountVisible(bool visible);
    void SetPos(float x, float y);
    void SetScale(float x, float y);
    void SetWH(float w, float h);
    void SetTipsVisible(bool visible) { bTipsVisible = visible; }
    /// Closes the open buff tip.
    void Destory();
    void OnClick();
    /// Lets go of what it showed, as it goes back to the pool: a buff that has ended then serves the fighter's next.
    void LetGo();

    const Ref<battle::NewBuffData>& data() const { return IData; }
    const BuffGroup& buffs() const { return showBuffs; }
    bool isGroup() const { return !showBuffs.IsEmpty(); }
    const Ref<Canvas>& rootCanvas() const { return canvas; }
    const Ref<Node>& rectNode() const { return rect; }
    const Ref<Image>& iconImage() const { return icon; }
    const Ref<Label>& countLabel() const { return count; }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine OpenTipAtFrameEnd();

    Ref<Image> icon;
    Ref<Label> count;
    Ref<Node> rect;
    Ref<Canvas> canvas;
    bool bTipsVisible = true;
    Ref<battle::NewBuffData> IData;
    BuffGroup showBuffs;
};

class SkillGrid final : public UIItemWidget {
public:
    static void Describe(Class<SkillGrid>& c);

    void SetData(const Ref<battle::NewSkillData>& data);
    void SetPos(float x, float y);
    void SetScale(float x, float y);
    void SetWH(float w, float h);
    /// Closes the open skill tip.
    void Destory();
    void OnClick();

    const Ref<battle::NewSkillData>& data() const { return IData; }
    const Ref<Canvas>& rootCanvas() const { return canvas; }
    const Ref<Node>& rectNode() const { return rect; }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine OpenTipAtFrameEnd();

    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Node> rect;
    Ref<Canvas> canvas;
    bool bTipsVisible = true;
    Ref<battle::NewSkillData> IData;
};

/// The canvas of the nearest window above the node, or null.
Ref<Canvas> WindowCanvasOf(const Ref<Node>& node);

} // namespace game::hud
