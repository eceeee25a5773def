#pragma once

// The names and data of the city walk's own windows.

#include "base/List.h"
#include "ui/windows/WindowData.h"

namespace game::city_walk {

class CityWalkMainUI;
class CityWalkActionMainUI;

constexpr const char* CityHerosMsgViewName = "CityHerosMsgView";
constexpr const char* CityWalkActionMainUIName = "CityWalkActionMainUI";
constexpr const char* CityWalkTongXunUIName = "CityWalkTongXunUI";
constexpr const char* CityWalkActionRewardUIName = "CityWalkActionRewardUI";
constexpr const char* FingerPlayMgrName = "FingerPlayMgr";
constexpr const char* CitywalkTopHeroMsgShowName = "CitywalkTopHeroMsgShow";
constexpr const char* BatchGiftsUIName = "BatchGiftsUI";
/// The keepsake feature's window, reached by its name only.
constexpr const char* KeepsakeMainUIName = "KeepsakeMainUI";

class CityHerosMsgViewUIData final : public WindowData {
public:
    static void Describe(Class<CityHerosMsgViewUIData>& c);

    /// The hero to select first; -1 for the first card.
    int cardID = -1;
};

class CityWalkTongXunUIData final : public WindowData {
public:
    static void Describe(Class<CityWalkTongXunUIData>& c);

    Weak<CityWalkMainUI> mainUI;
    int itemID = -1;
    List<int> relatedHeros;
};

/// The event player's hero, and the marked item when that hero can yield it.
class CitywalkActionData final : public WindowData {
public:
    static void Describe(Class<CitywalkActionData>& c);

    int heroID = 0;
    int itemID = -1;
    int GuideContinue = -1;
};

class ActionRewardUIData final : public WindowData {
public:
    static void Describe(Class<ActionRewardUIData>& c);

    Weak<CityWalkActionMainUI> actionMain;
    int HeroID = 0;
};

} // namespace game::city_walk
