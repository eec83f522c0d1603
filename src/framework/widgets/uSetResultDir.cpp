/*
 * Records the folder picked in the shared tree dialog in the program-wide Selection.
 */
#include "framework/widgets/uSetResultDir.h"

#include "framework/files/Selection.h"

using namespace Qt::StringLiterals;

namespace vz {

TfSetResultDir::TfSetResultDir(QWidget* parent)
    : FolderTreeDialog(u"Вкажіть папку, в яку буде збережено звіт"_s, u"Ok"_s, parent)
{
    setObjectName(u"fSetResultDir"_s);
}

void TfSetResultDir::bOkClick()
{
    // Stored before accept(), so whatever runs on acceptance already sees the new folder.
    Selection::instance().ResultDir = selectedFolder();
    accept();
}

} // namespace vz
