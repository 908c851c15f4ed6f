// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a generated MealMaster archive to a file, for measuring the tool
// and the program on it:
//   mealmaster_archive archive 8000 archive.mmf        realistic recipes
//   mealmaster_archive huge 1000000 huge.mmf [--distinct]
//                                                      one recipe of that many ingredients

#include "mealmaster_archive.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const std::string kind = argc >= 4 ? argv[1] : "";
    const int count = argc >= 4 ? std::atoi(argv[2]) : 0;
    const bool distinct = argc == 5 && std::string(argv[4]) == "--distinct";
    if ((kind != "archive" && kind != "huge") || count < 1 || (argc == 5 && !distinct) || argc > 5) {
        std::cerr << "usage: mealmaster_archive archive RECIPES FILE\n"
                     "       mealmaster_archive huge INGREDIENTS FILE [--distinct]\n";
        return 2;
    }
    const std::string text = kind == "archive" ? listrel::bench::realisticMealMasterArchive(count)
                                               : listrel::bench::hugeMealMasterRecipe(count, distinct);
    std::ofstream out(argv[3], std::ios::binary);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
        std::cerr << "mealmaster_archive: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
