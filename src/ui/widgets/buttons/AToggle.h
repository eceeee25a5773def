#pragma once

#include "base/List.h"
#include "ui/widgets/buttons/AClickWidget.h"

namespace game {

class Image;
class Toggle;

/// The game's toggle, beside the engine's Toggle on the same node, which holds the state.
class AToggle : public AClickWidget {
public:
    static void Describe(Class<AToggle>& c);

    bool isOn() const;
    void SetOn(bool isOn);
    /// A toggle that is not enabled is grey, and raises nothing.
    bool Enable() const;
    void SetEnable(bool v);
    /// Of every label.
    void SetText(const std::string& v);
    void ChangeBgChooseImage(const std::string& bgUrl, const std::string& chooseUrl);

    void AddChooseObj(const Ref<Node>& o);
    void RemoveChooseObj(const Ref<Node>& o) { m_chooseShows.Remove(o); }
    /// Applies the state now, as every frame does.
    void Refresh();

    void OnPointerClick(const PointerEvent& event) override;

    /// Raised after the one of AClickWidget.
    Event<const Ref<AToggle>&> clickCallBack{this};
    /// The background is transparent while the toggle is on.
    bool m_chooseHideBg = false;
    List<Ref<Node>> m_chooseShows;
    List<Ref<Node>> m_chooseHides;

protected:
    void OnDisable() override;

private:
    void OnUpdate() override { Refresh(); }
    const Ref<Toggle>& toggle() const;
    Ref<Image> Background() const;

    mutable Ref<Toggle> _toggle;
};

} // namespace game
