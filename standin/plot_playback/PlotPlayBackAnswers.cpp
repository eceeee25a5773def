/*
 * Holds in db which dialogue states were watched for each onhookID, sends it whole on selection
 * and adds to it at each PlayPlot.
 */
#include "standin/plot_playback/PlotPlayBackAnswers.h"

#include "records/plot/Remote.h"

namespace game::standin {

using plot::IPlotPlayBackClient;
using plot::IPlotPlayBackServer;
using plot::PlotBackData;

PlotPlayBackAnswers::PlotPlayBackAnswers(GameServer& server) : Answers(server) {
    const auto first = New<PlotBackData>();
    first->onhookID = 1001;
    first->AlreadyLooked.Add(0);
    db->PlotsAlreadyLooked.Set(first->onhookID, first);
    gate.On(IPlotPlayBackServer::PlayPlot, [this](int onHookID, int state) {
        // An id without a row in the table, or a state other than 0 and 1, is dropped unrecorded.
        if (!this->server.Table("onhook").HasRow(onHookID) || (state != 0 && state != 1))
            return;
        // A reference into the dictionary, so the assignment below stores the new record there.
        Ref<PlotBackData>& looked = db->PlotsAlreadyLooked.GetOrAdd(onHookID);
        if (!looked) {
            looked = New<PlotBackData>();
            looked->onhookID = onHookID;
        }
        if (!looked->AlreadyLooked.Contains(state))
            looked->AlreadyLooked.Add(state);
    });
}

void PlotPlayBackAnswers::PushOnSelection() {
    gate.Push(IPlotPlayBackClient::SetInitData, db);
}

} // namespace game::standin
