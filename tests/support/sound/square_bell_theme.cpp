#include "tests/support/sound/square_bell_theme.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/servers/pulse_server.h"
#include "tests/support/user_environment.h"

namespace vortane::testing {
namespace {

constexpr int kFrequency = 2000;
constexpr int kBellMilliseconds = 50;
constexpr std::int16_t kAmplitude = 8000;

// At the sink's own rate and with its one channel, so that the server plays it unchanged.
std::vector<std::int16_t> SquareWave() {
  constexpr int kRate = PulseServer::kRate;
  constexpr int kHalfPeriod = kRate / kFrequency / 2;
  std::vector<std::int16_t> samples(kRate * kBellMilliseconds / 1000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = (i / kHalfPeriod) % 2 == 0 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
  }
  return samples;
}

class LittleEndianFile {
 public:
  explicit LittleEndianFile(const std::filesystem::path& path) : file_(path, std::ios::binary) {}
  void Text(const char* text) { file_ << text; }
  void Number(std::uint32_t number, int size) {
    for (int i = 0; i < size; ++i) file_.put(static_cast<char>(number >> (8 * i)));
  }
  bool ok() const { return file_.good(); }

 private:
  std::ofstream file_;
};

// A WAV file of signed 16-bit samples on one channel.
bool WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  LittleEndianFile wav(path);
  wav.Text("RIFF");
  wav.Number(36 + data_bytes, 4);
  wav.Text("WAVEfmt ");
  wav.Number(16, 4);  // the length of the format's description
  wav.Number(1, 2);   // plain samples
  wav.Number(1, 2);   // one channel
  wav.Number(PulseServer::kRate, 4);
  wav.Number(PulseServer::kRate * kBytesPerSample, 4);
  wav.Number(kBytesPerSample, 2);
  wav.Number(16, 2);
  wav.Text("data");
  wav.Number(data_bytes, 4);
  for (const std::int16_t sample : samples) wav.Number(static_cast<std::uint16_t>(sample), 2);
  return wav.ok();
}

bool WriteIndex(const std::filesystem::path& path) {
  std::ofstream index(path);
  index
      << "[Sound Theme]\nName=Square bell\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n";
  return index.good();
}

}  // namespace

bool InstallSquareBellTheme() {
  // Among the data of the test program's own user, where the bell looks for the player's themes.
  OwnUserOfThisProgram();
  const std::filesystem::path data = std::getenv("XDG_DATA_HOME");
  const std::filesystem::path theme = data / "sounds" / kSquareBellTheme;
  std::filesystem::create_directories(theme / "stereo");
  return WriteIndex(theme / "index.theme") && WriteWav(theme / "stereo" / "bell.wav", SquareWave());
}

}  // namespace vortane::testing
