/*
 * Supplies the callbacks with which a contents window carries over last year's annual report.
 * openEarlier checks the chosen folder and opens the connection to it; carryNote then relies on
 * that connection, and both read the earlier year from its title table to tell the editions apart.
 * The datasets belong to the shared dmAnnual() module, so openEarlier has to succeed before
 * carryNote runs.
 */
#include "annual/current/PreviousYearLoad.h"

#include "annual/current/AnnualContents854.h"
#include "annual/current/uAZmist854.h"
#include "framework/contents/ContentsForm.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/data/RowWriters.h"
#include "framework/files/Selection.h"
#include "platform/FileLookup.h"
#include "platform/data/DataSet.h"
#include "platform/data/TableCommand.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace vz::annual854 {

namespace {

QString missingText(const QString& file)
{
    return u"У вказаній директорії немає файлу %1. Завантажити цю річну регулярну інформацію неможливо."_s.arg(file);
}

// Needs the earlier folder's title table open. A missing field or a null year gives 0, which is
// below NewEditionYear, so such a report is handled as one of the older edition.
int earlierYear()
{
    data::DataSet& title = *dmAnnual().adodsOldTitlist;
    const std::optional<data::Field> year = title.findField(u"zvit_god"_s);
    return year && !year->isNull() ? year->asInteger() : 0;
}

// The earlier folder checked and its connection opened: the folder, or none when a check stopped it.
std::optional<QString> openEarlier(ContentsForm& window, const QString& chosen)
{
    // Tested first, since the code page repair and the connection below both work on this folder's
    // files.
    if (!EarlierFolderHolds(chosen, u"titlist.dbf"_s)) {
        msg::information(&window, missingText(u"Titlist.dbf"_s), msg::Buttons::Yes);
        return std::nullopt;
    }
    // Done before the connection opens, so the title is read from tables already repaired.
    Folders::RepairDbfCodepage(chosen);
    TdmAnnual& dm = dmAnnual();
    dm.openOldReportFolder(files::toPath(chosen));
    const std::optional<QString> code = EarlierTitleIssuer(&window, *dm.adodsOldTitlist);
    if (!code)
        return std::nullopt;
    // Only the window's code is trimmed here, so padding in it does not raise the question. Any
    // answer but Yes stops the load.
    if (*code != window.Edrpou.trimmed()
        && msg::confirm(&window,
                        u"У вказаній директорії знаходиться річна регулярна інформація іншого підприємства "
                        u"(ідентифікаційний код "_s
                            + *code + u"). Завантажити ці дані?"_s,
                        msg::Buttons::YesCancel)
            != msg::Answer::Yes)
        return std::nullopt;
    // A report of the older edition keeps its ticks and note in its contents table.
    if (earlierYear() < NewEditionYear)
        for (const QString& file : {u"Zmist.dbf"_s, u"Zmist.dbt"_s})
            if (!EarlierFolderHolds(chosen, file)) {
                msg::information(&window, missingText(file), msg::Buttons::Ok);
                return std::nullopt;
            }
    return chosen;
}

// The earlier note into the contents note table and the window's note; the title page ticked.
void carryNote(ContentsForm& window, const QString& oldDir)
{
    // Ticked before the early returns below, so the title page gets its tick even when there is no
    // note to carry.
    window.setTicked(TitleItem, true);
    TdmAnnual& dm = dmAnnual();
    data::DataSet& tocz = *dm.adodsTocz;
    if (!tocz.isActive())
        tocz.open();
    if (earlierYear() < NewEditionYear) {
        data::DataSet& zmist = *dm.adodsOldZmist;
        // Reopened so that the rows come from the folder just connected and not from one read
        // before.
        zmist.close();
        zmist.open();
        // An older contents table without its row has no note to give.
        if (zmist.isEmpty())
            return;
        // The note goes into the first row when there is one, so repeated loads do not add rows. A
        // new row needs the issuer and year as its keys, taken from the window and not from the
        // earlier report.
        if (tocz.isEmpty()) {
            tocz.append();
            tocz.setValue(u"e_edrpou"_s, window.Edrpou);
            tocz.setValue(u"zvit_god"_s, window.ZvitGod);
        } else {
            tocz.first();
            tocz.edit();
        }
        tocz.setValue(u"prim"_s, zmist.value(u"prim"_s));
        tocz.post();
    } else if (EarlierFolderHolds(oldDir, u"TocZ.dbf"_s)) {
        data::DataSet& old = *dm.adodsOldTable;
        // The dataset serves any old table by its command text, so it is closed before the text
        // changes and again after the copy.
        old.close();
        old.setCommandText(u"select * from TocZ"_s);
        old.open();
        CopyRowsFromOldTable(window, tocz, old, {}, {});
        old.close();
    } else {
        // Without an earlier TocZ the present note stays as it is, in the table and in the window.
        return;
    }
    tocz.first();
    const QString note = tocz.isEmpty() ? QString() : tocz.value(u"prim"_s).toString();
    // Setting the text resets the editor's cursor and undo history, so an equal note is left
    // alone. The cast gives null for another contents window, which is then skipped.
    if (auto* z = qobject_cast<TfAZmist854*>(&window); z && z->dbmPrim->toPlainText() != note)
        z->dbmPrim->setPlainText(note);
}

} // namespace

QString RegisteredAnnualFolder(const QString& edrpou, int year)
{
    const sql::QueryResult r = dmGeneral().ADOCommand1->query(
        u"select r_path from Report where r_type = ? and r_edrpou = ? and r_zvit_god = ?"_s,
        {int(rtAnnual), edrpou, year});
    // Covers both no registered report and a row without columns, so first().first() below always
    // has a value to read.
    if (r.rows.isEmpty() || r.rows.first().isEmpty())
        return {};
    return r.rows.first().first().toString();
}

contents::EarlierReport PreviousYear()
{
    // proposedFolder asks for the year before the window's: a 2015 report is offered the folder
    // registered for 2014. In carried, the line is an index into TocItems(), hence the range check
    // before its code is used to tick the item with its related ones.
    return {
        .question = u"УВАГА! При завантаженні річної регулярної інформації попереднього періоду деякі дані можуть "
                    u"бути втрачені. Завантажити дані?"_s,
        .proposedFolder =
            [](const ContentsForm& window) { return RegisteredAnnualFolder(window.Edrpou, window.ZvitGod - 1); },
        .prepare = openEarlier,
        .before = carryNote,
        .keepsTicks = true,
        .carried =
            [](ContentsForm& window, int line) {
                if (auto* z = qobject_cast<TfAZmist854*>(&window); z && line >= 0 && line < ItemCount)
                    z->CheckItems(TocItems()[line].code, true);
            },
        .progressCaption = u"Виконується завантаження даних"_s,
    };
}

} // namespace vz::annual854
