// Ogg Opus clips through libopusfile, decoded whole or as they play. Opus always decodes at
// 48 kHz; channels are mixed down to mono.
#include <ogg/ogg.h>
#include <sys/stat.h>
#include <opusfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/audio.h"
#include "platform/files.h"

namespace eng {

namespace {

constexpr int kOpusRate = 48000;
constexpr std::uint64_t kMaxFileBytes = 256ull << 20;  // larger files are refused
constexpr size_t kMaxFrames = size_t(AudioClip::kMaxDecodedSeconds) * kOpusRate;
constexpr int kReadFrames = 5760;  // 120 ms, the longest Opus packet
constexpr int kMaxChannels = 8;    // opusfile's limit for mapping family 1

struct OpusCloser {
    void operator()(OggOpusFile* f) const { op_free(f); }
};
using OpusPtr = std::unique_ptr<OggOpusFile, OpusCloser>;

std::shared_ptr<std::vector<unsigned char>> readBytes(const std::string& path) {
    FileRead r = readFile(path, kMaxFileBytes);
    if (!r.ok() || r.cut || r.text.empty()) return nullptr;
    return std::make_shared<std::vector<unsigned char>>(r.text.begin(), r.text.end());
}

enum class Shape { One, Several, CutShort };

// One logical stream, as our clips are: no second beginning-of-stream page (a chained or
// multiplexed file is refused; opusfile 0.12 also leaks a little on a broken later link),
// and whole: its last page ends the stream (a file cut short would play part of its sound).
Shape streamShape(const unsigned char* data, size_t size) {
    if (size > size_t(std::numeric_limits<long>::max())) return Shape::Several;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    int starts = 0;
    bool ended = false;
    if (char* buf = ogg_sync_buffer(&sync, long(size))) {
        std::memcpy(buf, data, size);
        ogg_sync_wrote(&sync, long(size));
        ogg_page page;
        for (long r; starts < 2 && (r = ogg_sync_pageseek(&sync, &page)) != 0;) {
            if (r <= 0) continue;
            if (ogg_page_bos(&page)) ++starts;
            ended = ogg_page_eos(&page) != 0;
        }
    }
    ogg_sync_clear(&sync);
    if (starts != 1) return Shape::Several;
    return ended ? Shape::One : Shape::CutShort;
}

OpusPtr openMemory(const unsigned char* data, size_t size) {
    if (streamShape(data, size) != Shape::One) return nullptr;
    int error = 0;
    OpusPtr f(op_open_memory(data, size, &error));
    if (error != 0) f.reset();
    return f;
}

// Decodes the next packet's worth into `out` (appended, mono). Returns the frames added: 0 at
// the end, below 0 when the stream cannot be read on.
long decodeSome(OggOpusFile* f, std::vector<float>& scratch, std::vector<float>& out) {
    scratch.resize(size_t(kReadFrames) * kMaxChannels);
    for (int holes = 0; holes < 64; ++holes) {
        int link = -1;
        int n = op_read_float(f, scratch.data(), int(scratch.size()), &link);
        if (n == OP_HOLE) continue;  // a gap in the data: go on after it
        if (n < 0) return -1;
        if (n == 0) return 0;
        int channels = std::clamp(op_channel_count(f, link), 1, kMaxChannels);
        size_t at = out.size();
        out.resize(at + size_t(n));
        for (int i = 0; i < n; ++i) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += scratch[size_t(i) * size_t(channels) + size_t(c)];
            float v = sum / float(channels);
            out[at + size_t(i)] = v != v ? 0.f : std::clamp(v, -1.f, 1.f);
        }
        return n;
    }
    return -1;
}

// A file decoded as it plays. A short clip keeps what it has decoded (so it is decoded once,
// and only as far as it has played); a long one (music) keeps a window that moves with the
// reader, and a read behind the window or far ahead of it seeks.
class OpusStream : public ClipStream {
public:
    OpusStream(std::shared_ptr<std::vector<unsigned char>> bytes, OpusPtr file, size_t frames)
        : bytes_(std::move(bytes)), file_(std::move(file)), frames_(frames), keepAll_(frames <= kKeepAllFrames) {
        if (keepAll_) window_.reserve(frames);
    }

    const float* read(size_t from, size_t count, size_t& got) override {
        got = 0;
        if (from >= frames_ || count == 0 || failed_) return nullptr;
        count = std::min(count, frames_ - from);
        const size_t end = start_ + window_.size();
        if (!keepAll_ && (from < start_ || from > end + kSeekAhead)) {
            // The decoder needs a few packets after a seek to sound as it would have: start
            // that much earlier.
            size_t at = from > kSettle ? from - kSettle : 0;
            if (op_pcm_seek(file_.get(), std::int64_t(at)) != 0) {
                failed_ = true;
                return nullptr;
            }
            start_ = at;
            window_.clear();
        }
        while (start_ + window_.size() < from + count) {
            long n = decodeSome(file_.get(), scratch_, window_);
            if (n < 0) failed_ = true;
            if (n <= 0) break;
        }
        // Drop what the reader has left behind.
        if (!keepAll_ && from > start_ + kKeepBehind) {
            size_t drop = std::min(from - kKeepBehind - start_, window_.size());
            window_.erase(window_.begin(), window_.begin() + std::ptrdiff_t(drop));
            start_ += drop;
        }
        size_t have = start_ + window_.size();
        if (have <= from) return nullptr;
        got = std::min(count, have - from);
        return window_.data() + (from - start_);
    }

private:
    static constexpr size_t kKeepAllFrames = size_t(AudioClip::kKeepDecodedSeconds) * kOpusRate;
    static constexpr size_t kSeekAhead = kOpusRate;        // skip ahead by decoding up to 1 s
    static constexpr size_t kKeepBehind = kOpusRate / 4;   // frames kept behind the reader
    static constexpr size_t kSettle = kOpusRate / 5;       // decoded before a seek's target

    std::shared_ptr<std::vector<unsigned char>> bytes_;  // the file, read by file_
    OpusPtr file_;
    size_t frames_;
    bool keepAll_;
    size_t start_ = 0;           // the first frame of the window
    std::vector<float> window_;  // decoded frames from start_ on
    std::vector<float> scratch_;
    bool failed_ = false;
};

// Why an Ogg file did not give a clip.
std::string opusProblem(const std::string& path) {
    auto bytes = readBytes(path);
    if (!bytes) return "too large";
    switch (streamShape(bytes->data(), bytes->size())) {
        case Shape::Several: return "not one Opus stream";
        case Shape::CutShort: return "cut short (the stream has no end)";
        case Shape::One: break;
    }
    return "damaged Opus data";
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::decodeOpus(const unsigned char* data, size_t size, const std::string& name) {
    if (!data || size == 0 || size > kMaxFileBytes) return nullptr;
    OpusPtr f = openMemory(data, size);
    if (!f) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = kOpusRate;
    std::int64_t total = op_pcm_total(f.get(), -1);
    if (total > 0 && std::uint64_t(total) <= kMaxFrames) clip->samples.reserve(size_t(total));
    std::vector<float> scratch;
    for (;;) {
        long n = decodeSome(f.get(), scratch, clip->samples);
        if (n < 0) return nullptr;
        if (n == 0) break;
        if (clip->samples.size() > kMaxFrames) return nullptr;
    }
    if (clip->samples.empty()) return nullptr;
    clip->samples.shrink_to_fit();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::loadOpus(const std::string& path, const std::string& name) {
    auto bytes = readBytes(path);
    return bytes ? decodeOpus(bytes->data(), bytes->size(), name) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::streamOpus(std::vector<unsigned char> data, const std::string& name) {
    if (data.empty() || data.size() > kMaxFileBytes) return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::move(data));
    OpusPtr f = openMemory(bytes->data(), bytes->size());
    if (!f) return nullptr;
    std::int64_t total = op_pcm_total(f.get(), -1);
    if (total <= 0 || std::uint64_t(total) > std::uint64_t(kMaxFrames) * 6) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = kOpusRate;
    clip->streamFrames = size_t(total);
    clip->stream = std::make_shared<OpusStream>(std::move(bytes), std::move(f), size_t(total));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::streamOpus(const std::string& path, const std::string& name) {
    auto bytes = readBytes(path);
    return bytes ? streamOpus(std::move(*bytes), name) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path, const std::string& name, bool stream,
                                           std::string* why) {
    FileRead head = readFile(path, 4);
    std::string problem = head.ok() && head.text.empty() ? "empty" : head.why;
    std::shared_ptr<AudioClip> clip;
    if (problem.empty()) {
        const bool opus = head.text == "OggS";
        clip = opus ? (stream ? streamOpus(path, name) : loadOpus(path, name)) : loadWav(path, name);
        if (!clip)
            problem = opus ? opusProblem(path)
                           : head.text == "RIFF" ? "a damaged WAV clip" : "neither an Ogg Opus nor a WAV clip";
    }
    if (why) *why = problem;
    return clip;
}

std::string AudioClip::fileFor(const std::string& stem) {
    // Whatever stands under the Opus name is taken (and refused when it is no clip).
    std::string opus = stem + ".opus";
    struct stat st {};
    if (::lstat(opus.c_str(), &st) == 0) return opus;
    return stem + ".wav";
}

}  // namespace eng
