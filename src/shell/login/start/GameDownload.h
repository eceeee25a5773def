#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

class DownloadMgr;

/// The bar and the texts of a download or a local install. Progress that is reported never moves the bar back.
class GameDownload final : public UIItemWidget {
public:
    static constexpr const char* Resource = "UI/Login/UIDownload";

    static void Describe(Class<GameDownload>& c);

    void SetSliderV(int v);
    /// The bar, or else the line that stands in its place.
    void ShowProgress(bool show);
    void ShowSpeed(bool show) { SetActive(textDownloadSpeed, show); }
    /// In bytes a second.
    void SetSpeed(int64_t speed);
    void SetProgress(int nowV, int sumV);
    void SetProgress(const DownloadMgr& downloadMgr);

private:
    void OnCreate() override { SetSliderV(0); }
    /// Moves the bar and gives the percentage as text, unless the bar is further already.
    std::optional<std::string> Advance(int64_t done, int64_t total);

    Ref<Label> textDownload;
    Ref<Slider> downSlider;
    Ref<Node> downloadPrepare;
    Ref<Label> textDownloadSize;
    Ref<Label> textDownloadSpeed;
};

} // namespace game
