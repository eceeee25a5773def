/*
 * Finds and masks forbidden words with two tries, one for forbidden and one for allowed words.
 * Words and texts are converted to UTF-16 first. Both scans ask the allowed trie first at each
 * position, then the forbidden one, and move on by one unit when neither matches.
 */
#include "framework/text/StringCheckMgr.h"

#include "base/Text.h"

#include <algorithm>

namespace game {

void StringCheckMgr::addBlackStr(std::string_view word) {
    mBlackNode.addStr(ToUtf16(word));
}

void StringCheckMgr::addBlackChar(char16_t c) {
    mBlackNode.addStr({&c, 1});
}

void StringCheckMgr::AddBlackChars(char16_t start, char16_t end) {
    // The counter is an int because a char16_t would wrap at 0xFFFF and never pass an `end` of
    // that value.
    for (int c = start; c <= end; ++c)
        addBlackChar(static_cast<char16_t>(c));
}

void StringCheckMgr::addWhiteStr(std::string_view word) {
    mWhiteNode.addStr(ToUtf16(word));
}

bool StringCheckMgr::is_black(std::string_view text) const {
    const std::u16string units = ToUtf16(text);
    for (size_t at = 0; at < units.size();) {
        const size_t allowedEnd = mWhiteNode.findBlockEnd(units, at);
        if (allowedEnd == at && mBlackNode.findBlockEnd(units, at) != at)
            return true;
        // Jumps over a whole allowed word. With "class" allowed and "ass" forbidden, the scan goes
        // from 0 to 5 and never tests position 2.
        at = std::max(allowedEnd, at + 1);
    }
    return false;
}

std::string StringCheckMgr::Filter(std::string_view text) const {
    std::u16string units = ToUtf16(text);
    bool changed = false;
    for (size_t at = 0; at < units.size();) {
        const size_t allowedEnd = mWhiteNode.findBlockEnd(units, at);
        const size_t blackEnd = allowedEnd == at ? mBlackNode.findBlockEnd(units, at) : at;
        if (blackEnd != at) {
            // Writes one star per 16-bit unit, so the length stays the same and `blackEnd` remains
            // a valid place to resume.
            std::fill(units.begin() + static_cast<std::ptrdiff_t>(at),
                      units.begin() + static_cast<std::ptrdiff_t>(blackEnd), u'*');
            changed = true;
            at = blackEnd;
            continue;
        }
        at = std::max(allowedEnd, at + 1);
    }
    // An unchanged text is returned from the input itself, without a trip back from UTF-16.
    return changed ? FromUtf16(units) : std::string(text);
}

void StringCheckMgr::TrucMemory() {
    mBlackNode.Shrink();
    mWhiteNode.Shrink();
}

void StringCheckMgr::Infos::addStr(std::u16string_view word) {
    int node = 0;
    for (const char16_t c : word)
        node = addChar(node, c);
    nodes[node].mIsEndChar = true; // never read on the root, so the empty word is harmless
}

int StringCheckMgr::Infos::addChar(int node, char16_t c) {
    std::vector<Edge>& edges = nodes[node].mChildren;
    const auto edge = std::ranges::lower_bound(edges, c, {}, &Edge::c);
    if (edge != edges.end() && edge->c == c)
        return edge->child;
    // The index the new node will get. The edge must be inserted before emplace_back, which may
    // move the nodes and leave `edges` and `edge` dangling.
    const int child = static_cast<int>(nodes.size());
    edges.insert(edge, {c, child});
    nodes.emplace_back();
    return child;
}

// Remembers the last word end passed and walks on for a longer one. With "ab" and "abcd" stored,
// "abcx" from 0 gives 2.
size_t StringCheckMgr::Infos::findBlockEnd(std::u16string_view text, size_t start) const {
    size_t end = start;
    const StringCheckBlockNode* node = &nodes.front();
    for (size_t at = start; at < text.size(); ++at) {
        const auto edge = std::ranges::lower_bound(node->mChildren, text[at], {}, &Edge::c);
        if (edge == node->mChildren.end() || edge->c != text[at])
            break;
        node = &nodes[edge->child];
        if (node->mIsEndChar)
            end = at + 1;
    }
    return end;
}

void StringCheckMgr::Infos::Shrink() {
    // Nodes may move here, but edges hold indexes, so the links stay valid.
    nodes.shrink_to_fit();
    for (StringCheckBlockNode& node : nodes)
        node.mChildren.shrink_to_fit();
}

} // namespace game
