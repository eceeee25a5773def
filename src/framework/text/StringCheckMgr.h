#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Tells whether a text contains a forbidden word. Characters are compared by their 16-bit code, without any folding.
class StringCheckMgr {
public:
    /// An empty word is ignored.
    void addBlackStr(std::string_view word);
    void addBlackChar(char16_t c);
    /// Both ends included.
    void AddBlackChars(char16_t start, char16_t end);
    /// An allowed word hides the forbidden ones that begin inside it.
    void addWhiteStr(std::string_view word);

    bool is_black(std::string_view text) const;
    /// The text with every character of each forbidden word written as "*".
    std::string Filter(std::string_view text) const;

    /// Gives back spare capacity once all words are in.
    void TrucMemory();

private:
    /// A trie whose nodes lie in one array, the root first, and whose edges are sorted.
    class Infos {
    public:
        void addStr(std::u16string_view word);
        /// The position after the longest word that begins at `start`, or `start` when none does.
        size_t findBlockEnd(std::u16string_view text, size_t start) const;
        void Shrink();

    private:
        struct Edge {
            char16_t c;
            int child;
        };
        struct StringCheckBlockNode {
            bool mIsEndChar = false;
            std::vector<Edge> mChildren;
        };

        int addChar(int node, char16_t c);

        std::vector<StringCheckBlockNode> nodes{1};
    };

    Infos mBlackNode;
    Infos mWhiteNode;
};

} // namespace game
