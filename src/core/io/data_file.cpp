// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/data_file.h"

namespace listrel {

void writeFileVersion(ByteWriter& out)
{
    out.i32(FileVersion);
}

void readFileVersion(ByteReader& in)
{
    const int32_t version = in.i32();
    if (version == FileVersion)
        return;
    // 2001 or 3000 is taken for another version; 0, a negative number or 10000 counts as damage.
    if (version < 1 || version > MaxPlausibleVersion)
        throw StreamReadError("no version at the start");
    throw WrongVersionError(version);
}

std::unique_ptr<PItem> readSingleTreeFile(std::string_view bytes, TreeShape shape, size_t* valuesReset)
{
    ByteReader in(bytes);
    readFileVersion(in);
    // Only the first tree stream after the version is read; nothing here looks at bytes that may
    // follow it.
    return readTree(in, shape, {.valuesReset = valuesReset});
}

} // namespace listrel
