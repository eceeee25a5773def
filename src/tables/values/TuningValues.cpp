/*
 * Reads single tuning values, either from the value table or, for a reader without one, from the
 * defaults written in the code. Int(4505, 50, 100) gives 100 without a table, and 50 with a table
 * that lacks the key.
 */
#include "tables/values/TuningValues.h"

#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"

namespace game {

int ValueReader::Int(int key, int fallback, std::optional<int> starting) const {
    return source ? source->ParseInt(key, fallback) : starting.value_or(fallback);
}

float ValueReader::Float(int key, float fallback, std::optional<float> starting) const {
    return source ? source->ParseFloat(key, fallback) : starting.value_or(fallback);
}

std::string ValueReader::String(int key, std::string_view fallback, std::optional<std::string_view> starting) const {
    return source ? source->ParseString(key, fallback) : std::string(starting.value_or(fallback));
}

List<int> ValueReader::Ints(int key, std::string_view fallback, std::optional<std::string_view> starting) const {
    const std::string text = String(key, fallback, starting);
    // Only an empty starting text is caught here; an empty text from the table still goes to
    // SplitArrayInt.
    return !source && text.empty() ? List<int>() : CommonUtils::SplitArrayInt(text);
}

Value_Table& ValueReader::GlobalTable() {
    return *TableMgr::singleton()->values;
}

// TuningValues holds its current set weakly, so this entry keeps it alive. Once it goes, Get()
// returns the starting values.
void ValueReader::KeepWithGlobalTable(std::shared_ptr<const void> values) {
    GlobalTable().featureValues.Add(std::move(values));
}

} // namespace game
