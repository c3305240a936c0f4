#include "fuzz/ReaderChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>

namespace tactavo {
namespace {

struct Target {
    const char* folder;
    ReaderOutcome (*check)(std::span<const char>);
};

void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.folder;
}

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool startsWith(const std::string& name, const char* prefix)
{
    return name.rfind(prefix, 0) == 0;
}

class CorpusReplay : public ::testing::TestWithParam<Target> {};

// Every file of the target's corpus goes through its check: no fault, and the outcome its
// name promises ("valid-" accepted, "bad-" refused; other names, such as inputs a fuzzer
// found, only must not fault). The valid files come from the program's own sounds, so a
// change that breaks them shows here.
TEST_P(CorpusReplay, EveryFileKeepsTheReadersPromises)
{
    const std::filesystem::path folder = std::filesystem::path(TACTAVO_FUZZ_CORPUS) / GetParam().folder;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int valid = 0;
    int bad = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string bytes = contentsOf(entry.path());
        try {
            const ReaderOutcome outcome = GetParam().check(bytes);
            if (startsWith(name, "valid-")) {
                ++valid;
                EXPECT_EQ(outcome, ReaderOutcome::Accepted) << name;
            } else if (startsWith(name, "bad-")) {
                ++bad;
                EXPECT_EQ(outcome, ReaderOutcome::Rejected) << name;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
    // An empty or missing corpus would pass the loop above without checking anything.
    EXPECT_GT(valid, 0) << folder;
    EXPECT_GT(bad, 0) << folder;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay,
                         ::testing::Values(Target{"riff_image", checkRiffImage}, Target{"wave_format", checkWaveFormat},
                                           Target{"beat_sounds", checkBeatSounds}),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.folder); });

} // namespace
} // namespace tactavo
