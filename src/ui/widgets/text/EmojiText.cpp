/*
 * Rewrites link markup into colour tags before the label lays out its text, and records the byte
 * range and name of each link. A click is turned into a local point and tested against the boxes
 * of those ranges. The ranges fit only the text returned with them, so both are rebuilt together.
 */
#include "ui/widgets/text/EmojiText.h"

#include "base/Class.h"
#include "base/Format.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"

namespace game {

void EmojiText::Describe(Class<EmojiText>& c) {
    c.Base<Label>();
    c.Field<&EmojiText::mLinkColor>();
    c.Field<&EmojiText::onHrefClick>();
}

void EmojiText::SetLinkColor(Color c) {
    mLinkColor = c;
    MarkTextChanged();
}

std::string EmojiText::GetOutputText(std::string_view outputText) {
    constexpr std::string_view Opening = "<a href=";
    constexpr std::string_view Closing = "</a>";
    constexpr size_t None = std::string_view::npos;

    m_HrefInfos.Clear();
    std::string shown;
    size_t copied = 0;
    // The search resumes behind a finished link, or one byte on after a rejected tag, which is
    // then copied unchanged.
    for (size_t at = outputText.find(Opening); at != None; at = outputText.find(Opening, std::max(at + 1, copied))) {
        const size_t nameBegin = at + Opening.size();
        const size_t nameEnd = outputText.find_first_of("> \t\n\r\f\v", nameBegin);
        const size_t linkEnd = outputText.find(Closing, nameEnd);
        if (linkEnd == None)
            break;
        if (nameEnd == nameBegin || outputText[nameEnd] != '>')
            continue;

        shown += outputText.substr(copied, at - copied);
        shown += Format("<color='#{0}'>", mLinkColor.ToHex().substr(0, 6));
        // Taken after the colour tag, so the range covers the link's text alone. "Go <a
        // href=shop>here</a>!" gives bytes 20 to 24, since 3 bytes of text and a 17-byte tag come
        // first.
        const int begin = static_cast<int>(shown.size());
        shown += outputText.substr(nameEnd + 1, linkEnd - nameEnd - 1);
        m_HrefInfos.Add(
            {begin, static_cast<int>(shown.size()), std::string(outputText.substr(nameBegin, nameEnd - nameBegin))});
        shown += "</color>";
        copied = linkEnd + Closing.size();
    }
    return shown += outputText.substr(copied);
}

void EmojiText::OnPointerClick(const PointerEvent& event) {
    const std::optional<Vector2> point = ScreenToLocal(*node(), event.position, event.pressCamera);
    // Counting the lines also brings the links up to date.
    if (!point || lineCount() == 0)
        return;
    // Walks a copy, because a handler that changes the text may rebuild the list while `link` is
    // still in use.
    for (const HrefInfo& link : List(m_HrefInfos))
        if (BoxesOf(link.startIndex, link.endIndex).Exists([&](const Rect& box) { return box.Contains(*point); })) {
            onHrefClick.Raise(link.name);
            return MyLog::LogDebug("点击了:{0}", link.name);
        }
}

} // namespace game
