#include "startup.h"

#include "io/files.h"
#include "model/byte_stream.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

namespace listrel {

namespace {

std::string cannotWrite(const PProperties& props, const QString& path)
{
    return props.getMsg(msg::FileCannotWrite) + toCp1252(path);
}

} // namespace

LanguageLoad loadLanguageFile(PProperties& props)
{
    std::string bytes;
    try {
        bytes = readWholeFile(props.languageFile());
    } catch (const std::runtime_error&) {
        return {LanguageLoad::Status::Missing, std::nullopt};
    }
    try {
        return {LanguageLoad::Status::Loaded, props.Language.load(bytes)};
    } catch (const LanguageVersionError&) {
        return {LanguageLoad::Status::WrongVersion, std::nullopt};
    }
}

DatabaseLoad loadDatabase(PProperties& props)
{
    props.SaveDatabaseOnExit = true;
    props.Trees = Database::empty();
    const QString path = props.databaseFile();
    try {
        props.Trees = loadDatabaseFile(path);
        return {true, {}};
    } catch (const FileOpenError& e) {
        props.SaveDatabaseOnExit = e.missing();
        return {false, props.getMsg(msg::DatabaseCannotOpen) + toCp1252(path.toLower()) + "."};
    } catch (const WrongVersionError& e) {
        props.SaveDatabaseOnExit = false;
        return {false, props.getMsg(msg::FileCannotOpen) + "\r\n\r\nVersion: " + std::to_string(e.version())};
    } catch (const StreamReadError&) {
        props.SaveDatabaseOnExit = false;
        return {false, props.getMsg(msg::DatabaseDamaged) + "\n\r\n\r" + props.getMsg(msg::DatabaseDamagedHint)};
    }
}

std::optional<std::string> saveDatabase(PProperties& props)
{
    const QString path = props.databaseFile();
    try {
        saveDatabaseFile(path, props.Trees);
        return std::nullopt;
    } catch (const FileWriteError&) {
        return cannotWrite(props, path);
    }
}

} // namespace listrel
