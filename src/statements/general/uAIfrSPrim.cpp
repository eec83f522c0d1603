/*
 * Builds the two notes windows, individual and consolidated, from one shared record that differs
 * in class name, caption and table. The record drives the layout, the carry-over and the printing,
 * while the window class adds its own context, the laying of its files and the test for blank
 * notes. The context always takes its datasets and command from the statement module; a report
 * that holds the window supplies only its key, folder, choices and error sink. For printing, the
 * four memo fields are joined into one RTF text.
 */
#include "statements/general/uAIfrSPrim.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "print/sections/MemoParagraph.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

const QString kMainText = u"PRIM_OSN"_s;
// Both the memos of the window and the printed text follow this list and its order, so a name
// added here appears in both and needs its column in the two tables.
const QString kContinuations[] = {u"PRIM_D1"_s, u"PRIM_D2"_s, u"PRIM_D3"_s};

// The main text, and each continuation that holds text after a paragraph break.
QString notesText(const section::PrintRow& row)
{
    // The main text goes in even when blank, as PrintFile has already turned that case away. With
    // PRIM_D1 and PRIM_D2 blank and PRIM_D3 filled, the result is the main text, one \par and
    // PRIM_D3. Trimming serves the test only; the text itself keeps its spaces.
    QString body = TextToRtf(row.text(kMainText));
    for (const QString& field : kContinuations)
        if (const QString text = row.text(field); !text.trimmed().isEmpty())
            body += u"\\par "_s + TextToRtf(text);
    return body;
}

// The caption serves as window heading, printed heading and title of copy errors, so the three
// stay alike. CopyEmptyTableRik takes the first table of the record, which therefore must not be
// empty.
section::SectionSpec notesRecord(bool consolidated)
{
    const QString caption = consolidated
        ? u"Примітки до консолідованої фінансової звітності, складеної відповідно до міжнародних стандартів фінансової звітності"_s
        : u"Примітки до фінансової звітності, складеної відповідно до міжнародних стандартів фінансової звітності"_s;
    QList<form::Control> memos{{.kind = form::Kind::Memo, .field = kMainText, .label = u"Текст приміток"_s}};
    for (const QString& field : kContinuations)
        memos.append({.kind = form::Kind::Memo, .field = field, .label = u"Продовження тексту приміток"_s});
    return {
        .className = consolidated ? u"TfAIfrSPrimk"_s : u"TfAIfrSPrim"_s,
        .caption = caption,
        .tables = {consolidated ? section::TableSpec{.table = u"IfrSPrmk"_s, .dataSet = u"adodsIfrsprimk"_s}
                                : section::TableSpec{.table = u"IfrSPrim"_s}},
        // The earlier report's notes are taken over whole; without them the current ones stay.
        .carry = section::CarryOver::FileCopy,
        .annualKey = true,
        .window = {.heading = caption, .controls = memos, .okCaption = u"Ok"_s, .minimumSize = QSize(760, 680)},
        .check = {.none = true},
        // The heading, then the notes.
        .print = {.text = LayoutMemoParagraph,
                  .fields = {{.kind = section::ValueKind::Fixed, .text = caption},
                             {.kind = section::ValueKind::ComputedRtf, .compute = notesText}}},
    };
}

// The statement module's datasets and command, in whichever report the container reads.
std::shared_ptr<ReportContext> notesContext()
{
    // AnnualMode is read once, here; a later switch of the module reaches the window only through
    // another SetContext. The module is held by address and must outlive the context.
    auto c = std::make_shared<ReportContext>();
    TdmFinzvit73& dm = dmFinzvit73();
    c->kind = dm.AnnualMode ? ReportContext::Kind::Annual : ReportContext::Kind::Quarterly;
    c->module = &dm;
    c->command = dm.ADOCommand1;
    c->oldReport = dm.adocOldFinzvit73;
    c->reference = dm.adocReference;
    c->selection = Selection::instance().values();
    c->workDir = c->selection.WorkDir;
    return c;
}

} // namespace

tBaseForm* CreateNotesWindow(bool consolidated, QWidget* parent)
{
    if (consolidated)
        return new TfAIfrSPrimk(parent);
    return new TfAIfrSPrim(parent);
}

TfAIfrSPrim::TfAIfrSPrim(QWidget* parent) : TfAIfrSPrim(record(), parent) {}

// Shared by both windows: the record passed in is what makes one individual or consolidated.
TfAIfrSPrim::TfAIfrSPrim(const section::SectionSpec& spec, QWidget* parent) : Section(spec, parent)
{
    setObjectName(spec.className);
    // Gives the window a usable context before any report holds it. The qualified call goes
    // straight to the base, as the override would build the same context a second time.
    Section::SetContext(notesContext());
}

void TfAIfrSPrim::SetContext(std::shared_ptr<ReportContext> context)
{
    // Starts from a fresh module context and copies over only what belongs to the report, so the
    // caller's object is not changed and its datasets are not taken. A null context leaves the
    // module's own settings in force.
    auto own = notesContext();
    if (context) {
        own->kind = context->kind;
        own->edrpou = context->edrpou;
        own->year = context->year;
        own->quarter = context->quarter;
        own->workDir = context->workDir;
        own->selection = context->selection;
        own->errors = context->errors;
        own->isTicked = context->isTicked;
    }
    // Must stay qualified: a plain SetContext here would call this override again without end.
    Section::SetContext(own);
}

TfAIfrSPrim::~TfAIfrSPrim() = default;

const section::SectionSpec& TfAIfrSPrim::record()
{
    static const section::SectionSpec s = notesRecord(false);
    return s;
}

bool TfAIfrSPrim::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    // The default folder follows the module's AnnualMode at the time of the call; a SourceDir that
    // is given is used as it stands.
    const QString from = SourceDir.isEmpty()
        ? Folders::GetTemplatesPath(dmFinzvit73().AnnualMode ? u"Annual/854"_s : u"Quarter"_s)
        : SourceDir;
    // The copy stands first in the condition so that it runs for any Overwrite; with the operands
    // swapped, nothing would be copied unless Overwrite is 1. A refused copy counts as a failure
    // only with Overwrite 1, so other values return true.
    bool copied = true;
    for (const QString& file : spec().tables.first().files())
        if (!Folders::myCopyFile(file, from, Target, Overwrite == 1) && Overwrite == 1) {
            errors().report(spec().caption,
                            u"Не вдалося скопіювати файл %1 з папки %2 у папку %3"_s.arg(file, from, Target));
            // The loop goes on after a failure: if the .dbf fails and the .dbt succeeds, one error
            // is reported and the result is false.
            copied = false;
        }
    return copied;
}

// The test comes before the base method, so blank notes do not even yield a page with the heading
// alone. Spaces and line breaks count as blank.
QStringList TfAIfrSPrim::PrintFile()
{
    if (FieldText(dataSet(), kMainText).trimmed().isEmpty())
        return {};
    return Section::PrintFile();
}

TfAIfrSPrimk::TfAIfrSPrimk(QWidget* parent) : TfAIfrSPrim(record(), parent) {}

TfAIfrSPrimk::~TfAIfrSPrimk() = default;

// Hides the base's static record rather than overriding it, so the class named in the call decides
// which one is returned; code working on a window should ask spec() instead.
const section::SectionSpec& TfAIfrSPrimk::record()
{
    static const section::SectionSpec s = notesRecord(true);
    return s;
}

} // namespace vz::finzvit
