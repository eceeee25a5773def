/*
 * Lets city tests open the city and hero-visit windows, read what they show and act on them. Visit
 * and OpenCity step the client before handing a window back, and the other helpers work on windows
 * that are already open. Nothing is cached: options, places and figures are looked up again on
 * each call, so results follow the live UI.
 */
#pragma once

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "social/city_walk/api/Windows.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/city/CityHeroUI.h"
#include "social/city_walk/ui/city/CityWalkMainUI.h"
#include "social/city_walk/ui/city/CityWalkMapUI.h"
#include "social/city_walk/ui/city/CityWalkPlaceUI.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "tests/social/city_walk/CityWalkTest.h"
#include "ui/windows/UIMgr.h"

namespace game::city_walk {

/// The city's windows, opened as the player opens them.
class CityWalkUITest : public CityWalkTest {
protected:
    static constexpr int Isolt = 1002;
    static constexpr int Odo = 1004;

    /// Opens a visit to the hero, past its greeting.
    Ref<CityWalkActionMainUI> Visit(int hero) {
        const auto visit = New<CitywalkActionData>();
        visit->heroID = hero;
        const Ref<CityWalkActionMainUI> window = As<CityWalkActionMainUI>(Open(CityWalkActionMainUIName, visit));
        Step(3);
        return window;
    }
    /// The options of the open choice list.
    static List<Ref<Node>> Options() { return autopilot::FindAll("TalkSelectCommonUI/Option"); }
    static std::string LabelOf(const Ref<Node>& option, const char* label) {
        return option->Find(label)->Get<Label>()->text();
    }
    // Taps the first option whose "txt" label equals the text exactly; a second option with the
    // same text is left alone.
    void TapOption(const std::string& text) {
        for (const Ref<Node>& option : Options())
            if (LabelOf(option, "txt") == text) {
                WaitOutClickBlock();
                // The tap point is taken after the wait, so it reflects where the option is by
                // then.
                TapAt(*autopilot::TapPoint(option));
                Settle();
                return;
            }
        // FAIL returns from this helper only, so the calling test runs on after the failure is
        // recorded.
        FAIL() << "no option " << text;
    }
    /// The name of the picture that the image shows, once it has loaded.
    std::string SpriteOf(std::string_view path) {
        // The image node must already exist, since the condition dereferences it on every poll;
        // only its sprite may arrive late.
        StepUntil([&] { return At<Image>(path)->sprite() != nullptr; });
        return At<Image>(path)->sprite()->name;
    }

    Ref<CityWalkMainUI> OpenCity() {
        Tap("MainUI/CityWalk");
        StepUntil([] { return IsOpen(CityWalkMainName); });
        Step(3);
        return As<CityWalkMainUI>(UIMgr::singleton()->Find(CityWalkMainName)->view());
    }
    static Ref<CityWalkPlaceUI> Place(const Ref<CityWalkMainUI>& city, int placeID) {
        for (const Ref<CityWalkPlaceUI>& place : city->places)
            if (place->PlaceID == placeID)
                return place;
        return nullptr;
    }
    // The place must be among the city's places, because the result of Place is used unchecked.
    static List<int> HeroesAt(const Ref<CityWalkMainUI>& city, int placeID) {
        List<int> ids;
        for (const Ref<CityHeroUI>& figure : Place(city, placeID)->CityHeros())
            ids.Add(figure->heroID);
        return ids;
    }
    static Ref<CityHeroUI> Figure(const Ref<CityWalkMainUI>& city, int heroID) {
        for (const Ref<CityWalkPlaceUI>& place : city->places)
            for (const Ref<CityHeroUI>& figure : place->CityHeros())
                if (figure->heroID == heroID)
                    return figure;
        return nullptr;
    }
    void TouchHero(const Ref<CityWalkMainUI>& city, int heroID) {
        // Calls the click handler directly with an empty event, so no screen position is involved,
        // unlike TapOption. The hero must have a figure in some place.
        Figure(city, heroID)->OnPointerClick({});
        Settle();
    }
};

} // namespace game::city_walk
