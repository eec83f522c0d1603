/*
 * Keeps a grid of disclosures with an address memo for the rows, and replaces the base class's
 * check and printout with passes of its own over the rows. The code in TYPE_INF steers both: 1 is
 * interim, 2 special and 3 other information. It decides whether a row must name its kind and
 * event date, and which of three printed parts the row joins. Check() takes its rules from the
 * same record that describes the window, while the report year chooses the header of the findings
 * and the heading of the window.
 */
#include "annual/older/uAOsoblyva.h"

#include "annual/older/OlderSection.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "framework/files/Selection.h"
#include "framework/sections/uWrongs.h"
#include "print/sections/OlderSecuritiesLayouts.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;

// Shared by the window heading, the header of the findings and the printed title, so a change of
// wording reaches all three.
const QString Caption = u"Список посилань на регульовану інформацію, яка була розкрита протягом звітного року"_s;
// The grid column and PrintFile() look codes up in the same classifier, so a printed kind matches
// the one picked in the grid.
const QString KindsTable = u"total_osoblyva"_s;

// Special and other information name their kind and the date of the event; interim information does not.
bool notInterim(data::DataSet& ds)
{
    // Anything but 1 passes, an empty type included. A row with nothing filled in is therefore
    // asked for its kind and event date as well as for its type.
    return FieldText(ds, u"TYPE_INF"_s).trimmed() != u"1";
}

// Of the six check rules, the kind and the event date depend on notInterim; the other four have no
// condition.
section::SectionSpec linksRecord()
{
    // Pairs a first year with a folder: from NewEditionYear on, the table's template is taken from
    // the annual templates.
    const QList<std::pair<int, QString>> current{{NewEditionYear, section::AnnualTemplates}};
    section::SectionSpec s = older::olderSection({
        .className = u"TfAOsoblyva"_s,
        .beforeYear = INT_MAX - 1,
        .caption = Caption,
        .flag = u"INF_27"_s,
        // A table of the earlier layout lacks NZP: it is brought to the template keeping its rows.
        .tables = {{.table = u"Osoblyva"_s, .upgradeProbe = u"NZP"_s, .upgradeAside = u"Osoblyvo"_s, .folderFrom = current}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window = {.heading = Caption + u"*"_s,
                   .controls = {{.kind = Kind::Grid,
                                 .columns = {{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 50},
                                             {.field = u"TYPE_INF"_s,
                                              .caption = u"Тип інформації"_s,
                                              .width = 150,
                                              .choices = {{u"1"_s, u"Проміжна інформація"_s},
                                                          {u"2"_s, u"Особлива інформація"_s},
                                                          {u"3"_s, u"Інша інформація"_s}}},
                                             {.field = u"VYD_INF"_s,
                                              .caption = u"Вид особливої або іншої інформації інформації"_s,
                                              .width = 300,
                                              .classifier = KindsTable},
                                             {.field = u"DT_OPR"_s, .caption = u"Дата розкриття інформації"_s, .width = 110},
                                             {.field = u"DT_POD"_s, .caption = u"Дата виникнення події**"_s, .width = 110}},
                                 .moveButtons = true},
                                {.kind = Kind::Memo,
                                 .field = u"URL_ROZ"_s,
                                 .label = u"URL-адреси, за якими розміщена інформація, яка розкривалася протягом "
                                          u"звітного року"_s}},
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(900, 560)},
        .check = {.header = u"VI. "_s + Caption + u":"_s,
                  .rules = {{u"NZP"_s, u"№ з/п"_s},
                            {u"TYPE_INF"_s, u"Тип інформації"_s},
                            {.field = u"VYD_INF"_s,
                             .label = u"Вид особливої або іншої інформації інформації"_s,
                             .whenRow = notInterim},
                            {.field = u"DT_POD"_s, .label = u"Дата виникнення події"_s, .whenRow = notInterim},
                            {u"DT_OPR"_s, u"Дата розкриття інформації"_s},
                            {u"URL_ROZ"_s,
                             u"URL-адреси, за якими розміщена інформація, яка розкривалася протягом звітного року"_s}}},
    });
    // The bounds are replaced on the finished record, INT_MAX - 1 included. They now run from 0 to
    // INT_MAX, so no real report year falls outside them.
    s.fromYear = 0;
    s.beforeYear = INT_MAX;
    return s;
}

} // namespace

TfAOsoblyva::TfAOsoblyva(QWidget* parent) : Section(record(), parent) {}

TfAOsoblyva::~TfAOsoblyva() = default;

const section::SectionSpec& TfAOsoblyva::record()
{
    // Built once on first use; the constructor and Check() work from this same object.
    static const section::SectionSpec s = linksRecord();
    return s;
}

// Collects all findings first and writes them as one block under a header that depends on the
// year. The block is written even when the list is empty, and the result of writeBlock() is
// returned as it is.
bool TfAOsoblyva::Check()
{
    const QString header = reportYear() < NewEditionYear
        ? u"16. Відомості щодо особливої інформації та інформації про іпотечні цінні папери, що виникла протягом "
          u"звітного періоду:"_s
        : record().check.header;
    QStringList findings;
    data::DataSet& ds = dataSet();
    if (!ds.isActive() || ds.isEmpty())
        findings << u"   Таблиця не заповнена"_s;
    // Rules run in their declared order within each row, so the findings stay grouped by row. An
    // empty text from checkText() means the rule has nothing to report.
    ForEachRow(ds, [&] {
        for (const section::CheckRule& rule : record().check.rules)
            if (const QString finding = checkText(ds, rule); !finding.isEmpty())
                findings << finding;
    });
    return fWrongs()->writeBlock(header, findings, false);
}

// Sorts the rows into three buffers in one pass, so the printout is grouped by type whatever the
// order in the grid. Rows of types 3, 1, 2, 2 come out as the interim paragraph, special rows 1
// and 2, then other row 1.
QStringList TfAOsoblyva::PrintFile()
{
    QStringList head;
    LayoutAOsoblyvaHead(head);
    QStringList row;
    LayoutAOsoblyvaRow(row);
    // Each counter serves twice: zero marks the first row of its type, which brings the heading,
    // and after the increment it is the row's number.
    int counters[3] = {0, 0, 0};
    QString parts[3];
    data::DataSet& ds = dataSet();
    const auto kindName = [](const QString& code) { return older::OlderClassifierName(KindsTable, code); };
    ForEachRow(ds, [&] {
        const QString type = FieldText(ds, u"TYPE_INF"_s).trimmed();
        const QString urls = TextToRtf(FieldText(ds, u"URL_ROZ"_s));
        // Fills the four places of the row template: number, kind name, date of disclosure,
        // addresses. The kind is looked up here, so interim rows never need one.
        const auto tableRow = [&](int counter) {
            return layout::fill(row, {QString::number(counter), TextToRtf(kindName(FieldText(ds, u"VYD_INF"_s))),
                                      FieldText(ds, u"DT_OPR"_s), urls});
        };
        if (type == u"1") {
            // The interim counter only decides whether the heading is due; its paragraphs carry no
            // number.
            if (counters[0]++ == 0)
                parts[0] += u"\\pard\\par\\b\\i\\fs24 1. Проміжна інформація\\b0\\i0"_s;
            parts[0] += u"\\pard\\par "_s + urls;
        } else if (type == u"2") {
            // The table header comes with the first special row, so a type without rows leaves no
            // empty table. The adjective filled in fits the shared header template to this part.
            if (counters[1]++ == 0)
                parts[1] += u"\\pard\\par\\b\\i\\fs24 2. Особлива інформація\\b0\\i0\\par "_s
                    + layout::fill(head, {u"особливої"_s});
            // The increment in the condition above has already happened, so the first row is
            // numbered 1.
            parts[1] += tableRow(counters[1]);
        } else if (type == u"3") {
            if (counters[2]++ == 0)
                parts[2] += u"\\pard\\par\\b\\i\\fs24 3. Інша інформація\\par\\b0\\i0"_s + layout::fill(head, {u"іншої"_s});
            parts[2] += tableRow(counters[2]);
        }
    });
    // A part is empty only if no row had its type, and a row of unknown type adds to none.
    // Returning an empty list here keeps the title from printing alone.
    if (parts[0].isEmpty() && parts[1].isEmpty() && parts[2].isEmpty())
        return {};
    // The order of the parts is fixed; a type without rows stays in the list as an empty string.
    return {u"\\pard\\nowidctlpar\\b\\qc\\fs24 VI. "_s + Caption + u"\\b0"_s, parts[0], parts[1], parts[2]};
}

void TfAOsoblyva::FormShow()
{
    // For earlier report years the heading from the record, with its asterisk, is left as it is.
    if (!view() || reportYear() < NewEditionYear)
        return;
    // The current edition's heading has no footnote mark.
    if (QLabel* heading = view()->headingLabel())
        heading->setText(Caption);
}

} // namespace vz
