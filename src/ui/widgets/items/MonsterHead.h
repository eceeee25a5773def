#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

struct model_ITEM;
struct monster_ITEM;

/// A monster's portrait that can be tapped.
class MonsterHead final : public UIItemWidget {
public:
    static void Describe(Class<MonsterHead>& c);

    /// Null, with an error, when a row is missing.
    static Ref<MonsterHead> CreateMonsterHead(int resID, const Ref<Node>& parent);

    void Init();
    void SetClickAction(Action<> callback) { clickCB = std::move(callback); }
    void OnClickHead() { Invoke(clickCB); }

    Ref<Image> icon;
    Ref<monster_ITEM> monster;
    Ref<model_ITEM> model;

private:
    void DestroyImp() override;

    Action<> clickCB;
};

} // namespace game
