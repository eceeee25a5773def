#pragma once

#include "base/Value.h"

namespace game {

/// A component on the root of a recycled list's cell. One cell shows many entries in turn, so `SetData` sets all of it.
class ILoopItem {
public:
    virtual ~ILoopItem() = default;
    virtual void SetData(const Value& data, int index) = 0;
};

/// An entry of a list that has several cell templates.
class ILoopData {
public:
    virtual ~ILoopData() = default;
    /// Selects the template.
    virtual int GetUIType() const = 0;
};

} // namespace game
