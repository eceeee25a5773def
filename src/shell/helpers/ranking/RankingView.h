#pragma once

#include "base/Format.h"
#include "base/Ref.h"

#include <optional>

namespace game {

/// The objects of a RankingTemplate, or of a range of its sort keys, in ranking order. It reads through, so it shows
/// later changes; going on with a range-for after a change throws.
template <class Ranking, class TSortKey, class TObject>
class RankingView {
public:
    struct Bounds {
        TSortKey lower;
        TSortKey upper;
    };

    class Iterator {
    public:
        Iterator(const Ranking* ranking, int pos) : ranking(ranking), pos(pos), version(ranking->version) {}

        TObject operator*() const {
            TObject obj;
            ranking->TryGetObjectByPos(pos, obj);
            return obj;
        }
        Iterator& operator++() {
            if (version != ranking->version)
                ThrowChanged();
            ++pos;
            return *this;
        }
        bool operator==(const Iterator& other) const { return pos == other.pos; }

    private:
        const Ranking* ranking;
        int pos;
        uint32_t version;
    };

    explicit RankingView(Ref<const Ranking> ranking, std::optional<Bounds> bounds = {})
        : ranking(std::move(ranking)), bounds(std::move(bounds)) {}

    int Count() const { return EndPos() - FirstPos(); }

    TObject GetByIndex(int index) const {
        if (index < 0 || index >= Count())
            Throw(ErrorKind::Index, Format("not find value by index:{0}", index));
        return *Iterator(ranking.get(), FirstPos() + index);
    }

    Iterator begin() const { return {ranking.get(), FirstPos()}; }
    Iterator end() const { return {ranking.get(), EndPos()}; }

private:
    int FirstPos() const { return bounds ? ranking->LowerBoundIndex(bounds->lower) : 0; }
    int EndPos() const { return bounds ? ranking->UpperBoundIndex(bounds->upper) : ranking->count(); }

    Ref<const Ranking> ranking;
    std::optional<Bounds> bounds;
};

} // namespace game
