#include "annual/older/uAZmist.h"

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

// The issuer kind of the main window that makes some lines optional.
constexpr int PrivatePlacementKind = 2;

} // namespace

TfAZmist* fAZmist()
{
    return g_current;
}

TfAZmist::TfAZmist(QWidget* parent) : ContentsWindow(Kind::Annual, parent)
{
    g_current = this;
    // Named after its class, as the other windows that program start makes are.
    setObjectName(u"TfAZmist"_s);
    resize(850, 627);

    Label1 = new QLabel(u"Відмітьте пункт змісту, якщо відповідна інформація міститься у річній інформації"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);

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

TfAZmist::~TfAZmist() = default;

// ---- opening a line ----

void TfAZmist::openLine(int line)
{
    const contents::ContentsSpec* record = contentsSpec();
    if (!record || line < 0 || line >= lineCount() || line >= record->lines.size())
        return;
    if (record->lines[line].optionalForPrivate && Selection::instance().aE_type == PrivatePlacementKind)
        msg::information(this, PrivatePlacementText, msg::Buttons::Yes);
    ContentsWindow::openLine(line);
}

void TfAZmist::clbZmistDblClick()
{
    openLine(clbZmist->currentRow());
}

bool TfAZmist::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == clbZmist->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const int line = clbZmist->indexAt(mouse->position().toPoint()).row();
            if (line >= 0) {
                openLine(line);
                return true;
            }
        }
    }
    return ContentsWindow::eventFilter(watched, event);
}

// ---- showing ----

void TfAZmist::showEvent(QShowEvent* e)
{
    ContentsWindow::showEvent(e);
    FormShow();
}

void TfAZmist::FormShow()
{
    setWindowTitle(u"Зміст. Річна регулярна інформація за %1 рік емітента %2"_s.arg(ZvitGod).arg(Edrpou));
    if (reportContext())
        guarded([this] { makeLine(0); });
}

} // namespace vz
