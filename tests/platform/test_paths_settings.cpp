/*
 * Exercises two thin platform services: settings read from an INI file with built-in fallbacks,
 * and the handing of files and links to the desktop. The settings tests redirect the reader to a
 * path in a temporary directory and store values there through a separate QSettings object. The
 * shell tests swap the opener for a lambda that records the URL and returns a preset answer, so no
 * real program starts. Both fixtures change state that outlives a test, which is why each one puts
 * it back in TearDown.
 */
#include "platform/Settings.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // Must stay above `file`: members are initialised in declaration order, and the initialiser of
    // `file` calls dir.path().
    QTemporaryDir dir;
    QString file = dir.path() + "/VedarZvit.conf";
    void SetUp() override { vz::settings::useFile(file); }
    // Runs before the fixture is destroyed, so the reader has let go of the path when `dir`
    // removes the directory.
    void TearDown() override { vz::settings::useFile(QString()); }

    void set(const char* key, const QString& value)
    {
        QSettings s(file, QSettings::IniFormat);
        // The QSettings destructor writes pending changes, so the value is stored by the time
        // set() returns.
        s.setValue(QLatin1StringView(key), value);
    }
};

// Records what would be handed to the desktop.
class Opened : public ::testing::Test {
protected:
    QList<QUrl> urls;
    bool answer = true;
    vz::shell::Opener previous;
    void SetUp() override
    {
        // The lambda captures `this`, so it may not stay installed after the fixture is gone;
        // TearDown puts `previous` back first.
        previous = vz::shell::setOpener([this](const QUrl& u) {
            urls.append(u);
            return answer;
        });
    }
    void TearDown() override { vz::shell::setOpener(previous); }
};

} // namespace

TEST_F(SettingsFile, UnsetValuesReadAsTheProgramsDefaults)
{
    EXPECT_EQ(vz::settings::databasePassword(), u"vedarzvit2010");
    EXPECT_EQ(vz::settings::regulatorHost(), u"www.ssmsc.gov.ua");
    EXPECT_EQ(vz::settings::regulatorNamespace(), u"http://www.ssmsc.gov.ua/Schem/QwartEmEs");
    EXPECT_EQ(vz::settings::supportEmail(), u"support@vedar.com.ua");
    EXPECT_EQ(vz::settings::webAddress(), u"http://www.vedar.com.ua");
    EXPECT_EQ(vz::settings::versionLabel(), QString::fromUtf8("Ведар:Звіт, версія 0.1"));
}

TEST_F(SettingsFile, StoredValuesWin)
{
    set(vz::settings::DatabasePasswordKey, QStringLiteral("abcdefghijk12"));
    set(vz::settings::RegulatorHostKey, QStringLiteral("example.org"));
    set(vz::settings::SupportEmailKey, QStringLiteral("help@example.org"));
    set(vz::settings::WebAddressKey, QStringLiteral("http://example.org"));
    set(vz::settings::VersionLabelKey, QString::fromUtf8("Ведар:Звіт, версія 2"));
    EXPECT_EQ(vz::settings::databasePassword(), u"abcdefghijk12");
    EXPECT_EQ(vz::settings::regulatorNamespace(), u"http://example.org/Schem/QwartEmEs");
    EXPECT_EQ(vz::settings::supportEmail(), u"help@example.org");
    EXPECT_EQ(vz::settings::webAddress(), u"http://example.org");
    EXPECT_EQ(vz::settings::versionLabel(), QString::fromUtf8("Ведар:Звіт, версія 2"));
}

TEST_F(SettingsFile, AnEmptyValueReadsAsTheDefault)
{
    set(vz::settings::RegulatorHostKey, QString());
    EXPECT_EQ(vz::settings::regulatorHost(), u"www.ssmsc.gov.ua");
}

TEST_F(Opened, AFileIsOpenedByItsLocalUrl)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/Звіт.rtf";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(vz::shell::openFile(path));
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0], QUrl::fromLocalFile(path));

    answer = false;
    EXPECT_FALSE(vz::shell::openFile(path)); // the desktop's refusal is passed on
}

TEST_F(Opened, AMissingFileIsNotHandedOn)
{
    EXPECT_FALSE(vz::shell::openFile(QStringLiteral("/no/such/file.rtf")));
    EXPECT_FALSE(vz::shell::openFile(QString()));
    // `answer` is true here, so the two refusals above can't have come from the opener.
    EXPECT_TRUE(urls.isEmpty());
}

TEST_F(Opened, LinksNeedAScheme)
{
    const struct {
        const char* text;
        bool opened;
    } cases[] = {
        {"http://www.vedar.com.ua", true},
        {"mailto:support@vedar.com.ua", true},
        {"www.vedar.com.ua", false},
        {"", false},
    };
    for (const auto& c : cases) {
        urls.clear();
        EXPECT_EQ(vz::shell::openUrl(QString::fromUtf8(c.text)), c.opened) << c.text;
        EXPECT_EQ(urls.size(), c.opened ? 1 : 0) << c.text;
        if (c.opened) {
            EXPECT_EQ(urls[0].toString(), QString::fromUtf8(c.text));
        }
    }
}
