/*
 * Runs the contents window of the annual report, where ticks decide what is filed and printed.
 * InitializeToc() comes first: it fills the record with hooks back into this window, lays the
 * tables, builds the line windows and enables the lines. CheckZmist() then turns the stored rows
 * of Toc, or of the older contents table, into ticks, and writeContents() turns ticks back into
 * rows. The holding-change items start with a placeholder that is swapped for a real window once
 * the data or the user decides which one is needed. The flag building_ keeps programmatic ticks
 * from spreading to related items meanwhile.
 */
#include "annual/current/uAZmist854.h"

#include "annual/current/AnnualContents854.h"
#include "annual/current/InterimLoad.h"
#include "annual/current/uAHoldch854.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/data/RowWriters.h"
#include "framework/files/Selection.h"
#include "framework/sections/StubSection.h"
#include "framework/contents/TFinzvitChangeTypeForm.h"
#include "framework/sections/XmlTables.h"
#include "framework/sections/uFakeForm.h"
#include "framework/widgets/uProgressBar.h"
#include "platform/FileLookup.h"
#include "platform/data/DataSet.h"

#include <QDir>
#include <QFont>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {

using namespace annual854;

namespace {

// Set by the constructor and turned null by QPointer when the window is destroyed, so callers of
// fAZmist854() have to expect null.
QPointer<TfAZmist854> g_current;

// Stands before the item's code in the itemcode column: item FIN is stored as DTSFIN. Writing adds
// it and CheckZmist() takes it off.
const QString ItemPrefix = u"DTS"_s;
// Each .dbf goes with its .dbt, which holds the memo texts such as the note; copying one without
// the other would leave the table pointing at the wrong texts.
const QStringList ContentsFiles{u"Toc.dbf"_s, u"Toc.dbt"_s, u"Tocz.dbf"_s, u"Tocz.dbt"_s};

// Items 38-41 are not part of the printout; the governance questionnaires run on without a gap.
const QStringList Zmist854NotPrinted{u"OWNER"_s, u"HOLDCH1"_s, u"HOLDCH2"_s, u"HOLDCH3"_s};
const QStringList RunOn{u"CORP_AS"_s, u"CORP_NR"_s, u"CORP_VO"_s, u"CORP_RD"_s,
                        u"CORP_VD"_s, u"CORP_RI"_s, u"CORP_SK"_s};

// Whether a table of the folder holds a row; the dataset is closed again.
bool holdsRows(const QString& folder, const QString& file, const QString& dataSet)
{
    // The file is looked for first, so no dataset is opened on a table the folder lacks. The
    // folder serves this test alone; the dataset is opened by its name.
    if (!files::existsNoCase(files::toPath(folder), file))
        return false;
    data::DataSet* ds = dmAnnual().ds(dataSet);
    if (!ds)
        return false;
    ds->close();
    ds->open();
    const bool rows = !ds->isEmpty();
    ds->close();
    return rows;
}

int intOf(data::DataSet& ds, const QString& field)
{
    // A missing column and a null value both read as 0, so an item flag that was never filled
    // counts as not present.
    const std::optional<data::Field> f = ds.findField(field);
    return f && !f->isNull() ? f->asInteger() : 0;
}

QString textOf(data::DataSet& ds, const QString& field)
{
    const std::optional<data::Field> f = ds.findField(field);
    return f ? f->value().toString() : QString();
}

void reopen(data::DataSet& ds)
{
    ds.close();
    ds.open();
}

// The note's one row of Tocz, written at once.
void replaceNote(data::DataSet& tocz, const QString& edrpou, int year, const QString& note)
{
    // Reads the table afresh and empties it before appending, so that repeated calls leave one row
    // and not a growing list.
    reopen(tocz);
    while (!tocz.isEmpty()) {
        tocz.first();
        tocz.deleteRecord();
    }
    tocz.append();
    tocz.setValue(u"e_edrpou"_s, edrpou);
    tocz.setValue(u"zvit_god"_s, year);
    tocz.setValue(u"prim"_s, note);
    tocz.post();
    tocz.applyUpdates();
}

} // namespace

TfAZmist854* fAZmist854()
{
    return g_current;
}

TfAZmist854::TfAZmist854(QWidget* parent) : ContentsWindow(Kind::Annual, parent)
{
    g_current = this;
    // The base class keeps the address of record_, which InitializeToc() later refills in place;
    // the member must therefore not be replaced by another object.
    setContentsSpec(&record_);
    setObjectName(u"TfAZmist854"_s);
    setWindowTitle(u"Зміст"_s);
    setMinimumSize(812, 612);

    QFont bold = font();
    bold.setBold(true);
    Label1 = new QLabel(u"Відмітьте пункт змісту, якщо відповідна інформація міститься у річній інформації"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setFont(bold);
    Label1->setWordWrap(true);
    Label1->setBuddy(clbZmist);
    clbZmist->setCursor(Qt::PointingHandCursor);
    // The row number in the list is used as index into TocItems(), so the list has to keep the
    // order of that table.
    connect(clbZmist, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // The user's tick reaches the items related to it.
        if (!building_ && item)
            CheckItems(TocItems().value(clbZmist->row(item)).code, item->checkState() == Qt::Checked);
    });

    Label2 = new QLabel(u"Примітки"_s, this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setFont(bold);
    dbmPrim = new QPlainTextEdit(this);
    dbmPrim->setObjectName(u"dbmPrim"_s);
    dbmPrim->setToolTip(u"У разі відсутності певної інформації вкажіть причини відсутності у примітках"_s);
    dbmPrim->setMaximumHeight(90);
    Label2->setBuddy(dbmPrim);
    // The note's own item follows the text: it is ticked as soon as something is typed and
    // unticked when the field is cleared.
    connect(dbmPrim, &QPlainTextEdit::textChanged, this,
            [this] { setTicked(PrimItem, !dbmPrim->toPlainText().isEmpty()); });

    QGridLayout* buttons = makeCommandButtons();
    bSaveResult->setFont(bold);
    btnChangeFin = new QPushButton(u"Змінити тип фінансової звітності"_s, this);
    btnChangeFin->setObjectName(u"btnChangeFin"_s);
    btnChangeFin->setToolTip(bShowReport->toolTip());
    connect(btnChangeFin, &QPushButton::clicked, this, [this] { btnChangeFinClick(); });
    buttons->addWidget(btnChangeFin, 1, 2);
    bFromOldZvit->setToolTip(u"Завантажити дані з попереднього річного звіту"_s);
    btnLoadFromQ = new QPushButton(u"Завантажити з проміжної інформації"_s, this);
    btnLoadFromQ->setObjectName(u"btnLoadFromQ"_s);
    connect(btnLoadFromQ, &QPushButton::clicked, this, [this] { guarded([this] { btnLoadFromQClick(*this); }); });
    buttons->addWidget(btnLoadFromQ, 2, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(clbZmist, 1);
    layout->addWidget(Label2);
    layout->addWidget(dbmPrim);
    layout->addLayout(buttons);
}

TfAZmist854::~TfAZmist854() = default;

bool TfAZmist854::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    // Remembered because CheckZmist() looks in this folder for the older contents table; the
    // copying itself does not need it.
    TargetDir = Target;
    // The last argument is true unless Overwrite is 1, so it means keeping a file that is already
    // there.
    for (const QString& file : ContentsFiles)
        Folders::CopyFileDbf(QDir(SourceDir).filePath(file), QDir(Target).filePath(file), Overwrite != 1);
    return true;
}

// ---- building ----

void TfAZmist854::InitializeToc(int issuerType, int statementType, int bonds, int certificates, int fon,
                                std::shared_ptr<ReportContext> context, const std::function<void()>& rebuild,
                                const QStringList& statementsWrappers)
{
    issuerType_ = issuerType;
    bonds_ = bonds;
    certificates_ = certificates;
    fon_ = fon;
    // Assigning a fresh record drops earlier hooks, which is why they are all set again below,
    // after this line and before Build().
    record_ = Record(issuerType, statementType);
    record_.writeContents = [this](ContentsForm&, const QString& workDir, const QString& resultDir) {
        writeContents(workDir, resultDir);
    };
    record_.contentsElement = [this](ContentsForm&, xml::Element root) { contentsElement(root); };
    record_.xmlWritten = TocItemRowsAsFiled;
    record_.note = [this](const ContentsForm&) { return dbmPrim->toPlainText(); };
    record_.printBody = [this](ContentsForm&, const std::function<QString(int)>& printOf) {
        return printBody(printOf);
    };
    // The rebuild reads Toc as a table of its own and decides the rows its element never holds.
    record_.statementsWrappers = statementsWrappers;
    record_.ticksAfterRebuild = [](ContentsForm&, const QString&) { TicksFromRebuiltToc(); };
    record_.guarantorWindow = [](ContentsForm& w) { return w.lineForm(GuarantorItem); };
    // Ties each line of the record to its item by position; record, list and TocItems() share one
    // numbering.
    for (int i = 0; i < ItemCount; ++i)
        record_.lines[i].tocCode = TocItems()[i].code;
    // Lets sections ask for another item's tick by code. It is in place before the context goes to
    // Build(), where the windows are made.
    context->isTicked = [this](const QString& code) { return ZmistItemChecked(code); };

    // The building adds its own steps, a line laid and a line read each.
    ProgressRun progress(u"Виконується завантаження даних"_s, ItemCount);

    // The template tables are laid before the windows are built, since a window reads its tables
    // as it is made.
    Folders::CopyAllFiles(Folders::GetTemplatesPath(TemplatesFolder), context->workDir, false, Folders::Laying::Fresh);
    building_ = true;
    ContentsWindow::Build(std::move(context), rebuild);
    // Items whose class is a placeholder get their window here, through makeItemWindow().
    for (int i = 0; i < ItemCount; ++i)
        if (const QString cls = StartClass(i, issuerType, statementType); IsPlaceholder(cls))
            setLineForm(i, makeItemWindow(cls, i, TocItems()[i].code));
    // Enabling waits until the line windows exist, because a missing window or an empty form
    // disables the line whatever the issuer type, bonds, certificates and fund say.
    for (int i = 0; i < ItemCount; ++i) {
        tBaseForm* w = lineForm(i);
        setLineEnabled(
            i, w && !w->IsEmptyForm() && IsEnabledToc(TocItems()[i].code, issuerType, bonds, certificates, fon));
        ProgressRun::step();
    }
    // Has to follow the enabling loop, as it returns at once for a disabled line. With false it
    // asks nothing: without stored rows the placeholder stays until the item is opened.
    CreateTprForm(false);
    prepareExtparts();
    setTicked(TitleItem, true);
    building_ = false;
    tellReadFaults();

    // The note is loaded last, from its own table; an empty table clears the field and the note's
    // tick.
    data::DataSet& tocz = *dmAnnual().adodsTocz;
    reopen(tocz);
    setNote(tocz.isEmpty() ? QString() : textOf(tocz, u"prim"_s));
}

tBaseForm* TfAZmist854::makeItemWindow(const QString& className, int item, const QString& tocCode)
{
    // A window that cannot read its tables goes again.
    std::unique_ptr<tBaseForm> w(className == FakeClass ? new TFakeForm(this)
                                     : className == FakeTprClass
                                     ? new TFakeTprForm(this)
                                     : MakeLineWindow(className, GetTocCaption(item), this));
    // A stub is told which tables and elements it stands in for before anything is copied or read,
    // because both steps below depend on them.
    if (auto* stub = qobject_cast<TStubSection*>(w.get())) {
        const StandIn kept = StandInOf(className);
        stub->SetStandIn(kept.tables, kept.elements);
    }
    KeyLineWindow(*w, reportContext());
    w->SetTocCode(tocCode);
    // Passes Overwrite 0, so that tables already holding the report's data are not replaced by
    // empty templates.
    if (w->NeedsTemplateCopy())
        w->CopyEmptyTableRik(Folders::GetTemplatesPath(TemplatesFolder), Selection::instance().WorkDir, 0);
    w->ReadFromTable();
    return w.release();
}

void TfAZmist854::useVlasnTpr()
{
    // The simple variant serves item 39 alone: items 40 and 41 are out of this report.
    setLineForm(HoldchItem, makeItemWindow(VlasnTprClass, HoldchItem, TocItems()[HoldchItem].code));
    // The two neighbours lose window, enabling and tick together; a tick left behind would file an
    // item that cannot be opened.
    for (int item : {HoldchItem + 1, HoldchItem + 2}) {
        setLineForm(item, nullptr);
        setLineEnabled(item, false);
        setTicked(item, false);
    }
}

void TfAZmist854::CreateTprForm(bool onDemand)
{
    // Works on the placeholder alone, so once a real window is in place further calls change
    // nothing.
    if (!isLineEnabled(HoldchItem) || !qobject_cast<TFakeTprForm*>(lineForm(HoldchItem)))
        return;
    // The report's own folder, also after a save into another one.
    const QString folder = Selection::instance().WorkDir;
    // Stored rows decide before the user does, and vlasntpr.dbf is looked at first: if both tables
    // hold rows, the simple variant wins. Without rows, an issuer of type 0 is asked, and any
    // other type falls through with false to the simple variant.
    bool shared = false;
    if (holdsRows(folder, u"vlasntpr.dbf"_s, u"adodsVlasn_tpr"_s)) {
        shared = false;
    } else if (holdsRows(folder, u"holdch.dbf"_s, u"adodsHoldch"_s)) {
        shared = true;
    } else if (!onDemand) {
        return;
    } else if (issuerType_ == 0) {
        // Yes chooses the shared window, No the simple one. Any other answer leaves the
        // placeholder, and openLine() then shows nothing.
        switch (msg::confirm(this,
                             u"Інформація розкривається ПАТ, щодо акцій якого здійснено публічну пропозицію акцій, "
                             u"згідно статті 64-1 Закону України \"Про акціонерні товариства\" ?"_s,
                             msg::Buttons::YesNoCancel)) {
        case msg::Answer::Yes:
            shared = true;
            break;
        case msg::Answer::No:
            break;
        default:
            return;
        }
    }
    if (!shared) {
        useVlasnTpr();
        return;
    }
    // One window is set on all three lines, so what is entered through one item is seen by the
    // others; openLine() tells it which reason to show.
    tBaseForm* w = makeItemWindow(HoldchClass, HoldchItem, TocItems()[HoldchItem].code);
    for (int item = HoldchItem; item <= HoldchItem + 2; ++item)
        setLineForm(item, w);
}

void TfAZmist854::CreateTpr2Form(int item)
{
    if (!isLineEnabled(item) || !qobject_cast<TFakeTprForm*>(lineForm(item)))
        return;
    // No question is asked here: the simple variant serves the first holding item alone, so
    // opening the second or third already settles on the shared window.
    tBaseForm* w = makeItemWindow(HoldchClass, item, TocItems()[item].code);
    for (int i = HoldchItem; i <= HoldchItem + 2; ++i)
        setLineForm(i, w);
}

// ---- item state ----

bool TfAZmist854::ZmistItemChecked(const QString& code) const
{
    // An unknown code counts as not ticked.
    const int item = ItemOf(code);
    return item >= 0 && isTicked(item);
}

void TfAZmist854::CheckItems(const QString& code, bool ticked)
{
    for (const QString& related : GetRelatedItems(code)) {
        const int item = ItemOf(related);
        if (item < 0)
            continue;
        // Ticking spreads at once, but clearing is held back while another source is ticked: if A
        // and B both lead to C, unticking A leaves C ticked as long as B is.
        bool tick = ticked;
        if (!tick)
            for (const QString& first : GetReverseRelatedItems(related))
                tick = tick || ZmistItemChecked(first);
        setTicked(item, tick);
    }
}

void TfAZmist854::CheckItemAndParents(const QString& code, bool ticked)
{
    // The item's own tick is set before the related ones are worked out, since CheckItems() reads
    // it back through the reverse relations; in the other order a cleared item would still hold
    // its relations ticked.
    if (const int item = ItemOf(code); item >= 0)
        setTicked(item, ticked);
    CheckItems(code, ticked);
}

void TfAZmist854::setNote(const QString& note)
{
    // Equal text is not set again, which would reset cursor and undo history. As no change signal
    // comes in that case, the tick is set explicitly below.
    if (dbmPrim->toPlainText() != note)
        dbmPrim->setPlainText(note);
    setTicked(PrimItem, !note.isEmpty());
}

void TfAZmist854::CheckZmist()
{
    TdmAnnual& dm = dmAnnual();
    data::DataSet& toc = *dm.adodsToc;
    data::DataSet& tocz = *dm.adodsTocz;
    reopen(toc);
    reopen(tocz);
    // Raised so that the ticks set below do not set off the spreading in the itemChanged handler.
    // Item 0 is left out of the clearing and keeps its tick.
    building_ = true;
    for (int i = 1; i < ItemCount; ++i)
        setTicked(i, false);
    bool noteTaken = false;
    QString note = tocz.isEmpty() ? QString() : textOf(tocz, u"prim"_s);

    // A report saved with the older contents table: its flags fill Toc.
    if (toc.isEmpty() && files::existsNoCase(files::toPath(TargetDir), u"zmist.dbf"_s)) {
        data::DataSet& zmist = *dm.adodsZmist;
        reopen(zmist);
        if (!zmist.isEmpty()) {
            zmist.first();
            // Several older flags may stand for one item, and it counts as present if at least one
            // of them is 1. Rows are written for absent items too, so Toc is no longer empty and
            // this conversion does not run again on the next reading.
            for (int i = 1; i < ItemCount; ++i) {
                const QString& code = TocItems()[i].code;
                bool present = false;
                for (const ZmistField& f : TocZmistMap())
                    present = present || (f.code == code && intOf(zmist, f.field) == 1);
                toc.append();
                toc.setValue(u"e_edrpou"_s, Edrpou);
                toc.setValue(u"zvit_god"_s, ZvitGod);
                toc.setValue(u"itemcode"_s, ItemPrefix + code);
                toc.setValue(u"itemexis"_s, present ? 1 : 0);
                toc.post();
                setTicked(i, present);
                CheckItems(code, present);
            }
            toc.applyUpdates();
            toc.first();
            note = textOf(zmist, u"prim"_s);
            // Tocz is brought in line with the older note, and noteTaken then keeps the rows of
            // Toc from replacing it below.
            replaceNote(tocz, Edrpou, ZvitGod, note);
            noteTaken = true;
        }
        zmist.close();
    }

    // Goes over stored rows and not over items, so missing or unknown codes do no harm. Rows can
    // add a tick but not remove one, as all were cleared at the start.
    for (int r = 0; r < toc.recordCount(); ++r) {
        toc.setRecNo(r + 1);
        QString code = textOf(toc, u"itemcode"_s).trimmed();
        if (code.startsWith(ItemPrefix))
            code = code.mid(ItemPrefix.size());
        const int item = ItemOf(code);
        const bool present = intOf(toc, u"itemexis"_s) == 1;
        if (item >= 0 && present)
            setTicked(item, true);
        if (item == PrimItem && present && !noteTaken) {
            note = textOf(toc, u"prim"_s);
            replaceNote(tocz, Edrpou, ZvitGod, note);
            noteTaken = true;
        }
    }
    building_ = false;
    setNote(note);
}

// ---- opening an item ----

void TfAZmist854::openLine(int line)
{
    if (line < 0 || line >= lineCount() || line >= ItemCount || !isLineEnabled(line))
        return;
    const QString& code = TocItems()[line].code;
    // A reminder alone: the item opens afterwards all the same. A null list means that nothing is
    // told for this issuer type.
    if (const QStringList* mandatory = TocMandatoryCodes(issuerType_); mandatory && !mandatory->contains(code))
        msg::information(this,
                         u"Для "_s + EmitentTypeNames()[issuerType_]
                             + u" заповнення рокриття цієї інформації не є обов'язковим."_s,
                         msg::Buttons::Yes);
    guarded([this, line] {
        // The second and third holding items are shown through the first line, which carries the
        // same shared window.
        int shown = line;
        if (line == HoldchItem + 1 || line == HoldchItem + 2) {
            CreateTpr2Form(line);
            shown = HoldchItem;
        } else if (line == HoldchItem) {
            CreateTprForm(true);
        }
        tBaseForm* w = lineForm(shown);
        if (!w || qobject_cast<TFakeForm*>(w) || qobject_cast<TFakeTprForm*>(w))
            return;
        // The distance from the first holding item gives the reason: first item 1, second 2, third
        // 3. These are the numbers TicksFromRebuiltToc() reads back from the reason column.
        if (auto* holdings = qobject_cast<TfAHoldch854*>(w))
            holdings->setReason(line - HoldchItem + 1);
        w->exec();
    });
}

// ---- change of statement type ----

void TfAZmist854::btnChangeFinClick()
{
    const int previous = Selection::instance().aE_OZN;
    const std::optional<int> type = AskNewStatementType(this, previous);
    if (!type)
        return;
    const QString className = TocFinClass(*type);
    // The new container reads its tables before the old one goes. The earlier type's tables stay
    // in the folder; only the new container reads and writes.
    tBaseForm* made = nullptr;
    // The new window is made inside the callback. If the change is refused or given up, the return
    // below leaves the old container and the recorded class name as they were.
    const bool changed = ChangeReportStatementType(this, true, previous, *type, reportContext().get(), [&] {
        made = makeItemWindow(className, FinItem, TocItems()[FinItem].code);
    });
    if (!changed)
        return;
    record_.lines[FinItem].className = className;
    setLineForm(FinItem, nullptr);
    setLineForm(FinItem, made);
    msg::confirm(this, u"Зміну типу фінансової звітності завершено!"_s, msg::Buttons::Ok);
}

// ---- the contents tables ----

void TfAZmist854::writeContents(const QString& workDir, const QString& resultDir)
{
    // The last argument false is the one CopyEmptyTableRik() uses for overwriting, so the working
    // tables are first replaced by empty ones and the rows written below do not pile up on those
    // of an earlier save.
    const QString templates = Folders::GetTemplatesPath(TemplatesFolder);
    for (const QString& file : ContentsFiles)
        Folders::CopyFileDbf(QDir(templates).filePath(file), QDir(workDir).filePath(file), false);
    TdmAnnual& dm = dmAnnual();
    data::TableCommand& command = *dm.ADOCommand1;
    const QString note = dbmPrim->toPlainText();

    // A row per item; an unticked item's row carries the note, as does the note's own row. An item
    // whose section is not built yet is present only with the data it passes through.
    data::DataSet& toc = *dm.adodsToc;
    reopen(toc);
    for (int i = 0; i < ItemCount; ++i) {
        const auto* stub = qobject_cast<const TStubSection*>(lineForm(i));
        // A ticked stub without data is filed as absent, though its tick stays in the list.
        const bool ticked = isTicked(i) && (!stub || stub->HoldsData());
        toc.append();
        toc.setValue(u"itemcode"_s, ItemPrefix + TocItems()[i].code);
        toc.setValue(u"itemexis"_s, ticked ? 1 : 0);
        if (!ticked || i == PrimItem)
            toc.setValue(u"prim"_s, note);
        toc.post();
    }
    ThrowIfRefused(WriteDataSetToTable(*this, command, toc));

    data::DataSet& tocz = *dm.adodsTocz;
    reopen(tocz);
    tocz.append();
    tocz.setValue(u"prim"_s, note);
    tocz.post();
    // The copy to the result folder comes after both writes, so a refused one throws before
    // half-written contents reach that folder.
    ThrowIfRefused(WriteDataSetToTable(*this, command, tocz));
    Folders::CopyReportFiles(ContentsFiles, workDir, resultDir);
}

void TfAZmist854::contentsElement(xml::Element root)
{
    // The rows of Toc, with the rows the names table adds and drops after them.
    data::DataSet& toc = *dmAnnual().adodsToc;
    // An open dataset is used as it stands and not reopened, so the rows that writeContents() has
    // just put in it go into the element.
    if (!toc.isActive())
        toc.open();
    DataSetToXML(*this, toc, root, true);
}

QString TfAZmist854::printBody(const std::function<QString(int)>& printOf)
{
    QString body;
    // Holds the orientation of the text so far, and a section break is written where the next item
    // differs. Items in portrait, landscape, landscape, portrait give two breaks; a report that
    // stays in portrait gives none.
    bool portrait = true;
    for (int i = 1; i < ItemCount && i < lineCount(); ++i) {
        if (!isTicked(i))
            continue;
        // The holding-change items share one window, printed (as checked) once.
        if ((i == HoldchItem + 1 && isTicked(HoldchItem))
            || (i == HoldchItem + 2 && (isTicked(HoldchItem) || isTicked(HoldchItem + 1))))
            continue;
        tBaseForm* w = lineForm(i);
        if (!w || Zmist854NotPrinted.contains(w->TocCode))
            continue;
        if (const bool p = w->IsPortrait(); p != portrait) {
            body += u"\\pard\\sect\r\n"_s
                + (p ? u"\\sectd\\lndscpsxn\\pgwsxn11905\\pghsxn16837"_s
                     : u"\\sectd\\lndscpsxn\\pgwsxn16837\\pghsxn11905"_s)
                + u"\r\n"_s;
            portrait = p;
        }
        body += printOf(i);
        if (!RunOn.contains(w->TocCode))
            body += u"\\pard\\par \r\n"_s;
    }
    return body;
}

// ---- showing ----

void TfAZmist854::showEvent(QShowEvent* e)
{
    ContentsWindow::showEvent(e);
    FormShow();
}

void TfAZmist854::FormShow()
{
    // Done at each showing, because the constructor runs before the year and the issuer's code are
    // known.
    setWindowTitle(u"Зміст. Річна регулярна інформація за %1 рік емітента %2"_s.arg(ZvitGod).arg(Edrpou));
}

// ---- after a rebuild ----

void TicksFromRebuiltToc()
{
    TdmAnnual& dm = dmAnnual();
    data::DataSet& toc = *dm.adodsToc;
    reopen(toc);
    // Records which codes the file itself brought, with their flag, under the spelling read from
    // it. A row filed as absent is still a key here, which matters for the last loop.
    QHash<QString, bool> present;
    QString note;
    for (int r = 0; r < toc.recordCount(); ++r) {
        toc.setRecNo(r + 1);
        const QString code = textOf(toc, u"itemcode"_s).trimmed();
        present[code] = intOf(toc, u"itemexis"_s) == 1;
        if (note.isEmpty())
            note = textOf(toc, u"prim"_s);
        // The statements' row is written under a code of its own.
        if (code == u"FIN"_s) {
            toc.edit();
            toc.setValue(u"itemcode"_s, ItemPrefix + code);
            toc.post();
        }
    }
    // An older contents table is read by the opening's own path, which runs only while Toc is empty.
    if (toc.isEmpty())
        return;
    // A sub-table's row of a file an earlier version saved says only that its dataset held rows,
    // ticked or not; an unticked item wrote its element without rows, so the tick is the rows the
    // rebuild gave the sub-table.
    const auto any = [&present, &dm](std::initializer_list<const char16_t*> codes) {
        // True as soon as one listed sub-table holds rows. Codes the file marked absent are passed
        // over unread. For DTSOWNER_UR the prefix is cut off and the dataset adodsOWNER_UR is
        // looked up; a missing dataset or file counts as no rows.
        bool found = false;
        for (const char16_t* c : codes) {
            const QString code = QString::fromUtf16(c);
            if (found || !present.value(code))
                continue;
            data::DataSet* sub = dm.ds(u"adods"_s + code.mid(3));
            if (!sub || !files::existsNoCase(files::toPath(Selection::instance().WorkDir), sub->tableName() + u".dbf"_s))
                continue;
            reopen(*sub);
            found = !sub->isEmpty();
            sub->close();
        }
        return found;
    };
    // The holding-change rows by the reason they were given for.
    bool byReason[4] = {false, false, false, false};
    if (data::DataSet* holdch = dm.ds(u"adodsHoldch"_s);
        holdch && files::existsNoCase(files::toPath(Selection::instance().WorkDir), u"holdch.dbf"_s)) {
        reopen(*holdch);
        for (int r = 0; r < holdch->recordCount(); ++r) {
            holdch->setRecNo(r + 1);
            const int reason = intOf(*holdch, u"reason"_s);
            // Reasons outside 1 to 3, and a null read as 0, count as 1. Rows with reasons 2 and 7
            // thus mark entries 2 and 1, and entry 0 stays unused.
            byReason[reason >= 1 && reason <= 3 ? reason : 1] = true;
        }
        holdch->close();
    }
    // Rows of the simple variant tick the first holding item and rule out the other two, just as
    // useVlasnTpr() does in the window.
    const bool simple = any({u"DTSVLASN_TPR"});
    const QList<std::pair<QString, bool>> decided{
        {u"DTSOWNER"_s, any({u"DTSOWNER_UR", u"DTSOWNER_FZ", u"DTSOWFZ_ALL"})},
        {u"DTSHOLDCH1"_s, simple || byReason[1]},
        {u"DTSHOLDCH2"_s, !simple && byReason[2]},
        {u"DTSHOLDCH3"_s, !simple && byReason[3]},
        {u"DTSO_FON"_s, any({u"DTSO_FON_UR", u"DTSO_FON_FZ", u"DTSOFON_ALL"})},
        {u"DTSPRIM"_s, !note.isEmpty()},
    };
    for (const auto& [code, ticked] : decided) {
        // A row the file already holds keeps its value, even 0; the decision fills gaps and does
        // not overrule what was filed.
        if (present.contains(code))
            continue;
        toc.append();
        toc.setValue(u"itemcode"_s, code);
        toc.setValue(u"itemexis"_s, ticked ? 1 : 0);
        if (code == u"DTSPRIM"_s)
            toc.setValue(u"prim"_s, note);
        toc.post();
    }
    // Writes the changed FIN code and the added rows back to the table in one go, so CheckZmist(),
    // which reopens Toc, will find them.
    toc.applyUpdates();
}

} // namespace vz
