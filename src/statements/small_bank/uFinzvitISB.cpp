#include "statements/small_bank/uFinzvitISB.h"

#include "framework/data/DataModules.h"
#include "framework/sections/FormBuilder.h"
#include "framework/files/Selection.h"
#include "statements/small_bank/BankStatementWindow.h"
#include "statements/small_bank/StatementFormSupport.h"
#include "statements/small_bank/uISPrym.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vz::smallbank {

namespace {

const QString Caption = u"Фінансова звітність"_s;

section::SectionSpec makeRecord()
{
    section::SectionSpec s;
    s.className = u"TfFinzvitISB"_s;
    s.caption = Caption;
    s.carry = section::CarryOver::None;
    s.check.none = true;
    for (const char* name : {"TfISBB", "TfISFB", "TfISPZ", "TfISSD", "TfISRD", "TfISRI", "TfISVK", "TfISPrym"})
        if (const BankFormSpec* f = bankForm(QString::fromLatin1(name)))
            for (const QString& t : f->tables)
                s.tables << section::TableSpec{.table = t, .memo = t != u"ISPREF"_s};
    return s;
}

// The element a statement of the other form-2 variant leaves bare.
statements::StatementSpec bare(const QString& table)
{
    statements::StatementSpec s;
    s.name = u"bare "_s + table;
    s.xml = [table](StatementContainer&, xml::Element wrapper, bool) { wrapper.appendChild(u"z:DTS"_s + table); };
    return s;
}

statements::StatementSetSpec makeSet(bool one)
{
    statements::StatementSetSpec set;
    set.element = u"z:Fin-bank"_s;
    set.emptyElement = u"z:Fin-empty"_s;
    set.annualKey = [] { return dmFinzvitISB().AnnualMode; };
    const QStringList income = one ? QStringList{u"TfISFB"_s} : QStringList{u"TfISPZ"_s, u"TfISSD"_s};
    const QStringList windows =
        QStringList{u"TfISBB"_s} + income + QStringList{u"TfISRD"_s, u"TfISRI"_s, u"TfISVK"_s, u"TfISPrym"_s};
    for (const QString& name : windows) {
        statements::StatementSpec s;
        s.name = name;
        if (name == u"TfISPrym"_s)
            s.carry = [](StatementContainer&, const QString&, const QString&) {
                if (auto* notes = qobject_cast<TfISPrym*>(StatementContainer::window(u"TfISPrym"_s)))
                    notes->ReopenTables();
                return false;
            };
        s.window = [name, one](QWidget* parent) {
            tBaseForm* w = CreateBankStatementWindow(name, parent);
            if (auto* bank = qobject_cast<BankStatementWindow*>(w))
                bank->OneIncomeReport = one;
            return w;
        };
        set.statements << s;
    }
    const QStringList bareOnes = one ? QStringList{u"ISPZ"_s, u"ISSD"_s} : QStringList{u"ISFB"_s};
    for (const QString& t : bareOnes)
        set.statements << bare(t);
    QStringList forms;
    for (const QString& name : windows)
        forms << name;
    // The set is empty while every statement is.
    set.empty = [forms] {
        for (const QString& name : forms)
            if (tBaseForm* w = StatementContainer::window(name); w && !w->IsDataEmpty())
                return false;
        return true;
    };
    set.read = {.order = forms, .joined = false};
    set.templates = {.order = forms, .joined = false};
    // The notes are not carried over but reopened, the report's own kept; the entry is ticked when
    // a statement found something.
    set.carry = {.order = forms, .any = true};
    const QStringList saved =
        QStringList{u"TfISBB"_s} + income + QStringList{u"TfISVK"_s, u"TfISRD"_s, u"TfISRI"_s, u"TfISPrym"_s};
    set.write.order = saved;
    set.check.order = saved;
    set.print.order = saved;
    set.xml.order = one ? QStringList{u"TfISBB"_s, u"TfISFB"_s, u"bare ISPZ"_s, u"bare ISSD"_s}
                        : QStringList{u"TfISBB"_s, u"bare ISFB"_s, u"TfISPZ"_s, u"TfISSD"_s};
    set.xml.order << u"TfISVK"_s << u"TfISRD"_s << u"TfISRI"_s << u"TfISPrym"_s;
    return set;
}

} // namespace

bool TfFinzvitISB::OneIncomeReportChosen()
{
    const Selection& s = Selection::instance();
    const bool annual = DataModules::exist() ? dmFinzvitISB().AnnualMode : s.reportType == rtAnnual;
    return (annual ? s.aE_OZN : s.qE_OZN) != 4;
}

const section::SectionSpec& TfFinzvitISB::record()
{
    static const section::SectionSpec spec = makeRecord();
    return spec;
}

const statements::StatementSetSpec& TfFinzvitISB::statementSet(bool oneIncomeReport)
{
    static const statements::StatementSetSpec one = makeSet(true);
    static const statements::StatementSetSpec two = makeSet(false);
    return oneIncomeReport ? one : two;
}

TfFinzvitISB::TfFinzvitISB(QWidget* parent)
    : StatementContainer(record(), statementSet(OneIncomeReportChosen()), parent),
      OneIncomeReport(OneIncomeReportChosen())
{
    setObjectName(u"TfFinzvitISB"_s);
    // Titled by the contents line that holds it until it reads.
    setWindowTitle(QString());
}

TfFinzvitISB::~TfFinzvitISB() = default;

bool TfFinzvitISB::ReadFromTable()
{
    setWindowTitle(StatementSetHeading(dmFinzvitISB().AnnualMode));
    return StatementContainer::ReadFromTable();
}

void TfFinzvitISB::buildWindow()
{
    using form::Control;
    using form::Kind;
    const auto button = [](const char* name, const QString& caption) {
        return Control{.kind = Kind::Button, .label = caption, .name = QString::fromLatin1(name)};
    };
    form::FormSpec w;
    w.caption = windowTitle();
    w.controls = {
        Control{
            .kind = Kind::Heading, .label = StatementSetHeading(dmFinzvitISB().AnnualMode), .name = u"lblCaption"_s},

        button("bBalans", u"Звіт про фінансовий стан (Баланс)"_s),
        button("bFinRez", u"Звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові результати)"_s),
        button("bFinRez1", u"Звіт про прибутки і збитки"_s),
        button("bFinRez2", u"Звіт про сукупний дохід"_s),
        button("Button3", u"Звіт про зміни у власному капіталі (Звіт про власний капітал)"_s),
        button("Button1", u"Звіт про рух грошових коштів за прямим методом"_s),
        button("Button2", u"Звіт про рух грошових коштів за непрямим методом"_s),
        button("bF5", u"Примітки до фінансової звітності"_s)};
    w.okButton = u"bOk"_s;
    w.okCaption = u"&ОК"_s;
    form::FormHandlers handlers;
    handlers.ok = [this] { accept(); };
    handlers.actions = {{u"bBalans"_s, [this] { bBalansClick(); }},   {u"bFinRez"_s, [this] { bFinRezClick(); }},
                        {u"bFinRez1"_s, [this] { bFinRez1Click(); }}, {u"bFinRez2"_s, [this] { bFinRez2Click(); }},
                        {u"Button3"_s, [this] { Button3Click(); }},   {u"Button1"_s, [this] { Button1Click(); }},
                        {u"Button2"_s, [this] { Button2Click(); }},   {u"bF5"_s, [this] { bF5Click(); }}};
    form::FormBuilder builder(*this, form::FormSources::of(dmFinzvitISB()));
    builder.build(w, handlers);
    // The buttons of the other form-2 variant are hidden; a statement whose window is not built
    // yet keeps its tables and cannot be opened.
    const struct {
        const char* button;
        const char* form;
    } buttons[] = {{"bBalans", "TfISBB"}, {"bFinRez", "TfISFB"}, {"bFinRez1", "TfISPZ"}, {"bFinRez2", "TfISSD"},
                   {"Button3", "TfISVK"}, {"Button1", "TfISRD"}, {"Button2", "TfISRI"},  {"bF5", "TfISPrym"}};
    for (const auto& b : buttons) {
        auto* push = findChild<QPushButton*>(QString::fromLatin1(b.button));
        if (!push)
            continue;
        const QString form = QString::fromLatin1(b.form);
        const bool inSet = OneIncomeReport ? form != u"TfISPZ" && form != u"TfISSD" : form != u"TfISFB";
        push->setVisible(inSet);
        const BankFormSpec* spec = bankForm(form);
        push->setEnabled(inSet && spec && spec->built());
    }
}

void TfFinzvitISB::show(const QString& className)
{
    if (tBaseForm* w = window(className))
        w->exec();
}

void TfFinzvitISB::bBalansClick()
{
    show(u"TfISBB"_s);
}
void TfFinzvitISB::bFinRezClick()
{
    show(u"TfISFB"_s);
}
void TfFinzvitISB::bFinRez1Click()
{
    show(u"TfISPZ"_s);
}
void TfFinzvitISB::bFinRez2Click()
{
    show(u"TfISSD"_s);
}
void TfFinzvitISB::Button3Click()
{
    show(u"TfISVK"_s);
}
void TfFinzvitISB::Button1Click()
{
    show(u"TfISRD"_s);
}
void TfFinzvitISB::Button2Click()
{
    show(u"TfISRI"_s);
}
void TfFinzvitISB::bF5Click()
{
    show(u"TfISPrym"_s);
}

} // namespace vz::smallbank
