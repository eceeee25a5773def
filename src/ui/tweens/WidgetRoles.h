#pragma once

// What tweens and effects need of the widgets that are built on top of them. Each is looked up on a node.

#include <cstdint>

namespace game {

/// A number drawn with pictures.
class INumberDisplay {
public:
    virtual ~INumberDisplay() = default;
    virtual int64_t NowNum() const = 0;
    virtual void SetNum(int64_t num) = 0;
};

/// Shortens the number in the label on its node, after which the text no longer parses.
class IShortenedNumber {
public:
    virtual ~IShortenedNumber() = default;
    virtual int64_t FullValue() const = 0;
};

/// A list that makes and places its own cells.
class IRecycledList {
public:
    virtual ~IRecycledList() = default;
    virtual int ItemCount() const = 0;
};

/// The sound of the button on its node.
class IClickSound {
public:
    virtual ~IClickSound() = default;
    virtual void SetAudioCloseState(bool isClose) = 0;
};

} // namespace game
