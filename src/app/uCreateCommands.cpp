/*
 * Creates a new quarterly or annual report from the choices held in Selection. bNewZvitClick()
 * records the choice and dispatches on the report kind; the creator then checks the period, asks
 * for the folder, opens the report folders, builds the contents and runs their window modally. The
 * order matters: Selection::WorkDir is read only after the folder dialog is accepted, and the
 * contents are built over connections that must already be open.
 */
#include "app/uCreateCommands.h"

#include "annual/current/AnnualContents854.h"
#include "annual/current/uAZmist854.h"
#include "annual/older/uAZmist.h"
#include "app/ErrorHandler.h"
#include "app/uAnnualContents.h"
#include "app/uQuarterContents.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "framework/widgets/uSetDir.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "quarterly/uQZmist.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vz::app::create {

namespace {

// Tells only whether the dialog was accepted; both creators read the folder from
// Selection::WorkDir afterwards.
bool askReportFolder(QWidget* parent)
{
    TfSetDir dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool IsReportYear(const QString& text)
{
    // Admits 1000 to 9999. "0999" is refused, and so is " 2009", although StrToInt() would trim
    // the blank.
    static const QRegularExpression year(u"^[1-9][0-9]{3}$"_s);
    return year.match(text).hasMatch();
}

bool IsReportQuarter(const QString& text)
{
    static const QRegularExpression quarter(u"^[1-4]$"_s);
    return quarter.match(text).hasMatch();
}

QString ProviderErrorText(const QString& workDir, const QString& providerMessage)
{
    // A path with the Ukrainian letter in either case, such as "D:\Звіти", gets the text about the
    // letter in place of the provider's message; a Latin "i" does not count.
    if (workDir.contains(u'і') || workDir.contains(u'І'))
        return u"Помилка драйвера бази даних.\nВказаний шлях мість українську літеру \"і\""_s;
    return u"Помилка при підключенні до даних звіту:"_s + providerMessage;
}

void bNewZvitClick(QWidget* parent)
{
    const Selection& sel = Selection::instance();
    const int kind = sel.reportType;
    // There is no where clause, so every row of LastOpened is set. This runs before the kinds are
    // checked, so a refused kind is recorded too, and outside the try, so a failure here goes to
    // the caller instead of becoming the provider warning.
    dmGeneral().ADOCommand1->exec(u"update LastOpened set em_edrpou = ?, r_type = ?"_s, {sel.edrpou, kind});

    if (kind == rtOsoblyva || kind == rtAuditor) {
        msg::warning(parent, OutdatedSoftwareText, msg::Buttons::Yes);
        return;
    }
    try {
        if (kind == rtQuarter)
            CreateNewQuarterZvit(parent);
        else if (kind == rtAnnual)
            CreateNewAnnualZvit(parent);
    } catch (const PlatformError& e) {
        // WorkDir is read at the moment of the failure, since the folder dialog runs inside the
        // try.
        msg::warning(parent, ProviderErrorText(Selection::instance().WorkDir, e.message()), msg::Buttons::Ok);
    }
}

void CreateNewQuarterZvit(QWidget* parent)
{
    PointReportReferences(dmQuarter());

    Selection& sel = Selection::instance();
    // The period names the report folder and the contents: it is checked before any folder is made.
    if (sel.qZvitGod.isEmpty()) {
        msg::warning(parent, NoYearText, msg::Buttons::Yes);
        return;
    }
    if (!IsReportYear(sel.qZvitGod)) {
        msg::warning(parent, BadYearText, msg::Buttons::Yes);
        return;
    }
    if (sel.qZvitKv.isEmpty()) {
        msg::warning(parent, NoQuarterText, msg::Buttons::Yes);
        return;
    }
    if (!IsReportQuarter(sel.qZvitKv)) {
        msg::warning(parent, BadQuarterText, msg::Buttons::Yes);
        return;
    }
    // Cancelling ends the command quietly, before any report folder is opened.
    if (!askReportFolder(parent))
        return;

    const QString workDir = sel.WorkDir;
    OpenReportFolders(dmQuarter(), workDir, false);

    const int rozmOp = Selection::flagValue(sel.qRozm_op);
    const int rozmIo = Selection::flagValue(sel.qRozm_io);
    const int rozmIs = Selection::flagValue(sel.qRozm_is);
    const int rozmFon = Selection::flagValue(sel.qRozm_fon);
    const int statementType = sel.qE_OZN;

    const QString code = sel.edrpou;
    const int year = StrToInt(sel.qZvitGod);
    const int quarter = StrToInt(sel.qZvitKv);
    // A consolidated report takes only the statement type; the placement flags read above are not
    // passed on.
    if (sel.cons) {
        tBaseForm& cons = CreateQuarterConsZmist(statementType, false);
        cons.SetKey(code, year, quarter);
        cons.exec();
        return;
    }
    TfQZmist& zmist = CreateQuarterZmist(rozmOp, rozmIo, rozmIs, rozmFon, statementType, false);
    // The quarterly windows get their key after the build and before exec(), whereas the annual
    // ones below get it before the build.
    zmist.SetKey(code, year, quarter);
    zmist.exec();
}

void CreateNewAnnualZvit(QWidget* parent)
{
    PointReportReferences(dmAnnual());

    Selection& sel = Selection::instance();
    if (sel.aZvitGod.isEmpty()) {
        msg::plain(parent, NoYearText);
        return;
    }
    if (!IsReportYear(sel.aZvitGod)) {
        msg::plain(parent, BadYearText);
        return;
    }
    // The check above has left four digits, so the conversion needs no success flag.
    const int year = sel.aZvitGod.toInt();
    if (!askReportFolder(parent))
        return;

    const QString workDir = sel.WorkDir;
    OpenReportFolders(dmAnnual(), workDir, true);

    const int rozmIo = Selection::flagValue(sel.aRozm_io);
    const int rozmIs = Selection::flagValue(sel.aRozm_is);
    const int rozmFon = Selection::flagValue(sel.aRozm_fon);
    const int statementType = sel.aE_OZN;

    // A setting of this report alone.
    sel.ForceNewFormat = year < NewEditionYear;
    // The year picks the edition, and NewEditionYear itself already belongs to the newer one.
    if (year >= NewEditionYear) {
        TfAZmist854& zmist = AnnualContents854Window();
        zmist.SetAnnualKey(sel.edrpou, year);
        // The empty tables are copied before the contents are built over the folder; the older
        // path leaves copying its templates to CreateAnnualZmist().
        zmist.CopyEmptyTableRik(Folders::GetTemplatesPath(annual854::TemplatesFolder), workDir, 1);
        CreateAnnualZmist854(sel.aE_type, statementType, rozmIo, rozmIs, rozmFon, false);
        zmist.exec();
        return;
    }
    // A private-placement issuer keeps the securities issuer's contents.
    const int kind = sel.aE_type == 2 ? 0 : sel.aE_type;
    TfAZmist& zmist = AnnualContentsWindow();
    // The key goes in first, because CreateAnnualZmist() expects the window to have it already.
    zmist.SetAnnualKey(sel.edrpou, year);
    // ForceNewFormat is true on this path, so the builder keeps the XML part of a local-loan-bond
    // report's record. The last argument asks for no rebuild, as a new report has nothing to
    // restore.
    CreateAnnualZmist(rozmIo, rozmIs, rozmFon, statementType, kind, false);
    zmist.exec();
}

} // namespace vz::app::create
