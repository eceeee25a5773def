#pragma once

// Removes the elements that match without making a list of them, for lists the frame goes over again and again: they
// move to the end, the others keeping their order, and go from there one at a time, so that the list is whole whenever
// an element's destructor runs. One added meanwhile stays, and so do those that match before it, until the next call.

#include "base/List.h"

#include <utility>

namespace game {

template <class T, class Predicate>
void DropWhere(List<T>& list, Predicate matches) {
    int kept = 0;
    for (int i = 0, count = list.Count(); i < count; ++i)
        if (!matches(list[i]) && kept++ != i)
            std::swap(list[kept - 1], list[i]);
    while (list.Count() > kept && matches(list.Last()))
        list.RemoveLast();
}

} // namespace game
