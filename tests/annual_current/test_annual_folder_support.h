#pragma once
// A private user, the reference database and a report folder of issuer 12345678 for 2024 laid
// from the annual templates, with the data modules on them and an error list for the checks.

#include "framework/DataModules.h"
#include "framework/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "support/PrivateUser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

namespace vz::annualtest {

inline const QString Code = QStringLiteral("12345678");
constexpr int Year = 2024;

class AnnualFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        for (const char* sub : {"report", "target", "old", "tmp"})
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(sub)));
        report = tmp.filePath(QStringLiteral("report"));
        target = tmp.filePath(QStringLiteral("target"));
        old = tmp.filePath(QStringLiteral("old"));
        catalog::copyTemplates(VZ_PROGRAM_DIR, QStringLiteral("Annual/854"), files::toPath(report));
        const QString reference = tmp.filePath(QStringLiteral("tmp/Reference.mdb"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));

        modules_ = std::make_unique<DataModules>();
        dmAnnual().openReportFolder(files::toPath(report));
        dmAnnual().pointReference(files::toPath(reference));
        setFWrongs(&wrongs);
    }

    // A test's own windows go before this runs.
    void TearDown() override
    {
        setFWrongs(nullptr);
        modules_.reset();
        paths::setProgramFolder(QString());
    }

    support::PrivateUser user;
    QTemporaryDir& tmp = user.root;
    QString report, target, old;
    TfWrongs wrongs;

private:
    std::unique_ptr<DataModules> modules_;
};

} // namespace vz::annualtest
