#pragma once
// Writes a document tree of elements and attributes in Windows-1251 in one pass, byte for byte as
// libxml2's own indented save writes it, without its conversion through iconv.

#include <QByteArray>

#include <optional>

struct _xmlDoc;

namespace vz::xml {

// The declaration (version, encoding="Windows-1251"), every element indented by two spaces a
// level (libxml2 stops indenting deeper than 30 levels), an element without children as "<a/>",
// namespace declarations before the attributes, each attribute in the order it was set with
// '&', '<', '>', '"', tab, line feed and carriage return written as references and a character
// that Windows-1251 lacks as a decimal character reference ("&#945;"); the rows of a table's
// row block (XmlRows.h) after the table's own children, as the elements they stand for. Empty for
// a tree holding anything else (text, comments, processing instructions, a document type), which
// libxml2 writes itself, and for a name that Windows-1251 cannot write, which the caller refuses.
std::optional<QByteArray> writeWindows1251(const _xmlDoc* doc);

} // namespace vz::xml
