/*
 * Fills a RemoteCatalog with the remote interfaces declared in the features' Remote.h files. The
 * includes bring in the interface types, and RegisterRemoteInterfaces then names them one by one
 * as template arguments, so the catalog alone carries the result. The list runs roughly by
 * interface name, not by folder, so one folder's interfaces may stand in several places.
 */
#include "records/RemoteInterfaces.h"

#include "records/activity/Remote.h"
#include "records/activity_stage/Remote.h"
#include "records/appointment/Remote.h"
#include "records/arena/Remote.h"
#include "records/backpack/Remote.h"
#include "records/battle/Remote.h"
#include "records/challenge/Remote.h"
#include "records/chat/Remote.h"
#include "records/city_walk/Remote.h"
#include "records/consume_rebate/Remote.h"
#include "records/divination/Remote.h"
#include "records/dungeon/Remote.h"
#include "records/explore/Remote.h"
#include "records/factor/Remote.h"
#include "records/friends/Remote.h"
#include "records/gift_code/Remote.h"
#include "records/growth_fund/Remote.h"
#include "records/growth_target/Remote.h"
#include "records/guide/Remote.h"
#include "records/guild/Remote.h"
#include "records/hero/Remote.h"
#include "records/hero_comment/Remote.h"
#include "records/holy_mark/Remote.h"
#include "records/im/Remote.h"
#include "records/keepsake/Remote.h"
#include "records/level_reward/Remote.h"
#include "records/login/Remote.h"
#include "records/mail/Remote.h"
#include "records/main_line/Remote.h"
#include "records/mission/Remote.h"
#include "records/money/Remote.h"
#include "records/notice/Remote.h"
#include "records/offline_report/Remote.h"
#include "records/oracle/Remote.h"
#include "records/pay/Remote.h"
#include "records/pay_shop/Remote.h"
#include "records/personality/Remote.h"
#include "records/platform/Remote.h"
#include "records/player/Remote.h"
#include "records/plot/Remote.h"
#include "records/popup_gift/Remote.h"
#include "records/power_ranking/Remote.h"
#include "records/privilege/Remote.h"
#include "records/profile/Remote.h"
#include "records/push/Remote.h"
#include "records/remote/RemoteCatalog.h"
#include "records/reward/Remote.h"
#include "records/rift/Remote.h"
#include "records/risk_mission/Remote.h"
#include "records/services/Remote.h"
#include "records/seven_day_discount/Remote.h"
#include "records/seven_day_mission/Remote.h"
#include "records/shop/Remote.h"
#include "records/sign_in/Remote.h"
#include "records/statistics/Remote.h"
#include "records/summon/Remote.h"
#include "records/system_open/Remote.h"
#include "records/talk/Remote.h"
#include "records/team/Remote.h"
#include "records/tower/Remote.h"
#include "records/trial_field/Remote.h"
#include "records/weapon/Remote.h"
#include "records/wheel_war/Remote.h"

namespace game {

// Add gets no object, only the type, so what it is told about an interface comes from the type
// itself. A name that does not exist stops the build, but an interface left out here does not:
// this function simply does not add it. A new one therefore needs its header among the includes
// and a line of its own, and a feature with a client and a server side needs a line for both. No
// call uses the outcome of another.
void RegisterRemoteInterfaces(RemoteCatalog& catalog) {
    catalog.Add<activity::IActivityClient>();
    catalog.Add<activity::IActivityServer>();
    catalog.Add<activity_stage::IActivityStageServer>();
    catalog.Add<activity_stage::IActivityStageClient>();
    catalog.Add<appointment::IAppointMissionServer>();
    catalog.Add<appointment::IAppointMissionClient>();
    // Arena adds three interfaces: the client and server pair and one more whose name ends in
    // ToClient. Team has the same arrangement further down.
    catalog.Add<arena::IArenaServiceSurportToClient>();
    catalog.Add<arena::IArenaClient>();
    catalog.Add<arena::IArenaServer>();
    // The Babel interfaces come from the tower folder; they are placed by their own name.
    catalog.Add<tower::IBabelCenterRanking>();
    catalog.Add<tower::IBabelClient>();
    catalog.Add<tower::IBabelServer>();
    catalog.Add<backpack::IBackPackClient>();
    catalog.Add<backpack::IBackPackServer>();
    catalog.Add<battle::IClientBattlePlayerPlaceNet>();
    catalog.Add<battle::IGameBattleClientNet>();
    catalog.Add<battle::IBattleServerNet>();
    // Despite the similar name, these come from power_ranking and not from battle, whose three
    // interfaces end above.
    catalog.Add<power_ranking::IBattleValueRanking>();
    catalog.Add<power_ranking::IBattleValueRankingClient>();
    catalog.Add<power_ranking::IBattleValueRankingServer>();
    // The gift_code folder calls its interfaces CdKey, so a search for GiftCode does not find them
    // here.
    catalog.Add<gift_code::ICdKeyClient>();
    catalog.Add<gift_code::ICdKeyServer>();
    catalog.Add<challenge::IChallengeCommonClient>();
    catalog.Add<challenge::IChallengeCommonServer>();
    catalog.Add<chat::IChatClient>();
    catalog.Add<chat::IChatServer>();
    // The im folder is separate from chat, although its pair stands right after chat's and out of
    // the order by name.
    catalog.Add<im::IImClient>();
    catalog.Add<im::IImServer>();
    catalog.Add<city_walk::ICityWalkClient>();
    catalog.Add<city_walk::ICityWalkServer>();
    catalog.Add<consume_rebate::IConumeRewardClient>();
    catalog.Add<consume_rebate::IConumeRewardServer>();
    catalog.Add<divination::IDivineClient>();
    catalog.Add<divination::IDivineServer>();
    // The dungeon folder supplies the two DiXiaCheng interfaces and also IRoomCenter.
    catalog.Add<dungeon::IDiXiaChengService>();
    catalog.Add<dungeon::IDiXiaChengClient>();
    catalog.Add<dungeon::IRoomCenter>();
    // EjectGift is the interface name used by the popup_gift folder.
    catalog.Add<popup_gift::IEjectGiftClient>();
    catalog.Add<popup_gift::IEjectGiftServer>();
    // Explore adds a single interface, of the ...Server kind. So does growth_target below, while
    // talk adds only a ...Client one.
    catalog.Add<explore::IExploreServer>();
    catalog.Add<factor::IFactorClient>();
    catalog.Add<factor::IFactorServer>();
    catalog.Add<friends::IFriendServerForClient>();
    catalog.Add<friends::IFriendClient>();
    catalog.Add<friends::IFriendServer>();
    // The first of two places for the profile folder; its PlayerUser interfaces follow after those
    // of platform. IGameWrapperForPublic, further down, belongs to namespace game and not to
    // profile.
    catalog.Add<profile::IGameWrapperClient>();
    catalog.Add<profile::IGameWrapperServer>();
    // Summon's interfaces are called GetCard, and those of personality, just below, GodGrid.
    catalog.Add<summon::IGetCardClient>();
    catalog.Add<summon::IGetCardServer>();
    catalog.Add<personality::IGodGridClient>();
    catalog.Add<personality::IGodGridServer>();
    catalog.Add<growth_fund::IGrowFundClient>();
    catalog.Add<growth_fund::IGrowFundServer>();
    catalog.Add<growth_target::IGrowthTargetServer>();
    catalog.Add<guide::IGuideClient>();
    catalog.Add<guide::IGuideServer>();
    catalog.Add<hero::IHeroServer>();
    catalog.Add<hero::IHeroClient>();
    catalog.Add<hero_comment::IHeroCommentClient>();
    catalog.Add<hero_comment::IHeroCommentServer>();
    catalog.Add<holy_mark::IHolyMarkClient>();
    catalog.Add<holy_mark::IHolyMarkServer>();
    catalog.Add<keepsake::IKeepSakeClient>();
    catalog.Add<keepsake::IKeepSakeServer>();
    catalog.Add<level_reward::ILevelRewardClient>();
    catalog.Add<level_reward::ILevelRewardServer>();
    catalog.Add<mail::IMailClient>();
    catalog.Add<mail::IMailServer>();
    catalog.Add<main_line::IMainLineServer>();
    catalog.Add<main_line::IMainLineClient>();
    catalog.Add<mission::IMissionClient>();
    catalog.Add<mission::IMissionServer>();
    catalog.Add<money::IMoneyClient>();
    catalog.Add<money::IMoneyServer>();
    catalog.Add<notice::INoticeClient>();
    catalog.Add<notice::INoticeServer>();
    catalog.Add<offline_report::IOffLineReportClient>();
    catalog.Add<offline_report::IOffLineReportServer>();
    catalog.Add<oracle::IOracleClient>();
    catalog.Add<oracle::IOracleServer>();
    // Pay has a ...Service besides its client and server pair; pay_shop is a folder of its own
    // with its own pair.
    catalog.Add<pay::IPayService>();
    catalog.Add<pay::IPayClient>();
    catalog.Add<pay::IPayServer>();
    catalog.Add<pay_shop::IPayShopClient>();
    catalog.Add<pay_shop::IPayShopServer>();
    // This folder adds two ...Client interfaces but one ...Server, so a client interface need not
    // have a partner.
    catalog.Add<platform::IPlatformTolvaneClient>();
    catalog.Add<platform::IPlatformTolvaneServer>();
    catalog.Add<platform::IPlatformSorvelClient>();
    catalog.Add<profile::IPlayerUserPublic>();
    catalog.Add<profile::IPlayerUserClient>();
    catalog.Add<profile::IPlayerUserServer>();
    catalog.Add<plot::IPlotPlayBackClient>();
    catalog.Add<plot::IPlotPlayBackServer>();
    catalog.Add<privilege::IPrivilegeClient>();
    catalog.Add<privilege::IPrivilegeServer>();
    // From here to IAccountClient the names carry no qualifier, because these interfaces live
    // directly in namespace game, as do IRewardClient and the group from INetTypeReciver to
    // IServices. Moving one of them into a nested namespace would break its line here.
    catalog.Add<IGateClient>();
    // SendToServer is not covered by this line, so finding the interface in the catalog does not
    // mean that this method is there too.
    catalog.Add<IGateServer>();
    catalog.Add<IAccountServer>();
    catalog.Add<IAsycnPlayerStateClient>();
    catalog.Add<IClientNetObject>();
    catalog.Add<IWorldFromClient>();
    catalog.Add<IGameWrapperForPublic>();
    catalog.Add<IGameServerForPublic>();
    catalog.Add<IPlayerClientNet>();
    catalog.Add<IPublicClient>();
    // Stands apart from its partner IAccountServer, which was added several entries earlier.
    catalog.Add<IAccountClient>();
    catalog.Add<push::IPushClient>();
    catalog.Add<push::IPushServer>();
    catalog.Add<IRewardClient>();
    catalog.Add<risk_mission::IRiskMissionClient>();
    catalog.Add<risk_mission::IRiskMissionServer>();
    catalog.Add<seven_day_discount::ISevenDateDiscountClient>();
    catalog.Add<seven_day_discount::ISevenDateDiscountServer>();
    catalog.Add<seven_day_mission::ISevenDateMissionClient>();
    catalog.Add<seven_day_mission::ISevenDateMissionServer>();
    // The rift folder's five interfaces go by the name ShiKongLieXi; two of them end in neither
    // Client, Server nor Service.
    catalog.Add<rift::IShiKongLieXiCenterPlayer>();
    catalog.Add<rift::IShiKongLieXiCenterGM>();
    catalog.Add<rift::IShiKongLieXiClient>();
    catalog.Add<rift::IShiKongLieXiServer>();
    catalog.Add<rift::IShiKongLieXiGameService>();
    catalog.Add<shop::IShopClient>();
    catalog.Add<shop::IShopServer>();
    catalog.Add<sign_in::ISignInClient>();
    catalog.Add<sign_in::ISignInServer>();
    // Statistics adds two client and server pairs. The second, with Wrapper in its names, is
    // distinct from the GameWrapper pair of profile.
    catalog.Add<statistics::IStatisticsClient>();
    catalog.Add<statistics::IStatisticsServer>();
    catalog.Add<statistics::IStatisticsWrapperClient>();
    catalog.Add<statistics::IStatisticsWrapperServer>();
    catalog.Add<system_open::ISystemOpenClient>();
    catalog.Add<system_open::ISystemOpenServer>();
    catalog.Add<talk::ITalkClient>();
    catalog.Add<team::ITeamServer>();
    catalog.Add<team::ITeamClient>();
    catalog.Add<team::ITeamServiceSurportToClient>();
    catalog.Add<trial_field::ITrialFieldClient>();
    catalog.Add<trial_field::ITrialFieldServer>();
    // The guild folder calls its interfaces Union, which is why they stand here and not near
    // friends or growth_fund.
    catalog.Add<guild::IUnionCenter>();
    catalog.Add<guild::IUnionClient>();
    catalog.Add<guild::IUnionServer>();
    catalog.Add<INetTypeReciver>();
    catalog.Add<IServerNetTypeReciver>();
    catalog.Add<INet>();
    catalog.Add<IServiceQueryClient>();
    catalog.Add<IServices>();
    catalog.Add<weapon::IWeaponClient>();
    catalog.Add<weapon::IWeaponServer>();
    // Like pay, wheel_war has a ...Service besides its client and server pair.
    catalog.Add<wheel_war::IWheelWarService>();
    catalog.Add<wheel_war::IWheelWarClient>();
    catalog.Add<wheel_war::IWheelWarServer>();
}

} // namespace game
