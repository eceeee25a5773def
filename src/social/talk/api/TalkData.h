#pragma once

#include "base/Object.h"
#include "engine/math/Color.h"
#include "records/money/Enums.h"

#include <string>

namespace game {
class Node;
}

namespace game::talk {

/// One message summed up for a list or a preview, as `ITalkLogic::GetTalkMsgShowData` fills it.
struct TalkMsgData : Object {
    std::string BGName; // what follows the last "/" of BGFullName
    std::string BGFullName;
    std::string leftRole;
    std::string rightRole;
    std::string talkName; // the right speaker's name wins over the left one's
    std::string talkMsg;  // as stored, replacement keys included
};

/// What the common dialogue backdrop shows: a scene picture under "Texture/Bg/" and a hero model on the right.
struct TalkBGCommonUIData : Object {
    TalkBGCommonUIData() = default;
    TalkBGCommonUIData(std::string sceneid, int modelID) : sceneid(std::move(sceneid)), RightmodelID(modelID) {}

    std::string sceneid;
    int RightmodelID = 0;
};

/// One choice of the option window. The window reports `id` back when the player takes it.
struct TalkOptionUIData : Object {
    int id = 0;
    bool isRare = false;
    bool isGray = false; // shown faded, and ignores clicks
    std::string content;
    Ref<Node> contentObj; // shown in place of the text when set
    bool haveCost = false;
    money::MoneyEnum::TypeEnum costMoneyType = {};
    int costCount = 0;
    Color costTxtColor = Color::Clear; // fully transparent keeps the template's colour
};

} // namespace game::talk
