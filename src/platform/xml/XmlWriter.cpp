#include "platform/xml/XmlWriter.h"

#include "platform/Codepage.h"
#include "platform/xml/XmlRowStore.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace vz::xml {

namespace {

// libxml2 indents by its tree indentation string, two spaces, up to 60 of them.
constexpr int kIndentWidth = 2;
constexpr int kIndentLevels = 30;

// What an attribute value holds in place of a character that would end it or change its text.
struct Reference {
    char c;
    const char* text;
};
constexpr Reference kReferences[] = {{'\n', "&#10;"}, {'\r', "&#13;"}, {'\t', "&#9;"}, {'"', "&quot;"},
                                     {'<', "&lt;"},   {'>', "&gt;"},   {'&', "&amp;"}};

// What a namespace URI must not hold as it stands, for the file to read again.
bool namespaceMarkup(unsigned char c)
{
    return c == '&' || c == '<';
}

const char* reference(unsigned char c)
{
    if (c > '>')
        return nullptr; // most of a text
    for (const Reference& r : kReferences)
        if (r.c == char(c))
            return r.text;
    return nullptr;
}

// The bytes written so far, in the array that is handed back: grown by doubling (a large array
// grows by realloc, which moves it without copying), so the document is never copied whole.
class Buffer {
public:
    void append(const char* s, size_t n)
    {
        std::memcpy(room(n), s, n);
        size_ += n;
    }
    void append(size_t n, char c)
    {
        std::memset(room(n), c, n);
        size_ += n;
    }
    void push_back(char c)
    {
        *room(1) = c;
        ++size_;
    }
    // Room for `n` bytes more, taken by `added`: for a writer that puts many pieces at once.
    char* room(size_t n)
    {
        if (size_ + n > size_t(bytes_.size()))
            bytes_.resize(std::max(size_t(bytes_.size()) * 2, size_ + n + (size_t(1) << 16)));
        return bytes_.data() + size_;
    }
    void added(size_t n) { size_ += n; }
    // Room for `n` bytes in all, given at once.
    void reserve(size_t n)
    {
        if (n > size_t(bytes_.size()))
            bytes_.resize(qsizetype(n));
    }
    size_t size() const { return size_; }
    const char* data() const { return bytes_.constData(); }
    // Drops what was written past `size`.
    void truncate(size_t size) { size_ = std::min(size, size_); }
    QByteArray take()
    {
        bytes_.resize(size_);
        return std::move(bytes_);
    }

private:
    QByteArray bytes_;
    size_t size_ = 0;
};

// A name is written as it stands or not at all; a namespace as it stands with a character reference
// for a character Windows-1251 lacks (as libxml2 writes it) and for "&" and "<" (which libxml2
// writes bare, so that the file would not read again); a value with references wherever needed.
enum class Text { Name, Namespace, Value };

class Writer {
public:
    Buffer bytes;

    void put(const char* s) { bytes.append(s, std::strlen(s)); }

    // UTF-8 text in Windows-1251; false on a byte sequence that is not UTF-8 and on a name with a
    // character Windows-1251 lacks.
    bool text(const xmlChar* s, Text kind)
    {
        const bool attributeValue = kind == Text::Value;
        const bool namespaceUri = kind == Text::Namespace;
        const bool name = kind == Text::Name;
        const unsigned char* p = s;
        while (*p) {
            // A run of ASCII that stands as it is, appended at once.
            const unsigned char* run = p;
            while (*p && *p < 0x80 && !(attributeValue && reference(*p)) && !(namespaceUri && namespaceMarkup(*p)))
                ++p;
            bytes.append(reinterpret_cast<const char*>(run), size_t(p - run));
            const unsigned char c = *p;
            if (c == 0)
                break;
            if (c < 0x80) {
                put(reference(c));
                ++p;
                continue;
            }
            int length = 0;
            char32_t ch = 0;
            if ((c & 0xE0) == 0xC0) {
                length = 2;
                ch = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                length = 3;
                ch = c & 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                length = 4;
                ch = c & 0x07;
            } else {
                return false;
            }
            for (int i = 1; i < length; ++i) {
                if ((p[i] & 0xC0) != 0x80)
                    return false;
                ch = (ch << 6) | (p[i] & 0x3F);
            }
            p += length;
            if (const std::uint8_t b = ch <= 0xFFFF ? page_[ch] : 0) {
                bytes.push_back(char(b));
            } else if (name) {
                return false;
            } else {
                char reference[16];
                const int n = std::snprintf(reference, sizeof reference, "&#%u;", unsigned(ch));
                bytes.append(reference, size_t(n));
            }
        }
        return true;
    }

    bool qualified(const xmlNs* ns, const xmlChar* name)
    {
        if (ns && ns->prefix) {
            if (!text(ns->prefix, Text::Name))
                return false;
            bytes.push_back(':');
        }
        return text(name, Text::Name);
    }

    void indent(int level) { bytes.append(size_t(std::min(level, kIndentLevels) * kIndentWidth), ' '); }

    bool element(const xmlNode* n, int level)
    {
        indent(level);
        bytes.push_back('<');
        if (!qualified(n->ns, n->name))
            return false;
        for (const xmlNs* ns = n->nsDef; ns; ns = ns->next) {
            if (!ns->href || std::strchr(reinterpret_cast<const char*>(ns->href), '"'))
                return false; // libxml2 picks other quotes for it
            if (ns->prefix && std::strcmp(reinterpret_cast<const char*>(ns->prefix), "xml") == 0)
                continue;
            put(" xmlns");
            if (ns->prefix) {
                bytes.push_back(':');
                if (!text(ns->prefix, Text::Name))
                    return false;
            }
            put("=\"");
            if (!text(ns->href, Text::Namespace))
                return false;
            bytes.push_back('"');
        }
        for (const xmlAttr* a = n->properties; a; a = a->next) {
            bytes.push_back(' ');
            if (!qualified(a->ns, a->name))
                return false;
            put("=\"");
            for (const xmlNode* c = a->children; c; c = c->next)
                if (c->type != XML_TEXT_NODE || !c->content || !text(c->content, Text::Value))
                    return false;
            bytes.push_back('"');
        }
        const detail::RowStore* block = detail::blockOf(n);
        const bool blockRows = block && !block->rowEnds.empty();
        if (!n->children && !blockRows) {
            put("/>");
            return true;
        }
        put(">\n");
        for (const xmlNode* c = n->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE || !element(c, level + 1))
                return false;
            bytes.push_back('\n');
        }
        if (blockRows && !rows(*block, level + 1))
            return false;
        indent(level);
        put("</");
        if (!qualified(n->ns, n->name))
            return false;
        bytes.push_back('>');
        return true;
    }

    // A block's rows, as element() writes the same rows made elements: each name is written once
    // for the block (and refused as there) and copied into every row that has it.
    bool rows(const detail::RowStore& block, int level)
    {
        const size_t start = bytes.size();
        indent(level);
        bytes.push_back('<');
        if (!text(xc(block.row.utf8.constData()), Text::Name))
            return false;
        std::vector<size_t> ends; // the row's opening, then " NAME=\"" for each name, one after another
        ends.push_back(bytes.size());
        for (const detail::NameParts& name : block.names) {
            bytes.push_back(' ');
            if (!text(xc(name.utf8.constData()), Text::Name))
                return false;
            put("=\"");
            ends.push_back(bytes.size());
        }
        const QByteArray written(bytes.data() + start, qsizetype(bytes.size() - start));
        bytes.truncate(start);
        // Piece i of `written`: where it starts and how long it is.
        std::vector<std::pair<size_t, size_t>> pieces(ends.size());
        for (size_t i = 0; i < ends.size(); ++i) {
            const size_t from = i == 0 ? 0 : ends[i - 1] - start;
            pieces[i] = {from, ends[i] - start - from};
        }
        const char* w = written.constData();
        const char* text = block.text.constData();
        std::uint32_t cell = 0;
        for (const std::uint32_t end : block.rowEnds) {
            // The row's size first, so that it is written into room taken once.
            size_t size = pieces[0].second + 3;
            for (std::uint32_t i = cell; i < end; ++i) {
                const detail::RowStore::Cell& c = block.cells[i];
                size += pieces[c.name + 1].second + c.size + 1;
            }
            char* p = bytes.room(size);
            const auto copy = [&p](const char* from, size_t n) {
                std::memcpy(p, from, n);
                p += n;
            };
            copy(w + pieces[0].first, pieces[0].second);
            for (; cell < end; ++cell) {
                const detail::RowStore::Cell& c = block.cells[cell];
                const auto& [from, n] = pieces[c.name + 1];
                copy(w + from, n);
                copy(text + c.offset, c.size);
                *p++ = '"';
            }
            copy("/>\n", 3);
            bytes.added(size);
        }
        return true;
    }

private:
    static const xmlChar* xc(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

    const std::uint8_t* page_ = codepage::cp1251Bytes();
};

// What an ASCII character of a value is written as when not as itself: a reference, or "?" for a
// control character that XML cannot hold.
struct AsciiForms {
    const char* form[0x80] = {};
    std::uint8_t size[0x80] = {};
    AsciiForms()
    {
        for (char16_t c = 0; c < 0x80; ++c)
            if (detail::isBadChar(c))
                form[c] = "?";
        for (const Reference& r : kReferences)
            form[int(r.c)] = r.text;
        for (int c = 0; c < 0x80; ++c)
            size[c] = form[c] ? std::uint8_t(std::strlen(form[c])) : 0;
    }
};

// The longest a UTF-16 unit is written as: "&#65533;", or "&quot;"; a pair as "&#1114111;".
constexpr qsizetype kMostPerUnit = 8;

// The byte each UTF-16 unit of a value is written as when it is one byte standing for itself: most
// ASCII and every letter of the page; 0 for a unit written otherwise (a reference, "?", a pair's
// half). One look-up for nearly every unit of a text.
struct PlainBytes {
    std::uint8_t byte[0x10000] = {};
    PlainBytes(const AsciiForms& ascii, const std::uint8_t* page)
    {
        for (char16_t c = 1; c < 0x80; ++c)
            if (!ascii.form[c])
                byte[c] = std::uint8_t(c);
        for (std::uint32_t c = 0x80; c < 0x10000; ++c)
            if (!detail::isBadChar(char16_t(c)))
                byte[c] = page[c];
    }
};

char* characterReference(char* p, char32_t ch)
{
    return p + std::snprintf(p, 16, "&#%u;", unsigned(ch));
}

// appendWrittenValue for UTF-16 units (char16_t) or Latin-1 ones (unsigned char); false, with
// nothing appended, for a value holding one of the control characters `refused` (bit c for c).
template <typename Unit>
bool appendWritten(QByteArray& out, const Unit* s, qsizetype n, std::uint32_t refused = 0)
{
    static const AsciiForms ascii;
    const std::uint8_t* page = codepage::cp1251Bytes();
    static const PlainBytes plain(ascii, page);
    const qsizetype start = out.size();
    out.resize(start + n * kMostPerUnit + 16);
    char* p = out.data() + start;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (const std::uint8_t b = plain.byte[c]) {
            *p++ = char(b);
        } else if (c < 0x80) {
            if (c < 0x20 && ((refused >> c) & 1u)) {
                out.truncate(start);
                return false;
            }
            std::memcpy(p, ascii.form[c], ascii.size[c]);
            p += ascii.size[c];
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            p = characterReference(p, QChar::surrogateToUcs4(c, char16_t(s[++i])));
        } else if (detail::isBadChar(c)) {
            *p++ = '?';
        } else {
            p = characterReference(p, c);
        }
    }
    out.truncate(p - out.constData());
    return true;
}

} // namespace

void detail::appendWrittenValue(QByteArray& out, const QString& value)
{
    appendWritten(out, reinterpret_cast<const char16_t*>(value.utf16()), value.size());
}

bool detail::appendWrittenValueWithout(QByteArray& out, const QString& value, std::uint32_t refused)
{
    return appendWritten(out, reinterpret_cast<const char16_t*>(value.utf16()), value.size(), refused);
}

void detail::appendWrittenValue(QByteArray& out, QLatin1StringView value)
{
    appendWritten(out, reinterpret_cast<const unsigned char*>(value.data()), value.size());
}

QByteArray detail::valueOfWritten(const char* written, qsizetype size)
{
    QByteArray out;
    const char* end = written + size;
    for (const char* p = written; p < end;) {
        const char* amp = static_cast<const char*>(std::memchr(p, '&', size_t(end - p)));
        const char* runEnd = amp ? amp : end;
        out += codepage::utf8FromCp1251(QByteArray::fromRawData(p, runEnd - p));
        if (!amp)
            break;
        const char* semi = static_cast<const char*>(std::memchr(amp, ';', size_t(end - amp)));
        const QByteArrayView name(amp + 1, semi ? semi - amp - 1 : 0);
        if (name == "quot")
            out += '"';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "amp")
            out += '&';
        else if (name.startsWith('#'))
            out += QStringView(QChar::fromUcs4(char32_t(name.sliced(1).toUInt()))).toUtf8();
        p = semi ? semi + 1 : end;
    }
    return out;
}

namespace {

// About what the rows of the document's blocks take written (their indents at the deepest): the
// bulk of a report's document, given room at once rather than grown through copies of the bytes.
size_t rowsSize(const _xmlDoc* doc)
{
    const detail::DocumentState* state = detail::stateOf(doc);
    if (!state)
        return 0;
    size_t size = 0;
    for (const auto& block : state->blocks) {
        const size_t row = size_t(kIndentLevels * kIndentWidth) + size_t(block->row.utf8.size()) + 4; // "<", "/>\n"
        size += block->rowEnds.size() * row + size_t(block->text.size());
        for (const detail::RowStore::Cell& c : block->cells)
            size += size_t(block->names[c.name].utf8.size()) + 4; // ' ', '=', two quotes
    }
    return size;
}

} // namespace

std::optional<QByteArray> writeWindows1251(const _xmlDoc* doc)
{
    if (!doc || (doc->version && std::strchr(reinterpret_cast<const char*>(doc->version), '"')))
        return std::nullopt;
    Writer w;
    w.bytes.reserve(rowsSize(doc) + (size_t(1) << 16));
    w.put("<?xml version=\"");
    w.put(doc->version ? reinterpret_cast<const char*>(doc->version) : "1.0");
    w.put("\" encoding=\"Windows-1251\"");
    if (doc->standalone == 0)
        w.put(" standalone=\"no\"");
    else if (doc->standalone == 1)
        w.put(" standalone=\"yes\"");
    w.put("?>\n");
    for (const xmlNode* c = doc->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || !w.element(c, 0))
            return std::nullopt;
        w.bytes.push_back('\n');
    }
    return w.bytes.take();
}

} // namespace vz::xml
