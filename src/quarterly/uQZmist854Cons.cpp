/*
 * Runs the contents window of a consolidated interim report on top of the generic contents window.
 * The constructor makes the new window the current one and ties it to QuarterConsForms;
 * FillContents turns those entries into lines, and a double click hands the row number to the base
 * class to open. Showing the window sets its caption from the report's quarter, year and issuer,
 * and closing it frees the entry windows first. The carry-over is one handler shared by the whole
 * class.
 */
#include "quarterly/uQZmist854Cons.h"

#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "framework/contents/uExtparts.h"
#include "framework/sections/uWrongs.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/QuarterContents.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// QPointer turns null by itself when the window is destroyed, so the destructor has nothing to
// clear.
QPointer<TfQZmist854Cons> g_zmist854ConsCurrent;

TfQZmist854Cons::FromOldZvitHandler& zmist854ConsFromOldHandler()
{
    static TfQZmist854Cons::FromOldZvitHandler handler;
    return handler;
}

} // namespace

TfQZmist854Cons* fQZmist854Cons()
{
    return g_zmist854ConsCurrent;
}

TfQZmist854Cons::TfQZmist854Cons(QWidget* parent) : ContentsWindow(Kind::Quarterly, parent)
{
    g_zmist854ConsCurrent = this;
    setContentsSpec(&QuarterConsContentsSpec());
    keepLinesIn(QuarterConsForms);
    setObjectName(u"fQZmist854Cons"_s);
    setWindowTitle(u"Консолідована проміжна фінансова звітність"_s);
    resize(860, 360);

    lstZmist = clbZmist;
    lstZmist->setObjectName(u"lstZmist"_s);

    auto* buttons = makeCommandButtons();
    makeVedarLink();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstZmist, 1);
    layout->addLayout(buttons);
    layout->addWidget(eVedar);
}

TfQZmist854Cons::~TfQZmist854Cons() = default;

void TfQZmist854Cons::FillContents()
{
    clearItems();
    // An entry without a window still gets a line, with empty text, so that row 3 stays entry 3.
    for (const QPointer<tBaseForm>& form : QuarterConsForms) {
        auto* item = new QListWidgetItem(form ? form->windowTitle() : QString(), lstZmist);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // a plain list: no tick marks
    }
}

// ---- opening an entry ----

void TfQZmist854Cons::lstZmistDblClick()
{
    openLine(lstZmist->currentRow());
}

// ---- the other commands ----

void TfQZmist854Cons::setFromOldZvitHandler(FromOldZvitHandler handler)
{
    zmist854ConsFromOldHandler() = std::move(handler);
}

void TfQZmist854Cons::bFromOldZvitClick()
{
    // With no handler set the click does nothing; calling an empty std::function would throw.
    if (zmist854ConsFromOldHandler())
        guarded([this] { zmist854ConsFromOldHandler()(*this); });
}

// ---- showing and closing ----

void TfQZmist854Cons::showEvent(QShowEvent* e)
{
    tBaseForm::showEvent(e);
    guarded([this] { FormShow(); });
}

void TfQZmist854Cons::FormShow()
{
    setWindowTitle(u"Консолідована проміжна фінансова звітність за %1 квартал %2 року емітента %3"_s.arg(ZvitKv)
                       .arg(ZvitGod)
                       .arg(Edrpou));
    prepareExtparts();
}

void TfQZmist854Cons::FormClose()
{
    FreeWindowsOfClasses(FinzvitEntryWindows(Selection::instance().qE_OZN));
    ContentsWindow::FormClose();
}

} // namespace vz
