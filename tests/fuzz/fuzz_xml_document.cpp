// Arbitrary bytes read as an XML document from outside, as every reader of the program reads one:
// read or refused within the reader's bounds, and a document read is written as a save writes it
// and read again (what the writer writes, the reader reads).
#include "FuzzSupport.h"

#include "platform/xml/XmlDocument.h"

#include <QByteArray>

using namespace vz;
using namespace vz::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    xml::Document doc;
    try {
        doc = xml::Document::fromBytes(bytes, QStringLiteral("fuzz.xml"));
    } catch (const PlatformError&) {
        return 0;
    }
    QByteArray written;
    try {
        written = doc.toBytes();
    } catch (const PlatformError&) {
        return 0; // refused before it is written: nothing unreadable is saved
    }
    // The bytes need not be the same again: libxml2 indents text between elements, which the reader
    // then drops as blanks.
    try {
        (void)xml::Document::fromBytes(written, QStringLiteral("written.xml"));
    } catch (const PlatformError& e) {
        finding("what the writer wrote does not read again: " + e.message().toStdString());
    }
    return 0;
}
