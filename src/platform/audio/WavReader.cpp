/*
 * Walks the chunks after the 12-byte header, remembers the format, skips chunks it does not know
 * and turns the first data chunk into a clip. Every refusal goes through one helper that warns and
 * returns null.
 */
#include "platform/audio/WavReader.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Little-endian, built from the highest byte down; the caller makes sure that four bytes are
// there.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

std::uint16_t ReadU16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

struct Format {
  std::uint16_t encoding = 0;
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint16_t bits = 0;
};

}  // namespace

std::shared_ptr<const AudioClip> WavReader::Read(std::string name, std::string_view bytes,
                                                 std::string_view source) {
  const auto refuse = [&](std::string_view reason) -> std::shared_ptr<const AudioClip> {
    Log::Warning("sound ", source, ": ", reason);
    return nullptr;
  };
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return refuse("not a RIFF/WAVE file");
  }
  std::optional<Format> format;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = ReadU32(bytes, at + 4);
    const std::size_t body = at + 8;
    // body is at most the file size here, so the subtraction cannot wrap, whereas adding a huge
    // size to body could where size_t has 32 bits.
    if (size > bytes.size() - body) {
      return refuse("chunk runs past the end of the file");
    }
    if (id == "fmt ") {
      // The last field read below, the bit depth, takes bytes 14 and 15 of the chunk.
      if (size < 16) {
        return refuse("format chunk too short");
      }
      format = Format{ReadU16(bytes, body), ReadU16(bytes, body + 2), ReadU32(bytes, body + 4),
                      ReadU16(bytes, body + 14)};
    } else if (id == "data") {
      if (!format) {
        return refuse("samples come before the format");
      }
      if (format->encoding != 1 || format->bits != 16 || format->channels < 1 || format->channels > 2 ||
          format->sample_rate < 1000 || format->sample_rate > 192000) {
        return refuse("only 16-bit PCM with one or two channels is played");
      }
      // An odd last byte is dropped: 5 bytes give 2 samples.
      std::vector<std::int16_t> samples(size / 2);
      for (std::size_t i = 0; i < samples.size(); ++i) {
        // The same 16 bits are taken as signed: 0xFFFF becomes -1.
        samples[i] = static_cast<std::int16_t>(ReadU16(bytes, body + 2 * i));
      }
      return std::make_shared<const AudioClip>(std::move(name), static_cast<int>(format->sample_rate),
                                               format->channels, std::move(samples));
    }
    // Chunks start at even offsets, so an odd size is followed by a pad byte: a body at 20 with
    // size 5 leads to 26.
    at = body + size + (size % 2);
  }
  return refuse("no samples");
}

}  // namespace platform
