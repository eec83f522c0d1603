/*
 * Builds the program's start window by hand and keeps a shared Selection object in step with its
 * controls. The constructor creates the panels first, connects the signals only afterwards, and
 * then copies the starting state out through UpdateSelection. A user action runs its handler,
 * which may alter other controls, and UpdateSelection then writes the result and emits changed().
 * Showing the window loads the last opened report and the issuers from the reference database;
 * closing it clears temporary files and closes connections. Creating and opening reports is left
 * to the create and open commands, which the two main buttons call.
 */
#include "app/uMain.h"

#include "app/ErrorHandler.h"
#include "app/uCreateCommands.h"
#include "app/uOpenCommands.h"
#include "app/uMigration.h"
#include "app/uNewEmitent.h"
#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/HelpWindow.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/RadioGroup.h"
#include "framework/files/Selection.h"
#include "framework/widgets/WrappingCheckBox.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz::app {

namespace {

// A non-owning pointer to the window, set in the constructor and cleared in the destructor.
// FormCreate's help callback looks the window up here when it is called, so it does nothing once
// the window is gone.
TfMain* g_main = nullptr;

// The inner join drops a LastOpened row whose issuer is no longer in Emitent. FormShow then finds
// the result empty and starts with the default kind and the first issuer.
const QString LastOpenedQuery = u"SELECT LastOpened.*, em_paper_type FROM LastOpened INNER JOIN Emitent "
                                u"ON LastOpened.em_edrpou = Emitent.em_edrpou;"_s;
// The order here is the order of the grid rows, so the first code in it is the one FillEmitentGrid
// falls back to.
const QString EmitentQuery = u"select em_edrpou, em_name from Emitent order by em_edrpou"_s;

constexpr int GridHeight = 120;
constexpr int SupportEditWidth = 190;

QFrame* panel(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// An editable box of numbers, `from` to `to` (either way), the first one shown. A key that would
// make a text `typing` does not allow is refused, so the box never holds what is no period.
QComboBox* numberCombo(const QString& name, int from, int to, const QString& typing, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The combo is the validator's parent and so deletes it.
    combo->setValidator(new QRegularExpressionValidator(QRegularExpression(typing), combo));
    // Counting works in both directions: 2024 to 2012 steps by -1 and stops at 2011, which gives
    // 13 entries; 1 to 4 steps by 1 and stops at 5. Equal ends give a single entry.
    const int step = from <= to ? 1 : -1;
    for (int n = from; n != to + step; n += step)
        combo->addItem(QString::number(n));
    combo->setCurrentIndex(0);
    return combo;
}

// The height a panel's layout wants at the window's width.
int panelHeight(const QWidget* panel)
{
    const QLayout* layout = panel->layout();
    if (!layout)
        return panel->height();
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(TfMain::FormWidth)
                                       : layout->totalSizeHint().height();
}

// The quarter and annual groups share the first three captions and differ in the two for banks.
// UpdateSelection stores the position of the chosen item, not its text, so reordering this list
// changes what a stored number stands for.
QStringList statementTypes(const QString& bankOne, const QString& bankTwo)
{
    return {u"Підприємство"_s, u"Мале підприємство"_s, u"Мікропідприємство"_s, bankOne, bankTwo};
}

} // namespace

TfMain* fMain()
{
    return g_main;
}

TfMain::TfMain(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"fMain"_s);
    setWindowTitle(u"Ведар:Звіт"_s);
    setFixedWidth(FormWidth);

    buildIssuerPanel();
    buildOsoblyvaPanel();
    buildQuarterPanel();
    buildAnnualPanel();
    buildPiePanel();
    buildButtons();
    placePanels();
    // Connected only now because the build methods already set indexes and fill the grid. With the
    // signals live, those calls could start handlers and UpdateSelection, which use controls from
    // panels not built yet.
    connectControls();

    ButtonsEnable(); // no issuer until FormShow reads them

    // Set before FormCreate, so that code called from there can already reach the window through
    // fMain().
    g_main = this;
    FormCreate();
    // Gives the Selection its first values from the controls, before the window has been shown.
    UpdateSelection();
}

TfMain::~TfMain()
{
    // Another instance may have registered itself since; its pointer must not be cleared by this
    // one.
    if (g_main == this)
        g_main = nullptr;
}

// ---- building ----

void TfMain::buildIssuerPanel()
{
    Panel1 = panel(u"Panel1"_s, this);
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(8, 8, 8, 4);

    auto* top = new QHBoxLayout;
    lEdrpou = new QLabel(u"Ідентифікаційний  код емітента"_s, Panel1);
    lEdrpou->setObjectName(u"lEdrpou"_s);
    bbNewEmitent = new QPushButton(u"Додати новий"_s, Panel1);
    bbNewEmitent->setObjectName(u"bbNewEmitent"_s);
    top->addWidget(lEdrpou);
    top->addStretch();
    top->addWidget(bbNewEmitent);
    layout->addLayout(top);

    sgE_edrpou = new QTableWidget(2, 2, Panel1);
    sgE_edrpou->setObjectName(u"sgE_edrpou"_s);
    sgE_edrpou->horizontalHeader()->hide();
    sgE_edrpou->verticalHeader()->hide();
    sgE_edrpou->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgE_edrpou->setSelectionMode(QAbstractItemView::SingleSelection);
    sgE_edrpou->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgE_edrpou->setColumnWidth(0, 110);
    sgE_edrpou->horizontalHeader()->setStretchLastSection(true);
    // Row height follows the font, with 6 pixels to spare, while the height of the whole grid
    // stays fixed; further issuers are reached by scrolling.
    sgE_edrpou->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    sgE_edrpou->setFixedHeight(GridHeight);
    layout->addWidget(sgE_edrpou);

    rgReportType = new RadioGroup(u"rgReportType"_s, u" Тип інформації "_s,
                                  {u"Особлива"_s, u"Проміжна"_s, u"Річна"_s, u"Інф. про САД"_s}, Panel1);
    rgReportType->setColumns(4);
    rgReportType->setItemIndex(0);
    layout->addWidget(rgReportType);

    // Runs before the signals are connected, so setting the current cell here does not reach
    // UpdateSelection.
    FillEmitentGrid(QString()); // one empty data row until FormShow reads the issuers
}

void TfMain::buildOsoblyvaPanel()
{
    pOsoblyva = panel(u"pOsoblyva"_s, this);
    auto* layout = new QHBoxLayout(pOsoblyva);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* label = new QLabel(u"Дата вчинення дії"_s, pOsoblyva);
    label->setObjectName(u"lDAT_POD"_s);
    dtpDAT_POD = new QDateEdit(QDate::currentDate(), pOsoblyva);
    dtpDAT_POD->setObjectName(u"dtpDAT_POD"_s);
    dtpDAT_POD->setDisplayFormat(u"dd.MM.yyyy"_s);
    dtpDAT_POD->setCalendarPopup(true);
    label->setBuddy(dtpDAT_POD);
    layout->addWidget(label);
    layout->addWidget(dtpDAT_POD);
    layout->addStretch();
}

void TfMain::buildQuarterPanel()
{
    pQuarter = panel(u"pQuarter"_s, this);
    auto* layout = new QVBoxLayout(pQuarter);
    layout->setContentsMargins(8, 4, 8, 4);

    auto* period = new QHBoxLayout;
    auto* yearLabel = new QLabel(u"Рік"_s, pQuarter);
    // The first number given is the one shown at the start, which is why the years run downwards:
    // the latest is preselected.
    cbQZvit_god = numberCombo(u"cbQZvit_god"_s, 2024, 2012, create::YearTypingPattern, pQuarter);
    yearLabel->setBuddy(cbQZvit_god);
    auto* quarterLabel = new QLabel(u"Квартал"_s, pQuarter);
    cbQZvit_kv = numberCombo(u"cbQZvit_kv"_s, 1, 4, create::QuarterTypingPattern, pQuarter);
    quarterLabel->setBuddy(cbQZvit_kv);
    period->addWidget(yearLabel);
    period->addWidget(cbQZvit_god);
    period->addSpacing(16);
    period->addWidget(quarterLabel);
    period->addWidget(cbQZvit_kv);
    period->addStretch();
    layout->addLayout(period);

    chkCons = checkBox(u"chkCons"_s, u"Консолідована проміжна фінансова звітність"_s, pQuarter);
    chkCons->setEnabled(false);
    layout->addWidget(chkCons);

    gbQEmitent = new QGroupBox(u" Емітент "_s, pQuarter);
    gbQEmitent->setObjectName(u"gbQEmitent"_s);
    auto* flags = new QVBoxLayout(gbQEmitent);
    cbQE_atdch = checkBox(u"cbQE_atdch"_s,
        u"АТ, що має державну частку в обсязі 25 відстотків і більше акцій у статутному капіталі станом на "
        u"перше число звітного кварталу"_s, gbQEmitent);
    cbQE_DAT = checkBox(u"cbQE_DAT"_s, u"Державне (національне) акціонерне товариство"_s, gbQEmitent);
    cbQE_HKDCH = checkBox(u"cbQE_HKDCH"_s,
        u"Холдингова компанія, що має державну частку в обсязі 25 відстотків і більше акцій у статутному "
        u"капіталі станом на перше число звітного кварталу"_s, gbQEmitent);
    cbQE_PIDPR = checkBox(u"cbQE_PIDPR"_s,
        u"Підприємство, пакети акцій (частки, паї) якого передано до статутного капіталу державних "
        u"(національних) АТ та/або холдингових компаній,що мають державну частку в обсязі 25 відстотків і "
        u"більше акцій у статутному капіталі станом на перше число звітного кварталу"_s, gbQEmitent);
    chkE_CPINBR = checkBox(u"chkE_CPINBR"_s, u"Цінні папери перебувають у біржовому реєстрі фондової біржі"_s,
                           gbQEmitent);
    chkE_PSI = checkBox(u"chkE_PSI"_s,
        u"ПАТ, щодо акцій якого здійснено публічну пропозицію та/або акції якого допущені до торгів на "
        u"регульованому фондовому ринку, або товариство, яке є підприємством, що становить суспільний "
        u"інтерес"_s, gbQEmitent);
    // A starting state only. Choosing the quarter panel runs chkConsClick, which ticks and enables
    // this box unless chkCons is ticked.
    chkE_PSI->setEnabled(false);
    for (QCheckBox* box : {cbQE_atdch, cbQE_DAT, cbQE_HKDCH, cbQE_PIDPR, chkE_CPINBR, chkE_PSI})
        flags->addWidget(box);
    layout->addWidget(gbQEmitent);

    gbQRozm = new QGroupBox(u" Емітент здійснив публічне розміщення "_s, pQuarter);
    gbQRozm->setObjectName(u"gbQRozm"_s);
    auto* placement = new QGridLayout(gbQRozm); // four captions do not fit on one line
    cbQRozm_op = checkBox(u"cbQRozm_op"_s, u"Облігацій підприємств"_s, gbQRozm);
    cbQRozm_io = checkBox(u"cbQRozm_io"_s, u"Іпотечних облігацій"_s, gbQRozm);
    cbQRozm_is = checkBox(u"cbQRozm_is"_s, u"Іпотечних сертифікатів"_s, gbQRozm);
    cbQRozm_fon = checkBox(u"cbQRozm_fon"_s, u"Сертифікатів ФОН"_s, gbQRozm);
    placement->addWidget(cbQRozm_op, 0, 0);
    placement->addWidget(cbQRozm_io, 0, 1);
    placement->addWidget(cbQRozm_is, 1, 0);
    placement->addWidget(cbQRozm_fon, 1, 1);
    layout->addWidget(gbQRozm);

    rgQE_OZN = new RadioGroup(u"rgQE_OZN"_s, u" Тип фінансової звітності "_s,
                              statementTypes(u"Банк (Ф.2 в одному звіті)"_s, u"Банк (Ф.2 в двох звітах)"_s),
                              pQuarter);
    rgQE_OZN->setColumns(3);
    rgQE_OZN->setItemIndex(0);
    layout->addWidget(rgQE_OZN);
}

void TfMain::buildAnnualPanel()
{
    pAnnual = panel(u"pAnnual"_s, this);
    auto* layout = new QVBoxLayout(pAnnual);
    layout->setContentsMargins(8, 4, 8, 4);

    auto* period = new QHBoxLayout;
    auto* yearLabel = new QLabel(u"Рік"_s, pAnnual);
    cbAZvit_god = numberCombo(u"cbAZvit_god"_s, 2023, 2010, create::YearTypingPattern, pAnnual);
    yearLabel->setBuddy(cbAZvit_god);
    period->addWidget(yearLabel);
    period->addWidget(cbAZvit_god);
    period->addStretch();
    layout->addLayout(period);

    // Two columns, so the three older kinds take as many rows as the four current ones.
    rgAE_type = new RadioGroup(u"rgAE_type"_s, u" Емітент "_s, CurrentAnnualKinds(), pAnnual);
    rgAE_type->setColumns(2);
    rgAE_type->setItemIndex(0);
    layout->addWidget(rgAE_type);

    gbARozm = new QGroupBox(u" Емітент здійснив розміщення "_s, pAnnual);
    gbARozm->setObjectName(u"gbARozm"_s);
    auto* placement = new QHBoxLayout(gbARozm);
    cbARozm_io = checkBox(u"cbARozm_io"_s, u"Іпотечних облігацій"_s, gbARozm);
    cbARozm_is = checkBox(u"cbARozm_is"_s, u"Іпотечних сертифікатів"_s, gbARozm);
    cbARozm_fon = checkBox(u"cbARozm_fon"_s, u"Сертифікатів ФОН"_s, gbARozm);
    for (QCheckBox* box : {cbARozm_io, cbARozm_is, cbARozm_fon})
        placement->addWidget(box);
    layout->addWidget(gbARozm);

    rgAE_OZN = new RadioGroup(u"rgAE_OZN"_s, u" Тип фінансової звітності "_s,
                              statementTypes(u"Банк, П.373, єдиний звіт"_s, u"Банк, П.373, два звіти"_s),
                              pAnnual);
    rgAE_OZN->setColumns(3);
    rgAE_OZN->setItemIndex(0);
    layout->addWidget(rgAE_OZN);
}

void TfMain::buildPiePanel()
{
    pnlPIE = panel(u"pnlPIE"_s, this);
    auto* layout = new QVBoxLayout(pnlPIE);
    layout->setContentsMargins(8, 4, 8, 4);
    rgPIE = new RadioGroup(u"rgPIE"_s, u"Тип повідомлення"_s,
                           {u"Підприємство, що становить суспільний інтерес"_s,
                            u"Юридична особа, що подає повідомлення за підприємство, що становить суспільний "
                            u"інтерес"_s,
                            u"Пайовий інвестиційний фонд, інвестиційні сертифікати якого допущені до торгів на "
                            u"регульованому ринку капіталу "_s},
                           pnlPIE);
    rgPIE->setItemIndex(0);
    // The last caption is wider than the window; its tip shows it whole.
    for (int i = 0; i < rgPIE->items().size(); ++i)
        rgPIE->button(i)->setToolTip(rgPIE->items()[i]);
    layout->addWidget(rgPIE);
}

void TfMain::buildButtons()
{
    pButtons = panel(u"pButtons"_s, this);
    auto* layout = new QHBoxLayout(pButtons);
    layout->setContentsMargins(8, 2, 8, 2);
    bNewZvit = new QPushButton(u"Створити новий звіт"_s, pButtons);
    bNewZvit->setObjectName(u"bNewZvit"_s);
    bOpenZvit = new QPushButton(u"Відкрити існуючий звіт"_s, pButtons);
    bOpenZvit->setObjectName(u"bOpenZvit"_s);
    sbHelp = new QToolButton(pButtons);
    sbHelp->setObjectName(u"sbHelp"_s);
    sbHelp->setText(u"?"_s);
    QFont helpFont = sbHelp->font();
    helpFont.setBold(true);
    sbHelp->setFont(helpFont);
    // As wide as the neighbouring button is high, which makes the one-character button roughly
    // square.
    sbHelp->setMinimumWidth(bNewZvit->sizeHint().height());
    layout->addWidget(bNewZvit);
    layout->addWidget(bOpenZvit);
    layout->addStretch();
    layout->addWidget(sbHelp);

    // The version and support controls are children of the window itself and belong to no layout;
    // placePanels gives them their positions.
    lVersion = new QLabel(settings::versionLabel(), this);
    lVersion->setObjectName(u"lVersion"_s);
    lVersion->setWordWrap(true);
    lVersion->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so its mouse events are passed through eventFilter, which
    // calls lVersionClick. The support field below is handled the same way.
    lVersion->installEventFilter(this);

    lSupport = new QLabel(u"Технічна підтримка:"_s, this);
    lSupport->setObjectName(u"lSupport"_s);
    eSupport = new QLineEdit(settings::supportEmail(), this);
    eSupport->setObjectName(u"eSupport"_s);
    eSupport->setReadOnly(true);
    eSupport->setCursor(Qt::PointingHandCursor);
    eSupport->installEventFilter(this);
}

void TfMain::connectControls()
{
    // A handler that raises goes to the application's error handler; the selection follows
    // the controls either way.
    const auto handler = [this](void (TfMain::*method)()) {
        return [this, method] {
            Guarded([this, method] { (this->*method)(); });
            UpdateSelection();
        };
    };
    // For controls that no other control depends on: copying the new state out is all that is
    // needed.
    const auto follow = [this] { UpdateSelection(); };

    connect(bbNewEmitent, &QPushButton::clicked, this, handler(&TfMain::bbNewEmitentClick));
    connect(rgReportType, &RadioGroup::itemIndexChanged, this, handler(&TfMain::rgReportTypeClick));
    connect(cbQZvit_god, &QComboBox::currentTextChanged, this, handler(&TfMain::cbQZvit_godChange));
    // The quarter shares the year's handler, so picking another quarter also sets chkE_PSI afresh
    // from chkCons.
    connect(cbQZvit_kv, &QComboBox::currentTextChanged, this, handler(&TfMain::cbQZvit_godChange));
    connect(cbAZvit_god, &QComboBox::currentTextChanged, this, handler(&TfMain::cbAZvit_godChange));
    connect(chkCons, &QCheckBox::toggled, this, handler(&TfMain::chkConsClick));
    connect(sbHelp, &QToolButton::clicked, this, handler(&TfMain::sbHelpClick));
    connect(bNewZvit, &QPushButton::clicked, this, handler(&TfMain::bNewZvitClick));
    connect(bOpenZvit, &QPushButton::clicked, this, handler(&TfMain::bOpenZvitClick));

    for (QCheckBox* box : {cbQE_atdch, cbQE_DAT, cbQE_HKDCH, cbQE_PIDPR, chkE_CPINBR, chkE_PSI, cbQRozm_op,
                           cbQRozm_io, cbQRozm_is, cbQRozm_fon, cbARozm_io, cbARozm_is, cbARozm_fon})
        connect(box, &QCheckBox::toggled, this, follow);
    for (RadioGroup* group : {rgQE_OZN, rgAE_type, rgAE_OZN, rgPIE})
        connect(group, &RadioGroup::itemIndexChanged, this, follow);
    connect(dtpDAT_POD, &QDateEdit::dateChanged, this, follow);
    connect(sgE_edrpou, &QTableWidget::currentCellChanged, this, follow);
    connect(&Selection::instance(), &Selection::statementTypeChanged, this, [this] {
        const Selection& s = Selection::instance();
        rgQE_OZN->setItemIndex(s.qE_OZN);
        rgAE_OZN->setItemIndex(s.aE_OZN);
    });
    // A save registers the issuer's name: the grid shows it at once, on the row that was current.
    connect(&Selection::instance(), &Selection::registersChanged, this, [this] {
        Guarded([this] {
            // The selected code is returned as a copy before the grid is cleared, so it stays
            // valid while the rows are rebuilt.
            FillEmitentGrid(GetEdrpouSelected());
            ButtonsEnable();
        });
        UpdateSelection();
    });
}

// Maps an item index of rgReportType to its panel. Both the showing and the placing of panels rely
// on it, so they agree on which one is in use. An index without a panel, such as -1 for no choice,
// gives nullptr, and rgReportTypeClick then hides all four.
QFrame* TfMain::kindPanel(int reportType) const
{
    switch (reportType) {
    case rtOsoblyva:
        return pOsoblyva;
    case rtQuarter:
        return pQuarter;
    case rtAnnual:
        return pAnnual;
    case rtAuditor:
        return pnlPIE;
    default:
        return nullptr;
    }
}

void TfMain::placePanels()
{
    // Size hints depend on the style and font, which Qt may not have applied to a window that has
    // not been shown yet.
    ensurePolished();
    Panel1->setGeometry(0, 0, FormWidth, panelHeight(Panel1));
    // QRect::bottom() is the last row inside the rectangle: a panel at 0 with height 250 has
    // bottom 249, and the next one starts at 250. The same + 1 recurs below.
    const int top = Panel1->geometry().bottom() + 1;
    // The four kind panels share one place, and the hidden ones are sized too; only visibility
    // decides which is seen.
    for (QFrame* p : {pOsoblyva, pQuarter, pAnnual, pnlPIE})
        p->setGeometry(0, top, FormWidth, panelHeight(p));

    const QFrame* shown = kindPanel(rgReportType->itemIndex());
    // With no kind panel the buttons move up to just below the issuer panel.
    const int bottom = shown ? shown->geometry().bottom() + 1 : top;
    pButtons->setGeometry(0, bottom + 4, FormWidth, panelHeight(pButtons));

    const int versionTop = pButtons->geometry().bottom() + 1 + 8;
    // The support line is laid out from the right edge: 672 - 8 - 190 puts the field at 474, and
    // its label ends 6 pixels before that.
    const int supportLeft = FormWidth - 8 - SupportEditWidth;
    const int supportLabelWidth = lSupport->sizeHint().width();
    const int lineHeight = eSupport->sizeHint().height();
    eSupport->setGeometry(supportLeft, versionTop, SupportEditWidth, lineHeight);
    lSupport->setGeometry(supportLeft - 6 - supportLabelWidth, versionTop, supportLabelWidth, lineHeight);
    // The 16 is the left margin of 8 plus a gap of 8 before the support label. With that label at
    // 350 the width is 334, so the text runs from 8 to 342.
    const int versionWidth = lSupport->x() - 16;
    lVersion->setGeometry(8, versionTop, versionWidth, qMax(lineHeight, lVersion->heightForWidth(versionWidth)));

    // Counts a fixed 58 pixels from the top of the version text to the bottom of the window,
    // however many lines the text wraps to.
    const int height = lVersion->y() + 58;
    // Equal minimum and maximum keep the user from resizing the height. Both have to be set anew
    // on each call, since the kind panels differ in height.
    setMinimumHeight(height);
    setMaximumHeight(height);
    resize(FormWidth, height);
}

// ---- the issuer grid ----

QString TfMain::GetEdrpouSelected() const
{
    const int row = sgE_edrpou->currentRow();
    // currentRow() is -1 when nothing is current, and a cell can lack an item; both cases give an
    // empty string.
    const QTableWidgetItem* item = row >= 0 ? sgE_edrpou->item(row, 0) : nullptr;
    return item ? item->text() : QString();
}

QString TfMain::GetEmitentNameSelected() const
{
    const int row = sgE_edrpou->currentRow();
    const QTableWidgetItem* item = row >= 0 ? sgE_edrpou->item(row, 1) : nullptr;
    return item ? item->text() : QString();
}

void TfMain::SetEmitentNameSelected(const QString& name)
{
    const int row = sgE_edrpou->currentRow();
    // Rejects both "no current row" (-1) and the hidden row 0, which never stands for an issuer.
    if (row < 1)
        return;
    if (QTableWidgetItem* item = sgE_edrpou->item(row, 1))
        item->setText(name);
    else
        sgE_edrpou->setItem(row, 1, new QTableWidgetItem(name));
    // Changing a cell's text does not move the current cell, so the connected grid signal stays
    // silent and the new name has to be copied out here. Only the grid and the Selection change;
    // nothing is written to the database.
    UpdateSelection();
}

void TfMain::FillEmitentGrid(const QString& current)
{
    // The issuers are read in full before the grid is touched, so a query that raises leaves the
    // old rows in place.
    QList<std::pair<QString, QString>> issuers;
    // The constructor comes here before FormShow has pointed the connection at the database; an
    // empty file name then means there is nothing to read. exist() is tested first because the
    // second test already uses a data module.
    if (DataModules::exist() && !dmGeneral().adocReference->databaseFile().empty()) {
        data::DataSet* q = dmGeneral().adoqReference;
        // FormShow uses this data set as well, so it is closed and given its own text and an empty
        // parameter list before it is opened.
        q->close();
        q->setCommandText(EmitentQuery);
        q->setParameters({});
        q->open();
        for (q->first(); !q->eof(); q->next())
            issuers.append({q->value(u"em_edrpou"_s).toString(), q->value(u"em_name"_s).toString()});
        q->close();
    }

    sgE_edrpou->clearContents();
    // One hidden row plus at least one data row: three issuers give 4 rows, none gives 2. The
    // blank row 1 in the second case is what ButtonsEnable recognises as "no issuer".
    sgE_edrpou->setRowCount(int(qMax<qsizetype>(issuers.size(), 1)) + 1);
    sgE_edrpou->setRowHidden(0, true); // the header row of height 0
    for (int row = 0; row < sgE_edrpou->rowCount(); ++row) {
        // The list counts from 0 and the grid's issuers from row 1, hence the row - 1 below. Row
        // 0, and row 1 of an empty list, get blank items instead of none.
        const bool issuer = row >= 1 && row <= issuers.size();
        sgE_edrpou->setItem(row, 0, new QTableWidgetItem(issuer ? issuers[row - 1].first : QString()));
        sgE_edrpou->setItem(row, 1, new QTableWidgetItem(issuer ? issuers[row - 1].second : QString()));
    }

    int currentRow = -1;
    for (int i = 0; i < issuers.size(); ++i)
        if (!current.isEmpty() && issuers[i].first == current)
            currentRow = i + 1;
    // Reached when `current` is empty or not in the list. There are at least two rows by now, so
    // row 1 exists, blank or not.
    if (currentRow < 0 && sgE_edrpou->rowCount() > 1)
        currentRow = 1;
    // Qt reports a change only if the current cell really moves. If it stays on the same row while
    // the contents differ, no signal comes, so the callers run UpdateSelection themselves
    // afterwards or are wrapped by a handler that does.
    sgE_edrpou->setCurrentCell(currentRow, 0);
}

void TfMain::ButtonsEnable()
{
    const QTableWidgetItem* first = sgE_edrpou->rowCount() > 1 ? sgE_edrpou->item(1, 0) : nullptr;
    // Looks at the grid, not the database, so it has to be called after FillEmitentGrid.
    const bool hasIssuer = first && !first->text().isEmpty();
    bNewZvit->setEnabled(hasIssuer);
    bOpenZvit->setEnabled(bNewZvit->isEnabled());
}

int TfMain::GetLatestYearInNewFormat()
{
    // The vz:: is needed: inside the class the bare name means this method, which would then call
    // itself without end.
    return vz::GetLatestYearInNewFormat();
}

QString TfMain::HelpTopic(int reportType)
{
    switch (reportType) {
    case rtOsoblyva:
        return u"Os1"_s;
    case rtQuarter:
        return u"Kv1"_s;
    case rtAnnual:
        return u"An1"_s;
    default:
        return {};
    }
}

QStringList TfMain::CurrentAnnualKinds()
{
    // The position in the list is stored as aE_type, and the same number means another kind in
    // OlderAnnualKinds. A reader of the Selection therefore needs the year as well as the index.
    return {u"ПАТ, банк"_s, u"ПрАТ, щодо інших ЦП не здійснено ПП"_s, u"ПрАТ/ТОВ, щодо інших ЦП здійснено ПП"_s,
            u"ТОВ, щодо ЦП не здійснено ПП"_s};
}

QStringList TfMain::OlderAnnualKinds()
{
    return {u"ПАТ, публічне розміщення ЦП"_s, u"Облігації місцевих позик"_s, u"ПрАТ, приватне розміщення ЦП"_s};
}

// ---- handlers ----

void TfMain::FormCreate()
{
    HelpFile = Folders::GetProgramFolderPath() + u"VedarHelp.chm"_s;
    // The contents windows' help buttons show the help file as this window's does.
    setReportHelpHandler([](int reportType, QWidget* from) {
        if (g_main)
            g_main->ShowHelp(reportType, from);
    });
    Selection::instance().ForceNewFormat = false;
    HandleDropIns();
    // The rows the program ships, of a working copy an earlier version made or filled.
    try {
        // The result names the tables that were left as they were; an empty list means there is
        // nothing to report. Both this case and a PlatformError end in a message, and the window
        // still opens.
        if (const QStringList kept = UpdateReferenceRows(); !kept.isEmpty())
            msg::error(u"Довідкові дані таблиць %1 бази даних %2 не оновлено: будова цих таблиць не така, як очікує "
                       "програма; у них залишено записи, які там були"_s.arg(kept.join(u", "_s),
                                                                           Folders::GetReferenceDbPath()));
    } catch (const PlatformError& e) {
        msg::error(u"Довідкові дані бази даних %1 не оновлено: %2"_s.arg(Folders::GetReferenceDbPath(), e.message()));
    }
    // NewEditionYear, NewEditionYear2 and OsoblyvaRulesDate are the program's constants
    // (framework/files/Selection.h).
}

void TfMain::FormShow()
{
    // Comes before the queries: FillEmitentGrid reads issuers only when the reference connection
    // names a database file.
    dmGeneral().pointReference();

    data::DataSet* q = dmGeneral().adoqReference;
    q->close();
    q->setCommandText(LastOpenedQuery);
    q->setParameters({});
    q->open();
    // Stands when no last opened report is found; LastEdrpou is then empty and the grid goes to
    // row 1.
    int reportType = rtOsoblyva;
    LastEdrpou.clear();
    if (!q->isEmpty()) {
        q->first();
        const int stored = q->value(u"r_type"_s).toInt();
        // Stored values above 3 are brought back to the four items of the group: 5 becomes 1 and 7
        // becomes 3, while 2 stays 2.
        reportType = stored > 3 ? stored - 4 : stored;
        LastEdrpou = q->value(u"em_edrpou"_s).toString();
    }
    // The needed values are already copied, and FillEmitentGrid is about to use the same data set.
    q->close();
    rgReportType->setItemIndex(reportType);

    FillEmitentGrid(LastEdrpou);
    ButtonsEnable();
    // Called directly, so the panel is shown and placed whether or not setItemIndex reported a
    // change.
    rgReportTypeClick();
    dtpDAT_POD->setDate(QDate::currentDate());
    UpdateSelection();
}

void TfMain::FormClose()
{
    Folders::RemoveAllFiles(Folders::GetOsoblyvaTempPath(), true);
    TdmOsoblyva& os = dmOsoblyva();
    os.closeConnection(*os.adocOsoblyva);
    os.closeConnection(*os.adocReference);
    os.closeConnection(*os.adocTemp);
}

void TfMain::bbNewEmitentClick()
{
    TfNewEmitent dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString code = dialog.edrpou();
    if (code.isEmpty())
        return;

    SqlCommand& command = *dmGeneral().ADOCommand1;
    // A code that is already registered is not inserted again; the grid just moves to its row.
    const bool known =
        command.scalar(u"select count(*) from Emitent where em_edrpou = ?"_s, {code}).toLongLong() > 0;
    // No name is stored here, so the new row shows an empty one until a name is registered. Values
    // go in as parameters, so the typed code never becomes part of the SQL text.
    if (!known)
        command.exec(u"insert into Emitent (em_edrpou, em_paper_type) values (?, ?)"_s, {code, 0});
    // Reads the table again, which puts the new issuer in its sorted place, and makes it current.
    // ButtonsEnable follows because this may be the first issuer.
    FillEmitentGrid(code);
    ButtonsEnable();
}

void TfMain::rgReportTypeClick()
{
    const int kind = rgReportType->itemIndex();
    for (QFrame* p : {pOsoblyva, pQuarter, pAnnual, pnlPIE})
        p->setVisible(p == kindPanel(kind));
    // Placed before the kind's own handlers run: should one of them raise, the window still
    // shows the chosen panel.
    placePanels();
    if (kind == rtQuarter) {
        chkConsClick();
    } else if (kind == rtAnnual) {
        // Choosing the annual kind starts again from the first issuer kind. The call below then
        // makes the captions match the year in the box.
        rgAE_type->setItemIndex(0);
        cbAZvit_godChange();
    }
}

void TfMain::cbAZvit_godChange()
{
    // The box takes digits only; an empty year counts as a current one.
    bool number = false;
    // The combo's text signal comes while the user types as well as on a pick, so the text may be
    // empty or a year only partly entered.
    const int year = cbAZvit_god->currentText().toInt(&number);
    const bool older = number && year < NewEditionYear;
    if (older) {
        // The list is replaced only when it differs, so moving between two years of the same group
        // leaves the buttons alone.
        if (rgAE_type->items() != OlderAnnualKinds())
            rgAE_type->setItems(OlderAnnualKinds());
        rgAE_type->setItemIndex(0);
    } else {
        // Read before setItems so that the choice can be put back afterwards. Switching between
        // current years keeps the chosen kind, while an index outside 0 to 3 falls back to the
        // first.
        const int previous = rgAE_type->itemIndex();
        if (rgAE_type->items() != CurrentAnnualKinds())
            rgAE_type->setItems(CurrentAnnualKinds());
        rgAE_type->setItemIndex(previous >= 0 && previous <= 3 ? previous : 0);
    }
}

void TfMain::cbQZvit_godChange()
{
    // The box takes digits only. An empty year counts as from NewEditionYear2: the consolidated
    // box stays available.
    bool number = false;
    int year = cbQZvit_god->currentText().toInt(&number);
    if (!number)
        year = NewEditionYear2;

    chkE_CPINBR->setEnabled(true);
    if (year < NewEditionYear2) {
        // Unticking a ticked box fires toggled, so chkConsClick runs once right here and again at
        // the end of this method. It only sets states from chkCons, so the repeat changes nothing.
        chkCons->setChecked(false);
        chkCons->setEnabled(false);
    } else {
        chkCons->setEnabled(true);
    }
    chkE_PSI->setChecked(!chkCons->isChecked());
    chkE_PSI->setEnabled(!chkCons->isChecked());
    // Has the last word on the flags: it overrides the enabled state given to chkE_CPINBR above
    // when the report is consolidated.
    chkConsClick();
}

void TfMain::chkConsClick()
{
    const bool consolidated = chkCons->isChecked();
    // These boxes are only disabled; their ticks stay and UpdateSelection still copies them. A
    // flag in the Selection can therefore be true while `cons` is true too.
    for (QCheckBox* box : {cbQE_atdch, cbQE_DAT, cbQE_HKDCH, cbQE_PIDPR, chkE_CPINBR, cbQRozm_op, cbQRozm_io,
                           cbQRozm_is, cbQRozm_fon})
        box->setEnabled(!consolidated);
    // Unlike the boxes above, this one is also set: unticked for a consolidated report and ticked
    // otherwise, which replaces whatever the user had chosen.
    chkE_PSI->setChecked(!consolidated);
    chkE_PSI->setEnabled(!consolidated);
}

void TfMain::sbHelpClick()
{
    ShowHelp(rgReportType->itemIndex(), this);
}

void TfMain::ShowHelp(int reportType, QWidget* from)
{
    // The topic serves only to tell whether the kind has help at all; kinds without one return
    // without a message.
    if (HelpTopic(reportType).isEmpty())
        return;
    // The desktop's viewer opens the help file at its start page: its topics cannot be
    // addressed from outside.
    const QFileInfo help(HelpFile);
    const auto file = files::findEntry(files::toPath(help.absolutePath()), help.fileName());
    if (!file) {
        msg::warning(from, u"Файл довідки не знайдено:\n"_s + HelpFile);
        return;
    }
    if (!shell::openFile(files::fromPath(*file)))
        msg::warning(from, u"Не вдалося відкрити файл довідки:\n"_s + files::fromPath(*file));
}

void TfMain::eSupportClick()
{
    shell::openUrl(u"mailto:"_s + settings::supportEmail());
}

void TfMain::lVersionClick()
{
    shell::openUrl(settings::webAddress());
}

void TfMain::bNewZvitClick()
{
    // The create command gets its input from the Selection, so the state is written out before it
    // starts and not only afterwards by the handler wrapper.
    UpdateSelection();
    create::bNewZvitClick(this);
}

void TfMain::bOpenZvitClick()
{
    open::bOpenZvitClick(*this);
}

// ---- the selection ----

void TfMain::UpdateSelection()
{
    Selection& s = Selection::instance();
    s.edrpou = GetEdrpouSelected();
    s.emitentName = GetEmitentNameSelected();
    s.reportType = rgReportType->itemIndex();

    s.qZvitGod = cbQZvit_god->currentText();
    s.qZvitKv = cbQZvit_kv->currentText();
    s.cons = chkCons->isChecked();
    s.qE_atdch = cbQE_atdch->isChecked();
    s.qE_DAT = cbQE_DAT->isChecked();
    s.qE_HKDCH = cbQE_HKDCH->isChecked();
    s.qE_PIDPR = cbQE_PIDPR->isChecked();
    s.e_CPINBR = chkE_CPINBR->isChecked();
    s.e_PSI = chkE_PSI->isChecked();
    s.qRozm_op = cbQRozm_op->isChecked();
    s.qRozm_io = cbQRozm_io->isChecked();
    s.qRozm_is = cbQRozm_is->isChecked();
    s.qRozm_fon = cbQRozm_fon->isChecked();
    s.qE_OZN = rgQE_OZN->itemIndex();

    s.aZvitGod = cbAZvit_god->currentText();
    s.aE_type = rgAE_type->itemIndex();
    s.aRozm_io = cbARozm_io->isChecked();
    s.aRozm_is = cbARozm_is->isChecked();
    s.aRozm_fon = cbARozm_fon->isChecked();
    s.aE_OZN = rgAE_OZN->itemIndex();

    s.datPod = dtpDAT_POD->date();
    emit s.changed();
}

// ---- events ----

void TfMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the program's own show, not a restore from the task bar.
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
}

void TfMain::closeEvent(QCloseEvent* event)
{
    // An error during the cleanup goes to the error handler and does not stop the window from
    // closing or closed() from being emitted.
    Guarded([this] { FormClose(); });
    event->accept();
    emit closed();
}

bool TfMain::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts to the release of any mouse button. The event is not consumed: it goes on to the
    // control, so text in the support field can still be selected.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == eSupport)
            Guarded([this] { eSupportClick(); });
        else if (watched == lVersion)
            Guarded([this] { lVersionClick(); });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vz::app
