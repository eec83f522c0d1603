/*
 * Gives the shared folder tree dialog its own prompt and OK caption.
 */
#include "framework/widgets/uGetDir.h"

using namespace Qt::StringLiterals;

namespace vz {

TfGetDir::TfGetDir(QWidget* parent)
    : FolderTreeDialog(u"Вкажіть директорію, в якій знаходиться звіт"_s, u"Ok"_s, parent)
{
    setObjectName(u"fGetDir"_s);
}

} // namespace vz
