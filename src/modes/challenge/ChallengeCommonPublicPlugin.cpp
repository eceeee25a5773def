/*
 * Keeps the tree of fight stages, pieces, sections and chapters, and for each fight type the
 * functions that find a mode's rows. Modes fill both; the window then walks the tree to learn
 * which nodes exist and asks the lookups for what to show about them. The two are independent: a
 * node can exist without a row, and a row without a node, so callers check each result for null.
 */
#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"

#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "framework/log/StackText.h"
#include "tables/TableMgr.h"

namespace game::challenge {
namespace {

// Shared by the row getters. `what` goes into the error line between the data error prefix and the
// name of the fight type, which is why the texts passed in begin with a space.
template <class Row>
Ref<Row> Look(const Dict<eChallengeCommonFightType, RowLookup<Row>>& lookups, eChallengeCommonFightType type, int id,
              std::string_view what) {
    const RowLookup<Row>* lookup = lookups.Find(type);
    // A registered but empty function counts as not registered, since calling an empty
    // std::function would throw. A mode may thus leave one half of a pair empty and pay only with
    // an error line when that half is asked for.
    if (!lookup || !*lookup) {
        MyLog::LogError(Format("{0}{1}{2}.stack:{3}", TableMgr::DataError(), what, EnumName(type), StackText()));
        return nullptr;
    }
    // An id without a row is an ordinary answer here and writes no error line.
    return (*lookup)(id);
}

/// The child of that id below `node`; null below a missing node.
Ref<ChallengeCommonTemplate> Down(const Ref<ChallengeCommonTemplate>& node, eChallengeTab tab, int id) {
    return node ? node->GetTemplate(tab, id) : nullptr;
}

} // namespace

// Each step reuses the node that has the id or appends one. Registering Training with 1, 1, 1 and
// then 1, 1, 2 gives one stage with id 2, one piece and one section with two chapters, at index 0
// and 1. The order of the calls is therefore the order on screen.
void ChallengeCommonPublicPlugin::RegisterTemplates(eChallengeCommonFightType type, int piece, int section,
                                                    int chapter) {
    root->GetOrCreateTemplate(eChallengeTab::FightStage, static_cast<int>(type))
        ->GetOrCreateTemplate(eChallengeTab::Piece, piece)
        ->GetOrCreateTemplate(eChallengeTab::Section, section)
        ->GetOrCreateTemplate(eChallengeTab::Chapter, chapter);
}

// The deepest id is tested first, and the ids above it must be right as well. Piece 3 with section
// and chapter -1 gives piece 3; chapter 5 with piece -1 looks for a piece -1, finds none, and
// gives true with null.
bool ChallengeCommonPublicPlugin::GetChallengeCommomTemplate(eChallengeCommonFightType type, int piece, int section,
                                                             int chapter, Ref<ChallengeCommonTemplate>& found) const {
    const Ref<ChallengeCommonTemplate> stage = root->GetTemplate(eChallengeTab::FightStage, static_cast<int>(type));
    // Set before the tests so that a caller without ids still receives the stage, although the
    // result is then false.
    found = stage;
    if (chapter >= 1) {
        found = Down(Down(Down(stage, eChallengeTab::Piece, piece), eChallengeTab::Section, section),
                     eChallengeTab::Chapter, chapter);
        return true;
    }
    if (section >= 1) {
        found = Down(Down(stage, eChallengeTab::Piece, piece), eChallengeTab::Section, section);
        return true;
    }
    if (piece >= 1) {
        found = Down(stage, eChallengeTab::Piece, piece);
        return true;
    }
    return false;
}

void ChallengeCommonPublicPlugin::RegisterPieceTemplates(eChallengeCommonFightType type,
                                                         RowLookup<IChallengePiece> func,
                                                         RowLookup<IChallengeSPiece> func1) {
    pieceTemplatesFunc.Set(type, std::move(func));
    pieceSTemplatesFunc.Set(type, std::move(func1));
}

void ChallengeCommonPublicPlugin::RegisterSectionTemplates(eChallengeCommonFightType type,
                                                           RowLookup<IChallengeSection> func,
                                                           RowLookup<IChallengeSSection> func1) {
    sectionTemplatesFunc.Set(type, std::move(func));
    sectionSTemplatesFunc.Set(type, std::move(func1));
}

void ChallengeCommonPublicPlugin::RegisterChapterTemplates(eChallengeCommonFightType type,
                                                           RowLookup<IChallengeChapter> func,
                                                           RowLookup<IChallengeSChapter> func1) {
    chapterTemplatesFunc.Set(type, std::move(func));
    chapterSTemplatesFunc.Set(type, std::move(func1));
}

Ref<IChallengeSPiece> ChallengeCommonPublicPlugin::GetPieceSTemplate(eChallengeCommonFightType type, int id) const {
    return Look(pieceSTemplatesFunc, type, id, " GetPieceSTemplate No Register:");
}

Ref<IChallengeSection> ChallengeCommonPublicPlugin::GetSectionTemplate(eChallengeCommonFightType type, int id) const {
    return Look(sectionTemplatesFunc, type, id, " GetSectionTemplate No Register:");
}

Ref<IChallengeSSection> ChallengeCommonPublicPlugin::GetSectionSTemplate(eChallengeCommonFightType type, int id) const {
    return Look(sectionSTemplatesFunc, type, id, " GetSectionSTemplate No Register:");
}

Ref<IChallengeChapter> ChallengeCommonPublicPlugin::GetChapterTemplate(eChallengeCommonFightType type, int id) const {
    return Look(chapterTemplatesFunc, type, id, " GetChapterTemplate No Register:");
}

} // namespace game::challenge
