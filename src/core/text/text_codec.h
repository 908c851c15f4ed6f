#pragma once

#include <QString>

#include <string>
#include <string_view>

// The data files keep texts in the Windows-1252 code page. These convert at
// the edge between the data model and everything that speaks Unicode.

namespace listrel {

QString fromCp1252(std::string_view bytes);

// Characters the code page cannot hold become '?'; `lossless` tells whether
// any did, so the caller can show the stored text at once.
std::string toCp1252(const QString& text, bool* lossless = nullptr);

// UTF-8 for output that is not one of the program's data files.
std::string cp1252ToUtf8(std::string_view bytes);

} // namespace listrel
