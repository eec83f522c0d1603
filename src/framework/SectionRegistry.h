#pragma once
// Section windows by class name: program start and the contents builders create windows here.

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

// A new window of the class. A class whose window is not built yet gives a stub section: the
// base behaviour (reads, writes, checks and prints nothing), its object name the class name.
tBaseForm* createSection(const QString& className, QWidget* parent = nullptr);

template <class T>
void registerSection(const QString& className)
{
    registerSection(className, [](QWidget* parent) -> tBaseForm* { return new T(parent); });
}

// The stand-in for a section whose window is not built yet.
class TStubSection final : public tBaseForm {
    Q_OBJECT
public:
    explicit TStubSection(const QString& className, QWidget* parent = nullptr);
    const QString& className() const { return className_; }

private:
    QString className_;
};

} // namespace vz
