/*
 * Edits text by bytes while keeping the caret on character boundaries. New text is repaired,
 * stripped and cut before it goes in, and each move or erasure finds its boundary through
 * `Previous` or `Next`.
 */
#include "engine/canvas/controls/EditBuffer.h"

#include "base/Text.h"

#include <algorithm>

namespace game {

namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

void EditBuffer::Assign(std::string_view text, int limit) {
    EditBuffer replacement;
    replacement.Insert(text, limit);
    *this = std::move(replacement);
}

void EditBuffer::Insert(std::string_view text, int limit) {
    std::string accepted = RepairUtf8(text);
    // Such bytes are whole characters in UTF-8, so erasing them one by one splits nothing.
    std::erase_if(accepted, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
    // With a limit of 10 and 8 units present, 2 more fit; a text already past the limit takes
    // none.
    if (limit > 0)
        accepted = Left16(accepted, std::max(0, limit - Length16(content)));
    content.insert(position, accepted);
    position += accepted.size();
}

void EditBuffer::EraseBefore() {
    const size_t start = Previous();
    content.erase(start, position - start);
    position = start;
}

void EditBuffer::EraseAfter() {
    content.erase(position, Next() - position);
}

void EditBuffer::MoveTo(int offset) {
    position = std::min<size_t>(std::max(offset, 0), content.size());
    // At the end this reads the string's terminating zero, which is no continuation byte. In "aé",
    // offset 2 lies inside the "é" and moves back to 1.
    if (IsContinuation(content[position]))
        position = Previous();
}

size_t EditBuffer::Previous() const {
    size_t offset = position;
    while (offset > 0 && IsContinuation(content[--offset])) {
    }
    return offset;
}

size_t EditBuffer::Next() const {
    size_t offset = position;
    if (offset < content.size())
        NextCodePoint(content, offset);
    return offset;
}

} // namespace game
