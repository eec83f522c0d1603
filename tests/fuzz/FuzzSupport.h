#pragma once
// What the fuzz harnesses share: a fresh run folder for each input, kept beside sentinels that
// must not change, a bound on the files a run leaves, and the input cut into the files it stands for.

#include "platform/Error.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace vz::fuzz {

namespace fs = std::filesystem;

// The input libFuzzer gives a harness, as bytes.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The line that parts a table's bytes from its memo file's bytes in one input.
inline constexpr std::string_view MemoSeparator = "\n=DBT=\n";

// The input as a table and its memo file: what stands before the first separator, and what
// follows it (empty and absent when the input has none).
std::pair<std::string_view, std::string_view> splitAtMemo(const std::uint8_t* data, std::size_t size, bool* hasMemo);

void writeFile(const fs::path& file, std::string_view bytes);
std::string readFile(const fs::path& file);

// A private folder under $TMPDIR for the whole process:
//   base/sentinel.txt, base/work/sentinel.txt and anything the harness lays before seal();
//   base/work/<run>/ the run's own folder, made afresh for every input.
// After each run everything outside the run folder must be as it was at seal(), and no file in
// the run folder may be larger than the bound; otherwise the harness aborts, which is a finding.
// While a run lasts the process may write no file past the bound (RLIMIT_FSIZE): the write that
// tries is stopped by SIGXFSZ, with the writer's stack, before a sparse file of terabytes is made.
class Sandbox {
public:
    explicit Sandbox(const std::string& runName = "run");
    ~Sandbox();

    const fs::path& base() const { return base_; }
    const fs::path& run() const { return run_; }

    // Takes the picture of everything outside the run folder that later runs are held to.
    void seal();
    // An empty run folder (what an earlier run left is removed); files are bounded from now on.
    const fs::path& begin(std::uintmax_t fileBound);
    // Checks the run (see above), then removes its folder and lifts the bound.
    void end();

private:
    struct Entry {
        bool dir = false;
        std::uintmax_t size = 0;
        fs::file_time_type mtime;
        std::string bytes; // the sentinels' contents
        bool operator==(const Entry&) const = default;
    };
    std::map<std::string, Entry> picture() const;

    fs::path base_;
    fs::path run_;
    std::uintmax_t bound_ = 0;
    std::map<std::string, Entry> sealed_;
};

// What a run of a harness that writes into the input's own files may leave: the input a few times
// over, with room for the records and memo blocks the harness adds.
inline std::uintmax_t boundFor(std::size_t inputSize)
{
    return 1024 * 1024 + 16 * std::uintmax_t(inputSize);
}

// Stops the process with the reason on stderr: libFuzzer keeps the input as a crash.
[[noreturn]] void finding(const std::string& what);

// Runs f; the program's own refusals (PlatformError) are an answer, not a finding.
template <class F>
void refusalsAllowed(F&& f)
{
    try {
        f();
    } catch (const PlatformError&) {
    }
}

} // namespace vz::fuzz
