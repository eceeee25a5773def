#pragma once

// A status tip or a skill caption over a fighter's head. Tips fade in, hold and fade out in 2.5 s, captions in 1 s;
// the damage number manager stacks them.

#include "ui/core/UIItemWidget.h"

namespace game {
class CanvasGroup;
class Image;
class Label;
class UIGradientByID;
} // namespace game

namespace game::stage {

class Role;

class RoleImgUI final : public UIItemWidget {
public:
    static void Describe(Class<RoleImgUI>& c);

    void SetNumData(const Ref<Role>& role, const std::string& url, int effectType);
    Task<> SetNumData1(Ref<Role> role, std::string url, int effectType);
    void SetTxtData(const Ref<Role>& role, const std::string& v, int skillid);
    void BindRole(int id, float offsetY);
    void DoEffect();
    void DoEffect1();
    void Clear();
    bool cleared() const { return isCleared; }
    Ref<Node> myTransform() const { return node(); }

    Ref<Image> img;
    Ref<Label> txt;
    float m_height = 40;
    Ref<Node> rect;
    Ref<CanvasGroup> group;
    bool addHeight = true;
    Ref<UIGradientByID> uIGradientByID;
    int rID = 0;
    float m_bindOffsetY = 0;
    std::string imgUrl;

private:
    void OnCreate() override;
    void OnUpdate() override { BindRole(rID, m_bindOffsetY); }
    void Fade(float in, float hold, float out);

    bool isCleared = false;
};

} // namespace game::stage
