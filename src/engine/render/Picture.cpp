#include "engine/render/Picture.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"

#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <sstream>

namespace game {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int PixelSize = 4;

[[noreturn]] void ThrowBadPicture(const std::string& reason) {
    Throw(ErrorKind::Format, "bad picture: " + reason);
}

bool IsPng(ByteView file) {
    return AsText(file).starts_with("\x89PNG");
}

bool IsJpeg(ByteView file) {
    return AsText(file).starts_with("\xff\xd8");
}

int BigEndian(ByteView file, size_t offset, size_t size) {
    if (offset + size > file.size())
        ThrowBadPicture("cut short");
    uint32_t value = 0;
    for (const uint8_t byte : file.subspan(offset, size))
        value = value << 8 | byte;
    return static_cast<int>(value);
}

PictureInfo MeasurePng(ByteView file) {
    return {.width = BigEndian(file, 16, 4), .height = BigEndian(file, 20, 4)};
}

// Steps from segment to segment as the decoder does, so that the frame header found is the one it decodes. Where the
// decoder would skip stray bytes to the next marker, this refuses: such a file could show it another frame.
PictureInfo MeasureJpeg(ByteView file) {
    for (size_t offset = 2;;) {
        const int marker = BigEndian(file, offset, 2);
        if (marker == 0xffff) { // a fill byte
            ++offset;
            continue;
        }
        if (marker >> 8 != 0xff || marker == 0xff00 || marker == 0xffd9 || marker == 0xffda)
            ThrowBadPicture("a JPEG without a frame header");
        // Restarts, start of image and TEM have no length.
        if ((marker >= 0xffd0 && marker <= 0xffd8) || marker == 0xff01) {
            offset += 2;
            continue;
        }
        const bool isTable = marker == 0xffc4 || marker == 0xffc8 || marker == 0xffcc;
        if ((marker & 0xfff0) == 0xffc0 && !isTable)
            return {.width = BigEndian(file, offset + 7, 2), .height = BigEndian(file, offset + 5, 2)};
        const int length = BigEndian(file, offset + 2, 2);
        if (length < 2)
            ThrowBadPicture("a JPEG segment of length " + std::to_string(length));
        offset += 2 + length;
    }
}

// What a drawing may hold. Its decoder's work grows faster than the number of points in a shape, and a drawing of a
// few megabytes held a frame up for most of a minute; the largest of the skin's holds a tenth of a megabyte, 28,000
// numbers, and 4,230 in one shape.
constexpr size_t MaxDrawingBytes = 1 << 20;
constexpr int MaxDrawingNumbers = 1 << 16;
constexpr int MaxShapeNumbers = 1 << 13;
// Shapes times pixels: the skin's largest drawing spends 0.4 of it at its own size, and a second in all at 4096 pixels
// wide. Shapes drawn to cover the whole picture take about three seconds at the limit.
constexpr double MaxDrawingWork = 1 << 30;

int ScaledSide(int side, float scale) {
    return static_cast<int>(std::clamp<float>(std::round(side * scale), 1, Picture::MaxSide));
}

int CountNumbers(std::string_view text) {
    int count = 0;
    bool inNumber = false;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        count += digit && !inNumber;
        inNumber = digit || (inNumber && c == '.');
    }
    return count;
}

// The decoder reads markup more simply than this reader does: a tag ends at its first '>', in a quoted value or a
// comment too, and a value is taken as it is written, entities and all. Values are read here as written too, and a
// drawing with a '>' where the decoder would end a tag early is refused, so that what is measured and limited here is
// what it draws.
constexpr unsigned AsTheDecoderReads = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_comments |
                                       pugi::parse_pi | pugi::parse_doctype | pugi::parse_declaration;

void CheckReadAlike(const pugi::xml_node& node) {
    const auto hasEnd = [](const char* text) { return std::strchr(text, '>') != nullptr; };
    if ((node.type() != pugi::node_pcdata && hasEnd(node.value())) ||
        std::ranges::any_of(node.attributes(), [&](const pugi::xml_attribute& a) { return hasEnd(a.value()); }))
        ThrowBadPicture(Format("a drawing's {0} holds a '>' that its decoder would take for the tag's end",
                               node.type() == pugi::node_element ? Format("<{0}>", node.name()) : "markup"));
}

// Walks the tree without recursion, as a file may nest deeply. Gives the number of elements.
int CheckDrawingWork(const pugi::xml_document& document) {
    int total = 0;
    int shapes = 0;
    for (pugi::xml_node node = document; node;) {
        CheckReadAlike(node);
        shapes += node.type() == pugi::node_element;
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const int numbers = CountNumbers(attribute.value());
            total += numbers;
            if (numbers > MaxShapeNumbers)
                ThrowBadPicture(Format("a drawing's <{0}> holds {1} numbers, more than {2}", node.name(), numbers,
                                       MaxShapeNumbers));
        }
        if (total > MaxDrawingNumbers)
            ThrowBadPicture(Format("a drawing holds more than {0} numbers", MaxDrawingNumbers));
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != document && !node.next_sibling())
            node = node.parent();
        node = node == document ? pugi::xml_node() : node.next_sibling();
    }
    return shapes;
}

PictureInfo MeasureSvg(ByteView file) {
    if (file.size() > MaxDrawingBytes)
        ThrowBadPicture(Format("a drawing of {0} bytes is larger than {1}", file.size(), MaxDrawingBytes));
    pugi::xml_document document;
    const pugi::xml_node svg =
        document.load_buffer(file.data(), file.size(), AsTheDecoderReads) ? document.child("svg") : pugi::xml_node();
    if (!svg)
        ThrowBadPicture("neither PNG, JPEG nor SVG");
    const int shapes = CheckDrawingWork(document);
    const auto fourNumbers = [&](const char* attribute) {
        Vector4 v;
        std::istringstream(svg.attribute(attribute).value()) >> v.x >> v.y >> v.z >> v.w;
        return v;
    };
    const Vector4 viewBox = fourNumbers("viewBox");
    return {.width = svg.attribute("width").as_int(static_cast<int>(std::clamp(viewBox.z, 0.f, 1e6f))),
            .height = svg.attribute("height").as_int(static_cast<int>(std::clamp(viewBox.w, 0.f, 1e6f))),
            .border = fourNumbers("data-border"),
            .shapes = shapes};
}

// The decoders are set up on first use, and that is not safe on two threads at once.
void StartDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

void CopyRows(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int height) {
    for (int y = 0; y < height; ++y)
        std::memcpy(to + y * toPitch, from + y * fromPitch, static_cast<size_t>(width) * PixelSize);
}

} // namespace

Color Picture::At(int x, int y) const {
    if (x < 0 || x >= width)
        ThrowIndex(x, width);
    if (y < 0 || y >= height)
        ThrowIndex(y, height);
    const uint8_t* pixel = &pixels[static_cast<size_t>((height - 1 - y) * width + x) * PixelSize];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

PictureInfo MeasurePicture(ByteView file) {
    const PictureInfo info = IsPng(file) ? MeasurePng(file) : IsJpeg(file) ? MeasureJpeg(file) : MeasureSvg(file);
    if (std::min(info.width, info.height) < 1 || std::max(info.width, info.height) > Picture::MaxSide)
        ThrowBadPicture("its size is " + std::to_string(info.width) + "x" + std::to_string(info.height));
    return info;
}

bool IsScalablePicture(ByteView file) {
    return !file.empty() && !IsPng(file) && !IsJpeg(file);
}

bool IsAffordable(const PictureInfo& info, float scale) {
    return static_cast<double>(info.shapes) * ScaledSide(info.width, scale) * ScaledSide(info.height, scale) <=
           MaxDrawingWork;
}

Picture DecodePicture(ByteView file, float scale) {
    const PictureInfo info = MeasurePicture(file);
    StartDecoders();

    const bool scalable = IsScalablePicture(file);
    if (scalable && !IsAffordable(info, scale))
        ThrowBadPicture(Format("a drawing of {0} shapes is too much work at {1}x{2}", info.shapes,
                               ScaledSide(info.width, scale), ScaledSide(info.height, scale)));
    // By the decoder of the format measured: left to guess, the library may take a file that is no JPEG to it for a
    // drawing that it finds inside, at whatever size that drawing gives.
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const Surface decoded(
        scalable      ? IMG_LoadSizedSVG_RW(source, ScaledSide(info.width, scale), ScaledSide(info.height, scale))
        : IsPng(file) ? IMG_LoadPNG_RW(source)
                      : IMG_LoadJPG_RW(source),
        SDL_FreeSurface);
    SDL_RWclose(source);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        ThrowBadPicture(SDL_GetError());

    Picture picture{rgba->w, rgba->h, Bytes(static_cast<size_t>(rgba->w) * rgba->h * PixelSize)};
    CopyRows(static_cast<const uint8_t*>(rgba->pixels), rgba->pitch, picture.pixels.data(), rgba->w * PixelSize,
             rgba->w, rgba->h);
    return picture;
}

namespace {

/// Bytes that the library writes into memory, where no write can fail or fall short.
struct MemorySink {
    Bytes bytes;
    size_t at = 0;

    static MemorySink& Of(SDL_RWops* stream) { return *static_cast<MemorySink*>(stream->hidden.unknown.data1); }
};

/// The picture's PNG file. Throws Io.
Bytes EncodePng(SDL_Surface& surface) {
    MemorySink sink;
    SDL_RWops* const stream = SDL_AllocRW();
    if (!stream)
        Throw(ErrorKind::Io, std::string("cannot encode a picture: ") + SDL_GetError());
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &sink;
    stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(MemorySink::Of(self).bytes.size()); };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        MemorySink& to = MemorySink::Of(self);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(to.at)
                                                    : static_cast<Sint64>(to.bytes.size());
        if (base + offset < 0)
            return SDL_SetError("seek before the start");
        to.at = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(to.at);
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        MemorySink& to = MemorySink::Of(self);
        const size_t length = size * count;
        if (to.bytes.size() < to.at + length)
            to.bytes.resize(to.at + length);
        std::memcpy(to.bytes.data() + to.at, data, length);
        to.at += length;
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    if (IMG_SavePNG_RW(&surface, stream, 1) != 0)
        Throw(ErrorKind::Io, std::string("cannot encode a picture: ") + SDL_GetError());
    return std::move(sink.bytes);
}

} // namespace

void SavePng(const Picture& picture, const std::string& path) {
    StartDecoders();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface)
        Throw(ErrorKind::Io, "cannot write " + path + ": " + SDL_GetError());
    CopyRows(picture.pixels.data(), picture.width * PixelSize, static_cast<uint8_t*>(surface->pixels), surface->pitch,
             picture.width, picture.height);
    // The library's own file output leaves a write that fails unnoticed, as on a full disk. Written whole or not at
    // all, the file is either the shot or absent, and a short write throws.
    File::WriteBytes(path, EncodePng(*surface));
}

} // namespace game
