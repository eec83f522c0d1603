/*
 * Drives one report operation at a time over a declared set of statements. Every operation passes
 * through run(), which picks the statements and their order from an OperationSpec and joins their
 * answers. For a single statement, a function declared in its spec comes first, where there is
 * one, and otherwise the call goes to the window found by name in a map shared by the whole
 * program. ReadFromTable fills that map; until then writing, carrying over and checking pass over
 * window-served statements as successes, while laying templates makes a temporary window.
 */
#include "framework/sections/StatementContainer.h"

#include "framework/widgets/MessageBoxes.h"
#include "framework/files/Selection.h"

#include <QHash>
#include <QPointer>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using statements::OperationSpec;
using statements::StatementSpec;

// The statement windows of the whole program, by class: those of the container made last.
QHash<QString, QPointer<tBaseForm>>& windows()
{
    // QPointer turns null when its window is destroyed elsewhere, for instance by the parent
    // widget, so a lookup gives null and not a dangling pointer.
    static QHash<QString, QPointer<tBaseForm>> all;
    return all;
}

// A part appended to a printout begins on a line of its own.
void appendPart(QStringList& list, const QStringList& part)
{
    // Joining and splitting again breaks up entries that hold line breaks themselves: {"a",
    // "b\r\nc"} is added as "a", "b", "c". An empty part would add one blank line, so PrintFile
    // leaves such parts out.
    list += part.join(u"\r\n"_s).split(u"\r\n"_s);
}

} // namespace

StatementContainer::StatementContainer(const section::SectionSpec& record, const statements::StatementSetSpec& set,
                                       QWidget* parent)
    : Section(record, parent), set_(set)
{
}

StatementContainer::~StatementContainer()
{
    // Its own windows only: a container made after it may hold windows of the same names.
    if (ZvitGod >= NewEditionYear && ZvitKv == 0)
        for (const QPointer<tBaseForm>& w : std::as_const(made_))
            delete w.data();
}

const StatementSpec& StatementContainer::statement(const QString& name) const
{
    for (const StatementSpec& s : set_.statements)
        if (s.name == name)
            return s;
    throw std::out_of_range("no such statement in the set");
}

bool StatementContainer::isFilled(const StatementSpec& s) const
{
    return !s.filled || s.filled();
}

bool StatementContainer::saved(const StatementSpec& s) const
{
    // Only one step is followed: if A follows B and B follows C, A depends on the tests of A and
    // B, not on C's.
    return isFilled(s) && (s.follows.isEmpty() || isFilled(statement(s.follows)));
}

tBaseForm* StatementContainer::window(const QString& name)
{
    // value() adds no entry for an unknown name, as operator[] would.
    return windows().value(name).data();
}

QList<tBaseForm*> StatementContainer::statementWindows() const
{
    QList<tBaseForm*> made;
    for (const StatementSpec& s : set_.statements)
        if (tBaseForm* w = window(s.name))
            made << w;
    return made;
}

bool StatementContainer::annualWindows() const
{
    return set_.annualKey ? set_.annualKey() : context().annual();
}

void StatementContainer::prepareWindow(tBaseForm& w, bool annual) const
{
    if (annual)
        w.SetAnnualKey(Edrpou, ZvitGod);
    else
        w.SetKey(Edrpou, ZvitGod, ZvitKv);
    w.TargetDir = TargetDir;
    // The container's report: a window's faults are told with the container's, in its sink.
    if (auto* section = qobject_cast<Section*>(&w))
        section->SetContext(std::make_shared<ReportContext>(context()));
}

void StatementContainer::makeWindows()
{
    const bool annual = annualWindows();
    QWidget* owner = parentWidget();
    // Entries left null by earlier reads go before new ones are added. Windows deleted in the loop
    // below leave null entries until the next call.
    made_.removeIf([](const QPointer<tBaseForm>& w) { return w.isNull(); });
    for (const StatementSpec& s : set_.statements) {
        // A reference into the shared map, so the assignment below also registers the new window.
        // The old window, whichever container made it, is destroyed before its successor is built.
        QPointer<tBaseForm>& slot = windows()[s.name];
        delete slot.data();
        slot = s.window ? s.window(owner) : nullptr;
        if (!slot)
            continue;
        made_.append(slot);
        prepareWindow(*slot, annual);
    }
}

void StatementContainer::tryStatementsWithoutWindows()
{
    QList<const StatementSpec*> without;
    bool served = false;
    for (const StatementSpec& s : set_.statements) {
        // Statements without a window, or with a read function of their own, do not read through a
        // window, so there is nothing to try.
        if (!s.window || s.read)
            continue;
        if (window(s.name))
            served = true;
        else
            without << &s;
    }
    // With no window in service there is no typed data to protect, and with none lacking there is
    // nothing to try. If A and B have windows and C has not, only C is read ahead.
    if (!served || without.isEmpty())
        return;
    // The result of the read is dropped on purpose of the trial: only an exception keeps
    // makeWindows from being reached.
    for (const StatementSpec* s : std::as_const(without))
        inOwnWindow(*s, [](tBaseForm& w) {
            w.ReadFromTable();
            return true;
        });
}

bool StatementContainer::inOwnWindow(const StatementSpec& s, const std::function<bool(tBaseForm&)>& act)
{
    // The pointer frees the window even when `act` throws. Qt takes a deleted child off its
    // parent's list, so the parent does not delete it again.
    const std::unique_ptr<tBaseForm> own(s.window ? s.window(parentWidget()) : nullptr);
    if (!own)
        return true;
    prepareWindow(*own, annualWindows());
    return act(*own);
}

bool StatementContainer::run(const OperationSpec& op, const std::function<bool(const StatementSpec&)>& each)
{
    // These starting values decide an operation that reaches no statement: it succeeds, unless
    // `any` is set.
    bool ok = true;
    bool one = false;
    const auto call = [&](const StatementSpec& s) {
        // The call stands apart from the && and || below, since short-circuiting would skip
        // statements after the first failure or success.
        const bool done = each(s);
        ok = done && ok;
        one = done || one;
    };
    if (op.order.isEmpty())
        for (const StatementSpec& s : set_.statements)
            call(s);
    else
        for (const QString& name : op.order)
            call(statement(name));
    // `any` outweighs `joined`. Answers true, false, true give true with `any`, false when joined,
    // and true when not joined.
    if (op.any)
        return one;
    return ok || !op.joined;
}

bool StatementContainer::takeFaults(tBaseForm* w)
{
    auto* s = qobject_cast<Section*>(w);
    // With a shared sink the faults are already in the container's, and reporting them again would
    // double them.
    if (!s || &s->errors() == &errors())
        return true;
    const QList<SectionFault> faults = s->errors().take();
    for (const SectionFault& f : faults)
        errors().report(f);
    return faults.isEmpty();
}

bool StatementContainer::ReadFromTable()
{
    // The key comes first because prepareWindow passes it to each window, and the trial reads must
    // precede makeWindows, which deletes the windows in service.
    EnsureKey();
    tryStatementsWithoutWindows();
    makeWindows();
    return run(set_.read, [this](const StatementSpec& s) {
        if (s.read)
            return s.read(*this);
        tBaseForm* w = window(s.name);
        return !w || w->ReadFromTable();
    });
}

int StatementContainer::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    return run(set_.write,
               [&](const StatementSpec& s) {
                   if (s.write)
                       return s.write(*this, ReportDir, ResultDir);
                   tBaseForm* w = window(s.name);
                   if (!w)
                       return true;
                   bool ok = true;
                   // Caught for each window, so one that throws is reported as failed and the
                   // statements after it are still written.
                   try {
                       ok = w->WriteToTable(ReportDir, ResultDir) != 0;
                   } catch (const std::exception& e) {
                       errors().report(spec().caption, msg::errorText(e));
                       ok = false;
                   }
                   // takeFaults stands first so that the faults are handed over even when the
                   // write has failed; a fault handed over also makes the statement fail.
                   return takeFaults(w) && ok;
               })
        ? 1
        : 0;
}

bool StatementContainer::layTemplates(const StatementSpec& s, const std::function<bool(tBaseForm&)>& lay)
{
    if (tBaseForm* w = window(s.name))
        return lay(*w);
    // No window yet (they are made when the container reads): one of the statement's own lays its
    // tables, so that a rebuild from Report.xml before the read finds them.
    return inOwnWindow(s, lay);
}

bool StatementContainer::CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir)
{
    return run(set_.templates, [&](const StatementSpec& s) {
        if (s.templates)
            return s.templates(*this, TemplatesDir, ReportDir, true);
        return layTemplates(s, [&](tBaseForm& w) { return w.CopyEmptyTable(TemplatesDir, ReportDir); });
    });
}

bool StatementContainer::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    return run(set_.templates, [&](const StatementSpec& s) {
        if (s.templates)
            return s.templates(*this, SourceDir, Target, Overwrite != 0);
        return layTemplates(s, [&](tBaseForm& w) { return w.CopyEmptyTableRik(SourceDir, Target, Overwrite); });
    });
}

int StatementContainer::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    // When the operation has `any` set, one statement that brought something is enough for 1, yet
    // the others are still called.
    return run(set_.carry,
               [&](const StatementSpec& s) {
                   if (s.carry)
                       return s.carry(*this, OldDir, ReportDir);
                   tBaseForm* w = window(s.name);
                   return !w || w->LoadOldTable(OldDir, ReportDir) != 0;
               })
        ? 1
        : 0;
}

xml::Element StatementContainer::WriteToXML(xml::Element Node, bool WithRows)
{
    const auto empty = [this] {
        if (set_.empty)
            return set_.empty();
        // Asks the statements the XML operation reaches. The answer means "all empty" only while
        // set_.xml keeps `joined` true and `any` false.
        return run(set_.xml, [](const StatementSpec& s) {
            tBaseForm* w = window(s.name);
            return !w || w->IsDataEmpty();
        });
    };
    if (!set_.emptyElement.isEmpty() && empty()) {
        Node.appendChild(set_.emptyElement);
        return Node;
    }
    xml::Element wrapper = Node.appendChild(set_.element);
    run(set_.xml, [&](const StatementSpec& s) {
        // An unsaved statement is still called, with rows false, so its element can be written
        // without typed figures.
        const bool rows = WithRows && saved(s);
        if (s.xml)
            s.xml(*this, wrapper, rows);
        else if (tBaseForm* w = window(s.name))
            w->WriteToXML(wrapper, rows);
        return true;
    });
    return Node;
}

QStringList StatementContainer::printOf(const QString& name)
{
    const StatementSpec& s = statement(name);
    if (!saved(s))
        return {};
    if (s.print)
        return s.print(*this);
    tBaseForm* w = window(s.name);
    return w ? w->PrintFile() : QStringList();
}

QStringList StatementContainer::PrintFile()
{
    QStringList list;
    run(set_.print, [&](const StatementSpec& s) {
        if (const QStringList part = printOf(s.name); !part.isEmpty())
            appendPart(list, part);
        return true;
    });
    return list;
}

bool StatementContainer::Check()
{
    // saved() is not consulted here, so the window of an unfilled statement is checked as well.
    return run(set_.check, [](const StatementSpec& s) {
        tBaseForm* w = window(s.name);
        return !w || w->Check();
    });
}

} // namespace vz
