/*
 * Sorts the words of the rows into lists by column and draws random given names from them. Whole
 * names for boys and girls share one list, while the halves stay in two.
 */
#include "tables/rows/texts/Name_Table.h"

#include "framework/BaseRandom.h"
#include "tables/binding/Columns.h"

namespace game {

namespace {

// Leaving out empty cells lets the columns differ in length and keeps a draw from returning an
// empty word.
void AddWord(List<std::string>& words, const std::string& word) {
    if (!word.empty())
        words.Add(word);
}

const std::string& Draw(const List<std::string>& words) {
    return words[BaseRandom::Next(0, words.Count())];
}

} // namespace

void Name_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(surname, "surname");
    c.FieldTitle(boy_name1, "boy_name1");
    c.FieldTitle(boy_name2, "boy_name2");
    c.FieldTitle(girl_name1, "girl_name1");
    c.FieldTitle(girl_name2, "girl_name2");
}

void Name_Table::InitImp(TableInitType initType) {
    for (const auto& row : items()) {
        AddWord(surname_list, row->surname);
        AddWord(two_name_list, row->boy_name1);
        AddWord(two_name_list, row->girl_name1);
        AddWord(one_boy_name_list, row->boy_name2);
        AddWord(one_girl_name_list, row->girl_name2);
    }
}

std::string Name_Table::GetName() const {
    if (BaseRandom::Next(0, 3) < 2)
        return Draw(two_name_list);
    // A statement of its own fixes which half is drawn first. Within one sum, C++ would leave the
    // order of the two draws open.
    const std::string& first = Draw(one_boy_name_list);
    return first + Draw(one_girl_name_list);
}

} // namespace game
