#pragma once
// Qt's own texts (the standard buttons, the file and folder dialogs, the edit menus) in Ukrainian,
// from the translations that come with Qt.

class QCoreApplication;

namespace vz {

// Loads Qt's Ukrainian translation into the application; false when it is not installed, and
// then Qt's texts stay as they are.
bool installQtTranslations(QCoreApplication& app);

} // namespace vz
