#pragma once

#include "records/arena/ArenaPlayerData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class InputField;
}

namespace game::arena {

class ArenaTeamRootUI;

/// The card of an arena player: head, name, level, arena team and its value, talk line, places and likes. On the
/// player's own card the talk line can be edited and is sent when the edit ends.
class PlayerMsgUI final : public UIItemWidget {
public:
    static void Describe(Class<PlayerMsgUI>& c);

    Task<> Init(ArenaPlayerData data, bool isNormalOrder);
    void CloseUI() { node()->SetActive(false); }

    ArenaPlayerData player;
    std::string talkContent;
    /// The next change of the text is the card's own.
    bool IsInit = true;

private:
    void OnCreate() override;
    bool IsMine() const;
    void OnValueChanged(std::string text);
    void OnEndEdit(std::string text);
    Task<> SendTalk(std::string text);
    void ShowCounts();

    Ref<Node> headImgRoot;
    Ref<Label> name;
    Ref<Label> levelText;
    Ref<Label> battleValue;
    Ref<ArenaTeamRootUI> team;
    Ref<InputField> qianMing;
    Ref<Label> ranking;
    Ref<Label> TopRanking;
    Ref<Label> todayDianZanNum;
    Ref<Label> sumDianZanNum;
    float headWH = 88;
};

} // namespace game::arena
