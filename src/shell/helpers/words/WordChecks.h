#pragma once

// The filters for what players type. Init builds one from its table, and then empties that table to free the memory.

#include "framework/Singleton.h"
#include "framework/text/StringCheckMgr.h"

namespace game {

/// For names. Of ASCII it lets only letters, digits, "." and "_" pass, and it ignores case.
class NameCheckMgr : public ReplaceableSingleton<NameCheckMgr>, public StringCheckMgr {
public:
    /// From then on it also checks the random names that the tables draw.
    void Init();

    bool is_black(std::string_view text) const;
    /// Nothing but digits and full stops, or empty.
    static bool is_formatError(std::string_view text) { return !CheckStrMatch(text); }
    /// Has a character that is neither a digit nor a full stop.
    static bool CheckStrMatch(std::string_view text);
};

/// For chat. It refuses control characters other than the line feed, and minds case.
class ChatCheckMgr : public ReplaceableSingleton<ChatCheckMgr>, public StringCheckMgr {
public:
    void Init();
};

} // namespace game
