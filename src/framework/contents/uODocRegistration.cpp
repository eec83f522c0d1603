/*
 * Registers a document in the selected issuer's journal and removes entries from it. The
 * constructor runs the journal query, builds the grid over the shared dataset and fills in a
 * proposed number and date; OK checks these and inserts a row, while deletion removes the current
 * row and runs the query again. Inserts and deletes go through ADOCommand1 rather than the
 * dataset, so the grid follows a change only after OpenJournal. RegisterEDoc wraps the whole
 * sequence and hands the number and date back to its caller.
 */
#include "framework/contents/uODocRegistration.h"

#include "framework/sections/ControlKinds.h"
#include "framework/sections/DataBinding.h"
#include "framework/data/DataModules.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"
#include "platform/Error.h"
#include "platform/Format.h"

#include <QAbstractItemView>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// The single parameter is the issuer's code, set in OpenJournal. The latest registration date
// comes first.
const QString JournalQuery = u"select * from EDocs where ed_edrpou=? order by ed_regdate desc"_s;

} // namespace

// Ten characters: two blanks, a dot, two blanks, a dot, four blanks. It must match the input mask
// of edtregdate and its blank character, or GetRegDate would take an untouched edit for a date.
const QString TfODocRegistration::EmptyDateMask = u"  .  .    "_s;

// The order counts: the journal must be open before the grid is made and before its rows are
// counted for the proposed number, so an issuer with three entries is offered "4". If opening
// throws, the widgets made so far are destroyed with their parent.
TfODocRegistration::TfODocRegistration(QWidget* parent)
    : QDialog(parent), binding_(new DataBinding(this))
{
    setObjectName(u"fODocRegistration"_s);
    setWindowTitle(u"Журнал реєстрації електронних документів"_s);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* heading = new QLabel(u"Реєстрація поточного електронного документа"_s, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    edtdbedtregnum = new QLineEdit(this);
    edtdbedtregnum->setObjectName(u"edtdbedtregnum"_s);
    edtdbedtregnum->setMaxLength(20); // ed_regnum is text 20

    edtregdate = new QLineEdit(this);
    edtregdate->setObjectName(u"edtregdate"_s);
    // Each 9 takes a digit, and the space after the semicolon is what an empty position shows.
    edtregdate->setInputMask(u"99.99.9999; "_s);

    // This text stays until SetDescription replaces it. btnOkClick stores whatever the label
    // holds, so the description must be set before the dialog is run.
    lblDescription = new QLabel(u"Опис"_s, this);
    lblDescription->setObjectName(u"lblDescription"_s);
    lblDescription->setWordWrap(true);

    OpenJournal(); // before the grid, so that it shows the issuer's rows from the start

    // Only three columns are shown; ed_id stays out of sight, but the query selects it and
    // btn1Click needs it to delete the row.
    const form::Control grid{
        .kind = form::Kind::Grid,
        .readOnly = true,
        .name = u"dbgrdhEDocs"_s,
        .columns = {{u"ed_regnum"_s, u"Вихідний номер"_s, 120},
                    {u"ed_regdate"_s, u"Дата"_s, 90},
                    {u"ed_description"_s, u"Опис документа"_s, 320}},
        .navigator = 0,
    };
    form::ControlContext ctx{.control = grid,
                             .name = grid.name,
                             .dataSet = dmGeneral().adodsEDocs,
                             .field = std::nullopt,
                             .parent = this,
                             .binding = *binding_};
    const form::MadeControl made = form::controlKind(form::Kind::Grid).make(ctx);
    // The cast relies on the Grid kind making a QTableView.
    dbgrdhEDocs = static_cast<QTableView*>(made.widget);
    dbgrdhEDocs->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (dbgrdhEDocs->currentIndex().isValid()) // the cursor was shown before rows were selectable
        dbgrdhEDocs->selectRow(dbgrdhEDocs->currentIndex().row());
    dbgrdhEDocs->horizontalHeader()->setStretchLastSection(true);

    btnOk = new QPushButton(u"O\u041A"_s, this); // a Latin O and a Cyrillic Ka, as the program has it
    btnOk->setObjectName(u"btnOk"_s);
    btnCancel = new QPushButton(u"Відмінити"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btn1 = new QPushButton(u"Видалити запис"_s, this);
    btn1->setObjectName(u"btn1"_s);
    // Enter in an edit must neither register nor delete by accident.
    for (QPushButton* b : {btnOk, btnCancel, btn1}) {
        // Push buttons inside a QDialog are auto-default from the start, so clearing the default
        // flag alone would still let Enter press one of them.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(u"Вихідний номер"_s, this), 0, 0);
    edtdbedtregnum->setFixedWidth(200);
    fields->addWidget(edtdbedtregnum, 0, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(u"Дата"_s, this), 1, 0);
    fields->addWidget(edtregdate, 1, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(u"Опис:"_s, this), 2, 0, Qt::AlignTop);
    fields->addWidget(lblDescription, 2, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btn1);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(u"Журнал"_s, this));
    // The outer widget goes into the layout, not the table itself, so that anything the grid maker
    // put around the table is placed with it.
    layout->addWidget(made.outer, 1);
    layout->addLayout(buttons);

    // A fixed dialog border: the window keeps its size.
    setFixedSize(600, 440);

    // The proposal is made once: deleting entries later does not change it.
    edtdbedtregnum->setText(QString::number(dmGeneral().adodsEDocs->recordCount() + 1));
    // The text has to read as dd.MM.yyyy, because btnOkClick parses the edit in that format.
    edtregdate->setText(fmt::DateToStr(QDate::currentDate()));

    connect(btnOk, &QPushButton::clicked, this, &TfODocRegistration::btnOkClick);
    // Cancelling needs no handler of its own: nothing is written before OK, and deletions already
    // made stay made.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn1, &QPushButton::clicked, this, &TfODocRegistration::btn1Click);
}

TfODocRegistration::~TfODocRegistration() = default;

// Serves both the first opening and the refresh after a deletion. The dataset is closed before its
// query and parameter change, so if open() throws it is left closed, which btn1Click checks for.
void TfODocRegistration::OpenJournal()
{
    data::DataSet* ds = dmGeneral().adodsEDocs;
    ds->close();
    ds->setCommandText(JournalQuery);
    ds->setParameters({GetEdrpou()});
    ds->open();
}

void TfODocRegistration::SetDescription(const QString& Text)
{
    lblDescription->setText(Text);
}

QString TfODocRegistration::GetRegNum() const
{
    return edtdbedtregnum->text();
}

QString TfODocRegistration::GetRegDate() const
{
    // displayText keeps the blanks in their positions, so a half-typed "05.1 .2024" is returned as
    // it stands and fails later as a date, while an untouched edit gives an empty string.
    const QString shown = edtregdate->displayText();
    return shown == EmptyDateMask ? QString() : shown;
}

QString TfODocRegistration::GetEdrpou() const
{
    // Read from the selection at each call, not remembered by the dialog, so query, insert and
    // delete all use the issuer selected at that moment.
    return Selection::instance().edrpou;
}

// Checks the number, then that a date is present, then that it is real. Each refusal returns
// before anything is written and leaves the dialog open for correction.
void TfODocRegistration::btnOkClick()
{
    if (GetRegNum().isEmpty()) {
        msg::warning(this, u"Не зазначено вихідний реєстраційний номер електронного документа\""_s);
        return;
    }
    const QString dateText = GetRegDate();
    if (dateText.isEmpty()) {
        msg::warning(this, u"Не зазначено дату реєстрації електронного документа\""_s);
        return;
    }
    // A half-typed or impossible date is a conversion error, as the application shows one.
    const QDate date = QDate::fromString(dateText, u"dd.MM.yyyy"_s);
    // The mask checks digits, not the calendar: "31.02.2024" fills it completely and is stopped
    // only here.
    if (!date.isValid()) {
        msg::error(this, u"'"_s + dateText + u"' не є правильною датою"_s);
        return;
    }
    try {
        // The date is stored as a date-time at midnight. The journal is not reopened afterwards,
        // since the dialog closes and the next one runs the query anew.
        dmGeneral().ADOCommand1->exec(
            u"insert into EDocs (ed_edrpou, ed_regnum, ed_regdate, ed_description) values (?, ?, ?, ?)"_s,
            {GetEdrpou(), GetRegNum(), QDateTime(date, QTime(0, 0)), lblDescription->text()});
    } catch (const PlatformError& e) {
        msg::error(this, e.message());
        return;
    }
    // Reached only after a successful insert, so Accepted means that the row exists; RegisterEDoc
    // relies on this.
    accept();
}

void TfODocRegistration::btn1Click()
{
    if (msg::confirm(this, u"Видалити запис журналу?"_s, msg::Buttons::YesNo) != msg::Answer::Yes)
        return;
    data::DataSet* ds = dmGeneral().adodsEDocs;
    // An empty journal has no current row to take ed_id from, and the dataset is inactive when an
    // earlier reopening failed.
    if (!ds->isActive() || ds->recNo() <= 0)
        return;
    try {
        // The issuer's code as well: only the rows shown here can go.
        dmGeneral().ADOCommand1->exec(u"delete from EDocs where ed_id = ? and ed_edrpou = ?"_s,
                                      {ds->value(u"ed_id"_s), GetEdrpou()});
        // The deletion bypassed the dataset, so the grid would go on showing the row without this.
        // It is inside the try, so a failed reopening is reported too, although the row is already
        // gone by then.
        OpenJournal();
    } catch (const PlatformError& e) {
        msg::error(this, e.message());
    }
}

std::optional<DocRegistration> RegisterEDoc(const QString& description, QWidget* parent)
{
    // The dialog lives on the stack, so the number and date are copied out before it is destroyed.
    // An exception from its constructor passes straight to the caller, before anything is shown.
    TfODocRegistration dialog(parent);
    dialog.SetDescription(description);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return DocRegistration{dialog.GetRegNum(), dialog.GetRegDate()};
}

QString AnnualEDocDescription(int year)
{
    // QString::number ignores the locale, so 2023 is written without a group separator.
    return u"Річна регулярна інформація за "_s + QString::number(year) + u" рік"_s;
}

} // namespace vz
