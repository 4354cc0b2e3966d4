// Small wave files for the sound tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vw::sound::testing {

// 16-bit mono samples at this rate.
inline constexpr int kSampleRate = 8000;

// Writes the samples as a PCM wave file, 16-bit little-endian mono.
inline void WriteWave(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    std::string bytes;
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>(v >> 8));
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    put32(36 + dataSize);
    bytes += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);  // bytes per second
    put16(2);                // bytes per frame
    put16(16);               // bits per sample
    bytes += "data";
    put32(dataSize);
    for (std::int16_t s : samples)
        put16(static_cast<std::uint16_t>(s));
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Samples that tell two sounds apart: every value lies in [base, base + 99], and none is 0, so
// silence is never mistaken for the sound.
inline std::vector<std::int16_t> Pattern(std::size_t count, std::int16_t base) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(base + static_cast<int>(i % 100));
    return samples;
}

// The 16-bit samples in a raw file (what SDL's disk driver writes).
inline std::vector<std::int16_t> ReadRawSamples(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::int16_t> samples;
    unsigned char pair[2];
    while (in.read(reinterpret_cast<char*>(pair), 2))
        samples.push_back(static_cast<std::int16_t>(pair[0] | (pair[1] << 8)));
    return samples;
}

}  // namespace vw::sound::testing
