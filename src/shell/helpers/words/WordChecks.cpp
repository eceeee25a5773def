/*
 * Fills both filters with refused characters and with the words of their tables. Names are
 * compared in lower case on both sides, chat words as they stand.
 */
#include "shell/helpers/words/WordChecks.h"

#include "base/Text.h"
#include "tables/TableMgr.h"
#include "tables/rows/texts/StringSimple_TableItem.h"

namespace game {

namespace {

constexpr char16_t Delete = 127;

} // namespace

void NameCheckMgr::Init() {
    // What passes lies in the gaps between these ranges, such as "." between "-" and "/", or "_"
    // between "^" and "`".
    AddBlackChars(0, '-');
    addBlackChar('/');
    AddBlackChars(':', '@');
    AddBlackChars('[', '^');
    addBlackChar('`');
    AddBlackChars('{', Delete);

    const Ref<TableMgr> tables = TableMgr::singleton();
    for (const auto& row : tables->blackStrings->items())
        addBlackStr(ToLower(row->m_value));
    tables->blackStrings->Clear();
    TrucMemory();

    tables->IsBlackName = [self = Ref(this)](const std::string& name) { return self->is_black(name); };
}

bool NameCheckMgr::is_black(std::string_view text) const {
    return StringCheckMgr::is_black(ToLower(text));
}

bool NameCheckMgr::CheckStrMatch(std::string_view text) {
    // "1a" gives true; "1.2" and the empty text give false, as nothing is found in them.
    return text.find_first_not_of("0123456789.") != std::string_view::npos;
}

void ChatCheckMgr::Init() {
    // The line feed is 10, so the two ranges cover 0 to 9 and 11 to 31.
    AddBlackChars(0, '\n' - 1);
    AddBlackChars('\n' + 1, ' ' - 1);
    addBlackChar(Delete);

    const auto words = TableMgr::singleton()->chatBlackStrings;
    for (const auto& row : words->items())
        addBlackStr(row->m_value);
    words->Clear();
    TrucMemory();
}

} // namespace game
