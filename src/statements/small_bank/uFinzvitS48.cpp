#include "statements/small_bank/uFinzvitS48.h"

#include "framework/data/DataModules.h"
#include "framework/sections/FormBuilder.h"
#include "statements/small_bank/SmallStatementWindow.h"
#include "statements/small_bank/StatementFormSupport.h"

using namespace Qt::StringLiterals;

namespace vz::smallbank {

namespace {

const QString FinzvitS48Caption = u"Фінансова звітність"_s;

section::SectionSpec finzvitS48MakeRecord(const QString& className, const SmallFormSpec& balance, const SmallFormSpec& results)
{
    section::SectionSpec s;
    s.className = className;
    s.caption = FinzvitS48Caption;
    s.carry = section::CarryOver::None;
    s.check.none = true;
    for (const SmallFormSpec* f : {&balance, &results})
        for (const FormTable& t : f->tables)
            s.tables << section::TableSpec{.table = t.table, .memo = t.memo};
    return s;
}

statements::StatementSetSpec finzvitS48MakeSet(const QString& element, const SmallFormSpec& balance, const SmallFormSpec& results)
{
    statements::StatementSetSpec set;
    set.element = element;
    set.annualKey = [] { return dmFinzvit48().AnnualMode; };
    // The entry is ticked when a statement found something to carry over.
    set.carry.any = true;
    for (const SmallFormSpec* f : {&balance, &results}) {
        statements::StatementSpec s;
        s.name = f->className;
        s.window = [name = f->className](QWidget* parent) { return CreateSmallStatementWindow(name, parent); };
        set.statements << s;
    }
    return set;
}

} // namespace

const section::SectionSpec& TfFinzvitS48::record()
{
    static const section::SectionSpec spec = finzvitS48MakeRecord(u"TfFinzvitS48"_s, Bm48(), Fm48());
    return spec;
}

const statements::StatementSetSpec& TfFinzvitS48::statementSet()
{
    static const statements::StatementSetSpec set = finzvitS48MakeSet(u"z:Fin-small"_s, Bm48(), Fm48());
    return set;
}

const section::SectionSpec& TfFinzvitSs48::record()
{
    static const section::SectionSpec spec = finzvitS48MakeRecord(u"TfFinzvitSs48"_s, Bms48(), Fms48());
    return spec;
}

const statements::StatementSetSpec& TfFinzvitSs48::statementSet()
{
    static const statements::StatementSetSpec set = finzvitS48MakeSet(u"z:Fin-smallsimple"_s, Bms48(), Fms48());
    return set;
}

TfFinzvitS48::TfFinzvitS48(QWidget* parent) : TfFinzvitS48(record(), statementSet(), parent) {}

TfFinzvitS48::TfFinzvitS48(const section::SectionSpec& record, const statements::StatementSetSpec& set, QWidget* parent)
    : StatementContainer(record, set, parent)
{
    setObjectName(record.className);
    // Titled by the contents line that holds it until it reads.
    setWindowTitle(QString());
}

TfFinzvitS48::~TfFinzvitS48() = default;

bool TfFinzvitS48::ReadFromTable()
{
    setWindowTitle(StatementSetHeading(dmFinzvit48().AnnualMode));
    return StatementContainer::ReadFromTable();
}

TfFinzvitSs48::TfFinzvitSs48(QWidget* parent) : TfFinzvitS48(record(), statementSet(), parent) {}

QString TfFinzvitS48::ConvertFNToXml(const QString& TableName, const QString& FieldName)
{
    const bool balance = TableName.compare(u"BM48"_s, Qt::CaseInsensitive) == 0
        || TableName.compare(u"BMS48"_s, Qt::CaseInsensitive) == 0;
    if (balance && FieldName.compare(u"KOATYY"_s, Qt::CaseInsensitive) == 0)
        return {};
    return FieldName;
}

void TfFinzvitS48::buildWindow()
{
    using form::Control;
    using form::Kind;
    form::FormSpec w;
    w.caption = windowTitle();
    w.controls = {
        Control{.kind = Kind::Heading, .label = StatementSetHeading(dmFinzvit48().AnnualMode), .name = u"lblCaption"_s},
        Control{.kind = Kind::Button, .label = u"Баланс"_s, .name = u"bBalans"_s},
        Control{.kind = Kind::Button, .label = u"Звіт про фінансові результати"_s, .name = u"bFinRez"_s}};
    w.okButton = u"bOk"_s;
    w.okCaption = u"&ОК"_s;
    form::FormHandlers handlers;
    handlers.ok = [this] { accept(); };
    handlers.actions = {{u"bBalans"_s, [this] { bBalansClick(); }}, {u"bFinRez"_s, [this] { bFinRezClick(); }}};
    form::FormBuilder builder(*this, form::FormSources::of(dmFinzvit48()));
    builder.build(w, handlers);
}

void TfFinzvitS48::bBalansClick()
{
    if (tBaseForm* w = window(set().statements.first().name))
        w->exec();
}

void TfFinzvitS48::bFinRezClick()
{
    if (tBaseForm* w = window(set().statements.last().name))
        w->exec();
}

} // namespace vz::smallbank
