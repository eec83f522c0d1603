#pragma once
// Inside platform/xml only: the rows of a table kept apart from the libxml2 tree (see RowBlock),
// where a document keeps them, how they become ordinary nodes, and the node helpers that the
// document and the blocks share so that both build the same nodes.

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace vz::xml::detail {

// A qualified name in the parts a node is made of.
struct NameParts {
    QString text;
    QByteArray utf8, prefix, local;
    bool declaration = false; // "xmlns", "xmlns:z"
};

// The rows of one table element, written after the element's own children: every row an element
// of one name with attributes only. Each value is held as the writer writes it between the quotes
// (see appendWrittenValue), in one buffer for the whole block: writing the rows copies it.
struct RowStore {
    struct Cell {
        std::uint32_t name;   // index into `names`
        std::uint32_t offset; // of the value in `text`
        std::uint32_t size;
    };
    _xmlNode* table = nullptr;
    std::uint64_t serial = 0; // tells a block from a later one made at the same address
    NameParts row;
    std::vector<NameParts> names;
    std::vector<Cell> cells;
    std::vector<std::uint32_t> rowEnds; // past each row's last cell
    QByteArray text;
};

// The document's own state, held by xmlDoc::_private: its blocks.
struct DocumentState {
    std::vector<std::unique_ptr<RowStore>> blocks;
    std::uint64_t serials = 0;
};

// The document's state; null while it has held no block.
DocumentState* stateOf(const _xmlDoc* doc);
// The block an element holds; null when none.
const RowStore* blockOf(const _xmlNode* element);
// A new empty block for `table`, which holds none.
RowStore& newBlock(_xmlNode* table);
// The block of `element`, if any, made into ordinary nodes appended to it, and freed.
void materialise(_xmlNode* element);
// The same for every block in the subtree under `top` (itself included).
void materialiseWithin(_xmlNode* top);
// Frees the blocks in the subtree under `top`, which is about to be freed.
void dropBlocksWithin(_xmlNode* top);
// Frees the document's state; before the document itself is freed.
void freeState(_xmlDoc* doc);

// A UTF-16 unit that XML 1.0 has no way to write, not even as a reference: most control
// characters, a surrogate (unless one of a pair), U+FFFE and U+FFFF. Written as "?".
inline bool isBadChar(char16_t c)
{
    return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF;
}

// Appends `value` as the writer writes an attribute's value between its quotes: in Windows-1251,
// '&', '<', '>', '"', tab, line feed and carriage return as references, a character the page
// lacks as a decimal character reference, and what XML cannot hold (control characters, a lone
// surrogate) as "?", as an attribute set through Element holds it.
void appendWrittenValue(QByteArray& out, const QString& value);
void appendWrittenValue(QByteArray& out, QLatin1StringView value);
// The same for a value that holds none of the control characters `refused` (bit c standing for
// character c, below 0x20); for one that does, nothing appended and false.
bool appendWrittenValueWithout(QByteArray& out, const QString& value, std::uint32_t refused);
// The value an attribute holds (UTF-8) for a value so written.
QByteArray valueOfWritten(const char* written, qsizetype size);

// The node helpers of XmlDocument.cpp.
void newAttribute(_xmlNode* node, const QString& name, const QByteArray& prefix, const QByteArray& local,
                  const QByteArray& qualified, const char* value);
_xmlNode* newChild(_xmlNode* parent, const QString& name, const QByteArray& prefix, const QByteArray& local,
                   const QByteArray& qualified);

} // namespace vz::xml::detail
