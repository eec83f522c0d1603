// The catalog reader: what a .fields file means, and the errors that name the file and line.

#include "platform/Catalog.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

namespace fs = std::filesystem;
using vz::catalog::Path;

// The text is stored as UTF-8, so a Cyrillic field name reaches the reader as multi-byte
// characters. The function has to return void because ASSERT_TRUE leaves by a plain return; that
// ends only this helper, and the calling test runs on.
void writeText(const Path& file, const QString& text)
{
    // Missing parents are made in one go and existing ones are no error, so several files can be
    // written to the same folder.
    fs::create_directories(file.parent_path());
    QFile f(vz::files::fromPath(file));
    // Without QIODevice::Text no line ending is translated, so a \r\n in a test's text arrives on
    // disk as it stands.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The destructor of f flushes and closes the file on return, so a load that follows sees the
    // whole text.
    f.write(text.toUtf8());
}

// Puts the index, padded with zeros to three digits, in place of %1: "T%1 C 254" gives "T000 C
// 254", "T001 C 254" and so on. The names differ, so a long list does not trip the check for a
// field defined twice.
QString repeatLines(const QString& pattern, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += pattern.arg(i, 3, 10, QChar(u'0')) + u'\n';
    return out;
}

TEST(CatalogFile, ReadsEveryTypeWithCommentsAndBlankLines)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Path data = vz::files::toPath(tmp.path());
    // The lines vary what the reader must accept: a lower-case type letter, decimals given as 0 or
    // left out, leading and repeated spaces, a \r before the line end, and comments or blank lines
    // between fields.
    writeText(data / "templates" / "Annual" / "cp" / "Sample.fields",
              u"# A sample table\n"
              "E_EDRPOU C 10\n"
              "\n"
              "# why a width was chosen\n"
              "zvit_god n 4 0\n"
              "SUMA N 15 2\n"
              "RATE F 10 4\n"
              "   DAT   D\n"
              "FLAG L\n"
              "OPYS M\r\n"
              "CNT N 5\n"_s);

    const vz::catalog::Catalog catalog = vz::catalog::load(data);
    ASSERT_EQ(catalog.tables.size(), 1);
    const vz::catalog::TableEntry& e = catalog.tables.first();
    // The folder is relative to templates and joined with a forward slash; the table is the file
    // name without its extension.
    EXPECT_EQ(e.folder, u"Annual/cp"_s);
    EXPECT_EQ(e.table, u"Sample"_s);
    EXPECT_EQ(e.description, u"A sample table"_s);
    // D, L and M have no width in the text and get 8, 1 and 10. The type letter comes out in upper
    // case, while the field name keeps its spelling, as zvit_god shows.
    const QList<vz::dbf::FieldDef> expected{
        {u"E_EDRPOU"_s, 'C', 10, 0}, {u"zvit_god"_s, 'N', 4, 0}, {u"SUMA"_s, 'N', 15, 2},
        {u"RATE"_s, 'F', 10, 4},     {u"DAT"_s, 'D', 8, 0},      {u"FLAG"_s, 'L', 1, 0},
        {u"OPYS"_s, 'M', 10, 0},     {u"CNT"_s, 'N', 5, 0},
    };
    EXPECT_EQ(e.fields, expected);
    EXPECT_TRUE(e.hasMemo());
    // The leading 1 is the deletion flag byte that starts every dBASE record; with the eight
    // widths the sum is 64.
    EXPECT_EQ(e.recordLength(), 1 + 10 + 4 + 15 + 10 + 8 + 1 + 10 + 5);

    // Lookup ignores case in both folder and table, and returns a pointer to the entry inside the
    // catalog, not to a copy, so the catalog must outlive it.
    EXPECT_EQ(catalog.find(u"annual/CP"_s, u"SAMPLE"_s), &e);
    EXPECT_EQ(catalog.find(u"Annual/omp"_s, u"Sample"_s), nullptr);
    EXPECT_EQ(catalog.inFolder(u"ANNUAL/cp"_s).size(), 1);
}

struct ErrorCase {
    const char* name;
    const char* folder;   // under data/templates
    const char* file;
    QString content;
    const char* where;    // the start of the message after the folder: file and line
    const char* detail;   // a part of the message that says what is wrong
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrorCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class CatalogError : public ::testing::TestWithParam<ErrorCase> {};

// Each case gets its own temporary tree with a single .fields file, so the error can only come
// from that file.
TEST_P(CatalogError, NamesFileAndLine)
{
    const ErrorCase& c = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Path data = vz::files::toPath(tmp.path());
    const Path folder = data / "templates" / c.folder;
    writeText(folder / c.file, c.content);

    try {
        vz::catalog::load(data);
        // Reached only if load accepts the file. FAIL returns from the test rather than throwing,
        // so the handler below does not see it.
        FAIL() << "no error for " << c.name;
    } catch (const vz::PlatformError& e) {
        // For where ":3: " the message must begin with the full path of the file, then ":3: ". An
        // error about the file as a whole has just ": " after the path.
        const QString expectedStart = vz::files::fromPath(folder / c.file) + QString::fromUtf8(c.where);
        EXPECT_TRUE(e.message().startsWith(expectedStart)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.detail))) << e.message().toStdString();
    }
}

const QString header = u"# A table\nE_EDRPOU C 10\n"_s;

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogError,
    ::testing::Values(
        ErrorCase{"FieldNameOfElevenCharacters", "Quarter", "Bad.fields", header + u"ABCDEFGHIJK C 10\n"_s, ":3: ",
                  "longer than 10 characters"},
        ErrorCase{"TextWiderThan254", "Quarter", "Bad.fields", header + u"OPYS C 300\n"_s, ":3: ",
                  "at most 254"},
        ErrorCase{"UnknownType", "Quarter", "Bad.fields", header + u"OPYS X 5\n"_s, ":3: ",
                  "unknown field type \"X\""},
        ErrorCase{"FoxProIntegerIsNoDbaseIvType", "Quarter", "Bad.fields", header + u"NN I 4\n"_s, ":3: ",
                  "unknown field type \"I\""},
        ErrorCase{"FieldNameWithCyrillicLetter", "Quarter", "Bad.fields", header + u"НАЗВА C 10\n"_s, ":3: ",
                  "is not a letter followed by"},
        ErrorCase{"TextWithoutWidth", "Quarter", "Bad.fields", header + u"\n# note\nOPYS C\n"_s, ":5: ",
                  "has no width"},
        ErrorCase{"FieldWithoutType", "Quarter", "Bad.fields", header + u"OPYS\n"_s, ":3: ", "has no type"},
        ErrorCase{"WidthNotANumber", "Quarter", "Bad.fields", header + u"OPYS C ten\n"_s, ":3: ",
                  "not a positive whole number"},
        ErrorCase{"ZeroWidth", "Quarter", "Bad.fields", header + u"OPYS C 0\n"_s, ":3: ",
                  "not a positive whole number"},
        ErrorCase{"TextWithDecimals", "Quarter", "Bad.fields", header + u"OPYS C 10 2\n"_s, ":3: ",
                  "takes no decimals"},
        ErrorCase{"NumberWiderThan20", "Quarter", "Bad.fields", header + u"SUMA N 21 2\n"_s, ":3: ",
                  "at most 20"},
        ErrorCase{"DecimalsWithoutRoomForThePoint", "Quarter", "Bad.fields", header + u"SUMA N 5 4\n"_s, ":3: ",
                  "do not fit"},
        ErrorCase{"DateWithOtherWidth", "Quarter", "Bad.fields", header + u"DAT D 10\n"_s, ":3: ",
                  "takes no width"},
        ErrorCase{"FieldTwiceInAnotherCase", "Quarter", "Bad.fields", header + u"SUMA N 5\ne_edrpou C 8\n"_s,
                  ":4: ", "defined twice"},
        ErrorCase{"NoDescriptionLine", "Quarter", "Bad.fields", u"E_EDRPOU C 10\n"_s, ":1: ",
                  "must describe the table"},
        ErrorCase{"RecordLongerThan4000", "Quarter", "Bad.fields", u"# Wide\n"_s + repeatLines(u"T%1 C 254"_s, 16),
                  ":17: ", "at most 4000"},
        ErrorCase{"MoreThan255Fields", "Quarter", "Bad.fields", u"# Many\n"_s + repeatLines(u"F%1 L"_s, 256),
                  ":257: ", "more than 255 fields"},
        ErrorCase{"NoFields", "Quarter", "Bad.fields", u"# Nothing\n\n"_s, ": ", "has no fields"},
        ErrorCase{"TableNameOfNineCharacters", "Quarter/854", "Ninechars.fields", header, ": ",
                  "longer than 8 characters"},
        ErrorCase{"NotATemplateFolder", "Annual", "Titlist.fields", header, ": ", "not a template folder"},
        ErrorCase{"LikeBesideFields", "Quarter", "Bad.fields", header + u"like Zmist\n"_s, ":3: ",
                  "must be the only definition"},
        ErrorCase{"LikeWithoutTable", "Quarter", "Bad.fields", u"# Alias\nlike\n"_s, ":2: ", "expected: like"},
        ErrorCase{"LikeOfMissingTable", "Quarter", "Bad.fields", u"# Alias\nlike Nothing\n"_s, ": ",
                  "no table of that name"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(CatalogFile, LikeTakesTheFieldsOfTheNamedTableOfTheSameFolder)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Path data = vz::files::toPath(tmp.path());
    // The memo field lets the last check show that hasMemo holds for a table defined through like.
    writeText(data / "templates" / "Quarter" / "Zmist.fields", header + u"PRIM M\n"_s);
    // The target is spelled in another case than its file, and a blank line precedes it; both are
    // accepted.
    writeText(data / "templates" / "Quarter" / "Zmist786.fields", u"# The older name\n\nlike ZMIST\n"_s);
    writeText(data / "templates" / "Quarter" / "854" / "Other.fields", u"# Elsewhere\nlike Zmist\n"_s);
    // The search does not go up to the parent folder, and one unresolved like makes the whole load
    // throw, though the two files in Quarter are good.
    EXPECT_THROW(vz::catalog::load(data), vz::PlatformError); // Quarter/854 has no Zmist

    // The failing file has to go before the second load, which reads the same tree again.
    fs::remove(data / "templates" / "Quarter" / "854" / "Other.fields");
    const vz::catalog::Catalog catalog = vz::catalog::load(data);
    const vz::catalog::TableEntry* older = catalog.find(u"Quarter"_s, u"Zmist786"_s);
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->fields, catalog.find(u"Quarter"_s, u"Zmist"_s)->fields);
    EXPECT_TRUE(older->hasMemo());
}

// Since lookup ignores case, both entries would answer to the same name, so load throws instead of
// choosing one.
TEST(CatalogFile, SameTableInTwoSpellingsIsRefused)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Path data = vz::files::toPath(tmp.path());
    writeText(data / "templates" / "Quarter" / "Zmist.fields", header);
    writeText(data / "templates" / "Quarter" / "ZMIST.fields", header);
    EXPECT_THROW(vz::catalog::load(data), vz::PlatformError);
}

} // namespace
