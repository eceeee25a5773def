#pragma once

// The conversation with a mystical person of the board: its talks, its menus of options, and which of the board
// logic's dealings each choice starts. One class per kind of person; the person's window makes the one it needs.

#include "base/Callback.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/oracle/GridData.h"

#include <string>

namespace game {
class Node;
class ResourceSet;
class View;
} // namespace game

namespace game::talk {
class ITalkLogic;
class ITalkSelectCommonUI;
class ITalkUILogic;
struct TalkOptionUIData;
} // namespace game::talk

namespace game::oracle {

struct MysticalPersonInteractResult;
struct Oracle_mysterious_man_item;
struct Oracle_option_item;
struct Oracle_option_s_item;

/// What a menu's first text is filled with.
using MysticalOptionArgs = List<std::string>;

class MysticalPersonBase : public Object {
public:
    explicit MysticalPersonBase(Ref<OracleMapGrid> oracleMapGrid);

    /// The scene and speakers of the opening talk, under `parent`.
    void CreateBg(const Ref<Node>& parent, const Ref<ResourceSet>& resources);

    virtual Task<> CreateOption(bool isAutoClose, MysticalOptionArgs args);
    virtual Task<> CreateAgainOption(bool isAutoClose, MysticalOptionArgs args);
    virtual void SelectOptionA() {}
    virtual void SelectOptionB();
    virtual void SelectOptionC();
    virtual void SelectOptionAResult(const MysticalPersonInteractResult&) {}

    /// Leaves for good once the server agrees, and closes the window then.
    void Leave();
    /// Walks away; the person stays on the board.
    void LeaveTemporarily();
    static void CloseMysticalPersonUI();
    void UpdateOracleMapGrid(Ref<OracleMapGrid> grid) { oracleMapGrid = std::move(grid); }

    // The talks; each gives null when its row is missing.
    Ref<talk::ITalkUILogic> ShowTalk(int talkID, Action<> end);
    Ref<talk::ITalkUILogic> ShowStartTalk(Action<> end = {});
    Ref<talk::ITalkUILogic> ShowFareWellTalk(Action<> end = {});
    Ref<talk::ITalkUILogic> ShowAgainTalk(Action<> end = {});
    Ref<talk::ITalkUILogic> ShowResult1Talk(Action<> end = {});
    Ref<talk::ITalkUILogic> ShowResult2Talk(Action<> end = {});
    Ref<talk::ITalkUILogic> ShowOptionATalk(Action<> end = {});
    Ref<talk::ITalkUILogic> ShowOptionBTalk(Action<> end = {});
    void TalkAddEvend(const Ref<talk::ITalkUILogic>& talk);
    void ShowTalkMsg(int id);

    int pos() const { return oracleMapGrid ? oracleMapGrid->pos : 0; }
    OracleEnum::MysticalPersonType type() const;
    Ref<MysticalData> person() const;

    Ref<OracleMapGrid> oracleMapGrid;
    /// Shows a progress bar with that label, and runs the action once it is full.
    Action<const std::string&, Action<int>> ShowInteractingEvent;
    Action<const MysticalPersonInteractResult&> ShowInteractResultUIEvent;
    Ref<talk::ITalkLogic> talkLogic;
    Ref<Oracle_mysterious_man_item> OracleMysteriousManItem;
    Ref<Oracle_option_item> OracleOptionItem;
    Ref<Oracle_option_s_item> OracleOptionSItem;
    Ref<Oracle_option_item> AgainOracleOptionItem;
    Ref<Oracle_option_s_item> AgainOracleOptionSItem;
    Weak<View> talkUI;

protected:
    /// An option of a menu; a grey one is shown but cannot be chosen.
    static Ref<talk::TalkOptionUIData> Option(int id, std::string content, bool grey = false);
    /// The base menus' selection: 1 to A, 2 to B, 3 to C.
    void OnSelectFirst(int id);
    /// The again menu's: 1 to A, 2 to C.
    void OnSelectAgain(int id);
    Task<> ShowFirstMenu(bool isAutoClose, MysticalOptionArgs args, bool greyFirst, bool offerFirst);
    Task<> ShowAgainMenu(bool isAutoClose, MysticalOptionArgs args, bool greyFirst);
};

/// A person who fights: the first option opens the pre-battle window of its stage.
class MysticalPersonChallenge : public MysticalPersonBase {
public:
    using MysticalPersonBase::MysticalPersonBase;

    void SelectOptionA() override;

protected:
    void OpenPreview();
};

/// Behind the red door: fought as a challenging person.
class MysticalPersonMystical final : public MysticalPersonChallenge {
public:
    using MysticalPersonChallenge::MysticalPersonChallenge;
};

/// Takes an item as a gift, or lays its curse on the heroes.
class MysticalPersonCacodemon final : public MysticalPersonBase {
public:
    using MysticalPersonBase::MysticalPersonBase;

    Task<> CreateOption(bool isAutoClose, MysticalOptionArgs args) override;
    void SelectOptionA() override;
    void SelectOptionB() override;
    void SelectOptionAResult(const MysticalPersonInteractResult& result) override;

    Ref<talk::ITalkSelectCommonUI> talkSelectCommonUI;

private:
    void OnSelectOption(int id);
    void CloseMenu();
};

/// Trades at a price that rises with each trade.
class MysticalPersonMerchant final : public MysticalPersonBase {
public:
    using MysticalPersonBase::MysticalPersonBase;

    Task<> CreateOption(bool isAutoClose, MysticalOptionArgs args) override;
    void SelectOptionA() override;
    void SelectOptionAResult(const MysticalPersonInteractResult& result) override;
};

/// Foretells what an empty tile of the layer hides.
class MysticalPersonDiviner final : public MysticalPersonBase {
public:
    using MysticalPersonBase::MysticalPersonBase;

    Task<> CreateOption(bool isAutoClose, MysticalOptionArgs args) override;
    Task<> CreateAgainOption(bool isAutoClose, MysticalOptionArgs args) override;
    void SelectOptionA() override;
    void SelectOptionAResult(const MysticalPersonInteractResult& result) override;

private:
    void Divine();
};

/// Sells skill items; its window shows the goods.
class MysticalPersonShop final : public MysticalPersonBase {
public:
    using MysticalPersonBase::MysticalPersonBase;
};

} // namespace game::oracle
