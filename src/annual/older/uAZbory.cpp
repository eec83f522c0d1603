/*
 * Declares the section of general meetings, a single table shown as a grid with a text below it,
 * and writes its publication text by hand. The kind of a meeting is stored as a code, which the
 * grid's choice list, the two printed marks and the publication sentences each turn into their own
 * form. The regular printout comes from the record, while the publication edition reads the same
 * rows directly.
 */
#include "annual/older/uAZbory.h"

#include "annual/older/OlderSection.h"
#include "framework/sections/RtfText.h"
#include "print/sections/OlderIssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using section::ValueKind;

// These codes are the stored values of VYD_ZBOR, so changing one would leave existing rows without
// a match in the grid, the print and the sentences.
const QString Regular = u"1"_s;
const QString Extraordinary = u"2"_s;

void zboryHeading(QStringList& list)
{
    list << u"\\sectd"_s << u"\\pard\\nowidctlpar\\qc\\b\\fs28 VII. Інформація про загальні збори акціонерів\\par"_s;
}

// The mark in the column of the meeting's kind.
section::PrintField zboryMark(const QString& kind)
{
    // The field knows only one choice, so its column gets X for that kind and stays blank for
    // another. A row with code 2 thus prints a blank in the first column and X in the second.
    return {.field = u"VYD_ZBOR"_s, .kind = ValueKind::Choice, .choices = {{kind, u"X"_s}}, .noChoice = {}};
}

section::SectionSpec meetingsRecord()
{
    // The numbers given to the columns are their places in the check and in the print. The two
    // marks listed under print take the first two printed places, so the date, the quorum and the
    // text follow as 3, 4 and 5, while their check places are 2, 3 and 4.
    return section::declared(older::olderSection({
        .className = u"TfAZbory"_s,
        .slot = 11,
        .caption = u"9. Інформація про загальні збори акціонерів"_s,
        .flag = u"INF_14"_s,
        .helpTopic = 11,
        .tables = {{.table = u"Zbory"_s}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window = {.heading = u"Інформація про загальні збори акціонерів"_s,
                   .controls = {{.kind = form::Kind::Grid,
                                 .columns = {older::ChoiceColumn(u"VYD_ZBOR"_s, u"Вид загальних зборів"_s, 1,
                                                                 {{Regular, u"чергові"_s},
                                                                  {Extraordinary, u"позачергові"_s}},
                                                                 140),
                                             older::Column(u"DAT_ZBOR"_s, u"Дата проведення"_s, 2, 3, {}, 100),
                                             {.field = u"KV_ZBOR"_s,
                                              .caption = u"Кворум зборів*"_s,
                                              .width = 110,
                                              .mask = u"0.############"_s,
                                              .use = {.check = 3,
                                                      .checkLabel = u"Кворум зборів"_s,
                                                      .print = 4,
                                                      .printAs = ValueKind::Number,
                                                      .pattern = u"0.############"_s}}}},
                                older::Memo(u"OPYS"_s, u"Опис:"_s, 4, 5, u"Опис"_s)},
                   .footnote = u"* Відсоток голосів від загальної кількості"_s,
                   .minimumSize = QSize(700, 480)},
        .check = {.header = u"9. Інформація про загальні збори акціонерів:"_s},
        .print = {.head = zboryHeading, .yearRow = LayoutAZboryTable, .fields = {zboryMark(Regular), zboryMark(Extraordinary)}},
    }));
}

} // namespace

TfAZbory::TfAZbory(QWidget* parent) : Section(record(), parent) {}

TfAZbory::~TfAZbory() = default;

const section::SectionSpec& TfAZbory::record()
{
    // One record for all windows of the section, made on the first call.
    static const section::SectionSpec s = meetingsRecord();
    return s;
}

QStringList TfAZbory::PrintPublicationFile()
{
    // The sentences are gathered first because the opening line depends on whether there are any.
    QStringList meetings;
    data::DataSet& ds = dataSet();
    ForEachRow(ds, [&] {
        const QString kind = FieldText(ds, u"VYD_ZBOR"_s).trimmed();
        const QString word = kind == Regular ? u"річні"_s : kind == Extraordinary ? u"позачергові"_s : QString();
        const QString sentence = FieldText(ds, u"DAT_ZBOR"_s) + u" проведено "_s + word + u" загальні збори."_s;
        // Both values go into one arg call, which replaces them in a single pass, so a percent
        // sign with a digit in the user's text is not taken for a placeholder. Both are converted
        // to RTF first.
        meetings << u"\\qj %1 %2\\par"_s.arg(TextToRtf(sentence), TextToRtf(FieldText(ds, u"OPYS"_s)));
    });
    QStringList list;
    if (meetings.isEmpty())
        list << u"\\slmult1\\qj\\b\\f0\\fs24 5. Інформація про загальні збори: \\b0 у звітному періоді загальні збори "
                u"не скликалися.\\par"_s;
    else
        list << u"\\slmult1\\qj\\b\\f0\\fs24 5. Інформація про загальні збори: \\b0\\par"_s << meetings;
    // Resets the paragraph settings, so that the justified alignment does not run on into the part
    // that the contents window joins after this one.
    list << u"\\pard"_s;
    return list;
}

} // namespace vz
