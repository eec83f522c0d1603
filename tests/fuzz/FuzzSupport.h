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
class Sandbox {
public:
    explicit Sandbox(const std::string& runName = "run");
    ~Sandbox();

    const fs::path& base() const { return base_; }
    const fs::path& run() const { return run_; }

    // Takes the picture of everything outside the run folder that later runs are held to.
    void seal();
    // An empty run folder (what an earlier run left is removed).
    const fs::path& begin();
    // Checks the run (see above), then removes its folder.
    void end(std::uintmax_t fileBound);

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
    std::map<std::string, Entry> sealed_;
};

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
