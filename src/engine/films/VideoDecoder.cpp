#include "engine/films/VideoDecoder.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace game {

namespace {

constexpr int ReadBufferBytes = 64 * 1024;
constexpr int HighestSoundRate = 192000;
/// What a decoder may allocate a picture for.
constexpr int64_t MaxPixels = int64_t{VideoDecoder::MaxSide} * VideoDecoder::MaxSide;

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
    Throw(ErrorKind::Format, path + ": " + reason);
}

void CheckSides(const std::string& path, int width, int height) {
    if (width > VideoDecoder::MaxSide || height > VideoDecoder::MaxSide)
        Refuse(path, Format("a picture of {0} by {1} pixels, where a side has at most {2}", width, height,
                            VideoDecoder::MaxSide));
}

std::string Reason(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE]{};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FileSource {
    std::FILE* file = nullptr;
    int64_t bytes = 0;
};

int ReadFile(void* opaque, uint8_t* buffer, int size) {
    const size_t read = std::fread(buffer, 1, static_cast<size_t>(size), static_cast<FileSource*>(opaque)->file);
    return read > 0 ? static_cast<int>(read) : AVERROR_EOF;
}

int64_t SeekFile(void* opaque, int64_t offset, int whence) {
    FileSource& source = *static_cast<FileSource*>(opaque);
    if (whence == AVSEEK_SIZE)
        return source.bytes;
    if (fseeko(source.file, offset, whence & ~AVSEEK_FORCE) != 0)
        return AVERROR(EIO);
    return ftello(source.file);
}

struct CodecDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct ResamplerDeleter {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

/// One set of decoder options for each stream, for the decoders that finding the streams opens.
class StreamOptions {
public:
    explicit StreamOptions(unsigned streams) : options(streams, nullptr) {
        for (AVDictionary*& one : options)
            av_dict_set_int(&one, "max_pixels", MaxPixels, 0);
    }
    ~StreamOptions() {
        for (AVDictionary*& one : options)
            av_dict_free(&one);
    }
    StreamOptions(const StreamOptions&) = delete;

    AVDictionary** data() { return options.data(); }

private:
    std::vector<AVDictionary*> options;
};

} // namespace

struct VideoDecoder::Library {
    ~Library() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_frame_free(&kept);
        av_packet_free(&packet);
        avformat_close_input(&format);
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
        if (source.file)
            std::fclose(source.file);
    }

    std::string path;
    FileSource source;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    std::unique_ptr<AVCodecContext, CodecDeleter> video;
    int videoStream = -1;
    double timeBase = 0;
    double start = 0;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVFrame* kept = av_frame_alloc();
    SwsContext* scaler = nullptr;
    bool endSent = false;
};

VideoDecoder::VideoDecoder(const std::string& path) : library(std::make_unique<Library>()) {
    // What it says of a bad film is in the reason that this throws.
    av_log_set_level(AV_LOG_QUIET);
    Library& l = *library;
    l.path = path;
    if (!File::Exists(path))
        Refuse(path, "no such video");
    l.source.bytes = File::Size(path);
    if (l.source.bytes > MaxFileBytes)
        Refuse(path, Format("{0} bytes, more than the {1} that a film may have", l.source.bytes, MaxFileBytes));
    l.source.file = std::fopen(path.c_str(), "rb");
    if (!l.source.file)
        Refuse(path, "cannot be read");

    auto* buffer = static_cast<unsigned char*>(av_malloc(ReadBufferBytes));
    l.io = avio_alloc_context(buffer, ReadBufferBytes, 0, &l.source, ReadFile, nullptr, SeekFile);
    l.format = avformat_alloc_context();
    if (!l.io || !l.format || !l.packet || !l.frame || !l.kept)
        Throw(ErrorKind::General, "no memory for a film");
    l.format->pb = l.io;
    l.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // MP4 alone: other formats may name further files or addresses to read.
    if (const int code = avformat_open_input(&l.format, nullptr, av_find_input_format("mp4"), nullptr); code < 0)
        Refuse(path, "no film: " + Reason(code));
    CheckHeaders();
    FindStreams();
    OpenVideo();
    ReadSound();
    MeasureLength();
    Rewind();
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const {
    return library->video->width;
}

int VideoDecoder::height() const {
    return library->video->height;
}

void VideoDecoder::CheckHeaders() {
    const Library& l = *library;
    for (unsigned i = 0; i < l.format->nb_streams; ++i)
        if (const AVCodecParameters& stream = *l.format->streams[i]->codecpar; stream.codec_type == AVMEDIA_TYPE_VIDEO)
            CheckSides(l.path, stream.width, stream.height);
}

void VideoDecoder::FindStreams() {
    // Finding them decodes a first picture of each, whose stream may well be larger than its header says.
    StreamOptions options(library->format->nb_streams);
    if (const int code = avformat_find_stream_info(library->format, options.data()); code < 0)
        Refuse(library->path, "no film: " + Reason(code));
}

void VideoDecoder::OpenVideo() {
    Library& l = *library;
    const AVCodec* codec = nullptr;
    l.videoStream = av_find_best_stream(l.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (l.videoStream < 0 || !codec)
        Refuse(l.path, "no pictures that can be decoded");
    const AVStream& stream = *l.format->streams[l.videoStream];
    const AVCodecParameters& picture = *stream.codecpar;
    CheckSides(l.path, picture.width, picture.height);
    if (picture.width < 1 || picture.height < 1)
        Refuse(l.path, Format("a picture of {0} by {1} pixels", picture.width, picture.height));
    l.video.reset(avcodec_alloc_context3(codec));
    if (!l.video || avcodec_parameters_to_context(l.video.get(), &picture) < 0)
        Refuse(l.path, "its pictures cannot be decoded");
    // The engine decides how many threads work; a film is decoded on the thread that shows it.
    l.video->thread_count = 1;
    l.video->max_pixels = MaxPixels;
    if (const int code = avcodec_open2(l.video.get(), codec, nullptr); code < 0)
        Refuse(l.path, "its pictures cannot be decoded: " + Reason(code));

    l.timeBase = av_q2d(stream.time_base);
    l.start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time * l.timeBase : 0;
    const AVRational guessed = av_guess_frame_rate(l.format, const_cast<AVStream*>(&stream), nullptr);
    rate = guessed.num > 0 && guessed.den > 0 ? av_q2d(guessed) : 0;
    // A film shows its first picture at once, however late it is stamped, so that is where its length counts from.
    // This is the length that it states; MeasureLength cuts it to what the film plays.
    if (l.format->duration > 0)
        duration = static_cast<double>(l.format->duration) / AV_TIME_BASE - l.start;
    else if (stream.duration > 0)
        duration = static_cast<double>(stream.duration) * l.timeBase;
    duration = std::max(duration, 0.0);
}

void VideoDecoder::ReadSound() {
    Library& l = *library;
    const AVCodec* codec = nullptr;
    const int soundStream = av_find_best_stream(l.format, AVMEDIA_TYPE_AUDIO, -1, l.videoStream, &codec, 0);
    if (soundStream < 0 || !codec)
        return ReadPackets([] {});
    const std::unique_ptr<AVCodecContext, CodecDeleter> sound(avcodec_alloc_context3(codec));
    if (!sound || avcodec_parameters_to_context(sound.get(), l.format->streams[soundStream]->codecpar) < 0)
        Refuse(l.path, "its sound cannot be decoded");
    sound->thread_count = 1;
    sound->max_pixels = MaxPixels;
    if (const int code = avcodec_open2(sound.get(), codec, nullptr); code < 0)
        Refuse(l.path, "its sound cannot be decoded: " + Reason(code));
    const int hertz = sound->sample_rate;
    if (hertz < 1 || hertz > HighestSoundRate || sound->ch_layout.nb_channels < 1)
        Refuse(l.path, Format("a sound of {0} channels at {1} Hz", sound->ch_layout.nb_channels, hertz));

    AVChannelLayout out{};
    av_channel_layout_default(&out, sound->ch_layout.nb_channels >= 2 ? 2 : 1);
    const int keptHertz = std::min(hertz, MaxSoundRate);
    SwrContext* made = nullptr;
    if (swr_alloc_set_opts2(&made, &out, AV_SAMPLE_FMT_S16, keptHertz, &sound->ch_layout, sound->sample_fmt, hertz, 0,
                            nullptr) < 0 ||
        swr_init(made) < 0) {
        swr_free(&made);
        Refuse(l.path, "its sound cannot be converted");
    }
    const std::unique_ptr<SwrContext, ResamplerDeleter> resampler(made);
    const auto track = std::make_shared<Samples>();
    track->channels = out.nb_channels;
    track->rate = keptHertz;
    std::vector<int16_t>& values = track->values;
    const auto most = static_cast<size_t>(MaxSoundSeconds * keptHertz) * track->channels;
    // Room for the length that the film states, within the bound, so that the track is not copied as it grows. A
    // stated length that is too long costs address space alone, until samples are written.
    const double stated = std::min(static_cast<double>(l.format->duration) / AV_TIME_BASE, MaxSoundSeconds);
    if (stated > 0)
        values.reserve(std::min(most, static_cast<size_t>((stated + 1) * keptHertz) * track->channels));

    // A null frame drains what the resampler holds. Each frame is converted into `piece` first, so that the track
    // never holds more than the bound.
    std::vector<int16_t> piece;
    const auto take = [&](const AVFrame* frame) {
        const int inCount = frame ? frame->nb_samples : 0;
        const int room = swr_get_out_samples(resampler.get(), inCount);
        if (room <= 0)
            return;
        piece.resize(static_cast<size_t>(room) * track->channels);
        auto* target = reinterpret_cast<uint8_t*>(piece.data());
        const int made = swr_convert(resampler.get(), &target, room,
                                     frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inCount);
        const size_t count = static_cast<size_t>(std::max(made, 0)) * track->channels;
        if (values.size() + count > most)
            Refuse(l.path, Format("a sound track longer than {0} seconds", MaxSoundSeconds));
        // Past the room made, straight to the bound, so that the track is copied once at most, while it is shorter.
        if (values.size() + count > values.capacity())
            values.reserve(most);
        values.insert(values.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(count));
    };
    const auto receive = [&] {
        while (avcodec_receive_frame(sound.get(), l.frame) >= 0)
            take(l.frame);
    };
    ReadPackets([&] {
        // A packet that cannot be decoded is a moment of silence.
        if (l.packet->stream_index == soundStream && avcodec_send_packet(sound.get(), l.packet) >= 0)
            receive();
    });
    avcodec_send_packet(sound.get(), nullptr);
    receive();
    take(nullptr);
    // Where the film stated more than it holds, the room left over goes.
    if (values.capacity() - values.size() > static_cast<size_t>(keptHertz) * track->channels)
        values.shrink_to_fit();
    soundTrack = track;
}

void VideoDecoder::ReadPackets(const std::function<void()>& each) {
    Library& l = *library;
    // A picture is shown for one picture's time at the film's rate, as the surface that plays it counts.
    const double shown = rate > 0 ? 1 / rate : 0;
    double last = 0;
    while (av_read_frame(l.format, l.packet) >= 0) {
        const AVPacket& packet = *l.packet;
        if (packet.stream_index == l.videoStream) {
            const int64_t stamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
            last = stamp != AV_NOPTS_VALUE ? static_cast<double>(stamp) * l.timeBase - l.start : last + shown;
            picturesEnd = std::max(picturesEnd, last + shown);
        }
        each();
        av_packet_unref(l.packet);
    }
}

void VideoDecoder::MeasureLength() {
    // The film plays until its pictures and its sound are over, or until the length that it states, where that comes
    // first. Its sound is heard from the first picture on, whatever it is stamped with, so a track stamped late
    // lengthens what the film states but not what it plays.
    const Samples& track = *soundTrack;
    const double heard = track.rate > 0 && track.channels > 0
                             ? static_cast<double>(track.values.size()) / track.channels / track.rate
                             : 0;
    const double plays = std::max(picturesEnd, heard);
    duration = duration > 0 ? std::min(duration, plays) : plays;
}

void VideoDecoder::Rewind() {
    Library& l = *library;
    const int64_t start = l.format->streams[l.videoStream]->start_time;
    if (const int code =
            av_seek_frame(l.format, l.videoStream, start != AV_NOPTS_VALUE ? start : 0, AVSEEK_FLAG_BACKWARD);
        code < 0)
        Refuse(l.path, "cannot go back to its start: " + Reason(code));
    avcodec_flush_buffers(l.video.get());
    l.endSent = false;
}

bool VideoDecoder::Next() {
    Library& l = *library;
    for (;;) {
        const int received = avcodec_receive_frame(l.video.get(), l.frame);
        if (received >= 0)
            break;
        // Another error ends the pictures: the decoder has nothing more to give.
        if (received != AVERROR(EAGAIN) || l.endSent)
            return false;
        if (av_read_frame(l.format, l.packet) < 0) {
            avcodec_send_packet(l.video.get(), nullptr);
            l.endSent = true;
            continue;
        }
        if (l.packet->stream_index == l.videoStream)
            avcodec_send_packet(l.video.get(), l.packet); // a packet that is refused is skipped
        av_packet_unref(l.packet);
    }
    CheckSides(l.path, l.frame->width, l.frame->height);
    const int64_t stamp = l.frame->best_effort_timestamp;
    frameTime = stamp != AV_NOPTS_VALUE ? static_cast<double>(stamp) * l.timeBase - l.start
                                        : frameTime + (rate > 0 ? 1 / rate : 0);
    return true;
}

void VideoDecoder::Keep() {
    Library& l = *library;
    av_frame_unref(l.kept);
    av_frame_move_ref(l.kept, l.frame);
}

void VideoDecoder::Draw(Bytes& pixels, int width, int height) {
    Library& l = *library;
    const AVFrame& frame = *l.kept;
    if (width < 1 || height < 1 || frame.width < 1 || frame.height < 1)
        return;
    l.scaler = sws_getCachedContext(l.scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                    width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!l.scaler)
        Refuse(l.path, "its pictures cannot be converted");
    pixels.resize(static_cast<size_t>(width) * height * 4);
    uint8_t* const rows[4] = {pixels.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {width * 4, 0, 0, 0};
    sws_scale(l.scaler, frame.data, frame.linesize, 0, frame.height, rows, strides);
}

void UseVideoDecoder() {
    VideoReader::Install(
        [](const std::string& path) -> std::unique_ptr<VideoReader> { return std::make_unique<VideoDecoder>(path); });
}

} // namespace game
