#pragma once

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/ui/dialogs/CountDialog.h"

namespace game::backpack {

/// Asks how many of a normal item to exchange for another. The exchange itself is up to the caller.
class ItemChangeUI final : public CountDialog, public IItemChangeUI {
public:
    static void Describe(Class<ItemChangeUI>& c);

    void SetData(const Ref<IItem>& byItem, const Ref<IItem>& toItem, int toEach, Action<int> callBack);
    void SetTitle(const std::string& text) override { SetText(title, text); }

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    int MaxCount() const override { return changeItemByNum; }
    void ReadMax() override;
    void ShowCount() override;
    void OnClickSureBtn();

    Ref<Label> title;
    Ref<Node> ChangeItemByRoot;
    Ref<Node> ChangeItemToRoot;
    Ref<Label> ChangeItemByCount;
    Ref<Label> ChangeItemToCount;

    Ref<IItem> changeByItem;
    int changeItemByNum = 0; // how many of it are owned, as last read
    int ratio = 1;
    Action<int> OnClickCallBack;
};

} // namespace game::backpack
