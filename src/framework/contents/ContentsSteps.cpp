#include "framework/contents/ContentsSteps.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/data/RowWriters.h"
#include "framework/sections/RtfText.h"
#include "framework/data/ErrorSink.h"
#include "framework/sections/Section.h"
#include "framework/files/Selection.h"
#include "framework/sections/XmlTables.h"
#include "framework/data/tBaseForm.h"
#include "framework/widgets/uSetResultDir.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

struct Abbreviation {
    const char16_t* longForm;
    const char16_t* shortForm; // nullptr: only the notices abbreviate it
    bool enterprise;           // kept in full by the consolidated report
    const char16_t* noticeForm = nullptr; // the notices' own short form where it differs
    unsigned annualEditions = 0;          // the annual reports' lists it is in (AnnualOlder, AnnualCurrent)
};

// The annual reports shorten by lists of their own: the older edition's seven forms, the current
// edition's twelve.
constexpr unsigned AnnualOlder = 1;
constexpr unsigned AnnualCurrent = 2;
constexpr unsigned AnnualBoth = AnnualOlder | AnnualCurrent;

// In this order: the longer forms of a joint-stock company go before the plain one. The short
// forms are stored as written, Latin "I" included.
const Abbreviation kAbbreviations[] = {
    {u"Вiдкрите акцiонерне товариство", u"ВАТ", false, nullptr, AnnualBoth},
    {u"Закрите акцiонерне товариство", u"ЗАТ", false, nullptr, AnnualBoth},
    {u"Акцiонерне товариство закритого типу", nullptr, false, u"АТЗТ"},
    {u"Публiчне акцiонерне товариство", u"ПАТ", false, nullptr, AnnualBoth},
    {u"Приватне акцiонерне товариство", u"ПрАТ", false, nullptr, AnnualBoth},
    {u"Акцiонерне товариство", u"АТ", false, nullptr, AnnualCurrent},
    {u"Державне підприємство", u"ДП", true, nullptr, AnnualCurrent},
    {u"Дочірнє підприємство", u"ДП", true, nullptr, AnnualCurrent},
    {u"Приватне підприємство", u"ПП", true, nullptr, AnnualCurrent},
    {u"Товариство з обмеженою вiдповiдальнiстю", u"ТОВ", false, nullptr, AnnualBoth},
    {u"Товариство з додатковою вiдповiдальнiстю", u"ТДВ", false},
    {u"Закритий недиверсифiкований корпоративний iнвестицiйний фонд", u"ЗНКIФ", false, u"ЗНКІФ", AnnualBoth},
    {u"Закритий недиверсифiкований венчурний корпоративний iнвестицiйний фонд", u"ЗНВКIФ", false, u"ЗНВКІФ",
     AnnualBoth},
    {u"Iнтервальний диверсифiкований корпоративний інвестицiйний фонд", u"ІДКIФ", false, nullptr, AnnualCurrent},
};

// The report tables keep every Cyrillic і as a Latin i: a long form matches with either letter,
// in any letter case. Matched on texts folded letter for letter, which keeps every position.
QString foldedForm(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out[i] = (c == u'I' || c == u'і' || c == u'І') ? QChar(u'i') : c.toCaseFolded();
    }
    return out;
}

// `name` with every occurrence of `form`'s long form replaced by `shortForm`.
void shortenForm(QString& name, const Abbreviation& form, const QString& shortForm)
{
    static const std::vector<QString> longForms = [] {
        std::vector<QString> out;
        for (const Abbreviation& a : kAbbreviations)
            out.push_back(foldedForm(QString::fromUtf16(a.longForm)));
        return out;
    }();
    const QString& longForm = longForms[std::size_t(&form - kAbbreviations)];
    const QString folded = foldedForm(name);
    qsizetype at = folded.indexOf(longForm);
    if (at < 0)
        return;
    QString out;
    qsizetype from = 0;
    for (; at >= 0; at = folded.indexOf(longForm, from)) {
        out += QStringView(name).sliced(from, at - from);
        out += shortForm;
        from = at + longForm.size();
    }
    out += QStringView(name).sliced(from);
    name = out;
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() ? ca == cb : QDir::cleanPath(a) == QDir::cleanPath(b);
}

const QString ExtpartsCaption = u"Зовнішні файли"_s;

const char* const kQuarterStart[] = {"01-01", "04-01", "07-01", "10-01"};
const char* const kQuarterEnd[] = {"03-31", "06-30", "09-30", "12-31"};

} // namespace

QString AbbreviateEmitentName(const QString& name, EmitentAbbreviations which)
{
    QString s = name;
    for (const Abbreviation& a : kAbbreviations) {
        if (a.enterprise && which == EmitentAbbreviations::KeepEnterprises)
            continue;
        const bool notices = which == EmitentAbbreviations::Notices;
        const char16_t* shortForm = notices && a.noticeForm ? a.noticeForm : a.shortForm;
        if (!shortForm)
            continue;
        shortenForm(s, a, QString::fromUtf16(shortForm));
    }
    s.replace(u'\'', u'`');
    return s;
}

namespace {

// The issuer's name of an annual report of `year` as its register keeps it: the forms of its
// edition's list shortened, the apostrophes made grave accents.
QString annualShortName(const QString& name, int year)
{
    const unsigned edition = year < NewEditionYear ? AnnualOlder : AnnualCurrent;
    QString s = name;
    for (const Abbreviation& a : kAbbreviations)
        if (a.annualEditions & edition)
            shortenForm(s, a, QString::fromUtf16(a.shortForm));
    s.replace(u'\'', u'`');
    return s;
}

} // namespace

QString SaveErrorText(const std::exception& e)
{
    return msg::errorText(e);
}

std::optional<QString> ChooseResultFolder(QWidget* parent)
{
    Selection& s = Selection::instance();
    s.WorkDir = QDir::cleanPath(s.WorkDir);
    TfSetResultDir dialog(parent);
    dialog.setSelectedFolder(s.WorkDir);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QDir::cleanPath(s.ResultDir);
}

bool BackupPreviousReport(QWidget* parent, const QString& workDir, const QString& resultDir,
                          QList<std::filesystem::path>* unsynced)
{
    // Nothing is replaced before the previous report is safe. The work folder's report goes into
    // the result folder's backup; a result folder holding a report of its own keeps that one in
    // its backup, and the work folder's then goes into the work folder's.
    QList<std::pair<QString, QString>> backups{{workDir, resultDir}}; // the report, its backup's folder
    if (!sameFolder(workDir, resultDir) && Folders::HoldsReport(resultDir))
        backups = {{resultDir, resultDir}, {workDir, workDir}};
    for (const auto& [report, base] : backups)
        if (!Folders::BackupReport(report, base, unsynced)) {
            msg::error(parent,
                       u"Не вдалося зберегти попередній звіт у папку %1. Звіт не збережено."_s.arg(
                           QDir(base).filePath(u"backup"_s)));
            return false;
        }
    return true;
}

SaveStage::SaveStage(const QString& workDir, const QString& resultDir)
    : work_(workDir), result_(resultDir), workStage_(workDir, StagedFolder::Start::Fresh)
{
    if (!sameFolder(workDir, resultDir))
        // The chosen folder holds the new report alone, whatever report it held.
        resultStage_ = std::make_unique<StagedFolder>(resultDir, StagedFolder::Start::Fresh);
    if (!DataModules::exist())
        return;
    const files::Path work = files::toPath(workDir);
    for (ReportDataModule* m : std::initializer_list<ReportDataModule*>{&dmQuarter(), &dmAnnual(), &dmFinzvit73(),
                                                                        &dmFinzvit48(), &dmFinzvitISB()}) {
        data::DbfConnection& c = m->reportConnection();
        std::error_code ec;
        if (c.folder().empty() || !std::filesystem::equivalent(c.folder(), work, ec))
            continue;
        // Only the folder changes: the datasets keep the rows they hold, and open on the stage's
        // tables when they read again.
        moved_.emplace_back(&c, c.folder());
        c.setFolder(files::toPath(workStage_.path()));
    }
}

SaveStage::~SaveStage()
{
    restore();
}

void SaveStage::restore()
{
    for (const auto& [connection, folder] : moved_)
        connection->setFolder(folder);
    moved_.clear();
}

QString SaveStage::workDir() const
{
    return workStage_.path();
}

QString SaveStage::resultDir() const
{
    return resultStage_ ? resultStage_->path() : workStage_.path();
}

void SaveStage::syncWith(QList<std::filesystem::path> files)
{
    files::startWriting(files);
    alsoSynced_ += std::move(files);
}

void SaveStage::startWriting()
{
    // Reading a stage of a few hundred files costs a little each time: the disk is asked some
    // forty times a second while the save writes, not after every section.
    if (sinceWriting_.isValid() && !sinceWriting_.hasExpired(25))
        return;
    sinceWriting_.start();
    workStage_.startWriting();
    if (resultStage_)
        resultStage_->startWriting();
}

void SaveStage::commit()
{
    // Both stages, and what must be safe before they go in, are checked and on disk before the
    // first file goes in place; a single sync puts all that one file system holds there.
    QList<std::pair<files::Path, QList<files::Path>>> bySystem; // a folder of it, its files
    const auto add = [&bySystem](const files::Path& dir, const QList<files::Path>& written) {
        for (auto& [folder, listed] : bySystem)
            if (files::sameFileSystem(folder, dir)) {
                listed += written;
                return;
            }
        bySystem.append({dir, written});
    };
    add(files::toPath(workStage_.path()), workStage_.prepare());
    if (resultStage_)
        add(files::toPath(resultStage_->path()), resultStage_->prepare());
    // The files of one folder (the backup's) added together.
    for (qsizetype i = 0; i < alsoSynced_.size();) {
        const files::Path folder = alsoSynced_[i].parent_path();
        QList<files::Path> same;
        for (; i < alsoSynced_.size() && alsoSynced_[i].parent_path() == folder; ++i)
            same.append(alsoSynced_[i]);
        add(folder, same);
    }
    for (const auto& [folder, listed] : std::as_const(bySystem))
        files::syncFiles(folder, listed);
    if (resultStage_) {
        resultStage_->putInPlace();
        resultInPlace_ = true;
    }
    // What reads the report after this (the registers) reads it where it now is: in the result
    // folder, when the work folder could not take it whole.
    try {
        workStage_.putInPlace();
    } catch (...) {
        for (const auto& [connection, folder] : moved_)
            connection->setFolder(files::toPath(resultInPlace_ ? result_ : work_));
        throw;
    }
    resultInPlace_ = true;
    restore();
}

bool SaveStage::resultInPlace() const
{
    return resultInPlace_;
}

QStringList SaveStage::leftOver() const
{
    return (resultStage_ ? resultStage_->leftOver() : QStringList()) + workStage_.leftOver();
}

QString SaveStage::shown(QString text) const
{
    if (resultStage_)
        text.replace(resultStage_->path(), result_);
    return text.replace(workStage_.path(), work_);
}

bool WriteSectionTables(ErrorSink& faults, tBaseForm& form, const QString& caption, const QString& templates,
                        const QString& workDir, const QString& resultDir, const std::function<void()>& beforeWrite)
{
    const qsizetype before = faults.size();
    bool laid = true;
    int written = 1;
    try {
        if (beforeWrite)
            beforeWrite();
        // An annual window lays its tables as the annual contents asks it, overwriting.
        laid = (form.ZvitKv == 0 && form.CopyEmptyTableRik(templates, workDir, 1))
            || form.CopyEmptyTable(templates, workDir);
        written = form.WriteToTable(workDir, resultDir);
    } catch (const std::exception& e) {
        faults.report(caption, SaveErrorText(e));
    }
    auto* section = qobject_cast<Section*>(&form);
    // A generic section reports to its report's sink; one driven without a report keeps its own.
    if (section && &section->errors() != &faults)
        for (SectionFault& f : section->errors().take())
            faults.report(std::move(f));
    // A section says what failed; a failure it answered without a word is still one. (The other
    // windows' operations answer whether they had anything to do.)
    if (section && faults.size() == before && (!laid || written == 0))
        faults.report(caption, u"Таблиці розділу не записано"_s);
    return faults.size() == before;
}

bool WriteExtpartsTable(ErrorSink& faults, tBaseForm& extparts, const QString& workDir, const QString& resultDir)
{
    const QString folder = extparts.ZvitKv == 0 ? u"Annual/854"_s : u"Quarter/854"_s;
    return WriteSectionTables(faults, extparts, ExtpartsCaption, Folders::GetTemplatesPath(folder), workDir, resultDir);
}

bool RunSaveStep(ErrorSink& faults, const std::function<bool()>& step)
{
    try {
        return step();
    } catch (const std::exception& e) {
        faults.report(QString(), SaveErrorText(e));
        return false;
    }
}

bool FinishQuarterSave(ErrorSink& faults, bool failed, tBaseForm* extparts, SaveStage& stage, bool& replaced,
                       const std::function<void()>& writeXml, const std::function<void()>& registerReport)
{
    replaced = false;
    if (extparts && !WriteExtpartsTable(faults, *extparts, stage.workDir(), stage.resultDir()))
        failed = true;
    if (!failed && !RunSaveStep(faults, [&] {
            writeXml();
            return true;
        }))
        failed = true;
    if (!failed && !faults.isEmpty())
        failed = true;
    if (!failed) {
        try {
            stage.commit();
            replaced = true;
        } catch (const std::exception& e) {
            // The chosen folder took the whole report before the work folder failed: it is saved
            // there, and registered there.
            replaced = stage.resultInPlace();
            faults.report(QString(),
                          replaced ? u"Звіт збережено в папку %1, але папку звіту %2 не оновлено: %3"_s.arg(
                              stage.shownResultDir(), stage.shownWorkDir(), SaveErrorText(e))
                                   : SaveErrorText(e));
        }
    }
    faults.rename([&stage](const QString& text) { return stage.shown(text); });
    if (!replaced)
        return false;
    const bool registered = RunSaveStep(faults, [&] {
        registerReport();
        return true;
    });
    // Files of the previous report that could not be removed stay beside the saved one: told
    // with the save's closing message, or with its faults (the registers' among them).
    for (const QString& left : stage.leftOver())
        if (faults.isEmpty())
            faults.note(left);
        else
            faults.report(QString(), left);
    return registered;
}

namespace {

// The issuer's row of the register of issuers, named from `title` (the report's title table),
// inside the caller's transaction; the name as registered.
QString registerEmitent(SqlCommand& cmd, data::DataSet& title, const QString& code,
                        const std::function<QString(const QString&)>& shorten)
{
    title.close();
    title.setCommandText(u"select * from titlist"_s);
    title.open();
    const QString name = title.recNo() > 0 ? title.value(u"e_name"_s).toString() : QString();
    const QString shortName = shorten(name);
    if (cmd.query(u"select em_edrpou from Emitent where em_edrpou = ?"_s, {code}).rows.isEmpty())
        cmd.exec(u"insert into Emitent (em_edrpou, em_paper_type) values (?, 0)"_s, {code});
    cmd.exec(u"update Emitent set em_name = ?, em_paper_type = 0 where em_edrpou = ?"_s, {shortName, code});
    return shortName;
}

// The register's new name shown in the current selection, and the registers told changed.
void tellRegistered(const QString& code, const QString& shortName)
{
    Selection& s = Selection::instance();
    if (s.edrpou == code) {
        s.emitentName = shortName;
        emit s.changed();
    }
    emit s.registersChanged();
}

sql::Transaction openRegisters(TdmGeneral& g)
{
    if (!g.adocReference->isOpen())
        g.adocReference->open();
    return sql::Transaction(g.adocReference->database());
}

} // namespace

void RegisterQuarterReport(const QString& code, int year, int quarter, const QString& resultDir, const QString& oType,
                           EmitentAbbreviations which)
{
    TdmGeneral& g = dmGeneral();
    SqlCommand& cmd = *g.ADOCommand1;
    sql::Transaction transaction = openRegisters(g);
    const QString shortName = registerEmitent(cmd, *dmQuarter().adodsTryTable, code,
                                              [which](const QString& n) { return AbbreviateEmitentName(n, which); });

    // Drive letters mean nothing here: the report is registered where it was saved.
    const QDateTime now = QDateTime::currentDateTime();
    const sql::QueryResult found = oType.isEmpty()
        // The ordinary report's row only: updating the consolidated report's row of the same
        // period would lose the register entry of that report.
        ? cmd.query(u"select r_id from Report where r_type = 1 and coalesce(r_o_type, '') <> 'pr' "
                    u"and r_edrpou = ? and r_zvit_god = ? and r_zvit_kv = ?"_s,
                    {code, year, quarter})
        : cmd.query(u"select r_id from Report where r_type = 1 and r_o_type = ? and r_edrpou = ? and r_zvit_god = ? "
                    u"and r_zvit_kv = ?"_s,
                    {oType, code, year, quarter});
    if (!found.rows.isEmpty()) {
        cmd.exec(u"update Report set r_update_datetime = ?, r_path = ? where r_id = ?"_s,
                 {now, resultDir, found.rows.first().first()});
    } else if (oType.isEmpty()) {
        cmd.exec(u"insert into Report (r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_update_datetime, r_path) "
                 u"values (?, 1, ?, ?, ?, ?)"_s,
                 {code, year, quarter, now, resultDir});
    } else {
        cmd.exec(u"insert into Report (r_edrpou, r_type, r_o_type, r_zvit_god, r_zvit_kv, r_update_datetime, r_path) "
                 u"values (?, 1, ?, ?, ?, ?, ?)"_s,
                 {code, oType, year, quarter, now, resultDir});
    }
    transaction.commit();
    tellRegistered(code, shortName);
}

void RegisterAnnualReport(const QString& code, int year, const QString& resultDir)
{
    TdmGeneral& g = dmGeneral();
    SqlCommand& cmd = *g.ADOCommand1;
    sql::Transaction transaction = openRegisters(g);
    const QString shortName = registerEmitent(cmd, *dmAnnual().adodsTryTable, code,
                                              [year](const QString& n) { return annualShortName(n, year); });

    // As the quarterly report's: registered where it was saved, whatever its drive.
    const QDateTime now = QDateTime::currentDateTime();
    const sql::QueryResult found =
        cmd.query(u"select r_id from Report where r_type = 2 and r_edrpou = ? and r_zvit_god = ?"_s, {code, year});
    if (!found.rows.isEmpty())
        cmd.exec(u"update Report set r_update_datetime = ?, r_path = ? where r_id = ?"_s,
                 {now, resultDir, found.rows.first().first()});
    else
        cmd.exec(u"insert into Report (r_edrpou, r_type, r_zvit_god, r_update_datetime, r_path) "
                 u"values (?, 2, ?, ?, ?)"_s,
                 {code, year, now, resultDir});
    transaction.commit();
    tellRegistered(code, shortName);
}

xml::Document StartQuarterReportXml(const QString& schema, const QString& code, int year, int quarter,
                                    bool withRegistration)
{
    const bool annual = quarter == 0;
    const int kv = std::clamp(quarter, 1, 4) - 1;
    const QString yearText = QString::number(year);
    const QString std_ = yearText + u'-' + QLatin1String(kQuarterStart[annual ? 0 : kv]) + u"T00:00:00"_s;
    const QString fid = yearText + u'-' + QLatin1String(kQuarterEnd[annual ? 3 : kv]) + u"T00:00:00"_s;

    xml::Document doc = xml::Document::create(u"z:root"_s);
    xml::Element root = doc.documentElement();
    const QString schemaNs = settings::schemaNamespace(schema);
    root.setAttribute(u"xmlns:xsi"_s, u"http://www.w3.org/2001/XMLSchema-instance"_s);
    root.setAttribute(u"xsi:schemaLocation"_s, schemaNs + u' ' + schema + u".xsd"_s);
    root.setAttribute(u"xmlns:z"_s, schemaNs);

    data::DataSet& title = annual ? *dmAnnual().adodsTryTable : *dmQuarter().adodsTryTable;
    title.close();
    title.setCommandText(u"select * from titlist"_s);
    title.open();
    const bool hasTitle = title.recNo() > 0;
    auto titleField = [&](const QString& name) -> std::optional<data::Field> {
        return hasTitle ? title.findField(name) : std::nullopt;
    };

    const QString edrpou = Selection::instance().edrpou.isEmpty() ? code : Selection::instance().edrpou;
    root.setAttribute(u"D_EDRPOU"_s, edrpou);
    const auto name = titleField(u"e_name"_s);
    root.setAttribute(u"D_NAME"_s, TextToXmlAttr(name ? name->value().toString() : QString()));
    root.setAttribute(u"STD"_s, std_);
    root.setAttribute(u"FID"_s, fid);
    root.setAttribute(u"NREG"_s, u"False"_s);
    root.setAttribute(u"TTYPE"_s, u"010"_s);
    if (withRegistration) {
        const auto regDate = titleField(annual ? u"DAT_ED"_s : u"REGDATE"_s);
        const QDate d = regDate && !regDate->isNull() ? regDate->asDate() : QDate();
        root.setAttribute(u"REGDATE"_s, d.isValid() ? d.toString(u"yyyy-MM-dd"_s) + u"T00:00:00"_s : QString());
        const auto regNum = titleField(annual ? u"NUM_ED"_s : u"REGNUM"_s);
        root.setAttribute(u"REGNUM"_s, regNum ? regNum->value().toString() : QString());
    }
    return doc;
}

namespace {

// The platform's text of a disk fault says nothing a user can act on; the folder does. What keeps
// the document from being written (its size past the bound, a name) is told as the reason.
PlatformError reportXmlNotWritten(const QString& folder, const QString& shownAs, const QString& name,
                                  QString reason = {})
{
    reason.remove(u"Не вдалося записати XML: "_s);
    return PlatformError(u"Не вдалося записати файл %1 у папку %2%3. Звіт не збережено."_s.arg(
        name, shownAs.isEmpty() ? folder : shownAs, reason.isEmpty() ? QString() : u": "_s + reason));
}

} // namespace

QByteArray ReportXmlBytes(const xml::Document& doc, const QString& folder, const QString& shownAs,
                          const QString& name)
{
    try {
        return doc.toBytes();
    } catch (const PlatformError& e) {
        throw reportXmlNotWritten(folder, shownAs, name, e.message());
    }
}

void SaveReportXml(const xml::Document& doc, const QString& folder, const QString& shownAs, const QString& name)
{
    SaveReportXmlBytes(ReportXmlBytes(doc, folder, shownAs, name), folder, shownAs, name);
}

void SaveReportXmlBytes(const QByteArray& bytes, const QString& folder, const QString& shownAs, const QString& name)
{
    // One file of the name remains, spelt as the program spells it.
    const files::Path dir = files::toPath(folder);
    std::error_code ec;
    QList<files::Path> otherSpellings;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const QString n = files::fromPath(it->path().filename());
        if (n != name && n.compare(name, Qt::CaseInsensitive) == 0)
            otherSpellings.append(it->path());
    }
    try {
        xml::Document::saveBytes(bytes, dir / files::toPath(name));
    } catch (const PlatformError&) {
        throw reportXmlNotWritten(folder, shownAs, name);
    }
    for (const files::Path& p : otherSpellings)
        std::filesystem::remove(p, ec);
}

QString PrintText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    return text;
}

QString WriteQuarterPrintout(QWidget* parent, const QString& fileName, const QString& head, const QString& title,
                             const QString& margins, const QString& body)
{
    const QString document = head + title + margins + body + u"}"_s;
    const QString folder = Folders::AppendSlash(Folders::GetProgramTempPath());
    const QString path = folder + fileName;
    const QString busy = u"Файл %1 відкритий іншою програмою. Закрийте його та повторіть спробу."_s.arg(path);
    if (!files::isPlainFileName(fileName)) {
        msg::warning(parent, busy);
        return {};
    }
    // Written beside the old file and put in its place only when whole: a refused file stays as it was.
    const QFileInfo existing(path);
    QSaveFile file(path);
    if ((existing.exists() && (!existing.isFile() || !existing.isWritable())) || !file.open(QIODevice::WriteOnly)) {
        msg::warning(parent, busy);
        return {};
    }
    const QByteArray bytes = codepage::toCp1251(document);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        msg::warning(parent, busy);
        return {};
    }
    return path;
}

bool AskToSaveBeforeClose(QWidget* parent, const QString& question, const std::function<bool()>& save)
{
    switch (msg::confirm(parent, question, msg::Buttons::YesNoCancel)) {
    case msg::Answer::Yes:
        return save();
    case msg::Answer::No:
        return true;
    default:
        return false;
    }
}

} // namespace vz
