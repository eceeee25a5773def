/*
 * Sells through the Sorvel store and fetches its product data. Product ids go out in batches, each
 * waiting for its callback before the next is sent. A purchase builds a native pay object from the
 * item, the player's role and the balance, and the SDK later answers with a plain yes or no, which
 * is passed on to the pay callback.
 */
#include "shell/channels/sorvel/SorvelPay.h"

#include "base/Json.h"
#include "base/Parse.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "shell/channels/IMoneyBalance.h"
#include "shell/channels/sorvel/PlatformSorvelClientLogic.h"
#include "shell/channels/sorvel/SorvelLogin.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"

namespace game {

namespace {

// The most ids in one native request: 25 ids go out as batches of 10, 10 and 5.
constexpr int ProductsPerRequest = 10;
/// The channel that sells through the publisher's own store.
constexpr int OfficialChannel = 4;

struct SerialProductInfo {
    static void Describe(Class<SerialProductInfo>& c) { c.Field<&SerialProductInfo::productList>(); }

    List<std::string> productList;
};

// The balance as text for the pay object. Without the money logic it logs an error and gives "0",
// so the purchase can still go on.
std::string DiamondBalance(const PlatformSorvelClientLogic& logic) {
    if (logic.moneyLogic)
        return ToText(logic.moneyLogic->GetMoneyCount(money::MoneyEnum::TypeEnum::SystemYB));
    MyLog::LogError("PlatformSorvelClientLogic.singleton.moneyLogic == null");
    return "0";
}

} // namespace

Task<List<ThirdProduct>> SorvelPay::FetchProducts(List<std::string> productIds) {
    List<ThirdProduct> products;
    for (int first = 0; first < productIds.Count(); first += ProductsPerRequest) {
        const int count = std::min(ProductsPerRequest, productIds.Count() - first);
        // Batches must run one after another, because there is a single slot for the pending
        // answer. An empty id list sends no request and gives an empty result.
        products.AddRange(co_await FetchBatchesProducts(productIds.GetRange(first, count)));
    }
    co_return products;
}

Task<List<ThirdProduct>> SorvelPay::FetchBatchesProducts(const List<std::string>& batch) {
    // The task is taken before the native call, so an answer that comes during that call already
    // finds its source.
    const Task<List<ThirdProduct>> answer = fetchProductsTask.emplace().task();
    NativeSdk::Call("FetchProducts", {NativeSdk::Activity(), ToJson(SerialProductInfo{batch})});
    return answer;
}

void SorvelPay::FetchProductsCallBack(const std::string& param) {
    // Taken out first: completing it starts the next batch.
    const auto request = std::exchange(fetchProductsTask, std::nullopt);
    // An answer that nobody waits for is dropped.
    if (!request)
        return;
    List<ThirdProduct> products;
    try {
        // A JSON null leaves the optional empty, and value() then throws, so it is handled like
        // broken JSON. The dictionary's keys are not used.
        products = FromJson<std::optional<Dict<std::string, ThirdProduct>>>(param).value().Values();
    } catch (const std::exception&) {
        MyLog::LogError("SorvelPay FetchProductsCallBack JsonConvert.DeserializeObject==null,param=" + LogQuote(param));
    }
    // Runs after a failed parse too, with an empty list. Without it FetchProducts would wait
    // forever; with it, one bad batch costs only its own products.
    request->SetResult(std::move(products));
}

void SorvelPay::BuyProduct(Guid orderId, const ShopItemData& item) {
    try {
        // The official store gets a pay object of its own, made without the order and the item.
        const bool official = platform->platform->id == OfficialChannel;
        if (const Ref<NativeObject> payInfo = official ? GetOfficePayInfo() : GetPayInfo(orderId, item))
            NativeSdk::Call("Pay", {NativeSdk::Activity(), payInfo});
        else
            MyLog::LogError("SorvelPay BuyProduct payInfo==null,orderId={0}, shopId={1}, payTableId={2}, thirdId={3}, "
                            "payMoney={4}",
                            orderId, item.shopId, item.payTableId, item.thirdId, item.payMoney);
    } catch (const std::exception& error) {
        MyLog::LogError("SorvelPay BuyProduct e={0}", error);
        CloseMaskUI();
    }
}

// Throws when there is no player logic; BuyProduct catches that and closes the mask.
Ref<NativeObject> SorvelPay::GetPayInfo(Guid orderId, const ShopItemData& item) {
    const Ref<PlatformSorvelClientLogic> logic = PlatformSorvelClientLogic::singleton();
    if (!logic) {
        MyLog::LogError("PlatformSorvelClientLogic.singleton == null");
        Throw(ErrorKind::InvalidOperation, "there is no player");
    }
    const SorvelLogin::ServerInfo role = SorvelLogin::Current()->GetServerInfo();
    // The texts are matched by position, so their order and number must agree with the Java
    // method. The compiler cannot notice two swapped texts.
    return MakePayInfo("getPayInfo", {"1", DiamondBalance(*logic), "", item.payMoney.ToString(), item.thirdId,
                                      item.productName, item.productDesc, role.roleId.str(), role.roleLevel.str(),
                                      role.roleName.str(), role.serverId.str(), role.serverName.str(), "",
                                      logic->payCallBackUrl, orderId.ToString(), item.currencyType});
}

Ref<NativeObject> SorvelPay::GetOfficePayInfo() {
    const SorvelLogin::ServerInfo role = SorvelLogin::Current()->GetServerInfo();
    return MakePayInfo("getOfficePayInfo", {TableMgr::globalValues().sorvelOfficialArea, role.roleName.str(),
                                            role.serverName.str(), role.roleId.str(), role.serverId.str()});
}

// Both kinds of pay object come from the same Java class, which is looked up once and kept.
Ref<NativeObject> SorvelPay::MakePayInfo(const std::string& method, const List<Value>& texts) {
    if (!mPayinfoJava)
        mPayinfoJava = AndroidMgr::GetAndroidClass("Ovix.com.sorvelsdk.SorvelPayInfo");
    return AndroidMgr::SafeCall(Ref<NativeObject>(), mPayinfoJava, method, texts);
}

Ref<OrderParamBaseInfo> SorvelPay::SdkCallBack(const std::string& param) {
    CloseMaskUI();
    // Starts as false, so an answer that cannot be read is logged and reported as not paid.
    bool paid = false;
    if (!TryParseBool(param, paid))
        MyLog::LogError("SdkCallBack param=" + LogQuote(param));
    InvokePayCallBack(paid);
    return nullptr;
}

} // namespace game
