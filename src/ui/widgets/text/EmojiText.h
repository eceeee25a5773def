#pragma once

#include "base/Event.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/PointerEvents.h"

namespace game {

/// A label in which `<a href=name>text</a>` is a coloured link that can be tapped.
class EmojiText : public Label, public IPointerClickHandler {
public:
    static void Describe(Class<EmojiText>& c);

    EmojiText() { hittable = true; }

    void SetLinkColor(Color c);
    void OnPointerClick(const PointerEvent& event) override;

    /// With the link's name.
    Event<std::string> onHrefClick{this};

protected:
    /// Turns the links into colour tags, and notes where they lie.
    virtual std::string GetOutputText(std::string_view outputText);

private:
    struct HrefInfo {
        /// The bytes of the shown text.
        int startIndex;
        int endIndex;
        std::string name;
    };

    const std::string& ShownText() override { return shown = GetOutputText(text()); }

    Color mLinkColor = Color::FromBytes(0x7f, 0xc4, 0xff);
    List<HrefInfo> m_HrefInfos;
    std::string shown;
};

} // namespace game
