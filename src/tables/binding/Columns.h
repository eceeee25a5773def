#pragma once

// How a row class says which columns fill which fields, one line each. The backpack's item texts are single columns:
//
//     void ItemTextRow::CollectCustomFields(Columns& c) {
//         c.FieldTitle(id, "id"); // a number, bool, text or GAME_ENUM
//         c.FieldTitle(name, "name");
//     }
//
// Other rows bind several columns to a list:
//
//     c.ArrayTitles(nodes, {"nodeID0"});              // one element per title (a guide's)
//     c.ArrayTitles(dropIDs, "DropID{0}", DropCount); // DropID1 to DropID<DropCount> (a stage's)
//     c.ListTitles(platformTrack, "plat_{0}", c.CountColumns("plat_"), 0); // plat_0 on, as many as the file has
//     c.ClassTitles(npcIds, WaveCount, [&](NpcIDData& wave, int n) { // a group of columns each, n = 1 to WaveCount
//         c.FieldTitle(wave.startType, {"StartType{0}", n});
//         c.ArrayTitles(wave.ids, {"NpcID{0}_{1}", n}, SlotCount); // NpcID1_1 to NpcID1_<SlotCount>, ...
//     });
//     c.ClassTitles(rewardTemplates, c.CountColumns("r", "p1"), bindSlot).SetAddCondition([](const auto& slot) {
//         return slot->type >= 0; // a reward's, its empty slots left out
//     });
//
// The function runs once on a blank row when the file has been read, which finds each title's column, and then once
// for every row that is built. It must therefore ask for the same titles in the same order each time: it may depend
// on the header, but not on a row's values. A single group needs no form of its own: bind `group.member`.
//
// Columns are found by title, in any order, and those that nobody names are not read. A title that the file lacks is
// reported once, and its field keeps its starting value. A cell that does not convert fails its row.

#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "tables/binding/ConvertTool.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace game {

class TableText;

/// A column's title, or a format with the numbers that make it one. It only refers to its text.
struct Title {
    Title(const char* text) : text(text) {}
    Title(const std::string& text) : text(text) {}
    Title(std::string_view format, int first) : text(format), numbers{first}, numberCount(1) {}
    Title(std::string_view format, int first, int second) : text(format), numbers{first, second}, numberCount(2) {}

    /// With `number` as the next argument of the format.
    Title With(int number) const;
    std::string ToString() const;

    std::string_view text;
    std::array<int, 3> numbers{};
    int numberCount = 0;
};

/// The columns of one file that the titles of one row class stand for, in the order in which it asks for them.
struct CustomClassInfo {
    struct Slot {
        std::string text;
        std::array<int, 3> numbers;
        int column; // -1 when the file lacks it
    };
    List<Slot> slots;
};

class Columns {
public:
    /// A list that has just been bound.
    template <class T>
    struct BoundList {
        /// Leaves out the elements that `keep` rejects.
        template <class Predicate>
        void SetAddCondition(Predicate keep) {
            columns.RequireAll(complete);
            list.RemoveAll([&](const T& element) { return !keep(element); });
        }

        Columns& columns;
        List<T>& list;
        bool complete; // false when a number's column is missing
    };

    /// Without cells it fills `binding`; with the cells of a line it reads them through it.
    Columns(const TableText& text, CustomClassInfo& binding, std::span<const std::string_view> cells = {});

    const List<std::string>& columeNames() const;
    /// How many of the file's titles begin and end like this.
    int CountColumns(std::string_view prefix, std::string_view suffix = {}) const;

    // One column. False when the file lacks it.
    template <CellNumber T>
    bool FieldTitle(T& field, const Title& title);
    bool FieldTitle(std::string& field, const Title& title);
    bool FieldTitle(NullableString& field, const Title& title);
    template <NamedEnum T>
    bool FieldTitle(T& field, const Title& title) {
        auto value = static_cast<int64_t>(field);
        const bool found = EnumTitle(value, EnumOf<T>(), title);
        field = static_cast<T>(value);
        return found;
    }

    /// One element per title. A missing column gives zero or the empty text.
    template <class T>
    BoundList<T> ArrayTitles(List<T>& list, std::initializer_list<Title> titles) {
        BoundList<T> bound = Start(list);
        for (const Title& title : titles)
            Append(bound, title);
        return bound;
    }
    /// The titles are `format` with the numbers `first` to `first + count - 1`.
    template <class T>
    BoundList<T> ArrayTitles(List<T>& list, const Title& format, int count, int first = 1) {
        BoundList<T> bound = Start(list);
        for (int i = 0; i < count; ++i)
            Append(bound, format.With(first + i));
        return bound;
    }

    /// Like ArrayTitles, except that a missing column of numbers fails every row.
    template <class T>
    BoundList<T> ListTitles(List<T>& list, std::initializer_list<Title> titles) {
        return Complete(ArrayTitles(list, titles));
    }
    template <class T>
    BoundList<T> ListTitles(List<T>& list, const Title& format, int count, int first = 1) {
        return Complete(ArrayTitles(list, format, count, first));
    }

    /// `count` new elements, each bound by `bind(element, n)` with n counting from 1.
    template <class T, class Bind>
    BoundList<T> ClassTitles(List<T>& list, int count, Bind bind) {
        list.Clear();
        for (int n = 1; n <= count; ++n)
            bind(AddGroup(list), n);
        return {*this, list, true};
    }

private:
    bool isResolving() const { return cells.empty(); }
    int NextColumn(const Title& title);
    template <class Convert>
    bool Read(const Title& title, std::string_view typeName, Convert convert);
    bool EnumTitle(int64_t& value, const EnumInfo& type, const Title& title);
    void RequireAll(bool complete) const;

    template <class T>
    BoundList<T> Start(List<T>& list) {
        list.Clear();
        return {*this, list, true};
    }
    template <class T>
    void Append(BoundList<T>& bound, const Title& title) {
        if (!FieldTitle(bound.list.Add(T{}), title) && !std::is_class_v<T>)
            bound.complete = false;
    }
    template <class T>
    BoundList<T> Complete(BoundList<T> bound) const {
        RequireAll(bound.complete);
        return bound;
    }
    template <class T>
    static T& AddGroup(List<T>& list) {
        return list.Add(T{});
    }
    template <class T>
    static T& AddGroup(List<Ref<T>>& list) {
        return *list.Add(New<T>());
    }

    const TableText& text;
    CustomClassInfo& binding;
    std::span<const std::string_view> cells;
    int nextSlot = 0;
};

} // namespace game
