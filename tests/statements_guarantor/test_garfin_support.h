#pragma once
// Guarantor statements files made by the tests, and a print object on the program's reference
// database.

#include "framework/data/DataModules.h"
#include "platform/Codepage.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "statements/guarantor/GarfinPrint.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace vz::garfin::test {

inline const QString Namespace = QStringLiteral("http://zvit.example/Quarter");
inline const QChar Nbsp(0x00A0);

// A text with each "_" the regional thousands separator.
inline QString grouped(QString text)
{
    return text.replace(u'_', Nbsp);
}

// The guarantor's own identification table as a report file carries it.
inline const QString UrosobKyiv = QStringLiteral(
    "<z:DTSUROSOB_O><z:row E_POST=\"01001\" E_OBL=\"80000\" E_RAYON=\"Печерський\" E_ADRES=\"м. Київ\" "
    "E_STREET=\"вул. Хрещатик, 1\" E_PHONE=\"(044) 123-45-67\"/></z:DTSUROSOB_O>");

// A guarantor file as the program writes a report: Windows-1251, the code and name on the
// document element, then `body` (tables and statements).
inline QByteArray reportFile(const QString& body,
                             const QString& rootAttributes = QStringLiteral(" D_EDRPOU=\"87654321\" D_NAME=\"ТОВ Поручитель\""))
{
    return codepage::toCp1251(QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1251\"?>\n<z:root xmlns:z=\"")
                              + Namespace + u'"' + rootAttributes + u'>' + body + QStringLiteral("</z:root>\n"));
}

// One z:DTS table of one row with these attributes (written as given).
inline QString table(const QString& name, const QString& attributes)
{
    return QStringLiteral("<z:DTS") + name + QStringLiteral("><z:row ") + attributes + QStringLiteral("/></z:DTS") + name
           + u'>';
}

// The printouts as a viewer shows them: each body (RTF lines) written as a document named
// `names[i]`.rtf in `dir`, all converted in one LibreOffice run, and each PDF's text with its runs
// of blanks made one blank. Empty when LibreOffice or pdftotext is missing; a failed conversion
// fails the test.
inline QStringList renderedTexts(const QString& dir, const QStringList& names, const QList<QString>& bodies)
{
    if (!QFile::exists(QStringLiteral("/usr/bin/soffice")) || !QFile::exists(QStringLiteral("/usr/bin/pdftotext")))
        return {};
    QStringList files;
    for (qsizetype i = 0; i < names.size(); ++i) {
        files << dir + u'/' + names[i] + QStringLiteral(".rtf");
        support::writeFile(files.last(), codepage::toCp1251(print::document(print::QuarterlyMargins, QString(), bodies[i])));
    }
    const QString out = dir + QStringLiteral("/out");
    EXPECT_TRUE(support::convertWithLibreOffice(dir, QStringLiteral("pdf"), out, files));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QStringList texts;
    for (const QString& name : names)
        EXPECT_EQ(support::wordsBeyondPage(out + u'/' + name + QStringLiteral(".pdf")), QStringList())
            << name.toStdString();
    for (const QString& name : names)
        texts << support::pdfText(out + u'/' + name + QStringLiteral(".pdf")).replace(Nbsp, u' ').replace(space, QStringLiteral(" "));
    return texts;
}

// Files written into a folder of the test's own, read back with the wrapper; the data modules
// live with the program's reference database under both the quarterly and the annual module.
class GarfinFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
        modules = std::make_unique<DataModules>();
        const QString reference = dir.filePath(QStringLiteral("Reference.mdb"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));
        dmQuarter().pointReference(files::toPath(reference));
        dmAnnual().pointReference(files::toPath(reference));
    }
    void TearDown() override
    {
        docs.clear();
        modules.reset();
        paths::setProgramFolder(QString());
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        support::writeFile(path, bytes);
        return path;
    }

    // The statements element of a file made of `body`, kept alive for the test.
    xml::Element fin(const QString& body, const QString& rootAttributes = QStringLiteral(" D_EDRPOU=\"87654321\" D_NAME=\"ТОВ Поручитель\""))
    {
        docs.push_back(std::make_unique<xml::Document>(
            print.wrapper().LoadXML(file(QStringLiteral("g%1.xml").arg(docs.size()), reportFile(body, rootAttributes)))));
        return print.wrapper().GetFinNode(*docs.back());
    }

    QTemporaryDir dir;
    std::unique_ptr<DataModules> modules;
    std::vector<std::unique_ptr<xml::Document>> docs;
    TGarfinPrint print;
};

} // namespace vz::garfin::test
