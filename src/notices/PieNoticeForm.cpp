/*
 * Runs the auditor notice windows: it loads one notice from the database, lets the user edit it,
 * stores it, and writes its regulator file or printout. OpenAuditorNotice() picks the window class
 * from the stored pie_type, and showing the window opens the data sets before the controls bound
 * to them are built. Those data sets belong to the shared dmOsoblyva() module, with the list
 * edited in the buffer table PIE_DP_t and copied to PIE_DP only by Save(). Both output commands
 * call Save() first and work from a values() snapshot taken after it. The functions near the end
 * describe the controls that the windows put on their pages.
 */
#include "notices/PieNoticeForm.h"

#include "notices/uPIE.h"
#include "notices/uPIE_KUA.h"
#include "notices/uPIE_UR.h"

#include "framework/contents/ContentsSpec.h"
#include "framework/contents/ContentsSteps.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/sections/FormBuilder.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/RtfText.h"
#include "framework/files/Selection.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/Shell.h"
#include "platform/sql/SqlDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz::notices {

namespace {

const QString Caption =
    u"Повідомлення підприємством, що становить суспільний інтерес, про суб'єкта аудиторської діяльності, який надаватиме послуги з аудиту фінансової звітності"_s;

// Resolves the data set names carried by control descriptions, such as the "adoqPIE_DP_t" of
// ListGrid(), ignoring letter case. A name outside these three gives null.
data::DataSet* dataSetNamed(const QString& name)
{
    TdmOsoblyva& os = dmOsoblyva();
    for (data::DataSet* ds : {os.adoqPIE, os.adoqPIE_DP_t, os.adoqPIE_AUD})
        if (ds->name().compare(name, Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

// The connection is opened on first use, so no caller has to open it beforehand. Callers invoke
// this inside their try blocks, where a PlatformError from opening ends in the same message as a
// failed query.
sql::Database& reference()
{
    TdmOsoblyva& os = dmOsoblyva();
    if (!os.adocReference->isOpen())
        os.adocReference->open();
    return os.adocReference->database();
}

// Does nothing for a closed data set or one with no edit in progress, so Save() can call it
// without checking the state first.
void post(data::DataSet* ds)
{
    if (ds->isActive() && (ds->state() == data::DataSet::State::Edit || ds->state() == data::DataSet::State::Insert))
        ds->post();
}

// A closed or empty data set gives a record without fields. Reading it yields null values and
// empty texts, which is why ValidateData() then finds its fields unfilled instead of failing.
PieRecord currentRecord(data::DataSet* ds)
{
    PieRecord r;
    if (!ds->isActive() || ds->isEmpty())
        return r;
    for (int f = 0; f < ds->fieldCount(); ++f)
        r.set(ds->fieldDefs()[f].name, ds->field(f).value());
    return r;
}

// Rows are read by number instead of through the current row, and they keep the data set's order,
// which Save() relies on as the entry order.
QList<PieRecord> allRecords(data::DataSet* ds)
{
    QList<PieRecord> rows;
    if (!ds->isActive())
        return rows;
    for (int row = 0; row < ds->recordCount(); ++row) {
        PieRecord r;
        for (int f = 0; f < ds->fieldCount(); ++f)
            r.set(ds->fieldDefs()[f].name, ds->rowValue(row, f));
        rows.append(r);
    }
    return rows;
}

// The value bound for a column of ours: dates as the database layer binds them.
QVariant bound(const QVariant& v)
{
    // The time part is dropped: 2024-03-05 14:30 is bound as the date 2024-03-05. Values of other
    // types pass unchanged.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v;
}

// "update <table> set <every column the row has but the key> = ? where <key> = ?", the columns
// our table's own.
void updateRow(sql::Database& db, const QString& table, const PieRecord& r, const QString& key,
               const QVariant& keyValue)
{
    // The table's own column list decides what is written. Record fields the table lacks are
    // ignored, while a column the record lacks is bound as an empty value and loses what was
    // stored, so the record must be complete. With key id and columns id, a, b the statement sets
    // a and b and filters on id.
    QStringList sets;
    QVariantList params;
    for (const sql::ColumnInfo& c : db.columns(table)) {
        if (c.name.compare(key, Qt::CaseInsensitive) == 0)
            continue;
        sets.append(sql::quoteIdentifier(c.name) + u" = ?"_s);
        params.append(bound(r.value(c.name)));
    }
    // The key's question mark is the last in the statement, so its value has to be appended after
    // the column values.
    params.append(keyValue);
    db.exec(u"update %1 set %2 where %3 = ?"_s.arg(sql::quoteIdentifier(table), sets.join(u", "_s),
                                                   sql::quoteIdentifier(key)),
            params);
}

} // namespace

// Only the caption and the save dialog are set up here. The controls wait for FormShow(), since
// they bind to data sets that are opened by PieId, and that is assigned after construction.
PieNoticeForm::PieNoticeForm(const PieFormSpec& spec, QWidget* parent) : QDialog(parent), spec_(spec)
{
    setObjectName(u"PIEForm"_s);
    setWindowTitle(Caption);
    dlgSave1 = new QFileDialog(this, u"Зберегти файл Повідомлення"_s);
    dlgSave1->setObjectName(u"dlgSave1"_s);
    dlgSave1->setAcceptMode(QFileDialog::AcceptSave);
    dlgSave1->setFileMode(QFileDialog::AnyFile);
    dlgSave1->setNameFilter(u"Report.xml file (*.xml)"_s);
    dlgSave1->setOption(QFileDialog::DontUseNativeDialog);
    dlgSave1->setOption(QFileDialog::ReadOnly, false);
}

PieNoticeForm::~PieNoticeForm() = default;

data::DataSet* PieNoticeForm::notice() const
{
    return dmOsoblyva().adoqPIE;
}

// Null before build() has run, and also when this window has no such box; callers must check for
// both.
QCheckBox* PieNoticeForm::checkBox(const QString& name) const
{
    return view_ ? view_->widgetAs<QCheckBox>(name) : nullptr;
}

// Must run once per window and after openDataSets(). The pages come from spec_, which is how one
// function serves the different notice kinds.
void PieNoticeForm::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    btnSave = new QPushButton(u"Зберегти report.xml"_s, this);
    btnSave->setObjectName(u"btnSave"_s);
    btnPrintReport = new QPushButton(u"Зберегти друковану форму"_s, this);
    btnPrintReport->setObjectName(u"btnPrintReport"_s);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnPrintReport);
    buttons->addStretch();
    layout->addLayout(buttons);

    form::FormSources sources{.dataSet = &dataSetNamed, .reference = dmOsoblyva().adocReference};
    form::FormBuilder builder(*this, sources);
    view_ = &builder.view();
    // Some descriptions, such as those from FlagControl(), leave their data set empty, so the
    // notice's name is passed along with them.
    builder.addControls(*layout,
                        {{.kind = form::Kind::Pages, .name = u"pgc1"_s, .controls = spec_.pages}},
                        notice()->name(), this);
    form::FormBuilder::showParts(*this);
    form::FormBuilder::placeWindow(*this, QSize(960, 720));

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnPrintReport, &QPushButton::clicked, this, [this] { btnPrintReportClick(); });
    view_->on(u"cbbAUD_FORM"_s, [this] { cbbAUD_FORMChange(); });
    // Keeps a later show from adding a second layout and a second set of controls; FormShow() then
    // only refreshes the values.
    built_ = true;
}

// Fills the shared data sets for PieId. The failures it catches are shown to the user here, so on
// false the caller only has to close the window.
bool PieNoticeForm::openDataSets()
{
    TdmOsoblyva& os = dmOsoblyva();
    try {
        data::DataSet* pie = os.adoqPIE;
        pie->close();
        pie->setCommandText(u"select * from PIE where id = ?"_s);
        pie->setParameters({PieId});
        pie->open();
        // An id without a row stops here, before the shared list buffer is cleared.
        if (pie->isEmpty())
            throw PlatformError(u"Повідомлення з номером %1 немає в базі даних"_s.arg(PieId));

        // The shared buffer holds this notice's list alone, or the window does not open.
        sql::Database& db = reference();
        // The same column list goes into both halves of the copy, so the values line up. Columns a
        // and b give "insert into PIE_DP_t (pie_id, a, b) select pie_id, a, b from PIE_DP".
        const QString columns = spec_.listColumns.join(u", "_s);
        {
            // Clearing and refilling are committed together, so a failed copy never commits an
            // emptied buffer. Sorting by rowid restores the entry order, because Save() inserts
            // the rows of PIE_DP in that order.
            sql::Transaction tr(db);
            db.exec(u"delete from PIE_DP_t"_s);
            db.exec(u"insert into PIE_DP_t (pie_id, %1) select pie_id, %1 from PIE_DP where pie_id = ? order by rowid"_s.arg(columns),
                    {PieId});
            tr.commit();
        }
        os.adoqPIE_DP_t->close();
        os.adoqPIE_DP_t->setCommandText(u"select * from PIE_DP_t"_s);
        os.adoqPIE_DP_t->open();

        // Closed for every kind but reopened only for the asset management company, so that an
        // auditor loaded by an earlier window does not stay open behind this one.
        os.adoqPIE_AUD->close();
        if (spec_.kind == PieKind::AssetManager) {
            // This may find no row at all. The data set is then open but empty, and Save() creates
            // the row if the user fills the tab.
            os.adoqPIE_AUD->setCommandText(u"select * from PIE_AUD where pie_id = ?"_s);
            os.adoqPIE_AUD->setParameters({PieId});
            os.adoqPIE_AUD->open();
        }
    } catch (const PlatformError& e) {
        msg::error(this, u"Повідомлення не вдалося відкрити.\n"_s + e.message());
        return false;
    }
    return true;
}

// The order matters: data first, then controls, then the values put into them. The label update
// comes after the refresh because it reads the status the box shows, and afterOpen() runs last,
// when all of that is in place.
bool PieNoticeForm::FormShow()
{
    if (!openDataSets())
        return false;
    if (!built_)
        build();
    view_->binding().refresh();
    btnSave->setEnabled(true);
    btnPrintReport->setEnabled(true);
    cbbAUD_FORMChange();
    afterOpen();
    return true;
}

void PieNoticeForm::showEvent(QShowEvent* event)
{
    // The dialog cannot be ended from inside its own show event, since exec() has not started its
    // event loop yet and there would be nothing for done() to stop. The call is queued and runs
    // once the loop does. It uses done() because reject() here leads to close() and the question
    // about saving, which makes no sense for a notice that did not open.
    QDialog::showEvent(event);
    if (!FormShow())
        QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

// Status "1" is an individual auditor, so the labels ask for a personal name and the РНОКПП; any
// other status, or a missing box, gives the wording for a firm. The control names are parameters
// so that a second, suffixed set of auditor controls can be relabelled too. Labels that are not
// found are skipped.
void PieNoticeForm::relabel(const QString& statusBox, const QString& nameLabel, const QString& codeLabel)
{
    const auto* box = view_ ? view_->widgetAs<QComboBox>(statusBox) : nullptr;
    const bool person = box && box->currentData().toString().trimmed() == u"1";
    if (auto* l = findChild<QLabel*>(nameLabel))
        l->setText(person ? u"Прізвище, ім'я, по батькові"_s : u"Повне найменування"_s);
    if (auto* l = findChild<QLabel*>(codeLabel))
        l->setText(person ? u"РНОКПП"_s : u"Ідентифікаційний код"_s);
}

void PieNoticeForm::cbbAUD_FORMChange()
{
    relabel(u"cbbAUD_FORM"_s, u"lblAUD_NAME"_s, u"lblAUD_EID"_s);
}

// Brings the check box fields in line with what the boxes show. A box never touched may stand over
// a null field: its text "" differs from "0", so "0" is stored and the field ends up with a
// definite value.
void PieNoticeForm::setChecksFromBoxes()
{
    data::DataSet* pie = notice();
    for (const auto& [field, boxName] : spec_.checkFields) {
        QCheckBox* box = checkBox(boxName);
        if (!box)
            continue;
        const QString value = box->isChecked() ? u"1"_s : u"0"_s;
        if (pie->value(field).toString() == value)
            continue;
        // Editing starts only when some field really differs, so an unchanged notice is not put
        // into edit state. Later differences find the edit already begun, and post() ends it once
        // for them all.
        if (pie->state() == data::DataSet::State::Browse)
            pie->edit();
        pie->setValue(field, value);
    }
    post(pie);
}

// Reads the data sets, not the controls, so edits must be posted first to be sure of being
// included. For other kinds fundAuditor stays an empty record.
PieValues PieNoticeForm::values() const
{
    TdmOsoblyva& os = dmOsoblyva();
    PieValues v;
    v.kind = spec_.kind;
    v.notice = currentRecord(os.adoqPIE);
    v.list = allRecords(os.adoqPIE_DP_t);
    if (spec_.kind == PieKind::AssetManager)
        v.fundAuditor = currentRecord(os.adoqPIE_AUD);
    return v;
}

QString PieNoticeForm::shortName() const
{
    return AbbreviateEmitentName(notice()->value(u"D_NAME"_s).toString(), EmitentAbbreviations::Notices);
}

// Posts the pending edits, takes a snapshot and writes it in one transaction covering the notice,
// its list, the fund's auditor, the register row and the entity's name. A PlatformError on the way
// is shown and gives false, and callers must then stop: the output commands write nothing and
// closing is refused.
bool PieNoticeForm::Save()
{
    TdmOsoblyva& os = dmOsoblyva();
    const QString code = notice()->value(u"D_EDRPOU"_s).toString();
    QString name;
    try {
        post(os.adoqPIE);
        post(os.adoqPIE_DP_t);
        if (spec_.kind == PieKind::AssetManager)
            post(os.adoqPIE_AUD);
        // Has to come before values(), otherwise the snapshot would carry the old flags into the
        // update below.
        setChecksFromBoxes();
        const PieValues v = values();
        name = shortName();

        sql::Database& db = reference();
        sql::Transaction tr(db);
        updateRow(db, u"PIE"_s, v.notice, u"id"_s, PieId);

        // The list in entry order, under this notice's id.
        db.exec(u"delete from PIE_DP where pie_id = ?"_s, {PieId});
        // One mark for pie_id and one for each list column: three columns give "?, ?, ?, ?". The
        // parameters for each entry are built below in the same order.
        QStringList marks{u"?"_s};
        for (qsizetype i = 0; i < spec_.listColumns.size(); ++i)
            marks.append(u"?"_s);
        const QString insert = u"insert into PIE_DP (pie_id, %1) values (%2)"_s.arg(spec_.listColumns.join(u", "_s),
                                                                                   marks.join(u", "_s));
        for (const PieRecord& entry : v.list) {
            QVariantList params{PieId};
            for (const QString& c : spec_.listColumns)
                params.append(bound(entry.value(c)));
            db.exec(insert, params);
        }

        // An empty data set means nothing was entered for the fund's auditor, so no row is created
        // for it.
        if (spec_.kind == PieKind::AssetManager && os.adoqPIE_AUD->isActive() && !os.adoqPIE_AUD->isEmpty()) {
            PieRecord fund = v.fundAuditor;
            fund.set(u"pie_id"_s, PieId);
            // The row keeps the id it was given, whichever save gave it: the tab's copy may not hold it.
            const sql::QueryResult stored = db.query(u"select id from PIE_AUD where pie_id = ?"_s, {PieId});
            QVariant id = stored.rows.isEmpty() ? QVariant() : stored.rows.first().value(0);
            // The new id is one above the highest: 41 gives 42. In an empty table max(id) is null,
            // which toLongLong() turns into 0, so the first row gets 1.
            if (stored.rows.isEmpty()) {
                // A fund auditor typed into an empty tab becomes the notice's row.
                id = db.scalar(u"select max(id) from PIE_AUD"_s).toLongLong() + 1;
                db.exec(u"insert into PIE_AUD (id, pie_id) values (?, ?)"_s, {id, PieId});
            }
            // The update is keyed by pie_id, so id is among the columns it writes. Without this
            // line a missing id in the tab's copy would overwrite the stored one.
            fund.set(u"id"_s, id);
            updateRow(db, u"PIE_AUD"_s, fund, u"pie_id"_s, PieId);
        }

        db.exec(u"update Report set r_update_datetime = ? where r_type = ? and r_edrpou = ? and ext_id = ?"_s,
                {QDateTime::currentDateTime(), int(rtAuditor), code, PieId});
        // The row is inserted first when the code is new, so that the update after it has a row to
        // put the name into.
        if (db.query(u"select em_edrpou from Emitent where em_edrpou = ?"_s, {code}).rows.isEmpty())
            db.exec(u"insert into Emitent (em_edrpou, em_paper_type) values (?, 0)"_s, {code});
        db.exec(u"update Emitent set em_name = ?, em_paper_type = 0 where em_edrpou = ?"_s, {name, code});
        tr.commit();
    } catch (const PlatformError& e) {
        msg::error(this, u"Повідомлення не збережено.\n"_s + e.message());
        return false;
    }

    // Listeners are told only after the commit, so a reload they start finds the stored data. The
    // selected entity's name is replaced only if this notice belongs to it, whereas the registers
    // are signalled after every successful save.
    Selection& s = Selection::instance();
    if (s.edrpou == code) {
        s.emitentName = name;
        emit s.changed();
    }
    emit s.registersChanged();
    return true;
}

// Goes through the rules in order and warns about the first empty field only, so the user sees one
// message at a time. The registration date and number count only when ForFile is true, because the
// printout can be made before the document is registered.
bool PieNoticeForm::ValidateData(bool ForFile)
{
    const PieRecord n = currentRecord(notice());
    QCheckBox* isi = checkBox(u"chkISI"_s);
    struct Rule {
        QString field;
        bool applies;
        QString warning;
    };
    // The entity's title is required only in windows whose spec asks for it, and there only while
    // chkISI is ticked. A window without that box skips the rule.
    const QList<Rule> rules{
        {u"D_NAME"_s, true, u"Не заповнене поле \"Повне найменування особи, що подає інформацію\""_s},
        {u"SUB_TITLE"_s, spec_.checkEntityTitle && isi && isi->isChecked(),
         u"Не заповнене поле \"Найменування підприємства, що становить суспільний інтерес\""_s},
        {u"STD"_s, true, u"Не заповнене поле \"Дата складання повідомлення\""_s},
        {u"AUD_ORDER"_s, true, u"Не заповнене поле \"Порядок подання повідомлення\""_s},
        {u"AUD_FORM"_s, true, u"Не заповнене поле \"Статус суб'єкта аудиторської діяльності\""_s},
        {u"AUD_NAME"_s, true, u"Не заповнене поле \"Найменування суб'єкта аудиторської діяльності\""_s},
        {u"AUD_EID"_s, true, u"Не заповнене поле \"Ідентифікаційний код (або РНОКПП)\""_s},
        {u"REGDATE"_s, ForFile, u"Не заповнене поле \"Дата реєстрації електронного документа\""_s},
        {u"REGNUM"_s, ForFile, u"Не заповнене поле \"Вихідний реєстраційний номер електронного документа\""_s},
    };
    for (const Rule& r : rules) {
        if (r.applies && n.empty(r.field)) {
            msg::warning(this, r.warning);
            return false;
        }
    }
    return true;
}

// Saves first, so the exported file reflects what is in the database.
void PieNoticeForm::btnSaveClick()
{
    if (!Save())
        return;
    ValidateData(true);
    const PieValues v = values();
    xml::Document doc;
    // The document is built before the file dialog appears, so a notice that PieXml() refuses is
    // reported before the user has chosen a file.
    try {
        doc = PieXml(v);
    } catch (const PlatformError& e) {
        msg::warning(this, e.message());
        return;
    }
    // With nothing chosen yet, a dialog in AnyFile mode can report its current directory, hence
    // the isDir() check. The default name is set only in that case; on a repeated export the file
    // picked last time stays suggested.
    if (dlgSave1->selectedFiles().value(0).isEmpty() || QFileInfo(dlgSave1->selectedFiles().value(0)).isDir())
        dlgSave1->selectFile(u"report.xml"_s);
    if (dlgSave1->exec() != QDialog::Accepted)
        return;
    const QString file = dlgSave1->selectedFiles().value(0);
    if (file.isEmpty())
        return;
    try {
        doc.save(files::toPath(file));
    } catch (const PlatformError& e) {
        msg::error(this, u"Файл "_s + file + u" не записано.\n"_s + e.message());
    }
}

// Like btnSaveClick() it saves first, but it asks for no file name: the printout goes to the
// program's temporary folder and is opened from there.
void PieNoticeForm::btnPrintReportClick()
{
    if (!Save())
        return;
    ValidateData(false);
    const PieValues v = values();
    QString folder;
    try {
        folder = Folders::AppendSlash(Folders::GetProgramTempPath());
    } catch (const PlatformError& e) {
        msg::error(this, e.message());
        return;
    }
    const QString code = v.notice.text(u"D_EDRPOU"_s);
    // Made of the filer's code, the notice date and a fixed ending, so code 12345678 gives a name
    // that begins with "12345678_" and ends with "_aud.rtf". Printing the same notice again with
    // the same date reuses the name.
    const QString name = code + u"_"_s + fmt::DateToStr(v.notice.date(u"STD"_s)) + u"_aud.rtf"_s;
    // The filer's code names the file; it must not lead out of the temporary folder.
    if (!files::isPlainFileName(name)) {
        msg::warning(this, u"Файл "_s + folder + name + u" не може бути створений: код \""_s + code +
                               u"\" не є іменем файлу."_s);
        return;
    }
    const QString path = folder + name;
    // The text is converted to code page 1251 before writing. A failed write is reported as the
    // file being open elsewhere, the usual case when an earlier printout is still on screen.
    if (!WritePrintoutFile(path, codepage::toCp1251(PieReportDocument(v)))) {
        msg::warning(this, u"Файл "_s + folder + name + u" відкритий іншою програмою. Закрийте його та повторіть спробу."_s);
        return;
    }
    shell::openFile(path);
}

// Yes closes only if Save() succeeds, Cancel keeps the window open, and No closes without saving.
// Whichever way it closes, the dialog's result is Accepted.
void PieNoticeForm::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent() calls reject() on a visible dialog, and reject() here calls close()
    // again. With the flag set, a close event arriving during that passes straight through instead
    // of asking a second time.
    if (closing_) {
        QDialog::closeEvent(event);
        return;
    }
    switch (msg::confirm(this, u"Зберегти повідомлення?"_s, msg::Buttons::YesNoCancel)) {
    case msg::Answer::Yes:
        if (!Save()) {
            event->ignore();
            return;
        }
        break;
    case msg::Answer::Cancel:
        event->ignore();
        return;
    default:
        break;
    }
    closing_ = true;
    QDialog::closeEvent(event);
    // Ends the exec() loop with a result of its own. The flag is cleared afterwards, so a window
    // shown again asks again.
    done(QDialog::Accepted);
    closing_ = false;
}

void PieNoticeForm::reject()
{
    // Escape asks like the window's close button.
    close();
}

} // namespace vz::notices

namespace vz::notices {

using form::Control;
using form::Kind;

// The checked and unchecked values are the same texts "1" and "0" that setChecksFromBoxes()
// writes, and the two must stay equal. Without a name the control takes that of its field.
form::Control FlagControl(const QString& field, const QString& label, const QString& name)
{
    return {.kind = Kind::Check,
            .field = field,
            .label = label,
            .name = name.isEmpty() ? field : name,
            .bind = {.checkedValue = QVariant(u"1"_s), .uncheckedValue = QVariant(u"0"_s)}};
}

// The grid edits the shared buffer, so changes in it reach the notice's stored list only through
// Save().
form::Control ListGrid(const QList<form::GridColumn>& columns)
{
    return {.kind = Kind::Grid, .dataSet = u"adoqPIE_DP_t"_s, .name = u"dbgrdhPIE_DP"_s, .columns = columns};
}

// The caller's types are placed between the names and the head of the enterprise. The code is
// read-only because Save() uses it to find the rows in Report and Emitent, and a changed code
// would point to another entity.
QList<form::Control> FilerControls(bool shortName, const QList<form::Control>& types)
{
    QList<Control> c{
        {.kind = Kind::Date, .field = u"STD"_s, .label = u"Дата складання повідомлення"_s, .name = u"edtSTD"_s},
        {.kind = Kind::Choice, .field = u"AUD_ORDER"_s, .label = u"Порядок подання"_s, .name = u"cbbAUD_ORDER"_s,
         .choices = {{u"1"_s, u"Первинне повідомлення"_s}, {u"2"_s, u"Зміни у повідомленні"_s}}},
        {.kind = Kind::Edit, .field = u"D_EDRPOU"_s, .label = u"Ідентифікаційний код"_s, .readOnly = true,
         .name = u"dbedtd_edrpou"_s},
        {.kind = Kind::Edit, .field = u"D_NAME"_s, .label = u"Повне найменування"_s, .name = u"dbedtd_name"_s},
    };
    if (shortName)
        c.append({.kind = Kind::Edit, .field = u"SUB_BRIEF"_s, .label = u"Скорочене найменування"_s,
                  .name = u"dbedtSUB_BRIEF"_s});
    c.append(types);
    c.append({.kind = Kind::Edit, .field = u"podp_name"_s, .label = u"Керівник підприємства"_s,
              .name = u"dbedtpodp_name"_s});
    c.append({.kind = Kind::Group,
              .label = u"Реєстрація електронного документа:"_s,
              .name = u"grpRegistration"_s,
              .controls = {{.kind = Kind::Edit, .field = u"REGNUM"_s, .label = u"Вихідний номер"_s, .name = u"dbedtregnum"_s},
                           {.kind = Kind::Date, .field = u"REGDATE"_s, .label = u"Дата"_s, .name = u"edtregdate"_s}}});
    return c;
}

// Builds the auditor's fields for any data set that has these columns. The suffix keeps object
// names apart when a window shows two auditors: "2" turns cbbAUD_FORM into cbbAUD_FORM2, while an
// empty suffix gives the names cbbAUD_FORMChange() looks for. The controls added by full and
// statements take neither the suffix nor the data set, so each option can be used for only one
// auditor in a window.
QList<form::Control> AuditorControls(const QString& suffix, const QString& dataSet, bool full, bool statements)
{
    const auto named = [&suffix](const QString& n) { return n + suffix; };
    // The status codes offered here are the ones relabel() tests, and the label names on the code
    // and name fields are how it finds the texts to change.
    QList<Control> c{
        {.kind = Kind::Choice, .field = u"AUD_FORM"_s, .label = u"Статус"_s, .dataSet = dataSet, .name = named(u"cbbAUD_FORM"_s),
         .choices = {{u"1"_s, u"Аудитор"_s}, {u"2"_s, u"Аудиторська фірма"_s}}},
        {.kind = Kind::Edit, .field = u"AUD_EID"_s, .label = u"Ідентифікаційний код"_s, .dataSet = dataSet,
         .name = named(u"dbedtAUD_EID"_s), .labelName = named(u"lblAUD_EID"_s)},
        {.kind = Kind::Edit, .field = u"AUD_NAME"_s, .label = u"Повне найменування"_s, .dataSet = dataSet,
         .name = named(u"dbedtAUD_NAME"_s), .labelName = named(u"lblAUD_NAME"_s)},
        {.kind = Kind::Row,
         .name = named(u"rowAUD_NUM"_s),
         .controls = {{.kind = Kind::Edit, .field = u"AUD_NUM"_s, .label = u"Реєстровий номер"_s, .dataSet = dataSet,
                       .name = named(u"dbedtAUD_NUM"_s)},
                      {.kind = Kind::Date, .field = u"AUD_DAT"_s, .label = u"дата включення"_s, .dataSet = dataSet,
                       .name = named(u"edtAUD_DAT"_s)}}},
    };
    if (full) {
        Control joint = FlagControl(
            u"AUD_SPAUD"_s,
            u"Суб'єкт аудиторської діяльності призначений для спільного проведення обов'язкового аудиту фінансової звітності"_s,
            u"chkAUD_SPAUD"_s);
        c.append(joint);
        c.append({.kind = Kind::Number, .field = u"AUD_SPKL"_s,
                  .label = u"Кількість суб'єктів аудиторської діяльності призначених для спільного проведення обов'язкового аудиту фінансової звітності "_s,
                  .decimals = 0, .name = u"dbedtAUD_SPKL"_s});
    }
    c.append({.kind = Kind::Memo, .field = u"AUD_NUMS"_s,
              .label = u"Номери реєстрації у публічних реєстрах аудиторів інших країн (за наявності) із зазначенням країни та найменування органу реєстрації"_s,
              .dataSet = dataSet, .name = named(u"dbmmoAUD_NUMS"_s)});
    c.append({.kind = Kind::Edit, .field = u"AUD_PARTNER"_s, .label = u"Ім'я (за наявності) ключового партнеру з аудиту"_s,
              .dataSet = dataSet, .name = named(u"dbedtAUD_PARTNER"_s)});
    c.append({.kind = Kind::Edit, .field = u"AUD_NUMP"_s, .label = u"Реєстровий номер у Реєстрі ключового партнеру з аудиту"_s,
              .dataSet = dataSet, .name = named(u"dbedtAUD_NUMP"_s)});
    c.append({.kind = Kind::Edit, .field = u"FIN_NAME"_s, .label = u"Ім'я аудитора, який буде проводити обов'язковий аудит"_s,
              .dataSet = dataSet, .name = named(u"dbedtFIN_NAME"_s)});
    c.append({.kind = Kind::Edit, .field = u"FIN_NUMP"_s, .label = u"Реєстровий номер у Реєстрі аудитора"_s,
              .dataSet = dataSet, .name = named(u"dbedtFIN_NUMP"_s)});
    // Two decimals, unlike the whole number used for the count of joint auditors, so a term such
    // as 1.5 years can be entered.
    c.append({.kind = Kind::Number, .field = u"AUD_YEARS"_s,
              .label = u"Тривалість виконання завдання з обов'язкового аудиту фінансової звітності (кількість років), що передбачається у договорі "_s,
              .decimals = 2, .dataSet = dataSet, .name = named(u"dbedtAUD_YEARS"_s)});
    c.append({.kind = Kind::Group,
              .label = u"Звітний період, за який буде проведено аудит фінансової звітності"_s,
              .name = named(u"grpPeriod"_s),
              .controls = {{.kind = Kind::Row,
                            .name = named(u"rowPeriod"_s),
                            .controls = {{.kind = Kind::Date, .field = u"S_ZVIT"_s, .label = u"з"_s, .dataSet = dataSet,
                                          .name = named(u"edtS_ZVIT"_s)},
                                         {.kind = Kind::Date, .field = u"F_ZVIT"_s, .label = u"до"_s, .dataSet = dataSet,
                                          .name = named(u"edtF_ZVIT"_s)}}}}});
    if (full) {
        // Object names are derived from the arguments: key Decision with DES_DATE and DES_NUM
        // gives grpDecision, rowDecision, edtDES_DATE and dbedtDES_NUM. The key must therefore
        // differ between the two groups.
        const auto decisionGroup = [](const QString& caption, const QString& date, const QString& number, const QString& key) {
            return Control{.kind = Kind::Group,
                           .label = caption,
                           .name = u"grp"_s + key,
                           .controls = {{.kind = Kind::Row,
                                         .name = u"row"_s + key,
                                         .controls = {{.kind = Kind::Date, .field = date, .label = u"дата"_s, .name = u"edt"_s + date},
                                                      {.kind = Kind::Edit, .field = number, .label = u"номер"_s,
                                                       .name = u"dbedt"_s + number}}}}};
        };
        c.append(decisionGroup(u"Рішення щодо призначення суб'єкта аудиторської діяльності"_s, u"DES_DATE"_s, u"DES_NUM"_s,
                               u"Decision"_s));
        c.append(decisionGroup(
            u"Рішення щодо призначення суб'єктів аудиторської діяльності для спільного проведення обов'язкового аудиту "_s,
            u"DESS_DATE"_s, u"DESS_NUM"_s, u"JointDecision"_s));
        c.append({.kind = Kind::Choice, .field = u"AUD_DENY"_s,
                  .label = u"Інформація щодо відсутності обмежень надання аудиторських послуг суб'єктом аудиторської діяльності"_s,
                  .name = u"cbbAUD_DENY"_s,
                  .choices = {{u"0"_s, u"Обмеження відсутні"_s}, {u"1"_s, u"Обмеження наявні"_s}}});
    }
    if (statements)
        c.append({.kind = Kind::Row,
                  .name = u"rowStatements"_s,
                  .controls = {FlagControl(u"OZN_FIN"_s, u"Фінансова звітність"_s, u"chkOZN_FIN"_s),
                               FlagControl(u"O_FIN"_s, u"Окрема фінансова звітність"_s, u"chkO_FIN"_s),
                               FlagControl(u"K_FIN"_s, u"Консолідована фінансова звітність"_s, u"chkK_FIN"_s)}});
    c.append({.kind = Kind::Memo, .field = u"PRIM"_s, .label = u"Примітки"_s, .dataSet = dataSet, .name = named(u"dbmmoPRIM"_s)});
    return c;
}

} // namespace vz::notices

namespace vz::notices {

// The caller receives a new window and must see to its deletion. Entity leaves the switch and
// shares the final return, so a value outside the enumeration also gets the entity's window.
PieNoticeForm* CreatePieForm(PieKind kind, QWidget* parent)
{
    switch (kind) {
    case PieKind::LegalPerson:
        return new TPIE_URForm(parent);
    case PieKind::AssetManager:
        return new TPIE_KUAForm(parent);
    case PieKind::Entity:
        break;
    }
    return new TPIEForm(parent);
}

// Opens the notice modally and returns when its window is closed. An id of 0 skips the query,
// leaving the type null, which PieKindOf() treats as the entity itself.
void OpenAuditorNotice(int id, QWidget* parent)
{
    TdmOsoblyva& os = dmOsoblyva();
    os.pointReference();
    os.adoqPIE->close();
    QVariant pieType;
    if (id != 0) {
        try {
            pieType = reference().scalar(u"select pie_type from PIE where id = ?"_s, {id});
        } catch (const PlatformError& e) {
            msg::error(parent, u"Повідомлення не вдалося відкрити.\n"_s + e.message());
            return;
        }
    }
    // Held by a unique_ptr so the window is destroyed on return instead of living on as a child of
    // parent. PieId must be set before exec(), because showing the window already loads the notice
    // by it.
    std::unique_ptr<PieNoticeForm> window(CreatePieForm(PieKindOf(pieType), parent));
    window->PieId = id;
    window->exec();
}

} // namespace vz::notices
