#pragma once

// A feature's tuning values, one line each. A line gives the key in the global value table, the default for when that
// key is missing or malformed and, if it is another, the value that holds until Init():
//
//     struct Values : TuningValues<Values> {
//         int teamSize = 9;
//         int levelLimit = Int(1, 80);
//         int renameCost = Int(4505, 50, 100);
//         int timeoutMs = Int(23, 20) * 1000;
//         List<int> tabs = Ints(1916, "1#2#3");
//     };
//
// The plugin calls Values::Init() once the tables are loaded; everyone else reads Values::Get().levelLimit. The values
// that were read end with the table manager, so a relogin starts afresh.

#include "base/List.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Value_Table;

/// The calls that the lines of a set of values are made of. Without a table they give the starting values.
class ValueReader {
public:
    explicit ValueReader(Value_Table* source = nullptr) : source(source) {}

protected:
    // For member initialisers only.
    int Int(int key, int fallback, std::optional<int> starting = {}) const;
    float Float(int key, float fallback, std::optional<float> starting = {}) const;
    std::string String(int key, std::string_view fallback, std::optional<std::string_view> starting = {}) const;
    /// The text split at "#", as CommonUtils::SplitArrayInt does it. An empty starting text gives an empty list.
    List<int> Ints(int key, std::string_view fallback, std::optional<std::string_view> starting = {}) const;

    static Value_Table& GlobalTable();
    static void KeepWithGlobalTable(std::shared_ptr<const void> values);

private:
    Value_Table* source;
};

template <class Self>
class TuningValues : public ValueReader {
public:
    using ValueReader::ValueReader;

    static void Init() {
        const auto values = std::make_shared<const Self>(TuningValues(&GlobalTable()));
        KeepWithGlobalTable(values);
        current = values;
    }

    static const Self& Get() {
        if (const std::shared_ptr<const Self> values = current.lock())
            return *values;
        static const Self starting;
        return starting;
    }

private:
    static inline std::weak_ptr<const Self> current;
};

} // namespace game
