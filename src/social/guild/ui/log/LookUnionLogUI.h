#pragma once

// The guild's log: the window, its view and the parts of which a log line is made. The window lists no entries yet.

#include "records/guild/Enums.h"
#include "records/player/PlayerInfo.h"
#include "ui/windows/View.h"

namespace game {
class Label;
} // namespace game

namespace game::guild {

class LookUnionLogUI final : public View {
public:
    static void Describe(Class<LookUnionLogUI>& c);

    void OnClickCloseBtn();
};

/// The entries of one tag; not a window of its own.
class UnionLogUI final : public View {
public:
    static void Describe(Class<UnionLogUI>& c);

    void ShowLogs(EUnionLogTagType type) {}

private:
    void CreateImp() override {}
    void CreateImp(const Value& value) override { View::CreateImp(value); }
};

class UnionLogUnitBaseUI;

/// One log line, made of parts under `unitRoot`.
class UnionLogContentItemUI final : public UIItemWidget {
public:
    static void Describe(Class<UnionLogContentItemUI>& c);

    void AddLogUnit(const Ref<UnionLogUnitBaseUI>& logUnit) {}
    void Clear();

private:
    Ref<Node> unitRoot;
};

/// A part of a log line, with the text of its own node.
class UnionLogUnitBaseUI : public UIItemWidget {
public:
    static void Describe(Class<UnionLogUnitBaseUI>& c);

protected:
    void SetPartText(const std::string& value);

private:
    /// The label of the part's own node, taken at first use.
    Ref<Label> text;
};

class UnionLogTextUnitUI final : public UnionLogUnitBaseUI {
public:
    static void Describe(Class<UnionLogTextUnitUI>& c);

    void SetString(const std::string& content);
};

/// A member named in a line.
class UnionLogMemberUnitUI final : public UnionLogUnitBaseUI {
public:
    static void Describe(Class<UnionLogMemberUnitUI>& c);

    /// Null changes nothing.
    void SetDate(const Ref<PlayerInfo>& ply);
    void OnClick();
    const Ref<PlayerInfo>& refPly() const { return mRefPly; }

private:
    Ref<PlayerInfo> mRefPly;
};

/// A hero card named in a line.
class UnionLogCardUnitUI final : public UnionLogUnitBaseUI {
public:
    static void Describe(Class<UnionLogCardUnitUI>& c);

    /// A negative id changes nothing.
    void SetDate(int resID);
    void OnClick();
    int resID() const { return mResID; }

private:
    int mResID = -1;
};

} // namespace game::guild
