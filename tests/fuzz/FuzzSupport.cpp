/*
 * Gives each fuzz input an empty folder to run in, then checks that nothing around that folder
 * changed. Sandbox lays the base folder, seal() records its surroundings once the harness has put
 * its own files there, and each begin() and end() pair empties the run folder, caps file sizes and
 * compares the surroundings with that record. A breach goes through finding(), which aborts the
 * process. Without seal() the record is empty, so the first end() would report even the sentinels.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>
#include <system_error>
#include <sys/resource.h>
#include <unistd.h>

namespace vz::fuzz {

namespace {

const char SentinelText[] = "Nothing outside the run folder may change.\n";

// Sandboxes live as long as the process; their folders go when it exits normally, and stay
// after a finding, for a look.
struct Leftovers {
    std::vector<fs::path> folders;
    ~Leftovers()
    {
        std::error_code ec;
        for (const fs::path& f : folders)
            fs::remove_all(f, ec);
    }
};
Leftovers& leftovers()
{
    // Destroyed at normal exit only: abort() runs no static destructors, which is what leaves the
    // folders behind after a finding.
    static Leftovers l;
    return l;
}

} // namespace

std::pair<std::string_view, std::string_view> splitAtMemo(const std::uint8_t* data, std::size_t size, bool* hasMemo)
{
    const std::string_view all = bytesOf(data, size);
    // Both parts are views into `data` and last only as long as it does. Later separators stay in
    // the memo part: "a\n=DBT=\nb\n=DBT=\nc" gives "a" and "b\n=DBT=\nc".
    const std::size_t at = all.find(MemoSeparator);
    *hasMemo = at != std::string_view::npos;
    if (!*hasMemo)
        return {all, {}};
    return {all.substr(0, at), all.substr(at + MemoSeparator.size())};
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        finding("the harness could not write " + file.string());
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void finding(const std::string& what)
{
    std::fprintf(stderr, "==vzfuzz== %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

Sandbox::Sandbox(const std::string& runName)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vzfuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
    if (!mkdtemp(pattern.data()))
        finding("no temporary folder for the sandbox");
    base_ = pattern;
    fs::create_directories(base_ / "work");
    writeFile(base_ / "sentinel.txt", SentinelText);
    writeFile(base_ / "work" / "sentinel.txt", SentinelText);
    run_ = base_ / "work" / runName;
    // Covers a sandbox whose owner is never deleted, where ~Sandbox does not run.
    leftovers().folders.push_back(base_);
}

Sandbox::~Sandbox()
{
    std::error_code ec;
    fs::remove_all(base_, ec);
}

std::map<std::string, Sandbox::Entry> Sandbox::picture() const
{
    std::map<std::string, Entry> entries;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(base_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& p = it->path();
        if (p == run_) {
            // `continue` alone would still let the iterator descend into the run folder, whose
            // contents are free to change.
            it.disable_recursion_pending();
            continue;
        }
        Entry e;
        const fs::file_status st = it->symlink_status(ec);
        e.dir = fs::is_directory(st);
        if (fs::is_regular_file(st))
            e.size = it->file_size(ec);
        // A folder's own time moves whenever the run folder comes and goes: its listing counts.
        if (!e.dir)
            e.mtime = it->last_write_time(ec);
        // Size and time could both miss an overwrite of equal length within the clock's
        // resolution, so sentinels are compared by content.
        if (p.filename() == "sentinel.txt")
            e.bytes = readFile(p);
        entries[p.lexically_relative(base_).string()] = e;
    }
    return entries;
}

void Sandbox::seal()
{
    sealed_ = picture();
}

namespace {

void limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard one stays, so end() can raise the limit again without
    // privileges.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

const fs::path& Sandbox::begin(std::uintmax_t fileBound)
{
    std::error_code ec;
    fs::remove_all(run_, ec);
    fs::create_directories(run_);
    bound_ = fileBound;
    // One byte beyond the bound may be written, so a file can end up visibly too large for end()
    // to report: a bound of 1048576 gives a limit of 1048577. The comparison keeps the added byte
    // from reaching RLIM_INFINITY.
    limitFileSize(fileBound < RLIM_INFINITY - 1 ? rlim_t(fileBound) + 1 : RLIM_INFINITY);
    return run_;
}

void Sandbox::end()
{
    // What the program left to the event loop and its worker threads (the rows it let go, the
    // stages it removes) is done before the run folder is looked at.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    // Lifted only after the workers are done, so that their late writes are held to the bound too.
    limitFileSize(RLIM_INFINITY);
    const std::uintmax_t fileBound = bound_;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(run_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::uintmax_t size = it->file_size(ec);
        if (size > fileBound)
            finding(it->path().string() + " grew to " + std::to_string(size) + " bytes (bound "
                    + std::to_string(fileBound) + ")");
    }
    const std::map<std::string, Entry> now = picture();
    if (now != sealed_) {
        std::string what = "something outside the run folder changed:";
        // New or altered entries are listed by name, vanished ones with a minus, as in
        // "-work/sentinel.txt".
        for (const auto& [name, e] : now)
            if (!sealed_.contains(name) || !(sealed_.at(name) == e))
                what += " " + name;
        for (const auto& [name, e] : sealed_)
            if (!now.contains(name))
                what += " -" + name;
        finding(what);
    }
    fs::remove_all(run_, ec);
}

} // namespace vz::fuzz
