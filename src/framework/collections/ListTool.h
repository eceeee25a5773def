#pragma once

#include "base/List.h"

namespace game::ListTool {

/// Keeps the order of the rest. Every element is asked once, in order, before any is removed.
template <class T, class Predicate>
void Remove(List<T>& list, Predicate checkFunc) {
    List<int> matches;
    for (int i = 0; i < list.Count(); ++i)
        if (checkFunc(list[i]))
            matches.Add(i);
    while (!matches.IsEmpty())
        list.RemoveAt(matches.RemoveLast());
}

/// Fills the gap with the last element. An index outside the list is ignored.
template <class T>
void QuickRemoveAt(List<T>& list, int index) {
    if (!list.HasIndex(index))
        return;
    std::swap(list[index], list.Last());
    list.RemoveLast();
}

/// The same for the first element equal to `value`, if there is one.
template <class T>
void QuickRemove(List<T>& list, const std::type_identity_t<T>& value) {
    QuickRemoveAt(list, list.IndexOf(value));
}

} // namespace game::ListTool
