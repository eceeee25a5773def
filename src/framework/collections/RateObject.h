#pragma once

#include "base/Dict.h"
#include "framework/BaseRandom.h"

namespace game {

/// Draws one of several values, each as often as its weight says.
template <class T>
class RateObject {
public:
    void SetData(const Dict<T, int>& weights) {
        items.Clear();
        all = 0;
        for (const auto& [value, weight] : weights) {
            items.Add({value, all, all + weight});
            all += weight;
        }
    }

    /// Nothing when all weights are 0.
    std::optional<T> GetObj() const { return GetObj(BaseRandom::Next(0, all)); }

    /// The value that a given draw stands for.
    std::optional<T> GetObj(int draw) const {
        for (const RateItem& item : items)
            if (item.leftV <= draw && draw < item.rightV)
                return item.obj;
        return std::nullopt;
    }

private:
    struct RateItem {
        T obj;
        int leftV;
        int rightV;
    };

    List<RateItem> items;
    int all = 0;
};

} // namespace game
