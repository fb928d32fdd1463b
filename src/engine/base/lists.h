#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace Engine {

/// The position of the first equal entry, or -1.
template <class List, class T>
int IndexOf(const List& list, const T& entry) {
    const auto found = std::find(std::begin(list), std::end(list), entry);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class T>
bool Contains(const List& list, const T& entry) {
    return IndexOf(list, entry) >= 0;
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// Appends the entry unless the list holds it; tells whether it did.
template <class T, class U>
bool AddUnique(std::vector<T>& list, const U& entry) {
    if (Contains(list, entry)) return false;
    list.push_back(entry);
    return true;
}

/// Removes the first equal entry; tells whether there was one.
template <class T, class U>
bool EraseFirst(std::vector<T>& list, const U& entry) {
    const int index = IndexOf(list, entry);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

}  // namespace Engine
