#include "framework/contents/EarlierCopy.h"

#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// One copy at a time; whatever is left of it goes at the latest as the program ends.
std::unique_ptr<QTemporaryDir>& copy()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

} // namespace

std::optional<QString> MakeEarlierCopy(QWidget* window)
{
    DropEarlierCopy();
    const QString temp = Folders::GetProgramTempPath();
    auto made = std::make_unique<QTemporaryDir>(QDir(temp).filePath(u"earlier-XXXXXX"_s));
    if (!made->isValid()) {
        msg::warning(window, u"Не вдалося створити тимчасову папку у %1"_s.arg(temp));
        return std::nullopt;
    }
    copy() = std::move(made);
    return copy()->path();
}

void DropEarlierCopy()
{
    copy().reset();
}

} // namespace vz
