#pragma once
// Section windows by class name: program start and the contents builders create windows here.

#include "framework/StubSection.h"
#include "framework/tBaseForm.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vz {

using SectionFactory = std::function<tBaseForm*(QWidget* parent)>;

// Each layer registers its classes from one function that program start calls; a name
// registered twice keeps the later factory.
void registerSection(const QString& className, SectionFactory factory);
bool isSectionRegistered(const QString& className);
QStringList registeredSections();

// A new window of the class. A class whose window is not built yet gives a stand-in
// (TStubSection), its object name the class name, which keeps what it is told to keep.
tBaseForm* createSection(const QString& className, QWidget* parent = nullptr);

template <class T>
void registerSection(const QString& className)
{
    registerSection(className, [](QWidget* parent) -> tBaseForm* { return new T(parent); });
}

} // namespace vz
