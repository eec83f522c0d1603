#pragma once
// The program's folders: its own folder, the application-data folder and a private temporary folder.

#include <QString>

namespace vz::paths {

// Folder of the executable, without a trailing "/". Tests, which run from the build tree,
// point it at the build's program folder; an empty text goes back to the executable's folder.
QString programFolder();
void setProgramFolder(const QString& folder);

// The common application-data folder (follows XDG_DATA_HOME); empty when there is none.
QString dataFolder();

// The platform's temporary folder (follows TMPDIR), without a trailing "/".
QString tempFolder();

// True when `folder` is, or has just been made, a real directory (not a symbolic link) owned
// by this user with mode 0700. Our own directory with a wider mode is narrowed to 0700; a
// symbolic link, a file or another user's directory is left alone and refused.
bool ensurePrivateFolder(const QString& folder);

// The program's temporary folder, private to the user: {temp}/VedarZvit when that passes
// ensurePrivateFolder, else {XDG_RUNTIME_DIR}/VedarZvit, else {cache}/VedarZvit/tmp, else a fresh
// {temp}/VedarZvit-XXXXXX kept for the rest of the run. Without a trailing "/".
// Throws PlatformError when none of them can be made.
QString privateTempFolder();

} // namespace vz::paths
