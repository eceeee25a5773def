/*
 * Builds three sample notices through one helper that fills the fields they share, after which the
 * first two are adjusted in place. Samples keeps nothing and makes new records on each call. The
 * client sees only what the notices list holds when PushOnSelection sends it, and that list is
 * empty until a caller fills it.
 */
#include "standin/notice/NoticeAnswers.h"

#include "base/Format.h"

namespace game::standin {
namespace {

constexpr const char* BackPackSwitch = "16";

Ref<NoticeInfo> Notice(int orderId, std::string tab, std::string title, std::string text) {
    const auto notice = New<NoticeInfo>();
    // The id follows from the order number, padded to the twelve digits of a Guid's last group: 3
    // ends in 000000000003. Two notices with the same order number would share an id.
    notice->guid = Guid::Parse(Format("00000002-0000-4000-8000-{0:D12}", orderId));
    notice->orderId = orderId;
    notice->mtype = static_cast<int>(NoticeMType::All);
    notice->desc = std::move(tab);
    notice->title = std::move(title);
    notice->content = std::move(text);
    return notice;
}

} // namespace

List<Ref<NoticeInfo>> NoticeAnswers::Samples() {
    const auto welcome = Notice(1, "Welcome", "Welcome to the terrace",
                                "The lamps are lit and the gates are open, traveller.\n\n"
                                "Tap your picture in the upper left corner for your profile, where you choose a "
                                "portrait or take another name. <color=#f6dc96>More</color>, in the lower right "
                                "corner, holds your backpack and the story.");
    welcome->mtype = static_cast<int>(NoticeMType::Game);
    welcome->image = WebResource::MakePackageResouce("en/NoticeBanner/twitter");

    const auto gifts =
        Notice(2, "Gifts for the road", "Gifts for the road",
               "The quartermaster has packed a few chests for every newcomer. They wait in your backpack.");
    gifts->atype = static_cast<int>(NoticeAType::Activity);
    // The link is set here because the helper sets none.
    gifts->linktype = static_cast<int>(NoticeLinkType::Plugin);
    gifts->linkTo = BackPackSwitch;

    return {welcome, gifts,
            Notice(3, "This server", "A stand-in server",
                   "This server runs on your own machine. It gives every new character a head start: level 30, a band "
                   "of heroes already grown, a full purse and a stocked backpack. Everything else is yours to do, "
                   "and it forgets everything when it stops.")};
}

} // namespace game::standin
