// Whatever the bytes, a text is laid out, and every character it reads lies on exactly one line, in order, at any
// width. The first byte chooses rich text and a width.

#include "base/Log.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/FontFace.h"
#include "engine/canvas/text/TextLayout.h"

#include <cstdlib>

using namespace game;

namespace {

constexpr float FontSize = 20;

void CheckLines(const TextLayout& layout) {
    int next = 0;
    for (const TextLayout::Line& line : layout.lines()) {
        if (line.begin != next || line.end < line.begin)
            std::abort();
        next = line.end;
    }
    if (layout.lines().empty() || next != static_cast<int>(layout.characters().size()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const console::Listener silence([](Severity, std::string_view) {});
    const bool richText = data[0] & 1;
    const float width = static_cast<float>(data[0] >> 1) * 4;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    TextLayout layout;
    layout.SetText(text, richText, *Font::SystemFace(), FontSize);
    for (const float wrapAt : {width, layout.naturalWidth(), 0.0f}) {
        layout.Wrap(wrapAt);
        CheckLines(layout);
    }
    return 0;
}
