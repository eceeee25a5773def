/*
 * Drives the challenge browser window through its two pages, the sections of a piece and the
 * chapters of a section, against the sample tables and a level 30 player. The tests enter the
 * game, open the window through the fixture, call the screen's own handlers and then read back its
 * data, its labels and its scroll offsets. The page shown and the ids in the window's data are
 * checked together, since a change of page has to move both.
 */
#include "modes/challenge/ui/ChallengeCommonUI.h"
#include "base/Text.h"
#include "engine/canvas/text/Label.h"
#include "modes/challenge/ui/ChallengeFrames.h"
#include "records/trial_field/Remote.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::challenge {
namespace {

using testing::ElementsAre;
// Height of an entry plus the gap below it, so that scroll offsets can be written as whole rows:
// 162 for a section, 138 for a chapter.
constexpr float SectionRow = 150 + 12;
constexpr float ChapterRow = 128 + 10;

class ChallengeCommonUITest : public GameTest {
protected:
    // With the default of -1 no chapter is named and the window opens on its section page; a real
    // id opens it on the chapter page.
    void OpenBrowser(int chapter = -1) {
        auto data = New<ChallengeCommonWindowData>();
        data->fightType = eChallengeCommonFightType::Training;
        data->chapterID = chapter;
        Open(ChallengeCommonName, data);
        Step(2);
    }
    static Ref<ChallengeCommonUI> Screen() { return At<ChallengeCommonUI>("ChallengeCommonUI"); }
    // Both lists are gathered anew at each call, so call again after the piece or page changes
    // instead of keeping an old list.
    static List<Ref<SectionUIItem>> Sections() { return Screen()->sectionContent->GetAllBelow<SectionUIItem>(); }
    static List<Ref<ChapterUIItem>> Chapters() { return Screen()->chapterContent->GetAllBelow<ChapterUIItem>(); }
    // Joins the entry's non-empty labels with single spaces, so one comparison covers every text
    // of the entry and the order of its labels.
    static std::string Texts(const Ref<Component>& entry) {
        std::string all;
        for (const Ref<Label>& label : entry->node()->GetAllBelow<Label>())
            if (!label->text().empty())
                all += (all.empty() ? "" : " ") + label->text();
        return all;
    }
};

TEST_F(ChallengeCommonUITest, OpensOnTheSectionsOfTheLastOpenPieceWithItsTitleHelpAndTalk) {
    EnterGame();
    OpenBrowser();
    const Ref<ChallengeCommonUI> screen = Screen();
    // The talk is typed at twenty characters a second.
    const int before = Length16(screen->talkTxt->text());
    // Half a second should type about 10 characters; the bounds leave two either way.
    StepSeconds(0.5);
    const int typed = Length16(screen->talkTxt->text()) - before;
    EXPECT_GE(typed, 8);
    EXPECT_LE(typed, 12);
    Screenshot("ChallengeCommonSections");
    EXPECT_EQ(screen->data->pieceID, 1);
    EXPECT_TRUE(screen->sectionRoot->activeInTree());
    EXPECT_FALSE(screen->chapterRoot->activeInTree());
    EXPECT_THAT(TextsOf("ChallengeCommonUI"), testing::Contains("Trial Field"));

    const List<Ref<SectionUIItem>> sections = Sections();
    ASSERT_EQ(sections.Count(), 6);
    // Level 30: the sections of levels 1, 1, 5 and 10 are open, those of 35 and 40 not.
    List<bool> locks;
    for (const Ref<SectionUIItem>& section : sections)
        locks.Add(section->isLocked);
    EXPECT_THAT(locks, ElementsAre(false, false, false, false, true, true));
    EXPECT_TRUE(sections[4]->LockObj->active());
    // Chapter 1 of eight is done; every other section has one chapter, none done.
    // The first also has its red point, for chapter 2's reward.
    EXPECT_EQ(Texts(sections[0]), "1 Green Meadow Chapters cleared 1 /8 1");
    EXPECT_EQ(Texts(sections[1]), "2 Old Ford Chapters cleared 0 /1");
    // Four sections are open and two stay in view, so the list is scrolled by 4 - 2 = 2 rows, 324
    // units.
    EXPECT_EQ(screen->sectionContent->anchoredPosition().y, 2 * SectionRow);

    // About four seconds have then passed, enough for 80 characters; the longest of the three
    // lines has 72. Any of the three may have been picked.
    StepSeconds(3.5);
    const std::string talk = screen->talkTxt->text();
    EXPECT_THAT(List<std::string>({"Every level you clear makes the next one harder. And the rewards richer.",
                                   "Come back when the counts reset; the field will still be here.",
                                   "A tier of gold waits at the end of every chapter."}),
                testing::Contains(talk));
}

TEST_F(ChallengeCommonUITest, ALockedSectionExplainsItselfAndAnOpenOneShowsItsChapters) {
    EnterGame();
    OpenBrowser();
    Sections()[4]->Enter();
    EXPECT_THAT(Tips(), ElementsAre("Reach level 35 to enter this section."));
    EXPECT_TRUE(Screen()->sectionRoot->activeInTree());

    // One finished chapter is fewer than the two kept in view, so the offset stops at 0 and does
    // not become -138.
    Sections()[0]->Enter();
    // Only the finished chapter counts towards the scroll.
    EXPECT_EQ(Screen()->chapterContent->anchoredPosition().y, 0);
    Step(2);
    EXPECT_TRUE(Screen()->chapterRoot->activeInTree());
    EXPECT_EQ(Screen()->data->sectionID, 1);
    EXPECT_EQ(Chapters().Count(), 8);
    EXPECT_EQ(Screen()->SectionNameText->text(), "Green Meadow");
    Screenshot("ChallengeCommonSection1");

    Screen()->Return();
    Step(2);
    EXPECT_TRUE(Screen()->sectionRoot->activeInTree());
    // -1 marks that no section is chosen. The first Return only leaves the chapter page; the
    // second closes the window.
    EXPECT_EQ(Screen()->data->sectionID, -1);
    Screen()->Return();
    Step(2);
    EXPECT_FALSE(IsOpen(ChallengeCommonName));
}

TEST_F(ChallengeCommonUITest, TheArrowsWrapThroughThePiecesOnlyOnTheSectionPage) {
    EnterGame();
    OpenBrowser();
    const Ref<ChallengeCommonUI> screen = Screen();
    screen->RightPiece();
    EXPECT_EQ(screen->data->pieceID, 2);
    Step();
    EXPECT_EQ(Sections().Count(), 1);
    EXPECT_TRUE(Sections()[0]->isLocked);
    // There are two pieces, so a step right from 2 wraps to 1 and a step left from 1 wraps to 2.
    screen->RightPiece();
    EXPECT_EQ(screen->data->pieceID, 1);
    screen->LeftPiece();
    EXPECT_EQ(screen->data->pieceID, 2);

    // Calls the page change directly, because this piece's only section is locked and Enter would
    // refuse it. On the chapter page the arrow must then leave the piece at 2.
    screen->InitUI(Sections()[0]->Data);
    screen->LeftPiece();
    EXPECT_EQ(screen->data->pieceID, 2);
    EXPECT_TRUE(screen->chapterRoot->activeInTree());
}

TEST_F(ChallengeCommonUITest, OpenedOnAChapterShowsItsSectionScrolledToIt) {
    EnterGame();
    OpenBrowser(5);
    Screenshot("ChallengeCommonChapters");
    const Ref<ChallengeCommonUI> screen = Screen();
    // Only the chapter was given; the window works out the section and the piece from it.
    EXPECT_EQ(screen->data->sectionID, 1);
    EXPECT_EQ(screen->data->pieceID, 1);
    EXPECT_TRUE(screen->chapterRoot->activeInTree());
    ASSERT_EQ(Chapters().Count(), 8);
    // Five chapters are reached, two stay in view.
    EXPECT_EQ(screen->chapterContent->anchoredPosition().y, 3 * ChapterRow);
}

} // namespace
} // namespace game::challenge
