#include "quarterly/uQTitlist854.h"

#include "framework/ClassifierQueries.h"
#include "framework/DataModules.h"
#include "framework/DiskNames.h"
#include "framework/Folders.h"
#include "framework/MessageBoxes.h"
#include "framework/RowWriters.h"
#include "framework/RtfText.h"
#include "framework/WrappingCheckBox.h"
#include "framework/Selection.h"
#include "framework/XmlTables.h"
#include "framework/uWrongs.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "quarterly/uQPW.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

// The sixth word begins with a Latin "i", as the regulator's register spells the agent.
const QString TfQTitlist854::AgentName =
    u"Державна установа \"Агентство з розвитку iнфраструктури фондового ринку України\""_s;

namespace {

const QString DataSetName = u"adodsTitlist1"_s;
const QString TableFile = u"Titlist.dbf"_s;
const QString UpgradeFile = u"_Titlist.dbf"_s;
const QString TemplateFolder = u"Quarter\\854"_s;
const QString Kyiv = u"м.Київ"_s;
const QString Sevastopol = u"м.Севастополь"_s;
const QString Ukraine = u"Україна"_s;
const QString ConsolidatedWord = u"Консолідована проміжна фінансова звітність"_s;

// The flags that belong to the ordinary quarterly report only, in the carry-over's order.
const QStringList OrdinaryFlags = {u"E_ATDCH"_s, u"E_DAT"_s,   u"E_HKDCH"_s, u"E_PIDPR"_s,  u"ROZM_OP"_s,
                                   u"ROZM_IO"_s, u"ROZM_IS"_s, u"ROZM_FON"_s, u"E_CPINBR"_s, u"E_KONSFZ"_s};

// Fields the check wants filled, with their findings, in the check's order.
struct Required {
    const char* field;
    const char16_t* line;
};
const Required kRequired[] = {
    {"REGNUM", u"   Не заповнене поле \"Вихідний номер електронного документа\""},
    {"REGDATE", u"   Не заповнене поле \"Дата реєстрації електронного документа\""},
    {"POS_PODP", u"   Не заповнене поле \"Посада (особи емітента, яка підписує Інформацію)\""},
    {"FIO_PODP", u"   Не заповнене поле \"Прізвище та ініціали керівника\""},
    {"E_NAME", u"   Не заповнене поле \"Повне найменування емітента\""},
    {"E_OPF", u"   Не заповнене поле \"Організаційно-правова форма емітента\""},
    {"E_OBL", u"   Не заповнене поле \"Область\""},
    {"E_POST", u"   Не заповнене поле \"Індекс\""},
    {"E_ADRES", u"   Не заповнене поле \"Населений пункт\""},
    {"E_STREET", u"   Не заповнене поле \"Вулиця, будинок\""},
    {"E_PHONE", u"   Не заповнене поле \"Міжміський код та телефон\""},
    {"E_MAIL", u"   Не заповнене поле \"Електронна поштова адреса емітента\""},
    {"ADR_WWW", u"   Не заповнене поле \"Адреса власної сторінки в мережі Інтернет, на якій розміщена Інформація\""},
    {"DAT_WWW", u"   Не заповнене поле \"Дата розміщення на власній сторінці в мережі Інтернет\""},
};

// The window's controls, as data; each is named as the program names it.
using form::Control;
using form::Kind;

const QList<Control> kRegistration = {
    {.kind = Kind::Date, .field = u"REGDATE"_s, .label = u"Дата реєстрації електронного документа"_s,
     .name = u"edtregdate"_s},
    {.kind = Kind::Edit, .field = u"REGNUM"_s, .label = u"Вихідний номер електронного документа"_s,
     .name = u"dbedtregnum"_s},
};

const Control kName{.kind = Kind::Edit, .field = u"E_NAME"_s, .label = u"1. Повне найменування емітента"_s,
                    .name = u"dbedtE_NAME"_s};
const Control kOpf{.kind = Kind::ClassifierCombo, .field = u"E_OPF"_s,
                   .label = u"2. Організаційно-правова форма"_s, .classifier = u"total_opf"_s,
                   .name = u"cbbe_opf"_s};

const QList<Control> kLocation = {
    {.kind = Kind::Edit, .field = u"E_POST"_s, .label = u"Індекс"_s, .name = u"dbedtE_POST"_s},
    {.kind = Kind::ClassifierCombo, .field = u"E_OBL"_s, .label = u"Область"_s, .classifier = u"a_obl_katottg"_s,
     .name = u"cbbe_obl"_s},
    {.kind = Kind::Edit, .field = u"E_ADRES"_s, .label = u"Населений пункт"_s, .name = u"dbedtE_ADRES"_s},
    {.kind = Kind::Edit, .field = u"E_STREET"_s, .label = u"Вулиця, будинок"_s, .name = u"dbedtE_STREET"_s},
};

const QList<Control> kContacts = {
    {.kind = Kind::Edit, .field = u"E_PHONE"_s, .label = u"5. Міжміський код та телефон"_s,
     .name = u"dbedtE_PHONE"_s},
    {.kind = Kind::Edit, .field = u"E_FAX"_s, .label = u"Факс"_s, .name = u"dbedtE_FAX"_s},
    {.kind = Kind::Edit, .field = u"E_MAIL"_s, .label = u"6. Адреса електронної пошти"_s, .name = u"dbedte_mail"_s},
};

const Control kPosition{.kind = Kind::Edit, .field = u"POS_PODP"_s,
                        .label = u"Посада (особи емітента, яка підписує Інформацію)"_s,
                        .name = u"dbedtPOS_PODP"_s};
const Control kSignatory{.kind = Kind::Edit, .field = u"FIO_PODP"_s, .label = u"Прізвище та ініціали керівника"_s,
                         .name = u"dbedtFIO_PODP"_s};

const Control kWebAddress{.kind = Kind::Edit, .field = u"ADR_WWW"_s, .label = u"Адреса сторінки"_s,
                          .name = u"dbedtADR_WWW1"_s};
const Control kWebDate{.kind = Kind::Date, .field = u"DAT_WWW"_s, .label = u"(дата)"_s, .name = u"edtDAT_WWW1"_s};

const QString AgentNameLabel = u"Найменування"_s;
const QString AgentCodeLabel = u"Ідентиф. код "_s;
const QString AgentLicenceLabel =
    u"Номер свідоцтва про включення до Реєстру осіб, уповноважених надавати інформаційні послуги на фондовому ринку"_s;
const QString AgentCountryLabel = u"Країна реєстрації "_s;

// The three edits of an agent group; its country box is made by hand (one fixed item).
QList<Control> agentEdits(const QString& prefix)
{
    const QString lower = prefix.toLower();
    return {
        {.kind = Kind::Edit, .field = prefix + u"_NAME"_s, .label = AgentNameLabel, .name = u"dbedt"_s + lower + u"_name"_s},
        {.kind = Kind::Edit, .field = prefix + u"_EDRP"_s, .label = AgentCodeLabel, .name = u"dbedt"_s + lower + u"_edrp"_s},
        {.kind = Kind::Edit, .field = prefix + u"_LICN"_s, .label = AgentLicenceLabel,
         .name = u"dbedt"_s + lower + u"_licn"_s},
    };
}

data::DataSet& Titlist1()
{
    data::DataSet* ds = dmQuarter().adodsTitlist1;
    Q_ASSERT(ds);
    return *ds;
}

bool hasRow(data::DataSet& ds)
{
    return ds.isActive() && ds.recNo() > 0;
}

// A field's display text on the title row; empty without a row or such a field.
QString text(const QString& field)
{
    data::DataSet& ds = Titlist1();
    if (!hasRow(ds))
        return {};
    const auto f = ds.findField(field);
    return f ? f->displayText() : QString();
}

bool consolidated()
{
    return dmQuarter().IsConsolidated;
}

QString reportFolder()
{
    return Folders::AppendSlash(files::fromPath(dmQuarter().adocKvartal->folder()));
}

void removeNoCase(const QString& dir, const QString& name)
{
    if (const auto p = files::findEntry(files::toPath(dir), name))
        QFile::remove(files::fromPath(*p));
}

QLabel* rowLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(u"lbl"_s + buddy->objectName());
    l->setWordWrap(text.size() > 60); // short captions keep to one line
    l->setBuddy(buddy);
    return l;
}

QFormLayout* formRows()
{
    auto* rows = new QFormLayout;
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return rows;
}

// Labelled rows of declared controls.
void addRows(form::FormBuilder& builder, QFormLayout& rows, const QList<Control>& controls, QWidget* parent)
{
    for (const Control& c : controls) {
        QWidget* w = builder.control(c, DataSetName, parent);
        rows.addRow(rowLabel(c.label, w, parent), w);
    }
}

// The legal form's name, or a single blank when the classifier has no such code.
QString legalFormName(const QString& code)
{
    const auto q = OpenQuery(u"select * from total_opf where kd=?"_s, *dmQuarter().adocReference, {code});
    if (q->isEmpty())
        return u" "_s;
    return q->value(u"nu"_s).toString();
}

// A region prints as "<name> обл."; a city of its own (no final "а") prints nothing.
QString regionText(const QString& code)
{
    if (code.isEmpty())
        return {};
    const auto q = GetOblSql(code);
    if (q->isEmpty())
        return {};
    const QString nu = q->value(u"nu"_s).toString();
    return nu.endsWith(u'а') ? nu + u" обл."_s : QString();
}

// Empty parts leave no separators behind.
QString addressText(const QStringList& parts)
{
    QString s = parts.join(u", "_s);
    s.replace(u", , "_s, u", "_s);
    s.replace(u", , "_s, u", "_s);
    if (s.startsWith(u", "_s))
        s.remove(0, 1);
    if (s.endsWith(u", "_s))
        s.chop(2);
    return s.trimmed();
}

} // namespace

TfQTitlist854::TfQTitlist854(QWidget* parent) : tBaseForm(parent)
{
    setWindowTitle(u"Титульний аркуш"_s);
}

TfQTitlist854::~TfQTitlist854() = default;

// ---- the window ----

QWidget* TfQTitlist854::buildPage1(form::FormBuilder& builder)
{
    auto* page = new QWidget;
    page->setObjectName(u"TabSheet1"_s);
    auto* layout = new QVBoxLayout(page);

    lblHeading = builder.heading(QString(), page);
    layout->addWidget(lblHeading);
    auto* confirmation = new QLabel(
        u"Підтверджую ідентичність та достовірність інформації, що розкрита відповідно до вимог Положення про розкриття інформації емітентами цінних паперів, затвердженого рішенням Національної комісії з цінних паперів та фондового ринку від 03 грудня 2013 року № 2826, зареєстрованого в Міністерстві юстиції України 24 грудня 2013 року за № 2180/24712 (із змінами) (далі - Положення)."_s,
        page);
    confirmation->setObjectName(u"lblConfirm"_s);
    confirmation->setWordWrap(true);
    layout->addWidget(confirmation);

    auto* reg = new QGroupBox(u"Реєстрація електронного документа"_s, page);
    reg->setObjectName(u"grpReg"_s);
    auto* regLayout = formRows();
    reg->setLayout(regLayout);
    addRows(builder, *regLayout, kRegistration, reg);
    layout->addWidget(reg);

    auto* general = formRows();
    addRows(builder, *general, {kName}, page);
    cbbe_opf = qobject_cast<QComboBox*>(builder.control(kOpf, DataSetName, page));
    general->addRow(rowLabel(kOpf.label, cbbe_opf, page), cbbe_opf);
    edtE_EDRPOU = new QLineEdit(page);
    edtE_EDRPOU->setObjectName(u"edtE_EDRPOU"_s);
    edtE_EDRPOU->setReadOnly(true);
    general->addRow(rowLabel(u"3. Ідентифікаційний код юридичної особи"_s, edtE_EDRPOU, page), edtE_EDRPOU);
    layout->addLayout(general);

    auto* location = new QGroupBox(u"4. Місцезнаходження"_s, page);
    location->setObjectName(u"grpLocation"_s);
    auto* locationLayout = formRows();
    location->setLayout(locationLayout);
    addRows(builder, *locationLayout, kLocation, location);
    cbbe_obl = view_->widgetAs<QComboBox>(u"cbbe_obl"_s);
    layout->addWidget(location);

    auto* kind = formRows();
    addRows(builder, *kind, kContacts, page);
    cbbe_attype = new QComboBox(page);
    cbbe_attype->setObjectName(u"cbbe_attype"_s);
    cbbe_attype->setToolTip(
        u"Заповнюється лише емітентами - акціонерними товариствами (код організаційно-правової форми господарювання \"230\")"_s);
    cbbe_attype->addItem(QString(), QString());
    cbbe_attype->addItem(u"Публічне акціонерне товариство"_s, u"1"_s);
    cbbe_attype->addItem(u"Приватне акціонерне товариство"_s, u"2"_s);
    view_->binding().bind(cbbe_attype, &Titlist1(), u"E_ATTYPE"_s);
    kind->addRow(rowLabel(u"Вид акціонерного товариства"_s, cbbe_attype, page), cbbe_attype);

    addRows(builder, *kind, {kPosition}, page);
    QWidget* signatory = builder.control(kSignatory, DataSetName, page);
    lblFIO_PODP = rowLabel(kSignatory.label, signatory, page);
    kind->addRow(lblFIO_PODP, signatory);
    layout->addLayout(kind);

    auto* period = new QHBoxLayout;
    edtZvit_kv = new QLineEdit(page);
    edtZvit_kv->setObjectName(u"edtZvit_kv"_s);
    edtZvit_kv->setReadOnly(true);
    edtZvit_god = new QLineEdit(page);
    edtZvit_god->setObjectName(u"edtZvit_god"_s);
    edtZvit_god->setReadOnly(true);
    for (QLineEdit* e : {edtZvit_kv, edtZvit_god})
        e->setMaximumWidth(80);
    period->addWidget(rowLabel(u"за"_s, edtZvit_kv, page));
    period->addWidget(edtZvit_kv);
    period->addWidget(rowLabel(u"квартал"_s, edtZvit_god, page));
    period->addWidget(edtZvit_god);
    period->addWidget(new QLabel(u"року"_s, page));
    period->addStretch();
    layout->addLayout(period);
    layout->addStretch();
    return page;
}

QWidget* TfQTitlist854::buildPage2(form::FormBuilder& builder)
{
    auto* page = new QWidget;
    page->setObjectName(u"TabSheet2"_s);
    auto* layout = new QVBoxLayout(page);

    auto* title = new QLabel(u"II. Дані про дату та місце оприлюднення проміжної інформації"_s, page);
    title->setObjectName(u"lblPlacement"_s);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* web = formRows();
    QWidget* address = builder.control(kWebAddress, DataSetName, page);
    lblADR_WWW = rowLabel(kWebAddress.label, address, page);
    lblADR_WWW->setObjectName(u"lblADR_WWW"_s);
    web->addRow(lblADR_WWW, address);
    addRows(builder, *web, {kWebDate}, page);
    layout->addLayout(web);

    // One agent group: its edits and its country box with the one country.
    auto agentGroup = [&](const QString& objectName, const QString& caption, const QString& prefix,
                          QComboBox*& country, QCheckBox** tick) {
        auto* g = new QGroupBox(caption, page);
        g->setObjectName(objectName);
        auto* v = new QVBoxLayout(g);
        auto* rows = formRows();
        if (tick) {
            *tick = checkBox(
                u"chkArm"_s,
                u"Заповнюється у випадку розміщення інформації в загальнодоступній інформаційній базі даних НКЦПФР про ринок цінних паперів або через особу, яка здійснює оприлюднення регульованої інформації"_s,
                g);
            v->addWidget(*tick);
        }
        addRows(builder, *rows, agentEdits(prefix), g);
        country = new QComboBox(g);
        country->setObjectName(u"cbb"_s + prefix.toLower() + u"_cont"_s);
        setSingleCountry(country);
        view_->binding().bind(country, &Titlist1(), prefix + u"_CONT"_s);
        rows->addRow(rowLabel(AgentCountryLabel, country, g), country);
        v->addLayout(rows);
        layout->addWidget(g);
        return g;
    };

    grp8 = agentGroup(u"grp8"_s, u"8. Особа, яка здійснює діяльність з оприлюднення регульованої інформації"_s,
                      u"ARM"_s, cbbarm_cont, &chkArm);
    connect(chkArm, &QCheckBox::clicked, this, [this] { chkArmClick(); });

    chkE_KONSFZ = checkBox(
        u"chkE_KONSFZ"_s, u"Емітент має дочірні підприємства і складає та подає консолідовану фінансову звітність "_s, page);
    layout->addWidget(chkE_KONSFZ);
    chkFST_OZN = checkBox(
        u"chkFST_OZN"_s,
        u"Надається у складі квартальної інформації фінансова звітність емітента, яка складена (\"відмічено\" - за положеннями (стандартами) бухгалтерського обліку, \"не відмічено\" - за міжнародними стандартами фінансової звітності)"_s,
        page);
    layout->addWidget(chkFST_OZN);

    grp9 = agentGroup(u"grp9"_s,
                      u"9. Особа, яка здійснює діяльність з подання звітності та/або адміністративних даних до НКЦПФР"_s,
                      u"APA"_s, cbbapa_cont, nullptr);
    layout->addStretch();
    return page;
}

void TfQTitlist854::buildWindow()
{
    form::FormBuilder builder(*this, form::FormSources::of(dmQuarter()));
    view_ = &builder.view();

    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    PageControl1->addTab(buildPage1(builder), u"Сторінка 1"_s);
    PageControl1->addTab(buildPage2(builder), u"Сторінка 2"_s);
    layout->addWidget(PageControl1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = new QPushButton(u"OK"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    buttons->addWidget(Button1);
    layout->addLayout(buttons);

    connect(cbbe_obl, &QComboBox::activated, this, [this] { cbbe_oblCloseUp(); });

    form::FormBuilder::showParts(*this);
    form::FormBuilder::placeWindow(*this, QSize(760, 640));
}

void TfQTitlist854::showEvent(QShowEvent* e)
{
    tBaseForm::showEvent(e);
    FormShow();
    FormActivate();
}

bool TfQTitlist854::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && view_)
        FormActivate();
    return tBaseForm::event(e);
}

void TfQTitlist854::fillCombo(QComboBox* box, const QList<std::pair<QVariant, QString>>& items)
{
    // Refilling is no edit: the box takes the row's code again afterwards.
    {
        const QSignalBlocker block(box);
        box->clear();
        for (const auto& [kd, nu] : items)
            box->addItem(nu, kd.toString().trimmed());
    }
    view_->binding().refresh(&Titlist1());
}

void TfQTitlist854::setSingleCountry(QComboBox* box)
{
    const QSignalBlocker block(box);
    box->clear();
    box->addItem(Ukraine, QString::fromLatin1(AgentCountry));
}

void TfQTitlist854::FormShow()
{
    if (!view_)
        return;
    data::DataSet& ds = Titlist1();

    // A reference database that cannot be read leaves the lists as they were; the user is told.
    try {
        fillCombo(cbbe_opf, form::readClassifier(*dmQuarter().adocReference, u"total_opf"_s));
        fillCombo(cbbe_obl, RegionItems(text(u"E_OBL"_s)));
    } catch (const PlatformError& e) {
        msg::error(this, e.message());
    }
    setSingleCountry(cbbarm_cont);
    setSingleCountry(cbbapa_cont);
    view_->binding().refresh(&ds);

    edtE_EDRPOU->setText(Edrpou);
    edtZvit_kv->setText(QString::number(ZvitKv));
    edtZvit_god->setText(QString::number(ZvitGod));

    auto* armName = view_->widgetAs<QLineEdit>(u"dbedtarm_name"_s);
    if (armName && !armName->text().isEmpty())
        chkArm->setChecked(true);
    chkArmClick();

    if (hasRow(ds)) {
        chkE_KONSFZ->setChecked(text(u"E_KONSFZ"_s) == u"1"_s);
        chkFST_OZN->setChecked(text(u"FST_OZN"_s) == u"1"_s);
    }

    lblFIO_PODP->setText(u"(прізвище та ініціали керівника або уповноваженої особи)"_s);
    lblADR_WWW->setText(u"(URL-адреса сторінки)"_s);

    // Item 9 is always the regulator's own agent.
    grp9->setEnabled(true);
    for (QWidget* w : grp9->findChildren<QWidget*>())
        w->setEnabled(true);
    if (ds.isActive()) {
        const std::pair<const char*, QString> fixed[] = {
            {"APA_NAME", AgentName},
            {"APA_EDRP", QString::fromLatin1(AgentEdrpou)},
            {"APA_LICN", QString::fromLatin1(ApaLicence)},
            {"APA_CONT", QString::fromLatin1(AgentCountry)},
        };
        bool same = hasRow(ds);
        for (const auto& [field, value] : fixed)
            same = same && text(QString::fromLatin1(field)) == value;
        if (!same) {
            ds.edit();
            for (const auto& [field, value] : fixed)
                ds.setValue(QString::fromLatin1(field), value);
            ds.post();
        }
    }

    lblHeading->setText(consolidated() ? ConsolidatedWord : u"Проміжна інформація емітента цінних паперів"_s);
    // The new captions take their room before the window is painted.
    for (QWidget* page : {lblFIO_PODP->parentWidget(), lblADR_WWW->parentWidget()})
        if (page->layout())
            page->layout()->activate();
}

void TfQTitlist854::FormActivate()
{
    if (chkE_KONSFZ)
        chkE_KONSFZ->setEnabled(!consolidated());
}

void TfQTitlist854::chkArmClick()
{
    if (!chkArm)
        return;
    const bool on = chkArm->isChecked();
    for (const QString& name : {u"dbedtarm_name"_s, u"dbedtarm_edrp"_s, u"dbedtarm_licn"_s})
        if (QWidget* w = view_->widget(name))
            w->setEnabled(on);
    cbbarm_cont->setEnabled(on);

    data::DataSet& ds = Titlist1();
    if (!ds.isActive())
        return;
    ds.edit(); // stays in the edit it may be in already
    ds.setValue(u"ARM_NAME"_s, on ? QVariant(AgentName) : QVariant());
    ds.setValue(u"ARM_EDRP"_s, on ? QVariant(QString::fromLatin1(AgentEdrpou)) : QVariant());
    ds.setValue(u"ARM_LICN"_s, on ? QVariant(QString::fromLatin1(ArmLicence)) : QVariant());
    ds.setValue(u"ARM_CONT"_s, on ? QVariant(QString::fromLatin1(AgentCountry)) : QVariant());
    ds.post();
}

void TfQTitlist854::cbbe_oblCloseUp()
{
    data::DataSet& ds = Titlist1();
    if (!ds.isActive())
        return;
    const QString region = cbbe_obl ? cbbe_obl->currentText() : QString();
    // The two cities are regions of their own: the settlement follows the region.
    for (const QString& city : {Kyiv, Sevastopol}) {
        if (region == city) {
            ds.edit();
            ds.setValue(u"E_ADRES"_s, city);
        } else if (text(u"E_ADRES"_s) == city) {
            ds.edit();
            ds.setValue(u"E_ADRES"_s, QVariant());
        }
    }
    if (ds.state() != data::DataSet::State::Browse)
        ds.post();
    try {
        ds.applyUpdates();
        ds.close();
        ds.open();
    } catch (const PlatformError& e) {
        msg::error(this, e.message());
    }
}

void TfQTitlist854::Button1Click()
{
    accept();
}

// ---- the table ----

bool TfQTitlist854::ReadFromTable()
{
    data::DataSet& ds = Titlist1();
    const QString dir = reportFolder();
    const QString templates = Folders::GetTemplatesPath(TemplateFolder);
    ds.close();

    // The stored table is brought to the current template each time: its rows move into a fresh
    // copy of the template, field by field, so a table of an older structure gains the new fields.
    const bool stored = files::existsNoCase(files::toPath(dir), TableFile);
    if (stored && !Folders::CopyFileDbf(dir + TableFile, dir + UpgradeFile, false))
        throw PlatformError(u"Не вдалося скопіювати таблицю: "_s + dir + TableFile);
    if (!Folders::myCopyFile(TableFile, templates, dir, true)) {
        if (stored)
            removeNoCase(dir, UpgradeFile);
        throw PlatformError(u"Не вдалося скопіювати шаблон таблиці: "_s + Folders::AppendSlash(templates) + TableFile);
    }
    if (stored) {
        try {
            data::DataSet old(u"adodsTryTable"_s);
            old.setConnection(dmQuarter().adocKvartal);
            old.setCommandText(u"select * from _titlist"_s);
            old.open();
            ds.open();
            CopyRowsFromOldTable(*this, ds, old, {}, {});
        } catch (...) {
            // Nothing is lost: the stored table goes back in place before the fault is shown.
            ds.close();
            Folders::CopyFileDbf(dir + UpgradeFile, dir + TableFile, false);
            removeNoCase(dir, UpgradeFile);
            throw;
        }
        removeNoCase(dir, UpgradeFile);
    } else {
        ds.open();
    }

    ds.edit();
    const std::pair<const char*, QString> fixed[] = {
        {"APA_NAME", AgentName},
        {"APA_EDRP", QString::fromLatin1(AgentEdrpou)},
        {"APA_CONT", QString::fromLatin1(AgentCountry)},
        {"APA_LICN", QString::fromLatin1(ApaLicence)},
    };
    for (const auto& [field, value] : fixed) {
        const QString name = QString::fromLatin1(field);
        if (ds.fieldByName(name).displayText().isEmpty())
            ds.setValue(name, value);
    }
    ds.post();
    return true;
}

int TfQTitlist854::ownFlag(const QCheckBox* box, const QString& field) const
{
    // A window never shown keeps what the table holds.
    const bool ticked = box ? box->isChecked() : text(field) == u"1"_s;
    return Selection::flagValue(ticked);
}

int TfQTitlist854::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    data::DataSet& ds = Titlist1();
    const Selection& s = Selection::instance();
    ds.edit();
    ds.setValue(u"E_OZN"_s, Selection::EOznFromIndex(s.qE_OZN));
    if (!consolidated()) {
        const std::pair<const char*, bool> flags[] = {
            {"E_ATDCH", s.qE_atdch}, {"E_DAT", s.qE_DAT},       {"E_HKDCH", s.qE_HKDCH},
            {"E_PIDPR", s.qE_PIDPR}, {"E_CPINBR", s.e_CPINBR}, {"ROZM_OP", s.qRozm_op},
            {"ROZM_IO", s.qRozm_io}, {"ROZM_IS", s.qRozm_is},   {"ROZM_FON", s.qRozm_fon},
        };
        for (const auto& [field, ticked] : flags)
            ds.setValue(QString::fromLatin1(field), Selection::flagValue(ticked));
        ds.setValue(u"E_KONSFZ"_s, ownFlag(chkE_KONSFZ, u"E_KONSFZ"_s));
    }
    ds.setValue(u"FST_OZN"_s, ownFlag(chkFST_OZN, u"FST_OZN"_s));
    ds.post();

    WriteDataSetToTableQ(*this, *dmQuarter().ADOCommand1, ds);
    Folders::CopyReportFiles({TableFile}, ReportDir, ResultDir);
    return 1;
}

bool TfQTitlist854::CopyEmptyTable(const QString&, const QString& ReportDir)
{
    // The current edition's template, whatever folder the caller lays from.
    Folders::myCopyFile(TableFile, Folders::GetTemplatesPath(TemplateFolder), ReportDir, true);
    return true;
}

QStringList TfQTitlist854::GetIgnoreList() const
{
    return consolidated() ? OrdinaryFlags : QStringList();
}

int TfQTitlist854::LoadOldTable(const QString& OldDir, const QString&)
{
    data::DataSet& ds = Titlist1();
    if (!ds.isActive())
        ds.open();
    if (!files::existsNoCase(files::toPath(OldDir), TableFile))
        return 0;

    TdmQuarter& dm = dmQuarter();
    const auto oldFolder = files::toPath(OldDir);
    std::error_code ec;
    if (!dm.adocOldKvartal->isOpen() || !std::filesystem::equivalent(dm.adocOldKvartal->folder(), oldFolder, ec))
        dm.openOldReportFolder(oldFolder);
    data::DataSet& old = *dm.adodsOldTable;
    old.close();
    old.setCommandText(u"select * from Titlist"_s);
    old.open();
    const int count = old.recordCount();
    CopyRowsFromOldTable(*this, ds, old, GetIgnoreList(), {});
    return count > 0 ? 1 : 0;
}

// ---- XML ----

// The regulator's names of the title's fields, from the names table (the XML writer follows it too).
QString TfQTitlist854::ConvertFNToXml(const QString&, const QString& FieldName)
{
    const disknames::Attribute* a = disknames::writtenAs(u"Titlist"_s, ZvitKv, FieldName);
    return a && a->attribute ? QString::fromLatin1(a->attribute) : FieldName;
}

xml::Element TfQTitlist854::WriteToXML(xml::Element Node, bool WithRows)
{
    DataSetToXML(*this, Titlist1(), Node, WithRows);
    return Node;
}

// ---- the printout and the check ----

QStringList TfQTitlist854::PrintFile()
{
    const QString address = addressText(
        {text(u"E_POST"_s), regionText(text(u"E_OBL"_s)), text(u"E_ADRES"_s), text(u"E_STREET"_s)});
    const QString armName = text(u"ARM_NAME"_s);
    const QString item8 = armName.isEmpty()
                              ? QString()
                              : QStringList{armName, text(u"ARM_EDRP"_s), Ukraine, text(u"ARM_LICN"_s)}.join(u", "_s);
    const QString item9 = QStringList{text(u"APA_NAME"_s), text(u"APA_EDRP"_s), Ukraine, text(u"APA_LICN"_s)}.join(u", "_s);

    // Every value typed or read from a file is escaped; the title word is the program's own.
    const QVariantList values = {
        TextToRtf(text(u"REGDATE"_s)),
        TextToRtf(text(u"REGNUM"_s)),
        TextToRtf(text(u"POS_PODP"_s)),
        TextToRtf(text(u"FIO_PODP"_s)),
        consolidated() ? ConsolidatedWord : u"Проміжна інформація"_s,
        QString::number(ZvitKv),
        QString::number(ZvitGod),
        TextToRtf(text(u"E_NAME"_s)),
        TextToRtf(legalFormName(text(u"E_OPF"_s))),
        TextToRtf(Edrpou),
        TextToRtf(address),
        TextToRtf(text(u"E_PHONE"_s) + u", "_s + text(u"E_FAX"_s)),
        TextToRtf(text(u"E_MAIL"_s)),
        TextToRtf(item8),
        TextToRtf(item9),
        TextToRtf(text(u"ADR_WWW"_s)),
        TextToRtf(text(u"DAT_WWW"_s)),
    };
    QStringList list;
    LayoutQTitlist854Page(list);
    return fmt::Format(list.join(u"\r\n"_s), values).split(QRegularExpression(u"\r\n|\r|\n"_s));
}

bool TfQTitlist854::Check()
{
    QStringList findings;
    for (const Required& r : kRequired)
        if (text(QString::fromLatin1(r.field)).isEmpty())
            findings << QString::fromUtf16(r.line);
    // The title page's block opens the list: no empty line before it.
    return fWrongs()->writeBlock(u"Титульний аркуш:"_s, findings, false);
}

} // namespace vz
