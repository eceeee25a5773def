#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

struct model_ITEM;
struct monster_ITEM;
struct monster_s_item;

/// The portrait and the name of a row of the monster table.
class Npc final : public UIItemWidget {
public:
    static void Describe(Class<Npc>& c);

    /// Null, with an error, when a row is missing.
    static Ref<Npc> CreateNPCItem(int id, const Ref<Node>& parent);

    void Init();
    /// Takes the model's `headimg` as the picture's path, whatever it is given.
    void SetBackground(const std::string& icon);
    void HeidName() { name->SetEnabled(false); }

    Ref<Image> background;
    Ref<Image> icon;
    Ref<Label> name;
    Ref<monster_ITEM> monster;
    Ref<monster_s_item> monster_s;
    Ref<model_ITEM> model;
};

} // namespace game
