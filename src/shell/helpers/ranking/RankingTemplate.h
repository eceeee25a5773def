#pragma once

// A leaderboard: objects filed under an object key, kept in the order of a sort key and cut to a maximum count. The
// smaller sort key ranks first, and among equal ones the smaller object key. Every operation takes logarithmic time.
//
// TObject is what is stored, usually a Ref. A handler's failure reaches the caller; the change stays.

#include "base/Dict.h"
#include "base/Event.h"
#include "base/Numeric.h"
#include "base/Value.h"
#include "framework/log/MyLog.h"
#include "shell/helpers/ranking/OrderStatisticTree.h"
#include "shell/helpers/ranking/RankingView.h"

namespace game {

template <class TObjKey, class TSortKey>
struct RankingKey {
    TObjKey objKey;
    TSortKey attr;
};

template <class TObjKey, class TSortKey, class TObject>
class RankingTemplate : public Object {
public:
    using Key = RankingKey<TObjKey, TSortKey>;
    using View = RankingView<RankingTemplate, TSortKey, TObject>;
    /// Negative when the first key ranks before the second.
    using AttrComparer = std::function<int(const TSortKey&, const TSortKey&)>;

    /// By the sort key's own CompareTo, or else its `<`.
    explicit RankingTemplate(int maxCount) : RankingTemplate(maxCount, &NaturalOrder) {}
    RankingTemplate(int maxCount, AttrComparer attrComparer) : attrComparer(std::move(attrComparer)), limit(maxCount) {}

    int count() const { return objTable.Count(); }
    int maxCount() const { return limit; }
    /// Cuts entries from the end, each with onRemove.
    void SetMaxCount(int maxCount) {
        limit = maxCount;
        while (UpdateFull()) {
        }
    }
    /// The last entry's key as of the latest addition or change; removals leave it alone.
    const std::optional<Key>& lowestPosKey() const { return lowest; }

    bool CannAdd(const TObjKey& objKey, const TSortKey& sortKey) const {
        return count() < limit || !lowest || CompareKeys({objKey, sortKey}, *lowest) < 0;
    }

    /// False only when a new entry is refused. With an unchanged sort key nothing happens, and the old object stays.
    bool AddOrUpdate(TObjKey key, TSortKey sortKey, TObject obj, const Value& userData = {}) {
        if (Info* info = objTable.Find(key)) {
            if (attrComparer(info->attr, sortKey) == 0)
                return true;
            const int oldPos = Rerank(key, *info, sortKey);
            info->obj = obj;
            onChangeKey.Raise(key, sortKey, obj, oldPos, userData);
        } else {
            if (!CannAdd(key, sortKey))
                return false;
            Insert({key, sortKey});
            objTable.Add(key, {sortKey, obj});
            onAdd.Raise(key, sortKey, obj, userData);
        }
        UpdateFull();
        UpdateMinKey();
        return true;
    }

    /// An absent key is ignored.
    void UpdateSortKey(TObjKey objKey, TSortKey sortKey, const Value& userData = {}) {
        Info* info = objTable.Find(objKey);
        if (!info || attrComparer(info->attr, sortKey) == 0)
            return;
        const TObject obj = info->obj;
        const int oldPos = Rerank(objKey, *info, sortKey);
        UpdateMinKey();
        UpdateFull();
        onChangeKey.Raise(objKey, sortKey, obj, oldPos, userData);
    }

    /// An absent key is logged.
    void Remove(TObjKey objKey) {
        const Info* info = objTable.Find(objKey);
        if (!info) {
            MyLog::LogError("guidToKey:{0}.mRanking:{1},count error", count(), sortting.Count());
            return;
        }
        const TObject obj = info->obj;
        sortting.RemoveWhere(Before({objKey, info->attr}));
        objTable.Remove(objKey);
        ++version;
        onRemove.Raise(objKey, obj);
    }

    /// Raises nothing.
    void Clear() {
        sortting.Clear();
        objTable.Clear();
        lowest.reset();
        ++version;
    }

    bool HasObject(const TObjKey& objKey) const { return objTable.ContainsKey(objKey); }
    bool TryGetObject(const TObjKey& objKey, TObject& obj) const {
        const Info* info = objTable.Find(objKey);
        obj = info ? info->obj : TObject{};
        return info != nullptr;
    }

    /// 0 is the best; -1 when absent.
    int GetPos(const TObjKey& objKey) const {
        const Info* info = objTable.Find(objKey);
        return info ? sortting.CountWhile(Before({objKey, info->attr})) : -1;
    }
    bool TryGetObjectByPos(int pos, TObject& obj) const {
        obj = {};
        return pos >= 0 && pos < count() && TryGetObject(sortting[pos].objKey, obj);
    }

    /// The number of entries that rank before that sort key.
    int LowerBoundIndex(const TSortKey& lowerKey) const {
        return sortting.CountWhile([&](const Key& key) { return attrComparer(key.attr, lowerKey) < 0; });
    }

    /// All objects, the best first.
    View ranking() const { return View(this); }
    /// Both bounds included.
    View GetViewBetween(const TSortKey& lowerKey, const TSortKey& upperKey) const {
        if (attrComparer(lowerKey, upperKey) > 0)
            Throw(ErrorKind::Argument, "lowerBound is greater than upperBound");
        return View(this, {{lowerKey, upperKey}});
    }

    /// The last parameter of these two is the caller's user data; before it, onChangeKey has the old position.
    Event<const TObjKey&, const TSortKey&, const TObject&, const Value&> onAdd;
    Event<const TObjKey&, const TSortKey&, const TObject&, int, const Value&> onChangeKey;
    Event<const TObjKey&, const TObject&> onRemove;
    Event<const Key&> onMinAttrChange;

private:
    friend View;

    struct Info {
        TSortKey attr;
        TObject obj;
    };

    static int NaturalOrder(const TSortKey& a, const TSortKey& b) {
        if constexpr (requires { a.CompareTo(b); })
            return a.CompareTo(b);
        else
            return Compare(a, b);
    }

    int CompareKeys(const Key& a, const Key& b) const {
        const int order = attrComparer(a.attr, b.attr);
        return order != 0 ? order : Compare(a.objKey, b.objKey);
    }

    /// Holds for the entries that rank before `key`.
    auto Before(const Key& key) const {
        return [this, &key](const Key& other) { return CompareKeys(other, key) < 0; };
    }

    int UpperBoundIndex(const TSortKey& upperKey) const {
        return sortting.CountWhile([&](const Key& key) { return attrComparer(key.attr, upperKey) <= 0; });
    }

    void Insert(const Key& key) {
        sortting.InsertWhere(Before(key), key);
        ++version;
    }

    /// Gives the old position.
    int Rerank(const TObjKey& objKey, Info& info, const TSortKey& sortKey) {
        const int oldPos = sortting.RemoveWhere(Before({objKey, info.attr}));
        info.attr = sortKey;
        Insert({objKey, sortKey});
        return oldPos;
    }

    /// Cuts one entry if there are too many.
    bool UpdateFull() {
        if (count() <= std::max(limit, 0))
            return false;
        try {
            Remove(sortting.Last().objKey);
            return true;
        } catch (const std::exception& error) {
            MyLog::LogError("UpdateFull {0} error!{1}", *this, error);
            return false;
        }
    }

    void UpdateMinKey() {
        if (count() == 0)
            return;
        const Key last = sortting.Last();
        if (lowest && CompareKeys(*lowest, last) == 0)
            return;
        lowest = last;
        onMinAttrChange.Raise(last);
    }

    const AttrComparer attrComparer;
    OrderStatisticTree<Key> sortting;
    Dict<TObjKey, Info> objTable;
    std::optional<Key> lowest;
    int limit;
    uint32_t version = 0;
};

} // namespace game
