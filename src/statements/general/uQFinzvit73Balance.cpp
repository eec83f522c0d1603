// The balance of a statement set: the codes block, the title and the assets page, then the
// equity-and-liabilities page with the notes and signatures, each with or without the column for
// the date of transition to international standards.

#include "statements/general/uQFinzvit73.h"

#include "framework/ClassifierQueries.h"
#include "framework/DataModules.h"
#include "framework/LayoutValues.h"
#include "framework/RtfText.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "print/statements/BalanceLayouts.h"
#include "statements/general/StatementLines.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

data::DataSet& balanceSet(Sheet sheet, bool consolidated)
{
    const QString table = tableName(sheet, consolidated);
    data::DataSet* ds = dmFinzvit73().ds(u"adods"_s + table);
    if (!ds)
        throw PlatformError(u"Модуль даних фінансової звітності не має набору даних adods"_s + table);
    if (!ds->isActive())
        ds->open();
    return *ds;
}

QVariant fieldValue(data::DataSet& ds, const QString& field)
{
    return ds.isEmpty() ? QVariant() : ds.fieldByName(field).value();
}

QString textOf(data::DataSet& ds, const QString& field)
{
    return ds.isEmpty() ? QString() : ds.fieldByName(field).asString();
}

// A whole number grouped by the regional thousands separator; empty reads as 0.
QString amountText(const QVariant& v)
{
    return fmt::FormatFloat(u"#,##0"_s, v.isValid() && !v.isNull() ? v.toDouble() : 0.0);
}

QString dateText(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? fmt::DateToStr(v.toDate()) : QString();
}

// The page's lines as the layout prints them: the consolidated statement's, whose lines of that
// set alone become the page's insertion lines.
QList<print::StatementRow> pageRows(Sheet sheet)
{
    QList<print::StatementRow> rows;
    for (const StatementLine& line : statementForm(sheet, true).lines)
        rows.append({line.code, line.caption, line.indent, line.heading, line.deducted, line.inserted});
    return rows;
}

// Each line's amounts in order (start, end, and the transition date in the twin), the lines of
// the consolidated set alone excepted: their place takes the row `inserted` gives.
QVariantList amounts(Sheet sheet, bool consolidated, bool transition,
                     const std::function<QVariant(const StatementLine&)>& inserted)
{
    data::DataSet& ds = balanceSet(sheet, consolidated);
    QVariantList values;
    for (const StatementLine& line : statementForm(sheet, true).lines) {
        if (line.inserted) {
            values << inserted(line);
            continue;
        }
        if (line.code == 0)
            continue;
        for (const int suffix : transition ? QList<int>{3, 4, 0} : QList<int>{3, 4})
            values << amountText(fieldValue(ds, valueField(sheet, line.code, suffix)));
    }
    return values;
}

// The consolidated set's own row filled with its amounts; nothing for the individual set.
std::function<QVariant(const StatementLine&)> insertedRow(Sheet sheet, bool consolidated, bool transition)
{
    return [=](const StatementLine& line) -> QVariant {
        if (!consolidated)
            return QString();
        data::DataSet& ds = balanceSet(sheet, true);
        QVariantList values;
        for (const int suffix : transition ? QList<int>{3, 4, 0} : QList<int>{3, 4})
            values << amountText(fieldValue(ds, valueField(sheet, line.code, suffix)));
        return fmt::FormatExact(print::BalanceInsertedRow(line.caption, line.code, transition), values);
    };
}

// A filled part as the lines of a print's list.
QStringList lines(const QString& text)
{
    return text.split(u"\r\n"_s);
}

QString codesBlock(const TfQFinzvit73& form, bool consolidated)
{
    data::DataSet& ds = balanceSet(Sheet::Assets, consolidated);
    // The issuer's region: of the annual report's issuer, of the quarterly issuer for the
    // individual set and of the title page for the consolidated one.
    QString region;
    if (dmFinzvit73().AnnualMode || consolidated) {
        region = dmFinzvit73().AnnualMode ? form.GetIssuerField(u"e_obl"_s) : form.GetTitlistField(u"e_obl"_s);
    } else if (data::DataSet* issuer = dmQuarter().ds(u"adodsUrosob_o"_s)) {
        if (!issuer->isActive())
            issuer->open();
        if (const auto f = issuer->findField(u"e_obl"_s); f && !issuer->isEmpty())
            region = f->asString().trimmed();
    }
    const QString kved = textOf(ds, u"KVED"_s).trimmed();
    const QString kopfg = textOf(ds, u"KOPFG"_s).trimmed();
    data::SqlConnection* reference = dmFinzvit73().adocReference;
    const QString activity = ActivityName(kved, reference);
    QString address = form.GetIssuerField(u"e_post"_s) + u' ' + form.GetIssuerField(u"e_adres"_s);
    if (const QString street = form.GetIssuerField(u"e_street"_s); !street.isEmpty())
        address += u", "_s + street;
    const int basis = fieldValue(ds, u"FST_OZN"_s).toInt();
    QStringList head;
    print::LayoutQFinzvit73BalanceHead(head);
    return layout::fill(head, {dateText(fieldValue(ds, u"DATE"_s)), TextToRtf(form.GetTitlistField(u"E_NAME"_s)),
                               TextToRtf(form.Edrpou), TextToRtf(RegionName(region, reference)),
                               TextToRtf(textOf(ds, u"KATOTTG"_s).trimmed()),
                               TextToRtf(ClassifierName(u"total_opf"_s, kopfg, reference)), TextToRtf(kopfg),
                               TextToRtf(activity), TextToRtf(kved), TextToRtf(textOf(ds, u"BP_CHISP"_s).trimmed()),
                               TextToRtf(address), TextToRtf(form.GetIssuerField(u"e_phone"_s)),
                               basis == 1 ? u"v"_s : QString(), basis == 2 ? u"v"_s : QString()});
}

QStringList assetsSide(const TfQFinzvit73& form, bool consolidated, bool transition)
{
    data::DataSet& ds = balanceSet(Sheet::Assets, consolidated);
    QVariantList values = {consolidated ? u"Консолідований баланс"_s : u"Баланс"_s,
                           dateText(fieldValue(ds, u"DATE1"_s)), consolidated ? u"1-к"_s : u"1"_s,
                           consolidated ? u"1801007"_s : u"1801001"_s};
    values << amounts(Sheet::Assets, consolidated, transition, insertedRow(Sheet::Assets, consolidated, transition));
    QStringList page;
    if (transition)
        print::LayoutQFinzvit73BalanceAssetsTransition(page, pageRows(Sheet::Assets));
    else
        print::LayoutQFinzvit73BalanceAssets(page, pageRows(Sheet::Assets));
    return lines(codesBlock(form, consolidated)) + lines(layout::fill(page, values));
}

QStringList liabilitiesSide(bool consolidated, bool transition)
{
    data::DataSet& assets = balanceSet(Sheet::Assets, consolidated);
    QVariantList values = amounts(Sheet::Liabilities, consolidated, transition,
                                  insertedRow(Sheet::Liabilities, consolidated, transition));
    // Blanks alone count as a note.
    const QString note = textOf(assets, u"PRIM"_s);
    values << (note.isEmpty() ? u"\\pard"_s : u"\\pard\\qj Примітки: "_s + TextToRtf(note) + u"\\par"_s)
           << TextToRtf(textOf(assets, u"KERIVNYK"_s)) << TextToRtf(textOf(assets, u"BUHG"_s));
    QStringList page;
    if (transition)
        print::LayoutQFinzvit73BalanceLiabTransition(page, pageRows(Sheet::Liabilities));
    else
        print::LayoutQFinzvit73BalanceLiab(page, pageRows(Sheet::Liabilities));
    return lines(layout::fill(page, values));
}

} // namespace

QStringList TfQFinzvit73::PrintBalanceAssets(bool Consolidated)
{
    return assetsSide(*this, Consolidated, false);
}

QStringList TfQFinzvit73::PrintBalanceAssetsTransition(bool Consolidated)
{
    return assetsSide(*this, Consolidated, true);
}

QStringList TfQFinzvit73::PrintBalanceLiab(bool Consolidated)
{
    return liabilitiesSide(Consolidated, false);
}

QStringList TfQFinzvit73::PrintBalanceLiabTransition(bool Consolidated)
{
    return liabilitiesSide(Consolidated, true);
}

} // namespace vz::finzvit
