#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "social/talk/api/ITalkLogic.h"
#include "ui/windows/View.h"

namespace game::talk {

class TalkOptionUI;

/// The window of dialogue options. Each ShowOptions replaces the buttons; a choice raises OnSelect and, when asked,
/// closes the window after it. The back key leaves it open.
class TalkSelectCommonUI final : public View, public ITalkSelectCommonUI {
public:
    static constexpr const char* OptionTemplate = "UI/Talk/TalkOptionUI";

    static void Describe(Class<TalkSelectCommonUI>& c);

    void ShowOptions(const List<Ref<TalkOptionUIData>>& options, bool isAutoClose) override;
    void Close() override { View::Close(); }
    void SetTouchesThrough(bool through) override;
    /// Clicks the last button as the player would.
    void ClickLastOption();
    bool OnBack() override { return false; }
    void BecomeTopView() override;

    const List<Ref<TalkOptionUI>>& buttons() const { return allOptionUIList; }

private:
    void CreateImp() override {}

    Ref<Node> optionRoot;
    /// The dimmed screen behind the options.
    Ref<Graphic> shade;
    List<Ref<TalkOptionUIData>> options;
    List<Ref<TalkOptionUI>> allOptionUIList;
};

} // namespace game::talk
