/*
 * Shows how far a download or a local install has come, on a slider and its labels. Both
 * SetProgress overloads go through Advance, which yields the percentage text or nothing; when it
 * yields nothing, the labels keep their old text as well, so bar and text stay in step.
 */
#include "shell/login/start/GameDownload.h"

#include "base/Class.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/text/StringExt.h"
#include "resources/download/DownloadMgr.h"

namespace game {
namespace {

constexpr int Updating = 110019;

} // namespace

void GameDownload::Describe(Class<GameDownload>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GameDownload::textDownload>();
    c.Field<&GameDownload::downSlider>();
    c.Field<&GameDownload::downloadPrepare>();
    c.Field<&GameDownload::textDownloadSize>();
    c.Field<&GameDownload::textDownloadSpeed>();
}

void GameDownload::SetSliderV(int v) {
    downSlider->SetValue(static_cast<float>(v));
}

void GameDownload::ShowProgress(bool show) {
    SetActive(downloadPrepare, !show);
    SetActive(downSlider, show);
}

void GameDownload::SetSpeed(int64_t speed) {
    SetText(textDownloadSpeed, MathHalp::toSpaceString(speed) + "/S");
}

void GameDownload::SetProgress(int nowV, int sumV) {
    if (const auto percentage = Advance(nowV, sumV)) {
        SetText(textDownload, *percentage);
        SetText(textDownloadSize, MathHalp::toSpaceString(nowV) + "/" + MathHalp::toSpaceString(sumV));
    }
}

void GameDownload::SetProgress(const DownloadMgr& downloadMgr) {
    if (const auto percentage = Advance(downloadMgr.downloadSize, downloadMgr.TotolDownloadSize)) {
        textDownloadSize->SetAlign(Alignment::Left);
        SetText(textDownloadSize, Format("{0}({1}/{2})", *percentage, downloadMgr.allDownloadFilesCount.load(),
                                         downloadMgr.TotolDownloadFileCount));
    }
}

std::optional<std::string> GameDownload::Advance(int64_t done, int64_t total) {
    // A total of 0 counts as complete, which also avoids the division by zero. Otherwise 512 of
    // 2048 gives 0.25.
    const float share = total == 0 ? 1 : static_cast<float>(done) / static_cast<float>(total);
    // An equal share passes, so a first report of 0 on a fresh bar still writes the texts.
    if (share < downSlider->value())
        return std::nullopt;
    downSlider->SetValue(share);
    // At most one decimal is written: 1 of 3 gives 33.3, and 1 of 4 gives 25.
    return ClientText(Updating, Format("{0:0.#}", share * 100)) + "%";
}

} // namespace game
