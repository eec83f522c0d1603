#pragma once
// The program's state for the harnesses of the user's databases, made once per process: an
// application on the offscreen platform, settings in the sandbox, the build's program folder, and
// for every run a user whose data folder lies in the run folder, given the program's databases.

#include "FuzzSupport.h"

#include <QString>
#include <memory>

namespace vz::fuzz {

inline const QString UserIssuer = QStringLiteral("12345678");

class UserDatabases {
public:
    UserDatabases(int* argc, char*** argv);
    ~UserDatabases();

    // A fresh run folder whose db/ holds the program's Reference.mdb and Osoblyva.mdb; files are
    // bounded by `fileBound` beyond what the databases take.
    const fs::path& begin(std::uintmax_t fileBound);
    // The user's database folder of the run.
    fs::path dbFolder() const;
    void end();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace vz::fuzz
