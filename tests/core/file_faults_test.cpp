// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_files.h"
#include "tree_builders.h"

#include "app/properties.h"
#include "exchange/recipe_exchange.h"
#include "grocery/list_document.h"
#include "grocery/list_import.h"
#include "io/file_error_message.h"
#include "io/files.h"
#include "text/message_ids.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>

// Every fault a file can have, met through the program's open, import and
// save, each with the whole message the user is given (in English). The
// table is printed as well. A full disk and a read-only file system are
// real mounts where tests/core/mounted_faults.sh provides them
// (LISTREL_FULL_FOLDER, LISTREL_READ_ONLY_FOLDER), and the writer's system
// calls failing the same way otherwise.

namespace listrel {
namespace {

const QString Paragraph = QStringLiteral("\n\n");

using Row = test::FaultFile;

// The atomic writer's system calls, the first open (of the temporary file)
// or the first write failing with `error`.
class FailingCalls : public FileSystemCalls {
public:
    explicit FailingCalls(int error) : error_(error) {}
    int open(const char* path, int flags, int mode) override
    {
        if (error_ == ENOSPC)
            return FileSystemCalls::open(path, flags, mode);
        errno = error_;
        return -1;
    }
    long write(int fd, const char* data, size_t size) override
    {
        if (error_ != ENOSPC)
            return FileSystemCalls::write(fd, data, size);
        errno = error_;
        return -1;
    }

private:
    int error_;
};

class FileFaults : public testing::Test {
protected:
    void SetUp() override
    {
        props.Language.load(readWholeFile(QStringLiteral(LISTREL_PROGRAM_DIR "/language.lng")));
        auto* dairy = test::add<PCategory>(test::add<PStore>(grocery.get(), "Market"), "Dairy");
        test::addProduct(dairy, "Milk", true);
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // The faults a file to read can have, for files named NAME.`extension`.
    std::vector<Row> readFaults(const QString& extension) { return test::makeReadFaults(dir.path(), extension, texts); }

    Row wrongVersion(const QString& name, const std::string& content)
    {
        return test::makeWrongVersion(path(name), content);
    }

    // The message of what `run` raises; fails when it raises nothing.
    QString messageOf(const std::function<void()>& run, const QString& shown)
    {
        try {
            run();
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), shown) << error.what();
            return fileErrorMessage(error, texts).replace("\r\n", "\n");
        }
        ADD_FAILURE() << shown.toStdString() << " went through";
        return {};
    }

    void check(const char* operation, const Row& row, const QString& message, const QString& expected)
    {
        EXPECT_EQ(message, expected) << operation << ", " << row.fault;
        std::cout << operation << " | " << row.fault << " | " << QString(message).replace("\n", " / ").toStdString()
                  << '\n';
    }

    QString text(int32_t id) const { return texts.text(id); }

    QTemporaryDir dir;
    PProperties props;
    const Texts texts = props.texts();
    std::unique_ptr<PItem> grocery = std::make_unique<PItem>();
};

TEST_F(FileFaults, OpeningAListTellsTheFileAndWhy)
{
    std::vector<Row> rows = readFaults("glx");
    rows.push_back(wrongVersion("older.glx", writeListDocument(grocery.get())));
    for (const Row& row : rows)
        check("open list", row, messageOf([&] { loadListDocument(row.path); }, row.path),
              text(msg::FileCannotOpen) + row.path + Paragraph + row.reason);
}

TEST_F(FileFaults, ImportingRecipesTellsTheFileAndWhy)
{
    std::vector<Row> rows = readFaults("rdat");
    const auto recipes = test::newRoot();
    rows.push_back(wrongVersion("older.rdat", writeRecipeExchange(recipes.get())));
    for (const Row& row : rows)
        check("import recipes", row,
              messageOf(
                  [&] {
                      readFileAs(row.path, FileKind::RecipeExchange,
                                 [](std::string_view bytes) { return readRecipeExchange(bytes); });
                  },
                  row.path),
              text(msg::FileCannotOpen) + row.path + Paragraph + row.reason);
}

TEST_F(FileFaults, ImportingAGroceryListTellsTheFileAndWhy)
{
    std::vector<Row> rows = readFaults("txt");
    // Text that is no grocery list import is told as such, with what one looks like.
    rows.back() = {"not an import", rows.back().path,
                   text(msg::ImportWrongFile) + Paragraph + text(msg::ImportWrongFileHint)};
    const auto import = [](std::string_view bytes) { return readGroceryImport(bytes, "Imported"); };
    for (const Row& row : rows)
        check("import grocery list", row,
              messageOf([&] { readFileAs(row.path, FileKind::ListImport, import); }, row.path),
              text(msg::FileCannotOpen) + row.path + Paragraph + row.reason);
}

TEST_F(FileFaults, SavingAListTellsTheFileAndWhy)
{
    std::vector<Row> rows = test::makeWriteFaults(dir.path(), "glx", texts);
    // Everyone may write here as the tests run: a refusal comes from the system calls.
    rows.push_back({"permission denied", path("list.glx"), text(msg::FaultPermissionDenied), EACCES});
    // A full disk and a read-only file system are real mounts where the script provides them.
    std::vector<Row> mounted = test::mountedWriteFaults("list.glx", texts);
    if (mounted.empty())
        mounted = {{"full disk (system calls)", path("list.glx"), text(msg::FaultDiskFull), ENOSPC},
                   {"read-only (system calls)", path("list.glx"), text(msg::FaultReadOnly), EROFS}};
    rows.insert(rows.end(), mounted.begin(), mounted.end());
    for (const Row& row : rows) {
        const auto save = [&] {
            if (!row.failingCall)
                return saveListDocument(row.path, grocery.get());
            FailingCalls calls(row.failingCall);
            writeFileAtomically(row.path, writeListDocument(grocery.get()), calls);
        };
        check("save list", row, messageOf(save, row.path),
              text(msg::FileCannotWrite) + row.path + Paragraph + row.reason);
        EXPECT_FALSE(QFileInfo(row.path).isFile() && QFileInfo(row.path).size() > 0) << "nothing half written";
    }
}

} // namespace
} // namespace listrel
