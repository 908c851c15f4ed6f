// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree_builders.h"

#include "io/database_file.h"
#include "io/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A save that fails at any step, or whose process dies between any two
// steps, leaves database.dat whole: the previous one while the save reports
// failure, the new one once it reports success.

namespace listrel {
namespace {

using test::add;
using test::addIngredient;
using test::addProduct;

Database kitchenWith(const std::vector<std::string>& products)
{
    Database db = Database::empty();
    auto* category = add<PCategory>(add<PStore>(db.GroceryTree.get(), "Market"), "Pantry");
    auto* recipe = add<PRecipe>(add<PRecipeCat>(db.RecipeTree.get(), "Dinner"), "Stew");
    recipe->Instructions = "Simmer everything for an hour.";
    for (const std::string& name : products)
        addIngredient(recipe, addProduct(category, name));
    return db;
}

std::string bytesOf(Database db)
{
    return writeDatabase(db);
}

enum class Fault { Error, Death };

// The real calls, counted as steps; the chosen step fails. After a death
// no call reaches the disk any more, as if the process were gone.
class FaultyCalls : public FileSystemCalls {
public:
    FaultyCalls(int faultyStep, Fault fault, int error) : faultyStep_(faultyStep), fault_(fault), error_(error) {}

    int open(const char* path, int flags, int mode) override
    {
        return proceed("open") ? FileSystemCalls::open(path, flags, mode) : -1;
    }
    int fchmod(int fd, mode_t mode) override { return proceed("fchmod") ? FileSystemCalls::fchmod(fd, mode) : -1; }
    // Takes at most a few bytes a call, so that even a small file is written in many steps.
    long write(int fd, const char* data, size_t size) override
    {
        return proceed("write") ? FileSystemCalls::write(fd, data, std::min<size_t>(size, 64)) : -1;
    }
    int fsync(int fd) override { return proceed("fsync") ? FileSystemCalls::fsync(fd) : -1; }
    int close(int fd) override { return proceed("close") ? FileSystemCalls::close(fd) : -1; }
    int rename(const char* from, const char* to) override
    {
        return proceed("rename") ? FileSystemCalls::rename(from, to) : -1;
    }
    int unlink(const char* path) override { return proceed("unlink") ? FileSystemCalls::unlink(path) : -1; }

    bool faultReached() const { return steps_.size() >= static_cast<size_t>(faultyStep_); }
    const std::vector<std::string>& steps() const { return steps_; }

private:
    bool proceed(const char* step)
    {
        steps_.emplace_back(step);
        if (dead_ || static_cast<int>(steps_.size()) == faultyStep_) {
            dead_ = fault_ == Fault::Death;
            errno = error_;
            return false;
        }
        return true;
    }

    int faultyStep_;
    Fault fault_;
    int error_;
    bool dead_ = false;
    std::vector<std::string> steps_;
};

struct FaultCase {
    const char* name;
    Fault fault;
    int error;
    bool previousFile;
    FileFault told; // what the error says of `error`
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every file of the folder, the hidden temporary files included.
QStringList filesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

class SaveFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SaveFault, EveryStepLeavesAWholeDatabase)
{
    const FaultCase& c = GetParam();
    const std::string previous = bytesOf(kitchenWith({"Salt", "Pepper"}));
    const std::string next = bytesOf(kitchenWith({"Salt", "Pepper", "Bay leaves", "Carrots", "Onions"}));

    for (int step = 1;; ++step) {
        QTemporaryDir dir;
        const QString path = dir.filePath("database.dat");
        if (c.previousFile)
            writeFileAtomically(path, previous);

        FaultyCalls calls(step, c.fault, c.error);
        bool saved = true;
        try {
            writeFileAtomically(path, next, calls);
        } catch (const FileWriteError& e) {
            saved = false;
            EXPECT_EQ(e.path(), path);
            EXPECT_EQ(e.systemError(), c.error) << e.what() << " tells the cause";
            EXPECT_EQ(e.fault(), c.told) << e.what();
        }
        SCOPED_TRACE("fault at step " + std::to_string(step) + " of " + std::to_string(calls.steps().size()));

        std::optional<std::string> expected; // what database.dat holds now, if it exists
        if (saved)
            expected = next;
        else if (c.previousFile)
            expected = previous;
        ASSERT_EQ(QFile::exists(path), expected.has_value());
        if (expected) {
            EXPECT_EQ(readWholeFile(path), *expected);
            EXPECT_NO_THROW(loadDatabaseFile(path));
        }
        if (c.fault == Fault::Error) {
            EXPECT_EQ(filesIn(dir), expected ? QStringList{"database.dat"} : QStringList())
                << "a failed save cleans up after itself";
        }

        // Whatever a fault left behind, the next save goes through.
        writeFileAtomically(path, next);
        EXPECT_EQ(readWholeFile(path), next);
        EXPECT_EQ(filesIn(dir), QStringList{"database.dat"}) << "what a killed save left is gone";

        if (!calls.faultReached())
            break;
        ASSERT_LT(step, 1000) << "the save never ends";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFault,
    testing::Values(FaultCase{"FailingStep", Fault::Error, EIO, true, FileFault::SystemError},
                    FaultCase{"FullDisk", Fault::Error, ENOSPC, true, FileFault::DiskFull},
                    FaultCase{"ReadOnly", Fault::Error, EROFS, true, FileFault::ReadOnly},
                    FaultCase{"FailingFirstSave", Fault::Error, EIO, false, FileFault::SystemError},
                    FaultCase{"DeathBetweenSteps", Fault::Death, EIO, true, FileFault::SystemError},
                    FaultCase{"DeathDuringFirstSave", Fault::Death, EIO, false, FileFault::SystemError}),
    [](const auto& info) { return std::string(info.param.name); });

// A file made in pieces: a failure in a later piece, or a maker that
// raises, leaves the previous file as it was and no temporary file.
TEST(SaveInPieces, AFaultAfterTheFirstPieceKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("database.dat");
    const std::string previous = bytesOf(kitchenWith({"Salt"}));
    writeFileAtomically(path, previous);
    const std::string piece(1000, 'x');
    const FileContent threePieces = [&piece](const ByteSink& sink) {
        for (int i = 0; i < 3; ++i)
            sink(piece);
    };

    // open, fchmod, then 16 writes of at most 64 bytes a piece: step 25 lies in the second.
    FaultyCalls calls(25, Fault::Error, ENOSPC);
    try {
        writeFileAtomically(path, threePieces, calls);
        FAIL() << "the full disk is not told";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.fault(), FileFault::DiskFull) << e.what();
    }
    EXPECT_EQ(std::count(calls.steps().begin(), calls.steps().end(), "write"), 16 + 7)
        << "nothing written after the fault";
    EXPECT_EQ(readWholeFile(path), previous);
    EXPECT_EQ(filesIn(dir), QStringList{"database.dat"});

    const FileContent failingMaker = [&piece](const ByteSink& sink) {
        sink(piece);
        throw std::length_error("text too long for the file format");
    };
    EXPECT_THROW(writeFileAtomically(path, failingMaker), std::length_error);
    EXPECT_EQ(readWholeFile(path), previous);
    EXPECT_EQ(filesIn(dir), QStringList{"database.dat"});

    writeFileAtomically(path, threePieces);
    EXPECT_EQ(readWholeFile(path), piece + piece + piece);
}

TEST(SaveSteps, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("database.dat");
    const std::string bytes = bytesOf(kitchenWith({"Salt", "Pepper", "Onions"}));
    const std::vector<std::string> replacing = {"open", "fchmod", "fsync", "close", "rename", "open", "fsync", "close"};
    std::vector<std::string> creating = replacing;
    creating.erase(creating.begin() + 1); // a new file keeps the bits it was created with

    for (const auto& expected : {creating, replacing}) {
        FaultyCalls calls(0, Fault::Error, 0); // step 0 never comes: nothing fails
        writeFileAtomically(path, bytes, calls);
        std::vector<std::string> steps = calls.steps();
        const auto writes = std::count(steps.begin(), steps.end(), "write");
        EXPECT_GT(writes, 2) << "the file is written in several steps";
        steps.erase(std::remove(steps.begin(), steps.end(), "write"), steps.end());
        EXPECT_EQ(steps, expected);
    }
}

} // namespace
} // namespace listrel
