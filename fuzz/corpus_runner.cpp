// Runs a fuzz target over every file of the folders named on the command
// line, so that a build without libFuzzer keeps the corpus passing. An
// input that breaks the target aborts the run with the target's own report.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (!entry.is_regular_file())
                continue;
            std::cout << entry.path().filename().string() << std::endl;
            const std::string bytes = fileBytes(entry.path());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++runs;
        }
    }
    std::cout << runs << " inputs read without a fault" << std::endl;
    // A corpus folder that is empty or misnamed would otherwise pass unnoticed.
    return runs > 0 ? 0 : 1;
}
