/*
 * Loads in two passes over one parsed document: the first settles which sections can take a table,
 * the second reads the rows into their datasets, so nothing changes before the schema and issuer
 * checks have passed. LoadFromInterimXml shows no message itself; its InterimLoad tells
 * btnLoadFromQClick what to say and which items to tick. A refusal at one table undoes the tables
 * read before it.
 */
#include "annual/current/InterimLoad.h"

#include "annual/current/AnnualContents854.h"
#include "annual/current/uAZmist854.h"
#include "framework/data/ErrorSink.h"
#include "framework/files/DiskNames.h"
#include "framework/sections/XmlTables.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/ReportXmlDialog.h"
#include "framework/widgets/uProgressBar.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/data/DataSet.h"
#include "platform/xml/XmlDocument.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// The progress run is sized from this table and steps once per code, so the two agree when a code
// is added. Each code is also looked up through annual854::ItemOf for its section and caption.
const char* const kTables[] = {"KORP_SEC", "LICENCE",  "PERSON_P", "PAPERY_A", "OBLIG",
                               "PAPER_DR", "POHID_CP", "DEAL_BC",  "DEAL_WI"};

const QString LoadFault = u"Помилка при завантаженні файлу: "_s;

// The rows of the table's element; none when the file has no such element.
QList<xml::Element> rowsOf(const xml::Document& doc, const QString& code)
{
    const xml::Element element = ReportChild(doc.documentElement(), disknames::elementOf(code));
    return element ? element.children() : QList<xml::Element>{};
}

// Makes a fresh result, so codes already gathered in loaded or notBuilt are not reported beside a
// refusal. The fault flag picks the message later: an error box when true, a warning when false.
InterimLoad refused(const QString& text, bool fault)
{
    InterimLoad r;
    r.refusal = text;
    r.fault = fault;
    return r;
}

} // namespace

std::span<const char* const> InterimTables()
{
    return kTables;
}

InterimLoad LoadFromInterimXml(tBaseForm& form, const QString& file,
                               const std::function<tBaseForm*(const QString& code)>& sectionOf,
                               const std::function<QString(const QString& code)>& captionOf)
{
    xml::Document doc;
    try {
        doc = xml::Document::load(files::toPath(file));
    } catch (const std::exception& e) {
        return refused(LoadFault + msg::errorText(e), true);
    }
    // Checked before a dataset is touched, so there are no rows to put back on this way out.
    if (const std::optional<QString> refusal =
            ReportXmlRefusal(doc.documentElement(), settings::regulatorNamespace(), form.Edrpou))
        return refused(*refusal, false);

    struct Target {
        QString code;
        data::DataSet* ds;
        QString caption; // of its section
    };
    InterimLoad result;
    QList<Target> targets;
    for (const char* c : kTables) {
        const QString code = QString::fromLatin1(c);
        // Stepped before the row check, so that a table without rows still counts toward the run.
        ProgressRun::step();
        // A table without rows is skipped, which leaves its section's present rows alone instead
        // of emptying them.
        const QList<xml::Element> rows = rowsOf(doc, code);
        if (rows.isEmpty())
            continue;
        tBaseForm* section = sectionOf ? sectionOf(code) : nullptr;
        // A missing section and a section without the dataset end alike in notBuilt; neither stops
        // the other tables.
        data::DataSet* ds = section ? section->TableDataSet(code) : nullptr;
        if (ds)
            targets.append({code, ds, captionOf ? captionOf(code) : section->windowTitle().trimmed()});
        else
            result.notBuilt << code;
    }

    // Every table is read straight into its section's dataset, whose rows are kept first: a value
    // one refuses, or a row without values, gives every one back what it held. Each row leaves the
    // document as it goes in, so that the file's rows are not held twice.
    QList<std::pair<data::DataSet*, std::shared_ptr<const data::DataSet::Kept>>> kept;
    // Latest first, so that a dataset kept twice ends as it was before the first.
    const auto putBack = [&kept] {
        // If tables A and B shared a dataset, it would be kept with its old rows and then with
        // A's; going backwards restores A's rows first and the old ones last.
        for (auto it = kept.crbegin(); it != kept.crend(); ++it)
            it->first->restore(*it->second);
    };
    ErrorSink errors;
    try {
        for (const Target& t : targets) {
            // Kept before the read begins, so a table that fails halfway is restored along with
            // those before it.
            kept.append({t.ds, t.ds->keep()});
            bool whole = true;
            try {
                whole = TakeTableFromQuarterXML(form, doc, t.code, true, *t.ds, errors);
            } catch (const std::exception& e) {
                // A value refused is told with the section the user looks at for it.
                throw PlatformError(SectionFault{t.caption, {}, 0, msg::errorText(e)}.text());
            }
            if (!whole) {
                putBack();
                return refused(LoadFault + u"елемент %1 містить рядок без значень"_s.arg(disknames::elementOf(t.code)),
                               true);
            }
            result.loaded << t.code;
        }
    } catch (const std::exception& e) {
        putBack();
        return refused(LoadFault + msg::errorText(e), true);
    }
    return result;
}

void btnLoadFromQClick(TfAZmist854& window)
{
    if (msg::confirm(&window,
                     u"УВАГА! При завантаженні проміжної регулярної інформації деякі дані можуть бути втрачені. "
                     u"Завантажити дані?"_s,
                     msg::Buttons::YesCancel)
        != msg::Answer::Yes)
        return;
    const std::unique_ptr<QFileDialog> dialog(NewReportXmlDialog(&window));
    if (dialog->exec() != QDialog::Accepted)
        return;
    // value(0) gives an empty text for an empty selection, and isFile turns down a folder; both
    // end the command without a message.
    const QString file = dialog->selectedFiles().value(0);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;

    InterimLoad load;
    {
        // Each of the nine tables a step; gone before any message.
        ProgressRun run(u"Виконується завантаження даних"_s, int(InterimTables().size()));
        load = LoadFromInterimXml(
            window, file, [&window](const QString& code) { return window.lineForm(annual854::ItemOf(code)); },
            [&window](const QString& code) {
                // item() gives null for a row outside the list, and the caption is then empty.
                const QListWidgetItem* line = window.clbZmist->item(annual854::ItemOf(code));
                return line ? line->text().trimmed() : QString();
            });
    }
    if (!load.refusal.isEmpty()) {
        if (load.fault)
            msg::error(&window, load.refusal, msg::Buttons::Ok);
        else
            msg::warning(&window, load.refusal, msg::Buttons::Ok);
        return;
    }
    // Reached only without a refusal. An item already ticked is skipped, so its related items are
    // not ticked anew.
    for (const QString& code : load.loaded)
        if (!window.ZmistItemChecked(code))
            window.CheckItemAndParents(code, true);
    if (!load.notBuilt.isEmpty()) {
        QStringList captions;
        for (const QString& code : load.notBuilt)
            captions << annual854::GetTocCaption(annual854::ItemOf(code));
        msg::warning(&window,
                     u"Дані проміжної інформації не завантажено до розділів, які ще не підтримуються цією версією "
                     u"програми:\n"_s
                         + captions.join(u'\n'),
                     msg::Buttons::Ok);
    }
}

} // namespace vz
