#include "platform/Codepage.h"
#include "support/Printing.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <ostream>
#include <random>

namespace cp = vz::codepage;

namespace {

struct ReplacementCase {
    const char* what;
    QString text;
    QString as866;  // what the text reads as after a trip through 866
    QString as1251; // ... and through 1251
};

void PrintTo(const ReplacementCase& c, std::ostream* os) { *os << c.what; }

class CodepageReplacement : public ::testing::TestWithParam<ReplacementCase> {};

TEST_P(CodepageReplacement, ReadsBackAsTheNearestPlainCharacters)
{
    const ReplacementCase& c = GetParam();
    EXPECT_EQ(cp::fitCp866(c.text), c.as866) << c.what;
    EXPECT_EQ(cp::fitCp1251(c.text), c.as1251) << c.what;
    // A replacement never makes a text longer, so a text cut to a field's width still fits.
    EXPECT_LE(cp::toCp866(c.text).size(), c.text.size()) << c.what;
    EXPECT_LE(cp::toCp1251(c.text).size(), c.text.size()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodepageReplacement,
    ::testing::Values(
        ReplacementCase{"plain ASCII", u"Report 2024, No. 5"_qs, u"Report 2024, No. 5"_qs, u"Report 2024, No. 5"_qs},
        ReplacementCase{"Ukrainian letters 866 has", u"їжак Їжак є Є ё Ё ў Ў"_qs, u"їжак Їжак є Є ё Ё ў Ў"_qs,
                        u"їжак Їжак є Є ё Ё ў Ў"_qs},
        ReplacementCase{"Ukrainian letters 866 lacks", u"Київ, Ірпінь, ґанок, Ґудзь"_qs,
                        u"Київ, Iрпiнь, ганок, Гудзь"_qs, u"Київ, Ірпінь, ґанок, Ґудзь"_qs},
        ReplacementCase{"typographic quotes", u"«Альфа» “beta” „gamma“ ‹d›"_qs, u"\"Альфа\" \"beta\" \"gamma\" \"d\""_qs,
                        u"«Альфа» “beta” „gamma“ ‹d›"_qs},
        ReplacementCase{"apostrophe variants", u"м’ята мʼята м‘ята"_qs, u"м'ята м'ята м'ята"_qs,
                        u"м’ята м'ята м‘ята"_qs},
        ReplacementCase{"dashes and minus", u"a–b—c‐d−1"_qs, u"a-b-c-d-1"_qs, u"a–b—c-d-1"_qs},
        ReplacementCase{"special spaces", u"1\u00A0000\u2009000\u202F1"_qs, u"1\u00A0000 000 1"_qs,
                        u"1\u00A0000 000 1"_qs},
        ReplacementCase{"Latin letters with diacritics", u"Café Ñandú Łódź Straße"_qs, u"Cafe Nandu Lodz Strase"_qs,
                        u"Cafe Nandu Lodz Strase"_qs},
        ReplacementCase{"decomposed stress accent belongs to its letter", u"за\u0301мок"_qs, u"замок"_qs, u"замок"_qs},
        ReplacementCase{"invisible format characters", u"\uFEFFa\u200Bb"_qs, u"ab"_qs, u"ab"_qs},
        ReplacementCase{"ellipsis and bullet", u"далі… • пункт"_qs, u"далi. ∙ пункт"_qs, u"далі… • пункт"_qs},
        ReplacementCase{"signs 866 has", u"№ 5, 20°"_qs, u"№ 5, 20°"_qs, u"№ 5, 20°"_qs},
        ReplacementCase{"euro sign", u"100 €"_qs, u"100 ?"_qs, u"100 €"_qs},
        ReplacementCase{"characters with no plain look-alike", u"中文 ☺ 😀"_qs, u"?? ? ?"_qs, u"?? ? ?"_qs},
        ReplacementCase{"superscript and fullwidth forms", u"м² ＡＢ"_qs, u"м2 AB"_qs, u"м2 AB"_qs}));

TEST(Codepage, Cp866BytesOfUkrainianLettersAreGlibcs)
{
    EXPECT_EQ(cp::toCp866(u"Є є Ї ї Ў ў № А я"_qs),
              QByteArray("\xF2 \xF3 \xF4 \xF5 \xF6 \xF7 \xFC \x80 \xEF"));
    EXPECT_EQ(cp::fromCp866(QByteArray("\x8F\xE0\xA8\xA2\xA5\xE2")), u"Привет"_qs);
}

TEST(Codepage, Cp1251BytesOfUkrainianLetters)
{
    EXPECT_EQ(cp::toCp1251(u"І і Ї ї Є є Ґ ґ № ’"_qs),
              QByteArray("\xB2 \xB3 \xAF \xBF \xAA \xBA \xA5 \xB4 \xB9 \x92"));
}

TEST(Codepage, EveryByteOf866RoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cp::fromCp866(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_FALSE(text.contains(QChar(0xFFFD)));
    EXPECT_EQ(cp::toCp866(text), all);
    EXPECT_EQ(text[0xFF], QChar(0x00A0)); // the no-break space of 866, kept as one
}

TEST(Codepage, EveryDefinedByteOf1251RoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != 0x98)
            all.append(char(b));
    const QString text = cp::fromCp1251(all);
    EXPECT_FALSE(text.contains(QChar(0xFFFD)));
    EXPECT_EQ(cp::toCp1251(text), all);
    EXPECT_EQ(cp::fromCp1251(QByteArray("\x98")), QString(QChar(0xFFFD)));
}

TEST(Codepage, ATextReadsAsItsBytesDoOneByOne)
{
    // Eight bytes that are all ASCII or basic Cyrillic letters are read at once, any other byte
    // alone: at every length, position and mix of bytes a text is what its bytes read as singly.
    struct Page {
        const char* name;
        QString (*read)(QByteArrayView);
        QByteArray letters; // the page's bytes of the basic Cyrillic letters
    };
    const QString letters = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"_qs;
    const Page pages[] = {{"866", cp::fromCp866, cp::toCp866(letters)}, {"1251", cp::fromCp1251, cp::toCp1251(letters)}};
    QByteArray ascii, every;
    for (int b = 0; b < 256; ++b)
        (b < 0x80 ? ascii : every).append(char(b));
    every.prepend(ascii);
    // The bytes at either side of the letters' runs in both pages.
    const QByteArray edges("\x00\x7F\x80\x8F\x90\xAF\xB0\xBF\xC0\xDF\xE0\xEF\xF0\xF1\xFF a", 16);
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        ASSERT_EQ(page.letters.size(), letters.size());
        QString single[256];
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            single[b] = page.read(QByteArrayView(&c, 1));
            ASSERT_EQ(single[b].size(), 1);
        }
        const auto expected = [&](QByteArrayView bytes) {
            QString s;
            for (const char c : bytes)
                s += single[static_cast<unsigned char>(c)];
            return s;
        };
        const QByteArray pools[] = {ascii, page.letters + ascii, page.letters, edges, every};
        std::mt19937 random(866);
        for (const QByteArray& pool : pools) {
            for (int sample = 0; sample < 300; ++sample) {
                QByteArray bytes(int(random() % 70), Qt::Uninitialized);
                for (char& c : bytes)
                    c = pool[int(random() % pool.size())];
                for (qsizetype from = 0; from <= std::min<qsizetype>(8, bytes.size()); ++from) {
                    const QByteArrayView view = QByteArrayView(bytes).sliced(from);
                    ASSERT_EQ(page.read(view), expected(view)) << bytes.toHex().constData() << " from " << from;
                }
            }
        }
        EXPECT_EQ(page.read(every), expected(every));
        EXPECT_EQ(page.read(page.letters), letters);
        EXPECT_TRUE(page.read(QByteArrayView()).isEmpty());
    }
}

TEST(Codepage, Utf8OfWindows1251IsWhatItsTextReadsAs)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(cp::utf8FromCp1251(all), cp::fromCp1251(all).toUtf8());
    EXPECT_EQ(cp::utf8FromCp1251(QByteArray()), QByteArray());
}

TEST(Codepage, TellsWhichCharactersAPageHas)
{
    struct Case {
        char32_t ch;
        bool in866;
        bool in1251;
    };
    const Case cases[] = {
        {U'A', true, true},   {0x0456, false, true}, {0x0457, true, true}, {0x0491, false, true},
        {0x2019, false, true}, {0x02BC, false, false}, {0x00AB, false, true}, {0x20AC, false, true},
        {0x2116, true, true}, {0x221A, true, false}, {0x1F600, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp::inCp866(c.ch), c.in866) << std::hex << unsigned(c.ch);
        EXPECT_EQ(cp::inCp1251(c.ch), c.in1251) << std::hex << unsigned(c.ch);
    }
}

} // namespace

// Writers lay a text straight into a field of a record: the bytes are those of the whole text
// when they fit the room, else the text is refused; a character left out (a mark) takes no room,
// and a replacement takes the one byte of its look-alike.
TEST(Codepage, TextLaidIntoAFieldIsTheWholeTextOrRefused)
{
    const QString texts[] = {
        u""_qs,
        u"Report 2024"_qs,
        u"Київ, вул. Хрещатик, 1"_qs,
        u"«Альфа» — м’ята … № 5"_qs,
        u"за\u0301мок\u200B"_qs,       // a stress mark and a zero-width space are left out
        u"Café 😀 ☺ €"_qs,             // a pair, a sign with no look-alike, one 1251 has
        QChar(0) + u"a"_qs + QChar(0),      // NUL is a character like any other
        u"lone "_qs + QChar(0xD800) + u" and "_qs + QChar(0xDC00) + u" halves"_qs,
    };
    for (const QString& text : texts) {
        const QByteArray as866 = cp::toCp866(text);
        const QByteArray as1251 = cp::toCp1251(text);
        for (qsizetype room = 0; room <= text.size() + 2; ++room) {
            QByteArray out(room + 1, '#');
            const qsizetype n = cp::toCp866(text, out.data(), room);
            if (as866.size() <= room) {
                ASSERT_EQ(n, as866.size()) << text.toStdString() << " in " << room;
                EXPECT_EQ(out.left(n), as866) << text.toStdString();
            } else {
                EXPECT_EQ(n, -1) << text.toStdString() << " in " << room;
            }
            EXPECT_EQ(out[room], '#') << "written past the room: " << text.toStdString();
            QByteArray out1251(room + 1, '#');
            const qsizetype m = cp::toCp1251(text, out1251.data(), room);
            EXPECT_EQ(m, as1251.size() <= room ? as1251.size() : -1) << text.toStdString() << " in " << room;
            if (m >= 0)
                EXPECT_EQ(out1251.left(m), as1251) << text.toStdString();
            EXPECT_EQ(out1251[room], '#') << "written past the room: " << text.toStdString();
        }
    }
}

// A text is written eight units at once where they are ASCII and basic Cyrillic letters, and one
// by one where a block holds anything else: each character has the bytes it has alone, at every
// place of a block, a surrogate pair across two blocks included.
TEST(Codepage, TextsInBlocksHaveTheBytesOfTheirCharactersAlone)
{
    QStringList parts; // each shorter than a block, so written alone one by one
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        parts << QString(QChar(char16_t(c)));
        parts << (c % 3 ? u"Слово "_qs : u"Word, "_qs);
    }
    for (int i = 0; i < 16; ++i)
        parts << QString(i % 8, u'ж') << QString::fromUcs4(U"\U0001F600", 1) << u"Я"_qs;
    QString text;
    QByteArray as866, as1251;
    for (const QString& part : std::as_const(parts)) {
        text += part;
        as866 += cp::toCp866(part);
        as1251 += cp::toCp1251(part);
    }
    EXPECT_EQ(cp::toCp866(text), as866);
    EXPECT_EQ(cp::toCp1251(text), as1251);
    QByteArray field(text.size(), '\0');
    EXPECT_EQ(cp::toCp866(text, field.data(), field.size()), as866.size());
    EXPECT_EQ(field.left(as866.size()), as866);
}
