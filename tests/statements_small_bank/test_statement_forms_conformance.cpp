// Every statement form of the small, micro and bank sets walked as a user's report meets it: each
// field of its tables given a value of its own, saved (read back with dbfread), written into a
// Report.xml (xmllint), the folder rebuilt from it, printed (all the printouts in one LibreOffice
// run), checked and carried over into the next year's report. The bank notes take part with one
// note and one reference of it; they are never carried over.
#include "statements_small_bank/test_small_support.h"

#include "framework/contents/ReportRebuild.h"
#include "platform/Codepage.h"
#include "platform/Settings.h"
#include "platform/xml/XmlDocument.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace vz::smallbank {
namespace {

class FormsConformance : public SmallSet {};

struct SetCase {
    int type;
    QStringList forms;                        // the built forms of the set
    QList<std::pair<QString, QString>> moved; // a field of the next year's report, and the earlier field it takes
    QStringList printed;                      // words the set's printout shows
    QStringList sentences{};                  // sentences it shows, whatever lines they are broken into
};

bool isKey(const QString& field)
{
    return field.compare(u"E_EDRPOU"_s, Qt::CaseInsensitive) == 0
        || field.compare(u"ZVIT_GOD"_s, Qt::CaseInsensitive) == 0
        || field.compare(u"ZVIT_KV"_s, Qt::CaseInsensitive) == 0;
}

TEST_F(FormsConformance, EveryFormSavesWritesRebuildsPrintsChecksAndCarriesOver)
{
    const QList<SetCase> sets{
        {1,
         {u"TfBm48"_s, u"TfFm48"_s},
         {{u"BM1300_03"_s, u"BM1300_04"_s}, {u"FM2000_04"_s, u"FM2000_03"_s}},
         {u"Форма №1-м"_s}},
        {2,
         {u"TfBms48"_s, u"TfFms48"_s},
         {{u"BM1900_03"_s, u"BM1900_04"_s}, {u"FM2350_04"_s, u"FM2350_03"_s}},
         {u"Форма №1-м"_s}},
        {3,
         {u"TfISBB"_s, u"TfISFB"_s, u"TfISRD"_s, u"TfISRI"_s, u"TfISVK"_s, u"TfISPrym"_s},
         {{u"BB1000_04"_s, u"BB1000_03"_s},
          {u"FB1000_04"_s, u"FB1000_03"_s},
          {u"RD1010_04"_s, u"RD1010_03"_s},
          {u"RI1000_04"_s, u"RI1000_03"_s},
          {u"VK2000_03"_s, u"VK9999_03"_s}},
         {u"фінансовий стан (Баланс)"_s, u"Результат від переоцінки іноземної валюти"_s,
          u"Процентні доходи, що отримані"_s, u"Знос та амортизація"_s, u"власному"_s,
          u"Примітки до фінансової звітності"_s},
         {u"Форма \"Звіт про фінансовий стан (Баланс)\", стаття 1000, номер за порядком додаткової статті - 0."_s}},
        {4,
         {u"TfISBB"_s, u"TfISPZ"_s, u"TfISSD"_s},
         {{u"PZ4110_04"_s, u"PZ4110_03"_s}, {u"SD2000_04"_s, u"SD2000_03"_s}},
         {u"Витрати на податок на прибуток"_s, u"Переоцінка основних засобів"_s}},
    };
    QStringList printouts;
    QList<QStringList> printedTexts;
    QList<QStringList> printedSentences;
    const QString base = report;
    for (const SetCase& set : sets) {
        SCOPED_TRACE(set.type);
        report = base + QString::number(set.type);
        result = report + u"_saved"_s;
        QDir().mkpath(report);
        QDir().mkpath(result);
        lay(2012, 0);
        read(set.type);

        // Every field of every table of the set's forms with a value of its own.
        QStringList tables;
        int n = 0;
        for (const QString& form : set.forms) {
            tBaseForm* w = StatementContainer::window(form);
            ASSERT_TRUE(w) << form.toStdString();
            if (auto* small = qobject_cast<SmallStatementWindow*>(w))
                for (const FormTable& t : small->spec().tables)
                    tables << t.table;
            else
                tables << qobject_cast<BankStatementWindow*>(w)->spec().tables;
        }
        for (const QString& table : tables) {
            data::DataSet& d = ds(table);
            support::Row row;
            for (const data::FieldInfo& f : d.fieldDefs()) {
                if (isKey(f.name))
                    continue;
                ++n;
                switch (f.kind) {
                case data::FieldKind::Date:
                    row[f.name] = QDate(2012, 12, 1 + n % 28);
                    break;
                case data::FieldKind::Memo:
                    row[f.name] = u"Текст {%1} \\ кінець"_s.arg(n);
                    break;
                case data::FieldKind::String:
                    row[f.name] = f.name == u"K_OZN"_s ? u"1"_s : u"T%1"_s.arg(n).left(f.size);
                    break;
                default:
                    row[f.name] = f.name == u"K_OZN"_s ? 1 : n % 9 + 1;
                    break;
                }
            }
            // The additional items as the check wants them.
            for (const QString& form : set.forms)
                if (auto* w = qobject_cast<BankStatementWindow*>(StatementContainer::window(form)))
                    for (const BankLine& l : w->spec().lines)
                        if (row.contains(l.memo))
                            row[l.memo] = u"Інші {x}:1.5,2;"_s;
            // A note and a reference of it that the check takes (the note's number is renumbered as it is).
            if (table == u"ISPRYM"_s || table == u"ISPREF"_s)
                row[u"NN"_s] = 1;
            if (table == u"ISPREF"_s) {
                row[u"FORM"_s] = u"BB"_s;
                row[u"POINT"_s] = u"1000"_s;
                row[u"POINT_NN"_s] = 0;
            }
            type(table, row);
        }

        // Saved: each table one row, read back by dbfread.
        container->CopyEmptyTableRik(templates(), report, 1);
        ASSERT_EQ(container->WriteToTable(report, result), 1);
        for (const QString& table : tables) {
            const QJsonArray rows =
                support::dbfreadRows(files::fromPath(files::resolve(files::toPath(result), table + u".dbf"_s)));
            ASSERT_EQ(rows.size(), 1) << table.toStdString();
            EXPECT_EQ(rows[0].toObject().value(u"E_EDRPOU"_s).toString(), Code);
        }

        // Report.xml: well-formed, and the folder rebuilt from it holds the saved rows.
        xml::Document doc = xml::Document::create(u"z:root"_s);
        doc.documentElement().setAttribute(u"xmlns:z"_s, settings::regulatorNamespace());
        doc.documentElement().setAttribute(u"D_EDRPOU"_s, Code);
        container->WriteToXML(doc.documentElement(), true);
        const QString xmlFile = result + u"/Report.xml"_s;
        doc.save(files::toPath(xmlFile));
        const auto lint = support::xmllint(xmlFile);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        const QString rebuilt = report + u"_rebuilt"_s;
        QDir().mkpath(rebuilt);
        catalog::copyTemplates(VZ_PROGRAM_DIR, templatesFolder(), files::toPath(rebuilt));
        QFile::copy(xmlFile, rebuilt + u"/Report.xml"_s);
        ReportRebuild how;
        how.ns = settings::regulatorNamespace();
        how.edrpou = Code;
        how.year = 2012;
        how.statementsWrappers = {u"Z:FIN-SMALL"_s, u"Z:FIN-SMALLSIMPLE"_s, u"Z:FIN-BANK"_s};
        ASSERT_TRUE(RebuildReportFolder(rebuilt, how));
        for (const QString& table : tables) {
            const auto file = [&](const QString& dir) {
                return files::fromPath(files::resolve(files::toPath(dir), table + u".dbf"_s));
            };
            QJsonObject saved = support::dbfreadRows(file(result))[0].toObject();
            QJsonObject back = support::dbfreadRows(file(rebuilt)).at(0).toObject();
            for (const QString& key : saved.keys())
                if (!isKey(key))
                    EXPECT_EQ(back.value(key), saved.value(key)) << table.toStdString() << "." << key.toStdString();
        }

        // Checked and printed.
        container->Check();
        EXPECT_FALSE(wrongs.text().isEmpty());
        printouts << container->PrintFile().join(u"\r\n"_s);
        printedTexts << set.printed;
        printedSentences << set.sentences;

        // Carried over into the next year's report from the saved one.
        report = report + u"_next"_s;
        QDir().mkpath(report);
        lay(2013, 0);
        read(set.type);
        EXPECT_EQ(container->LoadOldTable(result, report), 1);
        // The notes are never carried over: the next report keeps its own (none).
        if (tables.contains(u"ISPRYM"_s)) {
            EXPECT_EQ(ds(u"ISPRYM"_s).recordCount(), 0);
        }
        for (const auto& [field, from] : set.moved) {
            const QString table = [&] {
                for (const QString& t : tables)
                    if (ds(t).findField(field))
                        return t;
                return QString();
            }();
            const QJsonObject saved =
                support::dbfreadRows(files::fromPath(files::resolve(files::toPath(result), table + u".dbf"_s)))[0]
                    .toObject();
            EXPECT_EQ(ds(table).value(field).toDouble(), saved.value(from).toString().toDouble())
                << field.toStdString();
        }
    }

    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    QStringList rtf;
    for (int i = 0; i < printouts.size(); ++i) {
        rtf << dir.filePath(u"set%1.rtf"_s.arg(i));
        support::writeFile(rtf.last(),
                           codepage::toCp1251(print::document(print::AnnualMargins, QString(), printouts[i])));
    }
    const QString out = dir.filePath(u"out"_s);
    ASSERT_TRUE(support::convertWithLibreOffice(dir.path(), u"pdf"_s, out, rtf));
    for (int i = 0; i < printouts.size(); ++i) {
        const QString pdf = out + u"/set%1.pdf"_s.arg(i);
        const QString text = support::pdfText(pdf);
        for (const QString& words : printedTexts[i])
            EXPECT_TRUE(text.contains(words)) << i << " " << words.toStdString();
        for (const QString& sentence : printedSentences[i])
            EXPECT_TRUE(text.simplified().contains(sentence)) << i << " " << sentence.toStdString();
        // The escaped braces of a memo show as the program's replacement.
        EXPECT_FALSE(text.contains(u"{"_s)) << i;
        EXPECT_EQ(support::wordsBeyondPage(pdf), QStringList()) << i;
    }
}

} // namespace
} // namespace vz::smallbank
