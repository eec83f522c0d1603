#pragma once
// Many attributes of a few names, as a table's rows are written into a document: each name
// checked once rather than once an attribute.

#include "platform/xml/XmlDocument.h"

namespace vz::xml {

// A qualified name checked once. Throws PlatformError for a name that is not one, as the calls
// taking a text do.
class Name {
public:
    explicit Name(const QString& qualifiedName);
    const QString& text() const { return text_; }

private:
    friend void appendAttribute(Element element, const Name& name, const QString& value);
    QString text_;
    QByteArray utf8_, prefix_, local_;
    bool declaration_ = false; // "xmlns", "xmlns:z"
};

// As Element::setAttribute, for an attribute the element does not have yet (a row's fields, each
// once): it is not looked for first.
void appendAttribute(Element element, const Name& name, const QString& value);

} // namespace vz::xml
