#include "framework/sections/SectionRegistry.h"

#include "framework/sections/Section.h"

#include <QHash>

#include <algorithm>
#include <deque>

namespace vz {

namespace {

QHash<QString, SectionFactory>& factories()
{
    static QHash<QString, SectionFactory> map;
    return map;
}

// Every record ever registered (sections hold references to them), and the current one of each
// class name.
std::deque<section::SectionSpec>& records()
{
    // A deque, because push_back leaves references to its elements valid; a vector would move the
    // records as it grew, and the pointers in currentRecords would dangle.
    static std::deque<section::SectionSpec> all;
    return all;
}

QHash<QString, const section::SectionSpec*>& currentRecords()
{
    static QHash<QString, const section::SectionSpec*> map;
    return map;
}

QStringList& containers()
{
    static QStringList names;
    return names;
}

} // namespace

void registerSection(const QString& className, SectionFactory factory)
{
    factories().insert(className, std::move(factory));
}

void registerStatementContainer(const QString& className, SectionFactory factory)
{
    registerSection(className, std::move(factory));
    if (!containers().contains(className))
        containers() << className;
}

QStringList statementContainers()
{
    return containers();
}

void registerSection(const section::SectionSpec& spec, SectionFactory factory)
{
    records().push_back(spec);
    const section::SectionSpec& kept = records().back();
    currentRecords().insert(kept.className, &kept);
    // An empty factory leaves one registered earlier under the name in place, and createSection
    // then prefers that one to the new record.
    if (factory)
        factories().insert(kept.className, std::move(factory));
}

bool isSectionRegistered(const QString& className)
{
    return factories().contains(className) || currentRecords().contains(className);
}

QStringList registeredSections()
{
    QStringList names = factories().keys();
    for (const QString& name : currentRecords().keys())
        if (!names.contains(name))
            names << name;
    names.sort();
    return names;
}

QList<TableFile> SectionFiles(const section::SectionSpec& spec, int year)
{
    QList<TableFile> files;
    for (const section::TableSpec& t : spec.tables)
        for (const QString& file : t.files())
            files.append({t.folderFor(year), file});
    return files;
}

const section::SectionSpec* sectionSpec(const QString& className)
{
    return currentRecords().value(className, nullptr);
}

QList<const section::SectionSpec*> sectionSpecs(section::Report report)
{
    QList<const section::SectionSpec*> specs;
    for (const section::SectionSpec* s : currentRecords())
        if (s->report == report)
            specs << s;
    std::sort(specs.begin(), specs.end(), [](const auto* a, const auto* b) {
        return std::tie(a->slot, a->fromYear, a->className) < std::tie(b->slot, b->fromYear, b->className);
    });
    return specs;
}

const section::SectionSpec* sectionSpecAt(section::Report report, int slot, int year)
{
    // The records come sorted by first year, so where their years overlap the earliest wins: with
    // one from 0 and one from 2010 in a slot, and no beforeYear on the first, 2012 gives the one
    // from 0.
    for (const section::SectionSpec* s : sectionSpecs(report))
        if (s->slot == slot && s->serves(year))
            return s;
    return nullptr;
}

tBaseForm* createSection(const QString& className, QWidget* parent)
{
    tBaseForm* form = nullptr;
    const section::SectionSpec* spec = sectionSpec(className);
    if (auto it = factories().constFind(className); it != factories().constEnd()) {
        form = (*it)(parent);
    } else if (spec && spec->builtIn) {
        form = new Section(*spec, parent);
    } else {
        auto* stub = new TStubSection(className, parent);
        if (spec) {
            stub->SetStandIn(SectionFiles(*spec, spec->fromYear), spec->xmlElement.isEmpty() ? QStringList() : QStringList{spec->xmlElement});
            stub->setWindowTitle(spec->caption);
        }
        form = stub;
    }
    // A name the factory set itself is kept. The factory has to return a window, since its result
    // is used here without a null test.
    if (form->objectName().isEmpty())
        form->setObjectName(className);
    return form;
}

} // namespace vz
