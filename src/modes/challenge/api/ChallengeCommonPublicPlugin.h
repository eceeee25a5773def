#pragma once

// The browser's tree and row lookups, which live as long as the plugin. A mode registers, at each login, the paths
// that exist and the functions that find its rows; since nodes are found by id before they are made, registering again
// adds nothing and keeps every index:
//
//     const auto browser = ChallengeCommonPublicPlugin::singleton();
//     browser->RegisterTemplates(eChallengeCommonFightType::Training, piece, section, chapter);
//     browser->RegisterSectionTemplates(eChallengeCommonFightType::Training, findSection, findSectionText);

#include "base/Dict.h"
#include "modes/challenge/api/ChallengeCommonTemplate.h"
#include "modes/challenge/api/ChallengeRows.h"
#include "shell/plugins/FeaturePlugin.h"

#include <functional>

namespace game::challenge {

template <class Row>
using RowLookup = std::function<Ref<Row>(int id)>;

class ChallengeCommonPublicPlugin : public Singleton<ChallengeCommonPublicPlugin, FeaturePlugin> {
public:
    /// Makes sure that the path from the root to the chapter exists.
    void RegisterTemplates(eChallengeCommonFightType type, int piece, int section, int chapter);
    /// The deepest node that the ids given (1 and above) reach, and true; with no piece, false and the fight stage.
    /// A step below a missing node gives true and null.
    bool GetChallengeCommomTemplate(eChallengeCommonFightType type, int piece, int section, int chapter,
                                    Ref<ChallengeCommonTemplate>& found) const;

    // Each replaces the pair registered earlier for the type.
    void RegisterPieceTemplates(eChallengeCommonFightType type, RowLookup<IChallengePiece> func,
                                RowLookup<IChallengeSPiece> func1);
    void RegisterSectionTemplates(eChallengeCommonFightType type, RowLookup<IChallengeSection> func,
                                  RowLookup<IChallengeSSection> func1);
    void RegisterChapterTemplates(eChallengeCommonFightType type, RowLookup<IChallengeChapter> func,
                                  RowLookup<IChallengeSChapter> func1);

    // Null when the mode has no such row; an error line as well when it registered no lookup.
    Ref<IChallengeSPiece> GetPieceSTemplate(eChallengeCommonFightType type, int id) const;
    Ref<IChallengeSection> GetSectionTemplate(eChallengeCommonFightType type, int id) const;
    Ref<IChallengeSSection> GetSectionSTemplate(eChallengeCommonFightType type, int id) const;
    Ref<IChallengeChapter> GetChapterTemplate(eChallengeCommonFightType type, int id) const;

    Ref<ChallengeCommonTemplate> root = New<ChallengeCommonTemplate>();
    Dict<eChallengeCommonFightType, RowLookup<IChallengePiece>> pieceTemplatesFunc;
    Dict<eChallengeCommonFightType, RowLookup<IChallengeSPiece>> pieceSTemplatesFunc;
    Dict<eChallengeCommonFightType, RowLookup<IChallengeSection>> sectionTemplatesFunc;
    Dict<eChallengeCommonFightType, RowLookup<IChallengeSSection>> sectionSTemplatesFunc;
    Dict<eChallengeCommonFightType, RowLookup<IChallengeChapter>> chapterTemplatesFunc;
    Dict<eChallengeCommonFightType, RowLookup<IChallengeSChapter>> chapterSTemplatesFunc;
};

} // namespace game::challenge
