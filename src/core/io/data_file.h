// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/byte_stream.h"
#include "model/item.h"
#include "model/tree_stream.h"

#include <cstdint>
#include <memory>
#include <string_view>

// Every data file of the program starts with the version 2002, followed by
// one or more tree streams: the database holds six, a grocery list document
// and a recipe exchange file one each.

namespace listrel {

inline constexpr int32_t FileVersion = 2002;
// The largest number taken for a version rather than for damage.
inline constexpr int32_t MaxPlausibleVersion = 9999;

// A data file of another version. Only a number a version of the program
// could have written counts as one: any other first four bytes are damage.
class WrongVersionError : public FileError {
public:
    explicit WrongVersionError(int32_t version) : FileError(FileAction::Read, FileFault::WrongVersion)
    {
        withVersion(version);
    }
};

void writeFileVersion(ByteWriter& out);
// Raises WrongVersionError for another version (a number from 1 to
// MaxPlausibleVersion), StreamReadError for anything else that is not 2002
// and when the bytes end before it.
void readFileVersion(ByteReader& in);

// The tree of a file of the version and one tree stream, below a new root;
// raises WrongVersionError or StreamReadError. Adds the values it replaced
// (value_limits.h) to `valuesReset`, when given.
std::unique_ptr<PItem> readSingleTreeFile(std::string_view bytes, TreeShape shape, size_t* valuesReset = nullptr);

} // namespace listrel
