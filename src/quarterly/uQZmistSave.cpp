// The save of a quarterly report: tables rebuilt in the work folder and copied to the folder the
// user picks, the contents and attached-document tables, the registers, and Report.xml.

#include "quarterly/uQZmist.h"

#include "framework/DataModules.h"
#include "framework/Folders.h"
#include "framework/MessageBoxes.h"
#include "framework/RowWriters.h"
#include "framework/Selection.h"
#include "framework/uSetResultDir.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "quarterly/QuarterForms.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

struct Abbreviation {
    const char16_t* longForm;
    const char16_t* shortForm;
};

// In this order: the longer forms of a joint-stock company go before the plain one. The short
// forms are stored as written, Latin "I" included.
const Abbreviation kAbbreviations[] = {
    {u"Вiдкрите акцiонерне товариство", u"ВАТ"},
    {u"Закрите акцiонерне товариство", u"ЗАТ"},
    {u"Публiчне акцiонерне товариство", u"ПАТ"},
    {u"Приватне акцiонерне товариство", u"ПрАТ"},
    {u"Акцiонерне товариство", u"АТ"},
    {u"Державне підприємство", u"ДП"},
    {u"Дочірнє підприємство", u"ДП"},
    {u"Приватне підприємство", u"ПП"},
    {u"Товариство з обмеженою вiдповiдальнiстю", u"ТОВ"},
    {u"Товариство з додатковою вiдповiдальнiстю", u"ТДВ"},
    {u"Закритий недиверсифiкований корпоративний iнвестицiйний фонд", u"ЗНКIФ"},
    {u"Закритий недиверсифiкований венчурний корпоративний iнвестицiйний фонд", u"ЗНВКIФ"},
    {u"Iнтервальний диверсифiкований корпоративний інвестицiйний фонд", u"ІДКIФ"},
};

// The report tables keep every Cyrillic і as a Latin i: a long form matches with either letter,
// in any letter case.
QRegularExpression longFormPattern(const QString& longForm)
{
    QString pattern;
    for (const QChar c : longForm) {
        if (c == u'i' || c == u'I' || c == u'і' || c == u'І')
            pattern += u"[iIіІ]"_s;
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() ? ca == cb : QDir::cleanPath(a) == QDir::cleanPath(b);
}

bool holdsReport(const QString& folder)
{
    return files::existsNoCase(files::toPath(folder), u"report.xml"_s);
}

QString errorText(const std::exception& e)
{
    if (const auto* p = dynamic_cast<const PlatformError*>(&e))
        return p->message();
    return QString::fromStdString(e.what());
}

} // namespace

QString ShortEmitentName(const QString& name)
{
    QString s = name;
    for (const Abbreviation& a : kAbbreviations)
        s.replace(longFormPattern(QString::fromUtf16(a.longForm)), QString::fromUtf16(a.shortForm));
    s.replace(u'\'', u'`');
    return s;
}

void TfQZmist::bSaveResultClick()
{
    saved_ = false;
    if (msg::warning(this, u"УВАГА! Будуть збережені лише ті дані, які відмічені в змісті. Зберегти дані?"_s,
                     msg::Buttons::YesCancel)
        != msg::Answer::Yes)
        return;

    Selection& s = Selection::instance();
    s.WorkDir = QDir::cleanPath(s.WorkDir);
    const QString workDir = s.WorkDir;
    {
        TfSetResultDir dialog(this);
        dialog.setSelectedFolder(workDir);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    const QString resultDir = QDir::cleanPath(s.ResultDir);

    bool ok = false;
    try {
        ok = saveReport(workDir, resultDir);
    } catch (const std::exception& e) {
        // Report.xml was not written: the save has not finished.
        msg::error(this, errorText(e));
        return;
    }
    if (!ok)
        return;
    saved_ = true;
    msg::information(this, u"Проміжну інформацію збережено"_s);
}

bool TfQZmist::saveReport(const QString& workDir, const QString& resultDir)
{
    bool failed = false;

    // Nothing is replaced before the previous report is safe. A result folder whose report the
    // work folder does not hold is kept the same way.
    bool backedUp = Folders::BackupReport(workDir, resultDir);
    if (backedUp && !holdsReport(workDir) && !sameFolder(workDir, resultDir) && holdsReport(resultDir))
        backedUp = Folders::BackupReport(resultDir, resultDir);
    if (!backedUp) {
        msg::error(this, u"Не вдалося зберегти попередній звіт у папку %1. Звіт не збережено."_s.arg(
                             QDir(resultDir).filePath(u"backup"_s)));
        return false;
    }
    if (!Folders::RemoveAllFiles(workDir, false)) {
        msg::error(this, u"Не вдалося видалити файли попереднього звіту з папки %1. Звіт не збережено."_s.arg(workDir));
        return false;
    }

    const QString templates = Folders::GetTemplatesPath(u"Quarter"_s);
    Folders::myCopyFile(u"Zmist.dbf"_s, templates, workDir, true);
    Folders::myCopyFile(u"Zmist.dbt"_s, templates, workDir, true);

    // The contents record: the key, the note (never empty), every flag "absent" until its
    // section is written.
    data::DataSet& zm = *dmQuarter().adodsZmist;
    if (!zm.isActive())
        zm.open();
    if (zm.isEmpty()) {
        zm.append();
    } else {
        zm.first();
        zm.edit();
    }
    zm.setValue(u"e_edrpou"_s, Edrpou);
    zm.setValue(u"zvit_god"_s, ZvitGod);
    zm.setValue(u"zvit_kv"_s, ZvitKv);
    for (const data::FieldInfo& f : zm.fieldDefs()) {
        if (IsKeyField(f.name))
            continue;
        if (f.name.compare(u"prim"_s, Qt::CaseInsensitive) == 0) {
            if (zm.value(f.name).toString().isEmpty())
                zm.setValue(f.name, u" "_s);
        } else {
            zm.setValue(f.name, 2);
        }
    }

    setTicked(0, true); // the title page is always saved

    for (int i = 0; i < lineCount() && i < QuarterFormsCount; ++i) {
        tBaseForm* form = QuarterForms[i];
        if (!isTicked(i) || !form)
            continue;
        // Named as the user knows the section: its window's caption, else its contents line.
        QString caption = form->windowTitle().trimmed();
        if (caption.isEmpty())
            caption = clbZmist->item(i)->text().trimmed();
        TakeRefusedRows(*form);
        try {
            if (zm.state() == data::DataSet::State::Browse)
                zm.edit();
            form->CopyEmptyTable(templates, workDir);
            form->WriteToTable(workDir, resultDir);
        } catch (const std::exception& e) {
            TakeRefusedRows(*form);
            msg::error(this, u"Розділ \"%1\" не збережено:\n%2"_s.arg(caption, errorText(e)));
            failed = true;
            continue;
        }
        if (const WriteReport refused{TakeRefusedRows(*form)}; !refused.ok()) {
            msg::error(this, u"Розділ \"%1\": не збережено рядки:\n%2"_s.arg(caption, refused.lines().join(u'\n')));
            failed = true;
        }
        if (const QString flag = QuarterSlotFlag(i); !flag.isEmpty() && zm.findField(flag)) {
            if (zm.state() == data::DataSet::State::Browse)
                zm.edit();
            zm.setValue(flag, 1);
        }
    }

    try {
        if (zm.state() != data::DataSet::State::Browse)
            zm.post();
        const WriteReport written = WriteDataSetToTableQ(*this, *dmQuarter().ADOCommand1, zm);
        TakeRefusedRows(*this);
        if (!written.ok()) {
            msg::error(this, u"Зміст: не збережено дані:\n%1"_s.arg(written.lines().join(u'\n')));
            failed = true;
        }
        Folders::myCopyFile(u"Zmist.dbf"_s, workDir, resultDir, true);
        Folders::myCopyFile(u"Zmist.dbt"_s, workDir, resultDir, true);
        if (extparts_) {
            TakeRefusedRows(*extparts_);
            extparts_->CopyEmptyTable(Folders::GetTemplatesPath(u"Quarter\\854"_s), workDir);
            extparts_->WriteToTable(workDir, resultDir);
            if (const WriteReport refused{TakeRefusedRows(*extparts_)}; !refused.ok()) {
                msg::error(this, u"Зовнішні файли: не збережено рядки:\n%1"_s.arg(refused.lines().join(u'\n')));
                failed = true;
            }
        }
    } catch (const std::exception& e) {
        msg::error(this, errorText(e));
        failed = true;
    }

    try {
        if (!writeRegisters(workDir, resultDir))
            failed = true;
    } catch (const std::exception& e) {
        msg::error(this, errorText(e));
        failed = true;
    }

    SaveResultToXML(resultDir);
    return !failed;
}

bool TfQZmist::writeRegisters(const QString&, const QString& resultDir)
{
    TdmGeneral& g = dmGeneral();
    SqlCommand& cmd = *g.ADOCommand1;
    const QString code = Edrpou;

    data::DataSet& title = *dmQuarter().adodsTryTable;
    title.close();
    title.setCommandText(u"select * from titlist"_s);
    title.open();
    const QString name = title.recNo() > 0 ? title.value(u"e_name"_s).toString() : QString();
    const QString shortName = ShortEmitentName(name);

    if (!g.adocReference->isOpen())
        g.adocReference->open();
    sql::Transaction transaction(g.adocReference->database());
    if (cmd.query(u"select em_edrpou from Emitent where em_edrpou = ?"_s, {code}).rows.isEmpty())
        cmd.exec(u"insert into Emitent (em_edrpou, em_paper_type) values (?, 0)"_s, {code});
    cmd.exec(u"update Emitent set em_name = ?, em_paper_type = 0 where em_edrpou = ?"_s, {shortName, code});

    // Drive letters mean nothing here: the report is registered where it was saved.
    const QDateTime now = QDateTime::currentDateTime();
    const sql::QueryResult found = cmd.query(
        u"select r_id from Report where r_type = 1 and r_edrpou = ? and r_zvit_god = ? and r_zvit_kv = ?"_s,
        {code, ZvitGod, ZvitKv});
    if (!found.rows.isEmpty()) {
        cmd.exec(u"update Report set r_update_datetime = ?, r_path = ? where r_id = ?"_s,
                 {now, resultDir, found.rows.first().first()});
    } else {
        cmd.exec(u"insert into Report (r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_update_datetime, r_path) "
                 u"values (?, 1, ?, ?, ?, ?)"_s,
                 {code, ZvitGod, ZvitKv, now, resultDir});
    }
    transaction.commit();

    Selection& s = Selection::instance();
    if (s.edrpou == code) {
        s.emitentName = shortName;
        emit s.changed();
    }
    return true;
}

} // namespace vz
