/*
 * Answers two questions about a report folder from its Report.xml alone: which schema the file
 * declares, and which statement type the rows in it belong to. Each question looks the file up and
 * parses it again, so nothing is remembered between calls and an answer reflects the file as it
 * stands. A missing file gives a plain negative answer, while a malformed one throws out of the
 * load. The schema texts here serve the callers' messages and touch no file.
 */
#include "framework/contents/ReportSchemes.h"


#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/xml/XmlDocument.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

std::optional<files::Path> reportXml(const QString& folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    std::optional<files::Path> file = files::findEntry(files::toPath(folder), u"Report.xml"_s);
    std::error_code ec;
    // A folder that happens to bear the name counts as no file. The error_code form keeps a failed
    // status check from throwing: it too ends as "no file".
    if (file && !std::filesystem::is_regular_file(*file, ec))
        return std::nullopt;
    return file;
}

// An element has rows when the first child of its name under `parent` has a child element.
bool hasRows(const xml::Element& parent, const QString& name)
{
    // Lets callers pass an element that was not found: it has no rows, so the next test is tried.
    if (!parent)
        return false;
    const xml::Element e = parent.firstChild(name);
    return e && !e.children().isEmpty();
}

} // namespace

QString SchemeName(int kind)
{
    switch (kind) {
    case skAnnual:
        return u"YearEmEs"_s;
    case skQuarter:
        return u"QwartEmEs"_s;
    case skQuarterCons:
        return u"QwartEmEs_Cons"_s;
    }
    return {};
}

QString OtherSchemeText(int kind)
{
    const auto text = [](const QString& information) {
        return u"Структура report.xml не відповідає схемі "_s + information
            + u". Завантажити цю інформацію неможливо."_s;
    };
    switch (kind) {
    case skAnnual:
        return text(u"річної регулярної інформації"_s);
    case skQuarter:
        return text(u"проміжної інформації"_s);
    case skQuarterCons:
        return text(u"консолідованої проміжної інформації"_s);
    }
    return {};
}

bool CheckXMLScheme(int kind, const QString& Folder)
{
    const std::optional<files::Path> file = reportXml(Folder);
    if (!file)
        return false;
    const xml::Document doc = xml::Document::load(*file);
    const QString name = SchemeName(kind);
    // An unknown kind ends here, before a namespace is asked for under an empty name. The file is
    // parsed by then, so a malformed one throws for an unknown kind as well.
    if (name.isEmpty())
        return false;
    const xml::Element root = doc.documentElement();
    // The prefix counts as well as the namespace: a document that binds the same namespace to
    // another prefix gives false.
    return root && root.hasAttribute(u"xmlns:z"_s) &&
           root.attributeValue(u"xmlns:z"_s) == settings::schemaNamespace(name);
}

bool CheckQuarterConsZvit(const QString& Folder)
{
    return CheckXMLScheme(skQuarterCons, Folder);
}

int GetEOznFromXML(const QString& Folder)
{
    const std::optional<files::Path> file = reportXml(Folder);
    if (!file)
        return -1;
    const xml::Document doc = xml::Document::load(*file);
    // The first match wins, so the order of the tests decides for a file with rows under several
    // elements: the separate wrappers come before the common z:Fin.
    const xml::Element root = doc.documentElement();
    if (hasRows(root, u"z:Fin-general"_s))
        return 0;
    if (hasRows(root, u"z:Fin-small"_s))
        return 2;
    if (hasRows(root, u"z:Fin-smallsimple"_s))
        return 3;
    // A bank wrapper is told apart by its tables: with both z:DTSISFB and z:DTSISPZ filled the
    // answer is 4, with z:DTSISPZ alone it is 5. With none of the three filled, the search goes on
    // to z:Fin.
    if (hasRows(root, u"z:Fin-bank"_s)) {
        const xml::Element bank = root.firstChild(u"z:Fin-bank"_s);
        if (hasRows(bank, u"z:DTSISFB"_s))
            return 4;
        if (hasRows(bank, u"z:DTSISPZ"_s) || hasRows(bank, u"z:DTSISSD"_s))
            return 5;
    }
    const xml::Element fin = root ? root.firstChild(u"z:Fin"_s) : xml::Element();
    if (hasRows(fin, u"z:DTSBP73_A"_s))
        return 0;
    if (hasRows(fin, u"z:DTSBM48"_s) || hasRows(fin, u"z:DTSBM"_s))
        return 2;
    if (hasRows(fin, u"z:DTSBMS48"_s) || hasRows(fin, u"z:DTSBMS"_s))
        return 3;
    if (hasRows(fin, u"z:DTSFB_1"_s) || hasRows(fin, u"z:DTSISFB"_s))
        return 4;
    if (hasRows(fin, u"z:DTSFB_PZ"_s) || hasRows(fin, u"z:DTSISPZ"_s) || hasRows(fin, u"z:DTSISSD"_s))
        return 5;
    return -1;
}

} // namespace vz
