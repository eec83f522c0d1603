// The printout of the general statements as a user gets it from a quarterly report of quarter 2 of
// 2024: the statements typed through "Фінансова звітність" and its entry windows, "Переглянути
// текстовий звіт" pressed, the RTF converted by LibreOffice and read back with pdftotext. The
// individual set prints its balance with two value columns and without the consolidated lines; the
// consolidated set, typed with the transition column, prints that column and its lines 1055 and
// 1490; amounts are grouped, per-share amounts keep their decimals, the equity page is landscape.

#include "test_gui_support.h"
#include "test_road_support.h"
#include "test_statement_typing.h"

#include "platform/Codepage.h"
#include "platform/Format.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int StatementsLine = 32;
const QString Container = u"TfQFinzvit73"_s;

using Typed = StatementValues;

const Typed IndividualBalance = {
    {u"DATE"_s, u"15.07.2024"_s},
    {u"DATE1"_s, u"30.06.2024"_s},
    {u"BP_CHISP"_s, u"25"_s},
    {u"BP1000_03"_s, u"1234567"_s},
    {u"BP1000_04"_s, u"-1234,6"_s},
    {u"BP1300_03"_s, u"1234567"_s},
    {u"BP1300_04"_s, u"2000,4"_s},
    {u"BP1400_04"_s, u"700"_s},
    {u"BP1900_04"_s, u"2000"_s},
    {u"KERIVNYK"_s, u"Іваненко Іван"_s},
    {u"BUHG"_s, u"Петренко Петро"_s},
};

const Typed IndividualResults = {
    {u"DATE"_s, u"15.07.2024"_s},
    {u"FP2000_03"_s, u"1234567"_s},
    {u"FP2000_04"_s, u"-1234,6"_s},
    {u"FP2610_03"_s, u"0,125"_s},
    {u"FP2650_03"_s, u"1,5"_s},
};

const Typed IndividualEquity = {
    {u"DATE"_s, u"15.07.2024"_s},
    {u"VK4000_03"_s, u"4321"_s},
};

// The consolidated set with the column for the date of transition to international standards.
const Typed ConsolidatedBalance = {
    {u"DATE1"_s, u"30.06.2024"_s},
    {u"FILL_00"_s, u"так"_s},
    {u"BP1055_03"_s, u"5501"_s},
    {u"BP1055_04"_s, u"5502"_s},
    {u"BP1055_00"_s, u"5503"_s},
    {u"BP1300_04"_s, u"9000"_s},
    {u"BP1490_03"_s, u"4901"_s},
    {u"BP1490_04"_s, u"4902"_s},
    {u"BP1490_00"_s, u"4903"_s},
    {u"KERIVNYK"_s, u"Сидоренко Сидір"_s},
};

// The printed text with every run of white space, the no-break thousands separator included, one
// blank: cells wrap as the page lays them out.
QString flat(QString text)
{
    static const QRegularExpression space(u"\\s+"_s);
    return text.replace(fmt::ThousandSeparator, u' ').replace(space, u" "_s);
}

// Each text found in `text` after the one before it.
void expectInOrder(const QString& text, const QStringList& texts, qsizetype from = 0)
{
    qsizetype at = from;
    for (const QString& t : texts) {
        const qsizetype found = text.indexOf(t, at);
        ASSERT_GE(found, at) << "\"" << t.toStdString() << "\" after position " << at << " in:\n"
                             << text.mid(at, 3000).toStdString();
        at = found + t.size();
    }
}

class StatementsPrintRoad : public SectionRoad {
protected:
    // The report printed from its contents window after `type` worked in the container window:
    // the PDF's pages, as pdftotext reads each (-layout keeps a table's row on one line), and the
    // page sizes as pdfinfo gives them.
    void printReport(std::function<void(QWidget*)> type)
    {
        keepOpened();
        ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Звітний"_s, [type](QWidget* z, QListWidget* list) {
            tickLine(list, StatementsLine);
            inEntryWindow(z, StatementsLine, Container, u"bOk"_s, type);
            clickButton(z, u"bShowReport"_s);
        }));
        ASSERT_EQ(opened.size(), 1);
        rtf = opened[0].toLocalFile();
        source = codepage::fromCp1251(support::fileBytes(rtf));
        const QString out = root.filePath(u"pdf"_s);
        ASSERT_TRUE(QDir().mkpath(out));
        ASSERT_TRUE(support::convertWithLibreOffice(root.path(), u"pdf"_s, out, {rtf}));
        const QString pdf = out + u'/' + QFileInfo(rtf).completeBaseName() + u".pdf"_s;
        ASSERT_TRUE(QFile::exists(pdf));
        pages = support::popplerOutput(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).split(u'\f');
        plain = flat(support::pdfText(pdf));
        const QString info = support::popplerOutput(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"999"_s, pdf});
        static const QRegularExpression size(u"Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"_s);
        for (auto m = size.globalMatch(info); m.hasNext();) {
            const auto match = m.next();
            landscape << (match.captured(1).toDouble() > match.captured(2).toDouble());
        }
    }

    // The whole text flattened, and the page on which a text stands first (-1 when on none).
    QString text() const { return flat(pages.join(u' ')); }
    int pageOf(const QString& t) const
    {
        for (int i = 0; i < pages.size(); ++i)
            if (flat(pages[i]).contains(t))
                return i;
        return -1;
    }

    QString rtf, source;
    QStringList pages;
    QString plain; // the text in reading order, each cell's lines together
    QList<bool> landscape;
};

TEST_F(StatementsPrintRoad, BothSetsPrintTheirStatementsInOrderWithAmountsAndVariantsAsTyped)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    printReport([](QWidget* c) {
        typeStatement(c, u"bBalans"_s, u"TfQBp73"_s, u"Button1"_s, IndividualBalance);
        typeStatement(c, u"bFinRez"_s, u"TfQFp73"_s, u"Button1"_s, IndividualResults);
        typeStatement(c, u"btnVk73"_s, u"TfQVk73"_s, u"btn1"_s, IndividualEquity);
        typeStatement(c, u"bBalansK"_s, u"TfQBp73K"_s, u"Button1"_s, ConsolidatedBalance);
    });
    ASSERT_FALSE(HasFatalFailure());
    const QString all = text();

    // The individual balance: its head, the assets down to 1300, the liabilities down to 1900 and
    // the signatories, in that order; then its results and equity; then the consolidated balance.
    const qsizetype individual = all.indexOf(u"Баланс (Звіт про фінансовий стан)"_s);
    ASSERT_GE(individual, 0) << all.toStdString();
    const qsizetype consolidated = all.indexOf(u"Консолідований баланс (Звіт про фінансовий стан)"_s);
    ASSERT_GT(consolidated, individual) << all.toStdString();
    const QString first = all.mid(individual, consolidated - individual);
    const QString second = all.mid(consolidated);
    expectInOrder(first, {u"Баланс"_s, u"(Звіт про фінансовий стан)"_s, u"на 30.06.2024 p."_s, u"Форма №1"_s,
                          u"1801001"_s, u"Актив"_s, u"I. Необоротні активи"_s, u"Нематеріальні активи"_s,
                          u"Основні засоби"_s, u"Гудвіл"_s, u"Усього за розділом I"_s, u"II. Оборотні активи"_s,
                          u"Запаси"_s, u"Гроші та їх еквіваленти"_s, u"Усього за розділом II"_s,
                          u"Баланс 1300"_s, u"Пасив"_s, u"I. Власний капітал"_s,
                          u"Зареєстрований (пайовий) капітал"_s, u"Усього за розділом I"_s,
                          u"Поточні забезпечення"_s, u"Баланс 1900"_s, u"Керівник Іваненко Іван"_s,
                          u"Головний бухгалтер Петренко Петро"_s, u"Звіт про фінансові результати"_s,
                          u"за перше півріччя 2024 року"_s, u"Форма №2"_s, u"Звіт про власний капітал"_s,
                          u"Форма №4"_s});
    ASSERT_FALSE(HasFatalFailure());
    // The codes block above the title: the date, the issuer and its code.
    const qsizetype codes = all.lastIndexOf(u"КОДИ"_s, individual);
    ASSERT_GE(codes, 0);
    expectInOrder(all.mid(codes, individual - codes),
                  {u"Дата 15.07.2024"_s, u"Підприємство ПрАТ Звітний за ЄДРПОУ "_s + Code,
                   u"Середня кількість працівників: 25"_s, u"Одиниця виміру: тис.грн. без десяткового знака"_s});
    // Amounts rounded and grouped, each in its line's row; empty amounts print 0.
    for (const QString& row : {u"Нематеріальні активи 1000 1 234 567 -1 235"_s, u"первісна вартість 1001 0 0"_s,
                               u"Баланс 1300 1 234 567 2 000"_s, u"Баланс 1900 0 2 000"_s,
                               u"2610 0,125000 0,000000"_s, u"2650 1,50 0,00"_s,
                               u"2600 0 0"_s})
        EXPECT_TRUE(first.contains(row)) << row.toStdString();
    EXPECT_TRUE(first.contains(u"4000 4 321 0 0 0 0 0 0 0"_s));
    // The individual set: two value columns, no consolidated lines (a header's words wrap in its
    // cell, so the column is looked for in reading order).
    const qsizetype plainConsolidated = plain.indexOf(u"Консолідований баланс"_s);
    ASSERT_GT(plainConsolidated, 0) << plain.toStdString();
    const QString plainFirst = plain.left(plainConsolidated);
    for (const QString& absent : {u"На дату переходу на МСФЗ"_s, u"Гудвіл при консолідації"_s,
                                  u"Неконтрольована частка"_s, u"1055"_s, u"1490"_s})
        EXPECT_FALSE(plainFirst.contains(absent)) << absent.toStdString();

    // The consolidated set: its form, the transition column on both pages and the two lines of
    // its own.
    // (its header wraps in its narrow cell: the printout names it twice, once on each page)
    EXPECT_EQ(source.mid(source.indexOf(u"Консолідований баланс"_s)).count(u"На дату переходу на МСФЗ"_s), 2);
    expectInOrder(second, {u"Форма №1-к"_s, u"1801007"_s, u"Гудвіл при консолідації 1055 5 501 5 502 5 503"_s,
                           u"Баланс 1300 0 9 000 0"_s, u"Неконтрольована частка 1490 4 901 4 902 4 903"_s,
                           u"Баланс 1900 0 0 0"_s, u"Керівник Сидоренко Сидір"_s});
    // Its results print although nothing was typed into them, and it has no equity.
    EXPECT_TRUE(second.contains(u"Консолідований звіт про фінансові результати"_s));
    EXPECT_FALSE(second.contains(u"Консолідований звіт про власний капітал"_s));

    // The balance and the results are portrait pages, the equity page landscape.
    ASSERT_FALSE(landscape.isEmpty());
    ASSERT_EQ(landscape.size(), pages.size() - 1) << "pdftotext ends the last page with a form feed";
    for (const QString& t : {u"(Звіт про фінансовий стан)"_s, u"за перше півріччя 2024 року"_s})
        EXPECT_FALSE(landscape.value(pageOf(t), true)) << t.toStdString();
    const int equity = pageOf(u"Звіт про власний капітал"_s);
    ASSERT_GE(equity, 0);
    EXPECT_TRUE(landscape.value(equity)) << "page " << equity + 1;
}

} // namespace
} // namespace vz
