#pragma once

// What the owner of a player's widget can do with it. They are made by PlayerUserClientPlugin. A head or a name plate
// of the own player follows that player's changes, provided that it is made below a view.

#include "base/Callback.h"
#include "economy/reward/api/ICountableGrid.h"
#include "records/common/ObjectNetGuid.h"
#include "ui/widgets/cards/ICardModel.h"

#include <string>

namespace game {
class Label;
}

namespace game::profile {

/// A portrait in its frame, with the level. A tap on another player's opens the menu of actions.
class IPlayerIcon : public IGrid {
public:
    /// Does what a tap does.
    virtual Action<> OpenPlayerUserMenu() = 0;
    virtual Ref<Node> GetIconRect() const = 0;
    /// The row of the menu table that lists the allowed actions; 1 at first.
    virtual void SetAvailableMenu(int menuId) = 0;
    /// Replaces the menu. Without a callback a tap does nothing.
    virtual void SetClickCallback(Action<const Ref<IPlayerIcon>&> callback) = 0;
    /// Another portrait in the same frame.
    virtual void SetTex(int headID) = 0;
    /// Takes the head picture that a row of the model table names, which a head shows nowhere: it changes nothing. A
    /// model id without a row is logged.
    virtual void SetTexByModel(int resID) = 0;
    /// A tap on a robot shows that tip instead, unless it does nothing at all.
    virtual void SetRobot(bool isRobot, int msgId) = 0;
    /// The node in whose plane the menu is placed.
    virtual void SetPopMenuLimit(const Ref<Node>& limit) = 0;
    // The level and its badge.
    virtual Ref<Label> GetText() const = 0;
    virtual Ref<Node> GetTextObject() const = 0;
    // A cell's parent and picture by name, which a head takes and does nothing with: its pictures are its rows'.
    virtual void SetParentObj(const Ref<Node>& parent) = 0;
    virtual void SetTex(const std::string& texName) = 0;
};

/// A name plate: a head with the name, and whatever else its flags ask for.
class IPlayerUserUI : public IGrid {
public:
    /// Null for a plate without a head, on which the calls that concern the head do nothing.
    virtual Ref<IPlayerIcon> Icon() const = 0;
    virtual ObjectNetGuid PlayerNetId() const = 0;

    // Each hides the plate's own label, and writes into the caller's from then on. A level label's text is kept as the
    // format if it holds "{0}".
    virtual void SetNameText(const Ref<Label>& text) = 0;
    virtual void SetLevelText(const Ref<Label>& text) = 0;
    virtual void SetUIDText(const Ref<Label>& text) = 0;

    virtual void SetIconWH(Vector2 size) = 0;
    /// Fits the head to the place that the plate has for it.
    virtual void SetIconScaleWithParent() = 0;
    virtual void SetAvailableMenu(int menuId) = 0;
    virtual void SetIconClick(Action<const Ref<IPlayerIcon>&> callback) = 0;
    virtual void SetIconPopMenuLimit(const Ref<Node>& limit) = 0;
    virtual void SetRobot(bool isRobot, int msgId) = 0;
    /// For a tap beside the head.
    virtual void SetClick(Action<const Ref<IPlayerUserUI>&> callback) = 0;
};

/// The card of a display model is also this.
class IPlayerModel {
public:
    virtual ~IPlayerModel() = default;
    /// Plays that mood, and keeps it as the own player's choice for the present model.
    virtual void SetModelAction(LihuiAnim_Enum action) = 0;
};

} // namespace game::profile
