/*
 * Collects name words into one list per column and builds random player names from them.
 * GetRandomName either joins a word from every list, or draws pairs until IsAcceptable passes one,
 * at most 10000 times.
 */
#include "tables/rows/texts/player_name_Table.h"

#include "base/Text.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringUtil.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game {

namespace {

constexpr int MaxDraws = 10000;

bool IsAcceptable(const std::string& name, int min, int max) {
    const int width = StringUtil::ComputNameCharCount(name);
    if (width < min || width > max || IsBlank(name))
        return false;
    const Ref<TableMgr> manager = TableMgr::singleton();
    // The list of blocked names is consulted only if a manager and its check exist; without them
    // the name passes.
    return !manager || !manager->IsBlackName || !manager->IsBlackName(name);
}

} // namespace

void player_name_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.ArrayTitles(names, "name{0}", 2);
}

void player_name_Table::InitImp(TableInitType initType) {
    nameList.Clear();
    for (const auto& row : items()) {
        nameList.Resize(row->names.Count());
        for (int i = 0; i < row->names.Count(); ++i)
            if (!row->names[i].empty())
                nameList[i].Add(row->names[i]);
    }
    // Must follow the loop, which still reads the rows; the words are in nameList by now.
    Clear();
}

std::string player_name_Table::DrawWord(int list) const {
    if (!nameList.HasIndex(list) || nameList[list].IsEmpty())
        return {};
    return nameList[list][BaseRandom::Next(0, nameList[list].Count())];
}

std::string player_name_Table::GetRandomName(int min, int max, bool needAll) const {
    if (needAll) {
        // Joins the words in list order with nothing between them; min and max play no part.
        std::string name;
        for (int list = 0; list < nameList.Count(); ++list)
            name += DrawWord(list);
        return name;
    }

    for (int draw = 0; draw < MaxDraws; ++draw) {
        // List 1 supplies the front part: "Li" from it and "Bo" from list 0 make "Li.Bo". If one
        // word is missing, the other stands without a dot.
        const std::string first = DrawWord(1);
        const std::string second = DrawWord(0);
        // Only non-empty words are stored, so two empty draws mean that neither list has any and
        // more attempts are pointless.
        if (first.empty() && second.empty())
            break;
        const std::string name = first.empty() || second.empty() ? first + second : first + "." + second;
        if (IsAcceptable(name, min, max))
            return name;
    }
    MyLog::LogError("No name avaliable");
    return {};
}

} // namespace game
