#pragma once

#include "modes/challenge/api/ChallengeCommonEnum.h"
#include "modes/challenge/api/ChallengeCommonTemplate.h"
#include "modes/challenge/api/Windows.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

namespace game {
class Label;
}

namespace game::money {
class ITopMoneyTitle;
}

namespace game::challenge {

/// Hands the view its data; it makes no request.
class ChallengeCommonWindow final : public Window {
public:
    Task<> PrepareData() override;

    Ref<ChallengeCommonWindowData> data;
};

/// The browser of one fight type, in two pages: the sections of a piece, with arrows through the pieces, and the
/// chapters of a section. The page follows the ids in the window data, which change in place as the player moves.
/// The entries are generic frames around the mode's own widgets; they are rebuilt on every page change.
class ChallengeCommonUI final : public View {
public:
    static void Describe(Class<ChallengeCommonUI>& c);

    /// Shows the page that the data's ids select.
    void RefreshUI();
    /// A section node opens the chapter page, a piece node the section page; anything else is ignored.
    void InitUI(const Ref<ChallengeCommonTemplate>& node);
    void InitSection(const Ref<ChallengeCommonTemplate>& piece);
    void InitChapter(const Ref<ChallengeCommonTemplate>& section);
    void LeftPiece();
    void RightPiece();
    void Return();
    void NormalTalk();
    void CreateCardModel();

    Ref<Node> sectionRoot;
    Ref<Node> chapterRoot;
    Ref<Node> sectionContent;
    Ref<Node> chapterContent;
    Ref<Label> talkTxt;
    Ref<Node> topMoneyUIRoot;
    Ref<Label> SectionNameText;
    Ref<Label> SectionNumText;
    Ref<Node> playerRoot;
    /// When a list is scrolled, this many of its last reached entries stay in view above.
    int openLocationIndex = 2;
    Ref<ChallengeCommonWindowData> data;
    /// The talk is typed at `txtCount` characters per `txtTime` seconds.
    float txtTime = 1.0f;
    float txtCount = 20.0f;

protected:
    void CreateImp() override;
    bool RefreshView() override;
    void Show() override;
    void Hide() override;

private:
    void CompleteIds();
    void MovePiece(int step);
    /// Moves the list up by whole rows, so that the reached entries before the last few are out of view.
    void Scroll(const Ref<Node>& content, int reached) const;
    /// Nothing while the window has no data.
    eChallengeCommonFightType fightType() const;

    Ref<money::ITopMoneyTitle> title;
};

} // namespace game::challenge
