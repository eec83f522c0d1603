// The operations of a contents window read from its kind's record: check, save, Report.xml,
// printout and carry-over over the windows of its lines.

#include "framework/contents/ContentsForm.h"

#include "framework/contents/ContentsSteps.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/data/RowWriters.h"
#include "framework/files/Selection.h"
#include "framework/sections/StubSection.h"
#include "framework/sections/XmlTables.h"
#include "framework/widgets/uProgressBar.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Shell.h"
#include "platform/data/TableCommand.h"

#include <QDir>
#include <QListWidget>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace vz {

using contents::LineKind;
using contents::XmlPart;

namespace {

// Report.xml, and its twin without personal numbers where the record names one, into each of
// `folders` (a folder, and the name messages give it): each document built and turned into bytes
// once for all of them (a document that cannot be written is told for the first folder).
void saveReportXmlInto(const contents::ContentsSpec& spec, const std::function<xml::Document()>& build,
                       const QList<std::pair<QString, QString>>& folders)
{
    // Nothing is written for an empty list, which also keeps folders.first() valid. The first
    // folder's path and shown name go into the conversion to bytes, and each folder then receives
    // those same bytes.
    const auto saveInto = [&folders](const xml::Document& doc, const QString& name) {
        if (folders.isEmpty())
            return;
        const QByteArray bytes = ReportXmlBytes(doc, folders.first().first, folders.first().second, name);
        for (const auto& [folder, shownAs] : folders)
            SaveReportXmlBytes(bytes, folder, shownAs, name);
    };
    saveInto(build(), u"Report.xml"_s);
    ProgressRun::step();
    if (spec.xmlWithoutPersonalIds.isEmpty())
        return;
    // The twin leaves the personal numbers out; every file written after it keeps them again,
    // whatever way this one ends.
    struct PersonalIdsLeftOut {
        PersonalIdsLeftOut() { NoRNOKPP() = true; }
        ~PersonalIdsLeftOut() { NoRNOKPP() = false; }
    };
    // The guard lives only inside this lambda, so the flag is back to false before the twin is
    // written to disk, and also when build() throws. Building the twin outside the guard's scope
    // would leave the personal numbers in it.
    const xml::Document twin = [&] {
        PersonalIdsLeftOut leftOut;
        return build();
    }();
    saveInto(twin, spec.xmlWithoutPersonalIds);
    ProgressRun::step();
}

} // namespace

void ContentsForm::setContentsSpec(const contents::ContentsSpec* spec)
{
    // Only the pointer is kept, so the record must outlive its use by this window. A null record
    // is allowed: the operations below return early and Check falls back to tBaseForm.
    spec_ = spec;
}

int ContentsForm::contentsLines() const
{
    if (!spec_)
        return 0;
    // With ticks the count is the smaller of the record's lines and lineCount(): 12 lines in the
    // record and a lineCount() of 10 give 10. Without ticks the record alone decides. Either way
    // an index below the result is valid for spec_->lines, which the loops rely on.
    return std::min<int>(int(spec_->lines.size()), spec_->ticks ? lineCount() : int(spec_->lines.size()));
}

bool ContentsForm::lineSaved(int line) const
{
    if (!spec_ || line < 0 || line >= spec_->lines.size())
        return false;
    // A record without ticks saves each of its lines. With ticks, alwaysSaved stands in for the
    // tick.
    return !spec_->ticks || spec_->lines[line].alwaysSaved || isTicked(line);
}

bool ContentsForm::doneByStatements(int line) const
{
    if (!spec_ || line < 0 || line >= spec_->lines.size() || spec_->lines[line].kind != LineKind::AltStatements)
        return false;
    const int first = spec_->statementsLine();
    return first >= 0 && first != line && lineSaved(first) && lineForm(first);
}

data::DataSet* ContentsForm::contentsData() const
{
    if (!spec_ || spec_->contentsTable.isEmpty())
        return nullptr;
    // The window's own context goes before the kind's standard data set, which is asked for only
    // while the data modules exist. The result can be null, so callers test it.
    if (context_ && context_->contents)
        return context_->contents;
    return DataModules::exist() ? ReportContext::standard(kind_).contents : nullptr;
}

QString ContentsForm::contentsNote() const
{
    if (spec_ && spec_->note)
        return spec_->note(*this);
    data::DataSet* zm = contentsData();
    // The order of the tests matters: contentsData() gives null without a record, so spec_ is
    // dereferenced only when it is set. A closed table or one with no current record gives an
    // empty note.
    if (!zm || spec_->noteField.isEmpty() || !zm->isActive() || zm->recNo() == 0)
        return {};
    const std::optional<data::Field> f = zm->findField(spec_->noteField);
    return f ? f->value().toString() : QString();
}

// ---- check ----

bool ContentsForm::checkLines()
{
    bool ok = true;
    QList<const tBaseForm*> checked; // a window several lines share checks them all at once
    for (int i = 0; i < contentsLines(); ++i) {
        ProgressRun::step();
        // Only what the user ticked is checked, the title page too.
        if ((spec_->ticks && !isTicked(i)) || doneByStatements(i))
            continue;
        tBaseForm* form = lineForm(i);
        // A line without a window has nothing to check, and a shared window met again through a
        // later line is passed over.
        if (!form || checked.contains(form))
            continue;
        checked.append(form);
        // A failed window does not end the loop, so one run goes through the remaining ticked
        // sections too.
        if (!form->Check())
            ok = false;
    }
    return ok;
}

bool ContentsForm::Check()
{
    return spec_ ? checkLines() : tBaseForm::Check();
}

// ---- save ----

void ContentsForm::bSaveResultClick()
{
    if (!spec_)
        return;
    // Cleared before the first question, because FormCloseQuery returns this field after calling
    // here. If the user backs out of the question or the folder choice, it must not still hold
    // true from an earlier save.
    saved_ = false;
    // The annual reports ask it as a confirmation, the interim ones warn.
    if (!spec_->saveQuestion.isEmpty()) {
        const msg::Answer answer = kind_ == Kind::Annual
            ? msg::confirm(this, spec_->saveQuestion, msg::Buttons::YesCancel)
            : msg::warning(this, spec_->saveQuestion, msg::Buttons::YesCancel);
        if (answer != msg::Answer::Yes)
            return;
    }
    const QString workDir = QDir::cleanPath(Selection::instance().WorkDir);
    const std::optional<QString> chosen = ChooseResultFolder(this);
    if (!chosen)
        return;
    finishSave(workDir, *chosen);
}

QString ContentsForm::lineCaption(int line) const
{
    // Named as the user knows the section: its window's caption, else its contents line.
    tBaseForm* form = lineForm(line);
    const bool own = spec_ && line >= 0 && line < spec_->lines.size() && spec_->lines[line].ownCaption;
    // A line marked ownCaption skips its window's title. An empty title also falls through to the
    // list's text, and with neither the caption stays empty.
    QString caption = form && !own ? form->windowTitle().trimmed() : QString();
    if (QListWidget* list = lineList(); caption.isEmpty() && list && list->item(line))
        caption = list->item(line)->text().trimmed();
    return caption;
}

// The opposite preference to lineCaption: the text in the list comes first, and the window's title
// is used only where there is no list item.
QString ContentsForm::listedCaption(int line) const
{
    if (const QListWidget* list = lineList(); list && list->item(line))
        return list->item(line)->text().trimmed();
    if (!spec_ || line < 0 || line >= spec_->lines.size())
        return lineCaption(line);
    const contents::Line& l = spec_->lines[line];
    const tBaseForm* w = lineForm(line);
    // Without a list item, a line with an empty caption takes its window's title. A line with a
    // caption keeps it unless listsWindowCaptions is set, and ownCaption rules the title out in
    // both cases.
    const bool windowCaption = w && !l.ownCaption && (l.caption.isEmpty() || spec_->listsWindowCaptions);
    return windowCaption ? w->windowTitle() : l.caption;
}

bool ContentsForm::saveReport(const QString& workDir, const QString& resultDir)
{
    if (!spec_)
        return false;
    QList<std::filesystem::path> backup; // on disk with the stage
    // A refusal here ends the save before the stage exists and before any section is written.
    if (!BackupPreviousReport(this, workDir, resultDir, &backup))
        return false;
    // Every table is written aside and the report replaced only when all of it went in.
    std::unique_ptr<SaveStage> stage;
    // The stage is made inside the step, so a false result leaves here and the code below can
    // dereference stage without a test. It also takes over the list of backup paths.
    if (!RunSaveStep(errors_, [&] {
            stage = std::make_unique<SaveStage>(workDir, resultDir);
            stage->syncWith(std::move(backup));
            return true;
        }))
        return false;
    // Sections write into these stage folders. The real workDir and resultDir serve below as the
    // names shown in messages and as the folder to register.
    const QString stageDir = stage->workDir();
    const QString stageResult = stage->resultDir();

    bool failed = false;
    const QString templates = Folders::GetTemplatesPath(spec_->templateFolder);
    data::DataSet* zm = contentsData();
    // Called before a flag is set: a record back in Browse is opened for editing again, while one
    // already being edited or appended is left as it is.
    const auto editing = [zm] {
        if (zm && zm->state() == data::DataSet::State::Browse)
            zm->edit();
    };
    // lineSaved already counts these lines as saved; ticking them makes the list agree before
    // writeContents and the sections run.
    for (int i = 0; i < contentsLines(); ++i)
        if (spec_->ticks && spec_->lines[i].alwaysSaved)
            setTicked(i, true);
    // From here on a failed step only sets the failed flag and the save goes on, so the remaining
    // sections still get their turn to report. The flag is handed to FinishQuarterSave at the end.
    if (spec_->writeContents && !RunSaveStep(errors_, [&] {
            spec_->writeContents(*this, stageDir, stageResult);
            return true;
        }))
        failed = true;
    if (zm && !RunSaveStep(errors_, [&] {
            // A failed copy is an error only if the template folder does hold the file, compared
            // without regard to case. A contents table that has no .dbt template therefore passes.
            for (const QString& file : {spec_->contentsTable + u".dbf"_s, spec_->contentsTable + u".dbt"_s})
                if (!Folders::myCopyFile(file, templates, stageDir, true)
                    && files::existsNoCase(files::toPath(templates), file))
                    throw PlatformError(
                        u"Не вдалося скопіювати файл %1 з папки %2 у папку %3"_s.arg(file, templates, workDir));
            // The contents record: the key, the note (never empty), every flag "absent" until its
            // section is written.
            if (!zm->isActive())
                zm->open();
            // The contents table is used as a single record: an empty table gets a new one,
            // otherwise the first is overwritten.
            if (zm->isEmpty()) {
                zm->append();
            } else {
                zm->first();
                zm->edit();
            }
            zm->setValue(u"e_edrpou"_s, Edrpou);
            zm->setValue(u"zvit_god"_s, ZvitGod);
            // The annual contents tables keep no quarter.
            if (zm->findField(u"zvit_kv"_s))
                zm->setValue(u"zvit_kv"_s, ZvitKv);
            // Fields are reset by exclusion: keys keep the values set above, an empty note becomes
            // one space, and whatever else the table has gets 2. A new column that is neither key
            // nor note would be reset to 2 as well.
            for (const data::FieldInfo& f : zm->fieldDefs()) {
                if (IsKeyField(f.name))
                    continue;
                if (f.name.compare(spec_->noteField, Qt::CaseInsensitive) == 0) {
                    if (zm->value(f.name).toString().isEmpty())
                        zm->setValue(f.name, u" "_s);
                } else {
                    zm->setValue(f.name, 2);
                }
            }
            return true;
        }))
        failed = true;

    ProgressRun::step();
    for (int i = 0; i < contentsLines(); ++i) {
        ProgressRun::step();
        tBaseForm* form = lineForm(i);
        // A skipped line keeps the 2 set above, so the contents record shows it as absent.
        if (!lineSaved(i) || !form)
            continue;
        // The second statements entry is flagged with the statements the first one wrote.
        if (!doneByStatements(i)
            && !WriteSectionTables(errors_, *form, lineCaption(i), templates, stageDir, stageResult, editing)) {
            // The section's flag stays 2 and the other lines are still written.
            failed = true;
            continue;
        }
        stage->startWriting();
        // A section that is not built yet is present only with the data it passed through.
        if (const auto* stub = qobject_cast<TStubSection*>(form); stub && !stub->HoldsData())
            continue;
        if (const QString& flag = spec_->lines[i].flag; zm && !flag.isEmpty() && zm->findField(flag)) {
            // Writing the section's tables may have left the contents record out of edit state, so
            // it is reopened before the 2 becomes 1.
            editing();
            zm->setValue(flag, 1);
        }
    }

    if (zm && !RunSaveStep(errors_, [&] {
            // Pending flags must be posted before the record is sent to the table and its files
            // are copied to the result folder.
            if (zm->state() != data::DataSet::State::Browse)
                zm->post();
            data::TableCommand* command =
                context_ && context_->command ? context_->command : ReportContext::standard(kind_).command;
            // An annual contents record is keyed without a quarter.
            const WriteReport written = kind_ == Kind::Annual ? WriteDataSetToTable(*this, *command, *zm)
                                                              : WriteDataSetToTableQ(*this, *command, *zm);
            // Refused values are reported under the contents' own caption. The files are copied
            // even then, and written.ok() below decides whether the step failed.
            errors_.report(spec_->contentsCaption, written.refused);
            Folders::CopyReportFiles({spec_->contentsTable + u".dbf"_s, spec_->contentsTable + u".dbt"_s}, stageDir,
                                     stageResult);
            return written.ok();
        }))
        failed = true;

    const auto writeXml = [&] {
        // A record without parts of Report.xml writes none.
        if (spec_->xml.isEmpty())
            return;
        // Each pair holds the stage folder to write to and the real folder to name in messages.
        QList<std::pair<QString, QString>> folders{{stageResult, resultDir}};
        // The second copy is added only if the stage's two folders differ; otherwise the same file
        // would be written twice.
        if (spec_->xmlInWorkFolder && stageResult != stageDir)
            folders.append({stageDir, workDir});
        saveReportXmlInto(*spec_, [this] { return reportXml(); }, folders);
    };
    const auto registerReport = [&] {
        // Type 2 is registered by year alone, the other types by year and quarter. Both get the
        // real result folder, since the stage is temporary.
        if (spec_->registerType == 2)
            RegisterAnnualReport(Edrpou, ZvitGod, resultDir);
        else
            RegisterQuarterReport(Edrpou, ZvitGod, ZvitKv, resultDir, spec_->registerOType, spec_->abbreviations);
    };
    // Both callbacks are passed on uncalled and capture locals by reference, so they must not be
    // kept beyond this call. Report.xml is built only when writeXml runs, from the state the
    // windows have then.
    return FinishQuarterSave(errors_, failed, extparts_, *stage, replaced_, writeXml, registerReport);
}

bool ContentsForm::FormCloseQuery()
{
    if (!spec_ || spec_->closeQuestion.isEmpty())
        return true;
    // The callback's answer is saved_, so a save the user cancelled or one that failed does not
    // count as saved.
    return AskToSaveBeforeClose(this, spec_->closeQuestion, [this] {
        bSaveResultClick();
        return saved_;
    });
}

// ---- Report.xml ----

namespace {

// A flag of the contents record that holds 1.
bool flagPresent(data::DataSet* zm, const QString& field)
{
    // Only a value of exactly 1 counts as present. A 2, a null, an unknown field, a closed table
    // or no current record all read as absent.
    if (!zm || field.isEmpty() || !zm->isActive() || zm->recNo() == 0)
        return false;
    const std::optional<data::Field> f = zm->findField(field);
    return f && !f->isNull() && f->asInteger() == 1;
}

} // namespace

void ContentsForm::writeContentsElement(xml::Element root)
{
    // A kind with its own writer replaces the whole element, the note included.
    if (spec_->contentsElement) {
        spec_->contentsElement(*this, root);
        return;
    }
    data::DataSet* zm = contentsData();
    if (!zm)
        return;
    // Reports of years before tocFromYear carry the contents record itself instead of the list of
    // coded rows.
    if (ZvitGod < spec_->tocFromYear) {
        DataSetToXML(*this, *zm, root, true);
        return;
    }
    xml::Element toc = root.appendChild(spec_->tocElement);
    for (const contents::Line& line : spec_->lines) {
        if (line.itemCode.isEmpty())
            continue;
        bool present = flagPresent(zm, line.flag);
        for (int m = line.firstMember; m >= 0 && m <= line.lastMember && m < spec_->lines.size(); ++m)
            present = present || flagPresent(zm, spec_->lines[m].flag);
        xml::Element row = toc.appendChild(u"z:row"_s);
        row.setAttribute(u"ITEMCODE"_s, line.itemCode);
        row.setAttribute(u"ITEMEXIST"_s, present ? u"1"_s : u"0"_s);
    }
    // The note's row is marked present even when the note is empty; its text goes into an
    // attribute named after the note's field.
    if (!spec_->noteItemCode.isEmpty()) {
        xml::Element row = toc.appendChild(u"z:row"_s);
        row.setAttribute(u"ITEMCODE"_s, spec_->noteItemCode);
        row.setAttribute(u"ITEMEXIST"_s, u"1"_s);
        row.setAttribute(spec_->noteField, TextToXmlAttr(contentsNote()));
    }
}

void ContentsForm::writeStatements(xml::Element root)
{
    // The first ticked statements entry; one that writes nothing (not built yet, or empty) still
    // leaves the statements' place marked.
    const qsizetype before = root.children().size();
    for (int i = 0; i < contentsLines(); ++i) {
        const bool saved = lineSaved(i);
        // An entry that is not saved still qualifies if it is marked writtenEmpty, and its window
        // is then told so through the second argument. The loop ends at the first qualifying entry
        // with a window; one without a window lets the next try.
        if (!spec_->isStatements(i) || (!saved && !spec_->lines[i].writtenEmpty))
            continue;
        if (tBaseForm* form = lineForm(i)) {
            form->WriteToXML(root, saved);
            break;
        }
    }
    // Comparing the child count catches both cases, no entry found and a window that added
    // nothing.
    if (root.children().size() == before && !spec_->emptyStatementsElement.isEmpty())
        root.appendChild(spec_->emptyStatementsElement);
}

void ContentsForm::SaveResultToXML(const QString& folder, const QString& shownAs)
{
    // Writes into a single folder, the twin included where the record names one. It goes straight
    // to the given folder, without the stage of saveReport.
    if (spec_)
        saveReportXmlInto(*spec_, [this] { return reportXml(); }, {{folder, shownAs}});
}

xml::Document ContentsForm::reportXml()
{
    // A negative xmlRegistrationFromYear switches the registration argument off. With 2020 there,
    // a 2019 report passes false and a 2020 report true.
    xml::Document doc =
        StartQuarterReportXml(spec_->xmlSchema, Edrpou, ZvitGod, ZvitKv,
                              spec_->xmlRegistrationFromYear >= 0 && ZvitGod >= spec_->xmlRegistrationFromYear);
    xml::Element root = doc.documentElement();
    // Elements are added in the order of the record's parts, so that order is the order of the
    // document.
    for (const XmlPart& part : spec_->xml) {
        switch (part.kind) {
        case XmlPart::Kind::Lines:
            // Lines that are not saved are written too, with false, and each window decides what
            // it leaves. Statements entries are skipped because they have a part of their own.
            for (int i = part.first; i <= part.last && i < contentsLines(); ++i)
                if (!spec_->isStatements(i))
                    if (tBaseForm* form = lineForm(i))
                        form->WriteToXML(root, lineSaved(i));
            break;
        case XmlPart::Kind::Contents:
            writeContentsElement(root);
            break;
        case XmlPart::Kind::Statements:
            writeStatements(root);
            break;
        case XmlPart::Kind::Extparts: {
            const qsizetype before = root.children().size();
            if (extparts_)
                extparts_->WriteToXML(root, true);
            // Also covers a window without extparts_, where nothing could have been added.
            if (root.children().size() == before && !spec_->emptyExtpartsElement.isEmpty())
                root.appendChild(spec_->emptyExtpartsElement);
            break;
        }
        }
    }
    // Runs last, so the hook gets the root with all the parts already in it.
    if (spec_->xmlWritten)
        spec_->xmlWritten(root);
    return doc;
}

// ---- printout ----

QString ContentsForm::WritePrintout()
{
    if (!spec_)
        return {};
    // Shared by the title, the default body and the record's printBody; a line without a window
    // prints as empty text.
    const auto printOf = [this](int line) {
        ProgressRun::step();
        tBaseForm* form = lineForm(line);
        return form ? PrintText(form->PrintFile()) : QString();
    };
    const QString title = printOf(0);
    QString body;
    if (spec_->contentsPage)
        body = PrintText(spec_->contentsPage(pageMarks()));
    // A record with its own body chooses the lines itself, so ticks are not applied for it here.
    // Its text is added after the contents page.
    if (spec_->printBody) {
        body += spec_->printBody(*this, printOf);
    } else {
        for (int i = 1; i < contentsLines(); ++i)
            if (lineSaved(i) && !doneByStatements(i))
                body += printOf(i);
    }
    // By name: a kind's file name may leave out the quarter.
    const QString fileName = QString(spec_->printFileName)
                                 .replace(u"%1"_s, Edrpou)
                                 .replace(u"%2"_s, QString::number(ZvitKv))
                                 .replace(u"%3"_s, QString::number(ZvitGod));
    return WriteQuarterPrintout(this, fileName, spec_->printHead, title, spec_->printMargins, body);
}

void ContentsForm::bShowReportClick()
{
    if (!spec_)
        return;
    try {
        // Drops notes left from earlier work, so that the second takeNotes below returns only
        // those of this printout.
        errors_.takeNotes();
        QString path;
        {
            // The inner block ends the progress run before a message is shown or the printout is
            // opened.
            ProgressRun run(u"Виконується генерація текстового звіту"_s, contentsLines());
            path = WritePrintout();
        }
        if (!path.isEmpty()) {
            // What the sections could not print is told once, before the printout opens.
            if (const QStringList notes = errors_.takeNotes(); !notes.isEmpty())
                msg::warning(this, notes.join(u'\n'));
            shell::openFile(path);
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

contents::PageMarks ContentsForm::pageMarks() const
{
    contents::PageMarks marks{{}, contentsNote(), ZvitGod};
    // One entry per line, so the position in ticked is the line's index.
    for (int i = 0; i < contentsLines(); ++i)
        marks.ticked << lineSaved(i);
    return marks;
}

// ---- carry-over ----

namespace {

// A second statements entry of the first's class carries nothing of its own: the first's window
// carries the statements both stand for, and the second is not ticked beside it.
bool carriedByFirstStatements(const ContentsForm& w, int line)
{
    // The line must be a valid index, since it is not checked here. Unlike doneByStatements, ticks
    // play no part: the first entry needs a window and the same class name.
    const contents::ContentsSpec* spec = w.contentsSpec();
    if (!spec || spec->lines[line].kind != LineKind::AltStatements)
        return false;
    const int first = spec->statementsLine();
    return first >= 0 && first != line && w.lineForm(first)
        && spec->lines[first].className == spec->lines[line].className;
}

} // namespace

void ContentsForm::CarryOver(const QString& oldDir, const QString& workDir, const std::function<void()>& step)
{
    if (!spec_)
        return;
    const contents::EarlierReport& how = spec_->earlier;
    // A line's failure names its section by its line of the contents; one a section only told its
    // sink is a failure all the same.
    const auto carry = [&](int line, tBaseForm& form) {
        // The number of errors before the call tells this line's faults from earlier ones; only
        // those added after it go into the message below.
        const qsizetype told = errors_.size();
        int brought = 0;
        try {
            // An exception is thrown again under the line's caption. It leaves CarryOver, so the
            // lines after this one are not carried.
            brought = form.LoadOldTable(oldDir, workDir);
        } catch (const std::exception& e) {
            throw PlatformError(SectionFault{listedCaption(line), {}, 0, msg::errorText(e)}.text());
        }
        if (errors_.size() > told) {
            QStringList lines;
            for (qsizetype f = told; f < errors_.size(); ++f)
                lines << errors_.faults()[f].text();
            throw PlatformError(lines.join(u'\n'));
        }
        return brought;
    };
    for (int i = 0; i < contentsLines(); ++i) {
        // Lines skipped here keep the tick they had, but still count as a step.
        if (carriedByFirstStatements(*this, i) || (how.carriesLine && !how.carriesLine(*this, oldDir, i))) {
            if (step)
                step();
            continue;
        }
        tBaseForm* form = lineForm(i);
        // Without ticks each line that has a window is carried, and the count it returns is not
        // used.
        if (!spec_->ticks) {
            if (form)
                carry(i, *form);
        } else if (form && isLineEnabled(i)) {
            // The tick follows the result: carrying something sets it, and 0 clears it. With
            // keepsTicks a 0 leaves the tick alone, so ticks are only ever added.
            const bool brought = carry(i, *form) != 0;
            if (brought || !how.keepsTicks)
                setTicked(i, brought);
            if (brought && how.carried)
                how.carried(*this, i);
        } else if (!how.keepsTicks) {
            // A line that is disabled or has no window brings nothing, so its tick is cleared
            // unless the record keeps ticks.
            setTicked(i, false);
        }
        // With the call for skipped lines above, step runs once for each line, contentsLines()
        // times in a run that does not fail.
        if (step)
            step();
    }
}

} // namespace vz
