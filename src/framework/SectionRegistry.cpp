/*
 * Keeps one process-wide map from class name to factory and builds section windows from it. A name
 * with no factory gets a stub, so createSection covers unregistered names too.
 */
#include "framework/SectionRegistry.h"

#include <QHash>

namespace vz {

namespace {
QHash<QString, SectionFactory>& factories()
{
    // Built on first use, so a registration that runs during static initialisation finds the map
    // ready.
    static QHash<QString, SectionFactory> map;
    return map;
}
} // namespace

void registerSection(const QString& className, SectionFactory factory)
{
    factories().insert(className, std::move(factory));
}

bool isSectionRegistered(const QString& className)
{
    return factories().contains(className);
}

QStringList registeredSections()
{
    QStringList names = factories().keys();
    names.sort();
    return names;
}

tBaseForm* createSection(const QString& className, QWidget* parent)
{
    tBaseForm* form = nullptr;
    if (auto it = factories().constFind(className); it != factories().constEnd())
        form = (*it)(parent);
    else
        form = new TStubSection(className, parent);
    if (form->objectName().isEmpty())
        form->setObjectName(className);
    return form;
}

} // namespace vz
