#pragma once

#include "base/List.h"
#include "base/Set.h"
#include "engine/scene/Routine.h"
#include "framework/Singleton.h"

#include <string>

namespace game {

class TipItem;
class TipUI;

/// The tip queue, for many short texts at once. They appear one after another, the faster the more are waiting, and
/// each stays a moment. A text that is waiting or showing is not taken again.
class TipMgr final : public Singleton<TipMgr> {
public:
    void ShowItem(const std::string& item);
    /// Once a frame.
    void Update();

private:
    struct TipItemObj {
        Ref<TipItem> itemObj;
        std::string str;
    };

    void InstanceItem(const std::string& item);
    /// Shows the text at once, and sizes the tip and puts it at the bottom of the stack at the end of the frame.
    Routine Place(Ref<TipItem> tip, std::string item);
    void RemoveItem(const Ref<TipItem>& item, const std::string& str);
    void LayOut() const;

    Weak<TipUI> tipView;
    List<TipItemObj> tipList; // oldest first
    List<std::string> queueList;
    Set<std::string> hashDic;
    double lastTime = 0;
    double inveTime = 0.05;
};

} // namespace game
