#pragma once
// A database file's pages changed byte for byte, as a damaged file from outside has them. The
// program's databases are keyed, and a byte written into a keyed file breaks only its page's seal;
// so the pages are laid bare in a plain file of the same page size and reserved bytes (the library
// copies them as it reads them), changed there and put back under the key.

#include <QString>

#include <string>

namespace vz::support {

// The pages of `keyed` (under `password`) laid bare in `plain`, and back. Empty, or why not.
QString bareDatabasePages(const std::string& keyed, const std::string& plain, const QString& password);
QString keyDatabasePages(const std::string& plain, const std::string& keyed, const QString& password);

// Changes the pages of the plain file `plain` by `edits`, one a line: a page (its number, or the
// name of a table or index whose root page it is), an offset in it, then the bytes, each word two
// hexadecimal digits a byte or "@name", the four bytes of the number of name's root page. Empty,
// or what could not be read.
QString editDatabasePages(const std::string& plain, const QString& edits);

// `keyed` with `edits` made to its pages.
QString editKeyedDatabasePages(const std::string& keyed, const QString& edits, const QString& password);

} // namespace vz::support
