#include "annual/older/uAZmist.h"

#include "annual/older/AnnualForms.h"
#include "framework/MessageBoxes.h"
#include "framework/Selection.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

QPointer<TfAZmist> g_current;

TfAZmist::CreateFormHook& createFormHook()
{
    static TfAZmist::CreateFormHook hook;
    return hook;
}

// The issuer kind of the main window that makes some items optional.
constexpr int PrivatePlacementKind = 2;

} // namespace

TfAZmist* fAZmist()
{
    return g_current;
}

TfAZmist::TfAZmist(QWidget* parent) : ContentsForm(Kind::Annual, parent)
{
    g_current = this;
    // Named after its class, as the other windows that program start makes are.
    setObjectName(u"TfAZmist"_s);
    resize(850, 627);

    Label1 = new QLabel(u"Відмітьте пункт змісту, якщо відповідна інформація міститься у річній інформації"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);

    makeContentsList([this] { clbZmistDblClick(); });
    // Watched on the viewport: a list does not report double clicks on its disabled lines, and the
    // private-placement notice comes before the enabled test.
    clbZmist->viewport()->installEventFilter(this);
    Label1->setBuddy(clbZmist);

    pButtons = new QFrame(this);
    pButtons->setObjectName(u"pButtons"_s);
    bNewspaperPrint = new QPushButton(u"Для опублікування"_s, pButtons);
    bNewspaperPrint->setObjectName(u"bNewspaperPrint"_s);
    bNewspaperPrint->setToolTip(
        u"Переглянути друковану форму звіту для опублікування в офіціїному друкованому виданні"_s);
    auto* buttons = new QHBoxLayout(pButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(bNewspaperPrint);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(clbZmist, 1);
    layout->addWidget(pButtons);
}

TfAZmist::~TfAZmist()
{
    // Item windows are children of this window and go with it; their records must not keep them.
    for (TFormRec& item : AnnualForms)
        if (item.Form && item.Form->parent() == this)
            item.Created = false;
}

// ---- opening an item ----

void TfAZmist::setCreateFormHook(CreateFormHook hook)
{
    createFormHook() = std::move(hook);
}

void TfAZmist::CreateForm(int index)
{
    if (createFormHook())
        createFormHook()(index);
}

void TfAZmist::OpenItem(int line)
{
    if (line < 0 || line >= lineCount() || line > ZmistLastIndex || !IsAnnualFormIndex(line))
        return;
    if (AnnualForms[line].NotPrivate && Selection::instance().aE_type == PrivatePlacementKind)
        msg::information(this, PrivatePlacementText, msg::Buttons::Yes);
    if (!AnnualForms[line].Enabled)
        return;
    // In the general statement type both statements items open the one statements window.
    int index = line;
    if (index == FinZvitAltIndex && FinZvitIndex != -1)
        index = FinZvitIndex;
    if (!IsAnnualFormIndex(index))
        return;
    guarded([index] {
        CreateForm(index);
        if (tBaseForm* form = AnnualForms[index].Form)
            form->exec();
    });
}

void TfAZmist::clbZmistDblClick()
{
    OpenItem(clbZmist->currentRow());
}

bool TfAZmist::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == clbZmist->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const int line = clbZmist->indexAt(mouse->position().toPoint()).row();
            if (line >= 0) {
                OpenItem(line);
                return true;
            }
        }
    }
    return ContentsForm::eventFilter(watched, event);
}

// ---- showing and closing ----

void TfAZmist::showEvent(QShowEvent* e)
{
    ContentsForm::showEvent(e);
    FormShow();
}

void TfAZmist::FormShow()
{
    setWindowTitle(u"Зміст. Річна регулярна інформація за %1 рік емітента %2"_s.arg(ZvitGod).arg(Edrpou));
    guarded([] { CreateForm(0); });
}

void TfAZmist::FormClose()
{
    // Windows that an item window makes as its children go with it.
    for (int i = 0; i <= ZmistLastIndex && IsAnnualFormIndex(i); ++i) {
        TFormRec& item = AnnualForms[i];
        if (!item.Created)
            continue;
        delete item.Form.data();
        item.Form = nullptr;
        item.Created = false;
    }
}

} // namespace vz
