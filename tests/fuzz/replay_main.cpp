// The harnesses without libFuzzer: every file named, and every file in each folder named, is run
// through the harness once. A finding stops the program as under libFuzzer; a path that does not
// exist is passed over, so a harness without fixtures yet still replays its seeds.
//
// The inputs named after `--bound` (the kept fixtures) are held to the readers' bound as well: each
// is read or refused in at most 2 s of CPU time, and the process's peak resident size grows by at
// most 300 MB while it runs; an input past either fails the replay, named with what it cost. A
// harness that loads a report says what its last input loaded (VzFuzzLastInputLoaded): a kept
// fixture named "loads-..." that loaded nothing fails the replay, so that a harness whose inputs
// no longer reach what it is named for shows it.
#include "../support/Cost.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" __attribute__((weak)) int VzFuzzLastInputLoaded();

namespace {

using vz::support::BoundCpuMs;
using vz::support::BoundPeakGrowthKb;

struct Input {
    std::filesystem::path file;
    bool bounded = false;
};

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<Input> inputs;
    bool bounded = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bound") == 0) {
            bounded = true;
            continue;
        }
        const fs::path p = argv[i];
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            std::vector<fs::path> files;
            for (const fs::directory_entry& e : fs::directory_iterator(p))
                if (e.is_regular_file())
                    files.push_back(e.path());
            std::sort(files.begin(), files.end());
            for (const fs::path& f : files)
                inputs.push_back({f, bounded});
        } else if (fs::is_regular_file(p, ec)) {
            inputs.push_back({p, bounded});
        }
    }
    // The harness's own setup is not the readers' cost: it is made before the first input.
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int failed = 0;
    for (const Input& input : inputs) {
        std::ifstream in(input.file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const vz::support::WorkCost cost = vz::support::costOf(
            [&] { LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()); });
        if (input.bounded && (cost.cpuMs > BoundCpuMs || cost.peakGrowthKb > BoundPeakGrowthKb)) {
            std::fprintf(stderr, "%s: %ld ms of CPU time, peak grew by %ld MB (bound %ld ms, %ld MB)\n",
                         input.file.string().c_str(), cost.cpuMs, cost.peakGrowthKb / 1024, BoundCpuMs,
                         BoundPeakGrowthKb / 1024);
            ++failed;
        }
        if (input.bounded && VzFuzzLastInputLoaded && input.file.filename().string().starts_with("loads-")
            && VzFuzzLastInputLoaded() == 0) {
            std::fprintf(stderr, "%s: loaded nothing\n", input.file.string().c_str());
            ++failed;
        }
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return inputs.empty() || failed ? 1 : 0;
}
