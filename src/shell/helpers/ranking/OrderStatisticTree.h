#pragma once

// A sequence in which reading, inserting and removing by position take logarithmic time, and so does a search when
// the owner keeps it sorted. It is a B+ tree whose branches count their items: wide nodes keep a ranking of a hundred
// thousand entries to a few cache misses per update. T should be cheap to copy.

#include "base/Error.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace game {

template <class T>
class OrderStatisticTree {
public:
    int Count() const { return count; }

    const T& operator[](int index) const {
        CheckIndex(index, count);
        const Node* node = &root;
        while (!node->IsLeaf())
            node = &node->branches[node->Locate(index)].node;
        return node->items[index];
    }

    /// The last item; there must be one.
    const T& Last() const {
        CheckIndex(0, count);
        return root.Last();
    }

    /// The number of leading items for which `before` holds; it must hold for no later one.
    template <class Predicate>
    int CountWhile(Predicate before) const {
        int position = 0;
        const Node* node = &root;
        while (!node->IsLeaf())
            node = &node->branches[node->Find(before, position)].node;
        return position + static_cast<int>(std::ranges::partition_point(node->items, before) - node->items.begin());
    }

    /// Inserts the item at CountWhile(before) in one descent, and gives that position.
    template <class Predicate>
    int InsertWhere(Predicate before, T item) {
        const int index = root.InsertWhere(before, std::move(item));
        ++count;
        GrowRoot();
        return index;
    }

    /// Removes the item at CountWhile(before) in one descent, and gives that position; there must be such an item.
    template <class Predicate>
    int RemoveWhere(Predicate before) {
        const int index = root.RemoveWhere(before, count);
        --count;
        ShrinkRoot();
        return index;
    }

    void Insert(int index, T item) {
        CheckIndex(index, count + 1);
        root.Insert(index, std::move(item));
        ++count;
        GrowRoot();
    }

    void RemoveAt(int index) {
        CheckIndex(index, count);
        root.RemoveAt(index);
        --count;
        ShrinkRoot();
    }

    void Clear() {
        root = {};
        count = 0;
    }

private:
    static constexpr size_t MaxWidth = 32;
    static constexpr size_t MinWidth = MaxWidth / 4;

    struct Branch;

    /// Has either items or at least two branches. A child lies in its parent's array, which saves a cache miss at each
    /// level of a large tree.
    struct Node {
        bool IsLeaf() const { return branches.empty(); }
        size_t Width() const { return items.size() + branches.size(); }
        const T& Last() const { return IsLeaf() ? items.back() : branches.back().last; }

        /// The branch that holds `index`, which becomes a position within that branch.
        size_t Locate(int& index) const {
            size_t at = 0;
            for (; at + 1 < branches.size() && index >= branches[at].count; ++at)
                index -= branches[at].count;
            return at;
        }

        /// The branch that holds the first item for which `before` does not hold, or else the last one. `position`
        /// grows by the items of the branches before it.
        template <class Predicate>
        size_t Find(Predicate& before, int& position) const {
            const auto found = std::partition_point(branches.begin(), branches.end() - 1,
                                                    [&](const Branch& branch) { return before(branch.last); });
            for (auto branch = branches.begin(); branch != found; ++branch)
                position += branch->count;
            return static_cast<size_t>(found - branches.begin());
        }

        template <class Predicate>
        int InsertWhere(Predicate& before, T item) {
            if (IsLeaf()) {
                const auto at = std::ranges::partition_point(items, before);
                const int index = static_cast<int>(at - items.begin());
                items.insert(at, std::move(item));
                return index;
            }
            int position = 0;
            const size_t at = Find(before, position);
            position += branches[at].node.InsertWhere(before, std::move(item));
            Rebalance(at, +1);
            return position;
        }

        /// Changes nothing when there is no such item; `total` is for the error.
        template <class Predicate>
        int RemoveWhere(Predicate& before, int total) {
            if (IsLeaf()) {
                const auto at = std::ranges::partition_point(items, before);
                if (at == items.end())
                    ThrowIndex(total, total);
                const int index = static_cast<int>(at - items.begin());
                items.erase(at);
                return index;
            }
            int position = 0;
            const size_t at = Find(before, position);
            position += branches[at].node.RemoveWhere(before, total);
            Rebalance(at, -1);
            return position;
        }

        void Insert(int index, T item) {
            if (IsLeaf()) {
                items.insert(items.begin() + index, std::move(item));
                return;
            }
            const size_t at = Locate(index);
            branches[at].node.Insert(index, std::move(item));
            Rebalance(at, +1);
        }

        void RemoveAt(int index) {
            if (IsLeaf()) {
                items.erase(items.begin() + index);
                return;
            }
            const size_t at = Locate(index);
            branches[at].node.RemoveAt(index);
            Rebalance(at, -1);
        }

        void Rebalance(size_t at, int countChange) {
            branches[at].count += countChange;
            branches[at].last = branches[at].node.Last();
            if (branches[at].node.Width() < MinWidth) {
                at = std::min(at, branches.size() - 2);
                MergeWithNext(at);
            }
            if (branches[at].node.Width() > MaxWidth)
                Split(at);
        }

        void MergeWithNext(size_t at) {
            Branch& left = branches[at];
            Branch& right = branches[at + 1];
            MoveTail(right.node.items, 0, left.node.items);
            MoveTail(right.node.branches, 0, left.node.branches);
            left.count += right.count;
            left.last = right.last;
            branches.erase(branches.begin() + at + 1);
        }

        void Split(size_t at) {
            Node& left = branches[at].node;
            Node upperHalf;
            MoveTail(left.items, left.items.size() / 2, upperHalf.items);
            MoveTail(left.branches, left.branches.size() / 2, upperHalf.branches);
            Branch right = MakeBranch(std::move(upperHalf));
            branches[at].count -= right.count;
            branches[at].last = left.Last();
            branches.insert(branches.begin() + at + 1, std::move(right));
        }

        std::vector<T> items;
        std::vector<Branch> branches;
    };

    struct Branch {
        T last;
        int count;
        Node node;
    };

    void GrowRoot() {
        if (root.Width() > MaxWidth) {
            Branch only = MakeBranch(std::exchange(root, {}));
            root.branches.push_back(std::move(only));
            root.Split(0);
        }
    }

    void ShrinkRoot() {
        if (root.branches.size() == 1) {
            Node only = std::move(root.branches.front().node);
            root = std::move(only);
        }
    }

    static Branch MakeBranch(Node node) {
        int total = static_cast<int>(node.items.size());
        for (const Branch& branch : node.branches)
            total += branch.count;
        const T last = node.Last();
        return {last, total, std::move(node)};
    }

    template <class Element>
    static void MoveTail(std::vector<Element>& from, size_t first, std::vector<Element>& to) {
        std::move(from.begin() + first, from.end(), std::back_inserter(to));
        from.erase(from.begin() + first, from.end());
    }

    static void CheckIndex(int index, int limit) {
        if (index < 0 || index >= limit)
            ThrowIndex(index, limit);
    }

    Node root;
    int count = 0;
};

} // namespace game
