/*
 * Turns font files into Font assets, with a loader chosen by file extension. Each typeface file
 * gets a FontFace of its own, while ".font" files share the one system face and differ only in the
 * bold flag.
 */
#include "engine/canvas/text/Font.h"

#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/text/FontFace.h"

namespace game {

namespace {

constexpr char SystemFontPath[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; // package fonts-wqy-microhei

Ref<Asset> LoadTypeface(const AssetFile& file) {
    return New<Font>(FontFace::FromBytes({file.bytes.begin(), file.bytes.end()}), false);
}

Ref<Asset> LoadSystemWeight(const AssetFile& file) {
    const std::string weight = Trim(std::string(file.bytes.begin(), file.bytes.end()));
    if (weight != "regular" && weight != "bold")
        Throw(ErrorKind::Format, "a .font file holds the word \"regular\" or \"bold\"");
    return New<Font>(Font::SystemFace(), weight == "bold");
}

} // namespace

void Font::AddLoaders() {
    for (const char* extension : {".ttf", ".otf", ".ttc"})
        Assets::Get().AddLoader(extension, LoadTypeface);
    Assets::Get().AddLoader(".font", LoadSystemWeight);
}

const std::shared_ptr<FontFace>& Font::SystemFace() {
    // Loaded at the first call and shared from then on; if loading throws, the next call tries
    // again.
    static const std::shared_ptr<FontFace> face = FontFace::FromFile(SystemFontPath);
    return face;
}

} // namespace game
