#pragma once

#include "base/Dict.h"
#include "base/Ref.h"

namespace game::keepsake {

/// Which parts of one keepsake are collected.
class KeepsakeData : public Object {
public:
    static void Describe(Class<KeepsakeData>& c);

    Dict<int, bool> CollectStateDic;
};

/// The player's collection of keepsakes.
class KeepsakeInitData : public Object {
public:
    static void Describe(Class<KeepsakeInitData>& c);

    bool isGM = false;
    Dict<int, Ref<KeepsakeData>> CollectKeepsakesDic;
    int CollectPoints = 0;
};

} // namespace game::keepsake
