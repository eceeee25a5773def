/*
 * Shows one fight type on two pages that replace each other: the sections of a piece, and the
 * chapters of a section. The ids in the window data decide the page: CompleteIds fills in the
 * parents, RefreshUI finds the node, and InitUI writes its id back and builds the page for its
 * level. A tap on a section, a change of piece and a return alter those ids, so a later refresh
 * stays where the player is. While shown, the window also rebuilds its page on the logic's
 * OnGrayGridUpdate.
 */
#include "modes/challenge/ui/ChallengeCommonUI.h"

#include "base/Text.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/text/Label.h"
#include "framework/BaseRandom.h"
#include "modes/challenge/Values.h"
#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"
#include "modes/challenge/api/IChallengeCommonLogic.h"
#include "modes/challenge/ui/ChallengeFrames.h"
#include "shell/player/Player.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/UIItemWidgetCreator.h"

namespace game::challenge {
namespace {

// Both bases are added to the fight type's value: Training, 2, takes title text 152 and help 2702.
constexpr int TitleBase = 150;
constexpr int HelpBase = 2700;
constexpr const char* CardModelName = "Radada";
constexpr const char* CardModelPath = "UI/Hero/HeroCardModel";
constexpr const char* SectionItemPath = "UI/ChallengeCommon/SectionUIItem";
constexpr const char* ChapterItemPath = "UI/ChallengeCommon/ChapterUIItem";

} // namespace

// Data of another type leaves this null, and the view then builds nothing.
Task<> ChallengeCommonWindow::PrepareData() {
    data = As<ChallengeCommonWindowData>(windowData);
    return {};
}

void ChallengeCommonUI::Describe(Class<ChallengeCommonUI>& c) {
    c.Base<View>();
    c.Field<&ChallengeCommonUI::sectionRoot>();
    c.Field<&ChallengeCommonUI::chapterRoot>();
    c.Field<&ChallengeCommonUI::sectionContent>();
    c.Field<&ChallengeCommonUI::chapterContent>();
    c.Field<&ChallengeCommonUI::talkTxt>();
    c.Field<&ChallengeCommonUI::topMoneyUIRoot>();
    c.Field<&ChallengeCommonUI::SectionNameText>();
    c.Field<&ChallengeCommonUI::SectionNumText>();
    c.Field<&ChallengeCommonUI::playerRoot>();
    c.Field<&ChallengeCommonUI::openLocationIndex>();
    c.Field<&ChallengeCommonUI::txtTime>();
    c.Field<&ChallengeCommonUI::txtCount>();
    c.Method<&ChallengeCommonUI::LeftPiece>();
    c.Method<&ChallengeCommonUI::RightPiece>();
    c.Method<&ChallengeCommonUI::Return>();
}

eChallengeCommonFightType ChallengeCommonUI::fightType() const {
    return data ? data->fightType : eChallengeCommonFightType::None;
}

void ChallengeCommonUI::CreateImp() {
    const auto own = As<ChallengeCommonWindow>(window());
    if (!own || !own->data)
        return;
    data = own->data;
    // Must come before RefreshUI, which finds a section only through its piece. A caller that
    // gives just a chapter has neither id yet.
    CompleteIds();
    const int type = static_cast<int>(data->fightType);
    if (topMoneyUIRoot) {
        title = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
            resources(), topMoneyUIRoot, ClientText(type + TitleBase), Bind<&ChallengeCommonUI::Return>(this));
        if (title)
            title->RegisterRegularHelpBtn(type + HelpBase);
    }
    RefreshUI();
    NormalTalk();
    CreateCardModel();
}

// Takes the data from the window again, as it may have been opened anew with other ids. The title,
// the talk line and the card model stay as CreateImp made them.
bool ChallengeCommonUI::RefreshView() {
    if (const auto own = As<ChallengeCommonWindow>(window()); own && own->data) {
        data = own->data;
        CompleteIds();
        RefreshUI();
    }
    return true;
}

void ChallengeCommonUI::Show() {
    View::Show();
    const Ref<IChallengeCommonLogic> logic = GetPlayerLogic<IChallengeCommonLogic>();
    // Removing first keeps a single subscription when Show runs twice without a Hide; otherwise
    // each event would rebuild the page twice.
    logic->OnGrayGridUpdate.Remove<&ChallengeCommonUI::RefreshUI>(this);
    logic->OnGrayGridUpdate.Add<&ChallengeCommonUI::RefreshUI>(this);
}

void ChallengeCommonUI::Hide() {
    View::Hide();
    // Also hidden at a relogin's teardown, when the player has gone.
    if (const Ref<IChallengeCommonLogic> logic = FindPlayerLogic<IChallengeCommonLogic>())
        logic->OnGrayGridUpdate.Remove<&ChallengeCommonUI::RefreshUI>(this);
}

// The deepest known id wins: a chapter's row overwrites the section and piece that the caller
// gave, and a section's row overwrites the piece. If neither row is found, the ids stay as they
// are.
void ChallengeCommonUI::CompleteIds() {
    const Ref<ChallengeCommonPublicPlugin> browser = ChallengeCommonPublicPlugin::singleton();
    if (const Ref<IChallengeChapter> chapter = browser->GetChapterTemplate(data->fightType, data->chapterID)) {
        data->sectionID = chapter->I_belong_section_id();
        if (const Ref<IChallengeSection> section = browser->GetSectionTemplate(data->fightType, data->sectionID))
            data->pieceID = section->I_belong_piece_id();
    } else if (const Ref<IChallengeSection> section = browser->GetSectionTemplate(data->fightType, data->sectionID)) {
        data->pieceID = section->I_belong_piece_id();
    }
}

void ChallengeCommonUI::RefreshUI() {
    if (!data)
        return;
    Ref<ChallengeCommonTemplate> found;
    // The chapter is passed as -1 because a chapter has no page of its own; its section's page is
    // wanted. Once a piece or section id is set the result is true even for a missing node, which
    // InitUI then ignores, leaving the page unchanged.
    if (ChallengeCommonPublicPlugin::singleton()->GetChallengeCommomTemplate(data->fightType, data->pieceID,
                                                                             data->sectionID, -1, found)) {
        InitUI(found);
        return;
    }
    if (!found || found->Children().IsEmpty())
        return;
    // The last piece that is open, or the first when none is.
    Ref<ChallengeCommonTemplate> chosen = found->Children()[0];
    const Ref<IChallengeCommonLogic> logic = GetPlayerLogic<IChallengeCommonLogic>();
    // The loop runs to the end instead of stopping at the first lock, so with open, locked, open
    // the third piece is chosen.
    for (const Ref<ChallengeCommonTemplate>& piece : found->Children())
        if (!logic->IsLock(data->fightType, piece))
            chosen = piece;
    InitUI(chosen);
}

// Also the callback of the section entries, which is how a section leads to its chapter page.
// Stage and chapter nodes have no page and are ignored.
void ChallengeCommonUI::InitUI(const Ref<ChallengeCommonTemplate>& node) {
    if (!node)
        return;
    if (node->tab == eChallengeTab::Section) {
        data->sectionID = node->id;
        InitChapter(node);
    } else if (node->tab == eChallengeTab::Piece) {
        data->pieceID = node->id;
        InitSection(node);
    }
}

void ChallengeCommonUI::InitSection(const Ref<ChallengeCommonTemplate>& piece) {
    const Ref<ChallengeCommonPublicPlugin> browser = ChallengeCommonPublicPlugin::singleton();
    browser->GetPieceSTemplate(data->fightType, piece->id);
    SetActive(sectionRoot, true);
    SetActive(chapterRoot, false);
    if (!sectionContent)
        return;
    // The old entries go first, since every refresh builds the whole list again.
    DestroySubTrans(sectionContent);
    const Ref<IChallengeCommonLogic> logic = GetPlayerLogic<IChallengeCommonLogic>();
    int reached = 0;
    for (const Ref<ChallengeCommonTemplate>& section : piece->Children()) {
        const Ref<SectionUIItem> entry = AddWidget<SectionUIItem>(SectionItemPath, sectionContent);
        entry->InitUI(data->fightType, section, Bind<&ChallengeCommonUI::InitUI>(this));
        // With a section given, the entries up to and including it count, which relies on ids
        // rising in the order of registration: for 11, 12, 13 and a given 12 the count is 2.
        // Without one, the open sections count.
        const bool isReached =
            data->sectionID != -1 ? data->sectionID >= section->id : !logic->IsLock(data->fightType, section);
        reached += isReached ? 1 : 0;
    }
    Scroll(sectionContent, reached);
}

void ChallengeCommonUI::InitChapter(const Ref<ChallengeCommonTemplate>& section) {
    const Ref<ChallengeCommonPublicPlugin> browser = ChallengeCommonPublicPlugin::singleton();
    if (const Ref<IChallengeSSection> text = browser->GetSectionSTemplate(data->fightType, section->id))
        SetText(SectionNameText, text->I_section_name());
    SetText(SectionNumText, section->IndexStartByOne());
    SetActive(sectionRoot, false);
    SetActive(chapterRoot, true);
    if (!chapterContent)
        return;
    DestroySubTrans(chapterContent);
    const Ref<IChallengeCommonLogic> logic = GetPlayerLogic<IChallengeCommonLogic>();
    int reached = 0;
    for (const Ref<ChallengeCommonTemplate>& chapter : section->Children()) {
        const Ref<ChapterUIItem> entry = AddWidget<ChapterUIItem>(ChapterItemPath, chapterContent);
        entry->InitUI(data->fightType, section, chapter);
        // A given chapter counts the entries up to and including it. Otherwise a chapter must be
        // both open and finished, so the list scrolls by the player's progress and not just by
        // what is unlocked.
        const bool isReached = data->chapterID != -1 ? data->chapterID >= chapter->id
                                                     : !logic->IsLock(data->fightType, chapter) &&
                                                           logic->IsFinished(data->fightType, chapter);
        reached += isReached ? 1 : 0;
    }
    Scroll(chapterContent, reached);
}

// Moves the content by whole rows, taking one entry per row, and leaves the first
// openLocationIndex entries unscrolled. With cells 100 high, spacing 10, openLocationIndex 2 and 5
// reached, y becomes 110 * 3 = 330; with 1 reached the difference is negative and is held at 0.
void ChallengeCommonUI::Scroll(const Ref<Node>& content, int reached) const {
    const Ref<GridLayout> grid = content->Get<GridLayout>();
    if (!grid)
        return;
    const float row = grid->cellSize().y + grid->spacing().y;
    Vector2 at = content->anchoredPosition();
    at.y = row * static_cast<float>(std::max(0, reached - openLocationIndex));
    content->SetAnchoredPosition(at);
}

void ChallengeCommonUI::LeftPiece() {
    MovePiece(-1);
}

void ChallengeCommonUI::RightPiece() {
    MovePiece(1);
}

// Works only on the section page, and wraps around at both ends.
void ChallengeCommonUI::MovePiece(int step) {
    if (!data || !sectionRoot || !sectionRoot->active())
        return;
    Ref<ChallengeCommonTemplate> stage;
    // Without ids the call returns false but still fills in the stage, so only the node is
    // checked.
    ChallengeCommonPublicPlugin::singleton()->GetChallengeCommomTemplate(data->fightType, -1, -1, -1, stage);
    if (!stage || stage->Children().IsEmpty())
        return;
    const List<Ref<ChallengeCommonTemplate>>& pieces = stage->Children();
    const int count = pieces.Count();
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (pieces[i]->id == data->pieceID)
            at = i;
    int next = 0;
    // Adding count keeps the left step from going negative: from index 0 of 3, (0 - 1 + 3) % 3 is
    // 2. When the current piece is not among the children, the first is taken as the one shown:
    // right goes to the second, or to the only one, and left to the last.
    if (at >= 0)
        next = (at + step + count) % count;
    else
        next = step < 0 ? count - 1 : std::min(1, count - 1);
    data->pieceID = pieces[next]->id;
    InitSection(pieces[next]);
}

// From the section page this closes the window; from the chapter page it goes back to the sections
// of the same piece, as pieceID is kept.
void ChallengeCommonUI::Return() {
    if (!data || (sectionRoot && sectionRoot->active())) {
        UIMgr::singleton()->Close(ChallengeCommonName);
        return;
    }
    // Activated before the refresh, so that the next Return closes the window even if no node is
    // found to show.
    SetActive(sectionRoot, true);
    // Both ids must be cleared: a remaining section would bring RefreshUI back to the chapter
    // page, and a remaining chapter would let CompleteIds restore that section at the next
    // RefreshView.
    data->chapterID = -1;
    data->sectionID = -1;
    RefreshUI();
}

void ChallengeCommonUI::NormalTalk() {
    if (!talkTxt)
        return;
    const List<int>* talks = Values::Get().GetNormal_Talks(fightType());
    if (!talks || talks->IsEmpty())
        return;
    // Relies on Next leaving out its upper bound, since Count itself is no valid index.
    const int id = (*talks)[BaseRandom::Next(0, talks->Count())];
    talkTxt->SetText(ClientText(id));
    // The text is written at txtCount characters per txtTime, so long lines take longer: 30
    // characters with txtCount 10 and txtTime 1 take 3 seconds. The length is read from the label
    // after the text was set.
    const float seconds = static_cast<float>(Length16(talkTxt->text())) / txtCount * txtTime;
    UITween::TextWriter(talkTxt, seconds);
}

void ChallengeCommonUI::CreateCardModel() {
    if (playerRoot)
        UIItemWidgetCreator::CreateCardModelByName(playerRoot, resources(), CardModelName, CardModelPath);
}

} // namespace game::challenge
