// Arbitrary bytes read as an XML document from outside, as every reader of the program reads one:
// read or refused within the reader's bounds, and a document read is written as a save writes it
// and read again the same (what the writer writes, the reader reads).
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
    try {
        const xml::Document again = xml::Document::fromBytes(written, QStringLiteral("written.xml"));
        if (again.toBytes() != written)
            finding("a written document, read again, is written otherwise");
    } catch (const PlatformError& e) {
        finding("what the writer wrote does not read again: " + e.message().toStdString());
    }
    return 0;
}
