/*
 * Writes a buffer of samples as a mono 16-bit PCM WAV file: a 44-byte little-endian header, then
 * the scaled, dithered samples. Everything goes to a temporary file beside the target, which is
 * renamed only after the writes succeeded, so a failed write throws and leaves an earlier file at
 * the path as it was.
 */
#include "dsp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace dsp {

namespace {

void put_u32(std::ofstream& out, uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    out.write(bytes, 4);
}

void put_u16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    out.write(bytes, 2);
}

}  // namespace

void write_wav(const std::string& path, const Buffer& b) {
    const uint32_t data_bytes = static_cast<uint32_t>(b.size() * 2);
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + tmp);
        out.write("RIFF", 4);
        // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
        // data chunk's header, then the samples.
        put_u32(out, 36 + data_bytes);
        out.write("WAVEfmt ", 8);
        put_u32(out, 16);
        put_u16(out, 1);  // PCM
        put_u16(out, 1);  // mono
        put_u32(out, kRate);
        put_u32(out, kRate * 2);
        put_u16(out, 2);
        put_u16(out, 16);
        out.write("data", 4);
        put_u32(out, data_bytes);

        // A fixed seed makes the dither, and so the file, repeat exactly for the same buffer.
        Rng rng(0x5eed);
        std::vector<char> pcm(b.size() * 2);
        for (size_t i = 0; i < b.size(); ++i) {
            const double dither = (rng.uniform() - rng.uniform());  // TPDF, +-1 LSB
            // Dither can push a full-scale 1.0 past 32767, so the clamp comes last, before the
            // narrowing cast.
            const double v = std::clamp(std::round(b[i] * 32767.0 + dither), -32768.0, 32767.0);
            const auto s = static_cast<uint16_t>(static_cast<int16_t>(v));
            pcm[2 * i] = static_cast<char>(s & 0xff);
            pcm[2 * i + 1] = static_cast<char>(s >> 8);
        }
        out.write(pcm.data(), static_cast<std::streamsize>(pcm.size()));
        if (!out) throw std::runtime_error("write failed: " + tmp);
    }
    std::filesystem::rename(tmp, path);
}

}  // namespace dsp
