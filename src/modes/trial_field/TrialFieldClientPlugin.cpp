/*
 * Registers the trial field's two item widgets, requests its five tables and registers
 * TrialFieldLogic under its id.
 */
#include "modes/trial_field/TrialFieldClientPlugin.h"

#include "modes/trial_field/Tables.h"
#include "modes/trial_field/TrialFieldLogic.h"
#include "modes/trial_field/Values.h"
#include "modes/trial_field/ui/TrialFieldSectionItemUI.h"
#include "modes/trial_field/ui/TrialFieldStageItemUI.h"

namespace game::trial_field {

void TrialFieldClientPlugin::DeclareClasses() {
    RegisterClasses<TrialFieldSectionItemUI, TrialFieldStageItemUI>();
}

Task<> TrialFieldClientPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<training_piece_Table>("training_piece");
    // The two tables ending in "_s" hold display texts, so they go through the localized loader;
    // the other three are the same for every language.
    WillLoadLocalized<training_piece_s_Table>("training_piece_s");
    WillLoadPublic<training_section_Table>("training_section");
    WillLoadLocalized<training_section_s_Table>("training_section_s");
    WillLoadPublic<training_chapter_Table>("training_chapter");
    return {};
}

Task<> TrialFieldClientPlugin::Create() {
    RegTemplate<TrialFieldLogic>(TrialFieldLogicId);
    return {};
}

} // namespace game::trial_field
