#include "platform/xml/XmlWriter.h"

#include "platform/Codepage.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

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
    QByteArray take()
    {
        bytes_.resize(size_);
        return std::move(bytes_);
    }

private:
    char* room(size_t n)
    {
        if (size_ + n > size_t(bytes_.size()))
            bytes_.resize(std::max(size_t(bytes_.size()) * 2, size_ + n + (size_t(1) << 16)));
        return bytes_.data() + size_;
    }

    QByteArray bytes_;
    size_t size_ = 0;
};

// A name is written as it stands or not at all; a namespace as it stands with a character reference
// for a character Windows-1251 lacks (as libxml2 writes it); a value with references wherever needed.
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
        const bool name = kind == Text::Name;
        const unsigned char* p = s;
        while (*p) {
            // A run of ASCII that stands as it is, appended at once.
            const unsigned char* run = p;
            while (*p && *p < 0x80 && !(attributeValue && reference(*p)))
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
        if (!n->children) {
            put("/>");
            return true;
        }
        put(">\n");
        for (const xmlNode* c = n->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE || !element(c, level + 1))
                return false;
            bytes.push_back('\n');
        }
        indent(level);
        put("</");
        if (!qualified(n->ns, n->name))
            return false;
        bytes.push_back('>');
        return true;
    }

private:
    const std::uint8_t* page_ = codepage::cp1251Bytes();
};

} // namespace

std::optional<QByteArray> writeWindows1251(const _xmlDoc* doc)
{
    if (!doc || (doc->version && std::strchr(reinterpret_cast<const char*>(doc->version), '"')))
        return std::nullopt;
    Writer w;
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
