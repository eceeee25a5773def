/*
 * Brings the holy mark feature into the client. ReadyResources loads the tables and tuning values,
 * and Create then registers the logic, windows, condition kinds and grow-up entry. The public
 * plugin does the data half of each stage, and the client plugin awaits it before adding its own
 * part.
 */
#include "heroes/holy_mark/HolyMarkClientPlugin.h"

#include "heroes/grow_up/api/GrowUpTabs.h"
#include "heroes/holy_mark/HolyMarkLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "heroes/holy_mark/api/Windows.h"
#include "heroes/holy_mark/ui/core/HolyCoreResonanceTip.h"
#include "heroes/holy_mark/ui/core/HolyMarkStrengthUI.h"
#include "heroes/holy_mark/ui/making/HolyMarkCardMove.h"
#include "heroes/holy_mark/ui/making/HolyMarkMakeItem.h"
#include "heroes/holy_mark/ui/making/HolyMarkMakeUI.h"
#include "heroes/holy_mark/ui/refine/HolyMarkRefineUI.h"
#include "heroes/holy_mark/ui/selection/HolyMarkConfigUI.h"
#include "heroes/holy_mark/ui/tab/HolyMarkDetail.h"
#include "heroes/holy_mark/ui/tab/HolyMarkQualityGradient.h"
#include "heroes/holy_mark/ui/tab/HolyMarkSlotItem.h"
#include "heroes/holy_mark/ui/tips/HolyMarkGridTip.h"
#include "heroes/holy_mark/ui/tips/HolyMarkGridTipItem.h"
#include "heroes/holy_mark/ui/tips/HolyMarkProsTemplate.h"
#include "heroes/holy_mark/ui/tips/HolyMarkTipItem.h"
#include "heroes/holy_mark/ui/tips/UIProsCommonText.h"

namespace game::holy_mark {

// Defined in HolyMarkConditions.cpp and declared here by hand, so the two signatures must be kept
// alike.
void RegisterHolyMarkConditionKinds();

Task<> HolyMarkPublicPlugin::ReadyResources() {
    tables = New<Tables>();
    tables->Load();
    // Must come before the Get below, which reads the values it sets up.
    Values::Init();
    // Copied once, so a later change of HolyCore_InitLevel would not reach HolyMarkData.
    // CoreLevelOf falls back on the same value for a hero without a record.
    HolyMarkData::startingLevel = Values::Get().HolyCore_InitLevel;
    return {};
}

Task<> HolyMarkPublicPlugin::Create() {
    Tables::Init();
    return {};
}

// Grouped roughly by screen: the tab with its slots and gradients, the tips, selection, the core,
// making and refining. A class that belongs to one of these screens is registered in its group.
void HolyMarkClientPlugin::DeclareClasses() {
    RegisterClasses<HolyMarkDetail, EquipHolyMarkScaleData, EquipHolyMarkBrightnessData, HolyMarkSlotItem>();
    RegisterClasses<HolyMarkQualityGradientData, HolyMarkQualityGradientValue, HolyMarkQualityGradient,
                    HolyMarkQualityBrightness>();
    RegisterClasses<HolyMarkGridTipItem, HolyMarkGridTip, HolyMarkProsTemplateItem, HolyMarkTipItem,
                    UIProsCommonText>();
    RegisterClasses<HolyMarkConfigUI, HolyMarkGoodsItem>();
    RegisterClasses<HolyMarkStrengthUI, HolyCoreGoodsItem, HolyCoreResonanceItem, HolyCoreResonanceTip,
                    HolyCoreResonanceSuccessTip>();
    RegisterClasses<HolyMarkMakeUI, MakeMenuItem, HolyMarkFilterBtn, HolyMarkMakeItem, HolyMarkCardMove>();
    RegisterClasses<HolyMarkRefineUI, HolyMarkRefineItem>();
}

// Adds nothing of its own; the client needs the same tables and values as the shared part.
Task<> HolyMarkClientPlugin::ReadyResources() {
    co_await HolyMarkPublicPlugin::ReadyResources();
}

Task<> HolyMarkClientPlugin::Create() {
    // Awaited first, so Tables::Init has run before the logic and windows are registered.
    co_await HolyMarkPublicPlugin::Create();
    RegTemplate<HolyMarkLogic>(HolyMarkLogicId);
    // The windows that take opening data name its type here: making, refining and selection. The
    // others are registered by name and prefab path alone. Making and strengthening are the
    // full-screen ones.
    RegUI<Window, MakeHolyMarkWindowData>(UIConfig(HolyMarkMakeName, "UI/HolyMark/HolyMarkMakeUI").MakeFullScreen());
    RegUI(UIConfig(HolyMarkStrengthName, "UI/HolyMark/HolyMarkStrengthUI").MakeFullScreen());
    RegUI<Window, RefineHolyMarkWindowData>(UIConfig(HolyMarkRefineName, "UI/HolyMark/HolyMarkRefineUI"));
    RegUI<Window, HolyMarkConfigWindowData>(UIConfig(HolyMarkConfigName, "UI/HolyMark/HolyMarkConfigUI"));
    RegUI(UIConfig(HolyCoreResonanceTipName, "UI/HolyMark/HolyCoreResonanceTip"));
    RegUI(UIConfig(HolyCoreResonanceSuccessTipName, "UI/HolyMark/HolyCoreResonanceSuccessTip"));
    RegUI(UIConfig(HolyMarkGridTipItemName, "UI/HolyMark/HolyMarkGridTipItem"));
    // Its Live counters fetch HolyMarkLogic from the player, the logic registered above.
    RegisterHolyMarkConditionKinds();
    // Adds the ShengYin entry to the hero grow-up tabs.
    grow_up::GrowUpTabs::Add(hero::HeroGrowUpMenuType::ShengYin);
}

} // namespace game::holy_mark
