/*
 * Fills a heading with a zone's number or the recommended title and takes in server entries, where
 * the first one added hides the empty note.
 */
#include "shell/login/windows/ServerZone.h"

#include "base/Class.h"
#include "shell/login/windows/ServerInfoUI.h"

namespace game {
namespace {

constexpr int ZoneSuffix = 2300;
constexpr int Recommended = 110017;

} // namespace

void ServerZone::Describe(Class<ServerZone>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ServerZone::text_zone>();
    c.Field<&ServerZone::rt_serverRoot>();
    c.Field<&ServerZone::obj_serverInfo>();
    c.Field<&ServerZone::obj_empty>();
}

void ServerZone::Init(int zoneId) {
    SetText(text_zone, Format("{0}{1}", zoneId, ClientText(ZoneSuffix)));
    // A zone starts out as empty; AddServerInfo takes the note away.
    SetActive(obj_empty, true);
}

void ServerZone::InitRecommand() {
    SetText(text_zone, ClientText(Recommended));
}

void ServerZone::AddServerInfo(ServerInfoUI& ui) {
    ui.Show(true);
    // Hangs the entry below rt_serverRoot, so that node must be set beforehand.
    ui.SetParent(*this);
    SetActive(obj_empty, false);
}

} // namespace game
