#pragma once

#include "base/Dict.h"
#include "base/Set.h"
#include "framework/Singleton.h"

#include <map>

namespace game {

/// Finds the words that contain a text, through an index of all their suffixes. The changing operations give true.
class SearchWordMgr : public ReplaceableSingleton<SearchWordMgr> {
public:
    /// Starts over with these words.
    bool Init(const List<std::string>& words);
    bool Add(const std::string& word);
    /// Removes every word that ends with this one.
    bool Delete(const std::string& word);

    /// The ids of the words that end with the text, or null. Valid until the next change.
    const Set<int>* SearchIndex(const std::string& text) const;
    /// Each word once, in no particular order.
    List<std::string> Search(const std::string& text) const;

private:
    std::map<std::string, Set<int>> allWords;
    Dict<int, std::string> dicWords;
    int nextId = 0;
};

} // namespace game
