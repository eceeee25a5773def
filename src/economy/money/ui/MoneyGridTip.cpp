/*
 * Fills the tip that explains a currency and places it beside the node it is given. SetData looks
 * up the currency's texts, leaving the tip untouched if there are none, and ShowMsg writes them
 * and lays the tip out.
 */
#include "economy/money/api/MoneyGridTip.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "resources/config/GameConfig.h"
#include "shell/player/Player.h"

namespace game::money {
namespace {

/// The granted and the bought diamonds, each on a line of its own.
std::string DiamondsByKind(const IMoneySTemplate& granted) {
    const Ref<IMoneyLogic> purse = GetPlayerLogic<IMoneyLogic>();
    const int64_t bought = purse->GetMoneyCount(Currency::RechargeYB);
    return Format("\n{0}:{1}", granted.I_name(), purse->GetMoneyCount(Currency::SystemYB) - bought) +
           Format("\n{0}:{1}", MoneyPublicPlugin::GetMoneySTemplate(Currency::RechargeYB)->I_name(), bought);
}

} // namespace

void MoneyGridTip::Describe(Class<MoneyGridTip>& c) {
    c.Base<CellTipView>();
    c.Field<&MoneyGridTip::itemName>();
    c.Field<&MoneyGridTip::funcmsg>();
}

void MoneyGridTip::SetData(Currency templateID, const Ref<Node>& rectangle, const Ref<Canvas>& canvas) {
    const Ref<IMoneySTemplate> texts = MoneyPublicPlugin::GetMoneySTemplate(templateID);
    if (!texts)
        return;
    std::string tips = texts->I_tips();
    if (templateID == Currency::SystemYB && GameConfig::Current().language == LocalizationUtil::Language_tw)
        tips += DiamondsByKind(*texts);
    ShowMsg(texts->I_tpname(), tips, texts->I_funcTips(), rectangle, canvas);
}

void MoneyGridTip::ShowMsg(const std::string& name, const std::string& tips, const std::string& funcTips,
                           const Ref<Node>& rectangle, const Ref<Canvas>& canvas) {
    SetText(itemName, name);
    SetText(msg, tips);
    SetText(funcmsg, funcTips);
    // The height is measured from the text just set, and the tip is placed once its size is known,
    // so these steps keep their order.
    FitHeight(funcmsg->preferredHeight());
    PlaceBeside(rectangle, canvas);
}

} // namespace game::money
