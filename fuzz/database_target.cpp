// SPDX-License-Identifier: GPL-3.0-or-later
// database.dat from outside: any bytes either read or raise one of the
// reader's own errors, and what reads writes back to bytes that read again
// to the very same bytes.

#include "io/database_file.h"
#include "model/byte_stream.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

std::optional<listrel::Database> readOrRefuse(std::string_view bytes)
{
    try {
        return listrel::readDatabase(bytes);
    } catch (const listrel::WrongVersionError&) {
    } catch (const listrel::StreamReadError&) {
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::optional<listrel::Database> db = readOrRefuse({reinterpret_cast<const char*>(data), size});
    if (!db)
        return 0;
    // Outside the try: the program's own output must never be refused.
    const std::string written = listrel::writeDatabase(*db);
    // Nor hold a value the readers reset: the writers meet none.
    size_t resets = 0;
    listrel::Database again = listrel::readDatabase(written, &resets);
    if (resets != 0 || listrel::writeDatabase(again) != written)
        std::abort();
    return 0;
}
