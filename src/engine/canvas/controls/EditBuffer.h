#pragma once

#include <string>
#include <string_view>

namespace game {

/// One line of valid UTF-8 with a caret, which is a byte offset that always stands between two characters.
class EditBuffer {
public:
    const std::string& text() const { return content; }
    int caret() const { return static_cast<int>(position); }

    /// Both drop line breaks and other control characters, and whatever would take the text past `limit` 16-bit units.
    /// A limit of 0 is none. `Assign` leaves the caret at the end.
    void Assign(std::string_view text, int limit);
    void Insert(std::string_view text, int limit);

    void EraseBefore();
    void EraseAfter();
    void MoveLeft() { position = Previous(); }
    void MoveRight() { position = Next(); }
    void MoveTo(int offset);

private:
    size_t Previous() const;
    size_t Next() const;

    std::string content;
    size_t position = 0;
};

} // namespace game
