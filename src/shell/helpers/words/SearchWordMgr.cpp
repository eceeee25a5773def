/*
 * Finds words by any part of them, since a word contains a text exactly when one of its suffixes
 * starts with it. Add files the word's id under each suffix in a sorted map, and Search walks the
 * keys that start with the text. Delete looks up a whole word as a suffix and takes the ids it
 * finds out of both containers.
 */
#include "shell/helpers/words/SearchWordMgr.h"

#include "base/Text.h"

namespace game {

namespace {

List<std::string> Suffixes(const std::string& word) {
    List<std::string> suffixes;
    // Steps by code point, so that no suffix starts in the middle of a character; "abc" gives
    // "abc", "bc" and "c".
    for (size_t at = 0; at < word.size(); NextCodePoint(word, at))
        suffixes.Add(word.substr(at));
    return suffixes;
}

} // namespace

bool SearchWordMgr::Init(const List<std::string>& words) {
    allWords.clear();
    dicWords.Clear();
    nextId = 0;
    for (const std::string& word : words)
        Add(word);
    return true;
}

bool SearchWordMgr::Add(const std::string& word) {
    const int id = nextId++;
    dicWords.Add(id, word);
    for (const std::string& suffix : Suffixes(word))
        allWords[suffix].Add(id);
    return true;
}

bool SearchWordMgr::Delete(const std::string& word) {
    const Set<int>* ids = SearchIndex(word);
    if (!ids)
        return true;
    // Walks a list of the ids rather than the set, because the set is erased below once its last
    // id has gone.
    for (const int id : ids->ToList()) {
        for (const std::string& suffix : Suffixes(dicWords[id])) {
            allWords[suffix].Remove(id);
            if (allWords[suffix].IsEmpty())
                allWords.erase(suffix);
        }
        dicWords.Remove(id);
    }
    return true;
}

const Set<int>* SearchWordMgr::SearchIndex(const std::string& text) const {
    const auto found = allWords.find(text);
    return found == allWords.end() ? nullptr : &found->second;
}

List<std::string> SearchWordMgr::Search(const std::string& text) const {
    Set<std::string> words;
    // Sorted keys that share a prefix lie side by side, so the first one without it ends the walk.
    // An empty text matches every key.
    for (auto key = allWords.lower_bound(text); key != allWords.end() && key->first.starts_with(text); ++key)
        for (const int id : key->second)
            words.Add(dicWords[id]);
    return words.ToList();
}

} // namespace game
