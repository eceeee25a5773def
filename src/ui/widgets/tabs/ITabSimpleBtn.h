#pragma once

#include "records/common/PointType.h"
#include "ui/core/UIItemWidget.h"

namespace game {

class Toggle;
class ToggleGroup;

/// The base of the buttons of a tab bar. The template wires its toggle's `onValueChanged` to `OnValueChanged`.
class ITabSimpleBtn : public UIItemWidget {
public:
    static void Describe(Class<ITabSimpleBtn>& c);

    void SetData(const Ref<ToggleGroup>& toggleGroup, const Event<>& onClickCallBack);
    virtual void SetIcon(const Ref<Sprite>& sprite);
    virtual void SetIcon(const std::string& path);
    virtual void SetName(int stringID) { SetName(ClientText(stringID)); }
    virtual void SetName(const std::string& str);
    virtual void Select();
    virtual void OnValueChanged(bool isOn);
    void Show(bool show) { node()->SetActive(show); }

    /// A negative id stands for the whole type.
    void RegRedPoint(RedPointEnum::PointType type, int id);
    void RegSystemOpenClient(int systemOpenID);
    int systemID() const { return m_systemID; }

    Ref<Node> selectGo;
    Ref<Node> unSelectGo;
    Ref<Label> selectName;
    Ref<Label> unSelectName;
    Ref<Image> icon;
    Ref<Node> redPointParent;
    Ref<Toggle> tog;
    /// When the tab becomes the selected one.
    Event<> OnClickCallBack{this};
    /// For the screen that owns the bar.
    Value DataSource;

private:
    int m_systemID = 0;
};

/// The common tab button, whose red point may sit elsewhere while it is selected.
class TabSimpleBtn : public ITabSimpleBtn {
public:
    static void Describe(Class<TabSimpleBtn>& c);

    void OnValueChanged(bool isOn) override;

    Ref<Node> selectRedPoint;
    Ref<Node> unSelectRedPoint;
};

} // namespace game
