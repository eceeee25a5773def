#pragma once

#include "base/NullableString.h"
#include "tables/Table.h"

namespace game {

/// A text by id, as in the lists of blocked words.
struct StringSimple_TableItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;
    static void Describe(Class<StringSimple_TableItem>& c);

    int m_id = 0;
    NullableString m_value;
};

template <>
inline constexpr bool IsProtoRow<StringSimple_TableItem> = true;

} // namespace game
