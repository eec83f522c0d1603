#pragma once
// Section windows by class name, and the sections' declared records: program start and the
// contents builders create windows here and read the records of a report kind.

#include "framework/sections/SectionSpec.h"
#include "framework/sections/StubSection.h"
#include "framework/data/tBaseForm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vz {

using SectionFactory = std::function<tBaseForm*(QWidget* parent)>;

// Each layer registers its classes from one function that program start calls; a name
// registered twice keeps the later factory (and the later record).
void registerSection(const QString& className, SectionFactory factory);
// A section's record, with the factory of its own class. Without a factory (none given and none
// registered under the name) the generic section (Section) serves a record that is built in, a
// stand-in (TStubSection) one that is not.
void registerSection(const section::SectionSpec& spec, SectionFactory factory = {});
bool isSectionRegistered(const QString& className);
QStringList registeredSections();

// A statements container: its class registered as any section's, and listed among the containers,
// which serve the statements entries of several contents rather than a slot of their own (so they
// have no registered record). The contents choose one by statement type; a walk over every
// container reaches the statement windows each makes.
void registerStatementContainer(const QString& className, SectionFactory factory);
QStringList statementContainers();

// The record registered under the class name; null when there is none. Records stay where they
// are for the life of the program (a later registration of the name adds a new one).
const section::SectionSpec* sectionSpec(const QString& className);
// The records of a report kind, by slot and then by the first year they serve.
QList<const section::SectionSpec*> sectionSpecs(section::Report report);
// The record of the kind's slot that serves the year; null when none does.
const section::SectionSpec* sectionSpecAt(section::Report report, int slot, int year);

// The table files of a record for a report of `year`, each with its template folder.
QList<TableFile> SectionFiles(const section::SectionSpec& spec, int year);

// A new window of the class. A class whose window is not built yet gives a stand-in
// (TStubSection), its object name the class name, which keeps what it is told to keep: with a
// record, the record's tables and its caption.
tBaseForm* createSection(const QString& className, QWidget* parent = nullptr);

template <class T>
void registerSection(const QString& className)
{
    registerSection(className, [](QWidget* parent) -> tBaseForm* { return new T(parent); });
}

// A section class of its own with its record (T(QWidget*) builds on that record).
template <class T>
void registerSection(const section::SectionSpec& spec)
{
    registerSection(spec, [](QWidget* parent) -> tBaseForm* { return new T(parent); });
}

} // namespace vz
