#pragma once

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "framework/time/TimeMgr.h"
#include "social/guild/api/Windows.h"
#include "social/guild/ui/main/UnionInfoPageUI.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/social/guild/GuildTest.h"
#include "tests/social/support/PlayersMenu.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/widgets/lists/ALoopList.h"

#include <set>

namespace game::guild {

/// The guild's windows on the screen, with the stand-in's guilds.
class GuildUITest : public GuildTest {
protected:
    using P = EMemberPosition;

    void OpenGuild() {
        Tap("MainUI/Guild");
        StepUntil([] { return IsOpen(UnionMainUIName); });
        Settle();
        Step(3);
    }
    /// The names of the member rows, top down.
    static std::vector<std::string> MemberNames() { return TextsOf("info/members/name"); }
    /// The rows shown at the path: the cells of a recycled list there, or else the nodes of that name.
    static List<Ref<Node>> Rows(std::string_view path) {
        List<Ref<Node>> rows;
        if (const Ref<ALoopList> list = IsShown(path) ? At<ALoopList>(path) : nullptr) {
            for (const Ref<Node>& cell : list->node()->children())
                if (cell->active())
                    rows.Add(cell);
            return rows;
        }
        for (const Ref<Node>& row : autopilot::FindAll(path))
            rows.Add(row);
        return rows;
    }
    /// The row at the path whose label "name" (or "guild") says that.
    static Ref<Node> RowOf(std::string_view path, const std::string& text, std::string_view label = "name") {
        for (const Ref<Node>& row : Rows(path))
            if (TextIn(row, label) == text)
                return row;
        throw Error(ErrorKind::MissingKey, "no row of " + text);
    }
    void TapIn(const Ref<Node>& row, std::string_view button) {
        WaitOutClickBlock();
        TapAt(autopilot::TapPoint(row->FindBelow(button)).value());
        Settle();
    }
    /// Opens the card menu of the member row of that name.
    void OpenCard(const std::string& name) {
        TapIn(RowOf("info/members", name), "imgPhoto");
        Step(2);
    }
    static void Fill(std::string_view path, const std::string& text) { At<InputField>(path)->SetText(text); }
    static std::vector<std::string> Menu() { return TextsOf("actionRoot"); }
    /// The menu's guild entries, in the menu's order.
    static std::vector<std::string> GuildActions() {
        static const std::set<std::string> guild = {"Promote", "Demote", "Make leader", "Remove from guild",
                                                    "Invite to guild"};
        std::vector<std::string> shown;
        for (const std::string& entry : Menu())
            if (guild.contains(entry))
                shown.push_back(entry);
        return shown;
    }
    void TapMenu(const std::string& text) {
        if (TapPlayersMenu(*this, text))
            Settle();
    }
    static int Dot(PointType type) {
        const Ref<RedPointManager> points = RedPointManager::singion();
        points->Excute();
        return points->GetRedCount(type);
    }
    static bool IsGrey(std::string_view path) {
        return NodeAt(path)->GetBelow<Image>(Search::All)->material() == UIEffectMgr::singleton()->GrayMaterial();
    }
    /// Opens the window by tapping there and lets it fill.
    void OpenBy(std::string_view path, const char* window) {
        Tap(path);
        StepUntil([window] { return IsOpen(window); });
        Settle();
        Step(3);
    }
    void SetDiamonds(int64_t count) {
        using Currency = standin::MoneyAnswers::Currency;
        const auto money = server.Get<standin::MoneyAnswers>();
        money->Add(Currency::RechargeYB, -money->Record(Currency::RechargeYB)->count);
        money->Add(Currency::SystemYB, count - money->Record(Currency::SystemYB)->count);
        Settle();
    }
};

} // namespace game::guild
