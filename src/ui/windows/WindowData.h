#pragma once

// What a window is opened with. A data class is plain fields. Those that a jump link (SystemSwitchMgr) may fill, or
// that stand for a tab, are given their member ids:
//
//     void ShopWindowData::CollectMembers(WindowMembers& m) {
//         m.Add(shopType, 1).Tab(0);
//         m.Add(goodsId, 2);
//     }

#include "base/Class.h"
#include "base/List.h"

#include <optional>

namespace game {

struct SystemSwitchParam;

struct WindowMember {
    /// The field holds the value of that tab bar.
    void Tab(int id) { tabId = id; }

    int MemberId = 0;
    const TypeInfo* type = nullptr;
    void* field = nullptr;
    std::optional<int> tabId;
};

class WindowMembers {
public:
    /// The field is a number, a bool, a text or an enumeration.
    template <class T>
    WindowMember& Add(T& field, int memberId) {
        return all.Add({memberId, &TypeOf<T>(), &field, {}});
    }

    List<WindowMember> all;
};

class WindowData : public Object {
public:
    static constexpr int NoMember = -1;

    static void Describe(Class<WindowData>& c);

    /// Fills data that the manager made itself, because the window was opened without any.
    virtual void Default() {}

    /// Writes a jump link's values into the members they name. Throws for a value that does not convert.
    void ParseSwitchData(const List<SystemSwitchParam>& params);
    std::optional<WindowMember> GetMemeber(int memberId);
    /// The member that holds that tab bar's value, or without an id any tab bar's; NoMember when there is none.
    int GetTabMemeberId(std::optional<int> tab = {});
    void SetField(const WindowMember& member, const std::string& text);

    /// The described fields by name, the class's own first.
    List<std::pair<std::string, Value>> fields() const;
    std::string ToString() const override;

    int tabId = 0;

protected:
    virtual void CollectMembers(WindowMembers& m) {}

private:
    List<WindowMember> Members();
};

} // namespace game
