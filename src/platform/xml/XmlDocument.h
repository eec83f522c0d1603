#pragma once
// XML documents over libxml2: build, save in Windows-1251, load safely, walk and copy elements.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <utility>

struct _xmlDoc;
struct _xmlNode;

namespace vz::xml {

using Path = std::filesystem::path;

// Bounds of a document read from outside, set so that any file within them is read in at most 2 s
// and 300 MB, and twice what a real report needs (a large one is 5-10 MB with
// some 350,000 attributes in all, its widest row has some 250, and it nests seven elements deep).
// A file beyond them is refused before it is parsed. A byte of Cyrillic text costs some four in
// reading (in UTF-8 twice, and again in the tree), an attribute some 250 bytes in the tree,
// libxml2 slows down as the square of an element's attributes (one element with 100,000 of them
// takes minutes), and the readers walk the tree recursively.
constexpr qsizetype MaxDocumentBytes = 20 * 1024 * 1024;
constexpr int MaxAttributesPerElement = 500;
constexpr qsizetype MaxAttributesPerDocument = 700 * 1000;
constexpr int MaxElementDepth = 256;
// Namespace declarations in scope of an element, its own and those above it: a report's schema
// declares two or three, while the parser looks up every prefixed name among all in scope.
constexpr int MaxNamespacesInScope = 20;
// Different names in a document (of elements and attributes, as written, a prefix with its name):
// the templates of every report kind together have some 7,600 field names, while libxml2's
// dictionary of names slows down as the square of them (700,000 take 10 s and more).
constexpr qsizetype MaxNamesPerDocument = 50 * 1000;
// Namespace declarations in a document, of which a report has two or three: each one made afresh
// on every row would cost the parser a dictionary entry and a lookup scope of its own.
constexpr qsizetype MaxNamespaceDeclarationsPerDocument = 50 * 1000;

// A handle to an element of a Document. It does not own the element: it stays valid while
// the document lives and the element is not removed. A default-constructed handle is null.
//
// Names are qualified names as written ("z:row", "STD", "xsi:schemaLocation"). Elements and
// attributes that the program creates carry their prefix in the name and namespaces are declared
// as attributes ("xmlns:z"), so that the file shows the attributes exactly in the order set; a
// loaded document reads the same way through this interface.
class Element {
public:
    Element() = default;
    bool isNull() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const Element& other) const { return node_ == other.node_; }

    QString qualifiedName() const; // "z:row"
    QString localName() const;     // "row"
    QString prefix() const;        // "z"; empty without a prefix
    QString namespaceUri() const;  // the URI the prefix is bound to where the element stands

    // Attributes by qualified name; namespace declarations ("xmlns:z", "xmlns") count as
    // attributes here, as they do in the file.
    bool hasAttribute(const QString& name) const;
    std::optional<QString> attribute(const QString& name) const; // empty optional when absent
    QString attributeValue(const QString& name) const;           // "" when absent
    QStringList attributeNames() const;                         // in document order
    // Names and values in document order, read in one pass (a row is read whole).
    QList<std::pair<QString, QString>> attributes() const;
    bool hasAttributes() const;
    // Replaces the value of an existing attribute in its place, else appends the attribute.
    // Characters that XML 1.0 forbids (control characters) are written as "?".
    void setAttribute(const QString& name, const QString& value);

    // Namespace declarations made on this element: prefix ("" for the default) -> URI.
    QMap<QString, QString> namespaceDeclarations() const;
    // The URI bound to `prefix` in this element's scope; empty when unbound.
    QString lookupNamespaceUri(const QString& prefix) const;

    Element parent() const; // null for the document element
    QList<Element> children() const;                              // child elements in order
    QList<Element> children(const QString& qualifiedName) const; // those with this name
    Element firstChild(const QString& qualifiedName) const;       // null when absent
    // Whether a child element of this name is there; rows held in a block are counted as they
    // stand, not made elements (a question asked of many large tables at once stays cheap).
    bool hasChild(const QString& qualifiedName) const;
    bool hasChildNodes() const; // any child: element, text, comment

    // The text inside the element; references to entities declared in a DTD stay as written.
    QString text() const;

    // Appends a new element as the last child and returns it.
    Element appendChild(const QString& qualifiedName);
    // Appends a deep copy of `source` (of any document) as the last child, with whatever
    // namespace declarations it needs to keep its prefixes bound to the same URIs.
    Element appendCopy(const Element& source);
    // Removes and frees a child element; its handles become invalid.
    void removeChild(const Element& child);

    _xmlNode* handle() const { return node_; }

private:
    friend class Document;
    explicit Element(_xmlNode* node) : node_(node) {}
    _xmlNode* node_ = nullptr;
};

// The word the section interface uses for an element it writes into.
using Node = Element;

// Owns one libxml2 document. Every failure throws PlatformError in the program's words; libxml2's
// own text goes only to the debug log (category "vz.xml").
class Document {
public:
    Document() = default; // no document
    ~Document();
    Document(Document&& other) noexcept;
    Document& operator=(Document&& other) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // A new document (version "1.0") whose document element has this qualified name.
    static Document create(const QString& rootName);

    // Parses without loading a DTD, without expanding entities and without network access.
    // Refused before parsing, each with its own reason: more than MaxDocumentBytes, an element
    // with more than MaxAttributesPerElement attributes, more than MaxAttributesPerDocument in
    // all, elements nested deeper than MaxElementDepth, more than MaxNamesPerDocument different
    // names or MaxNamespaceDeclarationsPerDocument declarations, text that is not the UTF-8 the file
    // declares (or assumes, with no declaration), and a file declaring a one-byte encoding such
    // as Windows-1251 whose text is in fact UTF-8 Cyrillic (read by its declaration it would be
    // garbled), and a file declaring an encoding whose markup is not ASCII (UTF-7, EBCDIC: the
    // checks could not read it). A file that declares a document type (<!DOCTYPE ...>) is refused too: report
    // files never carry one, and its entities would stand in the text as written. A file that is
    // not well-formed throws with the line and what was found there.
    static Document load(const Path& file);
    static Document fromBytes(const QByteArray& bytes, const QString& sourceName = {});

    bool isNull() const { return doc_ == nullptr; }
    Element documentElement() const;
    // The first element or attribute name under `top` (itself included) that Windows-1251 cannot
    // write (a name cannot be a character reference); empty when every name can be written.
    static QString nameWithoutWindows1251(const Element& top);

    // Indented, in Windows-1251 with the declaration encoding="Windows-1251"; characters that
    // Windows-1251 lacks become character references. A name that Windows-1251 cannot write is
    // refused (PlatformError): written anyway, the file would not parse. The file is replaced as
    // a whole.
    QByteArray toBytes() const;
    void save(const Path& file) const;
    // Writes bytes made by toBytes, as save writes them: a file in a save's stage in place (the
    // stage goes in whole or not at all), any other replaced as a whole.
    static void saveBytes(const QByteArray& bytes, const Path& file);

    _xmlDoc* handle() const { return doc_; }

private:
    explicit Document(_xmlDoc* doc) : doc_(doc) {}
    // load and fromBytes: the bytes taken over, so that they can go once converted.
    static Document parse(QByteArray bytes, const QString& sourceName);
    _xmlDoc* doc_ = nullptr;
};

} // namespace vz::xml
