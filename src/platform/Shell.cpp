/*
 * Checks a file path or a link text, turns it into a QUrl and hands it to the opener that was put
 * in, or to QDesktopServices when there is none.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <utility>

namespace vz::shell {

namespace {

Opener& currentOpener()
{
    static Opener opener;
    return opener;
}

bool open(const QUrl& url)
{
    const Opener& opener = currentOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

} // namespace

bool openFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return false;
    // The absolute path keeps the URL independent of the working directory.
    return open(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool openUrl(const QString& url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    if (!u.isValid() || u.scheme().isEmpty())
        return false;
    return open(u);
}

Opener setOpener(Opener opener)
{
    return std::exchange(currentOpener(), std::move(opener));
}

} // namespace vz::shell
