#pragma once

// The window "HolyMarkConfig": the bag marks of one slot's type, best first, in a recycled list. Touching one shows
// the slot's mark and the chosen one side by side; the second tip equips it, and a success closes the window. With no
// mark of the type it offers the making window.

#include "framework/Singleton.h"
#include "heroes/hero/api/IHero.h"
#include "records/holy_mark/HolyMarkData.h"
#include "ui/widgets/lists/ILoopItem.h"
#include "ui/windows/View.h"

#include <cstdint>

namespace game {
class ALoopList;
class Label;
} // namespace game

namespace game::holy_mark {

struct holymark_ITEM;

/// What the window and its cells share. It outlives the window, and ends with the player.
class HolyMarkConfigState final : public Singleton<HolyMarkConfigState> {
public:
    static Ref<HolyMarkConfigState> Get();

    int FilterMod = 0;
    int FilterPos = -1;
    int64_t FixFilterBattle = 0;
    Ref<DBHolyMarkData> FilterHolyMarkData;
    Ref<hero::IHero> hero;
    Guid SelectGuid;
};

class HolyMarkConfigUI final : public View {
public:
    static void Describe(Class<HolyMarkConfigUI>& c);

    /// Restarts the open window for the slot, or opens one.
    static void OpenFor(const Ref<hero::IHero>& hero, int type, int pos);

    void Init(int heroId, int type, int pos);
    void Init(const Ref<hero::IHero>& hero, int mod, int notch_index);
    void RefreshConfig();
    void SetGoodsData(const Ref<DBHolyMarkData>& mark);
    void CloseTips() { SetGoodsData(nullptr); }
    Task<> OpenHolyMarkMakeUI();
    void EquipSuccess() { Close(); }
    void Close() override;

    Ref<Label> titleText;
    Ref<ALoopList> Content;
    Ref<Node> HolyMarkTipContent;
    Ref<Node> ToMakeObj;

private:
    void CreateImp() override;
    void CreateImp(const Value& val) override { CreateImp(); }
    void OnEnable() override;
    void OnDisable() override;
    /// The mark in the slot of the state's hero, or null.
    Ref<DBHolyMarkData> CurrentMark() const;
};

/// One cell of the list.
class HolyMarkGoodsItem final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<HolyMarkGoodsItem>& c);

    void SetData(const Value& data, int index) override;
    void InitData(const Ref<DBHolyMarkData>& mark);
    void Select(Guid guid);
    void GoodsClick();

    Ref<Node> ItemRoot;
    Ref<Node> canReplaceMark;
    Ref<Node> unEquipMark;
    Ref<Node> Checkmark;
    Ref<holymark_ITEM> holymarkItem;
    Ref<DBHolyMarkData> dBHolyMarkData;

private:
    void Fill();
};

} // namespace game::holy_mark
