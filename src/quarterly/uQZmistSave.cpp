// The save of a quarterly report: tables rebuilt in the work folder and copied to the folder the
// user picks, the contents and attached-document tables, Report.xml, and last the registers.

#include "quarterly/uQZmist.h"

#include "framework/DataModules.h"
#include "framework/Folders.h"
#include "framework/MessageBoxes.h"
#include "framework/RowWriters.h"
#include "framework/Selection.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/QuarterSaveSteps.h"

#include <QDir>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace vz {

QString ShortEmitentName(const QString& name)
{
    return AbbreviateEmitentName(name, EmitentAbbreviations::All);
}

void TfQZmist::bSaveResultClick()
{
    saved_ = false;
    if (msg::warning(this, u"УВАГА! Будуть збережені лише ті дані, які відмічені в змісті. Зберегти дані?"_s,
                     msg::Buttons::YesCancel)
        != msg::Answer::Yes)
        return;

    const QString workDir = QDir::cleanPath(Selection::instance().WorkDir);
    const std::optional<QString> chosen = ChooseResultFolder(this);
    if (!chosen)
        return;
    finishSave(workDir, *chosen);
}

bool TfQZmist::saveReport(const QString& workDir, const QString& resultDir)
{
    bool failed = false;

    if (!BackupAndClearWorkFolder(this, workDir, resultDir))
        return false;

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
        const auto write = [&] {
            return WriteSectionTables(errors_, *form, caption, templates, workDir, resultDir, [&zm] {
                if (zm.state() == data::DataSet::State::Browse)
                    zm.edit();
            });
        };
        // The second statements entry is flagged with the statements the first one wrote.
        if (!statementsDoneByFirst(i) && !write()) {
            failed = true;
            continue;
        }
        // A section that is not built yet is present only with the data it passed through.
        if (const auto* stub = qobject_cast<TStubSection*>(form); stub && !stub->HoldsData())
            continue;
        if (const QString flag = QuarterSlotFlag(i); !flag.isEmpty() && zm.findField(flag)) {
            if (zm.state() == data::DataSet::State::Browse)
                zm.edit();
            zm.setValue(flag, 1);
        }
    }

    if (!RunSaveStep(errors_, [&] {
            if (zm.state() != data::DataSet::State::Browse)
                zm.post();
            const WriteReport written = WriteDataSetToTableQ(*this, *dmQuarter().ADOCommand1, zm);
            errors_.report(u"Зміст"_s, written.refused);
            Folders::CopyReportFiles({u"Zmist.dbf"_s, u"Zmist.dbt"_s}, workDir, resultDir);
            return written.ok();
        }))
        failed = true;

    return FinishQuarterSave(errors_, failed, extparts_, workDir, resultDir, [&] { SaveResultToXML(resultDir); },
                             [&] { writeRegisters(resultDir); });
}

void TfQZmist::writeRegisters(const QString& resultDir)
{
    RegisterQuarterReport(Edrpou, ZvitGod, ZvitKv, resultDir, QString(), EmitentAbbreviations::All);
}

} // namespace vz
