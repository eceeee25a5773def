#pragma once

// A list for the length of a call, from lists kept between calls, so that it allocates nothing once warm. Calls may
// nest, as when a callback reached through the list makes the same call again: each depth has a list of its own.

#include "base/List.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace game {

template <class T>
class ScratchList {
public:
    ScratchList() : list(Claim()) {}
    /// Emptied, keeping its room.
    ~ScratchList() {
        list.Clear();
        --Kept().depth;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    List<T>& operator*() const { return list; }
    List<T>* operator->() const { return &list; }

private:
    struct Lists {
        std::vector<std::unique_ptr<List<T>>> byDepth;
        size_t depth = 0;
    };
    static Lists& Kept() {
        thread_local Lists lists;
        return lists;
    }
    static List<T>& Claim() {
        Lists& lists = Kept();
        if (lists.depth == lists.byDepth.size())
            lists.byDepth.push_back(std::make_unique<List<T>>());
        return *lists.byDepth[lists.depth++];
    }

    List<T>& list;
};

} // namespace game
