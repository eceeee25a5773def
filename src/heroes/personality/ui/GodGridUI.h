/*
 * Declares a view with two scrolling lists, the row widgets of both lists, the slot widget inside
 * a hero row, and the records the rows are filled from. GodGridUI keeps the records in its
 * dictionaries and lists, and each row gets one through ILoopItem as an untyped Value with an
 * index. A hero row in turn holds its slot widgets, which work with a hero, a position and a
 * personality id. PersonalityState is also used by PersonalityTip, which starts the equip state
 * that the view and slots have handlers for.
 */
#pragma once

// "GodGridMain": every hero with its three personality slots, and every personality with its unlock state. Choosing a
// personality in its tip opens the equip state, in which the slots that can take it offer an equip button.

#include "base/DateTime.h"
#include "base/Dict.h"
#include "heroes/hero/api/HeroEnum.h"
#include "heroes/hero/api/IHero.h"
#include "ui/widgets/lists/ILoopItem.h"
#include "ui/windows/View.h"

namespace game {
class ALoopList;
class AToggle;
class Dropdown;
class Image;
class Label;
class RawImage;
class UIEffect;
class UINodeChildsTween;
struct hero_ITEM;
} // namespace game

namespace game::hero_widgets {
class ISimpleHeroHeadCard;
}

namespace game::personality {

struct personality_ITEM;
struct personality_s_ITEM;

// PersonalityTip passes this state as an int and rebuilds the enum from it, so the numbers matter.
// Zero is not a state.
GAME_ENUM(PersonalityState, Lock = 1, Unlocking = 2, Unlocked = 3);

struct HeroGridData : Object {
    bool isOwn = false;
    int heroID = 0;
    Ref<hero::IHero> hero;
    Ref<hero_ITEM> heroItem;
};

struct PersonalityItemData : Object {
    int personalityID = 0;
    PersonalityState personalityState = PersonalityState::Lock;
    // This is the start, not the end: the time left needs the row's unlock_time added, as
    // PersonalityTip::Countdown does.
    DateTime unlockingStartDateTime;
    int equipedHeroId = 0;
    // Supplies icon, effect, maximum level and unlock rules, while personalitySItem supplies the
    // display name. PersonalityTip finds both rows by the same personality id.
    Ref<personality_ITEM> personalityItem;
    Ref<personality_s_ITEM> personalitySItem;
};

/// One slot of a hero.
class PersonalitySlotItem final : public UIItemWidget {
public:
    static void Describe(Class<PersonalitySlotItem>& c);

    void SetData(const Ref<hero::IHero>& hero, int pos, int personalityID);
    void Init(int heroID, int heroQuality, int pos, int personalityID);
    void RefreshPersonalityID(int personalityID);
    void OnClickLockBtn();
    void OnClickEquipBtn();
    // Unlike the other two click handlers this one is a Task, so it can suspend, and the slot's
    // fields may have changed when it resumes.
    Task<> OnClickUnEquipBtn();

    Ref<Image> iconImage;
    Ref<Node> lockObj;
    Ref<Node> equipObj;
    Ref<Node> unEquipObj;
    Ref<Node> equipEffect;
    Ref<Image> equipIconImage;
    int heroID = 0;
    int pos = 0;
    // Starts at -1 like willEquipPersonalityID, whereas heroID and pos start at 0.
    int equipedPersonalityID = -1;
    int heroQuality = 0;
    int willEquipPersonalityID = -1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOpenEquipState(int personalityID);
    void OnCloseEquipState();
    void OnEquipPersonalitySuccess(int hero, int slot, int personalityID);
    void OnUnEquipPersonalitySuccess(int hero, int slot, int personalityID);
};

/// One hero of the list.
class HeroGridItem final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<HeroGridItem>& c);

    // The list hands over an untyped Value; Init takes the typed record.
    void SetData(const Value& data, int index) override;
    void Init(const Ref<HeroGridData>& data);
    void OnHeroBattleChanged(int heroID);

    Ref<Label> heroName;
    Ref<Label> heroLv;
    Ref<Label> heroBattle;
    Ref<RawImage> heroImg;
    List<Ref<PersonalitySlotItem>> personalitySlotItems;
    Ref<HeroGridData> heroGridData;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// One personality of the list.
class PersonalityItem final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<PersonalityItem>& c);

    void SetData(const Value& data, int index) override;
    void Init(const Ref<PersonalityItemData>& data);
    void RefreshEquipStatus();
    void RefreshLockState();
    Task<> OnClickBtn();

    Ref<Label> nameText;
    Ref<Image> iconImage;
    Ref<Node> lockObj;
    Ref<Image> staticImage1;
    Ref<Image> staticImage2;
    Ref<Node> unlockingObj;
    Ref<Node> canUnlockObj;
    Ref<Label> unlockingTime;
    Ref<Node> equipObj;
    Ref<Node> equipHeroRoot;
    Ref<Image> selectImg;
    Ref<PersonalityItemData> personalityItemData;
    Ref<hero_widgets::ISimpleHeroHeadCard> simpleHeroHeadCard;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Countdown(DateTime dateTime);
    void OnUnlockPersonality(int personalityID);
    // Takes a list because one notification can cover several personalities, while
    // OnUnlockPersonality gets a single id.
    void OnUnlockingPersonality(const List<int>& newUnlockingIds);
    void OnEquipPersonalitySuccess(int hero, int slot, int personalityID);
    void OnUnEquipPersonalitySuccess(int hero, int slot, int personalityID);

    Ref<RoutineHandle> countdown;
};

class GodGridUI final : public View {
public:
    static void Describe(Class<GodGridUI>& c);

    void OnClickSelectHeroJob(int job);
    void OnClickSelectSortType();
    void OnStarToggleChanged(bool isOn);
    void OnQualityToggleChanged(bool isOn);
    void OnClickCloseEquipStateBtn();
    void SelectHeroByJob(int job);

    Ref<Node> topMoneyUIRoot;
    Ref<ALoopList> personalityLoopList;
    Ref<ALoopList> heroLoopList;
    Ref<Dropdown> dropdown;
    Ref<Node> qualityGo;
    Ref<Node> starGo;
    List<Ref<AToggle>> qualityTogs;
    List<Ref<AToggle>> starTogs;
    Ref<UINodeChildsTween> nodeChildsTween;
    Ref<Node> noHaveHeroTip;
    Ref<Node> equipTipObj;
    int guideTopHeroID = 0;
    List<Ref<PersonalityItemData>> personalityLoopDatas;
    bool showNotMyHero = true;
    int selectJob = 0;
    int selectSortType = 0;
    hero::StarType selectStarLv = hero::StarType::None;
    int selectQuality = 0;
    // The dictionaries and lists hold references, so a record placed in several of them is one
    // object, and a change to it is seen through each.
    Dict<int, Ref<HeroGridData>> myHeroDic;
    Dict<int, Ref<HeroGridData>> notMyHeroDic;
    List<Ref<HeroGridData>> curMyHeroList;
    List<Ref<HeroGridData>> curNotMyHeroList;
    List<Ref<HeroGridData>> loopListDatas;

private:
    // Both overloads run the same Init, and the one with a value ignores it. Init is a Task that
    // is not awaited, so CreateImp can return before the lists are filled.
    void CreateImp() override { Init(); }
    void CreateImp(const Value& val) override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    Task<> Init();
    void InitHeros();
    void SortHero(int sortType);
    void FilterByStar(hero::StarType starType);
    void FilterByQuality(int quality);
    void ShowHeroCard(const List<Ref<HeroGridData>>& myHeros, const List<Ref<HeroGridData>>& notMyHeros);
    void InitPersonality();
    void OnOpenEquipState(int personalityID);
    void OnCloseEquipState();
    void CreateBattleChangeUI(int64_t preBattle, int64_t curBattle);
    void OnEquipPersonalitySuccess(int heroID, int pos, int personalityID);
    void OnUnEquipPersonalitySuccess(int heroID, int pos, int personalityID);

    Ref<IEventHandle> title;
};

} // namespace game::personality
