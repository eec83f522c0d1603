#include "quarterly/uQZmist854Cons.h"

#include "framework/Folders.h"
#include "framework/MessageBoxes.h"
#include "framework/OpenOnEnter.h"
#include "framework/Selection.h"
#include "framework/uExtparts.h"
#include "framework/uWrongs.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "quarterly/QuarterForms.h"
#include "quarterly/QuarterSaveSteps.h"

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

QPointer<TfQZmist854Cons> g_current;

TfQZmist854Cons::FromOldZvitHandler& fromOldHandler()
{
    static TfQZmist854Cons::FromOldZvitHandler handler;
    return handler;
}

} // namespace

TfQZmist854Cons* fQZmist854Cons()
{
    return g_current;
}

TfQZmist854Cons::TfQZmist854Cons(QWidget* parent) : ContentsForm(Kind::Quarterly, parent)
{
    g_current = this;
    setObjectName(u"fQZmist854Cons"_s);
    setWindowTitle(u"Консолідована проміжна фінансова звітність"_s);
    resize(860, 360);

    lstZmist = new QListWidget(this);
    lstZmist->setObjectName(u"lstZmist"_s);
    lstZmist->setToolTip(u"Двічі натисніть лівою кнопкою миші на потрібному пункті змісту"_s);
    lstZmist->setCursor(Qt::PointingHandCursor);
    lstZmist->setWordWrap(true);
    connect(lstZmist, &QListWidget::itemDoubleClicked, this, [this] { lstZmistDblClick(); });
    openOnEnter(lstZmist, [this] { lstZmistDblClick(); });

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
    lstZmist->clear();
    for (const QPointer<tBaseForm>& form : QuarterConsForms) {
        auto* item = new QListWidgetItem(form ? form->windowTitle() : QString(), lstZmist);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // a plain list: no tick marks
    }
}

QString TfQZmist854Cons::entryCaption(int entry) const
{
    // Named as the user knows the entry: its window's caption, else its contents line.
    QString caption = QuarterConsForms[entry] ? QuarterConsForms[entry]->windowTitle().trimmed() : QString();
    if (caption.isEmpty() && lstZmist->item(entry))
        caption = lstZmist->item(entry)->text().trimmed();
    return caption;
}

// ---- check ----

bool TfQZmist854Cons::Check()
{
    bool ok = true;
    for (const QPointer<tBaseForm>& form : QuarterConsForms)
        if (form && !form->Check())
            ok = false;
    return ok;
}

// ---- opening an entry ----

void TfQZmist854Cons::lstZmistDblClick()
{
    const int line = lstZmist->currentRow();
    if (line < 0 || line >= int(QuarterConsForms.size()) || !QuarterConsForms[line])
        return;
    guarded([line] { QuarterConsForms[line]->exec(); });
}

// ---- save ----

void TfQZmist854Cons::bSaveResultClick()
{
    saved_ = false;
    const QString workDir = QDir::cleanPath(Selection::instance().WorkDir);
    const std::optional<QString> chosen = ChooseResultFolder(this);
    if (!chosen)
        return;

    finishSave(workDir, *chosen);
}

bool TfQZmist854Cons::saveReport(const QString& workDir, const QString& resultDir)
{
    if (!BackupAndClearWorkFolder(this, workDir, resultDir))
        return false;

    bool failed = false;
    const QString templates = Folders::GetTemplatesPath(u"Quarter"_s);
    for (int i = 0; i < int(QuarterConsForms.size()); ++i) {
        tBaseForm* form = QuarterConsForms[i];
        if (form && !WriteSectionTables(errors_, *form, entryCaption(i), templates, workDir, resultDir))
            failed = true;
    }

    return FinishQuarterSave(errors_, failed, extparts_, workDir, resultDir, [&] { SaveResultToXML(resultDir); }, [&] {
        RegisterQuarterReport(Edrpou, ZvitGod, ZvitKv, resultDir, u"pr"_s, EmitentAbbreviations::KeepEnterprises);
    });
}

void TfQZmist854Cons::SaveResultToXML(const QString& folder)
{
    xml::Document doc = StartQuarterReportXml(u"QwartEmEs_Cons"_s, Edrpou, ZvitGod, ZvitKv, true);
    xml::Element root = doc.documentElement();
    for (const QPointer<tBaseForm>& form : QuarterConsForms)
        if (form)
            form->WriteToXML(root, true);
    if (extparts_)
        extparts_->WriteToXML(root, true);
    SaveReportXml(doc, folder);
}

// ---- print ----

QString TfQZmist854Cons::WritePrintout()
{
    const QString title = QuarterConsForms[0] ? PrintText(QuarterConsForms[0]->PrintFile()) : QString();
    const QString body = QuarterConsForms[1] ? PrintText(QuarterConsForms[1]->PrintFile()) : QString();
    return WriteQuarterPrintout(this, u"%1_%2pr_%3.rtf"_s.arg(Edrpou).arg(ZvitKv).arg(ZvitGod), title, body);
}

void TfQZmist854Cons::bShowReportClick()
{
    try {
        const QString path = WritePrintout();
        if (!path.isEmpty())
            shell::openFile(path);
    } catch (const std::exception& e) {
        msg::error(this, SaveErrorText(e));
    }
}

// ---- the other commands ----

void TfQZmist854Cons::setFromOldZvitHandler(FromOldZvitHandler handler)
{
    fromOldHandler() = std::move(handler);
}

void TfQZmist854Cons::bFromOldZvitClick()
{
    if (fromOldHandler())
        guarded([this] { fromOldHandler()(*this); });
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

bool TfQZmist854Cons::FormCloseQuery()
{
    return AskToSaveBeforeClose(this, u"Зберегти консолідовану проміжну інформацію?"_s, [this] {
        bSaveResultClick();
        return saved_;
    });
}

void TfQZmist854Cons::FormClose()
{
    FreeWindowsOfClasses(FinzvitEntryWindows(Selection::instance().qE_OZN));
    for (QPointer<tBaseForm>& form : QuarterConsForms) {
        delete form.data();
        form = nullptr;
    }
    freeExtparts();
}

} // namespace vz
