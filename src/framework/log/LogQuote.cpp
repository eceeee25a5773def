#include "framework/log/LogQuote.h"

#include "base/Error.h"
#include "base/Excerpt.h"
#include "base/Text.h"

#include <cstdint>

namespace game {

namespace {

std::string Shown(std::string_view character) {
    return Excerpt(character, SIZE_MAX);
}

/// Where the character that ends at `end` begins, `floor` at the earliest; a stray byte stands for itself.
size_t StartOfLast(std::string_view text, size_t floor, size_t end) {
    for (size_t start = end - 1; start + 4 >= end && start >= floor; --start) {
        size_t position = start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) {
            NextCodePoint(text, position);
            return position == end ? start : end - 1;
        }
        if (start == floor)
            break;
    }
    return end - 1;
}

} // namespace

std::string LogQuote(std::string_view text, size_t maxBytes) {
    // The head takes half of the room; if the text ends within the whole room, it is quoted as it is.
    std::string head;
    size_t front = 0;
    size_t headEnd = 0;
    std::string headHalf;
    while (front < text.size()) {
        size_t next = front;
        NextCodePoint(text, next);
        const std::string piece = Shown(text.substr(front, next - front));
        if (head.size() + piece.size() > maxBytes)
            break;
        head += piece;
        front = next;
        if (head.size() <= maxBytes / 2) {
            headHalf = head;
            headEnd = front;
        }
    }
    if (front == text.size())
        return head;

    std::string tail;
    size_t back = text.size();
    while (back > headEnd) {
        const size_t start = StartOfLast(text, headEnd, back);
        const std::string piece = Shown(text.substr(start, back - start));
        if (headHalf.size() + tail.size() + piece.size() > maxBytes)
            break;
        tail.insert(0, piece);
        back = start;
    }
    return headHalf + "..." + tail + " (" + std::to_string(text.size()) + " bytes)";
}

std::string LogQuote(const std::exception& error, size_t maxBytes) {
    return LogQuote(ErrorText(error), maxBytes);
}

std::string LogQuote(const std::exception_ptr& error, size_t maxBytes) {
    return LogQuote(ErrorText(error), maxBytes);
}

} // namespace game
