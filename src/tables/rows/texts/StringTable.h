#pragma once

#include "base/Format.h"
#include "tables/Table.h"

#include <span>

namespace game {

struct String_TableItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;

    int m_id = 0;
    std::string m_value;
    std::string m_colorid; // hexadecimal digits; "-1" or empty for none
};

/// The client's texts by id. An id without a row gives the empty text. A text that cannot be formatted with the
/// arguments is logged and comes back as it stands, as it does without arguments.
class StringTable : public Table<String_TableItem> {
public:
    /// In the markup of its colour.
    template <class... Args>
    std::string GetClientString(int id, const Args&... args) {
        return GetText(id, true, {FormatArg(args)...});
    }

    template <class... Args>
    std::string GetClientStringNoColor(int id, const Args&... args) {
        return GetText(id, false, {FormatArg(args)...});
    }

    std::string GetText(int id, bool colored, std::initializer_list<FormatArg> args);
};

} // namespace game
