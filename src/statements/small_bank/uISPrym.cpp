#include "statements/small_bank/uISPrym.h"

#include "statements/small_bank/BankFormSupport.h"
#include "statements/small_bank/StatementFormSupport.h"
#include "statements/small_bank/uISPrefEdit.h"
#include "statements/small_bank/uISPrymEdit.h"

#include "print/statements/BankLayouts.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/LayoutValues.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/data/RowWriters.h"
#include "framework/sections/XmlTables.h"
#include "framework/sections/uWrongs.h"
#include "platform/data/DataSet.h"
#include "platform/data/FieldValues.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace vz::smallbank {

namespace {

using form::Control;
using form::Kind;

const QString NN = u"NN"_s;
const QString Notes = u"adodsISPRYM"_s;
const QString References = u"adodsISPREF"_s;
const QString KindBox = u"cbK_OZN"_s;
const QString DateLabel = u"lDate"_s;
const QString ISPrymCaption = u"Примітки до фінансової звітності"_s;

// The current row's field as text ("2" for a note number), empty without a row.
QString currentText(data::DataSet& ds, const QString& field)
{
    const auto f = ds.findField(field);
    return f && !ds.isEmpty() ? f->asString() : QString();
}

QString rowText(const data::DataSet& ds, int row, const std::optional<data::Field>& f)
{
    return f ? data::values::asString(f->kind(), ds.rowValue(row, f->index())) : QString();
}

// Every reference, not only the current note's, while it lives; the current note's again after.
class AllReferences final {
public:
    explicit AllReferences(data::DataSet& references) : references_(references)
    {
        PostRow(references_);
        references_.setMaster(nullptr, QString(), QString());
    }
    ~AllReferences() { references_.setMaster(dmFinzvitISB().adodsISPRYM, NN, NN); }
    AllReferences(const AllReferences&) = delete;
    AllReferences& operator=(const AllReferences&) = delete;

private:
    data::DataSet& references_;
};

// The notes in ascending order of their numbers (an empty one first, equal ones as they were).
// The dataset keeps its rows in the order read, so the rows take on the values in sorted order;
// already sorted (as every saved table is), nothing is touched.
void sortByNumber(data::DataSet& ds)
{
    const auto nn = ds.findField(NN);
    if (!nn)
        return;
    PostRow(ds);
    const int count = ds.recordCount();
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QVariant x = ds.rowValue(a, nn->index());
        const QVariant y = ds.rowValue(b, nn->index());
        if (data::values::isBlank(x) || data::values::isBlank(y))
            return data::values::isBlank(x) && !data::values::isBlank(y);
        return data::values::toDouble(x) < data::values::toDouble(y);
    });
    if (std::is_sorted(order.begin(), order.end()))
        return;
    const int current = ds.recNo() - 1;
    QList<QVariantList> rows;
    for (int r = 0; r < count; ++r) {
        QVariantList values;
        for (int f = 0; f < ds.fieldCount(); ++f)
            values << ds.rowValue(r, f);
        rows << values;
    }
    for (int r = 0; r < count; ++r) {
        ds.setRecNo(r + 1);
        ds.edit();
        for (int f = 0; f < ds.fieldCount(); ++f)
            ds.field(f).setValue(rows[order[r]][f]);
        ds.post();
    }
    ds.setRecNo(int(order.indexOf(current)) + 1);
}

// The dialog's statement, line code and added-line number into the reference being edited, posted.
void storeReference(data::DataSet& r, TfISPrefEdit& dialog)
{
    r.setValue(u"FORM"_s, dialog.GetFormCode());
    r.setValue(u"POINT"_s, dialog.editPoint->text());
    r.setValue(u"POINT_NN"_s, dialog.editPointNN->text());
    r.post();
}

} // namespace

BankFormSpec makeISPrym()
{
    BankFormSpec f;
    f.className = u"TfISPrym"_s;
    f.caption = ISPrymCaption;
    f.tables = {u"ISPRYM"_s, u"ISPREF"_s};
    f.files = BankTableFiles(u"ISPRYM"_s) << BankTableFiles(u"ISPREF"_s).first();
    f.olderRead = false;
    f.ownWindow = true;
    f.layout = &LayoutISPrymNotes;
    return f;
}

TfISPrym::TfISPrym(const BankFormSpec& spec, QWidget* parent) : BankStatementWindow(spec, parent)
{
    // Whatever way a note's references change, the buttons follow (also while the module closes its
    // datasets, so the datasets are held here rather than looked up).
    notesSet_ = &notes();
    referencesSet_ = &references();
    connect(referencesSet_, &data::DataSet::rowsReset, this, &TfISPrym::UpdateButtons);
    connect(notesSet_, &data::DataSet::rowsReset, this, &TfISPrym::UpdateButtons);
}

// ---- reading ----

bool TfISPrym::ReadFromTable()
{
    BankStatementWindow::ReadFromTable();
    setKindBox();
    return true;
}

void TfISPrym::ReopenTables()
{
    EnsureKey();
    Opened(notes());
    Opened(references());
    setKindBox();
}

int TfISPrym::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    return tBaseForm::LoadOldTable(OldDir, ReportDir);
}

void TfISPrym::setKindBox()
{
    // The statement of financial position decides; without it the notes, which share one kind.
    data::DataSet* balance = dmFinzvitISB().ds(u"adodsISBB"_s);
    if (balance && balance->isActive() && !balance->isEmpty())
        kindIndex_ = FirstText(balance, u"K_OZN"_s).toInt() - 1;
    else if (notes().isActive() && !notes().isEmpty())
        kindIndex_ = currentText(notes(), u"K_OZN"_s).toInt() - 1;
    else
        kindIndex_ = 1;
    if (notesView_)
        if (auto* box = notesView_->widgetAs<QComboBox>(KindBox))
            box->setCurrentIndex(kindIndex_ == 0 || kindIndex_ == 1 ? kindIndex_ : -1);
}

// ---- numbering, the save and Report.xml ----

void TfISPrym::stamp(data::DataSet& ds, int kind)
{
    ds.setValue(u"PERIOD_Y"_s, ZvitGod);
    ds.setValue(u"PERIOD_Q"_s, PeriodQuarter());
    ds.setValue(u"K_OZN"_s, kind);
}

void TfISPrym::RenumberNotes()
{
    data::DataSet& n = notes();
    data::DataSet& r = references();
    sortByNumber(n);
    // The balance's kind as it is now: it may have changed since the box was last set.
    setKindBox();
    const int kind = kindIndex_ == 0 || kindIndex_ == 1
        ? kindIndex_ + 1
        : FirstText(dmFinzvitISB().ds(u"adodsISBB"_s), u"K_OZN"_s).toInt();
    QList<std::pair<QVariant, int>> renumbered; // a note's old number and its new one
    for (int row = 1; row <= n.recordCount(); ++row) {
        n.setRecNo(row);
        const QVariant old = n.value(NN);
        n.edit();
        n.setValue(NN, row);
        stamp(n, kind);
        n.post();
        renumbered << std::pair{old, row};
    }
    // Each reference follows the first note it belonged to, once: a reference moved to a new
    // number is never taken for a note whose old number that is.
    for (int row = 1; row <= r.recordCount(); ++row) {
        r.setRecNo(row);
        const QVariant old = r.value(NN);
        r.edit();
        stamp(r, kind);
        for (const auto& [was, now] : renumbered)
            if (data::values::sameKey(old, was)) {
                r.setValue(NN, now);
                break;
            }
        r.post();
    }
    dmFinzvitISB().MaxNN = n.recordCount();
    QStringList numbers;
    for (int now = 1; now <= n.recordCount(); ++now)
        numbers << QString::number(now);
    for (int row = r.recordCount(); row >= 1; --row) {
        r.setRecNo(row);
        if (!numbers.contains(currentText(r, NN)))
            r.deleteRecord();
    }
    if (!n.isEmpty())
        n.first();
}

int TfISPrym::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    EnsureKey();
    data::DataSet& n = Opened(notes());
    data::DataSet& r = Opened(references());
    PostRow(n);
    WriteReport written;
    {
        AllReferences all(r);
        RenumberNotes();
        written.append(WriteFinDataSetToTable(*this, n));
        written.append(WriteFinDataSetToTable(*this, r));
    }
    Folders::CopyReportFiles(spec().files, ReportDir, ResultDir);
    ThrowIfRefused(written);
    return 1;
}

bool TfISPrym::IsDataEmpty()
{
    return !notes().isActive() || notes().isEmpty();
}

xml::Element TfISPrym::WriteToXML(xml::Element Node, bool WithRows)
{
    EnsureKey();
    data::DataSet& n = Opened(notes());
    data::DataSet& r = Opened(references());
    PostRow(n);
    AllReferences all(r);
    RenumberNotes();
    DataSetToXML(*this, n, Node, WithRows);
    DataSetToXML(*this, r, Node, WithRows);
    return Node;
}

// ---- the printout and the check ----

QStringList TfISPrym::PrintFile()
{
    EnsureKey();
    data::DataSet& n = Opened(notes());
    data::DataSet& r = Opened(references());
    PostRow(n);
    AllReferences all(r);
    const auto noteNN = n.findField(NN);
    const auto text = n.findField(u"PRYM"_s);
    const auto refNN = r.findField(NN);
    const auto form = r.findField(u"FORM"_s);
    const auto point = r.findField(u"POINT"_s);
    const auto pointNN = r.findField(u"POINT_NN"_s);
    QString blocks;
    for (int note = 0; note < n.recordCount(); ++note) {
        const QVariant number = noteNN ? n.rowValue(note, noteNN->index()) : QVariant();
        QString lines;
        for (int ref = 0; ref < r.recordCount(); ++ref)
            if (refNN && data::values::sameKey(r.rowValue(ref, refNN->index()), number))
                lines += NoteReferenceLine(NoteStatementName(rowText(r, ref, form)), rowText(r, ref, point),
                                           rowText(r, ref, pointNN));
        blocks += NoteBlock(rowText(n, note, noteNN), lines, rowText(n, note, text));
    }
    QStringList list;
    spec().layout(list);
    return {layout::fill(list, {PeriodText(true), blocks})};
}

QStringList TfISPrym::ReferenceFindings()
{
    data::DataSet& r = Opened(references());
    AllReferences all(r);
    const auto nn = r.findField(NN);
    const auto point = r.findField(u"POINT"_s);
    QStringList findings;
    for (int row = 0; row < r.recordCount(); ++row) {
        const QString code = rowText(r, row, point);
        const QString note = rowText(r, row, nn);
        if (code.isEmpty())
            findings << u"   Не заповнене поле \""_s + ReferencePointCaption()
                    + u"\" для строки з номером примітки "_s + note;
        else if (!HoldsLineCode(code))
            findings << u"   Поле \""_s + ReferencePointCaption() + u"\" невірно заповнене для строки з номером примітки "_s
                    + note + u". Текст має містити 4 символи від 0 до 9 або від A до Z"_s;
    }
    return findings;
}

bool TfISPrym::Check()
{
    EnsureKey();
    const QStringList findings = ReferenceFindings();
    TfWrongs* wrongs = fWrongs();
    return wrongs ? wrongs->writeBlock(u"Примітки до фінансової звітності (перелік посилань)"_s, findings, false)
                  : findings.isEmpty();
}

// ---- the window ----

void TfISPrym::buildWindow()
{
    const auto button = [](const char* name, const QString& caption) {
        return Control{.kind = Kind::Button, .label = caption, .name = QString::fromLatin1(name)};
    };
    QList<std::pair<QString, QString>> statements;
    for (const auto& [code, name] : NoteStatements())
        statements << std::pair{code, name};
    form::FormSpec w;
    w.caption = ISPrymCaption;
    w.dataSet = Notes;
    w.controls = {
        {.kind = Kind::Choice,
         .readOnly = true,
         .name = KindBox,
         .choices = {{u"1"_s, u"Консолідований"_s}, {u"2"_s, u"Звичайний"_s}},
         .width = 200},
        {.kind = Kind::Heading, .label = ISPrymCaption, .name = u"lHeader"_s},
        {.kind = Kind::Label, .name = DateLabel},
        {.kind = Kind::Grid,
         .readOnly = true,
         .name = u"dbgeISPrym"_s,
         .columns = {{.field = NN, .caption = u"Номер примітки за порядком"_s}},
         .navigator = 0},
        {.kind = Kind::Row,
         .controls = {button("btnPrymAdd", u"Додати"_s), button("btnPrymEdit", u"Редагувати"_s),
                      button("btnPrymDelete", u"Видалити"_s)}},
        {.kind = Kind::Memo, .field = u"PRYM"_s, .label = u"Текст примітки:"_s, .readOnly = true,
         .name = u"dbmmoPRYM"_s},
        {.kind = Kind::Grid,
         .label = u"Перелік посилань:"_s,
         .readOnly = true,
         .dataSet = References,
         .name = u"dbgeISPref"_s,
         .columns = {{.field = u"FORM"_s, .caption = ReferenceFormCaption(), .choices = statements},
                     {.field = u"POINT"_s, .caption = ReferencePointCaption()},
                     {.field = u"POINT_NN"_s, .caption = ReferencePointNNCaption()}},
         .navigator = 0},
        {.kind = Kind::Row,
         .controls = {button("btnPrefAdd", u"Додати"_s), button("btnPrefEdit", u"Редагувати"_s),
                      button("btnPrefDelete", u"Видалити"_s)}},
    };
    w.okButton = u"btnOk"_s;
    w.okCaption = u"OK"_s;
    w.minimumSize = QSize(1000, 760);
    form::FormHandlers handlers;
    handlers.ok = [this] { accept(); };
    handlers.actions = {{u"btnPrymAdd"_s, [this] { btnPrymAddClick(); }},
                        {u"btnPrymEdit"_s, [this] { btnPrymEditClick(); }},
                        {u"btnPrymDelete"_s, [this] { btnPrymDeleteClick(); }},
                        {u"btnPrefAdd"_s, [this] { btnPrefAddClick(); }},
                        {u"btnPrefEdit"_s, [this] { btnPrefEditClick(); }},
                        {u"btnPrefDelete"_s, [this] { btnPrefDeleteClick(); }},
                        {u"dbgeISPrym"_s, [this] { btnPrymEditClick(); }},
                        {u"dbgeISPref"_s, [this] { btnPrefEditClick(); }}};
    form::FormBuilder builder(*this, form::FormSources::of(dmFinzvitISB()));
    notesView_ = &builder.build(w, handlers);
    for (const char* grid : {"dbgeISPrym", "dbgeISPref"})
        if (auto* view = notesView_->widgetAs<QTableView>(QString::fromLatin1(grid))) {
            view->setSelectionBehavior(QAbstractItemView::SelectRows);
            view->horizontalHeader()->setStretchLastSection(true);
        }
    if (auto* refs = notesView_->widgetAs<QTableView>(u"dbgeISPref"_s))
        for (int c = 0; c < 3; ++c)
            refs->setColumnWidth(c, 300);
}

void TfISPrym::showEvent(QShowEvent* e)
{
    BankStatementWindow::showEvent(e); // builds the window the first time
    FormShow();
}

void TfISPrym::FormShow()
{
    EnsureKey();
    Opened(notes());
    Opened(references());
    UpdateButtons();
    sortByNumber(notes());
    if (auto* date = notesView_ ? notesView_->widgetAs<QLabel>(DateLabel) : nullptr)
        date->setText(PeriodText(true));
    setKindBox();
}

void TfISPrym::UpdateButtons()
{
    if (!notesView_ || !notesSet_ || !referencesSet_)
        return;
    const bool anyNote = notesSet_->isActive() && !notesSet_->isEmpty();
    const bool anyReference = anyNote && referencesSet_->isActive() && !referencesSet_->isEmpty();
    for (const char* name : {"btnPrymEdit", "btnPrymDelete", "btnPrefAdd"})
        if (auto* b = notesView_->widgetAs<QPushButton>(QString::fromLatin1(name)))
            b->setEnabled(anyNote);
    for (const char* name : {"btnPrefEdit", "btnPrefDelete"})
        if (auto* b = notesView_->widgetAs<QPushButton>(QString::fromLatin1(name)))
            b->setEnabled(anyReference);
}

// A button disabled for want of a note or a reference does nothing, by a double click either.
void TfISPrym::btnPrymAddClick()
{
    TfISPrymEdit dialog(this);
    TdmFinzvitISB& dm = dmFinzvitISB();
    dialog.editNN->setText(QString::number(dm.MaxNN + 1));
    if (dialog.exec() == QDialog::Accepted) {
        data::DataSet& n = Opened(notes());
        n.append();
        dm.MaxNN += 1;
        n.setValue(NN, dm.MaxNN);
        stamp(n, kindIndex_ + 1);
        n.setValue(u"PRYM"_s, dialog.memoPRYM->toPlainText());
        n.post();
    }
    UpdateButtons();
}

void TfISPrym::btnPrymEditClick()
{
    data::DataSet& n = notes();
    if (!n.isActive() || n.isEmpty())
        return;
    TfISPrymEdit dialog(this);
    dialog.editNN->setText(currentText(n, NN));
    dialog.memoPRYM->setPlainText(currentText(n, u"PRYM"_s));
    if (dialog.exec() != QDialog::Accepted)
        return;
    n.edit();
    n.setValue(u"PRYM"_s, dialog.memoPRYM->toPlainText());
    n.post();
}

void TfISPrym::btnPrymDeleteClick()
{
    deleteAsked(notes()); // the module's handler takes the note's references along
}

void TfISPrym::deleteAsked(data::DataSet& ds)
{
    if (ds.isActive() && !ds.isEmpty()
        && msg::confirm(this, u"Ви впевнені, що бажаєте видалити цей запис ?"_s, msg::Buttons::YesNo) == msg::Answer::Yes)
        ds.deleteRecord();
    UpdateButtons();
}

void TfISPrym::btnPrefAddClick()
{
    data::DataSet& n = notes();
    if (!n.isActive() || n.isEmpty())
        return;
    data::DataSet& r = Opened(references());
    TfISPrefEdit dialog(r, this);
    dialog.editNN->setText(currentText(n, NN));
    dialog.EditMode = 0;
    dialog.SetFormCode(QString());
    if (dialog.exec() == QDialog::Accepted) {
        const QVariant note = n.value(NN);
        r.append();
        r.setValue(NN, note);
        stamp(r, kindIndex_ + 1);
        storeReference(r, dialog);
    }
    UpdateButtons();
}

void TfISPrym::btnPrefEditClick()
{
    data::DataSet& r = references();
    if (!r.isActive() || r.isEmpty())
        return;
    TfISPrefEdit dialog(r, this);
    dialog.EditMode = 1;
    dialog.editNN->setText(currentText(r, NN));
    dialog.SetFormCode(currentText(r, u"FORM"_s));
    dialog.editPoint->setText(currentText(r, u"POINT"_s));
    dialog.editPointNN->setText(currentText(r, u"POINT_NN"_s));
    if (dialog.exec() != QDialog::Accepted)
        return;
    r.edit();
    storeReference(r, dialog);
}

void TfISPrym::btnPrefDeleteClick()
{
    deleteAsked(references());
}

} // namespace vz::smallbank
