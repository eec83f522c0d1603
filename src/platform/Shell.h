#pragma once
// Opens a file (an RTF printout, the help file) or a web link with the desktop's program for it.

#include <QString>
#include <QUrl>
#include <functional>

namespace vz::shell {

// False when the file is missing or the desktop could not open it.
bool openFile(const QString& path);
// False when the text is not a valid URL or the desktop could not open it.
bool openUrl(const QString& url);

// What actually hands a URL to the desktop (QDesktopServices::openUrl by default). Tests put
// in their own to see what would be opened. Returns the previous one; an empty one restores the default.
using Opener = std::function<bool(const QUrl&)>;
Opener setOpener(Opener opener);

} // namespace vz::shell
