// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/properties.h"
#include "app/startup.h"
#include "core/random_bytes.h"
#include "io/files.h"
#include "text/language.h"
#include "text/message_ids.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace listrel {
namespace {

const std::string Header = "Listrel 2002 language file\r\n";

TEST(LanguageFile, MessageAndLanguageLines)
{
    LanguageTexts texts;
    const std::string file = Header
        + "# comment\r\n"
          "\r\n"
          "[English]1000000\r\n"
          "[Deutsch]2000000 trailing\r\n"
          "[Broken 3000000\r\n"
          "1001013 Cannot open the file \r\n"
          "1001014\r\n"
          "2001013 Datei\n"
          "100\r\n";
    EXPECT_EQ(texts.load(file), std::nullopt);
    EXPECT_EQ(*texts.find(1000000, 1013), "Cannot open the file ");
    EXPECT_EQ(*texts.find(1000000, 1014), "");
    EXPECT_EQ(*texts.find(2000000, 1013), "Datei");
    EXPECT_EQ(*texts.find(0, 100), "") << "a short line is a key of its own";
    EXPECT_EQ(texts.names()[0], "English");
    EXPECT_EQ(texts.names()[1], "Deutsch");
    EXPECT_EQ(texts.names()[2], "");
    EXPECT_EQ(texts.offsetOf("Deutsch"), 2000000);
    EXPECT_EQ(texts.offsetOf("Broken"), std::nullopt);
}

TEST(LanguageFile, VersionIsCharactersNineToTwelve)
{
    const std::pair<const char*, FileFault> cases[] = {
        {"Listrel 2001 language", FileFault::WrongVersion},
        {"", FileFault::Damaged},
        {"Listrel abcd", FileFault::Damaged},
        {"Listrel 20", FileFault::Damaged},
    };
    for (const auto& [first, fault] : cases) {
        LanguageTexts texts;
        try {
            texts.load(std::string(first) + "\r\n");
            ADD_FAILURE() << first << " was taken";
        } catch (const FileError& e) {
            EXPECT_EQ(e.fault(), fault) << first;
        }
    }
    LanguageTexts texts;
    EXPECT_NO_THROW(texts.load("xxxxxxxx2002"));
}

TEST(LanguageFile, DuplicateKeyStopsReadingAndKeepsWhatWasRead)
{
    LanguageTexts texts;
    const auto error = texts.load(Header + "1001013 one\r\n1001013 two\r\n1001014 never\r\n");
    EXPECT_EQ(error, "Key \"1001013\" already exists.");
    EXPECT_EQ(*texts.find(1000000, 1013), "one");
    EXPECT_EQ(texts.find(1000000, 1014), nullptr);
}

TEST(LanguageFile, OnlyTenLanguagesAreKept)
{
    std::string file = Header;
    for (int i = 1; i <= 11; ++i)
        file += "[L" + std::to_string(i) + "]" + std::to_string(i * 1000000) + "\r\n";
    LanguageTexts texts;
    texts.load(file);
    EXPECT_EQ(texts.names()[9], "L10");
    EXPECT_EQ(texts.offsetOf("L11"), std::nullopt);
}

TEST(LanguageFile, UnknownOffsetIsReplacedByTheFirstLanguageWithAnOffset)
{
    LanguageTexts texts;
    texts.load(Header + "[Broken]none\r\n[English]1000000\r\n[Deutsch]2000000\r\n");
    const std::pair<int32_t, std::optional<int32_t>> cases[] = {
        {1000000, std::nullopt}, {2000000, std::nullopt}, {999, 1000000}, {0, 1000000}, {-2000000, 1000000},
    };
    for (const auto& [offset, replacement] : cases)
        EXPECT_EQ(texts.replacementFor(offset), replacement) << offset;

    LanguageTexts withoutLanguages;
    withoutLanguages.load(Header + "1001013 text\r\n");
    EXPECT_EQ(withoutLanguages.replacementFor(999), std::nullopt) << "nothing to fall back on";
}

TEST(GetMsg, LooksUpOffsetPlusIdAndFallsBackWithoutAsking)
{
    PProperties props;
    props.Language.load(Header + "[English]1000000\r\n[Deutsch]2000000\r\n1001013 English text\r\n"
                        + "2001013 Deutscher Text\r\n1001046 Note\r\n");

    EXPECT_EQ(props.getMsg(1013), "English text");
    const Texts texts = props.texts();
    props.LanguageOffset = *props.Language.offsetOf("Deutsch");
    EXPECT_EQ(props.getMsg(1013), "Deutscher Text");
    EXPECT_EQ(texts.text(1013), "Deutscher Text") << "the view follows the change of language";

    EXPECT_EQ(props.getMsg(1046), "Note") << "a text the language lacks comes from the first language";
    EXPECT_EQ(props.getMsg(4711), "[4711]") << "a text no language has is its id";
    EXPECT_FALSE(texts.has(4711));
    EXPECT_TRUE(texts.has(1046));
}

// A program folder holding a language file of the given bytes, loaded as the start loads it.
class LanguageFileLoad : public testing::Test {
protected:
    LanguageLoad load(const std::string& bytes)
    {
        writeFileAtomically(path(), bytes);
        return loadLanguageFile(props);
    }
    QString path() const { return props.languageFile(); }

    QTemporaryDir folder;
    PProperties props;

    void SetUp() override { props.ProgramDir = folder.path() + QLatin1Char('/'); }
};

// Every text the start may need, in English.
std::string startTexts()
{
    std::string lines = Header + "[English]1000000\r\n";
    for (int32_t id : msg::All)
        lines += std::to_string(1000000 + id) + " text " + std::to_string(id) + "\r\n";
    return lines;
}

TEST_F(LanguageFileLoad, AFileThatCannotServeGivesOneProblemNamingTheFileAndWhatIsWrong)
{
    const std::string noise = test::randomBytes(4096, 29);
    const std::pair<std::string, std::string> cases[] = {
        {"Listrel 2001 language file\r\n1001013 text\r\n", "has version 2001, but this program reads version 2002"},
        {Header, "names no language"},
        {"", "is empty"},
        {noise, "is not a language file"},
        {Header + "[English]1000000\r\n1001046 Note\r\n", "lacks texts the program needs to start: 24103, 1012, "},
    };
    for (const auto& [bytes, what] : cases) {
        const LanguageLoad result = load(bytes);
        ASSERT_TRUE(result.problem) << what;
        EXPECT_TRUE(result.problem->startsWith("The language file " + path() + " ")) << result.problem->toStdString();
        EXPECT_TRUE(result.problem->contains(QString::fromStdString(what))) << result.problem->toStdString();
    }
}

TEST_F(LanguageFileLoad, AFileThatCannotBeReadSaysWhy)
{
    QFile::remove(path());
    EXPECT_EQ(*loadLanguageFile(props).problem,
              "The language file " + path()
                  + " cannot be read: there is no such file or folder. The program cannot "
                    "start without it; installing the program again restores the file.");
    ASSERT_TRUE(QDir().mkdir(path()));
    EXPECT_TRUE(loadLanguageFile(props).problem->contains("cannot be read: it is a folder, not a file"));
}

TEST_F(LanguageFileLoad, AGoodFileLoadsAndAnUnknownLanguageIsReplaced)
{
    props.LanguageOffset = 5000000;
    const LanguageLoad result = load(startTexts() + "[Deutsch]2000000\r\n");
    EXPECT_FALSE(result.problem) << result.problem->toStdString();
    EXPECT_TRUE(result.languageReplaced);
    EXPECT_EQ(props.LanguageOffset, 1000000);
    EXPECT_EQ(props.getMsg(msg::NoticeTitle), "text 1046");

    props.LanguageOffset = 2000000;
    const LanguageLoad german = load(startTexts() + "[Deutsch]2000000\r\n");
    EXPECT_FALSE(german.problem) << "the first language stands in for what German lacks";
    EXPECT_FALSE(german.languageReplaced);
}

} // namespace
} // namespace listrel
