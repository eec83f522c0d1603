#include "app/uAnnualContents.h"

#include "annual/current/AnnualContents854.h"
#include "annual/current/uAZmist854.h"
#include "annual/older/OlderAnnualContents.h"
#include "annual/older/uAZmist.h"
#include "app/ErrorHandler.h"
#include "app/uMain.h"
#include "app/uReadFromXML.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/files/Selection.h"
#include "framework/contents/ZmistCarry.h"
#include "framework/widgets/uProgressBar.h"
#include "quarterly/QuarterForms.h"
#include "platform/FileLookup.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <memory>

#include <QPointer>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace {

// The living window, or a new one: a child of the main window, or without one freed when the
// application quits.
template <class W>
W& programWindow(W* living)
{
    if (living)
        return *living;
    auto* z = new W(fMain());
    if (!fMain() && qApp)
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, z, &QObject::deleteLater);
    return *z;
}

} // namespace

TfAZmist& AnnualContentsWindow()
{
    return programWindow(fAZmist());
}

TfAZmist& CreateAnnualZmist(int rozmIo, int rozmIs, int rozmFon, int statementType, int kind, bool rebuild)
{
    Selection& sel = Selection::instance();
    sel.AnnualKind = kind;
    TfAZmist& z = AnnualContentsWindow();

    // The building adds its steps, a line laid and a line read each.
    ProgressRun progress(u"Виконується завантаження даних"_s, 0);

    contents::ContentsSpec record =
        older::Record(kind, statementType, {rozmIo, rozmIs, rozmFon}, older::ReadFormList(kind));
    const QString workDir = sel.WorkDir;
    const QString templates = Folders::GetTemplatesPath(record.templateFolder);
    const bool issuer = kind != older::KindLocalBonds;
    // A local-loan-bond report writes Report.xml only in the new format: a new one, or one opened
    // after the format was forced in this run.
    if (!issuer && !sel.ForceNewFormat)
        record.xml.clear();
    z.bNewspaperPrint->setEnabled(issuer);
    if (issuer) {
        TdmAnnual& dm = dmAnnual();
        RenewZmist(z, workDir, templates, *dm.adodsZmist, *dm.adodsTryTable, *dm.ADOCommand1, 1);
    }
    z.clearItems();
    Folders::CopyAllFiles(templates, workDir, false, Folders::Laying::Fresh);
    // The rebuild reads the statements wrappers the quarterly report names, and the guarantors'
    // element through the program's annual guarantors' section.
    record.statementsWrappers = StatementsWrapperKeys();
    record.guarantorWindow = [](ContentsForm& w) { return &AnnualGuarantor(w.Edrpou, w.ZvitGod); };

    // The sections are keyed with the main window's issuer and annual year.
    auto context = NewReportContext(ReportContext::Kind::Annual, sel.edrpou, StrToInt(sel.aZvitGod), 0, workDir);
    // The older report keeps its flags in Zmist; the local-loan-bond report keeps none.
    context->contents = issuer ? dmAnnual().adodsZmist : nullptr;
    // The sections that print in groups ask the older contents' own ticks.
    context->isTicked = [&z](const QString& itemCode) { return z.ItemCodeTicked(itemCode); };
    z.Build(std::move(record), std::move(context), [&z, issuer, rebuild] {
        if (issuer && rebuild && !RebuildContents(z))
            throw RebuildRefused();
    });
    // The title page of a securities issuer's report is always there.
    if (issuer)
        z.setTicked(0, true);
    return z;
}

void CheckAnnualZmist()
{
    TfAZmist* z = fAZmist();
    if (!z)
        return;
    if (Selection::instance().AnnualKind == older::KindLocalBonds) {
        z->setTicked(0, true);
        z->setTicked(1, true);
        return;
    }
    data::DataSet& zm = *dmAnnual().adodsZmist;
    if (!zm.isActive()) {
        zm.setCommandText(u"select * from Zmist"_s);
        zm.open();
    }
    z->TickFromFlags(zm);
}

TfAZmist854& AnnualContents854Window()
{
    return programWindow(fAZmist854());
}

TfAZmist854& CreateAnnualZmist854(int issuerType, int statementType, int bonds, int certificates, int fon, bool rebuild)
{
    Selection& sel = Selection::instance();
    TfAZmist854& z = AnnualContents854Window();
    const QString workDir = sel.WorkDir;
    const int year = StrToInt(sel.aZvitGod);
    z.SetAnnualKey(sel.edrpou, year);
    auto context = NewReportContext(ReportContext::Kind::Annual, sel.edrpou, year, 0, workDir);
    // The rebuild reads the statements wrappers the quarterly report names.
    const auto refill = [&z] {
        if (!RebuildContents(z))
            throw RebuildRefused();
    };
    z.InitializeToc(issuerType, statementType, bonds, certificates, fon, std::move(context),
                    rebuild ? std::function<void()>(refill) : std::function<void()>(), StatementsWrapperKeys());
    return z;
}

} // namespace vz::app
