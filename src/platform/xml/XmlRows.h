#pragma once
// Many attributes of a few names, as a table's rows are written into a document: each name
// checked once rather than once an attribute, and the rows kept in a block of their own.

#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlRowStore.h"

#include <QHash>

#include <vector>

namespace vz::xml {

// A qualified name checked once. Throws PlatformError for a name that is not one, as the calls
// taking a text do.
class Name {
public:
    explicit Name(const QString& qualifiedName);
    const QString& text() const { return parts_.text; }

private:
    friend void appendAttribute(Element element, const Name& name, const QString& value);
    friend class RowBlock;
    detail::NameParts parts_;
};

// As Element::setAttribute, for an attribute the element does not have yet (a row's fields, each
// once): it is not looked for first.
void appendAttribute(Element element, const Name& name, const QString& value);

// Rows appended to a table element, each an element `rowName` with attributes only, as a
// table's rows are written: held in one buffer of the document rather than as a libxml2 node, a
// text node and a copy per attribute. The document writes them as it would write the same rows
// appended as elements, byte for byte. Whatever looks at or changes the table's children (or
// copies, searches or saves a tree holding it through libxml2) first turns the rows into
// ordinary elements, after the children the table had: to every other reader they are the rows.
//
//   RowBlock rows(table, Name(u"z:row"_s));
//   rows.beginRow(); rows.set(name, value); ...; rows.endRow();
//
// A row is part of the table once ended; one without attributes is left out. The handle lives
// no longer than the table element.
class RowBlock {
public:
    RowBlock(Element table, const Name& rowName);

    // A name that every row may set (a table's field), taken once: set through it, a value is
    // not matched to its name again. The same name as a Name or as another column is the same
    // attribute. The name stays out of the rows until a value is set through it.
    using Column = std::uint32_t;
    Column column(const Name& name);

    void beginRow();
    // As Element::setAttribute: a name set again in the row replaces its value in its place;
    // control characters are written as "?".
    void set(const Name& name, const QString& value);
    void set(Column column, const QString& value);
    // The same for a value in Latin-1 (a number's text), with no QString made for it.
    void set(Column column, QLatin1StringView value);
    // The same for a value without any of the control characters `refused` (bit c standing for
    // character c, below 0x20); for a value that holds one, false with nothing set, in one pass
    // over its characters rather than a look for them first.
    bool setWithout(Column column, const QString& value, std::uint32_t refused);
    void endRow();

private:
    std::uint32_t nameIndex(const Name& name);
    std::uint32_t nameIndex(Column column);
    std::uint32_t addedName(const detail::NameParts& name);
    void checkOpen(const QString& name) const;
    // `value` written into the row's text as the value of name `i`.
    // Appends `value` to the row's text as it is written (false, with nothing appended, when the
    // value is refused), then keeps it as the value of name `i`.
    template <typename Append>
    bool place(std::uint32_t i, const Append& append);
    detail::RowStore& store();

    _xmlNode* table_;
    detail::NameParts row_;
    std::vector<detail::NameParts> names_;
    QHash<QByteArray, std::uint32_t> nameAt_; // each name's index in `names_`, by its UTF-8
    std::uint32_t guess_ = 0;  // the name after the last one set: rows set their fields in one order
    // The columns: each one's name, and its index in `names_` once a value was set through it.
    std::vector<detail::NameParts> columns_;
    std::vector<std::uint32_t> columnNames_;
    std::uint64_t serial_ = 0; // the block the names were given to; 0 before there is one
    // The row being set: its cells (values in `rowText_`) and, by name, where each name stands.
    std::vector<detail::RowStore::Cell> cells_;
    QByteArray rowText_;
    std::vector<std::uint32_t> cellOfName_;
    std::vector<std::uint64_t> rowOfName_;
    std::uint64_t rowNumber_ = 0;
    bool open_ = false;
};

} // namespace vz::xml
