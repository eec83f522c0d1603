#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlRows.h"

#include "platform/Codepage.h"
#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"
#include "platform/xml/XmlRowStore.h"
#include "platform/xml/XmlWriter.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/dict.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <mutex>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace vz::xml {

namespace {

Q_LOGGING_CATEGORY(lcXml, "vz.xml", QtInfoMsg)

constexpr const char* kEncoding = "Windows-1251";

// The program reads self-contained files only; nothing outside a document is ever fetched,
// whatever a document refers to.
xmlParserInputPtr refuseExternal(const char*, const char*, xmlParserCtxtPtr)
{
    return nullptr;
}

void ensureInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseExternal);
    });
}

QString qs(const xmlChar* s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

const xmlChar* xc(const QByteArray& b)
{
    return reinterpret_cast<const xmlChar*>(b.constData());
}

QString nodeName(const xmlNode* n)
{
    if (n->ns && n->ns->prefix)
        return qs(n->ns->prefix) + u':' + qs(n->name);
    return qs(n->name);
}

QString attrName(const xmlAttr* a)
{
    if (a->ns && a->ns->prefix)
        return qs(a->ns->prefix) + u':' + qs(a->name);
    return qs(a->name);
}

QString declName(const xmlNs* ns)
{
    return ns->prefix ? u"xmlns:"_s + qs(ns->prefix) : u"xmlns"_s;
}

// Text of a node list; entity references stay as written, so nothing is expanded.
QString listText(const xmlNode* n)
{
    // An attribute's value is one text node: converted at once, without a string built up.
    if (n && !n->next && n->type == XML_TEXT_NODE)
        return qs(n->content);
    QString out;
    for (; n; n = n->next) {
        switch (n->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            out += qs(n->content);
            break;
        case XML_ENTITY_REF_NODE:
            out += u'&' + qs(n->name) + u';';
            break;
        case XML_ELEMENT_NODE:
            out += listText(n->children);
            break;
        default:
            break;
        }
    }
    return out;
}

std::pair<QString, QString> splitName(const QString& qname)
{
    const qsizetype colon = qname.indexOf(u':');
    if (colon < 0)
        return {QString(), qname};
    return {qname.left(colon), qname.mid(colon + 1)};
}

QByteArray checkedName(const QString& qname)
{
    const QByteArray u = qname.toUtf8();
    if (qname.isEmpty() || xmlValidateQName(xc(u), 0) != 0)
        throw PlatformError(u"\"%1\" не є правильною назвою XML"_s.arg(qname));
    return u;
}

using detail::isBadChar;

QByteArray cleanText(const QString& s)
{
    // Nearly every value is clean: converted as it is, without a copy made character by character.
    if (std::none_of(s.cbegin(), s.cend(), [](QChar c) { return isBadChar(c.unicode()); }))
        return s.toUtf8();
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s.at(i + 1).unicode())) {
            out += s.at(i);
            out += s.at(++i);
            continue;
        }
        out += isBadChar(c) ? QChar(u'?') : s.at(i);
    }
    return out.toUtf8();
}

// Whether the attribute's qualified name is `name` (UTF-8). Compared in place: readers look up
// every attribute of a row by name, and a string made per attribute made that slow.
bool hasName(const xmlAttr* a, const QByteArray& name)
{
    const char* local = reinterpret_cast<const char*>(a->name);
    if (a->ns && a->ns->prefix) {
        const char* prefix = reinterpret_cast<const char*>(a->ns->prefix);
        const qsizetype length = qsizetype(std::strlen(prefix));
        return name.size() > length && name.at(length) == ':' && std::memcmp(name.constData(), prefix, length) == 0
            && std::strcmp(name.constData() + length + 1, local) == 0;
    }
    return name == local;
}

xmlAttr* findAttr(xmlNode* n, const QByteArray& uname)
{
    for (xmlAttr* a = n->properties; a; a = a->next)
        if (hasName(a, uname))
            return a;
    return nullptr;
}

xmlNs* findDecl(xmlNode* n, const QString& name)
{
    for (xmlNs* ns = n->nsDef; ns; ns = ns->next)
        if (declName(ns) == name)
            return ns;
    return nullptr;
}

bool isDeclName(const QString& name)
{
    return name == u"xmlns" || name.startsWith(u"xmlns:");
}

QString lookupUri(const xmlNode* start, const QString& prefix)
{
    if (prefix == u"xml")
        return qs(XML_XML_NAMESPACE);
    const QString decl = prefix.isEmpty() ? u"xmlns"_s : u"xmlns:"_s + prefix;
    for (const xmlNode* n = start; n && n->type == XML_ELEMENT_NODE; n = n->parent) {
        for (const xmlNs* ns = n->nsDef; ns; ns = ns->next)
            if (declName(ns) == decl)
                return qs(ns->href);
        for (const xmlAttr* a = n->properties; a; a = a->next)
            if (!a->ns && qs(a->name) == decl)
                return listText(a->children);
    }
    return {};
}

// A prefix written into a name (not bound through libxml2's namespace structures).
QString writtenPrefix(const xmlChar* name)
{
    const QString n = qs(name);
    const qsizetype colon = n.indexOf(u':');
    return colon > 0 ? n.left(colon) : QString();
}

// Walks a source subtree and its copy side by side and collects, for prefixes that are only
// written into names, the declarations the copy lacks where it now stands.
void missingDecls(const xmlNode* src, const xmlNode* copy, QMap<QString, QString>& out)
{
    auto need = [&](const QString& prefix) {
        if (prefix.isEmpty() || prefix == u"xml" || prefix == u"xmlns" || out.contains(prefix))
            return;
        const QString want = lookupUri(src, prefix);
        if (!want.isEmpty() && lookupUri(copy, prefix) != want)
            out.insert(prefix, want);
    };
    if (!src->ns)
        need(writtenPrefix(src->name));
    for (const xmlAttr* a = src->properties; a; a = a->next)
        if (!a->ns)
            need(writtenPrefix(a->name));
    const xmlNode* s = src->children;
    const xmlNode* c = copy->children;
    for (; s && c; s = s->next, c = c->next)
        if (s->type == XML_ELEMENT_NODE && c->type == XML_ELEMENT_NODE)
            missingDecls(s, c, out);
}

// The first fatal error names the fault; later ones are often its echo at the end of the file.
struct FirstError {
    bool doctype = false; // the parser stopped at a document type
    bool seen = false;
    int line = 0;
    int code = 0;
    QByteArray text; // libxml2's own words, for the debug log only
};

void keepFirstError(void* userData, xmlErrorPtr err)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    auto* first = ctxt ? static_cast<FirstError*>(ctxt->_private) : nullptr;
    if (!first || !err || first->seen || err->level < XML_ERR_FATAL)
        return;
    first->seen = true;
    first->line = err->line;
    first->code = err->code;
    first->text = QByteArray(err->message ? err->message : "").trimmed();
}

// The parser stops at a document type before it reads a declaration in it, so that no entity of
// the file is ever declared, let alone expanded, whatever the encoding the scan saw it in.
void stopAtDoctype(void* userData, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (auto* first = ctxt ? static_cast<FirstError*>(ctxt->_private) : nullptr)
        first->doctype = true;
    xmlStopParser(ctxt);
}

// What the parser found, in the program's words (libxml2's own text is English).
QString parseFault(int code)
{
    switch (code) {
    case XML_ERR_DOCUMENT_EMPTY:
        return u"документ порожній"_s;
    case XML_ERR_DOCUMENT_END:
        return u"зайвий вміст після кінця документа"_s;
    case XML_ERR_TAG_NAME_MISMATCH:
        return u"початковий і кінцевий теги елемента не збігаються"_s;
    case XML_ERR_TAG_NOT_FINISHED:
    case XML_ERR_GT_REQUIRED:
        return u"елемент не закрито"_s;
    case XML_ERR_ATTRIBUTE_REDEFINED:
        return u"атрибут повторюється"_s;
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    case XML_ERR_LT_IN_ATTRIBUTE:
        return u"значення атрибута не взято в лапки"_s;
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
        return u"невідоме посилання на сутність"_s;
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
        return u"символи не відповідають кодуванню документа"_s;
    case XML_ERR_UNSUPPORTED_ENCODING:
        return u"кодування, вказане у файлі, не підтримується"_s;
    case XML_ERR_NAME_REQUIRED:
        return u"неправильна назва елемента"_s;
    default:
        break;
    }
    return {};
}

// A file that cannot be read: the reason, after the file's name when it has one.
QString readFault(const QString& source, const QString& why)
{
    if (source.isEmpty())
        return u"Не вдалося прочитати XML: "_s + why;
    return faults::fileFault(u"Не вдалося прочитати XML"_s, source, why);
}

// A damaged file, with the line and what was found there where they are known.
QString damaged(int line, const QString& found)
{
    QString why = u"Файл пошкоджено або він не є документом XML"_s;
    QStringList where;
    if (line > 0)
        where << QStringLiteral("рядок %1").arg(line);
    if (!found.isEmpty())
        where << found;
    if (!where.isEmpty())
        why += u" ("_s + where.join(u": "_s) + u')';
    return why;
}

// The program names the file, the line where reading stopped and what was found there.
QString parseError(const FirstError& first, const xmlError* err, const QString& source)
{
    int line = 0;
    int code = 0;
    if (first.seen) {
        line = first.line;
        code = first.code;
    } else if (err) {
        line = err->line;
        code = err->code;
    }
    qCDebug(lcXml) << "libxml2 refused" << source << "line" << line << "code" << code
                   << (first.seen ? first.text : QByteArray(err && err->message ? err->message : "").trimmed());
    return readFault(source, damaged(line, parseFault(code)));
}

// ---- What is checked of the bytes before libxml2 sees them ----

static_assert(MaxDocumentBytes < qsizetype(std::numeric_limits<int>::max()), "libxml2 takes the size as int");

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int lineAt(const QByteArray& bytes, qsizetype pos)
{
    return int(std::count(bytes.cbegin(), bytes.cbegin() + pos, '\n')) + 1;
}

// The encoding the XML declaration names, as written; empty without a declaration or without
// the name in it. A name that is not a plain encoding name is left to the parser.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArrayView head = QByteArrayView(bytes).sliced(start, std::min<qsizetype>(bytes.size() - start, 200));
    if (!head.startsWith("<?xml") || head.size() < 6 || !isXmlSpace(head.at(5)))
        return {};
    const qsizetype end = head.indexOf("?>");
    const QByteArrayView decl = head.first(end < 0 ? head.size() : end);
    qsizetype i = decl.indexOf("encoding");
    if (i < 0)
        return {};
    i += 8;
    auto skipSpace = [&] {
        while (i < decl.size() && isXmlSpace(decl.at(i)))
            ++i;
    };
    skipSpace();
    if (i >= decl.size() || decl.at(i) != '=')
        return {};
    ++i;
    skipSpace();
    if (i >= decl.size() || (decl.at(i) != '"' && decl.at(i) != '\''))
        return {};
    const char quote = decl.at(i++);
    const qsizetype close = decl.indexOf(quote, i);
    if (close < 0)
        return {};
    const QByteArray name = decl.sliced(i, close - i).toByteArray();
    const bool plain = !name.isEmpty() && name.size() <= 40 && std::all_of(name.cbegin(), name.cend(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
            || c == '-';
    });
    return plain ? name : QByteArray();
}

// Whether a file declaring `upper` (its declared encoding upper-cased, empty without one) is read
// as UTF-8.
bool declaresUtf8(const QByteArray& upper)
{
    return upper.isEmpty() || upper == "UTF-8" || upper == "UTF8";
}

// Whether a file declaring `upper` names an encoding of two or four bytes a character.
bool declaresWide(const QByteArray& upper)
{
    for (const char* wide : {"UTF-16", "UTF16", "UTF-32", "UTF32", "UCS", "ISO-10646"})
        if (upper.startsWith(wide))
            return true;
    return false;
}

// Whether a character of more than one byte is one a report's text holds: a Cyrillic letter, a
// Latin-1 letter (of a foreign name), or a sign users type ("№", "«", "—", "’", a no-break
// space). The pairs that short Windows-1251 texts happen to make read as other signs and other
// scripts' letters ("Ві" as U+00B3, "Ні" as U+0373).
bool textCharacter(char32_t c)
{
    if ((c >= 0x0400 && c <= 0x045F) || c == 0x0490 || c == 0x0491)
        return true;
    if (c >= 0x00C0 && c <= 0x00FF)
        return c != 0x00D7 && c != 0x00F7;
    static constexpr char32_t signs[] = {0x00A0, 0x00AB, 0x00BB, 0x2013, 0x2014, 0x2018,
                                         0x2019, 0x201C, 0x201D, 0x201E, 0x2026, 0x2116};
    return std::find(std::begin(signs), std::end(signs), c) != std::end(signs);
}

// How the bytes read as UTF-8.
struct Utf8Reading {
    qsizetype firstInvalid = -1; // offset of the first byte that is not UTF-8
    qsizetype firstText = -1;    // offset of the first character of text written in more than one byte
    qsizetype text = 0;          // characters of text (textCharacter) written in more than one byte
    qsizetype odd = 0;           // other characters written in more than one byte
    qsizetype stray = 0;         // bytes above ASCII that are no part of UTF-8
};

// `settleEarly`: for a file in a one-byte encoding, whose check is only whether the characters of
// text outnumber ten times the stray bytes and odd characters: the reading stops once the rest of
// the bytes cannot change that answer, as in a real Windows-1251 file they soon cannot.
Utf8Reading readAsUtf8(const QByteArray& bytes, bool settleEarly = false)
{
    Utf8Reading r;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        // Most of a report is ASCII: eight bytes at a time while no high bit is set.
        while (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        char32_t cp = length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        bool ok = length > 0 && i + length <= n;
        for (int k = 1; ok && k < length; ++k) {
            ok = (p[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        ok = ok && !(length == 3 && cp < 0x800) && !(length == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok) {
            if (r.firstInvalid < 0)
                r.firstInvalid = i;
            ++r.stray;
            ++i;
            // Every such character still to come takes two bytes at least.
            if (settleEarly && r.stray % 64 == 0 && (r.stray + r.odd) * 10 >= r.text + (n - i) / 2 + 1)
                break;
            continue;
        }
        // A byte-order mark that begins the file is the writer's own word that it is UTF-8.
        if (textCharacter(cp) || (i == 0 && cp == 0xFEFF)) {
            if (r.firstText < 0)
                r.firstText = i;
            ++r.text;
        } else {
            ++r.odd;
        }
        i += length;
    }
    return r;
}

// A file whose bytes are in one encoding and whose declaration names another; `line` is where the
// bytes show it.
QString writtenIn(const QString& encoding, const QByteArray& declared, int line)
{
    return u"Файл записано в кодуванні %1, хоча в ньому вказано кодування %2 (рядок %3)"_s.arg(
        encoding, QString::fromLatin1(declared), QString::number(line));
}

// The text must be in the encoding the file declares. UTF-8 (declared, or assumed without a
// declaration) is checked byte by byte. A one-byte encoding cannot be told wrong from its bytes,
// but text written in UTF-8 shows: its letters and signs above ASCII (Cyrillic, "№", "«", "—")
// as valid sequences of two to four bytes, and nearly no other bytes above ASCII. Genuine
// Windows-1251 text is never read so: its lowercase letters (E0-FF) would each need the next
// bytes to be in 80-BF, and letters follow letters; what a few capitals followed by "і" or "«"
// make of it reads as signs and letters no report's text holds.
// Such a file is refused rather than read as UTF-8: it contradicts itself, and a guess would put
// text nobody checked into the report.
void checkEncoding(const QByteArray& bytes, const QString& source)
{
    // UTF-16 and UTF-32 files show themselves by a byte-order mark or zero bytes; libxml2 reads them.
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith(QByteArray("\0<", 2))
        || bytes.startsWith(QByteArray("<\0", 2)))
        return;
    const QByteArray declared = declaredEncoding(bytes);
    const QByteArray upper = declared.toUpper();
    const bool utf8 = declaresUtf8(upper);
    const Utf8Reading text = readAsUtf8(bytes, !utf8);
    if (utf8) {
        if (text.firstInvalid < 0)
            return;
        const QString found = declared.isEmpty() ? u"текст не в кодуванні UTF-8, а іншого кодування у файлі не вказано"_s
                                                 : u"текст не в кодуванні UTF-8, вказаному у файлі"_s;
        throw PlatformError(readFault(source, damaged(lineAt(bytes, text.firstInvalid), found)));
    }
    if (declaresWide(upper))
        return;
    if (text.text > 0 && (text.stray + text.odd) * 10 < text.text)
        throw PlatformError(readFault(source, writtenIn(u"UTF-8"_s, declared, lineAt(bytes, text.firstText))));
}

// A wide encoding a file is in: how it is decoded, its name, and the names a declaration in it
// may give (of either byte order, or of the file's own).
struct WideEncoding {
    QStringConverter::Encoding encoding;
    const char* name; // "UTF-16LE": the family and the byte order
    std::array<const char*, 5> names;
};

bool namesWide(const QByteArray& upper, const WideEncoding& wide)
{
    const QByteArrayView order = QByteArrayView(wide.name).last(2);
    for (const char* name : wide.names) {
        if (!upper.startsWith(name))
            continue;
        const QByteArrayView rest = QByteArrayView(upper).sliced(qsizetype(std::strlen(name)));
        return rest.isEmpty() || rest == order;
    }
    return false;
}

// A file in UTF-16 or UTF-32 (told by its byte-order mark or the zero bytes about its first "<")
// in UTF-8, so that the scans below read what the parser will read; null for any other file. A
// declaration in it must name the encoding the file is in: one naming another (Windows-1251 in a
// file written in UTF-16) is refused, as the file contradicts itself.
QByteArray wideAsUtf8(const QByteArray& bytes, const QString& source)
{
    static constexpr std::array<const char*, 5> sixteen = {"UTF-16", "UTF16", "UCS-2", "UCS2", "ISO-10646-UCS-2"};
    static constexpr std::array<const char*, 5> thirtyTwo = {"UTF-32", "UTF32", "UCS-4", "UCS4", "ISO-10646-UCS-4"};
    auto starts = [&bytes](const char* head, qsizetype n) { return bytes.startsWith(QByteArrayView(head, n)); };
    std::optional<WideEncoding> wide;
    if (starts("\x00\x00\xFE\xFF", 4) || starts("\x00\x00\x00<", 4))
        wide = WideEncoding{QStringConverter::Utf32BE, "UTF-32BE", thirtyTwo};
    else if (starts("\xFF\xFE\x00\x00", 4) || starts("<\x00\x00\x00", 4))
        wide = WideEncoding{QStringConverter::Utf32LE, "UTF-32LE", thirtyTwo};
    else if (starts("\xFE\xFF", 2) || starts("\x00<", 2))
        wide = WideEncoding{QStringConverter::Utf16BE, "UTF-16BE", sixteen};
    else if (starts("\xFF\xFE", 2) || starts("<\x00", 2))
        wide = WideEncoding{QStringConverter::Utf16LE, "UTF-16LE", sixteen};
    if (!wide)
        return {};
    QStringDecoder decode(wide->encoding, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    bool paired = true; // the decoder lets a lone surrogate through
    for (qsizetype i = 0; paired && i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate())
            paired = ++i < text.size() && text.at(i).isLowSurrogate();
        else
            paired = !text.at(i).isLowSurrogate();
    }
    if (decode.hasError() || !paired)
        throw PlatformError(readFault(source, damaged(0, u"текст не в кодуванні, яке показує початок файлу"_s)));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QByteArray utf8 = text.toUtf8();
    const QByteArray declared = declaredEncoding(utf8);
    if (!declared.isEmpty() && !namesWide(declared.toUpper(), *wide))
        throw PlatformError(readFault(source, writtenIn(QString::fromLatin1(wide->name), declared, 1)));
    return utf8.isNull() ? QByteArray("") : utf8;
}

// The bytes of a file that declares Windows-1251 in UTF-8; null for any other file, and for one
// with a byte the page leaves undefined (0x98), whose fault the parser names as before. The
// file's lines stay where they were, so the parser's line numbers hold.
QByteArray windows1251AsUtf8(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {};
    const QByteArray declared = declaredEncoding(bytes).toUpper();
    if ((declared != "WINDOWS-1251" && declared != "CP1251") || bytes.contains('\x98'))
        return {};
    return codepage::utf8FromCp1251(bytes);
}

// Whether the parser reads a file that declares `upper` (upper-cased) with the markup the scans
// read: UTF-8, or a one-byte encoding whose bytes below 0x80 are ASCII. Another (UTF-7, EBCDIC, a
// wide encoding named in a file that does not begin as one) would show the parser elements,
// attributes and a document type that the scans never saw.
bool readsAsScanned(const QByteArray& upper)
{
    static const QRegularExpression asciiBased(
        u"^(|UTF-?8|US-ASCII|ASCII|(WINDOWS|CP)-?125[0-8]|ISO[-_]?8859-[0-9]{1,2}|LATIN-?[0-9]{1,2}|KOI8-(R|U|RU)|CP-?866|IBM-?866)$"_s);
    return asciiBased.match(QString::fromLatin1(upper)).hasMatch();
}

QString doctypeRefusal()
{
    return u"файл містить оголошення типу документа (DOCTYPE), якого файли звітності не мають"_s;
}

// What a reader of the bytes found that keeps them from being parsed, in the program's words.
QString beyondBounds(int line, const QString& what)
{
    return u"%1 (рядок %2); документ XML звіту такого не має"_s.arg(what).arg(line);
}

// Elements a document may hold: well above a large report (some 35,000 rows), while a file of
// millions of empty rows would cost a gigabyte in the tree and as much in a database it goes into.
constexpr qsizetype MaxElementsPerDocument = 100 * 1000;

// Steps over the markup once, as the parser steps over it, before libxml2 sees the bytes: counts
// the attributes of every start tag (each '=' outside quoted values) and in all, the different
// names of elements and attributes, the namespace declarations in scope of each element and in
// all (a declaration is an attribute too), and how deep the elements nest. Comments, CDATA
// sections and processing instructions are stepped over and counted (each is a node of the tree,
// as an element is); a document type is refused. Text between tags is skipped by memchr, and
// lines are counted only for a message.
// `written`: the bytes are what a save is about to write, refused as not written.
void checkStructure(const QByteArray& bytes, const QString& source, bool written = false)
{
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    const QByteArrayView all(p, n);
    auto at = [&](qsizetype i, const char* s) { return all.sliced(i).startsWith(s); };
    auto refuse = [&](const QString& why) {
        throw PlatformError(written ? u"Не вдалося записати XML: "_s + why : readFault(source, why));
    };
    // The name of the attribute whose "=" stands at `eq` in the tag at `tag`, read back from the sign
    // no further than the sign before it, so that no byte is read back twice (a name of megabytes
    // before hundreds of signs would be, for seconds).
    auto nameBefore = [&](qsizetype tag, qsizetype eq) {
        qsizetype end = eq;
        while (end > tag + 1 && isXmlSpace(p[end - 1]))
            --end;
        qsizetype begin = end;
        while (begin > tag + 1 && !isXmlSpace(p[begin - 1]) && p[begin - 1] != '"' && p[begin - 1] != '\''
               && p[begin - 1] != '=')
            --begin;
        return std::string_view(p + begin, size_t(end - begin));
    };
    // The different names met, and those of the last start tag by their place in it: rows repeat
    // one element's names in one order, so most names are matched there rather than looked up.
    std::unordered_set<std::string_view> names;
    std::vector<std::string_view> lastTag;
    std::vector<std::string_view> thisTag;
    auto named = [&](qsizetype tag, std::string_view name) {
        const size_t place = thisTag.size();
        thisTag.push_back(name);
        if (place < lastTag.size() && lastTag[place] == name)
            return;
        if (names.insert(name).second && qsizetype(names.size()) > MaxNamesPerDocument)
            refuse(beyondBounds(lineAt(bytes, tag),
                                u"У файлі понад %1 різних імен елементів і атрибутів"_s.arg(MaxNamesPerDocument)));
    };
    qsizetype declarationsInAll = 0;
    // Just past `end`; the end of the bytes when it is missing (the parser names that fault).
    auto pastEnd = [&](qsizetype i, const char* end) {
        const qsizetype found = all.indexOf(end, i);
        return found < 0 ? n : found + qsizetype(std::strlen(end));
    };
    int depth = 0;
    qsizetype total = 0;
    qsizetype elements = 0;
    qsizetype others = 0;
    // The namespace declarations of each open element and of all of them: the parser looks up every
    // prefixed name among those in scope.
    std::vector<int> declaredAt;
    int inScope = 0;
    const auto anotherNode = [&](qsizetype tag) {
        if (++others > MaxElementsPerDocument)
            refuse(beyondBounds(lineAt(bytes, tag), u"У файлі понад %1 коментарів, інструкцій обробки та розділів CDATA"_s
                                                        .arg(MaxElementsPerDocument)));
    };
    for (qsizetype i = 0; i < n;) {
        const void* lt = std::memchr(p + i, '<', size_t(n - i));
        if (!lt)
            break;
        const qsizetype tag = static_cast<const char*>(lt) - p;
        if (at(tag, "<!--")) {
            anotherNode(tag);
            i = pastEnd(tag + 4, "-->");
            continue;
        }
        if (at(tag, "<![CDATA[")) {
            anotherNode(tag);
            i = pastEnd(tag + 9, "]]>");
            continue;
        }
        if (at(tag, "<?")) {
            anotherNode(tag);
            i = pastEnd(tag + 2, "?>");
            continue;
        }
        if (at(tag, "<!DOCTYPE"))
            refuse(doctypeRefusal());
        if (at(tag, "<!")) {
            i = tag + 2; // not well-formed: the parser names it
            continue;
        }
        const bool closing = at(tag, "</");
        int attributes = 0;
        int declarations = 0;
        qsizetype k = tag + 1;
        if (!closing) {
            while (k < n && !isXmlSpace(p[k]) && !std::strchr("/>=\"'", p[k]))
                ++k;
            thisTag.clear();
            named(tag, std::string_view(p + tag + 1, size_t(k - tag - 1)));
        }
        for (; k < n && p[k] != '>'; ++k) {
            const char d = p[k];
            if (d == '"' || d == '\'') {
                const void* close = std::memchr(p + k + 1, d, size_t(n - k - 1));
                if (!close) {
                    k = n;
                    break;
                }
                k = static_cast<const char*>(close) - p;
            } else if (d == '=' && !closing) {
                if (++attributes > MaxAttributesPerElement)
                    refuse(beyondBounds(lineAt(bytes, tag),
                                        u"Елемент має понад %1 атрибутів"_s.arg(MaxAttributesPerElement)));
                if (++total > MaxAttributesPerDocument)
                    refuse(beyondBounds(lineAt(bytes, tag),
                                        u"У файлі понад %1 атрибутів"_s.arg(MaxAttributesPerDocument)));
                const std::string_view name = nameBefore(tag, k);
                named(tag, name);
                if (name != "xmlns" && !name.starts_with("xmlns:"))
                    continue;
                if (inScope + ++declarations > MaxNamespacesInScope)
                    refuse(beyondBounds(lineAt(bytes, tag), u"Для елемента чинні понад %1 оголошень просторів імен"_s
                                                                .arg(MaxNamespacesInScope)));
                if (++declarationsInAll > MaxNamespaceDeclarationsPerDocument)
                    refuse(beyondBounds(
                        lineAt(bytes, tag),
                        u"У файлі понад %1 оголошень просторів імен"_s.arg(MaxNamespaceDeclarationsPerDocument)));
            }
        }
        if (!closing)
            std::swap(lastTag, thisTag);
        const bool empty = k < n && p[k - 1] == '/';
        if (!closing && ++elements > MaxElementsPerDocument)
            refuse(beyondBounds(lineAt(bytes, tag), u"У файлі понад %1 елементів"_s.arg(MaxElementsPerDocument)));
        if (closing) {
            --depth;
            if (!declaredAt.empty()) {
                inScope -= declaredAt.back();
                declaredAt.pop_back();
            }
        } else if (!empty) {
            if (++depth > MaxElementDepth)
                refuse(beyondBounds(lineAt(bytes, tag),
                                    u"Елементи вкладено глибше ніж на %1 рівнів"_s.arg(MaxElementDepth)));
            declaredAt.push_back(declarations);
            inScope += declarations;
        }
        i = k + 1;
    }
}

// Whether Windows-1251 has every character of a name (UTF-8); names are nearly always ASCII.
bool writableName(const xmlChar* name)
{
    if (!name)
        return true;
    const char* c = reinterpret_cast<const char*>(name);
    if (std::all_of(c, c + std::strlen(c), [](char b) { return uchar(b) < 0x80; }))
        return true;
    // Decoded with a leading byte-order mark kept: it is a character of the name, which
    // Windows-1251 lacks, not a mark to drop.
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decode(QByteArrayView(c, qsizetype(std::strlen(c))));
    if (decode.hasError())
        return false;
    for (const char32_t ch : text.toUcs4())
        if (!codepage::inCp1251(ch))
            return false;
    return true;
}

// The node after `n` under `top`, depth first without recursion, never above `top`; null at the end.
const xmlNode* nextUnder(const xmlNode* n, const xmlNode* top)
{
    if (n->type == XML_ELEMENT_NODE && n->children)
        return n->children;
    while (n != top && !n->next)
        n = n->parent;
    return n == top ? nullptr : n->next;
}

// The first name under `top` that Windows-1251 cannot write, as written; empty when none.
QString unwritableName(const xmlNode* top)
{
    for (const xmlNode* n = top; n; n = nextUnder(n, top)) {
        if (n->type == XML_PI_NODE && !writableName(n->name))
            return qs(n->name);
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (!writableName(n->name) || (n->ns && !writableName(n->ns->prefix)))
            return nodeName(n);
        for (const xmlNs* ns = n->nsDef; ns; ns = ns->next)
            if (!writableName(ns->prefix))
                return declName(ns);
        for (const xmlAttr* a = n->properties; a; a = a->next)
            if (!writableName(a->name) || (a->ns && !writableName(a->ns->prefix)))
                return attrName(a);
    }
    return {};
}

// The first namespace URI under `top` that holds "&" or "<"; empty when none.
QString unescapedNamespace(const xmlNode* top)
{
    for (const xmlNode* n = top; n; n = nextUnder(n, top))
        if (n->type == XML_ELEMENT_NODE)
            for (const xmlNs* ns = n->nsDef; ns; ns = ns->next)
                if (ns->href && std::strpbrk(reinterpret_cast<const char*>(ns->href), "&<"))
                    return qs(ns->href);
    return {};
}

// Windows-1251 text whose every letter above ASCII reads as UTF-8 too ("Рџ" and "Сѓ" are the bytes
// of "П" and "у" in UTF-8, "В«" those of "«"; the letters from "В" to "ф" lead such sequences)
// makes the reader take the file for one written in UTF-8. Such a file gets the letter after each
// such lead, in values and text only, as a character reference: it reads the same, and its bytes
// no longer pass for UTF-8.
QByteArray referenceUtf8LookingPairs(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8);
    const qsizetype n = bytes.size();
    const auto skipTo = [&](qsizetype i, const char* end) {
        const qsizetype at = bytes.indexOf(end, i);
        const qsizetype stop = at < 0 ? n : at + qsizetype(std::strlen(end));
        out.append(bytes.constData() + i, stop - i);
        return stop;
    };
    bool inTag = false;
    char quote = 0;
    for (qsizetype i = 0; i < n;) {
        const char c = bytes.at(i);
        if (!inTag && c == '<') {
            const QByteArrayView rest = QByteArrayView(bytes).sliced(i);
            if (rest.startsWith("<!--")) {
                i = skipTo(i, "-->");
                continue;
            }
            if (rest.startsWith("<?")) {
                i = skipTo(i, "?>");
                continue;
            }
            if (rest.startsWith("<![CDATA[")) {
                i = skipTo(i, "]]>");
                continue;
            }
            inTag = true;
        } else if (inTag && quote == 0 && c == '>') {
            inTag = false;
        } else if (inTag && (c == '"' || c == '\'')) {
            quote = quote == 0 ? c : quote == c ? 0 : quote;
        }
        out.append(c);
        ++i;
        const uchar lead = uchar(c);
        if (lead >= 0xC2 && lead <= 0xF4 && (!inTag || quote != 0) && i < n && (uchar(bytes.at(i)) & 0xC0) == 0x80) {
            const QString letter = codepage::fromCp1251(QByteArrayView(bytes.constData() + i, 1));
            out.append("&#" + QByteArray::number(letter.isEmpty() ? 63 : int(letter.at(0).unicode())) + ';');
            ++i;
        }
    }
    return out;
}

// What is written must read again: a document past any of the reader's bounds (its size, its
// elements and attributes, their nesting, the namespaces in scope) is not written at all, so a
// save refuses it before it puts anything in place; text the reader would take for UTF-8 is
// written so that it is not.
QByteArray withinReadBound(QByteArray bytes)
{
    const auto bounded = [](QByteArray b) {
        if (b.size() > MaxDocumentBytes)
            throw PlatformError(
                u"Не вдалося записати XML: документ займає %1 байт, а документ XML звіту не перевищує %2 МБ (%3 байт)"_s
                    .arg(b.size())
                    .arg(MaxDocumentBytes / (1024 * 1024))
                    .arg(MaxDocumentBytes));
        return b;
    };
    bytes = bounded(std::move(bytes));
    try {
        checkEncoding(bytes, {});
    } catch (const PlatformError&) {
        bytes = bounded(referenceUtf8LookingPairs(bytes));
        // Names, instructions and comments take no references: such text there stays as it was.
        try {
            checkEncoding(bytes, {});
        } catch (const PlatformError&) {
            throw PlatformError(u"Не вдалося записати XML: назви, інструкції обробки або коментарі документа в "
                                "кодуванні Windows-1251 читалися б як UTF-8"_s);
        }
    }
    checkStructure(bytes, {}, true);
    return bytes;
}

QString unwritableNameText(const QString& name)
{
    return u"Не вдалося записати XML: назву \"%1\" не можна записати в кодуванні Windows-1251"_s.arg(name);
}

// Parses `bytes` as xmlCtxtReadMemory would, but read into the parser a piece at a time, as a file
// is: xmlCtxtReadMemory copies the whole of them first, and a large report would be held twice
// over while its tree is built. The bytes end for the parser at its first fatal error: the file is
// refused by it, and the parser would go on raising one for each later sign of a shape such as
// millions of "<" in a value or of references to entities of other names, which cost it seconds.
struct PiecesRead {
    const QByteArray* bytes;
    const FirstError* first;
    qsizetype at = 0;
};

int readPiece(void* context, char* buffer, int length)
{
    auto* read = static_cast<PiecesRead*>(context);
    if (read->first->seen)
        return 0;
    const int n = int(std::min<qsizetype>(length, read->bytes->size() - read->at));
    std::memcpy(buffer, read->bytes->constData() + read->at, size_t(n));
    read->at += n;
    return n;
}

xmlDoc* readInPieces(xmlParserCtxtPtr ctxt, const QByteArray& bytes, const QByteArray& url, int options)
{
    PiecesRead read{&bytes, static_cast<const FirstError*>(ctxt->_private)};
    return xmlCtxtReadIO(ctxt, &readPiece, nullptr, &read, url.isEmpty() ? nullptr : url.constData(), nullptr,
                         options);
}

QString tooLarge()
{
    return u"Файл завеликий для документа XML звіту (понад %1 МБ)"_s.arg(MaxDocumentBytes / (1024 * 1024));
}

} // namespace

// A new attribute, bound where the element's scope binds its prefix through libxml2.
void detail::newAttribute(xmlNode* node, const QString& name, const QByteArray& prefix, const QByteArray& local,
                          const QByteArray& qualified, const char* value)
{
    xmlNs* ns = nullptr;
    if (!prefix.isEmpty() && prefix != "xmlns")
        ns = xmlSearchNs(node->doc, node, xc(prefix));
    const xmlChar* v = reinterpret_cast<const xmlChar*>(value);
    const xmlAttr* made = ns ? xmlNewNsProp(node, ns, xc(local), v) : xmlNewProp(node, xc(qualified), v);
    if (!made)
        throw PlatformError(u"Не вдалося задати атрибут XML %1"_s.arg(name));
}

// A new child element; where the document binds the prefix through libxml2 (a loaded file), it
// uses that binding, otherwise the prefix is part of the name, as the document's own elements.
xmlNode* detail::newChild(xmlNode* parent, const QString& name, const QByteArray& prefix, const QByteArray& local,
                          const QByteArray& qualified)
{
    xmlNs* ns = xmlSearchNs(parent->doc, parent, prefix.isEmpty() ? nullptr : xc(prefix));
    xmlNode* child = ns ? xmlNewDocNode(parent->doc, ns, xc(local), nullptr)
                        : xmlNewDocNode(parent->doc, nullptr, xc(qualified), nullptr);
    if (!child || !xmlAddChild(parent, child)) {
        xmlFreeNode(child);
        throw PlatformError(u"Не вдалося додати елемент XML %1"_s.arg(name));
    }
    return child;
}

using detail::newAttribute;
using detail::newChild;

// ---- Element ----

QString Element::qualifiedName() const
{
    return node_ ? nodeName(node_) : QString();
}

QString Element::localName() const
{
    if (!node_)
        return {};
    return node_->ns ? qs(node_->name) : splitName(qs(node_->name)).second;
}

QString Element::prefix() const
{
    if (!node_)
        return {};
    return node_->ns ? qs(node_->ns->prefix) : splitName(qs(node_->name)).first;
}

QString Element::namespaceUri() const
{
    if (!node_)
        return {};
    if (node_->ns)
        return qs(node_->ns->href);
    return lookupUri(node_, prefix());
}

bool Element::hasAttribute(const QString& name) const
{
    return attribute(name).has_value();
}

std::optional<QString> Element::attribute(const QString& name) const
{
    if (!node_)
        return std::nullopt;
    if (isDeclName(name))
        if (const xmlNs* ns = findDecl(node_, name))
            return qs(ns->href);
    if (const xmlAttr* a = findAttr(node_, name.toUtf8()))
        return listText(a->children);
    return std::nullopt;
}

QString Element::attributeValue(const QString& name) const
{
    return attribute(name).value_or(QString());
}

QStringList Element::attributeNames() const
{
    QStringList names;
    if (!node_)
        return names;
    // libxml2 keeps declarations apart from attributes and writes them first.
    for (const xmlNs* ns = node_->nsDef; ns; ns = ns->next)
        names << declName(ns);
    for (const xmlAttr* a = node_->properties; a; a = a->next)
        names << attrName(a);
    return names;
}

QList<std::pair<QString, QString>> Element::attributes() const
{
    QList<std::pair<QString, QString>> list;
    if (!node_)
        return list;
    for (const xmlNs* ns = node_->nsDef; ns; ns = ns->next)
        list.append({declName(ns), qs(ns->href)});
    for (const xmlAttr* a = node_->properties; a; a = a->next)
        list.append({attrName(a), listText(a->children)});
    return list;
}

bool Element::hasAttributes() const
{
    return node_ && (node_->properties || node_->nsDef);
}

void Element::setAttribute(const QString& name, const QString& value)
{
    if (!node_)
        throw PlatformError(u"Атрибут %1 задано без елемента XML"_s.arg(name));
    const QByteArray uname = checkedName(name);
    const QByteArray uvalue = cleanText(value);
    if (isDeclName(name)) {
        if (xmlNs* ns = findDecl(node_, name)) {
            xmlFree(const_cast<xmlChar*>(ns->href));
            ns->href = xmlStrdup(xc(uvalue));
            return;
        }
    }
    if (xmlAttr* a = findAttr(node_, uname)) {
        // Replaces the value and keeps the attribute where it stands.
        if (!xmlSetNsProp(node_, a->ns, a->name, xc(uvalue)))
            throw PlatformError(u"Не вдалося задати атрибут XML %1"_s.arg(name));
        return;
    }
    const auto [prefix, local] = splitName(name);
    newAttribute(node_, name, prefix.toUtf8(), local.toUtf8(), uname, uvalue.constData());
}

QMap<QString, QString> Element::namespaceDeclarations() const
{
    QMap<QString, QString> decls;
    if (!node_)
        return decls;
    for (const xmlNs* ns = node_->nsDef; ns; ns = ns->next)
        decls.insert(qs(ns->prefix), qs(ns->href));
    for (const xmlAttr* a = node_->properties; a; a = a->next) {
        if (a->ns)
            continue;
        const QString n = qs(a->name);
        if (n == u"xmlns")
            decls.insert(QString(), listText(a->children));
        else if (n.startsWith(u"xmlns:"))
            decls.insert(n.mid(6), listText(a->children));
    }
    return decls;
}

QString Element::lookupNamespaceUri(const QString& prefix) const
{
    return node_ ? lookupUri(node_, prefix) : QString();
}

Element Element::parent() const
{
    if (!node_ || !node_->parent || node_->parent->type != XML_ELEMENT_NODE)
        return Element();
    return Element(node_->parent);
}

QList<Element> Element::children() const
{
    QList<Element> list;
    if (!node_)
        return list;
    detail::materialise(node_);
    for (xmlNode* c = node_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            list << Element(c);
    return list;
}

QList<Element> Element::children(const QString& qualifiedName) const
{
    QList<Element> list;
    if (!node_)
        return list;
    detail::materialise(node_);
    for (xmlNode* c = node_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && nodeName(c) == qualifiedName)
            list << Element(c);
    return list;
}

Element Element::firstChild(const QString& qualifiedName) const
{
    if (!node_)
        return Element();
    detail::materialise(node_);
    for (xmlNode* c = node_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && nodeName(c) == qualifiedName)
            return Element(c);
    return Element();
}

bool Element::hasChild(const QString& qualifiedName) const
{
    if (!node_)
        return false;
    if (const detail::RowStore* block = detail::blockOf(node_);
        block && !block->rowEnds.empty() && block->row.text == qualifiedName)
        return true;
    for (xmlNode* c = node_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && nodeName(c) == qualifiedName)
            return true;
    return false;
}

bool Element::hasChildNodes() const
{
    if (!node_)
        return false;
    detail::materialise(node_);
    return node_->children;
}

QString Element::text() const
{
    if (!node_)
        return {};
    detail::materialiseWithin(node_);
    return listText(node_->children);
}

Element Element::appendChild(const QString& qualifiedName)
{
    if (!node_)
        throw PlatformError(u"Елемент XML %1 додано без батьківського елемента"_s.arg(qualifiedName));
    const QByteArray uname = checkedName(qualifiedName);
    const auto [prefix, local] = splitName(qualifiedName);
    detail::materialise(node_);
    return Element(newChild(node_, qualifiedName, prefix.toUtf8(), local.toUtf8(), uname));
}

Element Element::appendCopy(const Element& source)
{
    if (!node_ || !source.node_)
        throw PlatformError(u"Копіюється елемент XML, якого немає"_s);
    // Rows held in blocks are copied as the elements they stand for, after this one's own.
    detail::materialise(node_);
    detail::materialiseWithin(source.node_);
    // libxml2 declares on the copy the namespaces it binds through its own structures.
    xmlNode* copy = xmlDocCopyNode(source.node_, node_->doc, 1);
    if (!copy)
        throw PlatformError(u"Не вдалося скопіювати елемент XML %1"_s.arg(source.qualifiedName()));
    if (!xmlAddChild(node_, copy)) {
        xmlFreeNode(copy);
        throw PlatformError(u"Не вдалося скопіювати елемент XML %1"_s.arg(source.qualifiedName()));
    }
    // Prefixes written into names need their declarations carried by hand; they go before the
    // copy's other attributes, as a declaration is written.
    QMap<QString, QString> decls;
    missingDecls(source.node_, copy, decls);
    xmlAttr* first = copy->properties;
    for (auto it = decls.cbegin(); it != decls.cend(); ++it) {
        xmlAttr* a = xmlNewProp(copy, xc((u"xmlns:"_s + it.key()).toUtf8()), xc(it.value().toUtf8()));
        if (!a)
            throw PlatformError(u"Не вдалося скопіювати елемент XML %1"_s.arg(source.qualifiedName()));
        if (first && first != a) {
            // Move the new attribute (appended last) in front of the copied ones.
            if (a->prev)
                a->prev->next = nullptr;
            a->prev = first->prev;
            a->next = first;
            if (first->prev)
                first->prev->next = a;
            else
                copy->properties = a;
            first->prev = a;
        }
    }
    return Element(copy);
}

void Element::removeChild(const Element& child)
{
    if (!node_ || !child.node_ || child.node_->parent != node_)
        throw PlatformError(u"Елемент XML, що видаляється, не належить до %1"_s.arg(qualifiedName()));
    detail::materialise(node_);
    detail::dropBlocksWithin(child.node_);
    xmlUnlinkNode(child.node_);
    xmlFreeNode(child.node_);
}

// ---- Document ----

Document::~Document()
{
    if (doc_) {
        detail::freeState(doc_);
        xmlFreeDoc(doc_);
    }
}

Document::Document(Document&& other) noexcept : doc_(std::exchange(other.doc_, nullptr)) {}

Document& Document::operator=(Document&& other) noexcept
{
    if (this != &other) {
        if (doc_) {
            detail::freeState(doc_);
            xmlFreeDoc(doc_);
        }
        doc_ = std::exchange(other.doc_, nullptr);
    }
    return *this;
}

Document Document::create(const QString& rootName)
{
    ensureInit();
    const QByteArray uname = checkedName(rootName);
    xmlDoc* doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (!doc)
        throw PlatformError(u"Не вдалося створити документ XML: бракує пам'яті"_s);
    Document result(doc);
    // Element and attribute names are kept once, in a dictionary of the document (as a parsed
    // document keeps them), rather than copied for every row.
    doc->dict = xmlDictCreate();
    if (!doc->dict)
        throw PlatformError(u"Не вдалося створити документ XML: бракує пам'яті"_s);
    xmlNode* root = xmlNewDocNode(doc, nullptr, xc(uname), nullptr);
    if (!root)
        throw PlatformError(u"Не вдалося створити документ XML: бракує пам'яті"_s);
    xmlDocSetRootElement(doc, root);
    return result;
}

Document Document::load(const Path& file)
{
    QFile f(files::fromPath(file));
    if (!f.open(QIODevice::ReadOnly))
        throw PlatformError(faults::fileFault(u"Не вдалося прочитати XML"_s, f.fileName(), faults::reason(f)));
    if (f.size() > MaxDocumentBytes)
        throw PlatformError(readFault(f.fileName(), tooLarge()));
    // Read in pieces up to one byte past the bound: what the file system says of the size may
    // not hold for what is read.
    QByteArray bytes;
    bytes.reserve(f.size());
    char piece[64 * 1024];
    for (;;) {
        const qint64 want = std::min<qint64>(qint64(sizeof piece), MaxDocumentBytes + 1 - bytes.size());
        const qint64 got = f.read(piece, want);
        if (got < 0)
            throw PlatformError(faults::fileFault(u"Не вдалося прочитати XML"_s, f.fileName(), faults::reason(f)));
        if (got == 0)
            break;
        bytes.append(piece, qsizetype(got));
        if (bytes.size() > MaxDocumentBytes)
            throw PlatformError(readFault(f.fileName(), tooLarge()));
    }
    return parse(std::move(bytes), f.fileName());
}

Document Document::fromBytes(const QByteArray& bytes, const QString& sourceName)
{
    return parse(bytes, sourceName);
}

Document Document::parse(QByteArray bytes, const QString& sourceName)
{
    if (bytes.size() > MaxDocumentBytes)
        throw PlatformError(readFault(sourceName, tooLarge()));
    // The scans read the text as the parser will: a wide file after its conversion, any other
    // only in an encoding whose markup is ASCII.
    QByteArray wide = wideAsUtf8(bytes, sourceName);
    const bool isWide = !wide.isNull();
    const QByteArray declared = isWide ? QByteArray() : declaredEncoding(bytes).toUpper();
    if (!isWide && !readsAsScanned(declared)) {
        // A file that names a wide encoding but does not begin as one is in UTF-8 when it reads so
        // (zero bytes are no part of a text in UTF-8, but of one in a wide encoding).
        if (declaresWide(declared) && !bytes.contains('\0') && readAsUtf8(bytes).firstInvalid < 0)
            throw PlatformError(readFault(sourceName, writtenIn(u"UTF-8"_s, declaredEncoding(bytes), 1)));
        throw PlatformError(readFault(sourceName, damaged(1, parseFault(XML_ERR_UNSUPPORTED_ENCODING))));
    }
    checkEncoding(isWide ? wide : bytes, sourceName);
    checkStructure(isWide ? wide : bytes, sourceName);
    // A report in Windows-1251 is read into UTF-8 here, a table look-up per byte, and parsed as
    // that: libxml2 would convert it through iconv, which took a fifth of the reading.
    const QByteArray utf8 = isWide ? std::move(wide) : windows1251AsUtf8(bytes);
    // What is parsed is the conversion then: the file's own bytes are let go (those that load read
    // are held nowhere else).
    if (!utf8.isNull())
        bytes = QByteArray();
    ensureInit();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw PlatformError(u"Не вдалося прочитати XML: бракує пам'яті"_s);
    // No DTD loading, no entity substitution, no network; blanks between elements dropped so the
    // document indents afresh when saved. Errors are taken from the context, not printed.
    // The bounds above are the program's own: libxml2's smaller ones (some 10 MB of input looked
    // ahead) would refuse a large report that is sound. A short text (most attribute values are)
    // is kept inside its node rather than allocated apart (`XML_PARSE_COMPACT`): a million fewer
    // allocations to make and free in a large report.
    int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE
                  | XML_PARSE_COMPACT;
    if (!utf8.isNull())
        options |= XML_PARSE_IGNORE_ENC | XML_PARSE_NOENT;
    // A file checked as UTF-8 is parsed as UTF-8, whatever a declaration the scans did not find says.
    if (!isWide && declaresUtf8(declared))
        options |= XML_PARSE_IGNORE_ENC;
    const QByteArray& parsed = utf8.isNull() ? bytes : utf8;
    FirstError first;
    ctxt->_private = &first;
    ctxt->sax->serror = keepFirstError;
    ctxt->sax->internalSubset = stopAtDoctype;
    const QByteArray url = sourceName.toUtf8();
    xmlDoc* doc = readInPieces(ctxt, parsed, url, options);
    const bool wellFormed = ctxt->wellFormed != 0;
    if (first.doctype) {
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw PlatformError(readFault(sourceName, doctypeRefusal()));
    }
    if (!doc || !wellFormed || !xmlDocGetRootElement(doc)) {
        const QString msg = parseError(first, xmlCtxtGetLastError(ctxt), sourceName);
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw PlatformError(msg);
    }
    xmlFreeParserCtxt(ctxt);
    // The document's own state (its row blocks) is the program's; the parser leaves none.
    doc->_private = nullptr;
    // What the scan cannot see (a file in UTF-16) the parser shows.
    if (xmlGetIntSubset(doc) || doc->extSubset) {
        xmlFreeDoc(doc);
        throw PlatformError(readFault(sourceName, doctypeRefusal()));
    }
    return Document(doc);
}

Element Document::documentElement() const
{
    return doc_ ? Element(xmlDocGetRootElement(doc_)) : Element();
}

QString Document::nameWithoutWindows1251(const Element& top)
{
    if (!top)
        return {};
    detail::materialiseWithin(top.handle());
    return unwritableName(top.handle());
}

QByteArray Document::toBytes() const
{
    if (!doc_)
        throw PlatformError(u"Зберігається документ XML, якого немає"_s);
    // A report's tree of elements and attributes is written directly; anything else by libxml2.
    if (std::optional<QByteArray> bytes = writeWindows1251(doc_))
        return withinReadBound(*std::move(bytes));
    // libxml2 writes the rows of blocks as the elements they stand for.
    detail::materialiseWithin(xmlDocGetRootElement(doc_));
    if (const QString name = nameWithoutWindows1251(documentElement()); !name.isEmpty())
        throw PlatformError(unwritableNameText(name));
    // An instruction beside the document element is written too.
    for (const xmlNode* n = doc_->children; n; n = n->next)
        if (n->type == XML_PI_NODE && !writableName(n->name))
            throw PlatformError(unwritableNameText(qs(n->name)));
    // libxml2 writes a namespace's URI as it stands: one holding "&" or "<" would not read again.
    if (const QString uri = unescapedNamespace(xmlDocGetRootElement(doc_)); !uri.isEmpty())
        throw PlatformError(u"Не вдалося записати XML: простір імен \"%1\" містить символи \"&\" або \"<\""_s.arg(uri));
    xmlBufferPtr buf = xmlBufferCreate();
    if (!buf)
        throw PlatformError(u"Не вдалося записати XML: бракує пам'яті"_s);
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, kEncoding, XML_SAVE_FORMAT);
    if (!save) {
        xmlBufferFree(buf);
        throw PlatformError(u"Не вдалося записати XML: кодування Windows-1251 недоступне в системі"_s);
    }
    const long rc = xmlSaveDoc(save, doc_);
    const int closed = xmlSaveClose(save);
    if (rc < 0 || closed < 0) {
        const xmlError* err = xmlGetLastError();
        const int code = err ? err->code : 0;
        xmlBufferFree(buf);
        throw PlatformError(u"Не вдалося записати XML (код помилки %1)"_s.arg(code));
    }
    QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return withinReadBound(std::move(out));
}

void Document::save(const Path& file) const
{
    saveBytes(toBytes(), file);
}

void Document::saveBytes(const QByteArray& bytes, const Path& file)
{
    // A file of a save's stage is written in place: the stage goes in whole and synced, or not at all.
    if (files::isStage(file.parent_path())) {
        QFile f(files::fromPath(file));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
            throw PlatformError(faults::fileFault(u"Не вдалося записати файл"_s, f.fileName(), faults::reason(f)));
        return;
    }
    QSaveFile f(files::fromPath(file));
    if (!f.open(QIODevice::WriteOnly))
        throw PlatformError(faults::fileFault(u"Не вдалося записати файл"_s, f.fileName(), faults::reason(f)));
    if (f.write(bytes) != bytes.size() || !f.commit())
        throw PlatformError(faults::fileFault(u"Не вдалося записати файл"_s, f.fileName(), faults::reason(f)));
}

// ---- Names checked once ----

Name::Name(const QString& qualifiedName)
{
    const auto [prefix, local] = splitName(qualifiedName);
    parts_ = {qualifiedName, checkedName(qualifiedName), prefix.toUtf8(), local.toUtf8(), isDeclName(qualifiedName)};
}

void appendAttribute(Element element, const Name& name, const QString& value)
{
    const detail::NameParts& n = name.parts_;
    if (!element)
        throw PlatformError(u"Атрибут %1 задано без елемента XML"_s.arg(n.text));
    if (n.declaration) {
        element.setAttribute(n.text, value);
        return;
    }
    newAttribute(element.handle(), n.text, n.prefix, n.local, n.utf8, cleanText(value).constData());
}

} // namespace vz::xml
