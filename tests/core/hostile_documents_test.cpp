// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_fixture.h"
#include "pdf_inspection.h"
#include "tree_builders.h"

#include "documents/document_text.h"
#include "documents/export_formats.h"
#include "documents/printed_document.h"
#include "text/date_time.h"
#include "text/text_codec.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

// Every field of every subject holds a hostile name, and every format is
// read back by its real reader: the file is valid, and the name reads as the
// text it is (its control characters as blanks).

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;
using namespace std::string_literals;

struct HostileCase {
    const char* what;
    std::string name;
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.what;
}

// A word of 5,000 letters, a to z over and over, so a piece out of order shows.
std::string longWord()
{
    std::string word;
    for (int i = 0; i < 5000; ++i)
        word += static_cast<char>('a' + i % 26);
    return word;
}

const HostileCase Cases[] = {
    {"markup and references", test::HostileName},
    {"references", "Fish &amp; Chips &lt;3 &not; &not &#60;b&#62; &copy &"},
    {"control characters",
     std::string("Esc\x1B[2J bell\x07 nul\0 vt\x0B ff\x0C tab\t del\x7F c1\x81\x8D\x8F\x90\x9D end"s)},
    {"RTF specials", "{\\rtf1\\ansi {\\b bold}} \\par \\'e9 }{\\"},
    {"PDF specials", "(Soup) \\ ((( ))) \\) %%EOF endstream BT ET"},
    {"a word of 5,000 characters", longWord()},
    {"letters of the code page", "Cr\xE8me br\xFBl\xE9\x65 \x80 \x95 \xA0 \xBD \xFF"},
};

// Every place a name goes: store, category, product and its unit; recipe,
// its instructions, ingredient unit and manner; event and meal.
Database kitchenNamed(const std::string& name)
{
    Database db = Database::empty();
    PProduct* product = addProduct(add<PCategory>(add<PStore>(db.GroceryTree.get(), name), name), name, true);
    product->Amount = 1500;
    product->UnitName = name;
    product->Coupon = true;
    auto* recipe = add<PRecipe>(add<PRecipeCat>(db.RecipeTree.get(), name), name);
    recipe->Servings = 2;
    recipe->Instructions = name + "\r\n" + name;
    PIngredient* ingredient = addIngredient(recipe, product);
    ingredient->Amount = 1;
    ingredient->UnitName = name;
    ingredient->Manner = name;
    auto* event = add<PEvent>(db.EventTree.get(), name);
    event->Meal = name;
    event->When = fromQDateTime(QDateTime(QDate(2026, 5, 15), QTime(12, 30)));
    return db;
}

// The text without its white space, to compare what readers lay out their own way.
QString withoutSpaces(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

QString utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

void expectPlainText(const std::string& file, const std::string& shown)
{
    for (const char c : file) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 ? byte != 0x7F : c == '\t' || c == '\r' || c == '\n')
            << "control character " << int(byte);
    }
    EXPECT_GE(occurrences(file, shown), 2u);
}

void expectRtf(const std::string& file, const std::string& shown)
{
    EXPECT_TRUE(std::all_of(file.begin(), file.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    int exitCode = -1;
    const std::string html = test::readWith(QStringLiteral("unrtf"), {QStringLiteral("--html")}, file, &exitCode);
    EXPECT_EQ(exitCode, 0) << html;
    // unrtf shows a run of blanks as one.
    const QString read = utf8(test::html5Text(html)).simplified();
    EXPECT_TRUE(read.contains(fromCp1252(shown).simplified())) << read.left(2000).toStdString();
}

void expectHtml(const std::string& file, const std::string& shown)
{
    EXPECT_EQ(test::html5Report(file), "clean\n") << file.substr(0, 2000);
    EXPECT_GE(occurrences(test::html5Text(file), cp1252ToUtf8(shown)), 2u);
    EXPECT_EQ(file.find("<script>"), std::string::npos);
}

constexpr double PdfMargin = 20 * 72 / 25.4;

void expectPdf(const std::string& file, const std::string& shown)
{
    const test::ReaderRun check = test::runReader(QStringLiteral("qpdf"), {"--check", "{}"}, file);
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_EQ(check.out.find("WARNING"), std::string::npos) << check.out;
    test::expectWordsWithinThePageAndApart(file, PdfMargin);
    // Wrapped where it is too wide: whole, however its lines break.
    const QString read = withoutSpaces(utf8(test::pdfText(file)));
    EXPECT_TRUE(read.contains(withoutSpaces(fromCp1252(shown)))) << read.left(3000).toStdString();
}

// The printed document holds the layout's own tabs and nothing else that is not text.
void expectPrinted(const RichDocument& printed, const std::string& shown)
{
    size_t found = 0;
    for (const Paragraph& paragraph : printed.paragraphs) {
        const std::string text = paragraph.text();
        EXPECT_LE(std::count(text.begin(), text.end(), '\t'), 5);
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) {
            return c != '\t' && (static_cast<unsigned char>(c) < 0x20 || c == '\x7F');
        })) << text;
        found += occurrences(text, shown);
    }
    EXPECT_GE(found, 2u);
}

void expectICalendar(const std::string& file, const std::string& shown)
{
    EXPECT_EQ(test::icalendarLineReport(file), "clean");
    const QJsonArray events = test::icalendarRead(file)["events"].toArray();
    ASSERT_EQ(events.size(), 1);
    const QString text = fromCp1252(shown);
    EXPECT_EQ(events[0]["summary"].toString(), text);
    EXPECT_EQ(events[0]["categories"].toString(), text);
    EXPECT_TRUE(events[0]["description"].toString().contains(text)) << "the ingredient's product, unit and manner";
}

class HostileNames : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileNames, ReadBackAsTheirTextInEveryFormat)
{
    const Database trees = kitchenNamed(GetParam().name);
    const DocumentSource source{trees, as<PRecipe>(trees.RecipeTree->FirstChild->FirstChild),
                                test::documentTestSettings()};
    const std::string shown = documentText(GetParam().name);
    for (const DocumentSubject subject : {DocumentSubject::Grocery, DocumentSubject::Recipe, DocumentSubject::Events}) {
        SCOPED_TRACE(static_cast<int>(subject));
        expectPrinted(printedDocument(pageDocument(subject, source)), shown);
        for (const ExportFormat& format : exportFormats()) {
            if (!format.writes(subject) || format.writesTickedRecipes)
                continue;
            SCOPED_TRACE(std::string(format.name));
            const std::string file = format.write(subject, source);
            if (format.name == "txt")
                expectPlainText(file, shown);
            else if (format.name == "rtf")
                expectRtf(file, shown);
            else if (format.name == "html")
                expectHtml(file, shown);
            else if (format.name == "pdf")
                expectPdf(file, shown);
            else if (format.name == "ics")
                expectICalendar(file, shown);
            else
                ADD_FAILURE() << "a format without its reader here";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HostileNames, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace
} // namespace listrel
