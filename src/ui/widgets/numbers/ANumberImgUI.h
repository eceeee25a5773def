#pragma once

// A decorative number, drawn with one picture a digit. `path` names the style: "big_" uses UI/Dynamic/Num/big_0 to
// big_9. The row stays hidden until all of its pictures have loaded. A style that has a template UI/Num/Text_<style> is
// shown as text in that instead.
//
// `direct` aligns the row on the node: x from 0 (it starts there) to 1 (it ends there), y from 0 (below) to 1 (above).

#include "ui/widgets/numbers/ANumberImg.h"

namespace game {

/// Beside a label: sets its text and its pivot in one call.
class ADirectText final : public Component {
public:
    void SetText(const std::string& v, Vector2 direct);
};

class ANumberImgUI final : public UIItemWidget {
public:
    /// `prefixUrl` is the path of a picture, or in a text style a text, to show in front.
    static Ref<ANumberImgUI> Create(const Ref<Node>& parent, const std::string& path, int64_t num, Vector2 direct,
                                    const std::string& prefixUrl = {});

    /// With pictures, the number that is already shown changes nothing, and a negative one shows only the prefix.
    void ShowNum(std::string path, int64_t num, Vector2 direct, std::string prefixUrl = {});
    void SetNum(int64_t num) { ShowNum(showPath, num, showDirect, showPrefixUrl); }
    int64_t NowNum() const { return showNum; }
    /// From now on, shows the number in the first label at or below the node.
    void AddDirectText();

private:
    void DestroyImp() override;
    void BuildRow();
    Ref<ANumberImg> AppendImage();
    void ImageOver();
    void CancelReveal();

    int64_t showNum = 0;
    std::string showPath;
    Vector2 showDirect;
    std::string showPrefixUrl;
    Ref<ADirectText> aDirectText;

    int64_t lastNum = -1;
    /// The first `rowLength` are in use.
    List<Ref<ANumberImg>> imgs;
    int rowLength = 0;
    Ref<IEventHandle> eventHandle;
};

} // namespace game
