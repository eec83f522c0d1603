/*
 * Runs the contents list of a quarterly report, in which a line's number is also its slot in
 * QuarterForms. FillContents() builds and enables the lines, CheckQuarterZmist() ticks them from
 * the record in adodsZmist, and openLine() and Check() act on those ticks. Ticking walks the lines
 * already there, so the list has to be filled first. A change of statement type replaces the
 * containers of two slots and then refits the line of the second.
 */
#include "quarterly/uQZmist.h"

#include "framework/contents/ContentsSteps.h"
#include "quarterly/QuarterContents.h"

#include "framework/sections/DataBinding.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/FormBuilder.h"
#include "framework/widgets/HelpWindow.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "framework/contents/TFinzvitChangeTypeForm.h"
#include "framework/contents/uExtparts.h"
#include "framework/sections/uWrongs.h"
#include "platform/Error.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "quarterly/QuarterForms.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// Turns null by itself when the window is destroyed; a newer window takes the place of an older
// one.
QPointer<TfQZmist> g_current;
TfQZmist::FromOldZvitHandler& fromOldHandler()
{
    // Created on first use, so a handler can be set during start-up whatever the order in which
    // files are initialised. It begins empty.
    static TfQZmist::FromOldZvitHandler handler;
    return handler;
}

// Lines of the contents list that are never ticked: the group headings.
bool zmistIsHeading(int line)
{
    // Check() makes no exception for these lines: a heading left enabled would count there as an
    // unticked item.
    return line == 4 || line == 8 || line == 24;
}

// Flags that an older Zmist may lack.
bool isOptionalFlag(const QString& field)
{
    static const QStringList optional{u"INF_59"_s, u"INF_60"_s, u"INF_61"_s, u"INF_62"_s, u"INF_63"_s};
    return optional.contains(field, Qt::CaseInsensitive);
}

} // namespace

TfQZmist* fQZmist()
{
    return g_current;
}

QString ShortEmitentName(const QString& name)
{
    return AbbreviateEmitentName(name, EmitentAbbreviations::All);
}

TfQZmist::TfQZmist(QWidget* parent) : ContentsWindow(Kind::Quarterly, parent)
{
    g_current = this;
    setContentsSpec(&QuarterContentsSpec());
    keepLinesIn(QuarterForms);
    setObjectName(u"fQZmist"_s);
    resize(860, 667);

    Label2 = new QLabel(u"Відмітьте пункт змісту, якщо відповідна інформація міститься у проміжній інформації"_s, this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setWordWrap(true);

    lPrim = new QLabel(u"Примітки"_s, this);
    lPrim->setObjectName(u"lPrim"_s);
    dbmPrim = new QPlainTextEdit(this);
    dbmPrim->setObjectName(u"dbmPrim"_s);
    dbmPrim->setToolTip(u"У разі відсутності певної інформації вкажіть причини відсутності у примітках"_s);
    dbmPrim->setMaximumHeight(90);
    lPrim->setBuddy(dbmPrim);

    auto* buttons = makeCommandButtons();
    btnChangeFin = new QPushButton(u"Змінити тип фінансової звітності"_s, this);
    btnChangeFin->setObjectName(u"btnChangeFin"_s);
    btnChangeFin->setToolTip(btnChangeFin->text());
    connect(btnChangeFin, &QPushButton::clicked, this, [this] { btnChangeFinClick(); });
    buttons->addWidget(btnChangeFin, 1, 2);
    makeVedarLink();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(clbZmist, 1);
    layout->addWidget(lPrim);
    layout->addWidget(dbmPrim);
    layout->addLayout(buttons);
    layout->addWidget(eVedar);

    // Made even without data modules, because FormShow() calls refresh() on it without a null
    // test; only the tie to PRIM is left out then.
    binding_ = new DataBinding(this);
    if (DataModules::exist())
        binding_->bind(dbmPrim, dmQuarter().adodsZmist, u"PRIM"_s);
}

TfQZmist::~TfQZmist() = default;

// ---- the contents list ----

void TfQZmist::FillContents(int rozmIo, int rozmIs, int rozmFon, int statementType)
{
    clearItems();
    // A negative ZmistLastIndex falls back to QuarterLastSlot. A last slot of 34 gives 35 lines,
    // if QuarterForms has that many. A slot without a window still gets a line, with an empty
    // caption: skipping it would shift the later lines off their slots.
    const int last = ZmistLastIndex >= 0 ? ZmistLastIndex : QuarterLastSlot;
    for (int i = 0; i <= last && i < QuarterFormsCount; ++i) {
        tBaseForm* form = QuarterForms[i];
        addItem(form ? form->windowTitle() : QString());
    }
    for (int line = 0; line < lineCount(); ++line)
        setLineEnabled(line, QuarterLineEnabled(line, {rozmIo, rozmIs, rozmFon}, statementType));
}

void TfQZmist::CheckQuarterZmist()
{
    data::DataSet& zm = *dmQuarter().adodsZmist;
    for (int line = 0; line < lineCount(); ++line) {
        if (line == 0) {
            setTicked(0, true);
            continue;
        }
        const QString flag = QuarterSlotFlag(line);
        if (zmistIsHeading(line) || flag.isEmpty()) {
            setTicked(line, false);
            continue;
        }
        const std::optional<data::Field> f = zm.findField(flag);
        // An absent optional flag goes on and leaves its line unticked. A throw here ends the
        // loop, so the lines after this one keep their earlier ticks.
        if (!f && !isOptionalFlag(flag))
            throw PlatformError(u"Zmist: поле %1 не знайдено"_s.arg(flag));
        // The field is tested first, as it may be absent, and then the record, as the data set may
        // have none. A null or a value other than 1 unticks the line.
        setTicked(line, f && zm.recNo() > 0 && !f->isNull() && f->asInteger() == 1);
    }
    // Comes after the loop because it may take back a tick that the flag has just set.
    fitAltStatementsLine(Selection::instance().qE_OZN);
}

void TfQZmist::fitAltStatementsLine(int statementType)
{
    const int line = FinZvitAltIndex >= 0 ? FinZvitAltIndex : QuarterFinAltSlot;
    const bool applies = QuarterLineEnabled(line, {}, statementType);
    setLineEnabled(line, applies);
    // Only the tick is taken away here: when the line applies again it is enabled, but ticking it
    // is left to the user or the record.
    if (!applies)
        setTicked(line, false);
}

int TfQZmist::lastIndex() const
{
    // With no lines the result is -1, so the loop in Check() does not run.
    const int last = ZmistLastIndex >= 0 ? ZmistLastIndex : QuarterLastSlot;
    return std::min(last, lineCount() - 1);
}

int TfQZmist::GetTocIndex(const QString& code)
{
    // The qualifier is needed: without it the name would find this member, which would call itself
    // without end.
    return vz::GetTocIndex(code);
}

// ---- check ----

bool TfQZmist::Check()
{
    // The items are checked first and the note is looked at whatever they give, so one run reports
    // both.
    bool ok = checkLines();
    bool incomplete = false;
    for (int i = 0; i <= lastIndex(); ++i)
        if (!isTicked(i) && isLineEnabled(i))
            incomplete = true;
    if (incomplete && contentsNote().isEmpty()) {
        TfWrongs* w = fWrongs();
        w->addLine(QString());
        // Taken after the blank line and before the message, so that only the message turns bold.
        const int start = w->textLength();
        w->addLine(u"У разі відсутності певної інформації вкажіть причини її відсутності у примітках до Змісту"_s);
        w->boldFrom(start);
        ok = false;
    }
    return ok;
}

QStringList TfQZmist::PrintFile72()
{
    return QuarterContentsPage(pageMarks());
}

// ---- opening an item ----

void TfQZmist::clbZmistDblClick()
{
    openLine(clbZmist->currentRow());
}

void TfQZmist::openLine(int line)
{
    // A list without a current row gives -1, which stops here along with the unticked lines.
    if (line < 0 || !isTicked(line))
        return;
    static const QList<int> optionalInQ4{4, 5, 6, 7, 32, 33, 34};
    // This only informs; the window opens afterwards all the same.
    if (ZvitKv == 4 && ZvitGod >= NewEditionYear2 && optionalInQ4.contains(line))
        msg::information(this, u"Заповнення цієї інформації не є обов'язковим при розкритті проміжної інформації за 4й квартал."_s);
    if (tBaseForm* form = lineForm(line))
        guarded([form] { form->exec(); });
}

// ---- change of statement type ----

void TfQZmist::btnChangeFinClick()
{
    Selection& s = Selection::instance();
    const int current = s.qE_OZN;
    const std::optional<int> type = AskNewStatementType(this, current);
    if (!type)
        return;
    const int chosen = *type;
    const int finSlots[2] = {FinZvitIndex >= 0 ? FinZvitIndex : QuarterFinSlot,
                             FinZvitAltIndex >= 0 ? FinZvitAltIndex : QuarterFinAltSlot};

    // The new containers read their tables before the old ones go: a table they cannot read
    // leaves the old ones and their statements as they were.
    std::unique_ptr<tBaseForm> made[2];
    // The new containers belong to made until the change has succeeded, so QuarterForms keeps the
    // old ones while the tables are read. Both are created and titled before either reads.
    const bool changed = ChangeReportStatementType(this, false, current, chosen, reportContext().get(), [&] {
        for (int k = 0; k < 2; ++k) {
            made[k].reset(createSection(FinzvitContainerClass(chosen)));
            made[k]->setWindowTitle(QuarterSlotCaption(finSlots[k]));
            SetStatementsStandIn(*made[k], chosen, ZvitGod, false);
        }
        // Both containers read the same tables; the first lays the templates of the new type where
        // a table is missing: the tables the folder holds are the saved report's.
        for (int k = 0; k < 2; ++k) {
            made[k]->SetKey(Edrpou, ZvitGod, ZvitKv);
            made[k]->TargetDir = s.WorkDir;
            if (k == 0)
                made[k]->CopyEmptyTableRik(Folders::GetTemplatesPath(u"Quarter"_s), s.WorkDir, 0);
            made[k]->ReadFromTable();
        }
    });
    // With old windows A and B and new ones B and C, success frees A, failure frees C, and B stays
    // in both cases.
    const QStringList oldEntries = FinzvitEntryWindows(current);
    const QStringList newEntries = FinzvitEntryWindows(chosen);
    // The windows of one type alone; those both share serve the old containers or the new ones.
    const auto onlyOf = [](const QStringList& these, const QStringList& other) {
        QStringList only;
        for (const QString& cls : these)
            if (!other.contains(cls))
                only << cls;
        return only;
    };
    // The callback may have stopped halfway, so an entry of made can be null; resetting it does no
    // harm. The new containers go before the entry windows of their type.
    if (!changed) {
        for (auto& m : made)
            m.reset();
        FreeWindowsOfClasses(onlyOf(newEntries, oldEntries));
        return;
    }

    FreeWindowsOfClasses(onlyOf(oldEntries, newEntries));
    for (int k = 0; k < 2; ++k) {
        // The old container is deleted before its slot is overwritten, as the slot holds the
        // pointer to it. release() then hands the new one over, so that made does not delete it on
        // return.
        delete QuarterForms[finSlots[k]].data();
        QuarterForms[finSlots[k]] = made[k].release();
    }

    // Small and micro enterprises file no statements under international standards.
    fitAltStatementsLine(chosen);

    msg::confirm(this, u"Зміну типу фінансової звітності завершено!"_s, msg::Buttons::Ok);
}

// ---- the other commands ----

void TfQZmist::setFromOldZvitHandler(FromOldZvitHandler handler)
{
    fromOldHandler() = std::move(handler);
}

void TfQZmist::bFromOldZvitClick()
{
    // Without a handler the command does nothing.
    if (fromOldHandler())
        guarded([this] { fromOldHandler()(*this); });
}

void TfQZmist::ShowHelp(int topic, QWidget* from)
{
    // Has to come before the window is made, since TfQHelp shows the current row of the same
    // query.
    if (!OpenHelpTopic(*dmQuarter().adoqHelp, u"q_help"_s, topic, from))
        return;
    (new TfQHelp)->show();
}

void TfQZmist::InstallSectionHelp()
{
    form::setSectionHelpHandler([](int topic, QWidget* from) { ShowHelp(topic, from); });
}

// ---- showing and closing ----

void TfQZmist::showEvent(QShowEvent* e)
{
    // A window may be shown many times, so FormShow() has to bear repeating: it opens the data set
    // only when closed and adds a record only when there is none.
    tBaseForm::showEvent(e);
    guarded([this] { FormShow(); });
}

void TfQZmist::ensureContentsRecord()
{
    // The note memo and the save edit the one contents record; a fresh Zmist has none yet.
    data::DataSet& zm = *dmQuarter().adodsZmist;
    // Returns for a closed set as well, so the caller has to open it first, as FormShow() does.
    if (!zm.isActive() || !zm.isEmpty())
        return;
    zm.append();
    zm.setValue(u"e_edrpou"_s, Edrpou);
    zm.setValue(u"zvit_god"_s, ZvitGod);
    zm.setValue(u"zvit_kv"_s, ZvitKv);
    zm.post();
}

void TfQZmist::FormShow()
{
    data::DataSet& zm = *dmQuarter().adodsZmist;
    if (!zm.isActive())
        zm.open();
    // The record must exist before the refresh, which brings its PRIM into the memo.
    ensureContentsRecord();
    binding_->refresh();

    setWindowTitle(u"Зміст. Звіт за %1 квартал %2 року емітента %3"_s.arg(ZvitKv).arg(ZvitGod).arg(Edrpou));
    const Selection& s = Selection::instance();
    // One of the four placements is enough to make the window 42 pixels taller.
    const bool placed = s.qRozm_op || s.qRozm_io || s.qRozm_is || s.qRozm_fon;
    resize(width(), placed ? 709 : 667);

    prepareExtparts();
}

void TfQZmist::FormClose()
{
    // The entry windows stay only for type 0 in years before NewEditionYear; otherwise they are
    // freed before the generic closing.
    const int type = Selection::instance().qE_OZN;
    if (type != 0 || ZvitGod >= NewEditionYear)
        FreeWindowsOfClasses(FinzvitEntryWindows(type));
    ContentsWindow::FormClose();
}

// ---- the help window ----

TfQHelp::TfQHelp(QWidget* parent) : HelpWindow(*dmQuarter().adoqHelp, 96, 0, parent)
{
    setObjectName(u"fQHelp"_s);
}

} // namespace vz
