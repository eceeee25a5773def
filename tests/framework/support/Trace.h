#pragma once

#include "base/Ref.h"

#include <string>

namespace game {

/// Notes what happened, in order, as words.
class Trace {
public:
    void Add(std::string_view word) { (words += words.empty() ? "" : " ") += word; }
    /// A callback that adds the word, whatever it is called with.
    auto Adds(std::string word) {
        return [this, word](auto&&...) { Add(word); };
    }
    std::string Take() { return std::exchange(words, {}); }

    /// An owner for subscriptions.
    const Ref<Object> owner = New<Object>();

private:
    std::string words;
};

/// A callback that throws "boom".
inline constexpr auto Boom = [](auto&&...) { throw Error("boom"); };

} // namespace game
