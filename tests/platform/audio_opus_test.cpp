// Ogg Opus clips: decoded whole and decoded as they play, and the mixer on a streamed clip.
#include <gtest/gtest.h>

#include <ogg/ogg.h>
#include <opus.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"

#include "tests/support.h"

using namespace eng;
using testing_support::TempDir;

namespace {

constexpr float kPi = 3.14159265358979f;

void put16(std::string& s, unsigned v) { s += char(v & 0xFF); s += char((v >> 8) & 0xFF); }
void put32(std::string& s, std::uint32_t v) { put16(s, v & 0xFFFF); put16(s, v >> 16); }

void addPage(std::string& out, const ogg_page& p) {
    out.append(reinterpret_cast<const char*>(p.header), size_t(p.header_len));
    out.append(reinterpret_cast<const char*>(p.body), size_t(p.body_len));
}

// An Ogg Opus file of interleaved 48 kHz samples, as an encoder writes one: the head, the
// tags, 20 ms packets, and the last page's position trimming the padding off the end.
std::string makeOpus(const std::vector<float>& interleaved, int channels) {
    int err = 0;
    OpusEncoder* enc = opus_encoder_create(48000, channels, OPUS_APPLICATION_AUDIO, &err);
    EXPECT_EQ(err, OPUS_OK);
    opus_encoder_ctl(enc, OPUS_SET_BITRATE(64000 * channels));
    opus_int32 lookahead = 0;
    opus_encoder_ctl(enc, OPUS_GET_LOOKAHEAD(&lookahead));

    ogg_stream_state os;
    ogg_stream_init(&os, 1234);
    std::string out;
    ogg_page page;
    auto packet = [&](std::string bytes, std::int64_t granule, bool first, bool last, std::int64_t no) {
        ogg_packet p{};
        p.packet = reinterpret_cast<unsigned char*>(bytes.data());
        p.bytes = long(bytes.size());
        p.b_o_s = first;
        p.e_o_s = last;
        p.granulepos = granule;
        p.packetno = no;
        ogg_stream_packetin(&os, &p);
    };
    std::string head = "OpusHead";
    head += char(1);
    head += char(channels);
    put16(head, unsigned(lookahead));
    put32(head, 48000);
    put16(head, 0);
    head += char(0);
    packet(head, 0, true, false, 0);
    while (ogg_stream_flush(&os, &page)) addPage(out, page);
    std::string tags = "OpusTags";
    put32(tags, 4);
    tags += "test";
    put32(tags, 0);
    packet(tags, 0, false, false, 1);
    while (ogg_stream_flush(&os, &page)) addPage(out, page);

    const size_t frames = interleaved.size() / size_t(channels);
    const size_t total = frames + size_t(lookahead);  // the encoder's delay is skipped on decoding
    std::vector<float> pcm(total * size_t(channels) + 960 * size_t(channels), 0.f);
    std::copy(interleaved.begin(), interleaved.end(), pcm.begin());
    std::int64_t no = 2;
    for (size_t at = 0; at < total; at += 960) {
        unsigned char buf[4000];
        int n = opus_encode_float(enc, pcm.data() + at * size_t(channels), 960, buf, sizeof buf);
        EXPECT_GT(n, 0);
        bool last = at + 960 >= total;
        std::int64_t granule = last ? std::int64_t(total) : std::int64_t(at + 960);
        packet(std::string(reinterpret_cast<char*>(buf), size_t(n)), granule, false, last, no++);
        while (ogg_stream_pageout(&os, &page)) addPage(out, page);
    }
    while (ogg_stream_flush(&os, &page)) addPage(out, page);
    ogg_stream_clear(&os);
    opus_encoder_destroy(enc);
    return out;
}

// `seconds` of a 440 Hz tone at amplitude 0.5 with a slow swell, so every part differs.
std::vector<float> tone(float seconds) {
    std::vector<float> v(size_t(seconds * 48000));
    for (size_t i = 0; i < v.size(); ++i) {
        float t = float(i) / 48000.f;
        v[i] = 0.5f * (0.6f + 0.4f * std::sin(2 * kPi * 0.7f * t)) * std::sin(2 * kPi * 440.f * t);
    }
    return v;
}

float rms(const float* p, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += double(p[i]) * p[i];
    return n ? float(std::sqrt(sum / double(n))) : 0.f;
}

std::string write(const TempDir& dir, const std::string& name, const std::string& bytes) {
    std::string path = dir.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace

TEST(AudioClipOpus, DecodesToItsExactLengthInMono) {
    TempDir dir;
    const std::vector<float> mono = tone(1.5f);
    std::vector<float> stereo, cancels;
    for (float v : mono) {
        stereo.insert(stereo.end(), {v, 0.f});    // one side: half as loud in the mix
        cancels.insert(cancels.end(), {v, -v});   // opposite sides: silence in the mix
    }
    const float full = rms(mono.data(), mono.size());
    for (const auto& [what, samples, channels, expect] :
         {std::tuple{"mono", mono, 1, full}, std::tuple{"one side", stereo, 2, full / 2},
          std::tuple{"opposite sides", cancels, 2, 0.f}}) {
        SCOPED_TRACE(what);
        auto clip = AudioClip::loadOpus(write(dir, "a.opus", makeOpus(samples, channels)), "a");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, "a");
        EXPECT_EQ(clip->sampleRate, 48000);
        EXPECT_FALSE(clip->stream);
        EXPECT_EQ(clip->samples.size(), mono.size());
        EXPECT_NEAR(clip->length(), 1.5f, 1e-4f);
        // Skip the first and last 20 ms, where the codec eases in and out.
        EXPECT_NEAR(rms(clip->samples.data() + 960, clip->samples.size() - 1920), expect, 0.03f);
    }
}

TEST(AudioClipOpus, RefusesBrokenFiles) {
    TempDir dir;
    const std::string good = makeOpus(tone(0.5f), 1);
    std::string badHead = good;
    badHead[good.find("OpusHead") + 8] = 9;  // an unknown major version
    std::string junk = "OggS";
    for (int i = 0; i < 4000; ++i) junk += char((i * 7919) & 0xFF);
    struct Case { const char* what; std::string bytes; };
    for (const Case& c : {Case{"empty", ""}, Case{"magic only", "OggS"}, Case{"head only", good.substr(0, 60)},
                          Case{"unknown version", badHead}, Case{"junk", junk},
                          Case{"two streams one after the other", good + good}}) {
        SCOPED_TRACE(c.what);
        std::string path = write(dir, "b.opus", c.bytes);
        EXPECT_FALSE(AudioClip::loadOpus(path, "b"));
        EXPECT_FALSE(AudioClip::streamOpus(path, "b"));
        EXPECT_FALSE(AudioClip::load(path, "b"));
    }
    EXPECT_FALSE(AudioClip::loadOpus(dir.file("missing.opus"), "m"));
    EXPECT_FALSE(AudioClip::streamOpus(dir.file("missing.opus"), "m"));

    // Cut short: whatever decodes is kept, never more than was there.
    auto cut = AudioClip::loadOpus(write(dir, "c.opus", good.substr(0, good.size() * 2 / 3)), "c");
    if (cut) {
        EXPECT_LT(cut->samples.size(), size_t(24000));
    }
}

TEST(AudioClipOpus, LoadTellsTheFormatByItsBytesAndFileForPrefersOpus) {
    TempDir dir;
    std::string opus = write(dir, "voice.opus", makeOpus(tone(0.3f), 1));
    std::string wav = "RIFF";
    put32(wav, 36 + 8);
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1); put16(wav, 1); put32(wav, 8000); put32(wav, 16000); put16(wav, 2); put16(wav, 16);
    wav += "data";
    put32(wav, 8);
    wav += std::string(8, '\0');
    write(dir, "voice.wav", wav);
    write(dir, "only.wav", wav);
    write(dir, "misnamed.wav", makeOpus(tone(0.3f), 1));

    EXPECT_EQ(AudioClip::fileFor(dir.file("voice")), opus);
    EXPECT_EQ(AudioClip::fileFor(dir.file("only")), dir.file("only.wav"));
    EXPECT_EQ(AudioClip::fileFor(dir.file("none")), dir.file("none.wav"));

    auto fromOpus = AudioClip::load(AudioClip::fileFor(dir.file("voice")), "v");
    ASSERT_TRUE(fromOpus);
    EXPECT_EQ(fromOpus->sampleRate, 48000);
    auto fromWav = AudioClip::load(dir.file("only.wav"), "w");
    ASSERT_TRUE(fromWav);
    EXPECT_EQ(fromWav->sampleRate, 8000);
    EXPECT_EQ(fromWav->samples.size(), 4u);
    auto misnamed = AudioClip::load(dir.file("misnamed.wav"), "m");
    ASSERT_TRUE(misnamed);
    EXPECT_EQ(misnamed->sampleRate, 48000);
    auto streamed = AudioClip::load(opus, "s", true);
    ASSERT_TRUE(streamed);
    EXPECT_TRUE(streamed->stream);
    EXPECT_FALSE(AudioClip::load(dir.file("none.wav"), "n"));
}

// Reads in the order a looping player does, then jumps back and far ahead: every read gives
// what the whole decoding has there, for a short clip (kept as decoded) and a long one (a
// window that moves, and seeks).
TEST(AudioClipOpus, StreamReadsMatchTheWholeClip) {
    TempDir dir;
    for (float seconds : {3.f, float(AudioClip::kKeepDecodedSeconds) + 2.f}) {
        SCOPED_TRACE(seconds);
        std::string path = write(dir, "m.opus", makeOpus(tone(seconds), 1));
        auto whole = AudioClip::loadOpus(path, "m");
        auto streamed = AudioClip::streamOpus(path, "m");
        ASSERT_TRUE(whole && streamed && streamed->stream);
        EXPECT_TRUE(streamed->samples.empty());
        EXPECT_EQ(streamed->frames(), whole->samples.size());
        EXPECT_EQ(streamed->length(), whole->length());

        const size_t n = whole->samples.size();
        struct Read { size_t from, count; };
        std::vector<Read> reads;
        for (size_t at = 0; at < n; at += 1500) reads.push_back({at, 1500});  // to the end in steps
        reads.push_back({0, 800});             // round to the start
        reads.push_back({n - 100, 4096});      // past the end: only what there is
        reads.push_back({48000 * 2, 700});     // ahead
        reads.push_back({48000 * 2 + 300, 700});
        for (const Read& r : reads) {
            SCOPED_TRACE(std::to_string(r.from));
            size_t got = 0;
            const float* p = streamed->stream->read(r.from, r.count, got);
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(got, std::min(r.count, n - r.from));
            float worst = 0;
            for (size_t i = 0; i < got; ++i) worst = std::max(worst, std::fabs(p[i] - whole->samples[r.from + i]));
            // After a seek the decoder settles before the frames asked for: alike, if not bit
            // for bit.
            EXPECT_LT(worst, 0.002f);
        }
        size_t got = 7;
        EXPECT_EQ(streamed->stream->read(n, 10, got), nullptr);
        EXPECT_EQ(got, 0u);
    }
}

namespace {

// Counts what the mixer asks of a streamed clip of silence.
struct CountingStream : ClipStream {
    std::vector<float> zeros = std::vector<float>(4096, 0.f);
    int reads = 0;
    const float* read(size_t, size_t count, size_t& got) override {
        ++reads;
        got = std::min(count, zeros.size());
        return zeros.data();
    }
};

struct MixFixture : ::testing::Test {
    Engine e;
    AudioSource* src = nullptr;
    void SetUp() override {
        e.registerScene("s", [this](Scene& s) { src = s.CreateObject("Music")->AddComponent<AudioSource>(); });
        e.startWith("s");
    }
    std::vector<float> mix(double seconds) {
        e.audio().mixing = true;
        e.advance(seconds);
        auto m = e.audio().takeMixed();
        std::vector<float> left;
        for (size_t i = 0; i < m.size(); i += 2) left.push_back(m[i]);
        return left;
    }
};

}  // namespace

// A looping track played streamed sounds as it does decoded whole, round the loop too.
TEST_F(MixFixture, StreamedLoopSoundsLikeTheWholeClip) {
    TempDir dir;
    std::string path = write(dir, "m.opus", makeOpus(tone(0.7f), 1));
    std::vector<std::vector<float>> out;
    for (bool stream : {false, true}) {
        src->clip = AudioClip::load(path, "m", stream);
        ASSERT_TRUE(src->clip);
        src->loop = true;
        src->volume = 0.5f;
        src->Play();
        out.push_back(mix(1.6));  // twice round the loop
        src->Stop();
    }
    ASSERT_EQ(out[0].size(), out[1].size());
    ASSERT_GT(out[0].size(), 60000u);
    float worst = 0;
    for (size_t i = 0; i < out[0].size(); ++i) worst = std::max(worst, std::fabs(out[0][i] - out[1][i]));
    EXPECT_LT(worst, 0.01f);
    EXPECT_GT(rms(out[1].data(), out[1].size()), 0.05f);
}

// Nothing is decoded for a track that nobody hears: headless, or at volume 0.
TEST_F(MixFixture, SilentTracksAreNotDecoded) {
    auto stream = std::make_shared<CountingStream>();
    auto clip = std::make_shared<AudioClip>();
    clip->name = "music";
    clip->sampleRate = 48000;
    clip->stream = stream;
    clip->streamFrames = 48000 * 30;
    src->clip = clip;
    src->loop = true;
    src->Play();

    e.audio().mixing = false;
    e.advance(1.0);
    src->volume = 0;
    mix(1.0);
    EXPECT_EQ(stream->reads, 0);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 2.0, 0.02);  // it still moves on

    src->volume = 0.2f;
    mix(0.5);
    EXPECT_GT(stream->reads, 0);
}
